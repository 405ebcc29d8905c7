#!/usr/bin/env python3
# Writes the deck confirmation's boost parts beside the boost grid (content/ui/scenes/
# DeckConfirmScene.json; the rest of the template is kept as it is, the grid is
# make_boost_dialog.py's): the boost display (what the live spends: the stamina step and the
# auto tickets, or the event stamina) and the stamina step button in the strip under the
# boost, skip and auto buttons; the auto button's navigation button and its selected look; the
# dialog of the live (or auto) boosts alone; the two questions asked before a live that
# spends a boost or event stamina, each with a box for not asking again. Run it after
# make_boost_dialog.py and after changing the layout here.
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from uikit import image, node, resolve, stretch, text, write_svg  # noqa: E402
from make_boost_dialog import ITEM_W, item  # noqa: E402

from look import A, ART, HERE, SCENE, VIOLET, INK, PINK, GREY, WHITE  # noqa: E402,F401
STRIP_Y = -338  # under the boost, skip and auto buttons (at -262), over the live button


def make_art():
    write_svg(ART, 'use_strip', 340, 56, '''  <rect x="1" y="1" width="338" height="54" rx="27" fill="#ffffff" fill-opacity="0.92" stroke="#c9b4f5" stroke-width="2"/>
''')
    write_svg(ART, 'navi_button', 44, 44, '''  <circle cx="22" cy="22" r="20" fill="#ffffff" stroke="#8a63e8" stroke-width="3"/>
  <text x="22" y="30" font-family="sans-serif" font-size="24" font-weight="bold" fill="#8a63e8" text-anchor="middle">?</text>
''')
    write_svg(ART, 'auto_on', 168, 90, '''  <rect x="3" y="3" width="162" height="84" rx="42" fill="#ffe0ee" fill-opacity="0.5" stroke="#ff6fa3" stroke-width="5"/>
''')
    write_svg(ART, 'step_mark', 20, 20, '''  <circle cx="10" cy="10" r="8" fill="#e83f86"/>
''')
    write_svg(ART, 'check_box', 56, 56, '''  <rect x="3" y="3" width="50" height="50" rx="10" fill="#ffffff" stroke="#8a63e8" stroke-width="4"/>
''')
    write_svg(ART, 'check_mark', 56, 56, '''  <path d="M13 29 L24 40 L44 16" fill="none" stroke="#e83f86" stroke-width="7" stroke-linecap="round" stroke-linejoin="round"/>
''')


def grey_part(name, pos, size, children, active=True):
    # A group that greys as one (its own GrayoutUI).
    return node(name, pos, size, [{'type': 'Tarsk.GrayoutUI'}], children, active=active)


