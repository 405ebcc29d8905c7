#!/usr/bin/env python3
# Writes the music shop's templates and their art (art/*.svg): the shop's layout with the
# preview player and the list of songs on sale (MusicShop.json, one row prefab inside), the buy
# confirmation (MusicShopBuyConfirmDialog.json) and the buy result (MusicShopBuyResultDialog.json).
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..'))
from uikit import node, stretch, image, text, write_svg, label_button  # noqa: E402

ART = os.path.join(HERE, 'art')
A = 'UI/AreaShop/'
INK = '#3E2F5BFF'
SOFT = '#7D6F99FF'
WHITE = '#FFFFFFFF'
VIOLET = '#6A4BE0FF'
LEVELS = [('NORMAL', '#4FB6F0', '#2E8FD0'), ('HARD', '#7BC95A', '#4FA33A'), ('EXPERT', '#F08A3C', '#D0651E'),
          ('MASTER', '#D65AD8', '#A83AB8')]


def make_art():
    os.makedirs(ART, exist_ok=True)
    write_svg(ART, 'shop_bg', 480, 270, '''  <defs><linearGradient id="g" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#2B1D5C"/>
    <stop offset="0.55" stop-color="#4B2E8A"/><stop offset="1" stop-color="#7A3E9E"/></linearGradient>
    <radialGradient id="s" cx="0.8" cy="0.2" r="0.6"><stop offset="0" stop-color="#FFFFFF" stop-opacity="0.25"/>
    <stop offset="1" stop-color="#FFFFFF" stop-opacity="0"/></radialGradient></defs>
  <rect width="480" height="270" fill="url(#g)"/>
  <rect width="480" height="270" fill="url(#s)"/>
  <g fill="#FFFFFF" fill-opacity="0.18">
    <circle cx="40" cy="40" r="2"/><circle cx="120" cy="22" r="1.5"/><circle cx="210" cy="60" r="2"/><circle cx="300" cy="30" r="1.5"/>
    <circle cx="420" cy="80" r="2"/><circle cx="70" cy="200" r="1.5"/><circle cx="160" cy="240" r="2"/><circle cx="380" cy="220" r="1.5"/>
  </g>
  <path d="M0 230 Q120 200 240 228 T480 220 V270 H0 Z" fill="#FFFFFF" fill-opacity="0.06"/>
''')
    write_svg(ART, 'title_plate', 560, 96, '''  <defs><linearGradient id="g" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="#8E6BFF"/>
    <stop offset="1" stop-color="#8E6BFF" stop-opacity="0"/></linearGradient></defs>
  <path d="M0 8 H520 L560 48 L520 88 H0 Z" fill="url(#g)"/>
  <rect x="24" y="24" width="8" height="48" rx="4" fill="#FFE066"/>
''')
    write_svg(ART, 'panel', 600, 820, '''  <rect x="3" y="3" width="594" height="814" rx="40" fill="#FFFFFF" fill-opacity="0.94" stroke="#D9CCF5" stroke-width="5"/>
''')
    write_svg(ART, 'list_panel', 1100, 820, '''  <rect x="3" y="3" width="1094" height="814" rx="40" fill="#1C1240" fill-opacity="0.45" stroke="#FFFFFF" stroke-opacity="0.35" stroke-width="4"/>
''')
    write_svg(ART, 'row', 1040, 150, '''  <defs><linearGradient id="g" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="#FFFFFF"/>
    <stop offset="1" stop-color="#F3EEFF"/></linearGradient></defs>
  <rect x="3" y="3" width="1034" height="144" rx="28" fill="url(#g)" stroke="#D9CCF5" stroke-width="4"/>
  <rect x="166" y="104" width="450" height="34" rx="17" fill="#EEE8FB"/>
''')
    write_svg(ART, 'jacket_frame', 140, 140, '''  <rect x="3" y="3" width="134" height="134" rx="18" fill="#EDE6FF" stroke="#FFFFFF" stroke-width="5"/>
''')
    write_svg(ART, 'jacket_blank', 128, 128, '''  <rect width="128" height="128" rx="14" fill="#C9BDF0"/>
  <circle cx="64" cy="64" r="34" fill="none" stroke="#FFFFFF" stroke-width="8"/><circle cx="64" cy="64" r="8" fill="#FFFFFF"/>
''')
    write_svg(ART, 'new_badge', 96, 44, '''  <rect x="2" y="2" width="92" height="40" rx="20" fill="#FF4F8B" stroke="#FFFFFF" stroke-width="4"/>
  <text x="48" y="31" font-family="DejaVu Sans" font-weight="bold" font-size="24" fill="#FFFFFF" text-anchor="middle">NEW</text>
''')
    write_svg(ART, 'button_buy', 240, 80, '''  <defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#FF7AAE"/>
    <stop offset="1" stop-color="#E8428A"/></linearGradient></defs>
  <rect x="3" y="5" width="234" height="72" rx="36" fill="#B02A66"/>
  <rect x="3" y="2" width="234" height="70" rx="35" fill="url(#g)"/>
  <rect x="24" y="8" width="192" height="18" rx="9" fill="#FFFFFF" fill-opacity="0.28"/>
''')
    write_svg(ART, 'button_detail', 240, 80, '''  <rect x="3" y="5" width="234" height="72" rx="36" fill="#B7A6E8"/>
  <rect x="3" y="2" width="234" height="70" rx="35" fill="#FFFFFF" stroke="#8E6BFF" stroke-width="4"/>
''')
    write_svg(ART, 'button_cancel', 240, 80, '''  <rect x="3" y="5" width="234" height="72" rx="36" fill="#8A8AA0"/>
  <rect x="3" y="2" width="234" height="70" rx="35" fill="#B4B4C8"/>
  <rect x="24" y="8" width="192" height="18" rx="9" fill="#FFFFFF" fill-opacity="0.25"/>
''')
    write_svg(ART, 'lack_plate', 240, 80, '''  <rect x="3" y="5" width="234" height="70" rx="35" fill="#EDEAF3" stroke="#C3BCD3" stroke-width="3" stroke-dasharray="10 6"/>
''')
    write_svg(ART, 'soldout_stamp', 200, 80, '''  <g transform="rotate(-8 100 40)">
    <rect x="10" y="10" width="180" height="60" rx="12" fill="#FFFFFF" fill-opacity="0.85" stroke="#E8428A" stroke-width="5"/>
    <rect x="18" y="18" width="164" height="44" rx="8" fill="none" stroke="#E8428A" stroke-width="2"/>
  </g>
''')
    write_svg(ART, 'play_button', 120, 120, '''  <circle cx="60" cy="60" r="56" fill="#E8428A" stroke="#FFFFFF" stroke-width="6"/>
  <path d="M48 36 L86 60 L48 84 Z" fill="#FFFFFF"/>
''')
    write_svg(ART, 'stop_button', 120, 120, '''  <circle cx="60" cy="60" r="56" fill="#6A4BE0" stroke="#FFFFFF" stroke-width="6"/>
  <rect x="40" y="40" width="40" height="40" rx="6" fill="#FFFFFF"/>
''')
    write_svg(ART, 'preview_screen', 480, 270, '''  <defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#3A2A78"/>
    <stop offset="1" stop-color="#1C1240"/></linearGradient></defs>
  <rect x="2" y="2" width="476" height="266" rx="22" fill="url(#g)" stroke="#FFFFFF" stroke-opacity="0.6" stroke-width="4"/>
  <g fill="#FFFFFF" fill-opacity="0.25"><rect x="40" y="200" width="12" height="40" rx="6"/><rect x="64" y="180" width="12" height="60" rx="6"/>
    <rect x="88" y="210" width="12" height="30" rx="6"/><rect x="112" y="170" width="12" height="70" rx="6"/><rect x="136" y="195" width="12" height="45" rx="6"/></g>
''')
    write_svg(ART, 'dialog_panel', 1100, 720, '''  <rect x="4" y="4" width="1092" height="712" rx="36" fill="#FFFFFF" stroke="#CDBDF5" stroke-width="6"/>
''')
    write_svg(ART, 'dialog_panel_small', 900, 700, '''  <rect x="4" y="4" width="892" height="692" rx="36" fill="#FFFFFF" stroke="#CDBDF5" stroke-width="6"/>
''')
    write_svg(ART, 'dialog_header', 1100, 96, '''  <defs><linearGradient id="g" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="#8E6BFF"/>
    <stop offset="1" stop-color="#C06BFF"/></linearGradient></defs>
  <path d="M4 40 Q4 4 40 4 H1060 Q1096 4 1096 40 V96 H4 Z" fill="url(#g)"/>
''')
    write_svg(ART, 'info_plate', 400, 120, '''  <rect x="2" y="2" width="396" height="116" rx="20" fill="#F6F2FF" stroke="#E1D7FA" stroke-width="3"/>
''')
    for name, top, bottom in LEVELS:
        write_svg(ART, 'level_' + name.lower(), 150, 96, f'''  <defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{top}"/>
    <stop offset="1" stop-color="{bottom}"/></linearGradient></defs>
  <rect x="2" y="2" width="146" height="92" rx="18" fill="url(#g)"/>
  <text x="75" y="26" font-family="DejaVu Sans" font-weight="bold" font-size="18" fill="#FFFFFF" text-anchor="middle">{name}</text>
''')
    for d in range(10):
        write_svg(ART, f'lvnum_{d}', 36, 52, f'''  <text x="18" y="44" font-family="DejaVu Sans" font-weight="bold" font-size="46" fill="#FFFFFF" stroke="#3E2F5B" stroke-opacity="0.35" stroke-width="2" paint-order="stroke" text-anchor="middle">{d}</text>
''')
    write_svg(ART, 'lvnum_point', 36, 52, '''  <circle cx="18" cy="40" r="5" fill="#FFFFFF"/>
''')
    write_svg(ART, 'result_ribbon', 720, 120, '''  <defs><linearGradient id="g" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="#FFB347"/>
    <stop offset="0.5" stop-color="#FF6FA5"/><stop offset="1" stop-color="#A06BFF"/></linearGradient></defs>
  <path d="M40 20 H680 L650 60 L680 100 H40 L70 60 Z" fill="url(#g)"/>
  <g fill="#FFE066"><path d="M24 30 l6 14 l14 2 l-10 10 l3 14 l-13 -7 l-13 7 l3 -14 l-10 -10 l14 -2 z"/>
    <path d="M696 30 l6 14 l14 2 l-10 10 l3 14 l-13 -7 l-13 7 l3 -14 l-10 -10 l14 -2 z"/></g>
''')
    write_svg(ART, 'glow', 400, 400, '''  <defs><radialGradient id="g" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#FFF3B0" stop-opacity="0.9"/>
    <stop offset="1" stop-color="#FFF3B0" stop-opacity="0"/></radialGradient></defs>
  <circle cx="200" cy="200" r="200" fill="url(#g)"/>
''')


