#!/usr/bin/env python3
# Lays out the gacha result screen (content/ui/scenes/GachaResultScene.json) in place: the card
# grid with its template cell, the exchange panel, the held-currency panel, the member list and
# draw-again buttons. The card icon and the run button are copies of the ones already in the
# result and top templates; the confirmation dialog (make_dialogs.py) stays as it is.
import copy
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..'))
from uikit import find, image, label_button, node, stretch, text  # noqa: E402

GACHA = os.path.join(HERE, '..', 'scenes', 'GachaScene.json')
RESULT = os.path.join(HERE, '..', 'scenes', 'GachaResultScene.json')
CELL = 'Panel/List/Cell'
WHITE = '#FFFFFFFF'


def label(name, value, pos, size, font=28, align='Center'):
    return text(name, value, pos, size, font, WHITE, align)


def repath(n, old, new):
    s = json.dumps(n, ensure_ascii=False).replace('"' + old + '/', '"' + new + '/').replace('"' + old + '"', '"' + new + '"')
    return json.loads(s)


# The card icon of the first hand-made cell (Panel/Card0) or of the grid's template cell. The
# icon's pictures take no taps: a clear image over the whole card takes them for its button.
HIT = [{'type': 'CanvasRenderer'}, {'type': 'Image', 'm_Color': '#FFFFFF00', 'm_RaycastTarget': True}]


def card_icon(panel):
    card = find(panel, 'Card0')
    if card is not None:
        card = repath(copy.deepcopy(card), 'Panel/Card0', CELL + '/Card')
        card['components'] = [{'type': 'Tarsk.ButtonEvent'}] + card['components']
        card['components'][-1]['m_Button'] = CELL + '/Card'
    else:
        card = find(find(panel, 'Cell'), 'Card')
    card['components'] = HIT + [c for c in card['components'] if c['type'] not in ('CanvasRenderer', 'Image')]
    card['name'] = 'Card'
    card['rect'] = {'anchoredPosition': [0, 0], 'sizeDelta': [256, 256]}
    card.pop('active', None)
    return card


def cell(card):
    return node('Cell', size=(256, 256), comps=[{'type': 'Lumeva.Scenes.GachaResult.ResultCharaIcon',
                                                 'm_newIcon': CELL + '/New', 'm_cardIcon': CELL + '/Card',
                                                 'm_Rarity3IconEffect': CELL + '/Rarity3', 'm_Rarity4IconEffect': CELL + '/Rarity4',
                                                 'm_ExchangeItemEffect': CELL + '/Exchange',
                                                 'm_cardExchangeText': CELL + '/Exchange/Text'}],
                children=[image('Rarity3', size=(268, 268), color='#C58BFF88', active=False),
                          image('Rarity4', size=(268, 268), color='#FFD2508C', active=False),
                          card,
                          image('New', 'UI/Gacha/new_mark', (70, 108), (110, 52), active=False),
                          image('Exchange', 'UI/Gacha/plate', (0, -104), (150, 44), active=False,
                                children=[label('Text', '', (0, 0), (140, 40), 26)])],
                active=False)


def held_view(name, icon, rows, active=True):
    kids = [image('Icon', size=(48, 48), pos=(-170, 0), extra=[{'type': 'Tarsk.ConsumeIcon', 'm_icon': icon}])] + rows
    return stretch(name, children=kids, active=active)


