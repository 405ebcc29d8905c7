#!/usr/bin/env python3
# Writes the gacha backgrounds of the offers' pickup cards: content/ui/gacha/bgtemplates/<card id>.json,
# read as "BundleObjects/Gacha/Prefab/Bg/<card id>". Each is a background picture with the card
# information panel (content/ui/decor/CharaInfoGroup.json, copied with its paths below
# Image/CharaInfoGroup) in the lower left corner, where the top's buttons leave room, and the card's
# photograph in a mount on the right (Image/Photo/Picture, filled once the card is named); the panel
# slides in with state 0 of its animator player, which the background plays once it has named
# the card of the file name. Run it after changing the panel or a background here.
import copy
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
PANEL = os.path.join(HERE, '..', 'decor', 'CharaInfoGroup.json')
OUT = os.path.join(HERE, 'bgtemplates')
PATH = 'Image/CharaInfoGroup'
# card id: the background picture behind it
BACKGROUNDS = {
    1012: 'BundleObjects/Gacha/Prefab/Bg/gacha_bg_pickup_pic',
}
POSITION = [36, 24]
PHOTO_PATH = 'Image/Photo/Picture'
PHOTO_POSITION = [-100, 0]
PHOTO_SIZE = [440, 256]
SCALE = 0.8
SLIDE = 0.35


def panel():
    with open(PANEL, encoding='utf-8') as f:
        p = json.load(f)
    names = set()

    def collect(n, prefix):
        for c in n.get('children', []):
            names.add(prefix + c['name'])
            collect(c, prefix + c['name'] + '/')
    collect(p, '')
    for comp in p['components']:
        if comp['type'] == 'CharaInfoGroup':
            for k, v in comp.items():
                if isinstance(v, str) and v in names:
                    comp[k] = PATH + '/' + v
    p['rect'].update({'anchorMin': [0, 0], 'anchorMax': [0, 0], 'pivot': [0, 0], 'anchoredPosition': POSITION,
                      'scale': [SCALE, SCALE, 1]})
    p['components'] += [
        {'type': 'CanvasGroup'},
        {'type': 'Animator'},
        {'type': 'Tarsk.KeyframeClips', 'm_States': [{'m_Name': 'In', 'm_Length': SLIDE, 'm_Loop': False, 'm_Tracks': [
            {'m_Target': '', 'm_Property': 'alpha', 'm_Keys': [{'m_Time': 0, 'm_Value': 0}, {'m_Time': SLIDE, 'm_Value': 1}]},
            {'m_Target': '', 'm_Property': 'x',
             'm_Keys': [{'m_Time': 0, 'm_Value': POSITION[0] - 120}, {'m_Time': SLIDE, 'm_Value': POSITION[0]}]}]}]},
        {'type': 'Tarsk.AnimatorPlayerLite', 'm_Animator': PATH, 'm_StateInfoList': [{'m_StateName': 'In', 'm_Layer': 0}]},
    ]
    return p


def photo():
    # The pickup card's photograph, cut to a 16:9 frame out of its square picture (640 by 360 of
    # its 640 pixels), in a white mount on the right, where the top's buttons leave room.
    return {'name': 'Photo', 'rect': {'anchorMin': [1, 0.5], 'anchorMax': [1, 0.5], 'pivot': [1, 0.5],
                                      'anchoredPosition': PHOTO_POSITION, 'sizeDelta': PHOTO_SIZE},
            'components': [{'type': 'CanvasRenderer'}, {'type': 'Image', 'm_Color': '#FFFFFFF2', 'm_RaycastTarget': False}],
            'children': [{'name': 'Picture', 'rect': {'anchorMin': [0, 0], 'anchorMax': [1, 1], 'sizeDelta': [-20, -20]},
                          'components': [{'type': 'CanvasRenderer'}, {'type': 'RawImage', 'm_RaycastTarget': False},
                                         {'type': 'Tarsk.ClipRawImageUI', 'm_image': PHOTO_PATH, 'm_baseSize': [640, 360]},
                                         {'type': 'Tarsk.PhotoImageUI', 'm_photoUI': PHOTO_PATH}]}]}


def background(card_id, picture):
    stretch = {'anchorMin': [0, 0], 'anchorMax': [1, 1], 'sizeDelta': [0, 0]}
    return {'name': str(card_id), 'rect': dict(stretch), 'children': [
        {'name': 'Image', 'rect': dict(stretch),
         'components': [{'type': 'CanvasRenderer'}, {'type': 'Image', 'm_Sprite': picture, 'm_RaycastTarget': False}],
         'children': [photo(), copy.deepcopy(panel())]}]}


def main():
    for card_id, picture in BACKGROUNDS.items():
        with open(os.path.join(OUT, '%d.json' % card_id), 'w', encoding='utf-8') as f:
            json.dump(background(card_id, picture), f, indent=1, ensure_ascii=False)
            f.write('\n')


if __name__ == '__main__':
    main()
