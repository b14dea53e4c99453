"""Makes a lesson's video: each slide a card held while its sentences are spoken one after the
other; a sentence that writes a glyph of the card shows it written in red while it is said, the
pen done a little before the sentence's end so the letter stands whole as the voice ends."""

import subprocess
import tempfile
from pathlib import Path

import pictures
import speech
from writing_frames import WritingCard

VIDEO_SIZE = (640, 360)
MIN_SLIDE, PAUSE = 3.0, 0.9  # seconds; a pause after each slide lets a child repeat it
BEAT_PAUSE = 0.3  # seconds between the sentences of one slide
FPS = 15
# The least the writing of the trace card's letter and of one form take, in seconds.
WRITING_SECONDS, FORM_SECONDS = 4.0, 1.8
PEN_SHARE = 0.85  # of a writing sentence's time, the pen's
MIN_VIDEO, MAX_VIDEO = 20.0, 60.0
LEAD_IN = 0.2  # seconds of quiet before each sentence


def spoken(slides, tmp):
    """Each sentence of each slide spoken into a WAV file in `tmp`, and the time each takes in the
    video: its speech and a pause, at least what its writing needs; a slide lasts at least
    MIN_SLIDE and the video MIN_VIDEO, the last sentence held longer for it."""
    wavs = []
    for i, slide in enumerate(slides):
        wavs.append([tmp / f"{i}_{n}.wav" for n in range(len(slide.said))])
        for beat, wav in zip(slide.said, wavs[-1]):
            speech.speak_wav(beat.text, wav)
    lengths = []
    for slide, said in zip(slides, wavs):
        own = []
        for n, (beat, wav) in enumerate(zip(slide.said, said)):
            pause = PAUSE if n == len(slide.said) - 1 else BEAT_PAUSE
            least = 0.0
            if beat.writes is not None:
                least = WRITING_SECONDS if slide.picture["card"] == "trace" else FORM_SECONDS
            own.append(max(least, speech.seconds(wav) + pause))
        own[-1] += max(0.0, MIN_SLIDE - sum(own))
        lengths.append(own)
    total = sum(map(sum, lengths))
    lengths[-1][-1] += max(0.0, MIN_VIDEO - total)
    return wavs, lengths


def make_video(slides, lesson, mp4):
    with tempfile.TemporaryDirectory() as tmp:
        tmp = Path(tmp)
        wavs, lengths = spoken(slides, tmp)
        seconds = sum(map(sum, lengths))
        if seconds > MAX_VIDEO:
            raise ValueError(f"lesson {lesson}: video would last {seconds:.1f} s")
        _voice(wavs, lengths, tmp)
        _pictures(slides, lengths, lesson, tmp)
        subprocess.run(["ffmpeg", "-v", "error", "-y", "-f", "concat", "-i", str(tmp / "slides.txt"),
                        "-i", str(tmp / "voice.wav"), "-vf", "fps=15,format=yuv420p",
                        "-c:v", "libx264", "-preset", "slow", "-tune", "stillimage", "-crf", "30",
                        "-maxrate", "300k", "-bufsize", "600k", "-g", "45",
                        "-af", speech.loudnorm(speech.SPEECH_LUFS),
                        "-c:a", "aac", "-b:a", "48k", "-ac", "1", "-ar", "22050", "-shortest",
                        "-map_metadata", "-1", "-fflags", "+bitexact", "-movflags", "+faststart",
                        str(mp4)], check=True)
    return seconds


def _voice(wavs, lengths, tmp):
    """voice.wav: each sentence after LEAD_IN of quiet, padded with quiet to its length."""
    silence = tmp / "silence.wav"
    subprocess.run(["sox", "-n", "-r", "22050", "-c", "1", str(silence), "trim", "0",
                    str(MAX_VIDEO)], check=True)
    held = []
    for wav, length in zip((w for said in wavs for w in said), (l for own in lengths for l in own)):
        out = wav.with_name("held_" + wav.name)
        subprocess.run(["sox", str(silence), str(wav), str(silence), str(out),
                        "trim", f"{MAX_VIDEO - LEAD_IN:.3f}", f"{length:.3f}"], check=True)
        held.append(str(out))
    subprocess.run(["sox"] + held + [str(tmp / "voice.wav")], check=True)


def _pictures(slides, lengths, lesson, tmp):
    """slides.txt for ffmpeg's concat: a still per sentence that writes nothing, and frame by
    frame the sentences that write, each frame ending on the video's own frame clock."""
    entries, clock = [], 0.0
    for i, (slide, own) in enumerate(zip(slides, lengths)):
        card = None
        if any(beat.writes is not None for beat in slide.said):
            card = WritingCard(slide.picture, VIDEO_SIZE, lesson)
        written = 0
        for n, (beat, length) in enumerate(zip(slide.said, own)):
            start, clock = clock, clock + length
            if card is None or beat.writes is None:
                still = tmp / f"{i}_{n}.png"
                (card.frame(written) if card else
                 pictures.render(slide.picture, VIDEO_SIZE, lesson)).save(still)
                entries.append((still.name, length))
                continue
            first, last = round(start * FPS), round(clock * FPS)
            edges = [start] + [k / FPS for k in range(first + 1, last)] + [clock]
            pen_frames = max(1, round((len(edges) - 1) * PEN_SHARE) - 1)
            for k, (a, b) in enumerate(zip(edges, edges[1:])):
                frame = tmp / f"{i}_{n}_{k}.png"
                card.frame(beat.writes, min(1.0, k / pen_frames)).save(frame)
                entries.append((frame.name, b - a))
            written = beat.writes + 1
    with open(tmp / "slides.txt", "w") as f:
        for name, length in entries:
            f.write(f"file '{name}'\nduration {length:.5f}\n")
        f.write(f"file '{entries[-1][0]}'\n")
