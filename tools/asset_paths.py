"""Where the app looks for each packaged resource (paths under assets/, with extension)."""

from pathlib import Path

ASSETS = Path(__file__).resolve().parent.parent / "assets"
# The unit whose lessons the paths below name; the generator builds and checks one unit at a time.
UNIT = 1


def set_unit(unit):
    global UNIT
    UNIT = unit


def catalog():
    return ASSETS / "AppData" / "catalog.xml"


def lesson_dir(lesson):
    return ASSETS / "AppData" / "xml0" / "units" / f"unit{UNIT}" / f"lesson{lesson}"


def data_file(lesson):
    return lesson_dir(lesson) / "data.xml"


def opening_sound(lesson):
    return lesson_dir(lesson) / "T.ogg"


def paragraph_sound(lesson, p):
    return lesson_dir(lesson) / f"S_{p}.ogg"


def subtext_sound(lesson, p, s):
    return lesson_dir(lesson) / f"S_{p}_{s}.ogg"


def subtext_picture(lesson, p, s):
    return lesson_dir(lesson) / f"P_{p}_{s}.png"


def choice_picture(lesson, p, s, c):
    return lesson_dir(lesson) / f"P_{p}_{s}_{c}.png"


def choice_sound(lesson, p, s, c):
    """Choice c of a step said aloud: a text choice, or a connect item that is a sound."""
    return lesson_dir(lesson) / f"S_{p}_{s}_{c}.ogg"


def video(lesson, part=1):
    return ASSETS / "AppData" / "videos" / f"u{UNIT}l{lesson}w{part}.mp4"


def answer_sound(right):
    return ASSETS / "audio" / ("rightAns.ogg" if right else "wrongAns.ogg")


def book_pages():
    return ASSETS / "ebook0" / "pages"


def book_sounds():
    return ASSETS / "ebook0" / "sounds"


def book_page(n):
    return book_pages() / f"p_{n}.png"


def book_sound(n):
    return book_sounds() / f"s_{n}.ogg"


def book_icon():
    return ASSETS / "ebook0" / "Book.png"


def test_playlist():
    return ASSETS / "sounds" / "JustTestSound"