def boost_use():
    # LP: step, status, held | AUTO: tickets, status, held; or the event stamina alone.
    def part(p, label, x, label_w, label_font, label_colour):
        return grey_part('Use' + p, (x, 0), (170, 56), [
            text('Use' + p + 'Label', label, (-85 + 10 + label_w // 2, 0), (label_w, 40), label_font, label_colour, 'Center'),
            node('Use' + p + 'Number', (-20 + label_w // 2, 0), (56, 40), [], [
                text('Use' + p + 'Times', '×', (-16, 0), (24, 40), 20, PINK, 'Center'),
                text('Use' + p + 'Use', '', (12, 0), (32, 40), 24, PINK, 'Left')]),
            text('Use' + p + 'Status', '', (48, 11), (70, 24), 16, GREY, 'Center'),
            text('Use' + p + 'Held', '', (48, -12), (70, 26), 18, INK, 'Center')])
    stamina = part('Stamina', 'LP', -84, 36, 20, VIOLET)
    auto = part('Auto', 'AUTO', 86, 52, 16, PINK)
    spirit = grey_part('UseSpirit', (0, 0), (340, 56), [
        image('UseSpiritIcon', None, (-120, 0), (40, 40)),
        text('UseSpiritTimes', '×', (-70, 0), (30, 40), 22, PINK, 'Center'),
        text('UseSpiritUse', '', (-30, 0), (60, 40), 26, PINK, 'Left'),
        text('UseSpiritHeld', '', (90, 0), (120, 40), 24, INK, 'Right')], active=False)
    comp = {'type': 'Tarsk.Scenes.DeckConfirm.DeckConfirmUseBoostButton', 'm_Button': '@BoostUse',
            'm_StaminaObj': '@UseStamina', 'm_StaminaNumberObj': '@UseStaminaNumber',
            'm_StaminaUseText': '@UseStaminaUse', 'm_StaminaPossessionText': '@UseStaminaHeld',
            'm_StaminaStatusText': '@UseStaminaStatus', 'm_StaminaGrayout': '@UseStamina',
            'm_AutoNumberObj': '@UseAutoNumber', 'm_AutoUseText': '@UseAutoUse',
            'm_AutoPossessionText': '@UseAutoHeld', 'm_AutoStatusText': '@UseAutoStatus',
            'm_AutoGrayout': '@UseAuto', 'm_SpiritObj': '@UseSpirit', 'm_SpiritIconImage': '@UseSpiritIcon',
            'm_SpiritUseText': '@UseSpiritUse', 'm_SpiritPossessionText': '@UseSpiritHeld',
            'm_SpiritGrayout': '@UseSpirit'}
    # The stamina and auto parts stand together; the event stamina takes their place.
    both = node('UseBoth', (0, 0), (340, 56), [], [stamina, auto])
    n = image('BoostUse', A + 'use_strip', (567, STRIP_Y), (340, 56), raycast=True,
              extra=[{'type': 'Tarsk.ButtonEvent'}, comp], children=[both, spirit])
    n['rect'] = dict({'anchorMin': [0.5, 0.5], 'anchorMax': [0.5, 0.5]}, **n['rect'])
    return n


def stamina_step():
    comp = {'type': 'Tarsk.Scenes.DeckConfirm.DeckConfirmStaminaBoostButton', 'm_Button': '@StaminaStep',
            'm_SelectBoost2Obj': '@StepBoost2', 'm_SelectBoost3Obj': '@StepBoost3', 'm_StaminaText': '@StepText'}
    n = image('StaminaStep', A + 'button_sub', (831, STRIP_Y), (168, 56), raycast=True,
              extra=[{'type': 'Tarsk.ButtonEvent'}, comp], children=[
                  text('StepText', '', (-10, 0), (120, 40), 20, VIOLET, 'Center'),
                  image('StepBoost2', A + 'step_mark', (58, 8), (14, 14), active=False),
                  image('StepBoost3', A + 'step_mark', (58, -8), (14, 14), active=False)])
    n['rect'] = dict({'anchorMin': [0.5, 0.5], 'anchorMax': [0.5, 0.5]}, **n['rect'])
    return n


def auto_parts(auto):
    kids = [c for c in auto['children'] if c['name'] not in ('Select', 'Navigation')]
    select = image('Select', A + 'auto_on', (0, 0), (168, 90), active=False)
    navigation = image('Navigation', A + 'navi_button', (70, 34), (40, 40), raycast=True, extra=[{'type': 'Tarsk.ButtonEvent'}])
    auto['children'] = [select] + kids + [navigation]


def step_dialog():
    # The live boosts alone; each item is a toggle of the dialog's radio, standing for its step.
    items = []
    for i in range(3):
        it = item('Step%d' % i, False)
        it['components'].append({'type': 'Tarsk.DeckConfirmUseTicketButtonButton', 'm_button': '@Step%d' % i, 'm_UseTicket': i + 1})
        items.append(dict(it, rect=dict(it['rect'], anchoredPosition=[(i - 1) * 170, 10])))
    note = text('StepNote', 'ブーストの倍率だけ報酬と消費が増えます', (0, -190), (600, 36), 22, GREY, 'Center')
    panel = image('StepPanel', A + 'boost_panel', (0, 0), (760, 620), children=[
        text('StepTitle', '', (0, 250), (600, 60), 40, INK, 'Center')] + items + [note,
        image('StepClose', A + 'button', (0, -255), (280, 84), raycast=True, extra=[{'type': 'Tarsk.ButtonEvent'}], children=[
            text('StepCloseLabel', '閉じる', (0, 2), (240, 64), 34, WHITE, 'Center')])])
    comp = {'type': 'Tarsk.StaminaBoostDialog', 'm_itemList': ['@Step%d' % i for i in range(3)],
            'm_toggleRadio': '@StaminaBoostDialog', 'm_titleText': '@StepTitle', 'm_MultiHideObjectList': ['@StepNote'],
            'm_CloseButton': '@StepClose'}
    radio = {'type': 'Tarsk.ToggleRadio', 'm_list': ['@Step%d' % i for i in range(3)]}
    return stretch('StaminaBoostDialog', [comp, radio], [image('Veil', A + 'veil', fill=True, raycast=True), panel], active=False)


def check_box(prefix, label):
    box = image(prefix + 'CheckBox', A + 'check_box', (-230, -60), (56, 56), raycast=True, extra=[
        {'type': 'Tarsk.ButtonEvent'},
        {'type': 'Tarsk.ToggleButton', 'm_button': '@' + prefix + 'CheckBox', 'm_selectedImage': '@' + prefix + 'CheckMark'}],
        children=[image(prefix + 'CheckMark', A + 'check_mark', (0, 0), (56, 56), active=False),
                  text(prefix + 'CheckLabel', label, (250, 0), (420, 50), 28, INK, 'Left')])
    return box


def buttons(prefix):
    # Appended button 0 (no, grey) on the left, 1 (yes, pink) on the right.
    return [image(prefix + 'No', A + 'button_sub', (-170, -190), (300, 96), raycast=True, extra=[{'type': 'Tarsk.ButtonEvent'}],
                  children=[text(prefix + 'NoLabel', '', (0, 2), (260, 70), 32, VIOLET, 'Center')]),
            image(prefix + 'Yes', A + 'button', (170, -190), (300, 96), raycast=True, extra=[{'type': 'Tarsk.ButtonEvent'}],
                  children=[text(prefix + 'YesLabel', '', (0, 2), (260, 70), 32, WHITE, 'Center')])]


def confirm_panel(prefix, button_area=False):
    msg = text(prefix + 'Message', '', (0, 60), (820, 150), 30, INK, 'Center', wrap=True)
    # A dialog filled from a dialog row presses its one shown button from anywhere on the panel
    # (the area stays off while two are shown); it lies under the panel's own controls.
    area = [image(prefix + 'ButtonArea', color='#FFFFFF00', fill=True, raycast=True,
                  extra=[{'type': 'Tarsk.ButtonEventArea'}])] if button_area else []
    return image(prefix + 'Panel', A + 'dialog_panel', (0, 0), (960, 560), children=area + [
        text(prefix + 'Title', '', (0, 215), (820, 64), 40, INK, 'Center'), msg,
        check_box(prefix, '次回から表示しない')] + buttons(prefix))


def stamina_confirm():
    p = 'Stamina'
    comp = {'type': 'Tarsk.Scenes.DeckConfirm.DeckConfirmStaminaConfirmDialog', 'm_escapeButton': '@' + p + 'No',
            'm_appendButtonList': ['@' + p + 'No', '@' + p + 'Yes'], 'm_Title': '@' + p + 'Title', 'm_Message': '@' + p + 'Message',
            'm_ButtonImageList': ['@' + p + 'No', '@' + p + 'Yes'], 'm_ButtonTextList': ['@' + p + 'NoLabel', '@' + p + 'YesLabel'],
            'm_CheckBox': '@' + p + 'CheckBox', 'm_ButtonEventArea': '@' + p + 'ButtonArea'}
    return stretch('StaminaConfirmDialog', [comp], [image('Veil', A + 'veil', fill=True, raycast=True), confirm_panel(p, True)],
                   active=False)


def event_stamina_confirm():
    p = 'EventStamina'
    comp = {'type': 'Tarsk.EventStaminaConfirmDialog', 'm_escapeButton': '@' + p + 'No',
            'm_appendButtonList': ['@' + p + 'No', '@' + p + 'Yes'], 'm_TitleText': '@' + p + 'Title',
            'm_MessageText': '@' + p + 'Message', 'm_YesButtonText': '@' + p + 'YesLabel', 'm_NoButtonText': '@' + p + 'NoLabel',
            'm_CheckBox': '@' + p + 'CheckBox'}
    return stretch('EventStaminaConfirmDialog', [comp], [image('Veil', A + 'veil', fill=True, raycast=True), confirm_panel(p)],
                   active=False)


def place(children, made, after):
    names = [c['name'] for c in children]
    if made['name'] in names:
        children[names.index(made['name'])] = made
    else:
        children.insert(names.index(after) + 1, made)


def patch():
    with open(SCENE) as f:
        scene = json.load(f)
    kids = scene['children']
    auto_parts(next(c for c in kids if c['name'] == 'Auto'))
    parts = [(boost_use(), 'Auto'), (stamina_step(), 'BoostUse'), (step_dialog(), 'BoostDialog'),
             (stamina_confirm(), 'StaminaBoostDialog'), (event_stamina_confirm(), 'StaminaConfirmDialog')]
    for made, after in parts:
        resolve({'name': scene['name'], 'components': [], 'children': [made]})
        place(kids, made, after)
    comps = {c['type']: c for c in scene['components']}
    comps['Tarsk.Scenes.DeckConfirm.DeckConfirmAutoPlayButton'].update({'m_NavigationButton': 'Auto/Navigation', 'm_SelectObj': 'Auto/Select'})
    comps['Tarsk.Scenes.DeckConfirm.DeckConfirmController'].update({
        'm_BoostUseButton': 'BoostUse', 'm_StaminaBoostButton': 'StaminaStep', 'm_StaminaBoostDialog': 'StaminaBoostDialog',
        'm_StaminaConfirmDialog': 'StaminaConfirmDialog', 'm_EventStaminaConfirmDialog': 'EventStaminaConfirmDialog'})
    with open(SCENE, 'w') as f:
        f.write(json.dumps(scene, indent=1, ensure_ascii=False) + '\n')


if __name__ == '__main__':
    make_art()
    patch()
