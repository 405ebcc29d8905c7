#!/usr/bin/env python3
# Writes the recommended-list screen (content/ui/scenes/MusicRecommendScene.json) and its art
# (art/recommend_*.svg): one row per list with its name, use button and a strip of songs
# between two arrows, over a blurred still of the screen below, the list rising in and sinking
# away with the screen's in-out animator. Names wider than their boxes slide inside their masks.
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from uikit import blurred_background, image, in_out_clips, node, stretch, text, write_svg  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
ART = os.path.join(HERE, 'art')
SCENE = os.path.join(HERE, '..', 'scenes', 'MusicRecommendScene.json')
A = 'UI/MusicSelect/'
INK = '#4A3A48FF'
SOFT = '#8A7484FF'
WHITE = '#FFFFFFFF'
ROW = 'List/View/Content/Row'
STRIP = ROW + '/Strip'
CELL = STRIP + '/Cell'
CELL_W = 340


def make_art():
    write_svg(ART, 'recommend_row', 1600, 300, '''  <rect x="4" y="12" width="1592" height="284" rx="34" fill="#1A0E30" fill-opacity="0.3"/>
  <rect x="2" y="2" width="1596" height="288" rx="34" fill="#FFFFFF" fill-opacity="0.95" stroke="#FFFFFF" stroke-width="4"/>
  <rect x="2" y="2" width="1596" height="70" rx="34" fill="#F6E6F1"/>
  <rect x="2" y="40" width="1596" height="32" fill="#F6E6F1"/>
  <rect x="2" y="72" width="1596" height="3" fill="#EBCFE0"/>
''')
    write_svg(ART, 'recommend_ribbon', 80, 56, '''  <path d="M0 4 H72 L60 28 L72 52 H0 Z" fill="#E8428A"/>
  <path d="M14 20 l4 8 l9 1 l-7 6 l2 9 l-8 -5 l-8 5 l2 -9 l-7 -6 l9 -1 z" fill="#FFFFFF"/>
''')
    write_svg(ART, 'recommend_cell', 330, 190, '''  <rect x="2" y="6" width="326" height="182" rx="20" fill="#E5D2DF"/>
  <rect x="2" y="2" width="326" height="182" rx="20" fill="#FCF8FB" stroke="#EADAE5" stroke-width="3"/>
''')
    write_svg(ART, 'recommend_arrow', 64, 120, '''  <rect x="2" y="2" width="60" height="116" rx="30" fill="#6B3A8C" fill-opacity="0.9"/>
  <path d="M24 38 L44 60 L24 82" fill="none" stroke="#FFFFFF" stroke-width="8" stroke-linecap="round" stroke-linejoin="round"/>
''')


def cell():
    c = CELL
    return node('Cell', (0, 0), (330, 190), [{'type': 'Lumeva.MusicRecommendHorizontalScrollCell', 'm_Jacket': c + '/Jacket',
                                               'm_MusicNameText': c + '/NameMask/Name', 'm_MusicNameColor': c + '/NameMask/Name',
                                               'm_MusicNameTextMask': c + '/NameMask', 'm_MusicArtistText': c + '/Artist'}], [
        image('Bg', A + 'recommend_cell', (0, 0), (330, 190)),
        image('JacketFrame', None, (-78, 0), (158, 158), color='#EFE3EDFF'),
        image('Jacket', None, (-78, 0), (150, 150), color=WHITE),
        node('NameMask', (78, 36), (150, 44), [{'type': 'RectMask2D'}], [text('Name', '', (0, 0), (150, 44), 26, INK, 'Left', auto=False)]),
        text('Artist', '', (78, -46), (150, 40), 22, SOFT, 'Left'),
    ], pivot=(0.5, 0.5))


