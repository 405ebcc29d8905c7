#!/usr/bin/env python3
# Writes the home's front-effect templates (content/ui/home/fronteffects/<file name>.json), one
# for each row of the sample front-effect table: its picture of the preset bundle over the whole
# screen, placed by the home view under its front-effect layer.
import csv
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..'))
from uikit import image, stretch  # noqa: E402

TABLE = os.path.join(HERE, '..', '..', 'mst', 'preset_foreground.csv')
OUT = os.path.join(HERE, 'fronteffects')


def main():
    with open(TABLE, encoding='utf-8') as f:
        names = [row['filename'] for row in csv.DictReader(f)]
    for name in names:
        root = stretch(name, children=[image('Picture', 'BundleObjects/HomePreset/FrontEffect/' + name, fill=True)])
        with open(os.path.join(OUT, name + '.json'), 'w', encoding='utf-8') as f:
            f.write(json.dumps(root, indent=1, ensure_ascii=False) + '\n')


if __name__ == '__main__':
    main()
