"""The stroke paths of a letter: checked against the ink of the letter as the trace card draws it,
and written the way a data file carries them."""

import functools

import numpy as np
from PIL import Image

import pictures
import writing

ON_INK = 0.015  # how far from the ink a checkpoint may lie, in fractions of the card's width


@functools.lru_cache(maxsize=None)
def ink(form, size):
    """The letter's ink on the trace card: 255 where it is drawn, 0 elsewhere."""
    glyph, at = pictures.trace_glyph(form, size)
    mask = Image.new("L", size, 0)
    mask.paste(glyph.split()[3], at)
    return mask.point(lambda a: 255 if a >= 128 else 0)


def off_ink(form, strokes, size=pictures.PICTURE_SIZE):
    """(stroke, checkpoint) numbers, from 1, of the checkpoints that miss the letter's ink."""
    mask = ink(form, size)
    w, h = size
    reach = max(1, round(ON_INK * w))
    missed = []
    for s, stroke in enumerate(strokes, start=1):
        for c, (x, y) in enumerate(stroke, start=1):
            px, py = round(x * w), round(y * h)
            box = (max(0, px - reach), max(0, py - reach), min(w, px + reach + 1),
                   min(h, py + reach + 1))
            if not 0 <= px < w or not 0 <= py < h or mask.crop(box).getbbox() is None:
                missed.append((s, c))
    return missed


def untaken_ink(form, strokes, size=pictures.PICTURE_SIZE):
    """How many pieces of the letter's ink (its body, each dot) no stroke passes over."""
    glyph, at = pictures.trace_glyph(form, size)
    w, h = size
    local = [[(x * w - at[0], y * h - at[1]) for x, y in s] for s in strokes]
    return writing.untaken_pieces(np.asarray(glyph.split()[3]), local, ON_INK * w)


def data_text(strokes):
    """"x,y x,y;x,y": strokes joined by ";", checkpoints by blanks."""
    return ";".join(" ".join(f"{x:g},{y:g}" for x, y in stroke) for stroke in strokes)
