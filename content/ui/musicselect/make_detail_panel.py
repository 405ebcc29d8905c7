#!/usr/bin/env python3
# Writes the focused song's panel of the music select screen: its art (content/ui/musicselect/art/)
# and the "DetailPanel" object of content/ui/scenes/MusicSelectScene.json with the scene's field
# naming it (the rest of the template is kept as it is). Run it after changing the layout here.
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from uikit import image, node, stretch, text, write_svg  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
ART = os.path.join(HERE, 'art')
SCENE = os.path.join(HERE, '..', 'scenes', 'MusicSelectScene.json')
INK = '#4A3A48FF'
SOFT = '#8A7484FF'
PINK = '#E8428AFF'
WHITE = '#FFFFFFFF'
ROOT = 'DetailPanel'


def svg(name, w, h, body):
    write_svg(ART, name, w, h, body)


def make_art():
    svg('info_panel', 860, 320, '''  <defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#FFFFFF" stop-opacity="0.95"/>
    <stop offset="1" stop-color="#F7EAF4" stop-opacity="0.95"/></linearGradient></defs>
  <rect x="4" y="10" width="852" height="306" rx="30" fill="#2A1640" fill-opacity="0.25"/>
  <rect x="2" y="2" width="856" height="306" rx="30" fill="url(#g)" stroke="#FFFFFF" stroke-width="4"/>
''')
    svg('info_stat', 176, 76, '''  <rect x="2" y="2" width="172" height="72" rx="18" fill="#F3E6F0" stroke="#E6CFE0" stroke-width="2"/>
''')
    svg('info_button', 176, 60, '''  <defs><linearGradient id="g" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#A16EE8"/>
    <stop offset="1" stop-color="#7C4FD0"/></linearGradient></defs>
  <rect x="2" y="6" width="172" height="52" rx="26" fill="#2A1640" fill-opacity="0.2"/>
  <rect x="2" y="2" width="172" height="52" rx="26" fill="url(#g)" stroke="#FFFFFF" stroke-width="3"/>
''')
    svg('info_event_button', 176, 60, '''  <defs><linearGradient id="g" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#FF8FB8"/>
    <stop offset="1" stop-color="#E8428A"/></linearGradient></defs>
  <rect x="2" y="6" width="172" height="52" rx="26" fill="#2A1640" fill-opacity="0.2"/>
  <rect x="2" y="2" width="172" height="52" rx="26" fill="url(#g)" stroke="#FFFFFF" stroke-width="3"/>
''')
    for name, top, bottom, text in (('info_full_combo', '#FFC94A', '#F39A1E', 'FULL COMBO'),
                                    ('info_all_perfect', '#FF9AD0', '#C86EF0', 'ALL PERFECT')):
        svg(name, 200, 40, f'''  <defs><linearGradient id="g" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="{top}"/>
    <stop offset="1" stop-color="{bottom}"/></linearGradient></defs>
  <rect x="1" y="1" width="198" height="38" rx="19" fill="url(#g)" stroke="#FFFFFF" stroke-width="2"/>
  <text x="100" y="27" font-family="DejaVu Sans" font-weight="bold" font-size="19" fill="#FFFFFF" text-anchor="middle">{text}</text>
''')
    for level, colour in (('normal', '#4AA6F8'), ('hard', '#F5A623'), ('expert', '#F0506E'), ('master', '#A65CF0')):
        svg('info_rate_' + level, 24, 24, f'  <circle cx="12" cy="12" r="10" fill="{colour}" stroke="#FFFFFF" stroke-width="2"/>\n')


def button(name, sprite, label_id, label, pos, active=True):
    return image(name, sprite, pos, (176, 60), raycast=True, extra=[{'type': 'Tarsk.ButtonEvent'}], active=active,
                 children=[text('Label', label, (0, 2), (150, 44), 26, WHITE, 'Center', label_id)])


def stat(name, label_id, label, x):
    return image(name, 'UI/MusicSelect/info_stat', (x, -4), (176, 76), children=[
        text('Label', label, (0, 18), (160, 28), 20, SOFT, 'Center', label_id),
        text('Value', '0', (0, -12), (160, 40), 32, INK, 'Center')])


