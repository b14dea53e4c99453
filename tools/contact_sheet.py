#!/usr/bin/python3
"""Draws docs/contact-sheet.png from the packaged files: every picture of two lessons and one
frame of each of two videos, for a look at the content without running the app.

  tools/contact_sheet.py [LESSON_A LESSON_B]    (default: 2 8, a joining and a non-joining letter)
  tools/contact_sheet.py --book                 docs/ebook-contact-sheet.png: the 28 book pages
"""

import subprocess
import sys
import tempfile
from pathlib import Path

from PIL import Image, ImageDraw

import asset_paths as paths

SHEET = Path(__file__).resolve().parent.parent / "docs" / "contact-sheet.png"
BOOK_SHEET = SHEET.with_name("ebook-contact-sheet.png")
BOOK_COLUMNS = 7  # a row is a week of pages: every seventh page ends one
CELL, COLUMNS, GAP = (256, 192), 8, 8
FRAME_AT = 32.0  # seconds into the video: one of the word slides


def _lesson_pictures(lesson):
    def order(f):
        return [int(n) for n in f.stem[2:].split("_")]
    return sorted(paths.lesson_dir(lesson).glob("P_*.png"), key=order)


def _frame(lesson, tmp):
    out = Path(tmp) / f"frame{lesson}.png"
    subprocess.run(["ffmpeg", "-v", "error", "-y", "-ss", str(FRAME_AT), "-i",
                    str(paths.video(lesson)), "-frames:v", "1", str(out)], check=True)
    return Image.open(out).convert("RGB")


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


def main():
    if sys.argv[1:] == ["--book"]:
        return book_sheet()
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
