#!/usr/bin/env python3
# Writes the music ranking screen (content/ui/scenes/MusicRankingScene.json) and its art
# (art/ranking_*.svg): the song's title with its attribute, and the list of ranked players, over
# a blurred still of the screen below (with the blur material materials/screen_blur.json), the
# panel rising in and sinking away with the screen's in-out animator.
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from uikit import add_chara_icon_parts, blurred_background, image, in_out_clips, node, stretch, text, write_svg  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
ART = os.path.join(HERE, 'art')
SCENE = os.path.join(HERE, '..', 'scenes', 'MusicRankingScene.json')
A = 'UI/MusicSelect/'
INK = '#4A3A48FF'
SOFT = '#8A7484FF'
PINK = '#E8428AFF'
WHITE = '#FFFFFFFF'
ROW = 'List/View/Content/Row'


def svg(name, w, h, body):
    write_svg(ART, name, w, h, body)


MEDALS = [('gold', '#FFE27A', '#E8A917'), ('silver', '#F2F4F8', '#A9B2C3'), ('bronze', '#F6C39A', '#C57A3E')]


def make_art():
    svg('ranking_panel', 1640, 760, '''  <rect x="4" y="12" width="1632" height="744" rx="36" fill="#1A0E30" fill-opacity="0.35"/>
  <rect x="2" y="2" width="1636" height="748" rx="36" fill="#FFFFFF" fill-opacity="0.94" stroke="#FFFFFF" stroke-width="4"/>
''')
    svg('ranking_title', 1100, 96, '''  <defs><linearGradient id="g" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="#F0609F"/>
    <stop offset="1" stop-color="#A16EE8"/></linearGradient></defs>
  <rect x="2" y="6" width="1096" height="86" rx="43" fill="#1A0E30" fill-opacity="0.25"/>
  <rect x="2" y="2" width="1096" height="86" rx="43" fill="url(#g)" stroke="#FFFFFF" stroke-width="4"/>
''')
    svg('ranking_row', 1520, 120, '''  <rect x="2" y="2" width="1516" height="112" rx="24" fill="#FBF4FA" stroke="#E9D6E6" stroke-width="3"/>
''')
    for i, (name, light, dark) in enumerate(MEDALS):
        svg('ranking_medal_' + name, 96, 96, f'''  <defs><linearGradient id="g" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="{light}"/>
    <stop offset="1" stop-color="{dark}"/></linearGradient></defs>
  <path d="M30 4 L48 30 L66 4 Z" fill="#E8428A"/><path d="M18 4 L36 30 L48 30 L30 4 Z" fill="#B98CF0"/>
  <circle cx="48" cy="58" r="34" fill="url(#g)" stroke="#FFFFFF" stroke-width="4"/>
  <text x="48" y="71" font-family="DejaVu Sans" font-weight="bold" font-size="36" fill="#FFFFFF" text-anchor="middle">{i + 1}</text>
''')
        svg('ranking_row_' + name, 1520, 120, f'''  <defs><linearGradient id="g" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="{light}" stop-opacity="0.9"/>
    <stop offset="0.5" stop-color="#FFFFFF" stop-opacity="0.95"/></linearGradient></defs>
  <rect x="2" y="2" width="1516" height="112" rx="24" fill="url(#g)" stroke="{dark}" stroke-width="4"/>
''')
    svg('ranking_medal_other', 96, 96, '''  <circle cx="48" cy="50" r="38" fill="#EDE3F1" stroke="#D5C3DC" stroke-width="3"/>
''')
    svg('ranking_sparkle', 64, 64, '''  <path d="M32 2 L38 26 L62 32 L38 38 L32 62 L26 38 L2 32 L26 26 Z" fill="#FFFFFF" fill-opacity="0.9"/>
''')
    svg('ranking_score', 300, 64, '''  <rect x="2" y="2" width="296" height="60" rx="30" fill="#4A3A48" fill-opacity="0.85"/>
''')


