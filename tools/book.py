"""The ebook of the letters: one page per letter of the alphabet, each a picture of the letter
in its four forms with a word that starts with it and the word's picture, and a page sound that
says the letter's name and the word.

Each page takes its letter's name, forms and start word from the lessons of both units.
"""

import shutil

from PIL import Image, ImageDraw

import asset_paths as paths
import pictures
import speech
from content_source import letter_key, picture_of, plain_word, split_marked, strip_marks

PAGE_SIZE = (800, 600)
PAGES = 28


class Page:
    def __init__(self, number, letter, name, forms, word, emoji):
        self.number, self.letter, self.name = number, letter, name
        self.forms, self.word, self.emoji = forms, word, emoji

    def spoken(self):
        return f"{self.name}. {plain_word(self.word)}"

    def problems(self):
        found = []
        if len(self.forms) != 4:
            found.append("needs four forms: alone, start, middle, end")
        try:
            before, mark, _ = split_marked(self.word)
            if strip_marks(before) or letter_key(strip_marks(mark)) != letter_key(self.letter):
                found.append(f"{self.word} does not start with {self.letter}")
        except ValueError as e:
            found.append(str(e))
        if not self.emoji:
            found.append("no picture (emoji)")
        return [f"page {self.number} ({self.letter}): {p}" for p in found]


def load_pages(letters):
    """One page per letter of every unit, in the alphabet's order."""
    return [Page(n, l.letter, l.name, l.forms, l.word_at("start")["word"],
                 picture_of(l.word_at("start"))) for n, l in enumerate(letters, start=1)]


def source_problems(pages):
    found = [p for page in pages for p in page.problems()]
    if [p.number for p in pages] != list(range(1, PAGES + 1)):
        found.append(f"the book needs pages 1 to {PAGES} in order")
    return found


def render(page):
    w, h = PAGE_SIZE
    canvas = pictures._background(PAGE_SIZE, page.number)
    draw = ImageDraw.Draw(canvas)
    # The letter's name on top, its four forms in a row of boxes, read from the right.
    title = pictures._fit(pictures.text(page.name, 64), w * 0.6, h * 0.14)
    pictures._paste_centred(canvas, title, w / 2, h * 0.13)
    step = w * 0.86 / 4
    for i, form in enumerate(page.forms):
        cx = w * 0.93 - step * (i + 0.5)
        draw.rounded_rectangle((cx - step * 0.44, h * 0.23, cx + step * 0.44, h * 0.52),
                               radius=18, outline="#a8dadc", width=4)
        glyph = pictures._fit(pictures.text(form, 110, pictures.MARK), step * 0.8, h * 0.26)
        pictures._paste_centred(canvas, glyph, cx, h * 0.375)
    # The word on the right, where reading starts, and its picture on the left.
    word = pictures._fit(pictures.marked_word(page.word, 104, True), w * 0.46, h * 0.3)
    pictures._paste_centred(canvas, word, w * 0.7, h * 0.74)
    picture = pictures._fit(pictures.emoji(page.emoji, round(h * 0.36)), w * 0.36, h * 0.36)
    pictures._paste_centred(canvas, picture, w * 0.27, h * 0.74)
    return canvas.convert("RGB")


def icon():
    """The book button's icon: an open book in white, tinted by the button."""
    size = 192  # drawn at twice the size, then halved for smooth edges
    im = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    draw = ImageDraw.Draw(im)
    white = (255, 255, 255, 255)
    for side in (-1, 1):
        outer = size / 2 + side * size * 0.46
        spine = size / 2 + side * size * 0.03
        draw.polygon([(spine, size * 0.30), (outer, size * 0.22), (outer, size * 0.78),
                      (spine, size * 0.86)], fill=white)
        for line in (0.38, 0.50, 0.62):
            x0, x1 = spine + side * size * 0.08, outer - side * size * 0.08
            draw.line([(x0, size * (line + 0.05)), (x1, size * (line - 0.02))],
                      fill=(0, 0, 0, 0), width=max(2, size // 40))
    im.resize((size // 2, size // 2), Image.LANCZOS).save(paths.book_icon(), optimize=True)


def build(pages):
    for folder in (paths.book_pages(), paths.book_sounds()):
        if folder.exists():
            shutil.rmtree(folder)
        folder.mkdir(parents=True)
    for page in pages:
        pictures.save_png(render(page), paths.book_page(page.number))
        speech.speak_ogg(page.spoken(), paths.book_sound(page.number))
    icon()
    speech.test_playlist_sounds(paths.test_playlist())
    print(f"book: {len(pages)} pages")


def problems():
    found = []
    for n in range(1, PAGES + 1):
        for f in (paths.book_page(n), paths.book_sound(n)):
            if not f.exists():
                found.append(f"book: {f.name} missing")
        if paths.book_page(n).exists():
            with Image.open(paths.book_page(n)) as im:
                if im.size != PAGE_SIZE:
                    found.append(f"book: {paths.book_page(n).name} is {im.size}, not {PAGE_SIZE}")
    for name in speech.TEST_PLAYLIST:
        if not (paths.test_playlist() / f"{name}.ogg").exists():
            found.append(f"the player's test sound {name}.ogg is missing")
    if not paths.book_icon().exists():
        found.append("book: the icon Book.png is missing")
    named = {paths.book_page(n) for n in range(1, PAGES + 1)} | {
        paths.book_sound(n) for n in range(1, PAGES + 1)}
    for folder in (paths.book_pages(), paths.book_sounds()):
        for f in sorted(folder.glob("*")) if folder.exists() else []:
            if f not in named:
                found.append(f"book: {f.name} is no page of the book")
    return found
