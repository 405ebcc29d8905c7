#!/usr/bin/env python3
# Writes the pickup member dialog (Dialogs/Pickup of content/ui/scenes/GachaScene.json): the card
# detail's own card view (its card with both sides, page marker, pager arrows, name plate, status
# and profile panels with their tabs), copied from content/ui/scenes/CardDetailScene.json, in a
# window with its title and close button. The enlarged view, the card animation and the effect
# replay belong to the card detail screen and stay there. The card carries a grey-out and its
# overlay, which the dialog turns on for a card the player does not own. The same window stands
# alone as content/ui/gacha/window/PickupMemberWindow.json (read as gacha/PickupMemberWindow),
# which the reward detail's micro scene takes for a card reward. Run it after changing the card
# detail's view or the window here.
import copy
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
SCENES = os.path.join(HERE, '..', 'scenes')
GACHA = os.path.join(SCENES, 'GachaScene.json')
WINDOW = os.path.join(HERE, 'window', 'PickupMemberWindow.json')
DETAIL = os.path.join(SCENES, 'CardDetailScene.json')
PREFIX = 'Dialogs/Pickup'
FRAME = PREFIX + '/Panel/Frame'
SCALE = 0.8
# The card detail screen's buttons over the card: their overlays are the screen's; and the glow
# behind a card that grows beyond level 99, drawn with the growth screens' art.
DROPPED = ('Layout/CardArea/Card/Buttons', 'Layout/CardGlow')
DROPPED_FIELDS = {
    'Lumeva.Scenes.CardDetail.CardDetailLayout': ('m_expansionButtonEvent', 'm_cardAnimeEvent', 'm_cardEffectEvent',
                                                  'm_cardDetailExpansionControll', 'm_cardAnimeControll',
                                                  'm_cardDetailEffectControll', 'm_trainingEffectControll'),
    'Lumeva.Scenes.CardDetail.CardDetailIconLayout': ('m_CardEffect',),
}


def child(n, name):
    return next(c for c in n.get('children', []) if c['name'] == name)


def layout_copy():
    with open(DETAIL, encoding='utf-8') as f:
        detail = json.load(f)
    layout = copy.deepcopy(child(detail, 'Layout'))

    def drop(n, path):
        n['children'] = [c for c in n.get('children', []) if '/'.join(path + [c['name']]) not in DROPPED]
        for c in n['children']:
            drop(c, path + [c['name']])
    drop(layout, ['Layout'])

    def moved(v):
        if isinstance(v, list):
            return [moved(x) for x in v]
        if isinstance(v, dict):
            return {k: moved(x) for k, x in v.items()}
        if isinstance(v, str) and (v == 'Layout' or v.startswith('Layout/')):
            return FRAME + '/' + v
        return v

    def rewrite(n):
        for comp in n.get('components', []):
            for k in DROPPED_FIELDS.get(comp['type'], ()):
                comp.pop(k, None)
            for k in list(comp):
                comp[k] = moved(comp[k])
        for c in n.get('children', []):
            rewrite(c)
    rewrite(layout)
    add_grayout(layout)
    return layout


# The card's grey-out: the control on the card and a dark veil over its picture, hidden until
# the view greys out.
def add_grayout(layout):
    card = child(child(layout, 'CardArea'), 'Card')
    path = FRAME + '/Layout/CardArea/Card'
    card['components'] = [c for c in card['components'] if c['type'] != 'Tarsk.GrayoutUI'] + [{'type': 'Tarsk.GrayoutUI'}]
    big = next(c for c in card['components'] if c['type'] == 'Lumeva.Scenes.CardDetail.BigCardIconLayout')
    big.update({'m_Grayout': path, 'm_GrayoutImage': path + '/Grayout'})
    veil = {'name': 'Grayout', 'rect': {'anchorMin': [0, 0], 'anchorMax': [1, 1], 'sizeDelta': [0, 0], 'anchoredPosition': [0, 0]},
            'components': [{'type': 'CanvasRenderer'}, {'type': 'Image', 'm_RaycastTarget': False, 'm_Color': '#140A1A80'}],
            'active': False, 'children': []}
    kept = [c for c in card['children'] if c['name'] != 'Grayout']
    at = next((i for i, c in enumerate(kept) if c['name'] == 'Favorite'), len(kept))
    card['children'] = kept[:at] + [veil] + kept[at:]


def main():
    with open(GACHA, encoding='utf-8') as f:
        gacha = json.load(f)
    dialogs = child(gacha, 'Dialogs')
    pickup = child(dialogs, 'Pickup')
    backdrop = child(pickup, 'Backdrop')
    old_panel = child(pickup, 'Panel')
    title = copy.deepcopy(child(old_panel, 'Title'))
    close = copy.deepcopy(child(old_panel, 'Close'))
    title['rect']['anchoredPosition'] = [0, 470]
    title['rect']['sizeDelta'] = [1100, 72]
    # Beside the view's tabs, under the name plate.
    close['rect']['anchoredPosition'] = [-480, -385]
    close['rect']['sizeDelta'] = [360, 100]
    frame = {'name': 'Frame', 'rect': {'anchoredPosition': [0, 15], 'sizeDelta': [1920, 1080], 'scale': [SCALE, SCALE, 1]},
             'components': [], 'children': [layout_copy()]}
    # The large window of the catalog screens: a low title bar and no divider across the view.
    components = copy.deepcopy(old_panel['components'])
    for comp in components:
        if comp['type'] == 'Image':
            comp['m_Sprite'] = 'UI/Art/catalog_window'
    panel = {'name': 'Panel', 'rect': {'anchoredPosition': [0, 0], 'sizeDelta': [1640, 1040]}, 'components': components,
             'children': [title, frame, close]}
    pickup['children'] = [backdrop, panel]
    comp = next(c for c in pickup['components'] if c['type'] == 'Lumeva.Scenes.Gacha.PickupMemberDialog')
    for k in [k for k in comp if k != 'type']:
        del comp[k]
    comp.update({'m_escapeButton': PREFIX + '/Panel/Close', 'm_InputGestureRect': FRAME + '/Layout/CardArea/Card',
                 'm_TitleText': PREFIX + '/Panel/Title', 'm_cardDetailLayout': FRAME + '/Layout'})
    with open(GACHA, 'w', encoding='utf-8') as f:
        f.write(json.dumps(gacha, indent=1, ensure_ascii=False) + '\n')
    write_window()


# The window as a template of its own, from the gacha top's: its references from its own root.
# Alone: python3 -c 'import make_pickup; make_pickup.write_window()'.
def write_window():
    with open(GACHA, encoding='utf-8') as f:
        pickup = child(child(json.load(f), 'Dialogs'), 'Pickup')

    def rebased(v):
        if isinstance(v, list):
            return [rebased(x) for x in v]
        if isinstance(v, dict):
            return {k: rebased(x) for k, x in v.items()}
        if isinstance(v, str) and v == PREFIX:
            return '.'
        if isinstance(v, str) and v.startswith(PREFIX + '/'):
            return v[len(PREFIX) + 1:]
        return v
    window = rebased(copy.deepcopy(pickup))
    window['name'] = 'PickupMemberWindow'
    os.makedirs(os.path.dirname(WINDOW), exist_ok=True)
    with open(WINDOW, 'w', encoding='utf-8') as f:
        f.write(json.dumps(window, indent=1, ensure_ascii=False) + '\n')


if __name__ == '__main__':
    main()
