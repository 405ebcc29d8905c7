#!/usr/bin/env python3
# The favourite-member choice of the event tops: writes its art (content/ui/event/art/fav_*.svg),
# the confirmation (content/ui/event/FavoriteConfirmDialog.json) and places the member dialog
# with its group settings in the event top (content/ui/scenes/EventTopScene.json, replacing the
# one placed before). Run it after changing a layout here; the JSON files are what the client reads.
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..'))
from uikit import node, stretch, image, text, write_svg  # noqa: E402

ART = os.path.join(HERE, 'art')
TOP = os.path.join(HERE, '..', 'scenes', 'EventTopScene.json')
WHITE, INK, PINK = '#FFFFFFFF', '#4A3A48FF', '#E0457BFF'
# Band category, panel colours (top, bottom) and the selected tile's glow.
GROUPS = [('TRUV', '#ffd6e8', '#ffb3d3', '#ff5f9e'), ('PLOMRE', '#d9e2ff', '#b7c6ff', '#4f6fff'),
          ('OTHER', '#ece4ff', '#d8cbff', '#8a6fe0')]


def art():
    for cat, top, bottom, glow in GROUPS:
        key = cat.lower()
        write_svg(ART, 'fav_area_' + key, 1320, 280,
                  f'<defs><linearGradient id="a" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="{top}"/>'
                  f'<stop offset="1" stop-color="{bottom}"/></linearGradient></defs>\n'
                  f'<rect x="3" y="3" width="1314" height="274" rx="34" fill="url(#a)" stroke="#ffffff" stroke-width="6"/>'
                  f'<rect x="24" y="20" width="254" height="240" rx="26" fill="#ffffff" opacity="0.55"/>\n')
        write_svg(ART, 'fav_select_' + key, 200, 250,
                  f'<rect x="5" y="5" width="190" height="240" rx="26" fill="{glow}" fill-opacity="0.18" stroke="{glow}" stroke-width="10"/>'
                  f'<circle cx="168" cy="32" r="22" fill="{glow}" stroke="#ffffff" stroke-width="4"/>'
                  f'<path d="M157 32 L165 41 L180 24" fill="none" stroke="#ffffff" stroke-width="6" stroke-linecap="round"/>\n')
    write_svg(ART, 'fav_tile', 200, 250,
              '<rect x="4" y="8" width="192" height="238" rx="26" fill="#000000" opacity="0.12"/>'
              '<rect x="4" y="4" width="192" height="238" rx="26" fill="#ffffff" stroke="#eadff0" stroke-width="4"/>'
              '<rect x="14" y="188" width="172" height="46" rx="20" fill="#f6eff8"/>\n')


def fitted(n):
    n['components'][1]['m_PreserveAspect'] = True
    return n


def settings(path):
    return node('FavoriteSettings', (0, 0), (10, 10), [{
        'type': 'Lumeva.Favorite.FavoriteSettings',
        'm_GroupInfoList': [{'m_BandCategory': cat, 'm_AreaBackground': 'UI/Event/fav_area_' + cat.lower(),
                             'm_MemberSelectBackground': 'UI/Event/fav_select_' + cat.lower()} for cat, *_ in GROUPS]}])


def button(name, sprite, pos, size, label=None, font=40, color=WHITE):
    children = [text('Label', label, (0, 4), (size[0] - 40, size[1] - 30), font, color, 'Center')] if label else None
    return image(name, sprite, pos, size, children=children, extra=[{'type': 'Tarsk.ButtonEvent'}], raycast=True)


