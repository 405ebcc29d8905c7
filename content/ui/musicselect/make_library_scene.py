#!/usr/bin/env python3
# Writes the music library screen (content/ui/scenes/MusicLibraryScene.json), its song detail
# dialog (MusicLibraryMusicDetailDialog.json) and their art (art/library_*.svg).
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from uikit import image, node, stretch, text, write_svg  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
ART = os.path.join(HERE, 'art')
SCENE = os.path.join(HERE, '..', 'scenes', 'MusicLibraryScene.json')
A = 'UI/MusicSelect/'
INK = '#4A3A48FF'
SOFT = '#8A7484FF'
WHITE = '#FFFFFFFF'
ROW = 'List/View/Content/Row'


def make_art():
    write_svg(ART, 'library_row', 1660, 140, '''  <rect x="2" y="6" width="1656" height="132" rx="26" fill="#1A0E30" fill-opacity="0.22"/>
  <rect x="2" y="2" width="1656" height="130" rx="26" fill="#FFFFFF" fill-opacity="0.95" stroke="#EEDDEA" stroke-width="3"/>
''')
    write_svg(ART, 'library_row_on', 1660, 140, '''  <rect x="3" y="3" width="1654" height="128" rx="26" fill="none" stroke="#FFD23E" stroke-width="7"/>
''')
    write_svg(ART, 'library_search', 720, 84, '''  <rect x="2" y="2" width="716" height="80" rx="40" fill="#FFFFFF" fill-opacity="0.95" stroke="#E3D3E8" stroke-width="4"/>
  <circle cx="46" cy="40" r="15" fill="none" stroke="#B89AB8" stroke-width="5"/><path d="M57 52 L68 63" stroke="#B89AB8" stroke-width="6" stroke-linecap="round"/>
''')
    write_svg(ART, 'library_detail_panel', 1400, 820, '''  <defs><linearGradient id="head" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="#3B2560"/><stop offset="0.6" stop-color="#6B3A8C"/><stop offset="1" stop-color="#D9488E"/></linearGradient>
  <clipPath id="c"><rect x="6" y="6" width="1388" height="808" rx="40"/></clipPath></defs>
  <rect x="6" y="10" width="1388" height="808" rx="40" fill="#1A0E24" fill-opacity="0.35"/>
  <rect x="6" y="6" width="1388" height="808" rx="40" fill="#FBF6FC"/>
  <g clip-path="url(#c)"><rect x="0" y="0" width="1400" height="110" fill="url(#head)"/><rect x="0" y="108" width="1400" height="5" fill="#F6B6D4"/></g>
  <rect x="6" y="6" width="1388" height="808" rx="40" fill="none" stroke="#FFFFFF" stroke-width="6"/>
''')


def button(name, pos, size, label, sprite, color, font=30, text_id=None):
    return node(name, pos, size, [{'type': 'CanvasRenderer'}, {'type': 'Image', 'm_Sprite': sprite, 'm_RaycastTarget': True},
                                  {'type': 'Tarsk.ButtonEvent'}], [text('Label', label, (0, 0), (size[0] - 20, size[1] - 16), font, color, 'Center', text_id)])


def row():
    r = ROW
    children = [
        node('Body', (0, 0), (1660, 140), [{'type': 'CanvasRenderer'}, {'type': 'Image', 'm_Sprite': A + 'library_row', 'm_RaycastTarget': True},
                                          {'type': 'Tarsk.ButtonEvent'}]),
        image('Selected', A + 'library_row_on', (0, 0), (1660, 140), active=False),
        image('JacketFrame', None, (-745, 0), (120, 120), color='#EFE3EDFF'),
        image('Jacket', None, (-745, 0), (112, 112), color=WHITE),
        image('Series', None, (-560, 34), (180, 56), color=WHITE),
        text('Title', '', (-170, 30), (560, 56), 38, INK, 'Left'),
        text('Artist', '', (-270, -30), (360, 40), 26, SOFT, 'Left'),
        text('Author', '', (180, -30), (520, 40), 22, SOFT, 'Left'),
        text('ReleaseDate', '', (300, 30), (280, 40), 24, '#6B3A8CFF', 'Left'),
        button('Detail', (560, 0), (150, 76), '詳細', 'UI/Art/button_gray', INK, 28, 'MusicLibrary_Button_MusicDetail'),
        button('Live', (725, 0), (150, 76), 'ライブ', 'UI/Art/button_pink', WHITE, 28, 'MusicLibrary_Button_Live'),
    ]
    comp = {'type': 'Lumeva.MusicLibraryScrollCell', 'm_Body': r + '/Body', 'm_DetailButton': r + '/Detail', 'm_LiveButton': r + '/Live',
            'm_Selected': r + '/Selected', 'm_Jacket': r + '/Jacket', 'm_SeriesLogo': r + '/Series', 'm_Title': r + '/Title',
            'm_Artist': r + '/Artist', 'm_Author': r + '/Author', 'm_ReleaseDate': r + '/ReleaseDate'}
    return node('Row', (0, 0), (1660, 140), [comp], children)


