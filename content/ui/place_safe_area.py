#!/usr/bin/env python3
# Fits the screens' content into the device's safe area: gives Tarsk.SafeArea to every
# top-level content container of the screen templates (content/ui/scenes/*.json), that is a
# child of the screen's canvas stretched over it (anchors 0..1, no offset, no scale) that holds
# buttons and draws nothing itself. Backdrops, movies, effects, dialogs and web views keep the
# whole screen. On a window with no notch the safe area is the whole window, so nothing moves.
# Run again after adding a screen or after a screen's own script wrote its template anew; a
# container that has one already is left as it is.
import glob
import json
import os
import re

HERE = os.path.dirname(os.path.abspath(__file__))
SCENES = os.path.join(HERE, 'scenes')
# Names of containers that cover the whole screen on purpose.
WHOLE_SCREEN = re.compile(r'Dialog|WebView|^Bg$|Movie|Effect|Flip|Intro|TapWait|Anime|Expansion|Viewer')
DRAWS = {'Image', 'RawImage', 'Canvas', 'StaticBluredScreen', 'Text'}
# The live lays out its lanes against its own touch surface.
OWN_LAYOUT = {'LiveScene.json'}


def has_button(n):
    if any(c['type'] == 'Tarsk.ButtonEvent' for c in n.get('components', [])):
        return True
    return any(has_button(c) for c in n.get('children', []))


def stretched(n):
    r = n.get('rect')
    if r is None or 'transform' in n:
        return False
    return (r.get('anchorMin') == [0, 0] and r.get('anchorMax') == [1, 1] and r.get('sizeDelta', [0, 0]) == [0, 0]
            and r.get('anchoredPosition', [0, 0]) == [0, 0] and r.get('pivot', [0.5, 0.5]) == [0.5, 0.5])


def main():
    for path in sorted(glob.glob(os.path.join(SCENES, '*.json'))):
        if os.path.basename(path) in OWN_LAYOUT:
            continue
        with open(path, encoding='utf-8') as f:
            raw = f.read()
        scene = json.loads(raw)
        changed = False
        for child in scene.get('children', []):
            types = {c['type'] for c in child.get('components', [])}
            if 'Tarsk.SafeArea' in types or types & DRAWS or WHOLE_SCREEN.search(child['name']):
                continue
            if stretched(child) and has_button(child):
                child.setdefault('components', []).append({'type': 'Tarsk.SafeArea'})
                changed = True
        if changed:
            with open(path, 'w', encoding='utf-8') as f:
                # Written as it was: escaped or plain non-ASCII text, a closing newline or none.
                f.write(json.dumps(scene, ensure_ascii='\\u' in raw, indent=1) + ('\n' if raw.endswith('\n') else ''))


if __name__ == '__main__':
    main()