def member_dialog(base):
    panel = base + '/Panel'
    view = panel + '/View'
    group = view + '/GroupTemplate'
    tile = group + '/Members/MemberTemplate'
    settings_path = base + '/FavoriteSettings'
    member = image('MemberTemplate', 'UI/Event/fav_tile', (0, 0), (190, 250), active=False, extra=[
        {'type': 'Tarsk.ButtonEvent'},
        {'type': 'Tarsk.ToggleButton', 'm_button': tile, 'm_selectedImage': tile + '/Selected'},
        {'type': 'Lumeva.Favorite.FavoriteMember', 'm_Settings': settings_path, 'm_ToggleButton': tile,
         'm_Character': tile + '/Character', 'm_SelectedImage': tile + '/Selected', 'm_NameText': tile + '/Name'}], raycast=True,
        children=[image('Character', None, (0, 26), (170, 170)),
                  text('Name', '', (0, -90), (170, 40), 24, INK, 'Center'),
                  image('Selected', 'UI/Event/fav_select_truv', (0, 0), (190, 250), active=False)])
    members = node('Members', (160, 0), (990, 260), [
        {'type': 'HorizontalLayoutGroup', 'm_Spacing': 10, 'm_ChildAlignment': 'MiddleLeft', 'm_ChildControlWidth': False,
         'm_ChildControlHeight': False, 'm_ChildForceExpandWidth': False, 'm_ChildForceExpandHeight': False}], [member])
    group_panel = image('GroupTemplate', 'UI/Event/fav_area_truv', (0, 0), (1320, 280), active=False, extra=[
        {'type': 'LayoutElement', 'm_PreferredHeight': 280},
        {'type': 'Lumeva.Favorite.FavoriteGroupMemberView', 'm_Settings': settings_path, 'm_GroupLogo': group + '/Logo',
         'm_Background': group, 'm_MemberRoot': group + '/Members',
         'm_MemberPrefab': tile}],
        children=[fitted(image('Logo', None, (-509, 0), (220, 140))), members])
    content = node('Content', (0, 0), (1320, 0), [
        {'type': 'VerticalLayoutGroup', 'm_Spacing': 16, 'm_Padding': {'m_Left': 0, 'm_Right': 0, 'm_Top': 8, 'm_Bottom': 8},
         'm_ChildAlignment': 'UpperCenter', 'm_ChildControlWidth': False, 'm_ChildControlHeight': True,
         'm_ChildForceExpandWidth': False, 'm_ChildForceExpandHeight': False},
        {'type': 'ContentSizeFitter', 'm_VerticalFit': 'PreferredSize'}], anchor=((0.5, 1), (0.5, 1)), pivot=(0.5, 1))
    scroll = node('View', (0, 6), (1360, 600), [
        {'type': 'RectMask2D'},
        {'type': 'ScrollRect', 'm_Content': view + '/Content', 'm_Viewport': view, 'm_Horizontal': False},
        {'type': 'Tarsk.ToggleRadio', 'm_list': []}], [content, group_panel])
    children = [
        text('Title', '推しメンバーを選ぶ', (0, 392), (800, 80), 46, WHITE, 'Center'),
        fitted(image('Logo', None, (-560, 392), (260, 96))),
        button('Help', 'UI/Event/icon_tips', (560, 392), (80, 80)),
        button('Close', 'UI/Event/close_button', (680, 392), (90, 90)),
        text('Lead', 'ランキングで応援するメンバーを1人選んでください', (0, 316), (1300, 50), 30, INK, 'Center'),
        scroll,
        button('Decide', 'UI/Event/btn_pink', (0, -372), (440, 120), '決定'),
    ]
    dialog = stretch('MemberDialog', [{
        'type': 'Lumeva.Event.EmotionalMemberDialog', 'm_escapeButton': panel + '/Close', 'm_appendButtonList': [panel + '/Decide'],
        'm_GroupMemberViewPrefab': group, 'm_ScrollRoot': view + '/Content', 'm_MemberToggleButton': view,
        'm_TitleText': panel + '/Title', 'm_TitleImage': panel + '/Logo', 'm_HelpButton': panel + '/Help'}],
        [image('Backdrop', None, fill=True, color='#140A1AB0', raycast=True),
         image('Panel', 'UI/Event/select_backdrop', (0, -10), (1500, 900), children=children),
         settings(settings_path)], active=False)
    return dialog


def confirm_dialog():
    panel = 'Panel'
    children = [
        text('Title', '確認', (0, 270), (600, 70), 44, WHITE, 'Center'),
        fitted(image('Character', None, (0, 70), (250, 250))),
        text('Desc', '', (0, -142), (880, 120), 32, INK, 'Center', wrap=True),
        button('Cancel', 'UI/Event/btn_small_white', (-220, -260), (360, 104), 'キャンセル', 34, INK),
        button('Ok', 'UI/Event/btn_pink', (220, -260), (360, 104), '決定', 36),
    ]
    return stretch('FavoriteConfirmDialog', [
        {'type': 'Lumeva.Favorite.FavoriteConfirmDialog', 'm_escapeButton': panel + '/Cancel', 'm_appendButtonList': [panel + '/Ok'],
         'm_CharaImage': panel + '/Character', 'm_DescText': panel + '/Desc'}],
        [image('Backdrop', None, fill=True, color='#140A1AB0', raycast=True),
         image('Panel', 'UI/Event/select_backdrop', (0, 0), (1000, 660), children=children)], active=False)


def place_in_top():
    scene = json.load(open(TOP, encoding='utf-8'))
    views = next(c for c in scene['children'] if c['name'] == 'Views')
    view = next(c for c in views['children'] if c['name'] == 'IconCollection')
    base = 'Views/IconCollection'
    view['children'] = [c for c in view['children'] if c['name'] != 'MemberDialog'] + [member_dialog(base + '/MemberDialog')]
    comp = next(c for c in view['components'] if c['type'] == 'Lumeva.EventTopViewIconCollection')
    comp['m_EmotionalMemberDialog'] = base + '/MemberDialog'
    with open(TOP, 'w', encoding='utf-8') as f:
        json.dump(scene, f, indent=1, ensure_ascii=False)
        f.write('\n')


def main():
    art()
    with open(os.path.join(HERE, 'FavoriteConfirmDialog.json'), 'w', encoding='utf-8') as f:
        json.dump(confirm_dialog(), f, indent=1, ensure_ascii=False)
        f.write('\n')
    place_in_top()


if __name__ == '__main__':
    main()