def main():
    with open(RESULT, encoding='utf-8') as f:
        result = json.load(f)
    with open(GACHA, encoding='utf-8') as f:
        gacha = json.load(f)
    panel = find(result, 'Panel')
    grid = node('List', (0, 55), (1440, 470),
                [{'type': 'GridLayoutGroup', 'm_CellSize': [220, 220], 'm_Spacing': [40, 30], 'm_Constraint': 'FixedColumnCount',
                  'm_ConstraintCount': 5, 'm_ChildAlignment': 'MiddleCenter'},
                 {'type': 'Lumeva.Scenes.GachaResult.ResultCharaList', 'm_original': CELL, 'm_Grid': 'Panel/List',
                  'm_CharacterCard': 'Panel/CharacterCard'}],
                [cell(card_icon(panel))])
    panel['children'] = [
        grid,
        node('CharacterCard', size=(256, 256)),
        node('Message', (0, -202), (1200, 40),
             text('Message', '重複したメンバーはスタークリスタルに変換されました', size=(1200, 40), font=26, align='Center')['components'],
             active=False),
        image('Points', 'UI/Gacha/plate', (520, -252), (440, 56),
              children=[label('Label', '所持スタークリスタル', (-60, 0), (300, 48)), label('Count', '', (160, 0), (100, 48))]),
        node('Exchange', (-250, -252), (900, 80), children=[
            image('Result', 'UI/Gacha/plate', (-150, 0), (560, 56),
                  children=[label('Get', '', (-140, 0), (260, 48)), label('Before', '', (60, 0), (100, 48)),
                            label('Arrow', '→', (130, 0), (40, 48)), label('After', '', (210, 0), (100, 48))]),
            label_button('Button', 'UI/Art/button_pink', '交換所へ', (290, 0), (280, 80), 32)]),
    ]
    buy = repath(copy.deepcopy(find(find(gacha, 'Prices'), 'Buy')), 'Page/Prices/Buy', 'Buttons/Buy')
    buy['rect'] = {'anchoredPosition': [360, 0], 'sizeDelta': [340, 130]}
    medal = held_view('Medal', 'Buttons/Held/Medal/Icon',
                      [label('FreeLabel', '無償', (-100, 22), (80, 40), 24), label('Free', '', (60, 22), (180, 40), align='Right'),
                       label('ChargeLabel', '有償', (-100, -22), (80, 40), 24),
                       label('Charge', '', (60, -22), (180, 40), align='Right')])
    ticket = held_view('Ticket', 'Buttons/Held/Ticket/Icon',
                       [label('Name', '', (-10, 22), (240, 40), 24), label('Amount', '', (60, -22), (180, 40), align='Right')],
                       active=False)
    held = image('Held', 'UI/Gacha/plate', (-560, 0), (420, 110), children=[medal, ticket], extra=[
        {'type': 'Lumeva.Scenes.Gacha.HasItemStatusUI', 'm_medalUIRoot': 'Buttons/Held/Medal', 'm_freeMedalText': 'Buttons/Held/Medal/Free',
         'm_chargeMedalText': 'Buttons/Held/Medal/Charge', 'm_medalIcon': 'Buttons/Held/Medal/Icon',
         'm_ticketUIRoot': 'Buttons/Held/Ticket', 'm_ticketNameText': 'Buttons/Held/Ticket/Name',
         'm_ticketAmountText': 'Buttons/Held/Ticket/Amount', 'm_ticketIcon': 'Buttons/Held/Ticket/Icon'}])
    buttons = find(result, 'Buttons')
    buttons['rect'] = {'anchoredPosition': [0, -430], 'sizeDelta': [1600, 130]}
    buttons['children'] = [held, label_button('Members', 'UI/Art/button_gray', 'メンバー一覧', (-60, 0), (360, 124), 40), buy]
    if not any(c['type'] == 'Tarsk.MenuTween' for c in result['components']):
        result['components'].insert(3, {'type': 'Tarsk.MenuTween'})
    scene = next(c for c in result['components'] if c['type'] == 'Lumeva.GachaResultScene')
    scene.clear()
    scene.update({'type': 'Lumeva.GachaResultScene', 'm_menuTween': '.', 'm_listUI': 'Panel/List', 'm_uiRoot': 'Buttons',
                  'm_bgObj': 'Bg', 'm_buyButton': 'Buttons/Buy', 'm_memberlistButton': 'Buttons/Members',
                  'm_hasItemUI': 'Buttons/Held', 'm_GachaConfirmDialog': 'Confirm', 'm_ExchangeRoot': 'Panel/Exchange',
                  'm_ExchangeButton': 'Panel/Exchange/Button', 'm_ExchangeResultRoot': 'Panel/Exchange/Result',
                  'm_ExchangeGetText': 'Panel/Exchange/Result/Get', 'm_ExchangeResultBeforeText': 'Panel/Exchange/Result/Before',
                  'm_ExchangeResultAfterText': 'Panel/Exchange/Result/After', 'm_MessageObjRoot': 'Panel/Message',
                  'm_exchangeItemText': 'Panel/Points/Count'})
    with open(RESULT, 'w', encoding='utf-8') as f:
        f.write(json.dumps(result, indent=1, ensure_ascii=False) + '\n')


if __name__ == '__main__':
    main()