def button(name, sprite, label, pos, size=(240, 80), color=WHITE, text_id=None, font=32):
    label_node = text(name + 'Label', label, (0, 3), (size[0] - 30, size[1] - 20), font, color, 'Center', text_id)
    return image(name, A + sprite, pos, size, extra=[{'type': 'Tarsk.ButtonEvent'}], raycast=True, children=[label_node])


def jacket(name, pos, size):
    inner = size - 12
    return image(name, A + 'jacket_frame', pos, (size, size), children=[
        image('Blank', A + 'jacket_blank', (0, 0), (inner, inner)),
        image('Jacket', None, (0, 0), (inner, inner), color=WHITE, extra=[{'type': 'Tarsk.DataNode.MusicIcon'}])])


ROW = 'ListPanel/List/View/Content/Row'


def row():
    r = ROW
    body = node('Body', (0, 0), (1040, 150), [{'type': 'CanvasGroup'}], [
        image('Bg', A + 'row', (0, 0), (1040, 150)),
        node('Song', (0, 0), (1040, 150), [{'type': 'Tarsk.MusicDataNode'}], [
            jacket('JacketFrame', (-440, 0), 124),
            node('NameMask', (-360, 30), (340, 52), [{'type': 'RectMask2D'}], [
                text('Name', '', (300, 0), (600, 52), 38, INK, 'Left', auto=False)],
                 pivot=(0, 0.5)),
            text('Artist', '', (-190, -14), (340, 36), 26, SOFT),
            node('Price', (-126, -48), (460, 34), [], [
                text('PriceLabel', '必要数', (-180, 0), (100, 32), 22, SOFT, 'Left', 'MusicShop_RequiredValue'),
                text('Times', '×', (-72, 0), (24, 32), 24, VIOLET, 'Center'),
                text('PriceValue', '', (0, 0), (120, 32), 26, VIOLET, 'Left')]),
        ]),
        node('PriceItem', (-230, -48), (40, 40), [{'type': 'Tarsk.ItemDataNode'}], [
            image('Icon', None, (0, 0), (40, 40), color=WHITE, extra=[{'type': 'Tarsk.DataNode.ItemIcon'}])]),
        image('NewMark', A + 'new_badge', (-480, 56), (96, 44)),
        image('SoldOut', A + 'soldout_stamp', (-10, 18), (200, 80), children=[
            text('SoldOutLabel', '交換済み', (0, 8), (170, 44), 32, '#E8428AFF', 'Center', 'MusicShop_AlreadyBought')], active=False),
        button('DetailButton', 'button_detail', '詳細', (200, 0), (200, 80), VIOLET, 'MusicShop_DetailTitle'),
        button('BuyButton', 'button_buy', '交換する', (410, 0), (200, 80), WHITE, 'MusicShop_Exchange'),
        image('Lack', A + 'lack_plate', (410, 0), (200, 80), children=[
            text('LackLabel', 'アイテム不足', (0, 2), (180, 44), 28, SOFT, 'Center', 'MusicShop_Lack')], active=False),
    ])
    # The name of the row: the song's name inside its mask, from the left edge.
    name = body['children'][1]['children'][1]['children'][0]
    name['components'].append({'type': 'Tarsk.DataNode.MusicName'})
    name['rect']['pivot'] = [0, 0.5]
    name['rect']['anchorMin'] = [0, 0.5]
    name['rect']['anchorMax'] = [0, 0.5]
    name['rect']['anchoredPosition'] = [0, 0]
    artist = body['children'][1]['children'][2]
    artist['components'].append({'type': 'Tarsk.DataNode.MusicArtist'})
    price = body['children'][1]['children'][3]['children'][2]
    price['components'].append({'type': 'Tarsk.DataNode.MusicPrice'})
    clips = [{'m_Name': 'In', 'm_Length': 0.3, 'm_Loop': False, 'm_Tracks': [
        {'m_Target': 'Body', 'm_Property': 'alpha', 'm_Keys': [{'m_Time': 0, 'm_Value': 0}, {'m_Time': 0.3, 'm_Value': 1}]},
        {'m_Target': 'Body', 'm_Property': 'x', 'm_Keys': [{'m_Time': 0, 'm_Value': 90}, {'m_Time': 0.3, 'm_Value': 0}]}]}]
    comps = [
        {'type': 'Animator'},
        {'type': 'Tarsk.KeyframeClips', 'm_States': clips},
        {'type': 'Tarsk.AnimatorPlayerLite', 'm_Animator': r, 'm_StateInfoList': [{'m_StateName': 'In', 'm_Layer': 0}]},
        {'type': 'Tarsk.Scenes.AreaShop.MusicShopScrollItem', 'm_MusicDataNode': r + '/Body/Song', 'm_PriceItemDataNode': r + '/Body/PriceItem',
         'm_NameTransform': r + '/Body/Song/NameMask', 'm_NewMark': r + '/Body/NewMark', 'm_SoldOutMark': r + '/Body/SoldOut',
         'm_LackMark': r + '/Body/Lack', 'm_DetailButton': r + '/Body/DetailButton', 'm_BuyButton': r + '/Body/BuyButton',
         'm_Animator': r, 'm_NameMaskWidthShort': 267, 'm_NameMaskWidthLong': 340}]
    return node('Row', (0, 0), (1040, 150), comps, [body])


