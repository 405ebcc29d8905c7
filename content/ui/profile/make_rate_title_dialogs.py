#!/usr/bin/env python3
# Writes the profile's high-score rate dialog (PlayerProfileTotalHighScoreRateDialog.json), title
# detail dialog (TitleDetailDialog.json) and title change dialog (TitleChangeDialog.json) with their
# art (art/rate_*.svg, art/title_detail_panel.svg, art/title_change_panel.svg), and the title list's
# own scene (../scenes/TitleListScene.json), which the title screen opens.
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from uikit import canvas_root, image, node, stretch, text, write_svg  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
ART = os.path.join(HERE, 'art')
A = 'UI/Profile/'
INK = '#5A3A66FF'
SOFT = '#8A7484FF'
PINK = '#F0508EFF'
WHITE = '#FFFFFFFF'
ROW = 'Panel/List/View/Content/Row'
LEVELS = [('normal', 'NORMAL', '#5BC0F0', '#2E8FC8'), ('hard', 'HARD', '#7BD66A', '#3E9E3A'),
          ('expert', 'EXPERT', '#F5A03C', '#D06A12'), ('master', 'MASTER', '#C77DF0', '#8A3FC8')]


def make_art():
    write_svg(ART, 'rate_row', 1000, 140, '''  <rect x="2" y="6" width="996" height="132" rx="26" fill="#3a2a4a" opacity="0.12"/>
  <rect x="2" y="2" width="996" height="130" rx="26" fill="#FFF7FB" stroke="#F2D3E3" stroke-width="3"/>
''')
    write_svg(ART, 'rate_total', 1000, 76, '''  <defs><linearGradient id="g" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="#F0609F"/>
    <stop offset="1" stop-color="#A16EE8"/></linearGradient></defs>
  <rect x="2" y="2" width="996" height="72" rx="36" fill="url(#g)"/>
  <rect x="660" y="10" width="328" height="56" rx="28" fill="#FFFFFF" fill-opacity="0.92"/>
''')
    write_svg(ART, 'rate_jacket', 112, 112, '''  <rect x="2" y="2" width="108" height="108" rx="14" fill="#EDE3F1" stroke="#D5C3DC" stroke-width="3"/>
  <path d="M46 30 L78 24 L78 72 A10 9 0 1 1 70 63 L70 38 L54 41 L54 80 A10 9 0 1 1 46 71 Z" fill="#C5ADD0"/>
''')
    for name, label, light, dark in LEVELS:
        write_svg(ART, 'rate_level_' + name, 150, 44, f'''  <defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{light}"/>
    <stop offset="1" stop-color="{dark}"/></linearGradient></defs>
  <rect x="2" y="2" width="146" height="40" rx="20" fill="url(#g)"/>
  <text x="75" y="30" font-family="DejaVu Sans" font-weight="bold" font-size="22" fill="#FFFFFF" text-anchor="middle">{label}</text>
''')
    write_svg(ART, 'title_detail_panel', 980, 560, '''  <rect x="8" y="18" width="964" height="534" rx="40" fill="#3a2a4a" opacity="0.25"/>
  <rect x="8" y="8" width="964" height="534" rx="40" fill="#ffffff" fill-opacity="0.96" stroke="#ffffff" stroke-width="6"/>
  <rect x="190" y="104" width="600" height="4" rx="2" fill="#F7C8DC"/>
''')
    write_svg(ART, 'title_change_panel', 980, 620, '''  <rect x="8" y="18" width="964" height="594" rx="40" fill="#3a2a4a" opacity="0.25"/>
  <rect x="8" y="8" width="964" height="594" rx="40" fill="#ffffff" fill-opacity="0.98" stroke="#ffffff" stroke-width="6"/>
  <rect x="190" y="104" width="600" height="4" rx="2" fill="#F7C8DC"/>
  <rect x="90" y="436" width="800" height="3" rx="1.5" fill="#F2D3E3"/>
''')


def dialog_root(name, comp, children):
    return {'name': name, 'rect': {'anchorMin': [0, 0], 'anchorMax': [1, 1], 'sizeDelta': [0, 0]}, 'components': [comp],
            'children': [image('Backdrop', None, color='#1E1028B0', fill=True, raycast=True)] + children}


