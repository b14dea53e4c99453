#!/usr/bin/python3
"""Draws the app's icon into packaging/icons/: the letter ha of "حروف" as the lessons' forms
card shows a letter (red Naskh on a cream card with a green edge), as SVG and as PNG in the sizes
desktops ask for.

  tools/make_icon.py

Needs hb-view (libharfbuzz-bin), which turns the letter into outlines so the SVG needs no font,
rsvg-convert (librsvg2-bin) and Pillow.
"""

import re
import subprocess
import tempfile
from pathlib import Path

from PIL import Image

ROOT = Path(__file__).resolve().parent.parent
OUT = ROOT / "packaging" / "icons"
FONT = "/usr/share/fonts/truetype/noto/NotoNaskhArabic-Bold.ttf"
LETTER = "ح"
CARD, EDGE, INK = "#FFF8E4", "#2EBC8E", "#D62828"
SIZE = 512
PNG_SIZES = (16, 24, 32, 48, 64, 128, 256, 512)


def letter_outline(tmp):
    """The letter's SVG from hb-view, and its ink box in that SVG's units."""
    svg, png = tmp / "letter.svg", tmp / "letter.png"
    for fmt, out in (("svg", svg), ("png", png)):
        subprocess.run(["hb-view", f"--output-format={fmt}", "--font-size=400", "--margin=0",
                        f"--foreground={INK}", "--background=#00000000", "-o", str(out), FONT,
                        LETTER], check=True)
    box = Image.open(png).getchannel("A").getbbox()
    return svg.read_text(), box


def icon_svg(letter, box):
    view = re.search(r'viewBox="([^"]+)"', letter).group(1)
    body = letter[letter.index(">", letter.index("<svg")) + 1:letter.rindex("</svg>")]
    left, top, right, bottom = box
    # The ink fills 62 % of the card's height, centred on the card.
    scale = SIZE * 0.62 / (bottom - top)
    x = SIZE / 2 - (left + right) / 2 * scale
    y = SIZE / 2 - (top + bottom) / 2 * scale
    vw, vh = (float(v) for v in view.split()[2:])
    return (f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
            f'width="{SIZE}" height="{SIZE}" viewBox="0 0 {SIZE} {SIZE}">\n'
            f'<rect x="24" y="24" width="464" height="464" rx="96" fill="{CARD}" '
            f'stroke="{EDGE}" stroke-width="20"/>\n'
            f'<svg x="{x:.2f}" y="{y:.2f}" width="{vw * scale:.2f}" height="{vh * scale:.2f}" '
            f'viewBox="{view}" overflow="visible">{body}</svg>\n</svg>\n')


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        letter, box = letter_outline(Path(tmp))
    svg = OUT / "huroof.svg"
    svg.write_text(icon_svg(letter, box))
    for px in PNG_SIZES:
        subprocess.run(["rsvg-convert", "-w", str(px), "-h", str(px), "-o",
                        str(OUT / f"huroof-{px}.png"), str(svg)], check=True)


if __name__ == "__main__":
    main()