def player():
    p = 'PlayerPanel'
    return image(p, A + 'panel', (-600, -40), (600, 820), children=[
        node('Song', (0, 0), (600, 820), [{'type': 'Tarsk.MusicDataNode'}], [
            image('Screen', A + 'preview_screen', (0, 200), (520, 292)),
            jacket('JacketFrame', (0, 200), 260),
            text('Name', '', (0, -20), (540, 60), 44, INK, 'Center'),
            text('Artist', '', (0, -80), (540, 40), 28, SOFT, 'Center'),
        ]),
        node('Movie', (0, 200), (520, 292), [{'type': 'CanvasRenderer'}, {'type': 'RawImage', 'm_RaycastTarget': False},
                                             {'type': 'Tarsk.MoviePlayer'}], active=True),
        image('PlayButton', A + 'play_button', (0, -220), (120, 120), extra=[{'type': 'Tarsk.ButtonEvent'}], raycast=True),
        image('StopButton', A + 'stop_button', (0, -220), (120, 120), extra=[{'type': 'Tarsk.ButtonEvent'}], raycast=True,
              active=False),
        text('Hint', '試聴', (0, -310), (300, 40), 26, SOFT, 'Center'),
    ], extra=[{'type': 'Tarsk.Scenes.AreaShop.MusicShopMusicPlayer', 'm_MusicDataNode': p + '/Song', 'm_PlayButton': p + '/PlayButton',
               'm_StopButton': p + '/StopButton', 'm_MoviePlayer': p + '/Movie', 'm_MovieImage': p + '/Movie'}])


