#!/usr/bin/python3
"""Prints the pointer moves of a headless script that traces a letter along its strokes, in their
order and direction, for the screenshot scripts of docs/ (the moves follow the trace card, so they
are written again when the lesson screen puts the card elsewhere).

  tools/trace_moves.py 2 8 --card 390,166,498,374
  tools/trace_moves.py 2 14 --card 390,166,498,374 --form start --halfway docs/x.png

--card is where the trace card lies in the window, in pixels: left, top, width, height (a
screenshot of the step shows it). --halfway adds a screenshot half way along the first stroke.
"""

import argparse

from content_source import TRACED_FORMS, load_unit

STEP = 0.03  # between two pointer points, in fractions of the card


def along(stroke):
    """The stroke's checkpoints with points between them, at most STEP apart."""
    points = [tuple(stroke[0])]
    for a, b in zip(stroke, stroke[1:]):
        n = max(1, round(((b[0] - a[0]) ** 2 + (b[1] - a[1]) ** 2) ** 0.5 / STEP))
        points += [(a[0] + (b[0] - a[0]) * i / n, a[1] + (b[1] - a[1]) * i / n)
                   for i in range(1, n + 1)]
    return points


def moves(strokes, card, halfway=None):
    left, top, width, height = card
    lines = []
    for s, stroke in enumerate(strokes):
        points = [(round(left + width * x), round(top + height * y)) for x, y in along(stroke)]
        if len(points) == 1:  # a dot: a touch and a small wiggle
            points.append((points[0][0] + 5, points[0][1]))
        x, y = points[0]
        lines += [f"move {x} {y}", "frames 1", f"press {x} {y}", "frames 1"]
        for i, (x, y) in enumerate(points[1:], start=1):
            lines += [f"move {x} {y}", "frames 1"]
            if halfway and s == 0 and i == len(points) // 2:
                lines.append(f"screenshot {halfway}")
        lines += [f"release {x} {y}", "frames 1"]
    return lines


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawTextHelpFormatter)
    ap.add_argument("unit", type=int)
    ap.add_argument("lesson", type=int)
    ap.add_argument("--card", required=True, help="left,top,width,height of the card in pixels")
    ap.add_argument("--form", choices=list(TRACED_FORMS), default="alone")
    ap.add_argument("--halfway", help="a screenshot file, taken half way along the first stroke")
    args = ap.parse_args()
    _, letters = load_unit(args.unit)
    card = [float(v) for v in args.card.split(",")]
    print("\n".join(moves(letters[args.lesson - 1].strokes[args.form], card, args.halfway)))


if __name__ == "__main__":
    main()