def row():
    r = ROW
    strip = node('Strip', (0, -34), (1360, 200), [
        {'type': 'CanvasRenderer'}, {'type': 'Image', 'm_Color': '#FFFFFF00', 'm_RaycastTarget': False}, {'type': 'RectMask2D'},
        {'type': 'Lumeva.Scroller', 'm_CellInterval': CELL_W},
        {'type': 'Lumeva.MusicRecommendHorizontalScroll', 'm_Scroller': STRIP, 'm_CellPrefab': CELL, 'cellSize': CELL_W,
         'm_ScrollPosition': 4, 'm_VisibleCount': 4}], [cell()])
    # Cells are laid out from the strip's left edge.
    strip['children'][0]['rect'].update({'anchorMin': [0, 0.5], 'anchorMax': [0, 0.5]})
    children = [
        image('Bg', A + 'recommend_row', (0, 0), (1600, 300)),
        image('Ribbon', A + 'recommend_ribbon', (-760, 112), (80, 56)),
        node('NameMask', (-250, 110), (940, 60), [{'type': 'RectMask2D'}], [text('Name', '', (0, 0), (940, 60), 38, '#6B3A8CFF', 'Left', auto=False)]),
        node('UseList', (620, 110), (320, 64), [{'type': 'CanvasRenderer'}, {'type': 'Image', 'm_Sprite': 'UI/Art/button_pink', 'm_RaycastTarget': True},
                                              {'type': 'Tarsk.ButtonEvent'}], [
            text('Label', 'このリストを使う', (0, 0), (300, 56), 30, WHITE, 'Center', 'MusicRecommend_UseThisList')]),
        strip,
        node('Left', (-740, -34), (64, 120), [{'type': 'CanvasRenderer'}, {'type': 'Image', 'm_Sprite': A + 'recommend_arrow', 'm_RaycastTarget': True},
                                            {'type': 'Tarsk.ButtonEvent'}]),
        node('Right', (740, -34), (64, 120), [{'type': 'CanvasRenderer'}, {'type': 'Image', 'm_Sprite': A + 'recommend_arrow', 'm_RaycastTarget': True},
                                             {'type': 'Tarsk.ButtonEvent'}]),
    ]
    children[5]['rect']['scale'] = [-1, 1, 1]
    comp = {'type': 'Lumeva.MusicRecommendVerticalScrollCell', 'm_RecommendListName': r + '/NameMask/Name',
            'm_ListNameTextMask': r + '/NameMask', 'm_ScrollView': r + '/Strip',
            'm_UseListButton': r + '/UseList', 'm_LeftArrow': r + '/Left', 'm_RightArrow': r + '/Right'}
    return node('Row', (0, 0), (1600, 300), [comp], children)


def build():
    content = node('Content', (0, 0), (0, 640), [{'type': 'Tarsk.ScrollContent'}], [row()])
    content['rect'].update({'anchorMin': [0, 1], 'anchorMax': [1, 1], 'pivot': [0.5, 1]})
    view = stretch('View', [{'type': 'CanvasRenderer'}, {'type': 'Image', 'm_Color': '#FFFFFF00'}, {'type': 'RectMask2D'},
                            {'type': 'Tarsk.ScrollRectUI', 'm_Content': 'List/View/Content', 'm_Horizontal': False, 'm_MovementType': 2,
                             'm_DecelerationRate': 0.2}], [content])
    lst = node('List', (0, -70), (1640, 820), [{'type': 'Lumeva.MusicRecommendScroll', 'm_scrollRect': 'List/View',
                                                'm_scrollContent': 'List/View/Content', 'm_prefab': ROW, 'm_itemSize': 320}], [view])
    scene = {'name': 'MusicRecommendScene', 'rect': {}, 'components': [
        {'type': 'Canvas', 'm_SortingOrder': 10},
        {'type': 'CanvasScaler', 'm_UiScaleMode': 1, 'm_ReferenceResolution': [1920, 1080], 'm_ScreenMatchMode': 1},
        {'type': 'GraphicRaycaster'}, {'type': 'CanvasGroup'}] + in_out_clips([('List', -70)]) + [
        {'type': 'Lumeva.MusicRecommendScene', 'm_ScrollView': 'List', 'm_CanvasGroup': '.', 'animator': '.', 'blur': 'Blur'}],
        'children': [
            blurred_background(),
            image('Shade', None, color='#140C3A66', fill=True),
            lst]}
    with open(SCENE, 'w') as f:
        json.dump(scene, f, ensure_ascii=False, indent=1)
        f.write('\n')


if __name__ == '__main__':
    make_art()
    build()