def row():
    r = ROW
    children = [
        image('Bg', A + 'ranking_row', (0, 0), (1520, 120)),
        image('MedalBg', A + 'ranking_row_gold', (0, 0), (1520, 120)),
        image('Medal', A + 'ranking_medal_other', (-680, 0), (96, 96)),
        text('MedalText', '', (-680, 0), (90, 50), 34, INK, 'Center'),
        image('Effect', A + 'ranking_sparkle', (-636, 36), (40, 40)),
        node('Mask', (0, 0), (1520, 120), active=False),
        image('ContentEffect', A + 'ranking_sparkle', (700, 38), (36, 36)),
        node('Card', (-560, 0), (100, 100), [{'type': 'Lumeva.UI.CharaImageIcon', 'm_Icon': r + '/Card/Picture'}], [
            image('Picture', None, color='#FFFFFFFF', fill=True)]),
        text('Name', '', (-200, 20), (560, 50), 36, INK),
        text('RankLabel', 'ランク', (-420, -28), (110, 36), 24, SOFT, 'Left', 'MusicRanking_Rank'),
        text('Rank', '', (-280, -28), (160, 36), 28, INK),
        image('Title', None, (200, 0), (300, 72), active=False),
        image('ScoreBg', A + 'ranking_score', (540, 0), (300, 64), children=[
            text('Label', 'SCORE', (-100, 0), (90, 36), 22, '#FFFFFFB0', 'Left', 'MusicRanking_Score'),
            text('Value', '', (36, 0), (200, 48), 36, WHITE, 'Right')]),
    ]
    add_chara_icon_parts(children[7], r + '/Card', 100, 100)
    comp = {'type': 'Lumeva.MusicRankingScrollCell', 'm_CharaIcon': r + '/Card', 'm_ScoreText': r + '/ScoreBg/Value', 'm_RankText': r + '/Rank',
            'm_UserNameText': r + '/Name', 'm_MedalImage': r + '/Medal', 'm_MedalBgImage': r + '/MedalBg', 'm_MedalText': r + '/MedalText',
            'm_MedalSprite': [A + 'ranking_medal_gold', A + 'ranking_medal_silver', A + 'ranking_medal_bronze', A + 'ranking_medal_other'],
            'm_MedalBg': [A + 'ranking_row_gold', A + 'ranking_row_silver', A + 'ranking_row_bronze'],
            'm_MedalEffect': r + '/Effect', 'm_MusicRankingContentEffect': r + '/ContentEffect', 'm_Mask': r + '/Mask', 'm_TitleImage': r + '/Title'}
    return node('Row', (0, 0), (1520, 120), [comp], children)


def build():
    content = node('Content', (0, 0), (0, 640), [{'type': 'Tarsk.ScrollContent'}], [row()])
    content['rect'].update({'anchorMin': [0, 1], 'anchorMax': [1, 1], 'pivot': [0.5, 1]})
    view = stretch('View', [{'type': 'CanvasRenderer'}, {'type': 'Image', 'm_Color': '#FFFFFF00'}, {'type': 'RectMask2D'},
                               {'type': 'Tarsk.ScrollRectUI', 'm_Content': 'List/View/Content', 'm_Horizontal': False, 'm_MovementType': 2,
                                'm_DecelerationRate': 0.2}], [content])
    lst = node('List', (0, -100), (1560, 600), [{'type': 'Lumeva.MusicRankingScroll', 'm_scrollRect': 'List/View', 'm_scrollContent': 'List/View/Content',
                                                'm_prefab': ROW, 'm_itemSize': 130}], [view])
    scene = {'name': 'MusicRankingScene', 'rect': {}, 'components': [
        {'type': 'Canvas', 'm_SortingOrder': 10},
        {'type': 'CanvasScaler', 'm_UiScaleMode': 1, 'm_ReferenceResolution': [1920, 1080], 'm_ScreenMatchMode': 1},
        {'type': 'GraphicRaycaster'}, {'type': 'CanvasGroup'}] +
        in_out_clips([('Panel', -70), ('TitleBar', 300), ('List', -100)]) + [
        {'type': 'Lumeva.MusicRankingScene', 'm_ScrollView': 'List', 'm_MusicTitle': 'TitleBar/Title', 'm_CardTypeIcon': 'TitleBar/Attribute',
         'm_AttributeSpriteList': [A + 'type_smile', A + 'type_pure', A + 'type_cool'], 'm_CanvasGroup': '.', 'animator': '.',
         'blur': 'Blur'}],
        'children': [
            blurred_background(),
            image('Shade', None, color='#140C3A66', fill=True),
            image('Panel', A + 'ranking_panel', (0, -70), (1640, 760)),
            image('TitleBar', A + 'ranking_title', (0, 300), (1100, 96), children=[
                image('Attribute', A + 'type_smile', (-490, 2), (64, 64)),
                text('Title', '', (40, 2), (940, 70), 44, WHITE, 'Center')]),
            lst]}
    with open(SCENE, 'w') as f:
        json.dump(scene, f, ensure_ascii=False, indent=1)
        f.write('\n')


def make_material():
    with open(os.path.join(HERE, 'materials', 'screen_blur.json'), 'w') as f:
        json.dump({'shader': 'Hidden/StaticBlur'}, f, indent=1)
        f.write('\n')


if __name__ == '__main__':
    make_material()
    make_art()
    build()
