#!/usr/bin/env python3
# The reward overlay's lists and card: six list tabs, the list narrowed to the left of the panel
# with rows showing the category, title, reward icon (greyed and without its duplicate-card
# badge once obtained), the reward's name on two lines and its amount, and at the right the
# next card of the list (the card panel of the card detail screen, from
# content/ui/scenes/CardDetailScene.json, without its pager; with that screen's enlarged view,
# card animation and reveal replay) with its title, list title and obtained mark. The
# duplicate-card badge's art comes with make_next_reward.py. Rewrites those parts of
# content/ui/scenes/EventRewardScene.json (the rest of the template is kept as it is), so it
# can be run again.
import copy
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..'))
from uikit import image, node, text, write_svg  # noqa: E402

SCENES = os.path.join(HERE, '..', 'scenes')
TOP = os.path.join(SCENES, 'EventRewardScene.json')
CARD = os.path.join(SCENES, 'CardDetailScene.json')
ART = os.path.join(HERE, 'art')
WHITE, INK, PINK, SOFT = '#FFFFFFFF', '#3B2D7AFF', '#F0468FFF', '#8A7FB8FF'
PANEL = 'Dialog/Panel'
ROW = PANEL + '/List/View/Content/Row'
VIEW = PANEL + '/CardView'
TABS = 6
LIST_W, LIST_X = 960, -250


def child(n, name):
    return next(c for c in n.get('children', []) if c['name'] == name)


def make_art():
    write_svg(ART, 'card_view_panel', 460, 660, '''  <rect x="4" y="4" width="452" height="652" rx="28" fill="#FFFFFF" fill-opacity="0.94" stroke="#C9C2FF" stroke-width="4"/>
''')


def tabs(panel):
    bar = child(panel, 'Tabs')
    first = bar['children'][0]
    made = []
    width, step = 214, 226
    for i in range(TABS):
        tab = copy.deepcopy(first)
        tab['name'] = f'Tab{i}'
        tab['rect']['sizeDelta'] = [width, 76]
        tab['rect']['anchoredPosition'] = [round((i - (TABS - 1) / 2) * step), 0]
        for comp in tab['components']:
            for k, v in list(comp.items()):
                if isinstance(v, str) and v.startswith(PANEL + '/Tabs/Tab'):
                    rest = v.split('/', 4)[4] if v.count('/') >= 4 else ''
                    comp[k] = f'{PANEL}/Tabs/Tab{i}' + ('/' + rest if rest else '')
        made.append(tab)
    bar['children'] = made
    bar['components'][0]['m_list'] = [f'{PANEL}/Tabs/Tab{i}' for i in range(TABS)]


def row(panel):
    lst = child(panel, 'List')
    lst['rect']['sizeDelta'] = [LIST_W, 620]
    lst['rect']['anchoredPosition'] = [LIST_X, -80]
    empty = child(panel, 'Empty')
    empty['rect']['anchoredPosition'] = [LIST_X, -80]
    r = child(child(child(lst, 'View'), 'Content'), 'Row')
    r['rect']['sizeDelta'] = [LIST_W - 20, 116]
    keep = {c['name']: c for c in r['children']}
    bg, title, icon, name, got = (keep[k] for k in ('Bg', 'Title', 'Icon', 'Name', 'Got'))
    title['rect'].update({'anchoredPosition': [-330, -14], 'sizeDelta': [250, 52]})
    title['components'][1].update({'m_fontSize': 30, 'm_enableAutoSizing': True, 'm_fontSizeMin': 16, 'm_fontSizeMax': 30})
    category = text('Category', '', (-330, 30), (250, 30), 20, SOFT, 'Left')
    icon['rect']['anchoredPosition'] = [-140, 0]
    icon['children'] = [c for c in icon['children'] if c['name'] != 'CardExchange']
    badge = image('CardExchange', 'UI/Event/card_exchange_badge', (0, -40), (100, 40), active=False,
                  children=[text('Label', '', (12, 1), (64, 34), 24, WHITE, 'Center')])
    icon['children'].append(badge)
    icon_comps = [c for c in icon['components'] if c['type'] != 'Tarsk.GrayoutUI']
    icon_comps[0].update({'m_cardExchangeItemRoot': ROW + '/Icon/CardExchange', 'm_cardExchangeItemText': ROW + '/Icon/CardExchange/Label',
                          'm_GrayoutUI': ROW + '/Icon'})
    icon['components'] = icon_comps + [{'type': 'Tarsk.GrayoutUI'}]
    name['rect'].update({'anchoredPosition': [100, 0], 'sizeDelta': [330, 96]})
    name['components'][1].update({'m_fontSize': 28, 'm_fontSizeMin': 16, 'm_fontSizeMax': 28, 'm_enableWordWrapping': True,
                                  'm_enableAutoSizing': True})
    amount = text('Amount', '', (300, 0), (110, 50), 30, INK, 'Right')
    got['rect'].update({'anchoredPosition': [395, 0], 'sizeDelta': [130, 46]})
    r['children'] = [bg, category, title, icon, name, amount, got]
    cell = r['components'][0]
    cell.update({'m_Category': ROW + '/Category', 'm_RewardItemAmount': ROW + '/Amount', 'm_Grayout': ROW})
    r['components'] = [cell] + [{'type': 'Tarsk.GrayoutUI'}]