def build_scene():
    content = node('Content', (0, 0), (0, 640), [{'type': 'Tarsk.ScrollContent'}], [row()])
    content['rect'].update({'anchorMin': [0, 1], 'anchorMax': [1, 1], 'pivot': [0.5, 1]})
    view = stretch('View', [{'type': 'CanvasRenderer'}, {'type': 'Image', 'm_Color': '#FFFFFF00'}, {'type': 'RectMask2D'},
                            {'type': 'Tarsk.ScrollRectUI', 'm_Content': 'List/View/Content', 'm_Horizontal': False, 'm_MovementType': 2,
                             'm_DecelerationRate': 0.2}], [content])
    lst = node('List', (0, -80), (1700, 760), [{'type': 'Lumeva.MusicLibraryScroll', 'm_scrollRect': 'List/View',
                                               'm_scrollContent': 'List/View/Content', 'm_prefab': ROW, 'm_itemSize': 152}], [view])
    search = node('Search', (-470, 380), (720, 84), [
        {'type': 'CanvasRenderer'}, {'type': 'Image', 'm_Sprite': A + 'library_search', 'm_RaycastTarget': True},
        {'type': 'InputField', 'm_TextComponent': 'Bar/Search/Text', 'm_Placeholder': 'Bar/Search/Placeholder', 'm_CharacterLimit': 30,
         'm_RichText': False}], [
        text('Placeholder', '曲名・作詞・作曲で検索', (30, 0), (580, 56), 30, '#B7A3B5FF', 'Left', 'MusicLibrary_SearchPlaceholder'),
        text('Text', '', (30, 0), (580, 56), 32, INK, 'Left', auto=False)])
    bar = node('Bar', (0, 0), (1920, 100), [], [
        search,
        button('SearchButton', (-40, 380), (130, 84), '検索', 'UI/Art/button_pink', WHITE, 32),
        button('Sort', (230, 380), (250, 84), '配信順', A + 'button', INK, 30),
        node('Order', (500, 380), (250, 84), [{'type': 'CanvasRenderer'}, {'type': 'Image', 'm_Sprite': A + 'button', 'm_RaycastTarget': True},
                                             {'type': 'Tarsk.ButtonEvent'}], [
            image('Arrow', A + 'order_arrow', (-70, 0), (40, 40), color='#4A2E6EFF'),
            text('Label', '昇順', (20, 0), (140, 60), 30, INK, 'Center')]),
        node('Filter', (740, 380), (180, 84), [{'type': 'CanvasRenderer'}, {'type': 'Image', 'm_Sprite': A + 'button', 'm_RaycastTarget': True},
                                              {'type': 'Tarsk.ButtonEvent'}], [
            text('Label', '絞込', (0, 0), (160, 60), 30, INK, 'Center'),
            image('Mark', A + 'badge', (74, 30), (34, 34), active=False)]),
    ])
    bar['rect'] = {'anchorMin': [0.5, 0.5], 'anchorMax': [0.5, 0.5], 'sizeDelta': [1920, 1080]}
    count = node('Count', (-700, -492), (300, 56), [{'type': 'CanvasRenderer'}, {'type': 'Image', 'm_Color': '#1E1430B0'}], [
        text('Text', '', (0, 0), (280, 50), 30, WHITE, 'Center')])
    scene = {'name': 'MusicLibraryScene', 'rect': {}, 'components': [
        {'type': 'Canvas', 'm_SortingOrder': 10},
        {'type': 'CanvasScaler', 'm_UiScaleMode': 1, 'm_ReferenceResolution': [1920, 1080], 'm_ScreenMatchMode': 1},
        {'type': 'GraphicRaycaster'}, {'type': 'CanvasGroup'},
        {'type': 'Lumeva.MusicLibraryScene', 'm_Scroll': 'List', 'm_SearchField': 'Bar/Search', 'm_SearchButton': 'Bar/SearchButton',
         'm_SortButton': 'Bar/Sort', 'm_SortText': 'Bar/Sort/Label', 'm_OrderButton': 'Bar/Order', 'm_OrderText': 'Bar/Order/Label',
         'm_OrderArrow': 'Bar/Order/Arrow', 'm_FilterButton': 'Bar/Filter', 'm_FilterMark': 'Bar/Filter/Mark', 'm_CountText': 'Count/Text',
         'm_BackJacket': 'Jacket', 'm_FrontJacket': 'FrontJacket', 'm_FadeDuration': 0.25, 'm_FilterDialogTemplate': 'musicselect/MusicLibraryMusicFilterDialog',
         'm_DetailDialogTemplate': 'musicselect/MusicLibraryMusicDetailDialog', 'm_CanvasGroup': '.',
         'm_IgnoreStrings': ['・', '･', '!', '！', '?', '？', '~', '～', '〜', '♪', '☆', '★', '-', '.']}],
        'children': [
            image('Background', A + 'background', fill=True),
            image('Jacket', None, color='#FFFFFF40', fill=True),
            # The jacket shown before, fading out over the new one.
            image('FrontJacket', None, color='#FFFFFF40', fill=True, active=False),
            image('Shade', None, color='#140C3A55', fill=True),
            bar, lst, count]}
    with open(SCENE, 'w') as f:
        json.dump(scene, f, ensure_ascii=False, indent=1)
        f.write('\n')