def fix_player_texts(panel):
    song = panel['children'][0]
    song['children'][2]['components'].append({'type': 'Tarsk.DataNode.MusicName'})
    song['children'][3]['components'].append({'type': 'Tarsk.DataNode.MusicArtist'})


def build_shop():
    content = node('Content', (0, 0), (0, 760), [{'type': 'Tarsk.ScrollContent'}], [row()])
    content['rect'].update({'anchorMin': [0, 1], 'anchorMax': [1, 1], 'pivot': [0.5, 1]})
    view = stretch('View', [{'type': 'CanvasRenderer'}, {'type': 'Image', 'm_Color': '#FFFFFF00'}, {'type': 'RectMask2D'},
                            {'type': 'Tarsk.ScrollRectUI', 'm_Content': 'ListPanel/List/View/Content', 'm_Horizontal': False,
                             'm_MovementType': 2, 'm_DecelerationRate': 0.2}], [content])
    lst = node('List', (0, 0), (1060, 780), [{'type': 'Tarsk.Scenes.AreaShop.MusicShopScroll', 'm_scrollRect': 'ListPanel/List/View',
                                             'm_scrollContent': 'ListPanel/List/View/Content', 'm_prefab': ROW, 'm_itemSize': 166}],
               [view])
    panel = player()
    fix_player_texts(panel)
    root = {'name': 'MusicShop', 'rect': {'anchorMin': [0, 0], 'anchorMax': [1, 1], 'sizeDelta': [0, 0]}, 'components': [],
            'children': [
                image('Background', A + 'shop_bg', fill=True),
                image('TitlePlate', A + 'title_plate', (-560, 470), (560, 96), children=[
                    text('Title', '楽曲ショップ', (20, 2), (440, 64), 44, WHITE, 'Left', 'MusicShop_Title')]),
                panel,
                image('ListPanel', A + 'list_panel', (340, -40), (1100, 820), children=[lst]),
            ]}
    with open(os.path.join(HERE, 'MusicShop.json'), 'w') as f:
        json.dump(root, f, ensure_ascii=False, indent=1)
        f.write('\n')


