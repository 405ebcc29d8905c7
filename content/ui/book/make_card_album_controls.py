#!/usr/bin/env python3
# Writes the card album tab's controls into MemberIllustrateCharaTop.json: the sort bar (a copy
# of the member list's, Top/SortMenu of content/ui/scenes/MemberListScene.json) above the
# card grid, and the card dialog a tapped card opens (a copy of the gacha's featured-members
# dialog, Dialogs/Pickup of content/ui/scenes/GachaScene.json) with the sort dialog's root.
# Run it after changing either source.
import copy
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
SCENES = os.path.join(HERE, '..', 'scenes')
PAGE = os.path.join(HERE, 'MemberIllustrateCharaTop.json')
SORT_SOURCE, SORT_TARGET = 'Top/SortMenu', 'Panel/Album/SortMenu'


def load(path):
    with open(path, encoding='utf-8') as f:
        return json.load(f)


def find(n, path):
    for name in path.split('/'):
        n = next(c for c in n.get('children', []) if c['name'] == name)
    return n


def moved(v, source, target):
    if isinstance(v, str) and (v == source or v.startswith(source + '/')):
        return target + v[len(source):]
    if isinstance(v, list):
        return [moved(x, source, target) for x in v]
    return v


def rewrite(n, source, target):
    for comp in n.get('components', []):
        for k in list(comp):
            comp[k] = moved(comp[k], source, target)
    for c in n.get('children', []):
        rewrite(c, source, target)


def place(album, name, position, size):
    rect = find(album, name)['rect']
    rect['anchoredPosition'], rect['sizeDelta'] = position, size


def main():
    page = load(PAGE)
    album = find(page, 'Panel/Album')
    sort = copy.deepcopy(find(load(os.path.join(SCENES, 'MemberListScene.json')), SORT_SOURCE))
    rewrite(sort, SORT_SOURCE, SORT_TARGET)
    sort['rect'] = {'anchoredPosition': [0, 258], 'sizeDelta': sort['rect']['sizeDelta'], 'scale': [0.9, 0.9, 1]}
    album['children'] = [c for c in album['children'] if c['name'] != 'SortMenu'] + [sort]
    place(album, 'Progress', [0, 334], [940, 50])
    place(album, 'Cards', [0, -90], [960, 560])

    pickup = copy.deepcopy(find(load(os.path.join(SCENES, 'GachaScene.json')), 'Dialogs/Pickup'))
    dialogs = {'name': 'Dialogs', 'rect': {'anchorMin': [0, 0], 'anchorMax': [1, 1], 'sizeDelta': [0, 0]}, 'children': [pickup]}
    page['children'] = [c for c in page['children'] if c['name'] != 'Dialogs'] + [dialogs]

    controller = next(c for c in page['components'] if c['type'].endswith('.MemberIllustrateCharaTopController'))
    controller.update({'m_Menu': SORT_TARGET, 'm_PickupMemberDialog': 'Dialogs/Pickup',
                       'm_SortDialogTemplate': 'UI/Menus/MemberSortDialog', 'm_DialogRoot': 'Dialogs'})
    with open(PAGE, 'w', encoding='utf-8') as f:
        json.dump(page, f, ensure_ascii=False, indent=1)
        f.write('\n')


if __name__ == '__main__':
    main()