def build_detail():
    P = 'Panel/'
    panel = node('Panel', (0, 0), (1400, 820), [{'type': 'CanvasRenderer'}, {'type': 'Image', 'm_Sprite': A + 'library_detail_panel', 'm_RaycastTarget': True}], [
        image('Attribute', A + 'detail_attribute', (-620, 355), (60, 60)),
        text('Title', '', (-40, 355), (1000, 80), 46, WHITE, 'Left'),
        node('Close', (618, 355), (88, 88), [{'type': 'CanvasRenderer'}, {'type': 'Image', 'm_Sprite': A + 'detail_close', 'm_RaycastTarget': True},
                                           {'type': 'Tarsk.ButtonEvent'}]),
        image('JacketFrame', A + 'detail_jacket_frame', (-420, 20), (440, 440)),
        image('Jacket', None, (-420, 24), (404, 404), color=WHITE),
        text('Artist', '', (250, 220), (780, 56), 36, '#6B3A8CFF', 'Left'),
        text('Detail', '', (250, 100), (780, 150), 28, INK, 'Left', wrap=True),
        text('Comment', '', (250, -50), (780, 110), 28, SOFT, 'Left', wrap=True),
        text('Reference', '', (250, -150), (780, 50), 24, SOFT, 'Left'),
        button('Live', (250, -300), (360, 96), 'ライブ', 'UI/Art/button_pink', WHITE, 36, 'MusicLibrary_Button_Live'),
    ])
    prev = node('Prev', (-780, 0), (64, 120), [{'type': 'CanvasRenderer'}, {'type': 'Image', 'm_Sprite': A + 'recommend_arrow', 'm_RaycastTarget': True},
                                             {'type': 'Tarsk.ButtonEvent'}])
    prev['rect']['scale'] = [-1, 1, 1]
    nxt = node('Next', (780, 0), (64, 120), [{'type': 'CanvasRenderer'}, {'type': 'Image', 'm_Sprite': A + 'recommend_arrow', 'm_RaycastTarget': True},
                                           {'type': 'Tarsk.ButtonEvent'}])
    root = {'name': 'MusicLibraryMusicDetailDialog', 'active': False, 'rect': {'anchorMin': [0, 0], 'anchorMax': [1, 1], 'sizeDelta': [0, 0]},
            'components': [{'type': 'Lumeva.MusicLibraryMusicDetailDialog', 'm_escapeButton': P + 'Close', 'm_Title': P + 'Title',
                            'm_Artist': P + 'Artist', 'm_Detail': P + 'Detail', 'm_Comment': P + 'Comment', 'm_Reference': P + 'Reference',
                            'm_Attribute': P + 'Attribute', 'm_Jacket': P + 'Jacket', 'm_Prev': 'Prev', 'm_Next': 'Next', 'm_Live': P + 'Live'}],
            'children': [image('Backdrop', None, color='#140A1AB3', fill=True, raycast=True), panel, prev, nxt]}
    with open(os.path.join(HERE, 'MusicLibraryMusicDetailDialog.json'), 'w') as f:
        json.dump(root, f, ensure_ascii=False, indent=1)
        f.write('\n')


if __name__ == '__main__':
    make_art()
    build_scene()
    build_detail()
