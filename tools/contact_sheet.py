#!/usr/bin/python3
"""Draws docs/contact-sheet.png from the packaged files: every picture of two lessons and one
frame of each of two videos, for a look at the content without running the app.

  tools/contact_sheet.py [LESSON_A LESSON_B]    (default: 2 8, a joining and a non-joining letter)
  tools/contact_sheet.py --book                 docs/ebook-contact-sheet.png: the 28 book pages
  tools/contact_sheet.py --words                docs/words-contact-sheet.png: every word's card
                                                of both units, a row per unit and position
  tools/contact_sheet.py --video-words U:L ...  docs/video-words.png: a frame of each word slide
                                                of these videos, a row per video
  tools/contact_sheet.py --writing [U:L U:L]    docs/video-writing.png: frames of two videos with
                                                the letter and its forms half written
                                                (default: 1:5 2:4)
"""

import subprocess
import sys
import tempfile
from pathlib import Path

from PIL import Image, ImageDraw

import asset_paths as paths
import lesson_plan
import lesson_video
from content_source import POSITIONS, load_phrases, load_units

SHEET = Path(__file__).resolve().parent.parent / "docs" / "contact-sheet.png"
BOOK_SHEET = SHEET.with_name("ebook-contact-sheet.png")
WORDS_SHEET = SHEET.with_name("words-contact-sheet.png")
WORD_CELL = (192, 144)
VIDEO_WORDS_SHEET = SHEET.with_name("video-words.png")
WRITING_SHEET = SHEET.with_name("video-writing.png")
WRITING_CELL = (320, 180)
# Where, in its pen's time, each shown sentence is caught: the letter at two points, then the
# start and the end forms half written.
CAUGHT = {"trace": ((0, 0.3), (0, 0.6)), "forms": ((2, 0.5), (4, 0.5))}
BOOK_COLUMNS = 7  # a row is a week of pages: every seventh page ends one
CELL, COLUMNS, GAP = (256, 192), 8, 8
FRAME_AT = 32.0  # seconds into the video: one of the word slides


def _lesson_pictures(lesson):
    def order(f):
        return [int(n) for n in f.stem[2:].split("_")]
    return sorted(paths.lesson_dir(lesson).glob("P_*.png"), key=order)


def _frame(lesson, tmp, at=FRAME_AT):
    out = Path(tmp) / f"frame{lesson}_{at:.2f}.png"
    subprocess.run(["ffmpeg", "-v", "error", "-y", "-ss", f"{at:.3f}", "-i",
                    str(paths.video(lesson)), "-frames:v", "1", str(out)], check=True)
    return Image.open(out).convert("RGB")


def _writing_moments(me, tmp):
    """(seconds, what) of the frames CAUGHT in the lesson's video, timed as the video is made."""
    slides = lesson_plan.video_slides(me, load_phrases())
    _, lengths = lesson_video.spoken(slides, Path(tmp))
    moments, clock = [], 0.0
    for slide, own in zip(slides, lengths):
        for beat, share in CAUGHT.get(slide.picture["card"], ()):
            at = clock + sum(own[:beat]) + own[beat] * lesson_video.PEN_SHARE * share
            moments.append((at, "the letter" if slide.picture["card"] == "trace" else
                            f"the {('alone', 'start', 'middle', 'end')[beat - 1]} form"))
        clock += sum(own)
    return moments


def _word_moments(me, tmp):
    """(seconds, what) of the middle of each word slide of the lesson's video."""
    slides = lesson_plan.video_slides(me, load_phrases())
    _, lengths = lesson_video.spoken(slides, Path(tmp))
    moments, clock = [], 0.0
    for slide, own in zip(slides, lengths):
        if slide.picture["card"] == "word":
            moments.append((clock + sum(own) / 2, "a word"))
        clock += sum(own)
    return moments


def writing_sheet(chosen, moments=_writing_moments, out=WRITING_SHEET):
    letters = [l for _, unit in load_units() for l in unit]
    rows = []
    with tempfile.TemporaryDirectory() as tmp:
        for u, l in chosen:
            me = next(x for x in letters if (x.unit, x.lesson) == (u, l))
            paths.set_unit(u)
            row = []
            for at, what in moments(me, tmp):
                im = _frame(l, tmp, at).resize(WRITING_CELL, Image.LANCZOS)
                row.append((f"u{u}l{l}w1 at {at:.1f} s, {what}", im))
            rows.append(row)
    columns = max(len(r) for r in rows)
    row_h = WRITING_CELL[1] + 16 + GAP
    sheet = Image.new("RGB", (columns * (WRITING_CELL[0] + GAP) + GAP, len(rows) * row_h + GAP),
                      (90, 90, 90))
    draw = ImageDraw.Draw(sheet)
    for r, row in enumerate(rows):
        for c, (name, im) in enumerate(row):
            x, y = GAP + c * (WRITING_CELL[0] + GAP), GAP + r * row_h
            sheet.paste(im, (x, y))
            draw.text((x, y + WRITING_CELL[1] + 2), name, fill="white")
    sheet.save(out, optimize=True)
    print(out)


