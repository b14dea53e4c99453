"""Makes a lesson's video: one still card per slide, held while its sentence is spoken, or, for a
slide with strokes, the letter written stroke by stroke while it is spoken."""

import subprocess
import tempfile
from pathlib import Path

import pictures
import speech

VIDEO_SIZE = (640, 360)
MIN_SLIDE, PAUSE = 3.0, 0.9  # seconds; a pause after each sentence lets a child repeat it
FPS = 15
WRITING_SECONDS = 4.0  # the least a letter takes to be written
MIN_VIDEO, MAX_VIDEO = 20.0, 60.0
LEAD_IN = 0.2  # seconds of quiet before each sentence


def make_video(slides, lesson, mp4):
    with tempfile.TemporaryDirectory() as tmp:
        tmp = Path(tmp)
        lengths, wavs = [], []
        for i, slide in enumerate(slides):
            pictures.render(slide.picture, VIDEO_SIZE, lesson).save(tmp / f"{i}.png")
            said = tmp / f"{i}.wav"
            speech.speak_wav(slide.spoken, said)
            least = WRITING_SECONDS if slide.strokes else MIN_SLIDE
            lengths.append(max(least, speech.seconds(said) + PAUSE))
            wavs.append(said)
        total = sum(lengths)
        if total < MIN_VIDEO:
            lengths[-1] += MIN_VIDEO - total
        if sum(lengths) > MAX_VIDEO:
            raise ValueError(f"lesson {lesson}: video would last {sum(lengths):.1f} s")
        silence = tmp / "silence.wav"
        subprocess.run(["sox", "-n", "-r", "22050", "-c", "1", str(silence), "trim", "0",
                        str(MAX_VIDEO)], check=True)
        held = []
        for i, (wav, length) in enumerate(zip(wavs, lengths)):
            out = tmp / f"held{i}.wav"
            subprocess.run(["sox", str(silence), str(wav), str(silence), str(out),
                            "trim", f"{MAX_VIDEO - LEAD_IN:.3f}", f"{length:.3f}"], check=True)
            held.append(str(out))
        subprocess.run(["sox"] + held + [str(tmp / "voice.wav")], check=True)
        with open(tmp / "slides.txt", "w") as f:
            for i, (slide, length) in enumerate(zip(slides, lengths)):
                if not slide.strokes:
                    f.write(f"file '{i}.png'\nduration {length:.3f}\n")
                    continue
                frames = pictures.writing_frames(slide.picture["form"], slide.strokes, VIDEO_SIZE,
                                                 lesson, round(length * FPS))
                for k, frame in enumerate(frames):
                    frame.save(tmp / f"{i}_{k}.png")
                    f.write(f"file '{i}_{k}.png'\nduration {1 / FPS:.5f}\n")
            f.write(f"file '{len(lengths) - 1}.png'\n")
        subprocess.run(["ffmpeg", "-v", "error", "-y", "-f", "concat", "-i", str(tmp / "slides.txt"),
                        "-i", str(tmp / "voice.wav"), "-vf", "fps=15,format=yuv420p",
                        "-c:v", "libx264", "-preset", "slow", "-tune", "stillimage", "-crf", "30",
                        "-maxrate", "300k", "-bufsize", "600k", "-g", "45",
                        "-af", speech.loudnorm(speech.SPEECH_LUFS),
                        "-c:a", "aac", "-b:a", "48k", "-ac", "1", "-ar", "22050", "-shortest",
                        "-map_metadata", "-1", "-fflags", "+bitexact", "-movflags", "+faststart",
                        str(mp4)], check=True)
    return sum(lengths)
