#!/usr/bin/env python3
# Writes the login-bonus and login-notice screens' templates and art:
#   content/ui/scenes/LoginBonusLauncherScene.json, LoginBonusScene.json, LoginNoticeScene.json;
#   content/ui/loginbonus/prefabs/*.json, the boards (BundleObjects/LoginBonus/prefabs/), and
#   prefabs/BirthdayLoginBonus/*.json, the birthday boards;
#   content/ui/loginbonus/art/*.svg (UI/LoginBonus/) and bundle/LoginBonus/Textures/LoginBonusBoard/*.svg;
#   content/ui/loginnotice/prefabs/<Name>/<Name>.json, the notice productions
#   (Tarsk/LoginNoticeScene/Prefabs/<Name>/) and content/ui/loginnotice/art/*.svg (UI/LoginNotice/).
# Run it after changing a layout here; the JSON and SVG files are what the build reads.
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from uikit import add_chara_icon_parts  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
UI = os.path.join(HERE, '..')
SCENES = os.path.join(UI, 'scenes')
NOTICE = os.path.join(UI, 'loginnotice')
INK = '#4A3A48FF'
PINK = '#E8428AFF'
WHITE = '#FFFFFFFF'
CLEAR = '#FFFFFF00'


def with_animators(n):
    # Every object with named states carries its animator first.
    comps = n.get('components', [])
    for i, c in enumerate(comps):
        if c.get('type') == 'Lumeva.LoginBonusStates' and not any(x.get('type') == 'Animator' for x in comps):
            comps.insert(i, {'type': 'Animator'})
            break
    for child in n.get('children', []):
        with_animators(child)
    return n


def write(path, data):
    if isinstance(data, dict):
        data = with_animators(data)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'w', encoding='utf-8') as f:
        if isinstance(data, str):
            f.write(data)
        else:
            json.dump(data, f, indent=1, ensure_ascii=False)
            f.write('\n')


def node(name, pos=(0, 0), size=(100, 100), comps=None, children=None, active=True):
    n = {'name': name, 'rect': {'anchoredPosition': list(pos), 'sizeDelta': list(size)}, 'components': comps or []}
    if not active:
        n['active'] = False
    if children:
        n['children'] = children
    return n


def stretch(name, comps=None, children=None, active=True):
    n = {'name': name, 'rect': {'anchorMin': [0, 0], 'anchorMax': [1, 1], 'sizeDelta': [0, 0]}, 'components': comps or [],
         'children': children or []}
    if not active:
        n['active'] = False
    return n


def image(name, sprite=None, pos=(0, 0), size=(100, 100), color=None, children=None, extra=None, raycast=False, active=True):
    img = {'type': 'Image', 'm_RaycastTarget': raycast}
    if sprite:
        img['m_Sprite'] = sprite
    if color:
        img['m_Color'] = color
    return node(name, pos, size, [{'type': 'CanvasRenderer'}, img] + (extra or []), children, active)