def _cell(im):
    im = im.convert("RGB")
    im.thumbnail(CELL, Image.LANCZOS)
    return im


def _sheet(rows, extra_h=0):
    row_h = CELL[1] + 16 + GAP
    columns = max(len(r) for r in rows)
    sheet = Image.new("RGB", (columns * (CELL[0] + GAP) + GAP, len(rows) * row_h + extra_h + GAP),
                      (90, 90, 90))
    draw = ImageDraw.Draw(sheet)
    y = GAP
    for row in rows:
        for i, (name, im) in enumerate(row):
            x = GAP + i * (CELL[0] + GAP)
            sheet.paste(im, (x + (CELL[0] - im.width) // 2, y + (CELL[1] - im.height) // 2))
            draw.text((x, y + CELL[1] + 2), name, fill="white")
        y += row_h
    return sheet, draw, y


def book_sheet():
    cells = [(f"page {n}", _cell(Image.open(paths.book_page(n)))) for n in range(1, 29)]
    sheet, _, _ = _sheet([cells[i:i + BOOK_COLUMNS] for i in range(0, 28, BOOK_COLUMNS)])
    sheet.save(BOOK_SHEET, optimize=True)
    print(BOOK_SHEET)


def words_sheet():
    """The words paragraph's cards (paragraph 3, a step per word), each with its lesson."""
    rows = []
    for u, (_, unit) in enumerate(load_units(), start=1):
        paths.set_unit(u)
        for position in POSITIONS:
            row = []
            for me in unit:
                step = [w["position"] for w in me.words].index(position) + 1
                im = Image.open(paths.subtext_picture(me.lesson, 3, step)).convert("RGB")
                row.append((f"u{u}l{me.lesson} {position}", im.resize(WORD_CELL, Image.LANCZOS)))
            rows.append(row)
    row_h = WORD_CELL[1] + 16 + GAP
    sheet = Image.new("RGB", (max(map(len, rows)) * (WORD_CELL[0] + GAP) + GAP,
                              len(rows) * row_h + GAP), (90, 90, 90))
    draw = ImageDraw.Draw(sheet)
    for r, row in enumerate(rows):
        for c, (name, im) in enumerate(row):
            # Right to left, as the lessons follow the alphabet.
            x = sheet.width - (c + 1) * (WORD_CELL[0] + GAP)
            sheet.paste(im, (x, GAP + r * row_h))
            draw.text((x, GAP + r * row_h + WORD_CELL[1] + 2), name, fill="white")
    sheet.save(WORDS_SHEET, optimize=True)
    print(WORDS_SHEET)


def main():
    if sys.argv[1:] == ["--book"]:
        return book_sheet()
    if sys.argv[1:] == ["--words"]:
        return words_sheet()
    if sys.argv[1:2] == ["--video-words"]:
        return writing_sheet([tuple(map(int, a.split(":"))) for a in sys.argv[2:]], _word_moments,
                             VIDEO_WORDS_SHEET)
    if sys.argv[1:2] == ["--writing"]:
        return writing_sheet([tuple(map(int, a.split(":"))) for a in sys.argv[2:4]] or
                             [(1, 5), (2, 4)])
    lessons = [int(a) for a in sys.argv[1:3]] or [2, 8]
    rows = []
    with tempfile.TemporaryDirectory() as tmp:
        for lesson in lessons:
            files = _lesson_pictures(lesson)
            cells = [(f"lesson {lesson} {f.stem}", _cell(Image.open(f))) for f in files]
            rows += [cells[i:i + COLUMNS] for i in range(0, len(cells), COLUMNS)]
        frames = [(f"video u1l{l}w1 at {FRAME_AT:.0f} s", _frame(l, tmp)) for l in lessons]
    frame_h = max(f.height for _, f in frames) + 16 + GAP
    sheet, draw, y = _sheet(rows, frame_h)
    x = GAP
    for name, im in frames:
        sheet.paste(im, (x, y))
        draw.text((x, y + im.height + 2), name, fill="white")
        x += im.width + GAP
    SHEET.parent.mkdir(exist_ok=True)
    sheet.save(SHEET, optimize=True)
    print(SHEET)


if __name__ == "__main__":
    main()
