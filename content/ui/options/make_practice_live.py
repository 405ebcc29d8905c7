#!/usr/bin/env python3
# Writes the practice live of the tap-timing calibration: TapTimingAdjustLiveDialog.json here
# (read by the client as SceneObjects/Option/TapTimingAdjustLiveDialog) and its art under art/
# (practice_*.svg, built to UI/Options/). Run it after changing the layout here.
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from uikit import stretch, image, text, write_svg, resolve  # noqa: E402
from uikit import label_button as button  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
ART = os.path.join(HERE, 'art')
INK = '#4A3A48FF'
VIOLET = '#6E4BD0FF'
PINK = '#E8428AFF'
WHITE = '#FFFFFFFF'
MARKERS = 6
LANE = (220, 640)


def art():
    write_svg(ART, 'practice_panel', 1400, 900,
              '<rect x="4" y="10" width="1392" height="886" rx="44" fill="#3a2470" fill-opacity="0.3"/>\n'
              '<rect x="4" y="4" width="1392" height="886" rx="44" fill="#ffffff" stroke="#8a63e8" stroke-width="6"/>\n'
              '<rect x="4" y="4" width="1392" height="104" rx="44" fill="#8a63e8"/>\n<rect x="4" y="64" width="1392" height="44" fill="#8a63e8"/>\n')
    write_svg(ART, 'practice_lane', 220, 640,
              '<defs><linearGradient id="l" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#2a1a52" stop-opacity="0.15"/>'
              '<stop offset="1" stop-color="#2a1a52" stop-opacity="0.85"/></linearGradient></defs>\n'
              '<rect x="2" y="2" width="216" height="636" rx="24" fill="url(#l)" stroke="#b9a6ea" stroke-width="4"/>\n')
    write_svg(ART, 'practice_line', 260, 24, '<rect x="2" y="6" width="256" height="12" rx="6" fill="#ff8cbc" stroke="#ffffff" stroke-width="3"/>\n')
    write_svg(ART, 'practice_marker', 120, 120,
              '<circle cx="60" cy="60" r="52" fill="#f0508e" stroke="#ffffff" stroke-width="8"/>\n'
              '<circle cx="60" cy="60" r="22" fill="#ffffff" fill-opacity="0.85"/>\n')


def dialog():
    markers = [image('PracticeMarker%d' % i, 'UI/Options/practice_marker', (0, LANE[1] / 2), (110, 110), active=False)
               for i in range(MARKERS)]
    lane = image('PracticeLane', 'UI/Options/practice_lane', (-200, -40), LANE, raycast=True, extra=[{'type': 'Tarsk.ButtonEvent'}],
                 children=[image('PracticeJudgeLine', 'UI/Options/practice_line', (0, -LANE[1] / 2), (260, 24))] + markers)
    panel = image('PracticePanel', 'UI/Options/practice_panel', (0, 0), (1400, 900), children=[
        text('PracticeTitle', '練習ライブ', (0, 396), (900, 70), 44, WHITE, 'Center'),
        button('PracticePause', 'UI/Art/button_gray', '一時停止', (540, 396), (220, 80), 28),
        lane,
        text('PracticeHint', 'ノーツが線に重なったらレーンをタップ', (330, 160), (560, 50), 28, INK, 'Center'),
        text('PracticeTimingCaption', 'タップタイミング', (250, 40), (360, 50), 30, VIOLET, 'Center'),
        text('PracticeTiming', '', (470, 40), (140, 60), 44, PINK, 'Center'),
        text('PracticeJudgement', '', (330, -120), (520, 110), 72, PINK, 'Center'),
    ])
    root = {'name': 'TapTimingAdjustLiveDialog', 'rect': {'anchorMin': [0, 0], 'anchorMax': [1, 1], 'sizeDelta': [0, 0]},
            'components': [{'type': 'Lumeva.TapTimingAdjustLiveDialog', 'm_PauseButton': '@PracticePause', 'm_TapArea': '@PracticeLane',
                            'm_JudgementText': '@PracticeJudgement', 'm_TimingText': '@PracticeTiming', 'm_Lane': '@PracticeLane',
                            'm_Markers': ['@PracticeMarker%d' % i for i in range(MARKERS)], 'm_LaneLength': LANE[1]}],
            'children': [stretch('PracticeBackdrop', [{'type': 'CanvasRenderer'}, {'type': 'Image', 'm_Color': '#140A1AC8', 'm_RaycastTarget': True}]),
                         panel]}
    return resolve(root)


if __name__ == '__main__':
    art()
    with open(os.path.join(HERE, 'TapTimingAdjustLiveDialog.json'), 'w') as f:
        json.dump(dialog(), f, ensure_ascii=False, indent=1)
        f.write('\n')
