#!/usr/bin/env python3
# Writes the story player's menu and log window: their art (content/ui/adventure/art/), the
# speakers' log icons (content/ui/adventure/icon/, cut from the standing pictures) and the "Menu"
# and "LogWindow" objects of content/ui/scenes/AdventureScene.json (the rest of the template is
# kept as it is). Run it after changing a layout here; the JSON and SVG files are what the build
# reads.
import json
import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from uikit import image, node, stretch, text, write_svg  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
ART = os.path.join(HERE, 'art')
ICON = os.path.join(HERE, 'icon')
SCENE = os.path.join(HERE, '..', 'scenes', 'AdventureScene.json')
INK = '#5A3C8CFF'
NAME = '#E8428AFF'
WHITE = '#FFFFFFFF'


# ---- art ----

def svg(name, w, h, body, folder=ART):
    write_svg(folder, name, w, h, body)


PINK_PURPLE = ('<linearGradient id="hi" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#F0609F"/>'
               '<stop offset="1" stop-color="#A16EE8"/></linearGradient>')
SOFT_WHITE = ('<linearGradient id="lo" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#FFFFFF"/>'
              '<stop offset="1" stop-color="#F4E8F8"/></linearGradient>')


def round_button(name, highlight, glyph):
    fill = 'url(#hi)' if highlight else 'url(#lo)'
    stroke = '#FFFFFF' if highlight else '#B98CF0'
    ink = '#FFFFFF' if highlight else '#7A52C8'
    svg(name, 112, 112, f'''  <defs>{PINK_PURPLE}{SOFT_WHITE}</defs>
  <circle cx="56" cy="60" r="50" fill="#3A2466" fill-opacity="0.22"/>
  <circle cx="56" cy="55" r="50" fill="{fill}" stroke="{stroke}" stroke-width="4"/>
  {glyph.format(ink=ink)}
''')


HAMBURGER = ('<g stroke="{ink}" stroke-width="7" stroke-linecap="round"><line x1="34" y1="40" x2="78" y2="40"/>'
             '<line x1="34" y1="55" x2="78" y2="55"/><line x1="34" y1="70" x2="78" y2="70"/></g>')
CLOSE = ('<g stroke="{ink}" stroke-width="8" stroke-linecap="round"><line x1="38" y1="37" x2="74" y2="73"/>'
         '<line x1="74" y1="37" x2="38" y2="73"/></g>')
EYE = ('<path d="M22 55 Q56 22 90 55 Q56 88 22 55 Z" fill="none" stroke="{ink}" stroke-width="6" stroke-linejoin="round"/>'
       '<circle cx="56" cy="55" r="12" fill="{ink}"/>')

# List icons, drawn in a 44 x 44 box.
ICONS = {
    'skip': '<path d="M8 8 L24 22 L8 36 Z M22 8 L38 22 L22 36 Z" fill="{ink}"/><rect x="37" y="8" width="5" height="28" rx="2" fill="{ink}"/>',
    'auto': '<path d="M12 6 L36 22 L12 38 Z" fill="{ink}"/>',
    'quick': '<path d="M4 8 L22 22 L4 36 Z M22 8 L40 22 L22 36 Z" fill="{ink}"/>',
    'log': ('<rect x="7" y="5" width="30" height="36" rx="5" fill="none" stroke="{ink}" stroke-width="4"/>'
            '<g stroke="{ink}" stroke-width="4" stroke-linecap="round"><line x1="14" y1="15" x2="30" y2="15"/>'
            '<line x1="14" y1="23" x2="30" y2="23"/><line x1="14" y1="31" x2="24" y2="31"/></g>'),
    'hide': ('<path d="M4 22 Q22 4 40 22 Q22 40 4 22 Z" fill="none" stroke="{ink}" stroke-width="4"/>'
             '<circle cx="22" cy="22" r="6" fill="{ink}"/><line x1="6" y1="38" x2="38" y2="6" stroke="{ink}" stroke-width="4" stroke-linecap="round"/>'),
}


