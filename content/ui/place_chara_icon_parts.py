#!/usr/bin/env python3
# Gives every character image icon of the templates under content/ui (Lumeva.UI.CharaImageIcon)
# its background, frame, rarity mark, level label and loading cover (uikit.add_chara_icon_parts),
# bound to the icon. The icon's path is that of its picture's parent; its size is its own, or its
# picture's where the icon stretches over its parent. Run again after a screen's own script wrote
# its template anew; an icon that has its frame already is left as it is.
import glob
import json
import os

from uikit import add_chara_icon_parts

HERE = os.path.dirname(os.path.abspath(__file__))
TYPE = 'Lumeva.UI.CharaImageIcon'


def size_of(n):
    r = n.get('rect', {})
    if r.get('anchorMin', [0.5, 0.5]) == r.get('anchorMax', [0.5, 0.5]) and 'sizeDelta' in r:
        return r['sizeDelta']
    return None


def place(n):
    changed = False
    comp = next((c for c in n.get('components', []) if c['type'] == TYPE), None)
    if comp is not None and 'm_Icon' in comp:
        path, picture = comp['m_Icon'].rsplit('/', 1)
        pic = next((c for c in n.get('children', []) if c['name'] == picture), None)
        w, h = size_of(n) or (pic and size_of(pic)) or (100, 100)
        changed = add_chara_icon_parts(n, path, w, h)
    for c in n.get('children', []):
        changed = place(c) or changed
    return changed


def main():
    for path in sorted(glob.glob(os.path.join(HERE, '**', '*.json'), recursive=True)):
        with open(path, encoding='utf-8') as f:
            raw = f.read()
        if TYPE not in raw:
            continue
        template = json.loads(raw)
        if place(template):
            with open(path, 'w', encoding='utf-8') as f:
                # Written as it was: escaped or plain non-ASCII text, a closing newline or none.
                f.write(json.dumps(template, ensure_ascii='\\u' in raw, indent=1) + ('\n' if raw.endswith('\n') else ''))


if __name__ == '__main__':
    main()
