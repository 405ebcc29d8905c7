#!/usr/bin/env python3
# Writes the deck confirmation's boost grid (the BoostDialog object of
# content/ui/scenes/DeckConfirmScene.json; the rest of the template is kept as it is) and its
# art (content/ui/deckconfirm/art/): a row of three live boosts beside a row of three auto
# boosts, each item a card with its step, the multipliers it gives and the event stamina the
# live costs; under them the stamina, the auto tickets and the event stamina the choice spends,
# the warning, the guide button and the close button. Run it after changing the layout here
# (and then make_boost_parts.py).
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from uikit import image, node, resolve, stretch, text, write_svg  # noqa: E402

from look import A, ART, HERE, SCENE, VIOLET, INK, PINK, GREY  # noqa: E402,F401
ITEM_W, ITEM_H = 140, 276
GROUP_GAP = 450  # the auto row's place beside the live row


def make_art():
    write_svg(ART, 'boost_panel', 1400, 820, '''  <rect x="2" y="2" width="1396" height="816" rx="36" fill="#ffffff" stroke="#8a63e8" stroke-width="4"/>
''')
    write_svg(ART, 'boost_card', ITEM_W, ITEM_H, '''  <defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#ffffff"/><stop offset="1" stop-color="#efe8ff"/></linearGradient></defs>
  <rect x="1.5" y="1.5" width="137" height="273" rx="18" fill="url(#g)" stroke="#8a63e8" stroke-width="3"/>
''')
    write_svg(ART, 'boost_card_on', ITEM_W, ITEM_H, '''  <rect x="3" y="3" width="134" height="270" rx="17" fill="#ffe0ee" fill-opacity="0.55" stroke="#ff6fa3" stroke-width="6"/>
''')
    write_svg(ART, 'boost_row', 560, 64, '''  <rect x="1" y="1" width="558" height="62" rx="31" fill="#f5f0ff" stroke="#c9b4f5" stroke-width="2"/>
''')


# A multiplier and its label beside it (the label hides with the number).
def multiplier(name, label, y):
    number = text(name, '', (-16, y), (70, 30), 26, PINK, 'Right')
    number['children'] = [text(label, '', (58, 0), (44, 30), 18, GREY, 'Left')]
    return number


def rich(t):
    # Our own numbers, red where something is spent.
    next(c for c in t['components'] if c['type'] == 'Text')['m_isRichText'] = True
    return t