def list_button(name, highlight):
    fill = 'url(#hi)' if highlight else 'url(#lo)'
    stroke = '#FFFFFF' if highlight else '#B98CF0'
    svg(name, 240, 80, f'''  <defs>{PINK_PURPLE}{SOFT_WHITE}</defs>
  <rect x="3" y="8" width="234" height="68" rx="34" fill="#3A2466" fill-opacity="0.2"/>
  <rect x="3" y="3" width="234" height="68" rx="34" fill="{fill}" stroke="{stroke}" stroke-width="4"/>
''')


def make_art():
    round_button('menu_round', False, HAMBURGER)
    round_button('menu_round_on', True, CLOSE)
    round_button('show_ui', False, EYE)
    round_button('log_close', False, CLOSE)
    list_button('list_button', False)
    list_button('list_button_on', True)
    for key, glyph in ICONS.items():
        svg('icon_' + key, 44, 44, '  ' + glyph.format(ink='#7A52C8') + '\n')
        svg('icon_' + key + '_on', 44, 44, '  ' + glyph.format(ink='#FFFFFF') + '\n')
    svg('auto_playing', 260, 64, f'''  <defs>{PINK_PURPLE}</defs>
  <rect x="2" y="2" width="256" height="60" rx="30" fill="url(#hi)" fill-opacity="0.9" stroke="#FFFFFF" stroke-width="3"/>
  <path d="M30 18 L50 32 L30 46 Z M50 18 L70 32 L50 46 Z" fill="#FFFFFF"/>
  <circle cx="106" cy="32" r="6" fill="#FFFFFF"/><circle cx="130" cy="32" r="6" fill="#FFFFFF" fill-opacity="0.75"/>
  <circle cx="154" cy="32" r="6" fill="#FFFFFF" fill-opacity="0.5"/><circle cx="178" cy="32" r="6" fill="#FFFFFF" fill-opacity="0.3"/>
  <circle cx="202" cy="32" r="6" fill="#FFFFFF" fill-opacity="0.15"/>
''')
    svg('log_dim', 8, 8, '  <rect width="8" height="8" fill="#22123A" fill-opacity="0.62"/>\n')
    svg('log_panel', 1600, 940, '''  <defs>
    <linearGradient id="p" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#FFFFFF"/><stop offset="1" stop-color="#FBF1F8"/></linearGradient>
    <linearGradient id="edge" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="#F27BB4"/><stop offset="0.5" stop-color="#B98CF0"/>
      <stop offset="1" stop-color="#6FB8F2"/></linearGradient>
  </defs>
  <rect x="8" y="16" width="1584" height="916" rx="40" fill="#22123A" fill-opacity="0.25"/>
  <rect x="6" y="6" width="1588" height="916" rx="40" fill="url(#p)" stroke="url(#edge)" stroke-width="6"/>
  <path d="M6 46 Q6 6 46 6 L1554 6 Q1594 6 1594 46 L1594 118 L6 118 Z" fill="url(#edge)" fill-opacity="0.9"/>
  <rect x="40" y="140" width="1520" height="752" rx="24" fill="#FFFFFF" stroke="#F3C6DE" stroke-width="2" stroke-dasharray="10 8"/>
''')
    svg('log_row', 1320, 164, '''  <rect x="4" y="8" width="1312" height="150" rx="30" fill="#3A2466" fill-opacity="0.08"/>
  <rect x="2" y="2" width="1316" height="150" rx="30" fill="#FFFFFF" stroke="#E8C8EE" stroke-width="3"/>
''')
    svg('log_tail', 40, 48, '  <path d="M40 4 L4 24 L40 44 Z" fill="#FFFFFF" stroke="#E8C8EE" stroke-width="3" stroke-linejoin="round"/>\n'
        '  <rect x="37" y="6" width="4" height="36" fill="#FFFFFF"/>\n')
    svg('log_icon_frame', 136, 136, '''  <circle cx="68" cy="68" r="63" fill="none" stroke="#FFFFFF" stroke-width="8"/>
  <circle cx="68" cy="68" r="66" fill="none" stroke="#E8C8EE" stroke-width="3"/>
''')
    speaker = ('<path d="M14 26 L26 26 L40 14 L40 58 L26 46 L14 46 Z" fill="{ink}"/>'
               '<path d="M48 24 Q58 36 48 48" fill="none" stroke="{ink}" stroke-width="5" stroke-linecap="round"/>'
               '<path d="M54 16 Q70 36 54 56" fill="none" stroke="{ink}" stroke-width="5" stroke-linecap="round" stroke-opacity="{op}"/>')
    svg('voice_on', 96, 96, f'''  <defs>{PINK_PURPLE}</defs>
  <circle cx="48" cy="50" r="44" fill="#3A2466" fill-opacity="0.18"/>
  <circle cx="48" cy="46" r="44" fill="url(#hi)" stroke="#FFFFFF" stroke-width="4"/>
  <g transform="translate(12 10)">{speaker.format(ink='#FFFFFF', op='1')}</g>
''')
    svg('voice_off', 96, 96, f'''  <circle cx="48" cy="46" r="44" fill="#EEE6F2" stroke="#D8CCE0" stroke-width="4"/>
  <g transform="translate(12 10)">{speaker.format(ink='#B8A8C4', op='0')}</g>
  <line x1="26" y1="70" x2="70" y2="22" stroke="#B8A8C4" stroke-width="5" stroke-linecap="round"/>
''')
    svg('voice_playing', 96, 96, '''  <circle cx="48" cy="46" r="46" fill="none" stroke="#FFD34A" stroke-width="6"/>
''')


