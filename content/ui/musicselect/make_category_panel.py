#!/usr/bin/env python3
# Writes the category tab panel of the music select screen and the screen's enter animations
# into content/ui/scenes/MusicSelectScene.json (the rest of the template is kept as it is):
# - the tab panel: the "all" tab and one tab per category in a row (the OSKREL tab hidden until
#   the screen shows it), a close button that slides the panel out to the right and an open
#   button, left at the screen's edge, that slides it back; the animator's "Open" and "Close"
#   triggers start the two slides;
# - the screen's menu tween (the sort bar and the footer come in from their sides), the list's
#   enter (the song panel slides in; replayed with the wheel's) and the layout's enter (the
#   blurred jacket and the tab panel fade in), with the scene's fields naming them.
# Run it again after editing; the art of the two buttons goes to content/ui/musicselect/art/.
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from uikit import image, node, stretch, write_svg  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
ART = os.path.join(HERE, 'art')
SCENE = os.path.join(HERE, '..', 'scenes', 'MusicSelectScene.json')
A = 'UI/MusicSelect/'
PANEL = 'Category'
TAB_WIDTH, TAB_MIN_WIDTH = 150, 120
# The tabs with their band categories (Tarsk.BAND_CATEGORY) and labels.
TABS = [('All', None, 'すべて'), ('Truv', 1, 'Lumina'), ('Plomre', 2, 'Starlit'), ('Other', 6, 'その他'),
        ('Oskrel', 7, 'Oskrel')]
# Closed, the panel lies this far to the right: the tabs leave the screen, the buttons stay at its edge.
SLIDE = 640
SLIDE_TIME = 0.25


def make_art():
    # The close button points to where the panel goes, the open button to where it comes from.
    for name, path in (('category_close', 'M21 14 L32 25 L21 36'), ('category_open', 'M31 14 L20 25 L31 36')):
        write_svg(ART, name, 52, 52, f'''  <circle cx="26" cy="27" r="23" fill="#2A1640" fill-opacity="0.25"/>
  <circle cx="26" cy="25" r="23" fill="#FFFFFF" fill-opacity="0.95" stroke="#C9B8E8" stroke-width="2"/>
  <path d="{path}" fill="none" stroke="#8A4CC8" stroke-width="5" stroke-linecap="round" stroke-linejoin="round"/>
''')


def tab(name, label, on):
    label_node = {'name': 'Text', 'rect': {'anchorMin': [0, 0], 'anchorMax': [1, 1], 'sizeDelta': [-10, -10]},
                  'components': [{'type': 'CanvasRenderer'},
                                 {'type': 'Text', 'm_Color': '#4A2E6EFF', 'm_fontSize': 26, 'm_textAlignment': 'Center',
                                  'm_RaycastTarget': False, 'm_text': label},
                                 {'type': 'Tarsk.TextMeshUI'}]}
    mark = stretch('On', [{'type': 'CanvasRenderer'},
                          {'type': 'Image', 'm_Sprite': A + 'button', 'm_Color': '#FFD23EFF', 'm_RaycastTarget': False}])
    del mark['children']
    path = f'{PANEL}/Panel/Tabs/{name}'
    n = {'name': name, 'rect': {'sizeDelta': [TAB_WIDTH, 60]},
         'components': [{'type': 'CanvasRenderer'}, {'type': 'Image', 'm_Sprite': A + 'button', 'm_Color': '#FFFFFFD8'},
                        {'type': 'Toggle', 'm_IsOn': on, 'm_ToggleTransition': 0, 'm_Transition': 0, 'm_Graphic': path + '/On',
                         'm_Group': PANEL},
                        {'type': 'LayoutElement', 'm_MinWidth': TAB_MIN_WIDTH, 'm_PreferredWidth': TAB_WIDTH}],
         'children': [mark, label_node]}
    if name == 'Oskrel':
        n['active'] = False
    return n


# The button hidden at rest has scale 0: nothing to see, nothing to touch.
def arrow_button(name, sprite, shown):
    n = image(name, A + sprite, (-344, 0), (52, 52), raycast=True, extra=[{'type': 'Tarsk.ButtonEvent'}])
    if not shown:
        n['rect']['scale'] = [0, 0, 1]
    return n


def slide_state(name, trigger, opening):
    x = [SLIDE, 0] if opening else [0, SLIDE]
    shown = [0, 1] if opening else [1, 0]
    keys = lambda a, b: [{'m_Time': 0, 'm_Value': a}, {'m_Time': SLIDE_TIME, 'm_Value': b}]  # noqa: E731
    return {'m_Name': name, 'm_Length': SLIDE_TIME, 'm_Loop': False, 'm_Trigger': trigger, 'm_Tracks': [
        {'m_Target': 'Panel', 'm_Property': 'x', 'm_Keys': keys(*x)},
        {'m_Target': 'Panel/Close', 'm_Property': 'scale', 'm_Keys': keys(*shown)},
        {'m_Target': 'Panel/Open', 'm_Property': 'scale', 'm_Keys': keys(1 - shown[0], 1 - shown[1])}]}


