"""Draws the lesson pictures and video frames.

Arabic text goes through pango-view, which joins the letters and can colour one letter inside a
joined word; Pillow composes the cards and draws the colour emoji.
"""

import colorsys
import functools
import subprocess
import tempfile
from pathlib import Path
from xml.sax.saxutils import escape

from PIL import Image, ImageDraw, ImageFont

import drawings
from content_source import split_marked

ARABIC_FONT = "Noto Naskh Arabic Bold"
EMOJI_FONT = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"
EMOJI_SIZE = 109  # the only size of the font's colour bitmaps
INK = "#1d3557"
MARK = "#d62828"
VOWEL_COLOURS = ("#d62828", "#2a9d8f", "#7b2cbf")
FAINT = "#c9d3e0"  # the letter a child traces over
LIT = "#2a9d8f"  # the box of the form being written
PICTURE_SIZE = (512, 384)
CHOICE_SIZE = (256, 256)


@functools.lru_cache(maxsize=None)
def _text(markup, px, colour):
    with tempfile.TemporaryDirectory() as tmp:
        out = Path(tmp) / "t.png"
        subprocess.run(["pango-view", "-q", "--markup", "--pixels", "--margin=8",
                        f"--font={ARABIC_FONT} {px}", "--background=transparent",
                        f"--foreground={colour}", "--align=center", f"--text={markup}",
                        f"--output={out}"], check=True)
        im = Image.open(out).convert("RGBA")
        im.load()
    return im.crop(im.getbbox())


def text(plain, px, colour=INK):
    return _text(escape(plain), px, colour)


def marked_word(marked, px, highlight):
    before, mark, after = split_marked(marked)
    if not highlight:
        return text(before + mark + after, px)
    markup = f'{escape(before)}<span foreground="{MARK}">{escape(mark)}</span>{escape(after)}'
    return _text(markup, px, INK)


@functools.lru_cache(maxsize=None)
def _emoji_bitmap(emoji):
    if emoji in drawings.DRAWINGS:
        return drawings.DRAWINGS[emoji]()
    font = ImageFont.truetype(EMOJI_FONT, EMOJI_SIZE)
    im = Image.new("RGBA", (EMOJI_SIZE * 2, EMOJI_SIZE * 2), (0, 0, 0, 0))
    ImageDraw.Draw(im).text((EMOJI_SIZE, EMOJI_SIZE), emoji, font=font, embedded_color=True,
                            anchor="mm")
    box = im.getbbox()
    if box is None:
        raise ValueError(f"the emoji font has no picture for {emoji!r}")
    return im.crop(box)


def emoji(symbol, height):
    """The emoji `symbol`, or the drawing of that name, `height` pixels high."""
    im = _emoji_bitmap(symbol)
    return im.resize((round(im.width * height / im.height), height), Image.LANCZOS)


def _fit(im, max_w, max_h):
    k = min(1.0, max_w / im.width, max_h / im.height)
    if k < 1.0:
        im = im.resize((max(1, round(im.width * k)), max(1, round(im.height * k))), Image.LANCZOS)
    return im


def _paste_centred(canvas, im, cx, cy):
    canvas.alpha_composite(im, (round(cx - im.width / 2), round(cy - im.height / 2)))


def _background(size, lesson):
    w, h = size
    r, g, b = colorsys.hls_to_rgb((lesson * 0.071) % 1.0, 0.90, 0.75)
    canvas = Image.new("RGBA", size, (round(r * 255), round(g * 255), round(b * 255), 255))
    pad = max(6, round(min(w, h) * 0.04))
    ImageDraw.Draw(canvas).rounded_rectangle((pad, pad, w - pad, h - pad), radius=pad * 3,
                                             fill=(255, 255, 255, 255))
    return canvas


def _letter_card(canvas, spec, k):
    w, h = canvas.size
    label = spec.get("label")
    glyph = _fit(text(spec["form"], round(210 * k), MARK), w * 0.8, h * (0.6 if label else 0.8))
    _paste_centred(canvas, glyph, w / 2, h * (0.42 if label else 0.5))
    if label:
        _paste_centred(canvas, _fit(text(label, round(52 * k)), w * 0.8, h * 0.2), w / 2, h * 0.82)