def level_chip(k, name):
    path = f'Panel/Levels/{name}'
    digits = node('Root', (0, 0), (150, 52), [], [node('Digits', (0, 0), (36, 52), [], [
        image('Digit', A + 'lvnum_0', (0, 0), (36, 52))])])
    number = node('Number', (0, -14), (150, 52), [{'type': 'Tarsk.SpriteNumber', 'm_NumberSpriteList': [A + f'lvnum_{d}' for d in range(10)] +
                                                   [A + 'lvnum_point'], 'm_Spacing': -4, 'm_Root': path + '/Number/Root',
                                                   'm_NumbersRoot': path + '/Number/Root/Digits',
                                                   'm_NumberList': [path + '/Number/Root/Digits/Digit']}], [digits])
    return image(name, A + 'level_' + name.lower(), (-255 + 170 * k, 0), (150, 96), children=[number])


def dialog_root(name, comp, panel_size, children, panel='dialog_panel'):
    return {'name': name, 'active': False, 'rect': {'anchorMin': [0, 0], 'anchorMax': [1, 1], 'sizeDelta': [0, 0]},
            'components': [comp],
            'children': [image('Backdrop', None, color='#140A2AB3', fill=True, raycast=True),
                         image('Panel', A + panel, (0, 0), panel_size, raycast=True, children=children)]}


