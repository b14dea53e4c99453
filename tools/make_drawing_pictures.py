"""Draws the pictures of the drawing board: the shapes a child stamps on the board, the mask, and
the icons of the board's controls (the users cannot all read, so every control is a picture).

Shapes and icons are white on transparent, so that the board tints them with the chosen colour.
Run by hand from the repository root with Debian's Python (python3-pil); the output in
assets/DrawBoard/ is committed:

    /usr/bin/python3 tools/make_drawing_pictures.py
"""

import math
from pathlib import Path

from PIL import Image, ImageDraw

OUT = Path(__file__).resolve().parent.parent / "assets" / "DrawBoard"
SIZE = 256            # shapes and icons, pixels a side
SUPER = 4             # drawn this much larger, then scaled down, for smooth edges
MASK_OUTER = 2000     # the mask picture's side
MASK_INNER = 50       # the transparent hole at its centre
WHITE = (255, 255, 255, 255)


def canvas():
    n = SIZE * SUPER
    image = Image.new("RGBA", (n, n), (255, 255, 255, 0))
    return image, ImageDraw.Draw(image), n


def finish(image, path):
    path.parent.mkdir(parents=True, exist_ok=True)
    image.resize((SIZE, SIZE), Image.LANCZOS).save(path, optimize=True)


def regular(n, sides, radius, turn=-math.pi / 2, centre=None):
    cx, cy = centre or (n / 2, n / 2)
    return [(cx + radius * math.cos(turn + 2 * math.pi * i / sides),
             cy + radius * math.sin(turn + 2 * math.pi * i / sides)) for i in range(sides)]


def star(n):
    points = []
    for i in range(10):
        r = n * 0.48 if i % 2 == 0 else n * 0.2
        a = -math.pi / 2 + math.pi * i / 5
        points.append((n / 2 + r * math.cos(a), n * 0.53 + r * math.sin(a)))
    return points


def heart(n):
    points = []
    for i in range(400):
        t = 2 * math.pi * i / 400
        x = 16 * math.sin(t) ** 3
        y = 13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t)
        points.append((n / 2 + x * n / 34, n * 0.46 - y * n / 34))
    return points


def arrow(n):
    m = n * 0.04
    return [(m, n * 0.36), (n * 0.56, n * 0.36), (n * 0.56, m + n * 0.1), (n - m, n / 2),
            (n * 0.56, n - m - n * 0.1), (n * 0.56, n * 0.64), (m, n * 0.64)]


def shape(name, draw, n):
    m = n * 0.02
    if name == "Oval":
        draw.ellipse((m, n * 0.2, n - m, n * 0.8), fill=WHITE)
    elif name == "Triangel":
        draw.polygon([(n / 2, m), (n - m, n - m), (m, n - m)], fill=WHITE)
    elif name == "Pentagon":
        draw.polygon(regular(n, 5, n * 0.5, centre=(n / 2, n * 0.53)), fill=WHITE)
    elif name == "Hexagon":
        draw.polygon(regular(n, 6, n * 0.49, turn=0), fill=WHITE)
    elif name == "Star":
        draw.polygon(star(n), fill=WHITE)
    elif name == "Heart":
        draw.polygon(heart(n), fill=WHITE)
    elif name == "Diamond":
        draw.polygon([(n / 2, m), (n * 0.85, n / 2), (n / 2, n - m), (n * 0.15, n / 2)], fill=WHITE)
    elif name == "Arrow":
        draw.polygon(arrow(n), fill=WHITE)
    elif name == "Crescent":
        draw.ellipse((m, m, n - m, n - m), fill=WHITE)
        draw.ellipse((n * 0.3, n * 0.02, n * 1.1, n * 0.82), fill=(255, 255, 255, 0))


SHAPES = ["Oval", "Triangel", "Pentagon", "Hexagon", "Star", "Heart", "Diamond", "Arrow",
          "Crescent"]


def mask():
    image = Image.new("RGBA", (MASK_OUTER, MASK_OUTER), WHITE)
    low = (MASK_OUTER - MASK_INNER) // 2
    ImageDraw.Draw(image).rectangle((low, low, low + MASK_INNER - 1, low + MASK_INNER - 1),
                                    fill=(255, 255, 255, 0))
    image.save(OUT / "shapes" / "Mask.png", optimize=True)


