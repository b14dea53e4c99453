"""Video frames of letters being written in red over their faint ink: the trace card's letter, or
the four forms of the forms card one after the other, each revealed as the pen reaches it."""

import functools

import numpy as np
from PIL import Image, ImageDraw

import pictures
import strokes as stroke_paths
import writing

PEN = pictures.INK
PEN_SIZE = 0.035  # the pen's radius, in the written glyph's heights


class WritingCard:
    """A card whose glyphs (the `strokes` of its spec, one list per glyph, None where the writing
    is derived from the ink) are written one at a time."""

    def __init__(self, spec, size, lesson):
        self.spec, self.size, self.lesson = spec, size, lesson
        if spec["card"] == "trace":
            self.card_size = pictures.PICTURE_SIZE
            places = [pictures.trace_glyph(spec["form"], self.card_size, pictures.MARK)]
            forms, paths = [spec["form"]], [spec.get("strokes")]
        else:
            self.card_size = size
            places = pictures.form_places(size, spec["forms"], pictures.MARK)
            forms, paths = spec["forms"], spec["strokes"]
        self.glyphs = [(glyph, at, _writing(form, p, glyph))
                       for (glyph, at), form, p in zip(places, forms, paths)]

    @functools.lru_cache(maxsize=None)
    def _base(self, lit):
        return pictures.render(dict(self.spec, faint=True, lit=lit), self.card_size,
                               self.lesson).convert("RGBA")

    def frame(self, written, moment=None):
        """The first `written` glyphs whole and, with a `moment` (0 … 1), the next one written as
        far as that, the pen where it is then."""
        im = self._base(written if moment is not None else None).copy()
        for glyph, at, _ in self.glyphs[:written]:
            im.alpha_composite(glyph, at)
        if moment is not None:
            glyph, at, how = self.glyphs[written]
            shown = glyph.copy()
            shown.putalpha(Image.fromarray(how.reveal(np.asarray(glyph.split()[3]), moment)))
            im.alpha_composite(shown, at)
            pen = how.pen_at(moment)
            if pen is not None:
                r = max(3, round(glyph.height * PEN_SIZE))
                x, y = at[0] + pen[0], at[1] + pen[1]
                ImageDraw.Draw(im).ellipse((x - r, y - r, x + r, y + r), fill=PEN)
        if self.card_size != self.size:
            return pictures.on_background(im, self.size)
        return im.convert("RGB")


def _writing(form, paths, glyph):
    alpha = np.asarray(glyph.split()[3])
    if not paths:
        return writing.derived(alpha)
    local, k = _on_glyph(form, paths, glyph.size)
    return writing.along_strokes(alpha, local, stroke_paths.ON_INK * pictures.PICTURE_SIZE[0] * k)


@functools.lru_cache(maxsize=None)
def _traced(form):
    return pictures.trace_glyph(form, pictures.PICTURE_SIZE)


def _on_glyph(form, paths, size):
    """Stroke checkpoints (fractions of the trace card) in the pixels of the same form's glyph
    drawn at `size`, and the scale from the trace card to it."""
    traced, at = _traced(form)
    w, h = pictures.PICTURE_SIZE
    kx, ky = size[0] / traced.width, size[1] / traced.height
    return [[((x * w - at[0]) * kx, (y * h - at[1]) * ky) for x, y in s] for s in paths], kx