def button(name, sprite, label, pos, color):
    return image(name, A + sprite, pos, (240, 84), raycast=True, extra=[{'type': 'Tarsk.ButtonEvent'}],
                 children=[text('Text', label, (0, 4), (220, 60), 30, color, 'Center')])


def masked(name, pos, width, inner, height=50):
    n = node(name, pos, (width, height), [{'type': 'RectMask2D'}], [inner], pivot=(0, 0.5))
    inner['rect']['anchoredPosition'] = [0, 0]
    inner['rect']['anchorMin'], inner['rect']['anchorMax'], inner['rect']['pivot'] = [0, 0.5], [0, 0.5], [0, 0.5]
    return n


def row():
    r = ROW
    children = [
        image('Bg', A + 'rate_row', (0, 0), (1000, 140)),
        image('JacketFrame', A + 'rate_jacket', (-420, 0), (112, 112)),
        image('Jacket', None, (-420, 0), (100, 100), color='#FFFFFF00'),
        masked('MusicNameMask', (-340, 38), 775, text('MusicName', '', (0, 0), (775, 50), 34, INK, 'Left', auto=False)),
        masked('LiveNameMask', (-340, 2), 775, text('LiveName', '', (0, 0), (775, 36), 22, SOFT, 'Left', auto=False), height=36),
        image('Difficulty', A + 'rate_level_normal', (-260, -38), (150, 44)),
        text('Level0', '', (-150, -38), (70, 44), 32, INK, 'Center'),
        text('Level1', '', (-150, -38), (70, 44), 32, INK, 'Center'),
        text('Level2', '', (-150, -38), (70, 44), 32, INK, 'Center'),
        text('Level3', '', (-150, -38), (70, 44), 32, INK, 'Center'),
        text('Label', '', (130, -38), (240, 44), 26, SOFT, 'Right'),
        text('Rate', '', (360, -38), (200, 50), 40, PINK, 'Right'),
    ]
    comp = {'type': 'Lumeva.Scenes.PlayerProfile.PlayerProfileTotalHighScoreRateScrollItem', 'm_musicIcon': r + '/Jacket',
            'm_difficultyImage': r + '/Difficulty', 'm_difficultySprite': [A + 'rate_level_' + n for n, _, _, _ in LEVELS],
            'm_difficultyNumList': [r + '/Level0', r + '/Level1', r + '/Level2', r + '/Level3'], 'm_rateText': r + '/Rate',
            'm_musicNameText': r + '/MusicNameMask/MusicName', 'm_musicNameMask': r + '/MusicNameMask',
            'm_liveNameText': r + '/LiveNameMask/LiveName', 'm_liveNameMask': r + '/LiveNameMask', 'm_labelText': r + '/Label',
            'm_LiveNameMaskLongWidth': 775, 'm_LiveNameMaskShortWidth': 695}
    return node('Row', (0, 0), (1000, 140), [comp], children)


def rate_dialog():
    content = node('Content', (0, 0), (0, 540), [{'type': 'Tarsk.ScrollContent'}], [row()])
    content['rect'].update({'anchorMin': [0, 1], 'anchorMax': [1, 1], 'pivot': [0.5, 1]})
    view = stretch('View', [{'type': 'CanvasRenderer'}, {'type': 'Image', 'm_Color': '#FFFFFF00', 'm_RaycastTarget': True}, {'type': 'RectMask2D'},
                            {'type': 'Tarsk.ScrollRectUI', 'm_Content': 'Panel/List/View/Content', 'm_Horizontal': False, 'm_MovementType': 2,
                             'm_DecelerationRate': 0.2}], [content])
    lst = node('List', (0, -50), (1020, 540), [{'type': 'Lumeva.Scenes.PlayerProfile.PlayerProfileTotalHighScoreRateScroll',
                                                'm_scrollRect': 'Panel/List/View', 'm_scrollContent': 'Panel/List/View/Content',
                                                'm_prefab': ROW, 'm_itemSize': 150}], [view])
    panel = image('Panel', A + 'list_panel', (0, 0), (1200, 860), children=[
        text('Title', '', (0, 365), (900, 70), 42, INK, 'Center'),
        image('Close', 'UI/Periphery/close_cross', (530, 365), (80, 80), raycast=True, extra=[{'type': 'Tarsk.ButtonEvent'}]),
        image('Total', A + 'rate_total', (0, 282), (1000, 76), children=[
            text('Label', '', (-170, 2), (600, 56), 32, WHITE, 'Left'),
            text('Value', '', (324, 2), (300, 56), 40, PINK, 'Center')]),
        lst,
        text('Empty', '', (0, -50), (900, 80), 34, SOFT, 'Center'),
        button('Detail', 'button_white', '詳細', (0, -375), PINK)])
    comp = {'type': 'Lumeva.Scenes.PlayerProfile.PlayerProfileTotalHighScoreRateDialog', 'm_escapeButton': 'Panel/Close',
            'm_appendButtonList': ['Panel/Detail'], 'm_scroll': 'Panel/List', 'm_titleText': 'Panel/Title',
            'm_totalRateText': 'Panel/Total/Label', 'm_totalHighScoreRateNum': 'Panel/Total/Value', 'm_emptyText': 'Panel/Empty'}
    return dialog_root('PlayerProfileTotalHighScoreRateDialog', comp, [panel])


