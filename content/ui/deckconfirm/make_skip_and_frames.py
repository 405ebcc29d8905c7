#!/usr/bin/env python3
# Writes the deck confirmation's skip button, its live-type bonus line and its animator states
# into content/ui/scenes/DeckConfirmScene.json (the rest of the template is kept as it is):
# the boost, skip and auto buttons share the row beside the guest; the bonus line sits under
# the card row on the right; the frame's states (entry, exit, paging), the arrows', the
# deck-edit buttons' and the footer buttons' states are timelines with their notices. The
# skip button's art goes to content/ui/deckconfirm/art/. Run it after changing the layout here.
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from uikit import image, node, text, write_svg  # noqa: E402

from look import A, ART, HERE, SCENE, VIOLET, INK, WHITE  # noqa: E402,F401
ROW_Y = -262
# Boost, skip and auto: three buttons between the guest panel and the right edge.
BUTTON_W = 168
BUTTON_X = (479, 655, 831)


def make_art():
    write_svg(ART, 'skip_lock', 40, 40, '''  <rect x="8" y="18" width="24" height="18" rx="4" fill="#8A7A9C"/>
  <path d="M13 18 V13 a7 7 0 0 1 14 0 V18" fill="none" stroke="#8A7A9C" stroke-width="4"/>
  <circle cx="20" cy="27" r="3" fill="#FFFFFF"/>
''')
    write_svg(ART, 'skip_grayout', 168, 90, '''  <rect x="2" y="2" width="164" height="86" rx="43" fill="#3A2466" fill-opacity="0.45"/>
''')
    write_svg(ART, 'bonus_line', 560, 50, '''  <rect x="1" y="1" width="558" height="48" rx="24" fill="#FFFFFF" fill-opacity="0.9" stroke="#C9B4F5" stroke-width="2"/>
''')


def timeline(states, names_only=False):
    comps = [{'type': 'Lumeva.CardScreenTimeline', 'm_States': [
        {'m_Name': n, 'm_Length': length, 'm_Events': [{'m_Time': t, 'm_Function': f} for t, f in events]}
        for n, length, events in states]},
        {'type': 'Tarsk.AnimatorPlayerLite', 'm_StateInfoList': [{'m_StateName': n, 'm_Layer': 0} for n, _, _ in states]}]
    return comps


END = 'AnimationEvent_NotifyEnd'
VOID = 'AnimationEvent_NotifyVoid'
# FrameIn 0, FrameOut 1, ArrowIn 2, ArrowOut 3, MarkerIn 4, MarkerOut 5.
FRAME = [('FrameIn', 0.3, [(0.15, VOID), (0.3, END)]), ('FrameOut', 0.2, [(0.2, END)]),
         ('ArrowIn', 0.24, [(0.12, VOID), (0.24, END)]), ('ArrowOut', 0.24, [(0.12, VOID), (0.24, END)]),
         ('MarkerIn', 0.2, [(0.2, END)]), ('MarkerOut', 0.2, [(0.2, END)])]
ARROWS = [('Shown', 0.2, []), ('Unused', 0.0, []), ('Hidden', 0.2, [])]
BUTTONS = [('In', 0.2, []), ('Out', 0.2, [])]


def resize(n, x):
    n['rect']['sizeDelta'] = [BUTTON_W, 90]
    n['rect']['anchoredPosition'] = [x, ROW_Y]


def skip_button():
    def rect(n):
        n['rect'].update({'anchorMin': [0.5, 0.5], 'anchorMax': [0.5, 0.5]})
        return n
    return rect(image('Skip', A + 'button_sub', (BUTTON_X[1], ROW_Y), (BUTTON_W, 90), raycast=True,
                      extra=[{'type': 'Tarsk.ButtonEvent'}], children=[
        text('Label', 'スキップ', (-6, 0), (80, 56), 22, VIOLET, 'Center', 'DeckConfirm_SkipButton'),
        text('Tickets', '', (54, 0), (46, 56), 28, INK, 'Right'),
        image('GrayOut', A + 'skip_grayout', (0, 0), (BUTTON_W, 90), active=False),
        image('Lock', A + 'skip_lock', (-62, 0), (34, 34), active=False),
    ]))


