"""Reads the editable lesson source in content/ and checks that it says what it claims."""

import json
import re
from pathlib import Path

CONTENT_DIR = Path(__file__).resolve().parent.parent / "content"

# Short vowels, tanween, shadda, sukun, superscript alif and tatweel: marks that do not
# change which letter is written.
_MARKS = re.compile("[\u064b-\u0652\u0670\u0640]")
# Letter shapes a child counts as the same letter in a start/end question.
_SAME_LETTER = str.maketrans({"أ": "ا", "إ": "ا", "آ": "ا", "ى": "ا", "ة": "ت"})
POSITIONS = ("start", "middle", "end")


def strip_marks(text):
    return _MARKS.sub("", text)


def plain_word(marked):
    """The word as shown, without the [ ] that mark the taught letter."""
    return marked.replace("[", "").replace("]", "")


def split_marked(marked):
    """(before, letter, after) around the [ ] of a marked word."""
    m = re.fullmatch(r"([^\[\]]*)\[([^\[\]]+)\]([^\[\]]*)", marked)
    if not m:
        raise ValueError(f"word {marked!r} needs exactly one [letter] mark")
    return m.group(1), m.group(2), m.group(3)


def letter_key(ch):
    return ch.translate(_SAME_LETTER)


def has_letter(word, key):
    return key in letter_key(strip_marks(plain_word(word)))


class Letter:
    def __init__(self, entry):
        self.lesson = entry["lesson"]
        self.letter = entry["letter"]
        self.name = entry["name"]
        self.definite = entry["definite"]
        self.joins = entry["joins"]
        self.forms = entry["forms"]
        self.sounds = entry["sounds"]
        self.look_alikes = entry["look_alikes"]
        self.words = entry["words"]

    @property
    def of_letter(self):
        return self.definite + "\u0650"

    @property
    def the_letter(self):
        return self.definite + "\u064f"

    def word_at(self, position):
        return next(w for w in self.words if w["position"] == position)

    def typed_answers(self, position):
        """Accepted typed answers naming the letter at `position` of its example word."""
        before, mark, after = split_marked(self.word_at(position)["word"])
        written = strip_marks(mark)
        answers = [written, self.letter, strip_marks(self.name)]
        return list(dict.fromkeys(answers))

    def problems(self):
        found = []
        key = letter_key(self.letter)
        if len(self.forms) != 4:
            found.append("needs four forms: alone, start, middle, end")
        if len(self.sounds) != 3:
            found.append("needs the letter with fatha, kasra and damma")
        if len(self.look_alikes) != 3:
            found.append("needs three look-alike letter names")
        if len(self.words) < 3:
            found.append("needs three or more words")
        for position in POSITIONS:
            if not any(w["position"] == position for w in self.words):
                found.append(f"has no word with the letter at the {position}")
        for w in self.words:
            try:
                before, mark, after = split_marked(w["word"])
            except ValueError as e:
                found.append(str(e))
                continue
            if letter_key(strip_marks(mark)) != key:
                found.append(f"{w['word']}: the marked letter is not {self.letter}")
            where = ("start" if not strip_marks(before) else
                              "end" if not strip_marks(after) else "middle")
            if where != w["position"]:
                found.append(f"{w['word']}: the mark is at the {where}, not the {w['position']}")
            for field in ("meaning", "emoji"):
                if not w.get(field):
                    found.append(f"{w['word']}: no {field}")
        return [f"lesson {self.lesson} ({self.letter}): {p}" for p in found]


def load_letters():
    data = json.loads((CONTENT_DIR / "letters.json").read_text(encoding="utf-8"))
    letters = [Letter(e) for e in data["letters"]]
    if [l.lesson for l in letters] != list(range(1, len(letters) + 1)):
        raise ValueError("letters.json: lessons must be numbered 1, 2, 3, ... in order")
    return letters


def load_phrases():
    return json.loads((CONTENT_DIR / "phrases.json").read_text(encoding="utf-8"))


def source_problems(letters):
    return [p for l in letters for p in l.problems()]
