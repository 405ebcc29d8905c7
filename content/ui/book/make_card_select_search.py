#!/usr/bin/env python3
# Writes the character search window of the profile card selection (Search in
# ProfileCardSelect.json): a copy of the home preset editor's search window
# (Dialogs/CharaSearchDialog of content/ui/scenes/HomePresetScene.json), so both choose
# characters the same way. Run it after changing that window.
import copy
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
HOME = os.path.join(HERE, '..', 'scenes', 'HomePresetScene.json')
SELECT = os.path.join(HERE, 'ProfileCardSelect.json')
SOURCE = 'Dialogs/CharaSearchDialog'
TARGET = 'Search'


def child(n, name):
    return next(c for c in n.get('children', []) if c['name'] == name)


def moved(v):
    if isinstance(v, str) and (v == SOURCE or v.startswith(SOURCE + '/')):
        return TARGET + v[len(SOURCE):]
    if isinstance(v, list):
        return [moved(x) for x in v]
    return v


def main():
    with open(HOME, encoding='utf-8') as f:
        home = json.load(f)
    search = copy.deepcopy(child(child(home, 'Dialogs'), 'CharaSearchDialog'))

    def walk(n):
        for comp in n.get('components', []):
            for k in list(comp):
                comp[k] = moved(comp[k])
        for c in n.get('children', []):
            walk(c)
    walk(search)
    search['name'] = TARGET
    with open(SELECT, encoding='utf-8') as f:
        select = json.load(f)
    select['children'] = [c for c in select['children'] if c['name'] != TARGET] + [search]
    controller = next(c for c in select['components'] if c['type'] == 'Lumeva.ProfileCardSelect.ProfileCardSelectController')
    controller['m_searchDialog'] = TARGET
    controller['m_FilterButton'] = 'Panel/Filter'
    with open(SELECT, 'w', encoding='utf-8') as f:
        json.dump(select, f, ensure_ascii=False, indent=1)
        f.write('\n')


if __name__ == '__main__':
    main()
