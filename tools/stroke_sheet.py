#!/usr/bin/python3
"""Helps write a letter's stroke paths: draws its trace card with a grid, the middle of its ink and
its strokes (numbered at their start, an arrow at their end, checkpoints off the ink in red), and
prints the strokes with each checkpoint moved to the middle of the ink near it.

  tools/stroke_sheet.py ك                   the letter's forms with the strokes of content/
  tools/stroke_sheet.py ك --form start      one form only
  tools/stroke_sheet.py ف --strokes '[[[0.7, 0.4], [0.5, 0.6]], [[0.6, 0.2]]]' --form alone
                                            strokes to try instead of those of content/

The sheets go to /tmp/strokes-LETTER-FORM.png (twice the card's size); --snap prints the moved
strokes as JSON, to paste into the unit file and look at again.
"""

import argparse
import json

from PIL import Image, ImageChops, ImageDraw, ImageFilter

import pictures
import strokes as stroke_paths
from content_source import TRACED_FORMS, load_letters

SCALE = 2
SNAP_REACH = 0.03  # how far a checkpoint may move to the middle of the ink, in card widths


def _depth(ink):
    """How many pixels each ink pixel lies inside the ink (a cheap distance to its edge)."""
    depth, layer = Image.new("L", ink.size, 0), ink
    while layer.getbbox():
        depth = ImageChops.add(depth, layer.point(lambda a: 1 if a else 0))
        layer = layer.filter(ImageFilter.MinFilter(3))
    return depth


def middle(depth):
    """The middle of the ink: the pixels as deep as the deepest within two pixels (the ridge)."""
    peak = depth.filter(ImageFilter.MaxFilter(5))
    ridge = ImageChops.subtract(depth, peak, offset=1).point(lambda a: 255 if a >= 1 else 0)
    return ImageChops.multiply(ridge, depth.point(lambda a: 255 if a > 2 else 0))


def snapped(ridge, strokes):
    """Each checkpoint moved to the nearest pixel of the ink's middle within reach, if any."""
    w, h = ridge.size
    reach = round(SNAP_REACH * w)
    moved = []
    for stroke in strokes:
        points = []
        for x, y in stroke:
            px, py = round(x * w), round(y * h)
            near = [((i - px) ** 2 + (j - py) ** 2, i, j)
                    for i in range(max(0, px - reach), min(w, px + reach + 1))
                    for j in range(max(0, py - reach), min(h, py + reach + 1))
                    if ridge.getpixel((i, j))]
            _, bx, by = min(near) if near else (0, px, py)
            points.append([round(bx / w, 3), round(by / h, 3)])
        moved.append(points)
    return moved


def sheet(form, strokes, ridge):
    w, h = pictures.PICTURE_SIZE
    glyph, at = pictures.trace_glyph(form, pictures.PICTURE_SIZE)
    card = Image.new("RGBA", pictures.PICTURE_SIZE, "white")
    card.alpha_composite(glyph, at)
    card.paste((120, 140, 170, 255), mask=ridge)
    card = card.resize((w * SCALE, h * SCALE), Image.NEAREST)
    draw = ImageDraw.Draw(card)
    for i in range(21):
        x = i * w * SCALE / 20
        draw.line((x, 0, x, h * SCALE), fill="#7fb3ff" if i % 2 == 0 else "#d8e6ff")
        draw.text((x + 2, 2), f"{i / 20:g}", fill="#3060c0")
    for j in range(21):
        y = j * h * SCALE / 20
        draw.line((0, y, w * SCALE, y), fill="#7fb3ff" if j % 2 == 0 else "#d8e6ff")
        draw.text((2, y + 2), f"{j / 20:g}", fill="#3060c0")
    off = set(stroke_paths.off_ink(form, strokes))
    for s, stroke in enumerate(strokes, start=1):
        xy = [(x * w * SCALE, y * h * SCALE) for x, y in stroke]
        if len(xy) > 1:
            draw.line(xy, fill="#2a9d8f", width=3)
            (ax, ay), (bx, by) = xy[-2], xy[-1]
            draw.line((ax + (bx - ax) * 0.6, ay + (by - ay) * 0.6, bx, by), fill="#e76f51", width=7)
        for c, (x, y) in enumerate(xy, start=1):
            colour = "#d62828" if (s, c) in off else "#264653"
            draw.ellipse((x - 5, y - 5, x + 5, y + 5), fill=colour)
        draw.text((xy[0][0] + 8, xy[0][1] - 18), str(s), fill="#d62828", font_size=24)
    return card, sorted(off)


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawTextHelpFormatter)
    ap.add_argument("letter")
    ap.add_argument("--form", choices=list(TRACED_FORMS))
    ap.add_argument("--strokes", help="JSON strokes to draw instead of the letter's own")
    ap.add_argument("--snap", action="store_true", help="print the strokes moved onto the middle of the ink")
    args = ap.parse_args()
    me = next(l for l in load_letters() if l.letter == args.letter)
    forms = [args.form] if args.form else list(TRACED_FORMS)
    for form in forms:
        strokes = json.loads(args.strokes) if args.strokes else me.strokes.get(form, [])
        glyph_form = me.forms[TRACED_FORMS[form]]
        ridge = middle(_depth(stroke_paths.ink(glyph_form, pictures.PICTURE_SIZE)))
        if args.snap:
            strokes = snapped(ridge, strokes)
            print(form, json.dumps(strokes))
        card, off = sheet(glyph_form, strokes, ridge)
        out = f"/tmp/strokes-{args.letter}-{form}.png"
        card.convert("RGB").save(out)
        print(out, f"off the ink: {off}" if off else "all on the ink")


if __name__ == "__main__":
    main()
