"""Spoken sounds with espeak-ng's Arabic voice, and the two answer effects, as OGG Vorbis."""

import subprocess
import tempfile
from pathlib import Path

VOICE = ["espeak-ng", "-v", "ar", "-s", "135", "-p", "55"]
# Bit-exact output keeps regenerated files identical when nothing changed.
_OGG = ["-ac", "1", "-ar", "22050", "-c:a", "libvorbis", "-q:a", "2", "-map_metadata", "-1",
        "-fflags", "+bitexact"]


def speak_wav(text, wav):
    subprocess.run(VOICE + ["-w", str(wav), text], check=True)


def wav_to_ogg(wav, ogg):
    subprocess.run(["ffmpeg", "-v", "error", "-y", "-i", str(wav)] + _OGG + [str(ogg)], check=True)


def speak_ogg(text, ogg):
    with tempfile.TemporaryDirectory() as tmp:
        wav = Path(tmp) / "s.wav"
        speak_wav(text, wav)
        wav_to_ogg(wav, ogg)


def seconds(wav):
    out = subprocess.run(["soxi", "-D", str(wav)], check=True, capture_output=True, text=True)
    return float(out.stdout)


def _tones(notes, wav):
    """notes: (seconds, sox synth arguments) played one after the other."""
    with tempfile.TemporaryDirectory() as tmp:
        parts = []
        for i, (length, synth) in enumerate(notes):
            part = Path(tmp) / f"{i}.wav"
            subprocess.run(["sox", "-n", "-r", "22050", "-c", "1", str(part), "synth", str(length)]
                           + synth.split() + ["fade", "0.005", str(length), "0.04", "gain", "-6"],
                           check=True)
            parts.append(str(part))
        subprocess.run(["sox"] + parts + [str(wav)], check=True)


def answer_sounds(audio_dir):
    """A bright rising chime for a right answer, a soft falling two-note for a wrong one."""
    audio_dir.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        right, wrong = Path(tmp) / "right.wav", Path(tmp) / "wrong.wav"
        _tones([(0.09, "pluck C5"), (0.09, "pluck E5"), (0.09, "pluck G5"), (0.35, "pluck C6")],
               right)
        _tones([(0.22, "triangle 392"), (0.4, "triangle 294 tremolo 8 40")], wrong)
        wav_to_ogg(right, audio_dir / "rightAns.ogg")
        wav_to_ogg(wrong, audio_dir / "wrongAns.ogg")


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
