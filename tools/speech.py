"""Spoken sounds with espeak-ng's Arabic voice, and the two answer effects, as OGG Vorbis, all
loudness-normalised (EBU R128) so that no sound of a lesson is much louder than the next."""

import json
import subprocess
import tempfile
from pathlib import Path

import pronunciation

VOICE = ["espeak-ng", "-v", "ar", "-s", "135", "-p", "55"]
# Bit-exact output keeps regenerated files identical when nothing changed.
# Speech at -16 LUFS; the right-answer sound a little louder than the wrong one, which should not
# startle.
SPEECH_LUFS, RIGHT_LUFS, WRONG_LUFS = -16.0, -15.0, -17.0
_OGG = ["-ac", "1", "-ar", "22050", "-c:a", "libvorbis", "-q:a", "2", "-map_metadata", "-1",
        "-fflags", "+bitexact"]


def speak_wav(text, wav):
    """`text` spoken as the pronunciation table says, not loudness-normalised (see wav_to_ogg)."""
    subprocess.run(VOICE + ["-w", str(wav), pronunciation.voice_text(text)], check=True)


def loudnorm(lufs):
    return f"loudnorm=I={lufs}:TP=-1.5:LRA=11"


def wav_to_ogg(wav, ogg, lufs=SPEECH_LUFS):
    subprocess.run(["ffmpeg", "-v", "error", "-y", "-i", str(wav), "-af", loudnorm(lufs)] + _OGG +
                   [str(ogg)], check=True)


def loudness(sound):
    """Integrated loudness (LUFS) of a sound file."""
    out = subprocess.run(["ffmpeg", "-hide_banner", "-i", str(sound), "-af",
                          "loudnorm=print_format=json", "-f", "null", "-"],
                         check=True, capture_output=True, text=True).stderr
    return float(json.loads(out[out.rindex("{"):])["input_i"])


def speak_ogg(text, ogg):
    with tempfile.TemporaryDirectory() as tmp:
        wav = Path(tmp) / "s.wav"
        speak_wav(text, wav)
        wav_to_ogg(wav, ogg)


def seconds(wav):
    out = subprocess.run(["soxi", "-D", str(wav)], check=True, capture_output=True, text=True)
    return float(out.stdout)


def _tones(notes, wav, effects=()):
    """notes: (seconds, sox synth arguments) played one after the other, then sox `effects`."""
    with tempfile.TemporaryDirectory() as tmp:
        parts = []
        for i, (length, synth) in enumerate(notes):
            part = Path(tmp) / f"{i}.wav"
            subprocess.run(["sox", "-n", "-r", "22050", "-c", "1", str(part), "synth", str(length)]
                           + synth.split() + ["fade", "0.005", str(length), "0.04", "gain", "-6"],
                           check=True)
            parts.append(str(part))
        subprocess.run(["sox"] + parts + [str(wav)] + list(effects), check=True)


def answer_sounds(audio_dir):
    """A warm rising major arpeggio that rings out for a right answer; a soft, short falling
    two-note for a wrong one."""
    audio_dir.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        right, wrong = Path(tmp) / "right.wav", Path(tmp) / "wrong.wav"
        _tones([(0.13, "sine C5"), (0.13, "sine E5"), (0.13, "sine G5"), (0.75, "sine C6")],
               right, ["lowpass", "2500", "gain", "-4", "reverb", "45", "pad", "0", "0.3"])
        _tones([(0.16, "triangle 392"), (0.3, "triangle 294")], wrong, ["lowpass", "1800"])
        wav_to_ogg(right, audio_dir / "rightAns.ogg", RIGHT_LUFS)
        wav_to_ogg(wrong, audio_dir / "wrongAns.ogg", WRONG_LUFS)


def answer_sound_problems(right, wrong):
    found = []
    if loudness(right) < loudness(wrong):
        found.append(f"{right.name} is quieter than {wrong.name}")
    if seconds(right) <= seconds(wrong):
        found.append(f"{right.name} is no longer than {wrong.name}")
    return found


TEST_PLAYLIST = ["Wor001", "Lname1", "Wor002", "Sname1", "Wor003", "Typ001", "Wor004", "1", "0"]


def test_playlist_sounds(folder):
    """The audio player's own test playlist: short tones, one pitch each, so a listener hears the
    player move from one entry to the next."""
    folder.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        for i, name in enumerate(TEST_PLAYLIST):
            wav = Path(tmp) / f"{name}.wav"
            _tones([(0.4, f"sine {440 + 60 * i}")], wav)
            wav_to_ogg(wav, folder / f"{name}.ogg")