def text(name, value='', pos=(0, 0), size=(300, 50), font=32, color=INK, align='Center', text_id=None, rich=True, active=True):
    t = {'type': 'Text', 'm_text': value, 'm_Color': color, 'm_fontSize': font, 'm_textAlignment': align, 'm_RaycastTarget': False,
         'm_enableWordWrapping': False, 'm_enableAutoSizing': True, 'm_fontSizeMin': max(12, font // 2), 'm_fontSizeMax': font}
    if not rich:
        t['m_isRichText'] = False
    comps = [{'type': 'CanvasRenderer'}, t, {'type': 'Tarsk.TextMeshUI'}]
    if text_id:
        comps.append({'type': 'Tarsk.TextIdAdapter', 'm_TextId': text_id})
    return node(name, pos, size, comps, active=active)


def states(*entries):
    # (name, length, events); an event ('Show'/'Hide', path) at a time is a key of the part's
    # visibility, any other is a clip event.
    def state(n, length, events):
        keys = [{'m_Time': t, 'm_Path': s, 'm_Active': f == 'Show'} for (t, f, s) in events if f in ('Show', 'Hide')]
        clips = [{'m_Time': t, 'm_Function': f, 'm_String': s} for (t, f, s) in events if f not in ('Show', 'Hide')]
        return {'m_Name': n, 'm_Length': length, 'm_Events': clips, 'm_Keys': keys}
    return {'type': 'Lumeva.LoginBonusStates', 'm_States': [state(*e) for e in entries]}


def canvas_root(name, comps, children, order=0):
    return {'name': name, 'rect': {}, 'components': [
        {'type': 'Canvas', 'm_SortingOrder': order},
        {'type': 'CanvasScaler', 'm_UiScaleMode': 1, 'm_ReferenceResolution': [1920, 1080], 'm_ScreenMatchMode': 1},
        {'type': 'GraphicRaycaster'}] + comps, 'children': children}


def button(name, sprite, label_id, pos, size, font=30, color=WHITE, active=True):
    return image(name, sprite, pos, size, extra=[{'type': 'Tarsk.ButtonEvent'}], raycast=True, active=active,
                 children=[text('Label', '', (0, 2), (size[0] - 24, size[1] - 16), font, color, 'Center', label_id)])


# ---------------------------------------------------------------- art

def svg(w, h, body, defs=''):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            f'  <defs>{defs}</defs>\n{body}\n</svg>\n')


def grad(gid, a, b, vertical=True):
    x2, y2 = ('0', '1') if vertical else ('1', '0')
    return f'<linearGradient id="{gid}" x1="0" y1="0" x2="{x2}" y2="{y2}"><stop offset="0" stop-color="{a}"/><stop offset="1" stop-color="{b}"/></linearGradient>'


def sparkles(w, h, color, n=14, seed=3):
    out = []
    s = seed
    for i in range(n):
        s = (s * 1103515245 + 12345) & 0x7fffffff
        x = 40 + s % (w - 80)
        s = (s * 1103515245 + 12345) & 0x7fffffff
        y = 40 + s % (h - 80)
        r = 4 + (s >> 8) % 9
        out.append(f'<path d="M{x} {y - r * 2} L{x + r * 0.5} {y - r * 0.5} L{x + r * 2} {y} L{x + r * 0.5} {y + r * 0.5} '
                   f'L{x} {y + r * 2} L{x - r * 0.5} {y + r * 0.5} L{x - r * 2} {y} L{x - r * 0.5} {y - r * 0.5}Z" '
                   f'fill="{color}" opacity="0.55"/>')
    return '\n'.join(out)


def board_art(kind):
    w, h = 1480, 860
    palettes = {
        'normal': ('#fff6fb', '#ffd9ea', '#ff7fb0', '#ffffff'),
        'beginner': ('#f2fffb', '#c9f1e6', '#3fbf9c', '#ffffff'),
        'event': ('#28305f', '#4b3f8f', '#9fd0ff', '#dff1ff'),
        'birthday': ('#fff8e8', '#ffd8b0', '#ff9a5a', '#ffffff'),
    }
    top, bottom, accent, spark = palettes[kind]
    body = (f'  <rect x="10" y="22" width="{w - 20}" height="{h - 30}" rx="48" fill="#000000" opacity="0.18"/>\n'
            f'  <rect x="10" y="10" width="{w - 20}" height="{h - 30}" rx="48" fill="url(#bg)" stroke="{accent}" stroke-width="8"/>\n'
            f'  <rect x="40" y="40" width="{w - 80}" height="{h - 90}" rx="34" fill="none" stroke="{spark}" stroke-width="3" opacity="0.7" '
            f'stroke-dasharray="14 10"/>\n'
            f'  <path d="M{w / 2 - 380} 28 h760 l-40 96 h-680z" fill="{accent}"/>\n'
            f'  <path d="M{w / 2 - 380} 28 l-60 40 l60 56z M{w / 2 + 380} 28 l60 40 l-60 56z" fill="{accent}" opacity="0.75"/>\n'
            + sparkles(w, h, spark if kind == 'event' else accent, 18, len(kind)))
    return svg(w, h, body, grad('bg', top, bottom))


def calendar_art():
    # A wall calendar's page: a red header with its binding rings, a cream sheet and a faint grid.
    w, h = 1480, 860
    rings = '\n'.join(f'  <rect x="{x - 9}" y="2" width="18" height="58" rx="9" fill="#8a8f9e" stroke="#5a5f6e" stroke-width="3"/>'
                      for x in range(160, w - 100, 165))
    grid = '\n'.join(f'  <path d="M70 {y} h{w - 140}" stroke="#e2cfa8" stroke-width="2"/>' for y in range(250, h - 40, 110))
    body = (f'  <rect x="10" y="30" width="{w - 20}" height="{h - 36}" rx="30" fill="#000000" opacity="0.2"/>\n'
            f'  <rect x="10" y="20" width="{w - 20}" height="{h - 36}" rx="30" fill="url(#bg)" stroke="#c2372e" stroke-width="6"/>\n'
            f'  <path d="M10 50 a30 30 0 0 1 30 -30 h{w - 80} a30 30 0 0 1 30 30 v110 h-{w - 20}z" fill="url(#hd)"/>\n'
            f'  <path d="M10 160 h{w - 20}" stroke="#8f2219" stroke-width="4"/>\n'
            + grid + '\n' + rings)
    return svg(w, h, body, grad('bg', '#fffaf0', '#f6ead2') + grad('hd', '#e8554a', '#b8302a'))


def art():
    A = os.path.join(HERE, 'art')
    B = os.path.join(HERE, 'bundle', 'LoginBonus', 'Textures', 'LoginBonusBoard')
    for kind in ('normal', 'beginner', 'event', 'birthday'):
        write(os.path.join(B, f'login_bonus_board_{kind}.svg'), board_art(kind))
    write(os.path.join(B, 'login_bonus_board_calendar.svg'), calendar_art())
    # The day numbers' digits and point, white on a cell's band.
    digit = '  <text x="12" y="31" font-family="DejaVu Sans" font-weight="bold" font-size="32" fill="#FFFFFF" text-anchor="middle">{}</text>'
    for d in range(10):
        write(os.path.join(A, f'login_bonus_num_{d}.svg'), svg(24, 36, digit.format(d)))
    write(os.path.join(A, 'login_bonus_num_point.svg'), svg(24, 36, '  <circle cx="12" cy="28" r="3.5" fill="#FFFFFF"/>'))
    write(os.path.join(A, 'login_bonus_arrow.svg'), svg(64, 64, '''  <path d="M10 22 h24 v-14 l26 24 l-26 24 v-14 h-24z" fill="#c2372e" stroke="#ffffff" stroke-width="4" stroke-linejoin="round"/>'''))
    write(os.path.join(A, 'login_bonus_season.svg'), svg(560, 72, '''  <rect x="4" y="8" width="552" height="60" rx="30" fill="#000000" opacity="0.15"/>
  <rect x="4" y="4" width="552" height="60" rx="30" fill="#ffffff" stroke="#c2372e" stroke-width="4"/>'''))
    write(os.path.join(A, 'login_bonus_bg.svg'), svg(1920, 1080, '  <rect width="1920" height="1080" fill="url(#g)"/>\n'
                                                     + sparkles(1920, 1080, '#ffffff', 40, 7), grad('g', '#5b3f8f', '#e88ab8')))
    write(os.path.join(A, 'login_bonus_cell.svg'), svg(220, 250, '''  <rect x="6" y="12" width="208" height="234" rx="26" fill="#7a4a68" opacity="0.2"/>
  <rect x="6" y="6" width="208" height="234" rx="26" fill="url(#c)" stroke="#ffb3d1" stroke-width="5"/>
  <rect x="6" y="6" width="208" height="48" rx="24" fill="#ff8fbf"/>
  <rect x="6" y="30" width="208" height="24" fill="#ff8fbf"/>''', grad('c', '#ffffff', '#fff0f6')))
    write(os.path.join(A, 'login_bonus_cell_special.svg'), svg(220, 250, '''  <rect x="6" y="12" width="208" height="234" rx="26" fill="#7a5a20" opacity="0.25"/>
  <rect x="6" y="6" width="208" height="234" rx="26" fill="url(#c)" stroke="#f2b233" stroke-width="6"/>
  <rect x="6" y="6" width="208" height="48" rx="24" fill="#f2a81d"/>
  <rect x="6" y="30" width="208" height="24" fill="#f2a81d"/>
  <path d="M190 70 l6 14 l15 2 l-11 10 l3 15 l-13 -8 l-13 8 l3 -15 l-11 -10 l15 -2z" fill="#ffd34d"/>''', grad('c', '#fffdf0', '#ffefc2')))
    write(os.path.join(A, 'login_bonus_cell_event.svg'), svg(220, 250, '''  <rect x="6" y="12" width="208" height="234" rx="26" fill="#101840" opacity="0.3"/>
  <rect x="6" y="6" width="208" height="234" rx="26" fill="url(#c)" stroke="#9fd0ff" stroke-width="5"/>
  <rect x="6" y="6" width="208" height="48" rx="24" fill="#5b7fd6"/>
  <rect x="6" y="30" width="208" height="24" fill="#5b7fd6"/>''', grad('c', '#ffffff', '#e6f2ff')))
    write(os.path.join(A, 'login_bonus_cover.svg'), svg(220, 250, '  <rect x="6" y="6" width="208" height="234" rx="26" fill="#3a2a38" opacity="0.3"/>'))
    write(os.path.join(A, 'login_bonus_stamp.svg'), svg(170, 170, '''  <circle cx="85" cy="85" r="74" fill="#ffffff" opacity="0.85"/>
  <circle cx="85" cy="85" r="70" fill="none" stroke="#e8428a" stroke-width="9"/>
  <circle cx="85" cy="85" r="56" fill="none" stroke="#e8428a" stroke-width="3"/>
  <path d="M52 86 l22 22 l46 -50" fill="none" stroke="#e8428a" stroke-width="14" stroke-linecap="round" stroke-linejoin="round"/>'''))
    write(os.path.join(A, 'login_bonus_next.svg'), svg(240, 270, '''  <rect x="8" y="8" width="224" height="254" rx="32" fill="none" stroke="#ffe066" stroke-width="10"/>
  <rect x="2" y="2" width="236" height="266" rx="36" fill="none" stroke="#fff7c2" stroke-width="3" opacity="0.9"/>'''))
    write(os.path.join(A, 'login_bonus_badge.svg'), svg(300, 84, '''  <rect x="4" y="8" width="292" height="72" rx="36" fill="#000000" opacity="0.2"/>
  <rect x="4" y="4" width="292" height="72" rx="36" fill="url(#b)" stroke="#ffffff" stroke-width="4"/>''', grad('b', '#ffcf3f', '#ff8a3d')))
    write(os.path.join(A, 'login_bonus_plate.svg'), svg(520, 110, '''  <rect x="4" y="10" width="512" height="96" rx="48" fill="#000000" opacity="0.2"/>
  <rect x="4" y="4" width="512" height="96" rx="48" fill="#ffffff" stroke="#9fd0ff" stroke-width="5"/>'''))
    write(os.path.join(A, 'login_bonus_balloon.svg'), svg(760, 200, '''  <path d="M40 8 h680 a32 32 0 0 1 32 32 v110 a32 32 0 0 1 -32 32 h-560 l-50 16 l10 -16 h-80 a32 32 0 0 1 -32 -32 v-110 a32 32 0 0 1 32 -32z"
        fill="#ffffff" stroke="#ff9a5a" stroke-width="6"/>'''))
    write(os.path.join(A, 'login_bonus_cake.svg'), svg(280, 280, '''  <ellipse cx="140" cy="240" rx="118" ry="22" fill="#7a4a28" opacity="0.2"/>
  <rect x="40" y="140" width="200" height="96" rx="18" fill="#ffd0e0" stroke="#e8428a" stroke-width="5"/>
  <path d="M40 170 q25 22 50 0 q25 22 50 0 q25 22 50 0 q25 22 50 0" fill="none" stroke="#ffffff" stroke-width="10"/>
  <rect x="66" y="92" width="148" height="56" rx="14" fill="#fff3c4" stroke="#f2a81d" stroke-width="5"/>
  <rect x="134" y="44" width="12" height="50" rx="5" fill="#7fb7ff"/>
  <path d="M140 14 q14 18 0 30 q-14 -12 0 -30z" fill="#ffb020"/>
  <circle cx="96" cy="196" r="9" fill="#ff4f7b"/><circle cx="140" cy="206" r="9" fill="#ff4f7b"/><circle cx="184" cy="196" r="9" fill="#ff4f7b"/>'''))
    write(os.path.join(A, 'login_bonus_skip.svg'), svg(220, 84, '''  <rect x="4" y="8" width="212" height="72" rx="36" fill="#000000" opacity="0.25"/>
  <rect x="4" y="4" width="212" height="72" rx="36" fill="#4a3a48" opacity="0.85" stroke="#ffffff" stroke-width="3"/>
  <path d="M160 26 l18 14 l-18 14z M178 26 l18 14 l-18 14z" fill="#ffffff"/>'''))
    N = os.path.join(NOTICE, 'art')
    write(os.path.join(N, 'notice_skip.svg'), svg(220, 84, '''  <rect x="4" y="8" width="212" height="72" rx="36" fill="#000000" opacity="0.25"/>
  <rect x="4" y="4" width="212" height="72" rx="36" fill="#ffffff" opacity="0.92" stroke="#e8428a" stroke-width="4"/>
  <path d="M160 26 l18 14 l-18 14z M178 26 l18 14 l-18 14z" fill="#e8428a"/>'''))
    write(os.path.join(N, 'notice_welcome_bg.svg'), svg(1920, 1080, '  <rect width="1920" height="1080" fill="url(#g)"/>\n'
                                                        + sparkles(1920, 1080, '#ffffff', 60, 11), grad('g', '#ff9ac6', '#8f6fe8')))
    write(os.path.join(N, 'notice_welcome_logo.svg'), svg(1100, 420, '''  <path d="M550 20 l70 120 l140 20 l-100 100 l24 140 l-134 -66 l-134 66 l24 -140 l-100 -100 l140 -20z" fill="#fff3a8" opacity="0.55"/>
  <rect x="60" y="150" width="980" height="150" rx="75" fill="#ffffff" opacity="0.9" stroke="#e8428a" stroke-width="8"/>'''))
    write(os.path.join(N, 'notice_ribbon.svg'), svg(1200, 160, '''  <path d="M60 20 h1080 l-40 60 l40 60 h-1080 l40 -60z" fill="#e8428a"/>
  <path d="M100 36 h1000" stroke="#ffffff" stroke-width="3" stroke-dasharray="12 10" opacity="0.7"/>
  <path d="M100 124 h1000" stroke="#ffffff" stroke-width="3" stroke-dasharray="12 10" opacity="0.7"/>'''))


# ---------------------------------------------------------------- boards

def day_number(p, pos, scale):
    # The day's number in digit sprites, left-aligned: its first digit stands at the node's origin.
    dw, dh = int(24 * scale), int(36 * scale)
    digits = node('Root', (0, 0), (dw, dh), [], [node('Digits', (0, 0), (dw, dh), [], [
        image('Digit', 'UI/LoginBonus/login_bonus_num_0', (0, 0), (dw, dh))])])
    return node('Number', pos, (dw, dh), [{
        'type': 'Tarsk.SpriteNumber', 'm_AlignmentType': 'Left',
        'm_NumberSpriteList': [f'UI/LoginBonus/login_bonus_num_{d}' for d in range(10)] + ['UI/LoginBonus/login_bonus_num_point'],
        'm_Spacing': -2, 'm_Root': p + '/Number/Root', 'm_NumbersRoot': p + '/Number/Root/Digits',
        'm_NumberList': [p + '/Number/Root/Digits/Digit']}], [digits])


def cell(root, index, x, y, base, scale=1.0, numbered=True):
    # A numbered cell says "DAY" in its band and draws the day's number in digit sprites beside
    # it (the frame sets it); an unnumbered one (the special boards) has its board write the label.
    w, h = int(220 * scale), int(250 * scale)
    name = f'Day{index + 1}'
    p = f'{root}/{name}'
    icon = int(128 * scale)
    band_y = h / 2 - 30 * scale
    if numbered:
        label = [text('DayLabel', 'DAY', (-26 * scale, band_y), (80 * scale, 40 * scale), int(30 * scale), WHITE, 'Right'),
                 day_number(p, (36 * scale, band_y), scale)]
    else:
        label = [text('DayLabel', f'DAY {index + 1}', (0, band_y), (w - 30, 40 * scale), int(30 * scale), WHITE)]
    children = [
        image('Base', f'UI/LoginBonus/{base}', (0, 0), (w, h)),
        *label,
        image('Icon', None, (0, 6 * scale), (icon, icon), WHITE, extra=[]),
        node('Card', (0, 6 * scale), (icon, icon), [{'type': 'Lumeva.UI.CharaImageIcon', 'm_Icon': p + '/Card/Picture'}],
             [image('Picture', None, (0, 0), (icon, icon), WHITE)], active=False),
        node('Amount', (0, -h / 2 + 36 * scale), (w - 20, 44 * scale),
             [{'type': 'Lumeva.LoginBonusItemAmount', 'm_AmountText': p + '/Amount/Text', 'm_BonusAmountObject': p + '/Amount/Bonus',
               'm_BonusAmountText': p + '/Amount/Bonus/Text'}],
             [text('Text', '', (0, 0), (w - 30, 44 * scale), int(34 * scale), INK),
              node('Bonus', (0, 40 * scale), (w - 30, 34 * scale), [], [text('Text', '', (0, 0), (w - 30, 34 * scale), int(26 * scale), PINK)],
                   active=False)]),
        image('Cover', 'UI/LoginBonus/login_bonus_cover', (0, 0), (w, h), active=False),
        image('Stamp', 'UI/LoginBonus/login_bonus_stamp', (52 * scale, -26 * scale), (int(124 * scale), int(124 * scale)), active=False),
        image('Next', 'UI/LoginBonus/login_bonus_next', (0, 0), (int(240 * scale), int(270 * scale)), active=False),
    ]
    add_chara_icon_parts(next(c for c in children if c['name'] == 'Card'), p + '/Card', icon, icon)
    comps = [
        {'type': 'Lumeva.LoginBonusItem', 'm_ItemGetAnimator': p, 'm_ItemIcon': p + '/Icon', 'm_loginBonustAtlas': 'UI/LoginBonus',
         'm_ItemBgImage': p + '/Base', 'm_CardIcon': p + '/Card', 'm_ItemGetIcon': p + '/Stamp', 'm_ItemGrayIcon': p + '/Cover',
         'm_ItemAmount': p + '/Amount'},
        {'type': 'Lumeva.LoginBonusItemFrame', 'm_loginBonusItem': p, **({'m_spriteNumber': p + '/Number'} if numbered else {})},
        states(('Today', 0.6, [(0.0, 'PlayGetSe', ''), (0.3, 'Show', 'Cover'), (0.3, 'Show', 'Stamp')]),
               ('NextDay', 0.5, [(0.0, 'PlayNextSe', ''), (0.1, 'Show', 'Next')]),
               ('Reset', 0.4, [(0.2, 'Hide', 'Cover'), (0.2, 'Hide', 'Stamp'), (0.2, 'Hide', 'Next')])),
    ]
    return node(name, (x, y), (w, h), comps, children), p


def board(name, kind, title_id, positions, base='login_bonus_cell', scale=1.0, extra_children=None, extra_fields=None, title_color=WHITE,
          complete=True):
    root = ''
    cells, paths = [], []
    for i, (x, y) in enumerate(positions):
        c, p = cell('Board/Cells', i, x, y, base, scale)
        cells.append(c)
        paths.append(p)
    fields = {'type': 'Lumeva.LoginBonusController', 'm_loginBonusItems': paths, 'm_animator': 'Board',
              'm_BackgroundImage': 'Board/Background'}
    fields.update(extra_fields or {})
    children = [image('Background', None, (0, 0), (1480, 860), WHITE),
                text('Title', '', (0, 368), (700, 70), 50, title_color, 'Center', title_id),
                node('Cells', (0, 0), (1480, 860), [], cells)]
    if complete:
        children.append(image('LastDay', 'UI/LoginBonus/login_bonus_badge', (600, 332), (300, 84), active=False,
                              children=[text('Label', '', (0, 2), (270, 60), 32, WHITE, 'Center', 'LoginBonus_Complete')]))
    children += extra_children or []
    b = node(name, (0, 0), (1480, 860), [fields,
                                         states(('Show', 0.4, [(0.0, 'Show', 'Background')]),
                                                ('LastDay', 0.6, [(0.2, 'Show', 'LastDay')]),
                                                ('Hide', 0.3, []))], children)
    # The board's own object is the template's root: paths inside it start below it.
    return json.loads(json.dumps(b).replace('"Board/', '"').replace('"m_animator": "Board"', '"m_animator": "."'))


def boards():
    P = os.path.join(HERE, 'prefabs')
    seven = [(-480, 150), (-160, 150), (160, 150), (480, 150), (-320, -170), (0, -170), (320, -170)]
    write(os.path.join(P, 'LoginBonusNormal.json'), board('LoginBonusNormal', 'normal', 'LoginBonus_Title_Daily', seven))
    five = [(-520, -10), (-260, -10), (0, -10), (260, -10), (520, -10)]
    write(os.path.join(P, 'LoginBonusBeginner.json'), board('LoginBonusBeginner', 'beginner', 'LoginBonus_Title_Beginner', five,
                                                           extra_children=[text('Note', '', (0, -300), (1100, 50), 32, INK, 'Center',
                                                                                'LoginBonus_BeginnerNote')]))
    event_children = [
        node('Date', (0, 250), (900, 52), [], [image('Plate', None, (0, 0), (900, 52), '#FFFFFF30'),
                                               text('Text', '', (0, 0), (880, 48), 30, '#DFF1FFFF', 'Center', rich=False)]),
        image('Bonus', 'UI/LoginBonus/login_bonus_plate', (0, -300), (520, 110), children=[
            node('Icon', (-200, 4), (84, 84), [{'type': 'Tarsk.RewardIcon', 'm_Core': 'Board/Bonus/Icon/Body'}],
                 [image('Body', None, (0, 0), (84, 84), WHITE, extra=[{'type': 'Tarsk.RewardIconCore', 'm_BodyImage': 'Board/Bonus/Icon/Body'}])]),
            text('Text', '', (40, 4), (380, 60), 38, '#3A4A8AFF', 'Center')]),
    ]
    write(os.path.join(P, 'LoginBonusEvent.json'),
          board('LoginBonusEvent', 'event', 'LoginBonus_Title_Event', five, base='login_bonus_cell_event', extra_children=event_children,
                extra_fields={'m_DateGroup': 'Board/Date', 'm_dayNumberText': 'Board/Date/Text', 'm_BonusObject': 'Board/Bonus',
                              'm_BonusAdditionalIcon': 'Board/Bonus/Icon', 'm_BonusAmountText': 'Board/Bonus/Text'}))
    birthday_children = [
        image('Cake', 'UI/LoginBonus/login_bonus_cake', (-470, -60), (280, 280)),
        image('Balloon', 'UI/LoginBonus/login_bonus_balloon', (250, -230), (760, 200), children=[
            text('Name', '', (-200, 50), (320, 50), 34, PINK, 'Left', rich=False),
            text('Line', '', (20, -20), (660, 70), 40, INK, 'Left', rich=False)]),
    ]
    write(os.path.join(P, 'BirthdayLoginBonus', 'LoginBonusBirthday.json'),
          board('LoginBonusBirthday', 'birthday', 'LoginBonus_Title_Birthday', [(0, 70)], base='login_bonus_cell_special', scale=1.3,
                extra_children=birthday_children, complete=False,
                extra_fields={'m_charaNameText': 'Board/Balloon/Name', 'm_jaText': 'Board/Balloon/Line'}))


def special_board(name, title_id, positions, arrows):
    # A special board: its cells with day labels, an arrow after each cell that leads on, and the
    # season text; the board's canvas takes its order, the season text's and the arrows' theirs.
    cells, handles = [], []
    for i, (x, y) in enumerate(positions):
        c, p = cell('Cells', i, x, y, 'login_bonus_cell', 0.9, numbered=False)
        cells.append(c)
        handle = {'item': p, 'daysCount': p + '/DayLabel'}
        if i in arrows:
            handle['arrow'] = f'Arrows/Arrow{i + 1}'
        handles.append(handle)
    arrow_nodes = [image(f'Arrow{i + 1}', 'UI/LoginBonus/login_bonus_arrow', arrows[i], (60, 60),
                         extra=[{'type': 'Canvas', 'm_OverrideSorting': True}]) for i in sorted(arrows)]
    children = [image('Background', None, (0, 0), (1480, 860), WHITE),
                text('Title', '', (0, 360), (900, 70), 50, WHITE, 'Center', title_id),
                image('SeasonPlate', 'UI/LoginBonus/login_bonus_season', (0, 262), (560, 72)),
                node('Season', (0, 264), (520, 56), [], [text('Text', '', (0, 0), (500, 52), 34, '#B8302AFF', 'Center', rich=False)]),
                node('Cells', (0, 0), (1480, 860), [], cells),
                node('Arrows', (0, 0), (1480, 860), [], arrow_nodes)]
    b = node(name, (0, 0), (1480, 860), [
        {'type': 'Canvas', 'm_OverrideSorting': True},
        {'type': 'Lumeva.SpecialLoginBonusBoard', 'm_BackgroundRenderer': 'Background', 'm_ItemHandleList': handles,
         'm_SeasonText': 'Season/Text', 'm_SeasonTextOrderOffset': 1}], children)
    # The season text sorts by a canvas of its own.
    season = next(c for c in b['children'] if c['name'] == 'Season')
    season['children'][0]['components'].insert(0, {'type': 'Canvas', 'm_OverrideSorting': True})
    return b


def special_boards():
    P = os.path.join(HERE, 'prefabs')
    seven = [(-480, 70), (-160, 70), (160, 70), (480, 70), (-320, -250), (0, -250), (320, -250)]
    arrows = {0: (-320, 70), 1: (0, 70), 2: (320, 70), 4: (-160, -250), 5: (160, -250)}
    write(os.path.join(P, 'SpecialLoginBonusCalendar.json'), special_board('SpecialLoginBonusCalendar', 'LoginBonus_Title_Calendar', seven, arrows))


# ---------------------------------------------------------------- scenes

def scenes():
    write(os.path.join(SCENES, 'LoginBonusLauncherScene.json'),
          {'name': 'LoginBonusLauncherScene', 'rect': {}, 'components': [{'type': 'Lumeva.LoginBonusLauncherScene'}]})
    write(os.path.join(SCENES, 'LoginBonusScene.json'), canvas_root('LoginBonusScene', [
        {'type': 'Lumeva.LoginBonusScene', 'm_taskCreator': '.', 'm_skipButton': 'Skip'},
        {'type': 'Lumeva.LoginBonusTaskCreator', 'm_tapButton': 'TapArea', 'm_boardRootTransform': 'Boards',
         'm_boardManager': 'SpecialBoards'}], [
        stretch('Backdrop', [{'type': 'CanvasRenderer'}, {'type': 'Image', 'm_Sprite': 'UI/LoginBonus/login_bonus_bg', 'm_RaycastTarget': False}]),
        stretch('Boards'),
        # The special boards sort above this screen's canvas (700), the front one above the back one.
        stretch('SpecialBoards', [{'type': 'Lumeva.LoginBonusBoardManager', 'm_Board1Parent': 'SpecialBoards/Front',
                                   'm_Board2Parent': 'SpecialBoards/Back', 'm_FrontBoardLayer': 720, 'm_BackBoardLayer': 710}],
                [stretch('Back'), stretch('Front')], active=False),
        stretch('TapArea', [{'type': 'CanvasRenderer'}, {'type': 'Image', 'm_Color': CLEAR, 'm_RaycastTarget': True}, {'type': 'Tarsk.ButtonEvent'}],
                [text('Hint', '', (0, -500), (600, 50), 34, WHITE, 'Center', 'LoginBonus_TapToNext')], active=False),
        {'name': 'Skip', 'rect': {'anchorMin': [1, 1], 'anchorMax': [1, 1], 'anchoredPosition': [-150, -70], 'sizeDelta': [220, 84]},
         'components': [{'type': 'CanvasRenderer'}, {'type': 'Image', 'm_Sprite': 'UI/LoginBonus/login_bonus_skip', 'm_RaycastTarget': True},
                        {'type': 'Tarsk.ButtonEvent'}],
         'children': [text('Label', '', (-22, 2), (140, 56), 30, WHITE, 'Center', 'LoginBonus_Skip')]},
    ], order=700))
    skip = lambda name, active=False: {
        'name': name, 'active': active,
        'rect': {'anchorMin': [1, 1], 'anchorMax': [1, 1], 'anchoredPosition': [-150, -70], 'sizeDelta': [220, 84]},
        'components': [{'type': 'CanvasRenderer'}, {'type': 'Image', 'm_Sprite': 'UI/LoginNotice/notice_skip', 'm_RaycastTarget': True},
                       {'type': 'Tarsk.ButtonEvent'}],
        'children': [text('Label', '', (-22, 2), (140, 56), 30, PINK, 'Center', 'LoginNotice_Skip')]}
    write(os.path.join(SCENES, 'LoginNoticeScene.json'), canvas_root('LoginNoticeScene', [
        {'type': 'Lumeva.LoginNoticeScene', 'm_MoviePlayer': 'Movie', 'm_SkeletonParent': 'Skeleton', 'm_AnimationParent': 'Animation',
         'm_SkipPrepareButton': 'SkipPrepare', 'm_SkipButton': 'Skip', 'm_MovieSkipButton': 'MovieSkip'}], [
        stretch('Backdrop', [{'type': 'CanvasRenderer'}, {'type': 'Image', 'm_Color': '#1B1430FF', 'm_RaycastTarget': False}]),
        {'name': 'Movie', 'active': False, 'rect': {'anchorMin': [0, 0], 'anchorMax': [1, 1], 'sizeDelta': [0, 0]},
         'components': [{'type': 'CanvasRenderer'}, {'type': 'RawImage', 'm_RaycastTarget': False}, {'type': 'Tarsk.MoviePlayer'}]},
        stretch('Skeleton'),
        stretch('Animation'),
        stretch('SkipPrepare', [{'type': 'CanvasRenderer'}, {'type': 'Image', 'm_Color': CLEAR, 'm_RaycastTarget': True}, {'type': 'Tarsk.ButtonEvent'}],
                active=False),
        skip('Skip'),
        skip('MovieSkip'),
    ], order=700))


# ---------------------------------------------------------------- notice productions

def production(name, children, kind):
    comps = [{'type': 'CanvasRenderer'}]
    if kind == 'skeleton':
        comps.append(states(('start', 2.5, [])))
    else:
        comps += [states(('Play', 2.0, [(2.0, 'AnimationEvent_NotifyEnd', '')])),
                  {'type': 'Tarsk.AnimatorPlayerLite', 'm_StateInfoList': [{'m_StateName': 'Play', 'm_Layer': 0}]}]
    return {'name': name, 'rect': {'anchorMin': [0, 0], 'anchorMax': [1, 1], 'sizeDelta': [0, 0]}, 'components': comps, 'children': children}


def productions():
    P = os.path.join(NOTICE, 'prefabs')
    bg = lambda sprite: stretch('Bg', [{'type': 'CanvasRenderer'}, {'type': 'Image', 'm_Sprite': sprite, 'm_RaycastTarget': False}])
    write(os.path.join(P, 'NoticeWelcome', 'NoticeWelcome.json'), production('NoticeWelcome', [
        bg('UI/LoginNotice/notice_welcome_bg'),
        image('Ribbon', 'UI/LoginNotice/notice_ribbon', (0, 120), (1200, 160),
              children=[text('Text', '', (0, 0), (1000, 90), 64, WHITE, 'Center', 'LoginNotice_Welcome')]),
        text('Sub', '', (0, -60), (1300, 60), 40, WHITE, 'Center', 'LoginNotice_WelcomeSub')], 'skeleton'))
    write(os.path.join(P, 'NoticeWelcomeLogo', 'NoticeWelcomeLogo.json'), production('NoticeWelcomeLogo', [
        bg('UI/LoginNotice/notice_welcome_bg'),
        image('Logo', 'UI/LoginNotice/notice_welcome_logo', (0, 40), (1100, 420),
              children=[text('Text', 'LUMEVA', (0, -15), (900, 130), 110, PINK, 'Center')]),
        text('Sub', '', (0, -260), (1300, 60), 40, WHITE, 'Center', 'LoginNotice_WelcomeLogo')], 'animation'))
    write(os.path.join(P, 'NoticeBirthday', 'NoticeBirthday.json'), production('NoticeBirthday', [
        bg('UI/LoginNotice/notice_welcome_bg'),
        image('Cake', 'UI/LoginBonus/login_bonus_cake', (0, 80), (360, 360)),
        image('Ribbon', 'UI/LoginNotice/notice_ribbon', (0, -230), (1200, 160),
              children=[text('Text', '', (0, 0), (1000, 90), 56, WHITE, 'Center', 'LoginNotice_Birthday')])], 'animation'))


if __name__ == '__main__':
    art()
    boards()
    special_boards()
    scenes()
    productions()
