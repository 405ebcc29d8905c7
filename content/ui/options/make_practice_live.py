#!/usr/bin/env python3
# Writes the practice live of the tap-timing calibration: TapTimingAdjustLiveDialog.json here
# (read by the client as SceneObjects/Option/TapTimingAdjustLiveDialog) and its art under art/
# (practice_*.svg, built to UI/Options/). The stage, the pause button and the count-down are
# those of the live scene (scenes/LiveScene.json), the pause dialog is the system dialog's
# layout (dialogs/SystemDialog.json) with two slots. Run it after changing either of them.
import copy
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from uikit import stretch, image, text, write_svg  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
UI = os.path.dirname(HERE)
ART = os.path.join(HERE, 'art')
WHITE = '#FFFFFFFF'
STAGE_PARTS = ['StageArt', 'Rings', 'Lanes', 'LaneIcons', 'Bands', 'Lines', 'Markers', 'Effects', 'FlickEffects', 'SkillEffects',
               'EmptyTapEffects', 'Judge']
# The practice chart: one note a measured beat, from the centre out to both sides and back.
CHART = [4, 4, 2, 6, 3, 5, 1, 7, 4, 4]


def art():
    write_svg(ART, 'practice_live_icon', 240, 240,
              '<defs><radialGradient id="g" cx="0.5" cy="0.4" r="0.6"><stop offset="0" stop-color="#ffd6ea"/>'
              '<stop offset="1" stop-color="#e8428a"/></radialGradient></defs>\n'
              '<circle cx="120" cy="120" r="112" fill="#2a1a52" fill-opacity="0.55"/>\n'
              '<circle cx="120" cy="120" r="96" fill="url(#g)" stroke="#ffffff" stroke-width="8"/>\n'
              '<path d="M120 52 L137 98 L186 100 L148 130 L161 177 L120 150 L79 177 L92 130 L54 100 L103 98 Z" '
              'fill="#ffffff" stroke="#8a63e8" stroke-width="5" stroke-linejoin="round"/>\n')
    write_svg(ART, 'practice_header', 1920, 120,
              '<defs><linearGradient id="h" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#140a2a" stop-opacity="0.9"/>'
              '<stop offset="1" stop-color="#140a2a" stop-opacity="0"/></linearGradient></defs>\n'
              '<rect x="0" y="0" width="1920" height="120" fill="url(#h)"/>\n'
              '<rect x="40" y="30" width="10" height="60" rx="5" fill="#e8428a"/>\n')


def load(path):
    with open(os.path.join(UI, path), encoding='utf-8') as f:
        return json.load(f)


def child(n, name):
    return next(c for c in n['children'] if c['name'] == name)


def rewrite(value, old, new):
    if isinstance(value, str):
        return new + value[len(old):] if value == old or value.startswith(old + '/') else value
    if isinstance(value, list):
        return [rewrite(v, old, new) for v in value]
    if isinstance(value, dict):
        literal = ('name', 'type', 'm_Sprite', 'm_text', 'm_String', 'm_Function')
        return {k: (v if k in literal else rewrite(v, old, new)) for k, v in value.items()}
    return value


def stage(live):
    s = copy.deepcopy(child(live, 'Stage'))
    s['children'] = [c for c in s['children'] if c['name'] in STAGE_PARTS]
    # The live's sprite cache stays with the live: the practice keeps the labels of its template.
    for comp in s['components']:
        comp.pop('m_LiveSpriteAtlas', None)
    icon = image('LiveIcon', 'UI/Options/practice_live_icon', (960, 900), (150, 150))
    icon['rect'].update({'anchorMin': [0, 0], 'anchorMax': [0, 0]})
    s['children'].insert(s['children'].index(child(s, 'Bands')), icon)
    return s


def count_down(live):
    c = copy.deepcopy(child(child(live, 'Production'), 'CountDown'))
    c['components'] = [k for k in c['components'] if k['type'] != 'Lumeva.Scenes.Live.ProgressSystem.LivePauseCountDown']
    c['active'] = False
    return rewrite(c, 'Production/CountDown', 'CountDown')


