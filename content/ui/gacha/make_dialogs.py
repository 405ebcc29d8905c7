#!/usr/bin/env python3
# Writes the gacha top's consumption dialog (Dialogs/Exec of content/ui/scenes/GachaScene.json):
# a window with the dialog row's title and message, the consumable's icon and name, the held
# amount before and after, and its close and execute buttons. The confirmation's legal-notice
# web view is not part of the top or the result screen (content/ui/scenes/GachaResultScene.json):
# the confirmation opens the shared one on first use. Run it after changing the window here.
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
GACHA = os.path.join(HERE, '..', 'scenes', 'GachaScene.json')
RESULT = os.path.join(HERE, '..', 'scenes', 'GachaResultScene.json')
BASE = 'Dialogs/Exec'
PANEL = BASE + '/Panel'
INK = '#4A3A48FF'


def stretch():
    return {'anchorMin': [0, 0], 'anchorMax': [1, 1], 'sizeDelta': [0, 0]}


def box(w, h, x, y):
    return {'sizeDelta': [w, h], 'anchoredPosition': [x, y]}


def text(name, rect, size, color, align='Center', value=None):
    t = {'type': 'Text', 'm_Color': color, 'm_fontSize': size, 'm_textAlignment': align, 'm_RaycastTarget': False}
    if value is not None:
        t['m_text'] = value
    return {'name': name, 'rect': rect, 'components': [{'type': 'CanvasRenderer'}, t, {'type': 'Tarsk.TextMeshUI'}]}


def image(name, rect, sprite, children=None, raycast=False):
    node = {'name': name, 'rect': rect,
            'components': [{'type': 'CanvasRenderer'}, {'type': 'Image', 'm_Sprite': sprite, 'm_RaycastTarget': raycast}]}
    if children:
        node['children'] = children
    return node


def button(name, x, sprite, label):
    node = image(name, box(380, 110, x, -230), sprite, [text('Label', {'anchorMin': [0, 0], 'anchorMax': [1, 1],
                                                                      'sizeDelta': [0, -12], 'anchoredPosition': [0, 4]},
                                                             40, '#FFFFFFFF', value=label)], raycast=True)
    node['components'] += [{'type': 'Tarsk.ButtonEvent'},
                           {'type': 'Tarsk.TextButton', 'm_text': f'{PANEL}/{name}/Label', 'm_button': f'{PANEL}/{name}'}]
    return node


def dialog():
    icon = image('Icon', box(96, 96, -370, 0), 'UI/Periphery/item_icon')
    icon['components'].append({'type': 'Tarsk.ConsumeIcon', 'm_icon': f'{PANEL}/Holdings/Icon'})
    holdings = image('Holdings', box(900, 120, 0, -40), 'UI/Periphery/holdings_panel', [
        icon,
        text('Name', box(300, 50, -160, 0), 32, '#7A4A66FF', 'Left'),
        text('Before', box(160, 60, 120, 0), 40, INK, 'Right'),
        image('Arrow', box(52, 40, 230, 0), 'UI/Periphery/arrow_right'),
        text('After', box(160, 60, 360, 0), 40, '#E0457BFF', 'Right'),
    ])
    panel = image('Panel', box(1040, 640, 0, 0), 'UI/Art/dialog_panel', [
        text('Title', box(900, 90, 0, 266), 44, '#FFFFFFFF'),
        text('Message', box(900, 140, 0, 120), 32, INK),
        holdings,
        button('Close', -210, 'UI/Art/button_gray', 'キャンセル'),
        button('Exec', 210, 'UI/Art/button_pink', 'OK'),
    ])
    backdrop = {'name': 'Backdrop', 'rect': stretch(),
                'components': [{'type': 'CanvasRenderer'}, {'type': 'Image', 'm_Color': '#140A1AA6'}]}
    return {'name': 'Exec', 'rect': stretch(), 'active': False,
            'components': [{'type': 'Lumeva.Scenes.Gacha.GachaExecDialog', 'm_escapeButton': f'{PANEL}/Close',
                            'm_titleText': f'{PANEL}/Title', 'm_messageText': f'{PANEL}/Message',
                            'm_beforeText': f'{PANEL}/Holdings/Before', 'm_afterText': f'{PANEL}/Holdings/After',
                            'm_consumeIcon': f'{PANEL}/Holdings/Icon', 'm_consumeName': f'{PANEL}/Holdings/Name',
                            'm_closeButton': f'{PANEL}/Close', 'm_execButton': f'{PANEL}/Exec'}],
            'children': [backdrop, panel]}


def without_web_view(root):
    root['children'] = [c for c in root['children'] if c['name'] != 'WebView']

    def walk(n):
        for comp in n.get('components', []):
            if comp['type'] == 'Lumeva.Scenes.Gacha.GachaConfirmDialog':
                comp.pop('m_WebViewDialog', None)
        for c in n.get('children', []):
            walk(c)
    walk(root)


def main():
    with open(GACHA, encoding='utf-8') as f:
        gacha = json.load(f)
    without_web_view(gacha)
    dialogs = next(c for c in gacha['children'] if c['name'] == 'Dialogs')
    dialogs['children'] = [c for c in dialogs['children'] if c['name'] != 'Exec'] + [dialog()]
    with open(GACHA, 'w', encoding='utf-8') as f:
        f.write(json.dumps(gacha, indent=1, ensure_ascii=False) + '\n')
    with open(RESULT, encoding='utf-8') as f:
        result = json.load(f)
    without_web_view(result)
    with open(RESULT, 'w', encoding='utf-8') as f:
        f.write(json.dumps(result, indent=1, ensure_ascii=False) + '\n')


if __name__ == '__main__':
    main()