def panel():
    p = ROOT
    children = [
        image('Frame', 'UI/MusicSelect/info_panel', (0, 0), (860, 320)),
        image('Jacket', 'UI/MusicSelect/detail_jacket_frame', (-306, 22), (220, 220), children=[
            image('Picture', None, (0, 0), (200, 200))]),
        text('Name', '', (124, 118), (560, 56), 40, INK),
        text('Artist', '', (124, 74), (560, 36), 26, SOFT),
        image('FullCombo', 'UI/MusicSelect/info_full_combo', (300, 30), (200, 40), active=False),
        image('AllPerfect', 'UI/MusicSelect/info_all_perfect', (300, 30), (200, 40), active=False),
        stat('HighScore', 'MusicSelect_HighScore', 'ハイスコア', -108),
        stat('MaxCombo', 'MusicGoal_MaxCombo', '最大コンボ', 82),
        stat('ClearCount', 'MusicGoal_ClearCount', 'クリア回数', 272),
        image('RateIcon', 'UI/MusicSelect/info_rate_normal', (-186, -72), (24, 24)),
        text('RateTitle', '', (-90, -72), (150, 34), 24, SOFT),
        text('RateLabel', '全体クリア率', (60, -72), (150, 34), 22, SOFT, 'Left', 'MusicSelect_ClearRamp'),
        text('Rate', '--', (230, -72), (160, 34), 28, PINK, 'Left'),
        node('EventPoint', (250, 118), (300, 40), active=False, children=[text('Text', '', (0, 0), (300, 40), 26, PINK, 'Right')]),
        node('EventScore', (250, 118), (300, 40), active=False, children=[text('Text', '', (0, 0), (300, 40), 26, PINK, 'Right')]),
        button('Ranking', 'UI/MusicSelect/info_button', 'MusicSelect_Ranking', 'ランキング', (-108, -124)),
        button('Target', 'UI/MusicSelect/info_button', 'MusicGoal_DialogTitle', '目標', (82, -124)),
        button('Detail', 'UI/MusicSelect/info_button', 'MusicDetail_DetailTab', '楽曲情報', (272, -124)),
        button('EventTop', 'UI/MusicSelect/info_event_button', 'MusicSelect_EventTopButton', 'イベント', (-306, -124), active=False),
    ]
    comp = {'type': 'Lumeva.MusicDetailContent', 'm_LiveName': f'{p}/Name', 'm_ArtistName': f'{p}/Artist',
            'm_Jacket': f'{p}/Jacket/Picture', 'm_ClearRate': f'{p}/Rate', 'm_HighScore': f'{p}/HighScore/Value',
            'm_AllPerfectLabel': f'{p}/AllPerfect', 'm_MaxCombo': f'{p}/MaxCombo/Value', 'm_FullComboLabel': f'{p}/FullCombo',
            'm_ClearCount': f'{p}/ClearCount/Value', 'm_RankingButton': f'{p}/Ranking', 'm_TargetButton': f'{p}/Target',
            'm_DetailButton': f'{p}/Detail', 'm_ClearRateImage': f'{p}/RateIcon',
            'm_ClearRateImageList': [f'UI/MusicSelect/info_rate_{level}' for level in ('normal', 'hard', 'expert', 'master')],
            'm_ClearRateTitle': f'{p}/RateTitle', 'm_EventPtRankingObj': f'{p}/EventPoint', 'm_EventPtRankingText': f'{p}/EventPoint/Text',
            'm_EventScoreRankingObj': f'{p}/EventScore', 'm_EventScoreRankingText': f'{p}/EventScore/Text',
            'm_EventTopButton': f'{p}/EventTop'}
    root = node(ROOT, (-470, -460), (860, 320), [comp], children)
    root['rect']['anchorMin'] = root['rect']['anchorMax'] = [1, 1]
    return root


def patch_scene():
    with open(SCENE) as f:
        scene = json.load(f)
    kids = [c for c in scene['children'] if c['name'] != ROOT]
    at = next(i for i, c in enumerate(kids) if c['name'] == 'Footer')
    kids.insert(at, panel())
    scene['children'] = kids
    for comp in scene['components']:
        if comp['type'] == 'Lumeva.MusicSelectScene':
            comp['m_DetailContent'] = ROOT
            comp['m_MusicGoalDialogTemplate'] = 'musicselect/MusicGoalDialog'
    with open(SCENE, 'w') as f:
        json.dump(scene, f, ensure_ascii=False, indent=1)
        f.write('\n')


if __name__ == '__main__':
    make_art()
    patch_scene()
