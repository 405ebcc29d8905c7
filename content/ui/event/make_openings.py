#!/usr/bin/env python3
# The events' openings: one template per opening name of the event table
# (content/mst/event.csv, column opening_obj_name), written to content/ui/event/openings/ and
# built under BundleObjects/EventOpening/Prefabs/. Each shows the event's logo over a
# gradation coloured after the idol group the event's row names (opening_group_bg); a star
# event's opening shows the event's top background under it. Run it after changing the table's
# openings or a colour here; the JSON files are what the client reads.
import csv
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
TABLE = os.path.join(HERE, '..', '..', 'mst', 'event.csv')
OUT = os.path.join(HERE, 'openings')
# The gradation of each group; a group without a pair keeps the background's own colour.
GRADATIONS = [('TRUV', '#4C6FE0E6'), ('PLOMRE', '#E0509AE6'), ('OTHER', '#8A62D6E6')]
STRETCH = {'anchorMin': [0, 0], 'anchorMax': [1, 1], 'sizeDelta': [0, 0]}


def image(name, rect, color, preserve=False):
    img = {'type': 'Image', 'm_RaycastTarget': False, 'm_Color': color}
    if preserve:
        img['m_PreserveAspect'] = True
    return {'name': name, 'rect': rect, 'components': [{'type': 'CanvasRenderer'}, img], 'children': []}


def opening(name, star):
    fields = {'type': 'Lumeva.Scripts.Event.' + ('StarEventOpening' if star else 'EventOpening'), 'm_EventIcon': 'Logo',
              'm_EventBg': 'Bg', 'm_Animator': '.', 'm_Length': 1.6,
              'm_GradationList': [{'m_Key': key, 'm_Value': value} for key, value in GRADATIONS]}
    children = []
    if star:
        fields['m_Background'] = 'Top'
        children.append(image('Top', STRETCH, '#FFFFFFFF'))
    children.append(image('Bg', STRETCH, '#FFFFFFFF'))
    children.append(image('Logo', {'anchorMin': [0.5, 0.5], 'anchorMax': [0.5, 0.5], 'sizeDelta': [900, 300],
                                   'anchoredPosition': [0, 0]}, '#FFFFFFFF', preserve=True))
    return {'name': name, 'rect': STRETCH, 'components': [{'type': 'Animator'}, fields], 'children': children}


def main():
    os.makedirs(OUT, exist_ok=True)
    with open(TABLE, newline='', encoding='utf-8') as f:
        for row in csv.DictReader(f):
            name = row['opening_obj_name']
            if not name:
                continue
            with open(os.path.join(OUT, name + '.json'), 'w', encoding='utf-8') as out:
                json.dump(opening(name, row['type'] == 'STAR'), out, ensure_ascii=False, indent=1)
                out.write('\n')


if __name__ == '__main__':
    main()
