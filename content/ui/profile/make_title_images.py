#!/usr/bin/env python3
# Writes the title images (titles/<sprite name>.svg, built to BundleObjects/Title/TitleImage/),
# one plate per row of the title table (content/mst/title.csv) with the title's name on it, in
# the colours of its category, and the plate shown for a title without an image of its own
# (titles/dummy/title_dummy.svg, built to Tarsk/Textures/TitleImage/). Run it after changing
# the title table.
import csv
import os
import sys
from xml.sax.saxutils import escape

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from uikit import write_svg  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
TITLES = os.path.join(HERE, 'titles')
TABLE = os.path.join(HERE, '..', '..', 'mst', 'title.csv')
W, H = 420, 44
# Category: plate top, plate bottom, rim, text.
COLOURS = {
    'NORMAL': ('#FFF6C8', '#FFD96B', '#F0A81E', '#7A4A00'),
    'MEMBER': ('#FFE3EF', '#FFB3D1', '#F06A9E', '#8A1E4E'),
    'EVENT': ('#E0F0FF', '#A9D2FF', '#4A92E8', '#103F7A'),
}
OTHER = ('#EFE6FF', '#CDB8FF', '#8C6AE0', '#3E2278')


def plate(name, colours):
    top, bottom, rim, ink = colours
    return (f'''  <defs><linearGradient id="p" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/></linearGradient></defs>
  <rect x="2" y="2" width="{W - 4}" height="{H - 4}" rx="{(H - 4) // 2}" fill="url(#p)" stroke="{rim}" stroke-width="3"/>
  <path d="M28 10 L31.5 18 L40 19 L33.5 24.5 L35.5 33 L28 28.5 L20.5 33 L22.5 24.5 L16 19 L24.5 18 Z" fill="{rim}"/>
  <text x="{W // 2 + 10}" y="29" font-family="DejaVu Sans" font-weight="bold" font-size="20" fill="{ink}" text-anchor="middle">{escape(name)}</text>
''')


def main():
    os.makedirs(os.path.join(TITLES, 'dummy'), exist_ok=True)
    with open(TABLE, encoding='utf-8') as f:
        for row in csv.DictReader(f):
            write_svg(TITLES, row['sprite_name'], W, H, plate(row['name'], COLOURS.get(row['category'], OTHER)))
    write_svg(os.path.join(TITLES, 'dummy'), 'title_dummy', W, H, plate('', OTHER))


if __name__ == '__main__':
    main()