def bonus_line():
    icons = []
    for i in range(3):
        icon = image('Type%d' % i, None, (-246 + 36 * i, 0), (32, 32), active=False,
                     extra=[{'type': 'Tarsk.DataNode.CardType', 'm_table': 'UI/Nodes/Tables/CardTypeIcon'}])
        icons.append(icon)
    line = image('LiveBonus', A + 'bonus_line', (620, -62), (560, 50), children=icons + [
        text('Total', '', (40, 0), (440, 44), 26, INK, 'Center')])
    return line


def patch_scene():
    with open(SCENE) as f:
        scene = json.load(f)
    kids = [c for c in scene['children'] if c['name'] not in ('Skip', 'LiveBonus')]
    by = {c['name']: c for c in kids}
    resize(by['Boost'], BUTTON_X[0])
    by['Boost']['children'][0]['rect'].update({'sizeDelta': [96, 56], 'anchoredPosition': [-28, 0]})
    by['Boost']['children'][0]['components'][1]['m_fontSize'] = 26
    by['Boost']['children'][1]['rect'].update({'sizeDelta': [60, 56], 'anchoredPosition': [46, 0]})
    resize(by['Auto'], BUTTON_X[2])
    by['Auto']['children'][0]['rect'].update({'sizeDelta': [108, 56], 'anchoredPosition': [-22, 0]})
    by['Auto']['children'][0]['components'][1]['m_fontSize'] = 20
    by['Auto']['children'][1]['rect'].update({'sizeDelta': [46, 56], 'anchoredPosition': [54, 0]})
    # Two-digit counts stay on one line.
    for button, child in (('Boost', 1), ('Auto', 1)):
        by[button]['children'][child]['components'][1]['m_enableWordWrapping'] = False
        by[button]['children'][child]['components'][1]['m_fontSize'] = 28
    at = kids.index(by['Auto'])
    kids.insert(at, skip_button())
    kids.insert(kids.index(by['EventBonus']) + 1, bonus_line())
    for name, states in (('Title', FRAME), ('LeftArrow', ARROWS), ('Buttons', BUTTONS), ('Live', BUTTONS)):
        n = by[name]
        n['components'] = [c for c in n['components'] if c['type'] not in ('Lumeva.CardScreenTimeline', 'Tarsk.AnimatorPlayerLite')]
        n['components'] += timeline(states)
    scene['children'] = kids
    for comp in scene['components']:
        if comp['type'] == 'Tarsk.Scenes.DeckConfirm.DeckConfirmController':
            comp.update({'m_SkipButton': '.', 'm_SkipDialogTemplate': 'liverestart/LiveSkipDialog', 'm_LiveTypeBonus': '.',
                         'm_Animation': 'Title', 'm_ArrowAnimator': 'LeftArrow', 'm_RightButtonAnimator': 'Buttons',
                         'm_FooterButtonAnimator': 'Live'})
    comps = [c for c in scene['components'] if c['type'] not in ('LiveSkipButton', 'Tarsk.Scenes.DeckConfirm.DeckConfirmLiveTypeBonus')]
    at = next(i for i, c in enumerate(comps) if c['type'] == 'Tarsk.Scenes.DeckConfirm.DeckConfirmController')
    comps[at:at] = [
        {'type': 'LiveSkipButton', 'm_SkipButton': 'Skip', 'm_SkipTicketValue': 'Skip/Tickets', 'm_SkipButtonGrayOutObj': 'Skip/GrayOut',
         'm_SkipLockObj': 'Skip/Lock'},
        {'type': 'Tarsk.Scenes.DeckConfirm.DeckConfirmLiveTypeBonus',
         'm_TypeBonusIconList': ['LiveBonus/Type%d' % i for i in range(3)], 'm_TypeBonusTotalValueText': 'LiveBonus/Total'}]
    scene['components'] = comps
    with open(SCENE, 'w') as f:
        json.dump(scene, f, ensure_ascii=False, indent=1)
        f.write('\n')


if __name__ == '__main__':
    make_art()
    patch_scene()