def build_confirm():
    song = node('Song', (0, 120), (1000, 280), [{'type': 'Tarsk.MusicDataNode'}], [
        jacket('JacketFrame', (-330, 0), 250),
        text('Name', '', (120, 70), (600, 60), 44, INK),
        text('Artist', '', (120, 20), (600, 40), 28, SOFT),
        image('PricePlate', A + 'info_plate', (120, -80), (600, 110), children=[
            text('PriceLabel', '必要数', (-150, 28), (260, 36), 24, SOFT, 'Left', 'MusicShop_RequiredValue'),
            node('PriceItem', (-256, -18), (48, 48), [{'type': 'Tarsk.ItemDataNode'}], [
                image('Icon', None, (0, 0), (48, 48), color=WHITE, extra=[{'type': 'Tarsk.DataNode.ItemIcon'}])]),
            text('Times', '×', (-212, -18), (30, 44), 32, VIOLET, 'Center'),
            text('PriceValue', '', (-110, -18), (160, 50), 40, VIOLET, 'Left'),
            text('RemainLabel', '交換後の所持数', (150, 28), (260, 36), 24, SOFT, 'Left', 'MusicShop_BuyConfirmDialogCostItem'),
            text('Remaining', '', (150, -18), (260, 50), 40, INK, 'Left')]),
    ])
    song['children'][1]['components'].append({'type': 'Tarsk.DataNode.MusicName'})
    song['children'][2]['components'].append({'type': 'Tarsk.DataNode.MusicArtist'})
    song['children'][3]['children'][3]['components'].append({'type': 'Tarsk.DataNode.MusicPrice'})
    levels = node('Levels', (0, -74), (700, 96), [], [level_chip(k, n) for k, (n, _t, _b) in enumerate(LEVELS)])
    children = [
        image('Header', A + 'dialog_header', (0, 312), (1100, 96), children=[
            text('Title', '楽曲交換', (0, 0), (900, 64), 42, WHITE, 'Center', 'MusicShop_ExchangeTitle')]),
        song,
        levels,
        text('Message', '', (0, -172), (960, 60), 34, INK, 'Center'),
        button('CancelButton', 'button_cancel', 'キャンセル', (-200, -270), (300, 90), WHITE, 'Button_Cancel'),
        button('BuyButton', 'button_buy', '交換する', (200, -270), (300, 90), WHITE, 'MusicShop_Exchange'),
    ]
    comp = {'type': 'Tarsk.Scenes.AreaShop.MusicShopBuyConfirmDialog', 'm_escapeButton': 'Panel/CancelButton',
            'm_appendButtonList': ['Panel/BuyButton'], 'm_RemainingText': 'Panel/Song/PricePlate/Remaining',
            'm_MessageText': 'Panel/Message', 'm_LevelNumbers': [f'Panel/Levels/{n}/Number' for n, _t, _b in LEVELS],
            'm_MusicDataNode': 'Panel/Song', 'm_PriceItemDataNode': 'Panel/Song/PricePlate/PriceItem'}
    root = dialog_root('MusicShopBuyConfirmDialog', comp, (1100, 720), children)
    with open(os.path.join(HERE, 'MusicShopBuyConfirmDialog.json'), 'w') as f:
        json.dump(root, f, ensure_ascii=False, indent=1)
        f.write('\n')


def build_result():
    song = node('Song', (0, 40), (900, 360), [{'type': 'Tarsk.MusicDataNode'}], [
        image('Glow', A + 'glow', (0, 30), (420, 420)),
        jacket('JacketFrame', (0, 40), 260),
        text('Name', '', (0, -130), (800, 60), 44, INK, 'Center'),
    ])
    song['children'][2]['components'].append({'type': 'Tarsk.DataNode.MusicName'})
    children = [
        image('Ribbon', A + 'result_ribbon', (0, 300), (720, 120), children=[
            text('Title', '交換完了', (0, 2), (520, 64), 44, WHITE, 'Center', 'MusicShop_ExchangeResultTitle')]),
        song,
        text('Message', '楽曲を解放しました', (0, -170), (800, 50), 32, SOFT, 'Center', 'MusicShop_Replaced'),
        button('CloseButton', 'button_buy', 'OK', (0, -260), (300, 90), WHITE, 'Button_Ok'),
    ]
    comp = {'type': 'Tarsk.Scenes.AreaShop.MusicShopBuyResultDialog', 'm_escapeButton': 'Panel/CloseButton', 'm_MusicDataNode': 'Panel/Song'}
    root = dialog_root('MusicShopBuyResultDialog', comp, (900, 700), children, 'dialog_panel_small')
    with open(os.path.join(HERE, 'MusicShopBuyResultDialog.json'), 'w') as f:
        json.dump(root, f, ensure_ascii=False, indent=1)
        f.write('\n')


if __name__ == '__main__':
    make_art()
    build_shop()
    build_confirm()
    build_result()
