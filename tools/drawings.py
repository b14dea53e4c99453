"""Pictures drawn here for words that no emoji shows as a child would name them: a comb (the
emoji's pick is an afro pick) and a tube of glue (the emoji's bottle reads as soap). Each is drawn
large on transparent, in flat colours with a dark outline like the emoji beside it."""

from PIL import Image, ImageDraw

SIDE = 436  # four times the emoji font's bitmaps, scaled down where used
OUTLINE = (60, 40, 30, 255)


def _canvas():
    im = Image.new("RGBA", (SIDE, SIDE), (0, 0, 0, 0))
    return im, ImageDraw.Draw(im)


def _at(*fractions):
    return [round(f * SIDE) for f in fractions]


def _drop(d, cx, top, r, fill, line):
    """A drop of glue, its point at (cx, top), r its round end's radius, in fractions."""
    cy = top + r * 2.6
    sin = r / (cy - top)
    cos = (1 - sin * sin) ** 0.5
    sides = [(cx + side * r * cos, cy - r * sin) for side in (-1, 1)]
    d.ellipse(_at(cx - r, cy - r, cx + r, cy + r), fill=fill, outline=OUTLINE, width=line)
    d.polygon([tuple(_at(cx, top))] + [tuple(_at(*p)) for p in sides], fill=fill)
    for p in sides:
        d.line(_at(cx, top, *p), fill=OUTLINE, width=line)


def comb():
    im, d = _canvas()
    line = round(SIDE * 0.018)
    body, shade = (233, 150, 60, 255), (196, 112, 34, 255)
    # The teeth hang from the back, fine ones on the right and a few wide ones on the left.
    x = 0.10
    while x < 0.88:
        wide = x < 0.34
        w = 0.038 if wide else 0.022
        d.rounded_rectangle(_at(x, 0.40, x + w, 0.86 if wide else 0.80), radius=round(SIDE * 0.01),
                            fill=body, outline=OUTLINE, width=line // 2)
        x += w + (0.024 if wide else 0.016)
    d.rounded_rectangle(_at(0.06, 0.20, 0.94, 0.44), radius=round(SIDE * 0.07), fill=body,
                        outline=OUTLINE, width=line)
    d.rounded_rectangle(_at(0.12, 0.26, 0.88, 0.31), radius=round(SIDE * 0.02), fill=shade)
    return im


def glue():
    im, d = _canvas()
    line = round(SIDE * 0.018)
    white, label, cap, drop = (238, 243, 250, 255), (255, 200, 40, 255), (230, 60, 50, 255), \
        (235, 240, 250, 255)
    # An upright tube: the crimped end at the bottom, the nozzle at the top with a drop leaving it,
    # and its cap lying beside it.
    d.polygon([tuple(_at(0.30, 0.86)), tuple(_at(0.64, 0.86)), tuple(_at(0.60, 0.30)),
               tuple(_at(0.34, 0.30))], fill=white, outline=OUTLINE, width=line)
    d.rectangle(_at(0.27, 0.84, 0.67, 0.92), fill=white, outline=OUTLINE, width=line)
    for i in range(8):
        x = 0.29 + i * 0.048
        d.line(_at(x, 0.85, x, 0.91), fill=OUTLINE, width=max(1, line // 2))
    d.polygon([tuple(_at(0.327, 0.40)), tuple(_at(0.613, 0.40)), tuple(_at(0.627, 0.62)),
               tuple(_at(0.313, 0.62))], fill=label, outline=OUTLINE, width=line)
    _drop(d, 0.47, 0.455, 0.05, (255, 255, 255, 255), line)
    d.polygon([tuple(_at(0.34, 0.31)), tuple(_at(0.60, 0.31)), tuple(_at(0.52, 0.22)),
               tuple(_at(0.42, 0.22))], fill=white, outline=OUTLINE, width=line)
    d.rectangle(_at(0.44, 0.12, 0.50, 0.23), fill=white, outline=OUTLINE, width=line)
    _drop(d, 0.56, 0.06, 0.04, drop, line)
    d.rounded_rectangle(_at(0.72, 0.70, 0.84, 0.92), radius=round(SIDE * 0.02), fill=cap,
                        outline=OUTLINE, width=line)
    # Drawn narrow for round numbers, then widened to a tube's build.
    im = im.crop(im.getbbox())
    return im.resize((round(im.width * 1.5), im.height), Image.LANCZOS)


DRAWINGS = {"comb": comb, "glue": glue}
