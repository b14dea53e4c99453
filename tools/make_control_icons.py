"""Draws the pictures on the learner's word buttons (check, show the answer, auto-play, the
questions, true and false, the lesson list, the next letter, the arrows on and back, the book's
sound, the review of letters due again) and on the parent's reset of the stars and the way to the
parent's corner, so that a child who cannot read yet
knows each control by its picture. Drawn like the drawing board's icons: white on transparent, so
that a button tints them with its caption colour. Run by hand from the repository root with
Debian's Python (python3-pil); the output in assets/icons/ is committed:

    /usr/bin/python3 tools/make_control_icons.py
"""

import math
import sys
from pathlib import Path

from PIL import ImageDraw

sys.path.insert(0, str(Path(__file__).resolve().parent))
from make_drawing_pictures import WHITE, canvas, finish  # noqa: E402

OUT = Path(__file__).resolve().parent.parent / "assets" / "icons"
CLEAR = (255, 255, 255, 0)


def thick_line(draw, points, n, width):
    """A polyline with round joints and ends."""
    draw.line(points, fill=WHITE, width=width, joint="curve")
    for x, y in (points[0], points[-1]):
        draw.ellipse((x - width / 2, y - width / 2, x + width / 2, y + width / 2), fill=WHITE)


def icon(name, draw, n):
    w = n // 7
    if name == "Check":
        thick_line(draw, [(n * 0.14, n * 0.52), (n * 0.4, n * 0.78), (n * 0.86, n * 0.24)], n, w)
    elif name == "Cross":
        thick_line(draw, [(n * 0.2, n * 0.2), (n * 0.8, n * 0.8)], n, w)
        thick_line(draw, [(n * 0.8, n * 0.2), (n * 0.2, n * 0.8)], n, w)
    elif name == "Eye":
        # The almond of an open eye, its iris a ring round the pupil: look, here is the answer.
        lens = []
        for i in range(121):
            t = math.pi * i / 120
            lens.append((n * (0.5 - 0.48 * math.cos(t)), n * (0.5 - 0.36 * math.sin(t))))
        for i in range(121):
            t = math.pi * i / 120
            lens.append((n * (0.5 + 0.48 * math.cos(t)), n * (0.5 + 0.36 * math.sin(t))))
        draw.polygon(lens, fill=WHITE)
        draw.ellipse((n * 0.29, n * 0.29, n * 0.71, n * 0.71), fill=CLEAR)
        draw.ellipse((n * 0.35, n * 0.35, n * 0.65, n * 0.65), fill=WHITE)
        draw.ellipse((n * 0.5, n * 0.38, n * 0.58, n * 0.46), fill=CLEAR)
    elif name == "AutoPlay":
        # A play triangle inside an arrow going round: it plays on by itself.
        r, end = n * 0.38, math.radians(250)
        draw.arc((n / 2 - r, n / 2 - r, n / 2 + r, n / 2 + r), -40, 250, fill=WHITE, width=n // 10)
        # The arrow's head where the arc ends, pointing on along it.
        mid = r - n / 20  # the middle of the stroke, which PIL draws inside the box
        ax, ay = n / 2 + mid * math.cos(end), n / 2 + mid * math.sin(end)
        fx, fy = -math.sin(end), math.cos(end)
        h = n * 0.13
        draw.polygon([(ax + fx * h * 1.3, ay + fy * h * 1.3), (ax - fy * h, ay + fx * h),
                      (ax + fy * h, ay - fx * h)], fill=WHITE)
        draw.polygon([(n * 0.4, n * 0.3), (n * 0.72, n * 0.5), (n * 0.4, n * 0.7)], fill=WHITE)
    elif name == "Pencil":
        # A pencil writing: now it is the child's turn to answer.
        def turn(points):
            c, s = math.cos(math.radians(-45)), math.sin(math.radians(-45))
            return [(n / 2 + (x - 0.5) * n * c - (y - 0.5) * n * s,
                     n / 2 + (x - 0.5) * n * s + (y - 0.5) * n * c) for x, y in points]
        draw.polygon(turn([(0.28, 0.38), (0.92, 0.38), (0.92, 0.62), (0.28, 0.62)]), fill=WHITE)
        draw.polygon(turn([(0.06, 0.5), (0.28, 0.38), (0.28, 0.62)]), fill=WHITE)
        draw.polygon(turn([(0.8, 0.38), (0.84, 0.38), (0.84, 0.62), (0.8, 0.62)]), fill=CLEAR)
    elif name == "List":
        # The lesson buttons of the main screen, two by two.
        for x in (0.08, 0.54):
            for y in (0.08, 0.54):
                draw.rounded_rectangle((n * x, n * y, n * (x + 0.38), n * (y + 0.38)),
                                       radius=n * 0.07, fill=WHITE)
    elif name in ("Next", "Previous"):
        # An arrow to the left, the way the lessons, steps and pages go from right to left; the
        # way back points right. Drawn as a picture, no bidi mirroring turns it round.
        arrow = [(0.06, 0.5), (0.46, 0.12), (0.46, 0.34), (0.92, 0.34), (0.92, 0.66),
                 (0.46, 0.66), (0.46, 0.88)]
        if name == "Previous":
            arrow = [(1 - x, y) for x, y in arrow]
        draw.polygon([(n * x, n * y) for x, y in arrow], fill=WHITE)
    elif name == "Speaker":
        # A loudspeaker and the waves of its sound: this page is read aloud.
        draw.polygon([(n * 0.08, n * 0.36), (n * 0.26, n * 0.36), (n * 0.5, n * 0.14),
                      (n * 0.5, n * 0.86), (n * 0.26, n * 0.64), (n * 0.08, n * 0.64)], fill=WHITE)
        for r in (0.2, 0.34):
            box = (n * (0.5 - r), n * (0.5 - r), n * (0.5 + r), n * (0.5 + r))
            draw.arc((box[0] + n * 0.1, box[1], box[2] + n * 0.1, box[3]), -50, 50, fill=WHITE,
                     width=n // 12)
    elif name == "ResetStars":
        # A star inside an arrow going back round it: the stars start again.
        r, end = n * 0.42, math.radians(-60)
        draw.arc((n / 2 - r, n / 2 - r, n / 2 + r, n / 2 + r), -60 + 40, 300, fill=WHITE,
                 width=n // 11)
        mid = r - n / 22
        ax, ay = n / 2 + mid * math.cos(end + math.radians(40)), n / 2 + mid * math.sin(
            end + math.radians(40))
        # The head points back, against the way the arc was drawn.
        t = end + math.radians(40)
        fx, fy = math.sin(t), -math.cos(t)
        h = n * 0.14
        draw.polygon([(ax + fx * h * 1.3, ay + fy * h * 1.3), (ax - fy * h, ay + fx * h),
                      (ax + fy * h, ay - fx * h)], fill=WHITE)
        star = []
        for i in range(10):
            a = -math.pi / 2 + math.pi * i / 5
            rr = n * (0.24 if i % 2 == 0 else 0.1)
            star.append((n / 2 + rr * math.cos(a), n / 2 + rr * math.sin(a)))
        draw.polygon(star, fill=WHITE)
    elif name == "Review":
        # A letter's card inside an arrow coming back round to it: what comes back until known.
        r, end = n * 0.42, math.radians(250)
        draw.arc((n / 2 - r, n / 2 - r, n / 2 + r, n / 2 + r), -40, 250, fill=WHITE, width=n // 11)
        mid = r - n / 22
        ax, ay = n / 2 + mid * math.cos(end), n / 2 + mid * math.sin(end)
        fx, fy = -math.sin(end), math.cos(end)
        h = n * 0.13
        draw.polygon([(ax + fx * h * 1.3, ay + fy * h * 1.3), (ax - fy * h, ay + fx * h),
                      (ax + fy * h, ay - fx * h)], fill=WHITE)
        draw.rounded_rectangle((n * 0.33, n * 0.3, n * 0.67, n * 0.7), radius=n * 0.06, fill=WHITE)
        draw.ellipse((n * 0.45, n * 0.54, n * 0.55, n * 0.64), fill=CLEAR)
    elif name == "Parent":
        # A grown-up beside a child, the grown-up's hand on the child's shoulder: for the parent.
        draw.ellipse((n * 0.16, n * 0.06, n * 0.42, n * 0.32), fill=WHITE)
        draw.rounded_rectangle((n * 0.1, n * 0.36, n * 0.48, n * 0.94), radius=n * 0.12,
                               fill=WHITE)
        draw.ellipse((n * 0.6, n * 0.34, n * 0.8, n * 0.54), fill=WHITE)
        draw.rounded_rectangle((n * 0.56, n * 0.58, n * 0.86, n * 0.94), radius=n * 0.1,
                               fill=WHITE)
        thick_line(draw, [(n * 0.44, n * 0.46), (n * 0.62, n * 0.6)], n, n // 12)


ICONS = ["Check", "Cross", "Eye", "AutoPlay", "Pencil", "List", "Next", "Previous", "ResetStars",
         "Speaker", "Review", "Parent"]


def main():
    for name in ICONS:
        image, draw, n = canvas()
        icon(name, draw, n)
        finish(image, OUT / f"{name}.png")


if __name__ == "__main__":
    main()