def pause_button(live):
    p = copy.deepcopy(child(child(live, 'Board'), 'Pause'))
    p['name'] = 'PauseButton'
    return p


def pause_dialog():
    d = load('dialogs/SystemDialog.json')
    d['name'] = 'PauseDialog'
    buttons = child(child(d, 'Panel'), 'Buttons')
    buttons['children'] = buttons['children'][:2]
    d['components'] = [{'type': 'Lumeva.MusicVideo.MusicVideoPauseDialog', 'm_escapeButton': 'Panel/Buttons/Slot0',
                        'm_appendButtonList': ['Panel/Buttons/Slot1'], 'm_Title': 'Panel/Title', 'm_Message': 'Panel/Message',
                        'm_ButtonImageList': ['Panel/Buttons/Slot0', 'Panel/Buttons/Slot1'],
                        'm_ButtonTextList': ['Panel/Buttons/Slot0/Label', 'Panel/Buttons/Slot1/Label']}]
    d['active'] = False
    return rewrite(d, 'Panel', 'PauseDialog/Panel')


def header():
    h = image('Header', 'UI/Options/practice_header', (0, -60), (1920, 120))
    h['rect'].update({'anchorMin': [0, 1], 'anchorMax': [1, 1], 'sizeDelta': [0, 120]})
    title = text('PracticeTitle', '練習ライブ', (100, 6), (600, 70), 44, WHITE, 'Left')
    title['rect'].update({'anchorMin': [0, 0.5], 'anchorMax': [0, 0.5], 'pivot': [0, 0.5]})
    h['children'] = [title,
                     text('PracticeHint', 'ノーツが判定マークに重なったらタップ', (40, 4), (720, 50), 28, '#FFD6EAFF', 'Center')]
    return h


def dialog():
    live = load('scenes/LiveScene.json')
    root = {'name': 'TapTimingAdjustLiveDialog', 'rect': {'anchorMin': [0, 0], 'anchorMax': [1, 1], 'sizeDelta': [0, 0]},
            'components': [
                {'type': 'Lumeva.TapTimingAdjustLiveDialog', 'm_Stage': 'Stage', 'm_LiveMarkerAtlas': 'Stage',
                 'm_MarkerController': 'Stage', 'm_BehaviourSettings': 'Stage', 'm_LaneController': 'Stage/LaneIcons',
                 'm_TapEffects': 'Stage/Effects', 'm_FlickEffects': 'Stage/FlickEffects', 'm_SkillEffects': 'Stage/SkillEffects',
                 'm_EmptyTapEffects': 'Stage/EmptyTapEffects', 'm_InputResult': 'Stage/Judge', 'm_liveIcon': 'Stage/LiveIcon',
                 'm_PauseButton': 'PauseButton', 'm_pauseDialog': 'PauseDialog', 'm_CountDownAnimatorPlayer': 'CountDown',
                 'm_SoundSettings': '.', 'm_MarkerList': [{'LaneId': lane, 'MarkerType': 1} for lane in CHART]},
                {'type': 'Tarsk.TapTimingSoundSettings', 'm_Bpm': 120, 'm_CheckCount': 4, 'm_CheckStartBeat': 5,
                 'm_CheckIntervalBeat': 4}],
            'children': [stretch('PracticeBackdrop', [{'type': 'CanvasRenderer'}, {'type': 'Image', 'm_Color': '#140A1AF0', 'm_RaycastTarget': True}]),
                         stage(live), header(), pause_button(live), count_down(live), pause_dialog()]}
    return root


if __name__ == '__main__':
    art()
    with open(os.path.join(HERE, 'TapTimingAdjustLiveDialog.json'), 'w', encoding='utf-8') as f:
        json.dump(dialog(), f, ensure_ascii=False, indent=1)
        f.write('\n')