# Log icons: the face of each speaker's normal standing picture inside a circle.
def make_icons():
    os.makedirs(ICON, exist_ok=True)
    chara = os.path.join(HERE, 'chara')
    for name in sorted(os.listdir(chara)):
        m = re.match(r'(\d+)_casual_normal\.svg$', name)
        if not m:
            continue
        src = open(os.path.join(chara, name)).read()
        body = src[src.index('>', src.index('<svg')) + 1:src.rindex('</svg>')]
        cid = int(m.group(1))
        with open(os.path.join(ICON, f'{cid:05d}.svg'), 'w') as f:
            f.write('<svg xmlns="http://www.w3.org/2000/svg" width="160" height="160" viewBox="190 196 340 340">\n'
                    '  <defs><clipPath id="face"><circle cx="360" cy="366" r="170"/></clipPath></defs>\n'
                    '  <circle cx="360" cy="366" r="170" fill="#FDEFF6"/>\n'
                    f'  <g clip-path="url(#face)">{body}</g>\n</svg>\n')


# ---- template ----

TOP_RIGHT = ((1, 1), (1, 1))
BOTTOM_RIGHT = ((1, 0), (1, 0))
TOP_CENTRE = ((0.5, 1), (0.5, 1))
MENU = 'Menu/Buttons'
LIST = MENU + '/List'


def list_entry(key, text_id, label, y, path):
    # One button of the list: its pill, its icon and label, and the highlighted forms of both.
    normal = image('Normal', 'UI/Adventure/list_button', (0, 0), (240, 80),
                   children=[image('Icon', f'UI/Adventure/icon_{key}', (-78, 2), (44, 44)),
                             text('Label', label, (22, 2), (150, 56), 30, INK, 'Center', text_id)])
    lit = image('Highlight', 'UI/Adventure/list_button_on', (0, 0), (240, 80), active=False,
                children=[image('Icon', f'UI/Adventure/icon_{key}_on', (-78, 2), (44, 44)),
                          text('Label', label, (22, 2), (150, 56), 30, WHITE, 'Center', text_id)])
    look = {'type': 'Lumeva.AdventureMenuButton', 'm_NormalImage': f'{path}/Normal', 'm_HighlightImage': f'{path}/Highlight'}
    return image(key.capitalize(), None, (0, y), (240, 80), '#FFFFFF00', raycast=True,
                 extra=[{'type': 'Tarsk.ButtonEvent'}, look], children=[normal, lit])


