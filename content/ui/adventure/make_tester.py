#!/usr/bin/env python3
# Writes the scenario tester's slide-in menu: its art (content/ui/adventure/art/tester_*.svg, built
# to UI/Adventure/) and its template (content/ui/adventure/templates/AdvTestMenu.json, built to
# UI/Adventure/AdvTestMenu). The panel stands at the left edge; its tab stays in view while the
# panel is slid out. Run it after changing a layout here; the JSON and SVG files are what the
# build reads.
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from uikit import image, node, resolve, text, write_svg  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
ART = os.path.join(HERE, 'art')
TEMPLATES = os.path.join(HERE, 'templates')
SPRITE = 'UI/Adventure/'
INK = '#5A3C8CFF'
SOFT = '#9A86B8FF'
WHITE = '#FFFFFFFF'
WIDTH = 600
TOP = ((0.5, 1), (0.5, 1))
BOTTOM = ((0.5, 0), (0.5, 0))

GRADIENTS = ('<linearGradient id="hi" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#F0609F"/>'
             '<stop offset="1" stop-color="#A16EE8"/></linearGradient>'
             '<linearGradient id="lo" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#FFFFFF"/>'
             '<stop offset="1" stop-color="#F4E8F8"/></linearGradient>')


def pill(name, w, h, highlight):
    fill, stroke = ('url(#hi)', '#FFFFFF') if highlight else ('url(#lo)', '#B98CF0')
    r = h // 2 - 2
    write_svg(ART, name, w, h, f'  <defs>{GRADIENTS}</defs>\n'
              f'  <rect x="3" y="7" width="{w - 6}" height="{h - 10}" rx="{r}" fill="#3A2466" fill-opacity="0.2"/>\n'
              f'  <rect x="3" y="3" width="{w - 6}" height="{h - 10}" rx="{r}" fill="{fill}" stroke="{stroke}" stroke-width="4"/>\n')


def make_art():
    os.makedirs(ART, exist_ok=True)
    write_svg(ART, 'tester_panel', WIDTH, 1080, f'  <defs>{GRADIENTS}'
              '<linearGradient id="p" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#FFFFFF" stop-opacity="0.97"/>'
              '<stop offset="1" stop-color="#F6ECFA" stop-opacity="0.97"/></linearGradient></defs>\n'
              f'  <rect width="{WIDTH}" height="1080" fill="url(#p)"/>\n'
              f'  <rect x="{WIDTH - 8}" width="8" height="1080" fill="url(#hi)"/>\n')
    write_svg(ART, 'tester_header', WIDTH, 150, f'  <defs>{GRADIENTS}</defs>\n'
              f'  <rect width="{WIDTH}" height="150" fill="url(#hi)"/>\n'
              '  <g fill="#FFFFFF" fill-opacity="0.25"><circle cx="520" cy="30" r="46"/><circle cx="470" cy="120" r="22"/>'
              '<circle cx="40" cy="130" r="30"/></g>\n')
    write_svg(ART, 'tester_field', 380, 84, '  <rect x="3" y="3" width="374" height="78" rx="18" fill="#FFFFFF" stroke="#B98CF0" '
              'stroke-width="4"/>\n  <circle cx="40" cy="42" r="13" fill="none" stroke="#B98CF0" stroke-width="5"/>'
              '<line x1="50" y1="52" x2="60" y2="62" stroke="#B98CF0" stroke-width="6" stroke-linecap="round"/>\n')
    pill('tester_button', 520, 88, False)
    pill('tester_button_on', 140, 88, True)
    pill('tester_back', 520, 100, True)
    write_svg(ART, 'tester_tab', 64, 200, f'  <defs>{GRADIENTS}</defs>\n'
              '  <path d="M0 0h40a24 24 0 0 1 24 24v152a24 24 0 0 1-24 24H0z" fill="url(#hi)"/>\n'
              '  <g fill="#FFFFFF"><circle cx="30" cy="76" r="6"/><circle cx="30" cy="100" r="6"/><circle cx="30" cy="124" r="6"/></g>\n')
    write_svg(ART, 'tester_rule', 520, 4, '  <rect width="520" height="4" rx="2" fill="#E4D4F2"/>\n')