def title_dialog():
    panel = image('Panel', A + 'title_detail_panel', (0, 0), (980, 560), children=[
        text('Heading', '称号', (0, 215), (700, 60), 36, SOFT, 'Center'),
        image('Close', 'UI/Periphery/close_cross', (430, 215), (80, 80), raycast=True, extra=[{'type': 'Tarsk.ButtonEvent'}]),
        image('Plate', A + 'title_slot', (0, 100), (640, 104), extra=[{'type': 'Tarsk.TitleMstNode'}], children=[
            text('Name', '', (0, 2), (560, 76), 38, '#7A5200FF', 'Center')]),
        text('Detail', '', (0, -60), (820, 160), 30, INK, 'Center', wrap=True),
        button('Ok', 'button_small', 'OK', (0, -200), WHITE)])
    comp = {'type': 'Lumeva.TitleDetailDialog', 'm_escapeButton': 'Panel/Close', 'm_appendButtonList': ['Panel/Ok'],
            'm_TitleMstNode': 'Panel/Plate', 'm_TitleName': 'Panel/Plate/Name', 'm_TitleDetail': 'Panel/Detail'}
    return dialog_root('TitleDetailDialog', comp, [panel])


def title_change_dialog():
    panel = image('Panel', A + 'title_change_panel', (0, 0), (980, 620), children=[
        text('Heading', '称号変更', (0, 245), (700, 60), 36, SOFT, 'Center', text_id='TitleList_TitleChangeDialogTitle'),
        image('Plate', A + 'title_slot', (0, 140), (640, 104), extra=[{'type': 'Tarsk.TitleMstNode'}], children=[
            text('Name', '', (0, 2), (560, 76), 38, '#7A5200FF', 'Center')]),
        text('Detail', '', (0, 20), (820, 110), 30, INK, 'Center', wrap=True),
        text('Question', 'この称号に変更しますか？', (0, -75), (820, 56), 32, INK, 'Center', text_id='TitleList_TitleChangeDialogText'),
        button('Cancel', 'button_white', 'キャンセル', (-160, -220), PINK),
        button('Select', 'button_small', '変更する', (160, -220), WHITE)])
    comp = {'type': 'Lumeva.Scenes.TitleList.TitleChangeDialog', 'm_escapeButton': 'Panel/Cancel', 'm_appendButtonList': ['Panel/Select'],
            'm_SelectTitleDataNode': 'Panel/Plate', 'm_SelectTitleName': 'Panel/Plate/Name', 'm_SelectTitleExplanation': 'Panel/Detail'}
    return dialog_root('TitleChangeDialog', comp, [panel])


# The title list over another screen: the list from its template, which shows a blurred still
# of the screen behind and takes its taps; above the title (0 and its menu at 50), under the
# header (100).
def title_list_scene():
    comp = {'type': 'Lumeva.TitleListScene', 'm_ContentTemplate': A + 'TitleList'}
    return canvas_root('TitleListScene', [comp], [], order=60)


def write(name, tree, folder=HERE):
    with open(os.path.join(folder, name + '.json'), 'w') as f:
        json.dump(tree, f, ensure_ascii=False, indent=1)
        f.write('\n')


if __name__ == '__main__':
    make_art()
    write('PlayerProfileTotalHighScoreRateDialog', rate_dialog())
    write('TitleDetailDialog', title_dialog())
    write('TitleChangeDialog', title_change_dialog())
    write('TitleListScene', title_list_scene(), os.path.join(HERE, '..', 'scenes'))
