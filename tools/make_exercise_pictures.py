#!/usr/bin/python3
"""Draws the question pictures of the bundled exercises as BMP files beside
their exercise files. Needs Pillow (Debian: python3-pil)."""
from pathlib import Path

from PIL import Image, ImageDraw

ROOT = Path(__file__).resolve().parent.parent / "data" / "Exercises"

# Fits the 215 x 151 pixel picture frame without stretching.
SIZE = (200, 140)


def flag_of_england():
    img = Image.new("RGB", SIZE, (205, 230, 250))  # sky
    d = ImageDraw.Draw(img)
    d.rectangle([18, 8, 23, 139], fill=(120, 120, 120))  # pole
    d.ellipse([15, 3, 26, 12], fill=(200, 170, 40))  # finial
    left, top, w, h = 24, 14, 165, 99  # 5 : 3
    d.rectangle([left, top, left + w, top + h], fill=(255, 255, 255), outline=(90, 90, 90))
    bar = h // 5  # the cross is a fifth of the flag's height
    cx, cy = left + w // 2, top + h // 2
    red = (206, 17, 36)
    d.rectangle([cx - bar // 2, top + 1, cx + bar // 2, top + h - 1], fill=red)
    d.rectangle([left + 1, cy - bar // 2, left + w - 1, cy + bar // 2], fill=red)
    return img


PICTURES = {
    ("The four countries 1", 1): flag_of_england,
}


def main():
    for (name, q), draw in PICTURES.items():
        draw().save(ROOT / name / f"{name} Picture {q}.bmp", "BMP")


if __name__ == "__main__":
    main()
