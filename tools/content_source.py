"""Reads the editable lesson source in content/ and checks that it says what it claims."""

import json
import re
from pathlib import Path

from drawings import DRAWINGS

CONTENT_DIR = Path(__file__).resolve().parent.parent / "content"

# Short vowels, tanween, shadda, sukun, superscript alif and tatweel: marks that do not
# change which letter is written.
_MARKS = re.compile("[\u064b-\u0652\u0670\u0640]")
# Letter shapes a child counts as the same letter in a start/end question.
_SAME_LETTER = str.maketrans({"أ": "ا", "إ": "ا", "آ": "ا", "ى": "ا", "ة": "ت"})
POSITIONS = ("start", "middle", "end")
# Letters that never join the letter after them, so the next letter takes its start shape.
_NON_JOINING = set("اأإآدذرزوؤءةى")
# The form (index into `forms`: alone, start, middle, end) each position teaches.
_FORM_OF_POSITION = {"start": 1, "middle": 2, "end": 3}
UNIT_FILES = ("letters.json", "letters2.json")
TRACED_FORMS = {"alone": 0, "start": 1}  # the forms a lesson traces, by their index in `forms`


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


def shape_in_word(before, after, joins):
    """The form (alone 0, start 1, middle 2, end 3) a letter takes between `before` and `after`:
    joined to the previous letter when that one joins forward, to the next when it joins itself."""
    joined_before = bool(before) and before[-1] not in _NON_JOINING
    joined_after = bool(after) and joins
    if joined_before:
        return 2 if joined_after else 3
    return 1 if joined_after else 0


def picture_of(word):
    """A word's picture: its emoji, or the name of the generator's drawing of it."""
    return word.get("emoji") or word.get("drawing")


def letter_key(ch):
    return ch.translate(_SAME_LETTER)


def has_letter(word, key):
    return key in letter_key(strip_marks(plain_word(word)))


class Letter:
    def __init__(self, entry, unit):
        self.unit = unit
        self.lesson = entry["lesson"]
        self.letter = entry["letter"]
        self.name = entry["name"]
        self.definite = entry["definite"]
        self.joins = entry["joins"]
        self.forms = entry["forms"]
        self.sounds = entry["sounds"]
        self.look_alikes = entry["look_alikes"]
        self.words = entry["words"]
        self.sounds_note = entry.get("sounds_note")
        # Per form ("alone", "start"): strokes in writing order, each a list of [x, y] checkpoints
        # in fractions of the trace card, origin top left; a dot is a stroke of one checkpoint.
        self.strokes = entry.get("strokes", {})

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
        for form, strokes in self.strokes.items():
            if form not in TRACED_FORMS:
                found.append(f"strokes for an unknown form {form!r}")
            elif not strokes or any(len(s) == 0 for s in strokes):
                found.append(f"the {form} form has an empty stroke")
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
            elif w["position"] in _FORM_OF_POSITION:
                shape = shape_in_word(strip_marks(before), strip_marks(after), self.joins)
                taught = _FORM_OF_POSITION[w["position"]]
                if self.forms[shape] != self.forms[taught]:
                    found.append(f"{w['word']}: the letter is written {self.forms[shape]} here, "
                                 f"but the forms card shows {self.forms[taught]} for the "
                                 f"{w['position']}")
            if not w.get("meaning"):
                found.append(f"{w['word']}: no meaning")
            if bool(w.get("emoji")) == bool(w.get("drawing")):
                found.append(f"{w['word']}: needs an emoji or a drawing, one of them")
            elif w.get("drawing") and w["drawing"] not in DRAWINGS:
                found.append(f"{w['word']}: no drawing named {w['drawing']!r} in drawings.py")
        return [f"unit {self.unit} lesson {self.lesson} ({self.letter}): {p}" for p in found]


def load_unit(unit):
    """The lessons of unit `unit` (1 or 2), each a Letter, in lesson order."""
    name = UNIT_FILES[unit - 1]
    data = json.loads((CONTENT_DIR / name).read_text(encoding="utf-8"))
    letters = [Letter(e, unit) for e in data["letters"]]
    if [l.lesson for l in letters] != list(range(1, len(letters) + 1)):
        raise ValueError(f"{name}: lessons must be numbered 1, 2, 3, ... in order")
    return data["unit"], letters


def load_units():
    """[(unit name, letters)] of every unit, in order."""
    return [load_unit(u) for u in range(1, len(UNIT_FILES) + 1)]


def load_letters():
    """Every lesson's letter of every unit, in the alphabet's order."""
    return [l for _, letters in load_units() for l in letters]


def load_phrases():
    return json.loads((CONTENT_DIR / "phrases.json").read_text(encoding="utf-8"))


def source_problems(letters):
    return [p for l in letters for p in l.problems()]