def rebase(n, old, new):
    # Turns the references under `old` (a path from the template's root) into references under `new`.
    def one(v):
        return new + v[len(old):] if isinstance(v, str) and (v == old or v.startswith(old + '/')) else v

    def value(v):
        if isinstance(v, list):
            return [value(x) for x in v]
        if isinstance(v, dict):
            return {k: value(x) for k, x in v.items()}
        return one(v)
    for comp in n.get('components', []):
        for k, v in list(comp.items()):
            if k != 'type':
                comp[k] = value(v)
    for c in n.get('children', []):
        rebase(c, old, new)


# The card detail screen's enlarged view, card animation and reveal replay, over the whole overlay.
OVERLAYS = ('Expansion', 'CardAnime', 'EffectReplay')


def card_overlays():
    with open(CARD, encoding='utf-8') as f:
        card_scene = json.load(f)
    made = []
    for name in OVERLAYS:
        n = copy.deepcopy(child(card_scene, name))
        rebase(n, name, 'Dialog/' + name)
        made.append(n)
    return made


def card_panel():
    with open(CARD, encoding='utf-8') as f:
        card_scene = json.load(f)
    area = copy.deepcopy(child(child(card_scene, 'Layout'), 'CardArea'))
    area['children'] = [c for c in area['children'] if c['name'] not in ('Pager', 'PageMarker')]
    big = child(area, 'Card')
    new = VIEW + '/Root/Card'
    rebase(area, 'Layout/CardArea', new)
    area['name'] = 'Card'
    area['rect'] = {'anchorMin': [0.5, 0.5], 'anchorMax': [0.5, 0.5], 'pivot': [0.5, 0.5], 'sizeDelta': [620, 850],
                    'anchoredPosition': [0, -4], 'scale': [0.6, 0.6, 1]}
    area['components'].append({'type': 'Lumeva.Event.EventCardView', 'm_CardTypeToggle': new + '/SideToggle', 'm_IconLayout': new,
                               'm_FavoriteButtonRoot': new + '/Card/Favorite', 'm_FavoriteToggleButton': new + '/Card/Favorite',
                               'm_FavoriteOnObject': new + '/Card/Favorite/On', 'm_ExpansionButtonEvent': new + '/Card/Buttons/Expansion',
                               'm_CardAnimeEvent': new + '/Card/Buttons/Anime', 'm_CardEffectEvent': new + '/Card/Buttons/Effect',
                               'm_CardDetailExpansionControll': 'Dialog/Expansion', 'm_CardAnimeControll': 'Dialog/CardAnime',
                               'm_CardDetailEffectControll': 'Dialog/EffectReplay'})
    root = node('Root', (0, 0), (460, 660), [], [
        area,
        text('Title', '', (0, 294), (400, 44), 30, PINK, 'Center'),
        image('Got', 'UI/Event/received_mark', (96, -110), (150, 52), active=False),
        text('EventTitle', '', (0, -294), (400, 40), 26, INK, 'Center'),
    ])
    view = image('CardView', 'UI/Event/card_view_panel', (490, -80), (460, 660), children=[root],
                 extra=[{'type': 'Lumeva.Event.Reward.EventRewardCardViewController', 'm_EventCardViewRoot': VIEW + '/Root',
                         'm_EventCardView': VIEW + '/Root/Card', 'm_TitleText': VIEW + '/Root/Title', 'm_GetImage': VIEW + '/Root/Got',
                         'm_RewardEventTitle': VIEW + '/Root/EventTitle'}])
    return view


def main():
    make_art()
    with open(TOP, encoding='utf-8') as f:
        top = json.load(f)
    dialog = child(top, 'Dialog')
    panel = child(dialog, 'Panel')
    tabs(panel)
    row(panel)
    panel['children'] = [c for c in panel['children'] if c['name'] != 'CardView'] + [card_panel()]
    dialog['children'] = [c for c in dialog['children'] if c['name'] not in OVERLAYS] + card_overlays()
    for comp in top['components']:
        if comp['type'] == 'Lumeva.EventRewardScene':
            comp['m_CardViewController'] = VIEW
    with open(TOP, 'w', encoding='utf-8') as f:
        json.dump(top, f, ensure_ascii=False, indent=1)
        f.write('\n')


if __name__ == '__main__':
    main()