def menu():
    entries = [('skip', 'Adv_Button_Skip', 'スキップ'), ('auto', 'Adv_Button_Auto', 'オート'), ('quick', 'Adv_Button_Fast', '早送り'),
               ('log', 'Adv_Button_Log', 'ログ'), ('hide', 'Adv_Button_Deactive', '非表示')]
    rows = [list_entry(key, tid, label, -i * 96, f'{LIST}/{key.capitalize()}') for i, (key, tid, label) in enumerate(entries)]
    stop = image('StopAuto', None, (0, 0), (0, 0), '#FFFFFF00', raycast=True, extra=[{'type': 'Tarsk.ButtonEvent'}], active=False,
                 children=[image('Playing', 'UI/Adventure/auto_playing', (0, -60), (260, 64), anchor=TOP_CENTRE)])
    stop['rect'] = {'anchorMin': [0, 0], 'anchorMax': [1, 1], 'sizeDelta': [0, 0]}
    menu_look = {'type': 'Lumeva.AdventureMenuButton', 'm_NormalImage': f'{MENU}/MenuButton/Normal',
                 'm_HighlightImage': f'{MENU}/MenuButton/Highlight'}
    menu_button = image('MenuButton', None, (-84, -76), (112, 112), '#FFFFFF00', raycast=True, anchor=TOP_RIGHT,
                        extra=[{'type': 'Tarsk.ButtonEvent'}, menu_look],
                        children=[image('Normal', 'UI/Adventure/menu_round', (0, 0), (112, 112)),
                                  image('Highlight', 'UI/Adventure/menu_round_on', (0, 0), (112, 112), active=False)])
    # The list hangs below the menu button; it slides up and fades out when closed.
    lst = node('List', (-152, -196), (240, 460), [{'type': 'CanvasGroup'}], rows, TOP_RIGHT, pivot=(0.5, 1))
    for row in rows:
        row['rect']['anchorMin'] = row['rect']['anchorMax'] = [0.5, 1]
        row['rect']['anchoredPosition'][1] -= 40
    buttons = stretch('Buttons', children=[stop, menu_button, lst])
    show = image('ShowUI', 'UI/Adventure/show_ui', (-84, -76), (112, 112), raycast=True, anchor=TOP_RIGHT,
                 extra=[{'type': 'Tarsk.ButtonEvent'}], active=False)
    comp = {'type': 'Tarsk.Scenes.Adventure.AdventureMenu', 'm_MenuButton': f'{MENU}/MenuButton', 'm_SkipButton': f'{LIST}/Skip',
            'm_AutoButton': f'{LIST}/Auto', 'm_QuickButton': f'{LIST}/Quick', 'm_DeactiveAutoButton': f'{MENU}/StopAuto',
            'm_LogButton': f'{LIST}/Log', 'm_DeactiveButton': f'{LIST}/Hide', 'm_ActiveButton': 'Menu/ShowUI',
            'm_ButtonRoot': MENU, 'm_SelectButtonRoot': LIST}
    return stretch('Menu', [comp], [buttons, show], active=False)


