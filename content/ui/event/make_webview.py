#!/usr/bin/env python3
# The event top's web-view dialog: a window that leads to the page (its policy button opens the
# page, two buttons close the dialog) over the page area, placed in the icon-collection view of
# content/ui/scenes/EventTopScene.json (replacing the one placed before). Run it after changing
# the layout here; the JSON file is what the client reads.
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..'))
from uikit import image, label_button, node, stretch, text  # noqa: E402

TOP = os.path.join(HERE, '..', 'scenes', 'EventTopScene.json')
VIEW = 'Views/IconCollection'
BASE = VIEW + '/WebViewDialog'
WHITE, INK, SOFT = '#FFFFFFFF', '#4A3A48FF', '#8A7484FF'


def dialog():
    comp = {'type': 'Lumeva.EventTopWebViewDialog', 'm_TitleText': BASE + '/Panel/Title', 'm_WebViewRoot': BASE + '/Panel/WebViewRoot',
            'm_appendButtonList': [BASE + '/Panel/Window/Close', BASE + '/Panel/Escape'],
            'm_PolicyButton': BASE + '/Panel/Window/Policy', 'm_WindowParts': BASE + '/Panel/Window'}
    page = image('WebViewRoot', None, (0, 12), (1160, 420), WHITE, children=[
        text('Hint', '読み込み中…', (0, 0), (600, 60), 30, '#B7A3B0FF', 'Center')])
    window = node('Window', (0, 12), (1160, 520), children=[
        image('Frame', 'UI/Art/list_frame', (0, 40), (1100, 300), children=[
            text('Message', 'このあとイベントの詳細ページを表示します。\n通信が発生しますのでご注意ください。', (0, 30), (1000, 140), 34, INK,
                 'Center', wrap=True),
            text('Note', '※ページの内容は予告なく変更される場合があります。', (0, -90), (1000, 50), 24, SOFT, 'Center')]),
        label_button('Close', 'UI/Art/button_gray', '閉じる', (-230, -220), (380, 96), 36),
        label_button('Policy', 'UI/Art/button_pink', 'ページを表示', (230, -220), (380, 96), 36)])
    panel = image('Panel', 'UI/Art/dialog_panel', (0, 0), (1240, 720), children=[
        text('Title', '', (0, 292), (1000, 100), 44, WHITE, 'Center'),
        page,
        window,
        label_button('Escape', 'UI/Periphery/close_cross', '', (560, 292), (80, 80), 30)])
    root = stretch('WebViewDialog', [comp], [
        image('Backdrop', None, color='#140A1AA6', raycast=True, fill=True),
        panel], active=False)
    return root


def main():
    with open(TOP, encoding='utf-8') as f:
        scene = json.load(f)
    views = next(c for c in scene['children'] if c['name'] == 'Views')
    view = next(c for c in views['children'] if c['name'] == 'IconCollection')
    view['children'] = [c for c in view.get('children', []) if c['name'] != 'WebViewDialog'] + [dialog()]
    comp = next(c for c in view['components'] if c['type'] == 'Lumeva.EventTopViewIconCollection')
    comp['m_WebViewDialog'] = BASE
    with open(TOP, 'w', encoding='utf-8') as f:
        json.dump(scene, f, ensure_ascii=False, indent=1)
        f.write('\n')


if __name__ == '__main__':
    main()
