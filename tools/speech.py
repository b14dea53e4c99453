"""Spoken sounds with MBROLA's Arabic diphone voice ar2, and the two answer effects, as OGG Vorbis,
all loudness-normalised (EBU R128) so that no sound of a lesson is much louder than the next.

espeak-ng turns each text into phonemes and prosody and MBROLA speaks them. The phonemes are
espeak-ng's own Arabic voice's, fed clause by clause (its mb-ar2 voice lacks the Arabic stress rule,
so it would stress most words otherwise than content/pronunciation.json checks), and two phonemes
are renamed to the ones ar2 has: espeak-ng 1.51 hands MBROLA `R` for ر and `Q` for غ, which ar2
calls `r` and `G`, and MBROLA would put silence in place of every diphone with them."""

import json
import subprocess
import tempfile
from pathlib import Path

import pronunciation

VOICE = ["espeak-ng", "-v", "mb-ar2", "-s", "118", "-p", "60", "-q", "--pho"]
DIPHONES = "/usr/share/mbrola/ar2/ar2"
_RENAMED = {"R": "r", "Q": "G"}
# Bit-exact output keeps regenerated files identical when nothing changed.
# Speech at -16 LUFS; the right-answer sound a little louder than the wrong one, which should not
# startle.
SPEECH_LUFS, RIGHT_LUFS, WRONG_LUFS = -16.0, -15.0, -17.0
_OGG = ["-ac", "1", "-ar", "22050", "-c:a", "libvorbis", "-q:a", "2", "-map_metadata", "-1",
        "-fflags", "+bitexact"]


def fed_phonemes(text):
    """`text` as the voice is fed it: each clause's phonemes as content/pronunciation.json checks
    them, between the text's own punctuation (as espeak-ng reads it), which shapes the
    intonation."""
    return "".join(f"[[{said}]]" if kind == "said" else
                   said.replace("\u060c", ",").replace("\u061f", "?") + " "
                   for kind, said in pronunciation.clauses(text))


def _renamed(pho):
    """An MBROLA phoneme file with espeak-ng's names changed to ar2's."""
    lines = []
    for line in pho.splitlines():
        name, _, rest = line.partition("\t")
        lines.append(_RENAMED.get(name, name) + ("\t" + rest if rest else ""))
    return "\n".join(lines) + "\n"


def speak_wav(text, wav):
    """`text` spoken as the pronunciation table says, not loudness-normalised (see wav_to_ogg).
    Fails where the diphone database lacks a diphone the text needs, which MBROLA would replace
    with silence."""
    pho = subprocess.run(VOICE + [fed_phonemes(text)], check=True, capture_output=True,
                         text=True).stdout
    with tempfile.TemporaryDirectory() as tmp:
        raw = Path(tmp) / "raw.wav"
        out = subprocess.run(["mbrola", DIPHONES, "-", str(raw)], input=_renamed(pho), check=True,
                             capture_output=True, text=True)
        if "unknown" in out.stderr:
            raise ValueError(f"{text!r}: {out.stderr.strip()}")
        subprocess.run(["sox", str(raw), "-r", "22050", str(wav)], check=True)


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