def log_window():
    base = 'LogWindow/Panel/List'
    item = f'{base}/View/Content/Item'
    row = node('Item', (0, 0), (1400, 176), [
        {'type': 'Tarsk.Scenes.Adventure.AdventureLogScrollItem', 'm_Message': f'{item}/Balloon/Message',
         'm_SpeakerName': f'{item}/Balloon/Speaker', 'm_CharacterIcon': f'{item}/Icon', 'm_PlayVoice': f'{item}/Balloon/Voice',
         'm_Baloontail': f'{item}/Tail'}],
        [image('Icon', None, (-628, 0), (128, 128), children=[image('Frame', 'UI/Adventure/log_icon_frame', (0, 0), (136, 136))]),
         image('Tail', 'UI/Adventure/log_tail', (-544, 10), (40, 48)),
         image('Balloon', 'UI/Adventure/log_row', (72, 0), (1256, 164), children=[
             text('Speaker', '', (-340, 46), (520, 44), 30, NAME, 'Left'),
             text('Message', '', (-40, -20), (1120, 92), 30, '#4A3A48FF', 'TopLeft', wrap=True, auto=False),
             image('Voice', None, (566, 0), (96, 96), '#FFFFFF00', raycast=True, extra=[
                 {'type': 'Tarsk.ButtonEvent'},
                 {'type': 'Lumeva.AdvVoiceButton', 'm_EnableImage': f'{item}/Balloon/Voice/On',
                  'm_DisableImage': f'{item}/Balloon/Voice/Off', 'm_PlayingImage': f'{item}/Balloon/Voice/Playing'}],
                 children=[image('On', 'UI/Adventure/voice_on', (0, 0), (96, 96)),
                           image('Off', 'UI/Adventure/voice_off', (0, 0), (96, 96), active=False),
                           image('Playing', 'UI/Adventure/voice_playing', (0, 0), (96, 96), active=False)])])])
    content = node('Content', (0, 0), (0, 740), [{'type': 'Tarsk.ScrollContent'}], [row], ((0, 1), (1, 1)), pivot=(0.5, 1))
    view = stretch('View', [{'type': 'CanvasRenderer'}, {'type': 'Image', 'm_Color': '#FFFFFF00'}, {'type': 'RectMask2D'},
                            {'type': 'Tarsk.ScrollRectUI', 'm_Content': f'{base}/View/Content', 'm_Horizontal': False,
                             'm_MovementType': 2, 'm_DecelerationRate': 0.2}], [content])
    lst = node('List', (0, -60), (1500, 740), [
        {'type': 'Tarsk.Scenes.Adventure.AdventureLogScroll', 'm_scrollRect': f'{base}/View', 'm_scrollContent': f'{base}/View/Content',
         'm_prefab': item, 'm_itemSize': 184}], [view])
    panel = image('Panel', 'UI/Adventure/log_panel', (0, -10), (1600, 940), raycast=True, children=[
        text('Title', 'ログ', (0, 404), (600, 64), 44, WHITE, 'Center', 'Adv_Button_Log'),
        image('Close', 'UI/Adventure/log_close', (712, 404), (96, 96), raycast=True, extra=[{'type': 'Tarsk.ButtonEvent'}]),
        lst])
    dim = stretch('Dim', [{'type': 'CanvasRenderer'}, {'type': 'Image', 'm_Sprite': 'UI/Adventure/log_dim', 'm_RaycastTarget': True}])
    comps = [{'type': 'Tarsk.Scenes.Adventure.AdventureLogWindow', 'm_escapeButton': 'LogWindow/Panel/Close',
              'm_LogScroll': 'LogWindow/Panel/List', 'm_IconCache': 'LogWindow'},
             {'type': 'Tarsk.Scenes.Adventure.AdventureLogIconCache'}]
    return stretch('LogWindow', comps, [dim, panel], active=False)


def patch_scene():
    with open(SCENE) as f:
        scene = json.load(f)
    kids = [c for c in scene['children'] if c['name'] not in ('Menu', 'LogWindow')]
    scene['children'] = kids + [menu(), log_window()]
    for comp in scene['components']:
        if comp['type'] == 'Tarsk.Scenes.Adventure.AdventureUIManager':
            comp['m_MenuController'] = '.'
        if comp['type'] == 'Lumeva.AdventureStageView':
            for field in ('m_Menu', 'm_SkipButton', 'm_AutoButton', 'm_AutoOn'):
                comp.pop(field, None)
    if not any(c['type'] == 'Tarsk.Scenes.Adventure.AdventureMenuController' for c in scene['components']):
        at = next(i for i, c in enumerate(scene['components']) if c['type'] == 'Tarsk.Scenes.Adventure.AdventureUIManager')
        scene['components'].insert(at, {'type': 'Tarsk.Scenes.Adventure.AdventureMenuController', 'm_Menu': 'Menu',
                                        'm_LogWindow': 'LogWindow'})
    with open(SCENE, 'w') as f:
        json.dump(scene, f, ensure_ascii=False, indent=1)
        f.write('\n')


if __name__ == '__main__':
    make_art()
    make_icons()
    patch_scene()
