#!/usr/bin/env python3
# Lets a drag that starts on a button inside a list scroll the list: gives Tarsk.ScrollDragArea
# to every button (Tarsk.ButtonEvent) of the templates under content/ui that lies below a
# scroll rectangle. A button takes the drag events itself (a drag ends its press), and the event
# system hands a drag to the first object up from the finger that takes drags, so without the
# area the list under the button would not move. The area finds the nearest scroll rectangle
# above it when it starts. Objects that drag something of their own (sliders, gesture rects,
# draggable parts, scroll rectangles) are left alone.
# Run again after adding a list or after a template's own script wrote it anew; a button that
# has an area already is left as it is.
import glob
import json
import os
import re

HERE = os.path.dirname(os.path.abspath(__file__))
SCROLLS = {'Tarsk.ScrollRectUI', 'ScrollRect', 'Tarsk.ScrollRectDragControll'}
OWN_DRAG = SCROLLS | {'Slider', 'Scrollbar', 'Tarsk.DraggableUI', 'Tarsk.InputGestureRect', 'Tarsk.PendulamKeyHolder',
                      'Tarsk.ScrollDragArea'}


def place(n, in_scroll):
    types = {c.get('type') for c in n.get('components', [])}
    changed = False
    if in_scroll and 'Tarsk.ButtonEvent' in types and not types & OWN_DRAG:
        n['components'].append({'type': 'Tarsk.ScrollDragArea'})
        changed = True
    below = in_scroll or bool(types & SCROLLS)
    for child in n.get('children', []):
        changed = place(child, below) or changed
    return changed


def main():
    for path in sorted(glob.glob(os.path.join(HERE, '**', '*.json'), recursive=True)):
        with open(path, encoding='utf-8') as f:
            raw = f.read()
        try:
            root = json.loads(raw)
        except ValueError:
            continue
        if not isinstance(root, dict) or 'name' not in root:
            continue
        if place(root, False):
            indent = re.match(r'\{\n( +)"', raw)
            with open(path, 'w', encoding='utf-8') as f:
                # Written as it was: its indent, escaped or plain non-ASCII text, a closing newline or none.
                f.write(json.dumps(root, ensure_ascii='\\u' in raw, indent=len(indent.group(1)) if indent else None)
                        + ('\n' if raw.endswith('\n') else ''))


if __name__ == '__main__':
    main()