def button(name, sprite, label_name, label, pos, size, color, anchor=TOP):
    return image(name, SPRITE + sprite, pos, size, anchor=anchor, raycast=True, extra=[{'type': 'Tarsk.ButtonEvent'}],
                 children=[text(label_name, label, (0, 2), (size[0] - 48, size[1] - 28), 34, color, 'Center')])


def caption(name, value, y):
    t = text(name, value, (0, y), (520, 44), 28, SOFT, 'Left')
    t['rect']['anchorMin'], t['rect']['anchorMax'] = [0.5, 1], [0.5, 1]
    return t


def menu():
    field = image('SearchField', SPRITE + 'tester_field', (-70, -270), (380, 84), anchor=TOP, raycast=True, extra=[
        {'type': 'InputField', 'm_TextComponent': '@SearchText', 'm_Placeholder': '@SearchPlaceholder', 'm_CharacterLimit': 32,
         'm_RichText': False},
        {'type': 'Tarsk.InputFieldUI'}], children=[
        text('SearchText', '', (30, 0), (280, 56), 32, INK, 'Left', auto=False),
        text('SearchPlaceholder', 'IDまたは名前', (30, 0), (280, 56), 30, '#C9B3D6FF', 'Left', auto=False)])
    panel = [
        image('Header', SPRITE + 'tester_header', (0, -75), (WIDTH, 150), anchor=TOP, children=[
            text('Title', 'シナリオテスター', (0, 14), (520, 64), 46, WHITE, 'Center'),
            text('Sub', 'ADVENTURE SCENARIO TEST', (0, -40), (520, 34), 22, '#FFFFFFD0', 'Center')]),
        caption('SearchCaption', 'シナリオ検索', -200),
        field,
        button('SearchButton', 'tester_button_on', 'SearchLabel', '検索', (190, -270), (140, 88), WHITE),
        image('Rule1', SPRITE + 'tester_rule', (0, -350), (520, 4), anchor=TOP),
        caption('LayerCaption', '表示レイヤー', -400),
        button('LayerButton', 'tester_button', 'Layer', '通常', (0, -470), (520, 88), INK),
        caption('ModeCaption', '再生モード', -560),
        button('ModeButton', 'tester_button', 'Mode', 'ノーマル', (0, -630), (520, 88), INK),
        image('Rule2', SPRITE + 'tester_rule', (0, -710), (520, 4), anchor=TOP),
        button('BackButton', 'tester_back', 'BackLabel', 'カテゴリ一覧へ戻る', (0, 90), (520, 100), WHITE, anchor=BOTTOM),
        image('SlideButton', SPRITE + 'tester_tab', (32, 0), (64, 200), anchor=((1, 0.5), (1, 0.5)), raycast=True,
              extra=[{'type': 'Tarsk.ButtonEvent'}]),
    ]
    # The panel's left edge at the screen's when open; slid out, only its tab shows.
    root = node('AdvTestMenu', (0, 0), (WIDTH, 0), [
        {'type': 'CanvasRenderer'}, {'type': 'Image', 'm_Sprite': SPRITE + 'tester_panel', 'm_RaycastTarget': True},
        {'type': 'Tarsk.Scenes.AdventureTest.AdvTestMenu', 'm_ClosedPosition': [-WIDTH, 0], 'm_OpenPosition': [0, 0], 'm_SlideTime': 0.25,
         'm_SlideButton': '@SlideButton', 'm_SearchField': '@SearchField', 'm_SearchButton': '@SearchButton',
         'm_ChangeLayerButton': '@LayerButton', 'm_LayerText': '@Layer', 'm_PlayModeButton': '@ModeButton', 'm_PlayModeText': '@Mode',
         'm_BackButton': '@BackButton'}], panel, anchor=((0, 0), (0, 1)), pivot=(0, 0.5))
    return resolve(root)


def main():
    make_art()
    os.makedirs(TEMPLATES, exist_ok=True)
    with open(os.path.join(TEMPLATES, 'AdvTestMenu.json'), 'w', encoding='utf-8') as f:
        json.dump(menu(), f, ensure_ascii=False, indent=1)
        f.write('\n')


if __name__ == '__main__':
    main()