def _row_places(size, items, cy, fill=0.9):
    """Items placed right to left, as Arabic is read, each at most `fill` of its column: each
    item fitted and the top left corner it goes at."""
    w, h = size
    step = w * 0.9 / len(items)
    places = []
    for i, im in enumerate(items):
        im = _fit(im, step * fill, h)
        cx = w * 0.95 - step * (i + 0.5)
        places.append((im, (round(cx - im.width / 2), round(cy - im.height / 2))))
    return places


def _row(canvas, items, cy, fill=0.9):
    for im, at in _row_places(canvas.size, items, cy, fill):
        canvas.alpha_composite(im, at)


def _sounds_card(canvas, spec, k):
    h = canvas.size[1]
    _row(canvas, [text(s, round(140 * k), c) for s, c in zip(spec["sounds"], VOWEL_COLOURS)],
         h * 0.42)
    _row(canvas, [text(l, round(38 * k), c) for l, c in zip(spec["labels"], VOWEL_COLOURS)],
         h * 0.80)


def _scale(size):
    return min(size[0] / PICTURE_SIZE[0], size[1] / PICTURE_SIZE[1])


def form_places(size, forms, colour):
    """The forms card's glyphs in `colour`, and where each goes: alone, start, middle, end from
    right to left."""
    k = _scale(size)
    return _row_places(size, [text(f, round(104 * k), colour) for f in forms], size[1] * 0.44,
                       fill=0.8)


def _forms_card(canvas, spec, k):
    """The four forms; with "faint", drawn faint for them to be written over, and the box of form
    "lit" (0 … 3) lit."""
    w, h = canvas.size
    draw = ImageDraw.Draw(canvas)
    step = w * 0.9 / 4
    lit = spec.get("lit")
    for i in range(4):
        cx = w * 0.95 - step * (i + 0.5)
        draw.rounded_rectangle((cx - step * 0.46, h * 0.18, cx + step * 0.46, h * 0.84),
                               radius=round(16 * k), outline=LIT if i == lit else "#a8dadc",
                               width=max(2, round((5 if i == lit else 3) * k)))
    for im, at in form_places(canvas.size, spec["forms"], FAINT if spec.get("faint") else MARK):
        canvas.alpha_composite(im, at)
    _row(canvas, [text(l, round(30 * k)) for l in spec["labels"]], h * 0.74, fill=0.8)


def _word_card(canvas, spec, k):
    w, h = canvas.size
    _paste_centred(canvas, _fit(emoji(spec["emoji"], round(h * 0.48)), w * 0.8, h * 0.48),
                   w / 2, h * 0.33)
    word = _fit(marked_word(spec["word"], round(78 * k), spec["highlight"]), w * 0.86, h * 0.3)
    _paste_centred(canvas, word, w / 2, h * 0.77)


def trace_glyph(form, size, colour=FAINT):
    """The letter to trace, as the trace card draws it: its ink and where it lies on the card."""
    w, h = size
    glyph = _fit(text(form, round(420 * _scale(size)), colour), w * 0.86, h * 0.9)
    return glyph, (round(w / 2 - glyph.width / 2), round(h / 2 - glyph.height / 2))


def _trace_card(canvas, spec, k):
    glyph, at = trace_glyph(spec["form"], canvas.size)
    canvas.alpha_composite(glyph, at)


def on_background(card, size):
    """A card of another shape in the middle of a frame of its edge's colour."""
    canvas = Image.new("RGBA", size, card.getpixel((card.width // 2, 1)))
    k = min(size[0] / card.width, size[1] / card.height)
    scaled = card.resize((round(card.width * k), round(card.height * k)), Image.LANCZOS)
    _paste_centred(canvas, scaled, size[0] / 2, size[1] / 2)
    return canvas.convert("RGB")


def _emoji_card(canvas, spec, k):
    w, h = canvas.size
    _paste_centred(canvas, _fit(emoji(spec["emoji"], round(h * 0.72)), w * 0.8, h * 0.72),
                   w / 2, h / 2)


_CARDS = {"letter": _letter_card, "sounds": _sounds_card, "forms": _forms_card,
          "word": _word_card, "emoji": _emoji_card, "trace": _trace_card}


def render(spec, size, lesson):
    canvas = _background(size, lesson)
    _CARDS[spec["card"]](canvas, spec, _scale(size))
    return canvas.convert("RGB")


def save_png(im, path):
    """Palette PNG: the cards have few colours, and this keeps the package small."""
    im.quantize(colors=256, method=Image.Quantize.LIBIMAGEQUANT, dither=Image.Dither.NONE).save(
        path, optimize=True)