def panel(old):
    tabs = node('Tabs', (0, 0), (TAB_WIDTH * 4, 60), [
        {'type': 'HorizontalLayoutGroup', 'm_Spacing': 0, 'm_ChildAlignment': 'MiddleCenter', 'm_ChildControlWidth': True,
         'm_ChildControlHeight': False, 'm_ChildForceExpandWidth': False, 'm_ChildForceExpandHeight': False}],
        [tab(name, label, name == 'All') for name, _, label in TABS])
    inner = node('Panel', (0, 0), (620, 60), [], [tabs, arrow_button('Close', 'category_close', True),
                                                  arrow_button('Open', 'category_open', False)])
    return {'name': PANEL, 'rect': old['rect'], 'components': [
        {'type': 'ToggleGroup'},
        {'type': 'CanvasGroup'},
        {'type': 'Animator'},
        {'type': 'Tarsk.KeyframeClips', 'm_States': [slide_state('Open', 'Open', True), slide_state('Close', 'Close', False)]},
        {'type': 'Lumeva.CategoryFilterContent', 'm_OpenButton': f'{PANEL}/Panel/Open', 'm_CloseButton': f'{PANEL}/Panel/Close',
         'm_Animator': PANEL, 'm_AllToggle': f'{PANEL}/Panel/Tabs/All',
         'm_Toggles': [{'category': c, 'toggle': f'{PANEL}/Panel/Tabs/{name}'} for name, c, _ in TABS if c]}],
        'children': [inner]}


def keys(a, b, t):
    return [{'m_Time': 0, 'm_Value': a}, {'m_Time': t, 'm_Value': b}]


def patch_scene():
    with open(SCENE) as f:
        scene = json.load(f)
    kids = scene['children']
    at = next(i for i, c in enumerate(kids) if c['name'] == PANEL)
    kids[at] = panel(kids[at])
    category_y = kids[at]['rect']['anchoredPosition'][1]
    jacket = next(c for c in kids if c['name'] == 'Jacket')
    # The jacket fades in to the see-through colour it has.
    jacket_alpha = round(int(next(c for c in jacket['components'] if c['type'] == 'Image')['m_Color'][7:9], 16) / 255, 6)
    detail = next(c for c in kids if c['name'] == 'DetailPanel')
    detail_x = detail['rect']['anchoredPosition'][0]
    detail['components'] = [c for c in detail['components']
                            if c['type'] not in ('CanvasGroup', 'Animator', 'Tarsk.KeyframeClips', 'Tarsk.AnimatorPlayerLite')]
    detail['components'] = [{'type': 'CanvasGroup'}, {'type': 'Animator'},
                            {'type': 'Tarsk.KeyframeClips', 'm_States': [{'m_Name': 'In', 'm_Length': 0.3, 'm_Loop': False, 'm_Tracks': [
                                {'m_Target': '', 'm_Property': 'alpha', 'm_Keys': keys(0, 1, 0.3)},
                                {'m_Target': '', 'm_Property': 'x', 'm_Keys': keys(detail_x + 80, detail_x, 0.3)}]}]},
                            {'type': 'Tarsk.AnimatorPlayerLite', 'm_Animator': 'DetailPanel',
                             'm_StateInfoList': [{'m_StateName': 'In', 'm_Layer': 0}]}] + detail['components']
    own = ('Tarsk.MenuTween', 'Animator', 'Tarsk.KeyframeClips', 'Tarsk.AnimatorPlayerLite')
    comps = [c for c in scene['components'] if c['type'] not in own]
    at = next(i for i, c in enumerate(comps) if c['type'] == 'Lumeva.MusicSelectScene')
    comps[at:at] = [
        {'type': 'Tarsk.MenuTween', 'm_Slides': [{'m_Target': 'Sort', 'm_Side': 2}, {'m_Target': 'Footer', 'm_Side': 4}],
         'm_Alphas': ['Sort', 'Footer']},
        {'type': 'Animator'},
        {'type': 'Tarsk.KeyframeClips', 'm_States': [{'m_Name': 'In', 'm_Length': 0.4, 'm_Loop': False, 'm_Tracks': [
            {'m_Target': 'Jacket', 'm_Property': 'alpha', 'm_Keys': keys(0, jacket_alpha, 0.4)},
            {'m_Target': PANEL, 'm_Property': 'alpha', 'm_Keys': keys(0, 1, 0.4)},
            {'m_Target': PANEL, 'm_Property': 'y', 'm_Keys': keys(category_y + 60, category_y, 0.4)}]}]},
        {'type': 'Tarsk.AnimatorPlayerLite', 'm_Animator': '.', 'm_StateInfoList': [{'m_StateName': 'In', 'm_Layer': 0}]}]
    scene['components'] = comps
    for comp in comps:
        if comp['type'] == 'Lumeva.MusicSelectScene':
            comp.update({'m_CategoryFilter': PANEL, 'm_OskrelTab': f'{PANEL}/Panel/Tabs/Oskrel', 'm_menuTween': '.',
                         'm_MusicSelect_in': 'DetailPanel', 'm_MusicSelectLoadLayout_in': '.'})
    with open(SCENE, 'w') as f:
        json.dump(scene, f, ensure_ascii=False, indent=1)
        f.write('\n')


if __name__ == '__main__':
    make_art()
    patch_scene()