def item(n, auto):
    kind = 'AUTO' if auto else 'LIVE'
    kids = [
        image(n + 'Unselected', A + 'boost_card', (0, 0), (ITEM_W, ITEM_H)),
        image(n + 'Selected', A + 'boost_card_on', (0, 0), (ITEM_W, ITEM_H), active=False),
        node(n + 'LiveMark', (0, 112), (120, 32), [], [text(n + 'LiveLabel', 'LIVE', (0, 0), (120, 32), 22, VIOLET, 'Center')]),
        node(n + 'AutoMark', (0, 112), (120, 32), [], [text(n + 'AutoLabel', 'AUTO', (0, 0), (120, 32), 22, PINK, 'Center')],
             active=False),
        text(n + 'Num', '', (0, 66), (124, 52), 40, INK, 'Center'),
        text(n + 'EventTitle', '', (0, 22), (128, 28), 18, GREY, 'Center'),
        multiplier(n + 'EventNum', n + 'EventMagni', -6),
        text(n + 'ExpTitle', '', (0, -38), (128, 28), 18, GREY, 'Center'),
        multiplier(n + 'ExpNum', n + 'ExpMagni', -66),
        node(n + 'Spirit', (0, -100), (124, 34), [], [
            image(n + 'SpiritIcon', None, (-36, 0), (30, 30)),
            text(n + 'SpiritNeed', '', (16, 0), (80, 30), 24, INK, 'Left')], active=False),
        node(n + 'SelectedBase', (0, -124), (120, 24), [], [text(n + 'SelectedLabel', '選択中', (0, 0), (120, 24), 18, PINK, 'Center')],
             active=False),
    ]
    comp = {'type': 'Tarsk.StaminaBoostItem', 'm_RectTransform': '@' + n,
            'm_eventPTitleTextList': ['@' + n + 'EventTitle'], 'm_itemNumTextList': ['@' + n + 'Num'],
            'm_remunerationExpTitleTextList': ['@' + n + 'ExpTitle'], 'm_eventPNumTextList': ['@' + n + 'EventNum'],
            'm_eventPMagniTextList': ['@' + n + 'EventMagni'], 'm_remunerationExpNumTextList': ['@' + n + 'ExpNum'],
            'm_remunerationExpMagniTextList': ['@' + n + 'ExpMagni'], 'm_AutoBurstItemObject': '@' + n + 'AutoMark',
            'm_LiveBurstItemObject': '@' + n + 'LiveMark', 'm_SpiritItemObject': '@' + n + 'Spirit',
            'm_SpiritIconImage': '@' + n + 'SpiritIcon', 'm_SpiritNeedText': '@' + n + 'SpiritNeed',
            'm_SelectedObjectsRoot': '@' + n + 'Selected', 'm_UnSelectedObjectsRoot': '@' + n + 'Unselected',
            'm_SelectedButtonBase': '@' + n + 'SelectedBase', 'm_SelectedButtonEvent': '@' + n}
    root = image(n, None, (0, 0), (ITEM_W, ITEM_H), color='#FFFFFF00', raycast=True, children=kids,
                 extra=[{'type': 'Tarsk.ButtonEvent'}, comp], active=False)
    return root