def icon(name, draw, n):
    w = n // 12
    if name == "FreeDraw":
        points = [(n * (0.08 + 0.84 * i / 60),
                   n * (0.5 + 0.3 * math.sin(i / 60 * 2.2 * math.pi))) for i in range(61)]
        draw.line(points, fill=WHITE, width=w, joint="curve")
        for p in (points[0], points[-1]):
            draw.ellipse((p[0] - w / 2, p[1] - w / 2, p[0] + w / 2, p[1] + w / 2), fill=WHITE)
    elif name == "Line":
        draw.line((n * 0.12, n * 0.88, n * 0.88, n * 0.12), fill=WHITE, width=w)
    elif name == "Rectangle":
        draw.rectangle((n * 0.06, n * 0.26, n * 0.94, n * 0.74), fill=WHITE)
    elif name == "Square":
        draw.rectangle((n * 0.14, n * 0.14, n * 0.86, n * 0.86), fill=WHITE)
    elif name == "Circle":
        draw.ellipse((n * 0.08, n * 0.08, n * 0.92, n * 0.92), fill=WHITE)
    elif name == "Mask":
        draw.rectangle((n * 0.04, n * 0.04, n * 0.96, n * 0.96), fill=WHITE)
        draw.rectangle((n * 0.34, n * 0.34, n * 0.66, n * 0.66), fill=(255, 255, 255, 0))
    elif name == "Erase":
        # An eraser, tilted, with a line it has half rubbed out.
        body = [(n * 0.18, n * 0.62), (n * 0.52, n * 0.2), (n * 0.86, n * 0.48), (n * 0.52, n * 0.9)]
        draw.polygon(body, fill=WHITE)
        tip = [(n * 0.18, n * 0.62), (n * 0.35, n * 0.41), (n * 0.69, n * 0.69), (n * 0.52, n * 0.9)]
        draw.polygon(tip, fill=(255, 255, 255, 110))
    elif name == "DeleteLast":
        # An arrow turning back: take back the last thing drawn.
        box = (n * 0.16, n * 0.2, n * 0.84, n * 0.88)
        draw.arc(box, 200, 90, fill=WHITE, width=w)
        draw.polygon([(n * 0.04, n * 0.42), (n * 0.3, n * 0.16), (n * 0.36, n * 0.5)], fill=WHITE)
    elif name == "DeleteAll":
        # A bin.
        draw.rectangle((n * 0.14, n * 0.18, n * 0.86, n * 0.27), fill=WHITE)
        draw.rectangle((n * 0.38, n * 0.08, n * 0.62, n * 0.18), fill=WHITE)
        draw.polygon([(n * 0.2, n * 0.32), (n * 0.8, n * 0.32), (n * 0.72, n * 0.94),
                      (n * 0.28, n * 0.94)], fill=WHITE)
        for x in (0.38, 0.5, 0.62):
            draw.line((n * x, n * 0.42, n * x, n * 0.84), fill=(255, 255, 255, 0), width=w // 2)
    elif name == "Home":
        draw.polygon([(n * 0.5, n * 0.08), (n * 0.94, n * 0.48), (n * 0.06, n * 0.48)], fill=WHITE)
        draw.rectangle((n * 0.18, n * 0.46, n * 0.82, n * 0.92), fill=WHITE)
        draw.rectangle((n * 0.42, n * 0.62, n * 0.58, n * 0.92), fill=(255, 255, 255, 0))
    elif name == "Thickness":
        for i, width in enumerate((0.03, 0.07, 0.12)):
            y = n * (0.2 + 0.3 * i)
            draw.line((n * 0.1, y, n * 0.9, y), fill=WHITE, width=int(n * width))
    elif name == "Transparency":
        # Discs from faint to full.
        for i, alpha in enumerate((70, 150, 255)):
            x = n * (0.2 + 0.3 * i)
            draw.ellipse((x - n * 0.16, n * 0.34, x + n * 0.16, n * 0.66),
                         fill=(255, 255, 255, alpha))
    elif name == "Palette":
        draw.ellipse((n * 0.06, n * 0.1, n * 0.94, n * 0.9), fill=WHITE)
        for cx, cy in ((0.3, 0.35), (0.5, 0.25), (0.7, 0.35), (0.72, 0.58)):
            draw.ellipse((n * (cx - 0.08), n * (cy - 0.08), n * (cx + 0.08), n * (cy + 0.08)),
                         fill=(255, 255, 255, 0))
        draw.ellipse((n * 0.28, n * 0.55, n * 0.5, n * 0.77), fill=(255, 255, 255, 0))


ICONS = ["FreeDraw", "Line", "Rectangle", "Square", "Circle", "Mask", "Erase", "DeleteLast",
         "DeleteAll", "Home", "Thickness", "Transparency", "Palette"]


def main():
    for name in SHAPES:
        image, draw, n = canvas()
        shape(name, draw, n)
        finish(image, OUT / "shapes" / f"{name}.png")
    mask()
    for name in ICONS:
        image, draw, n = canvas()
        icon(name, draw, n)
        finish(image, OUT / "icons" / f"{name}.png")


if __name__ == "__main__":
    main()