def group(name, title, items, pos):
    return node(name, pos, (3 * 150, ITEM_H + 60), [], [
        text(name + 'Title', title, (0, ITEM_H // 2 + 22), (440, 40), 28, VIOLET, 'Center')] +
        [dict(it, rect=dict(it['rect'], anchoredPosition=[(i - 1) * 150, 0])) for i, it in enumerate(items)])


def summary_row(name, label, pos, use_name, off_name, held_name, after_name, none_name):
    return image(name, A + 'boost_row', pos, (560, 64), children=[
        text(name + 'Label', label, (-190, 0), (160, 44), 26, VIOLET, 'Left'),
        node(use_name, (60, 0), (360, 50), [], [
            text(held_name, '', (-110, 0), (90, 44), 30, INK, 'Right'),
            text(use_name + 'Num', '', (-20, 0), (80, 40), 24, PINK, 'Center'),
            text(off_name, 'OFF', (-20, 0), (80, 40), 22, GREY, 'Center'),
            text(use_name + 'Arrow', '→', (40, 0), (40, 44), 28, INK, 'Center'),
            rich(text(after_name, '', (120, 0), (110, 44), 30, INK, 'Left'))]),
        text(none_name, '', (60, 0), (360, 44), 24, GREY, 'Center', auto=True)])


def dialog():
    live = [item('Item%d' % i, False) for i in range(3)]
    auto = [item('Item%d' % (i + 3), True) for i in range(3)]
    boosts = node('Boosts', (-GROUP_GAP // 2, 90), (GROUP_GAP * 2, ITEM_H + 60), [], [
        group('LiveBoosts', '', live, (0, 0)),
        group('AutoBoosts', 'オートブースト', auto, (GROUP_GAP, 0))])
    # The live row's title stands apart: it hides with the row.
    boosts['children'][0]['children'][0] = text('LiveBoostTitle', 'ライブブースト', (0, ITEM_H // 2 + 22), (440, 40), 28, VIOLET, 'Center')
    stamina = summary_row('StaminaUse', 'LP', (-300, -170), 'StaminaUseObj', 'StaminaOff', 'StaminaHeld', 'StaminaAfter',
                          'StaminaNoUse')
    autos = summary_row('AutoUse', 'オート', (300, -170), 'AutoUseObj', 'AutoOff', 'AutoHeld', 'AutoAfter', 'AutoNoUse')
    spirit = image('SpiritInfo', A + 'boost_row', (300, 90), (560, 64), active=False, children=[
        image('SpiritInfoIcon', None, (-240, 0), (44, 44)),
        text('SpiritHeld', '', (-110, 0), (90, 44), 30, INK, 'Right'),
        text('SpiritUseNum', '', (-20, 0), (80, 40), 24, PINK, 'Center'),
        text('SpiritArrow', '→', (40, 0), (40, 44), 28, INK, 'Center'),
        rich(text('SpiritAfter', '', (120, 0), (110, 44), 30, INK, 'Left'))])
    panel = image('BoostPanel', A + 'boost_panel', (0, 0), (1400, 820), children=[
        text('BoostTitle', '', (0, 350), (900, 64), 44, INK, 'Center'),
        boosts, stamina, autos, spirit,
        text('BoostWarning', '', (0, -250), (1200, 40), 24, GREY, 'Center'),
        # The guide to boosts (its art is make_boost_parts.py's).
        image('BoostNavigation', A + 'navi_button', (640, 350), (56, 56), raycast=True, extra=[{'type': 'Tarsk.ButtonEvent'}]),
        image('BoostClose', A + 'button', (0, -335), (300, 90), raycast=True, extra=[{'type': 'Tarsk.ButtonEvent'}], children=[
            text('BoostCloseLabel', '閉じる', (0, 2), (260, 70), 36, '#FFFFFFFF', 'Center')])])
    comp = {'type': 'Tarsk.DeckConfirmUseBoostDialog', 'm_itemList': ['@Item%d' % i for i in range(6)],
            'm_titleText': '@BoostTitle', 'm_LiveBoostTitleObj': '@LiveBoostTitle', 'm_LiveBoostParentTransform': '@LiveBoosts',
            'm_AutoBoostParentTransform': '@AutoBoosts', 'm_MultiHideObjectList': ['@AutoBoosts', '@AutoUse'], 'm_NormalHideObjectList': [],
            'm_SpiritHideObjectList': [], 'm_WarningText': '@BoostWarning', 'm_StaminaUseBurstObj': '@StaminaUse',
            'm_StaminaUseObj': '@StaminaUseObj', 'm_StaminaUseNumText': '@StaminaUseObjNum', 'm_StaminaOffObj': '@StaminaOff',
            'm_StaminaText': '@StaminaHeld', 'm_StaminaAfterText': '@StaminaAfter', 'm_StaminaNoUseText': '@StaminaNoUse',
            'm_AutoUseObj': '@AutoUseObj', 'm_AutoUseNumText': '@AutoUseObjNum', 'm_AutoOffObj': '@AutoOff',
            'm_AutoText': '@AutoHeld', 'm_AutoAfterText': '@AutoAfter', 'm_AutoNoUseText': '@AutoNoUse',
            'm_SpiritInfoObj': '@SpiritInfo', 'm_SpiritIconImage': '@SpiritInfoIcon', 'm_SpiritUseNumText': '@SpiritUseNum',
            'm_SpiritText': '@SpiritHeld', 'm_SpiritAfterText': '@SpiritAfter', 'm_CloseButton': '@BoostClose',
            'm_NavigationButton': '@BoostNavigation'}
    return stretch('BoostDialog', [comp], [image('Veil', A + 'veil', fill=True, raycast=True), panel], active=False)


def patch():
    with open(SCENE) as f:
        scene = json.load(f)
    at = next(i for i, c in enumerate(scene['children']) if c['name'] == 'BoostDialog')
    made = dialog()
    # Paths from the template's root, where the dialog is a child.
    resolve({'name': scene['name'], 'components': [], 'children': [made]})
    scene['children'][at] = made
    with open(SCENE, 'w') as f:
        f.write(json.dumps(scene, indent=1, ensure_ascii=False) + '\n')


if __name__ == '__main__':
    make_art()
    patch()
