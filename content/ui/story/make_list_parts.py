#!/usr/bin/env python3
# Writes the story lists' small dialogs and views into content/ui/story/templates/ (built to
# UI/Story/): the refine dialog (laid out like the present box's filter dialog, with the group
# and read-state toggles), the voice confirmation dialog (the system dialog's layout with its
# two buttons) and a list entry's reward view.
import copy
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from uikit import image, node, text  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
UI = os.path.join(HERE, '..')
OUT = os.path.join(HERE, 'templates')
BANDS = ['トゥルーヴ', 'プロムレ', 'コルヴェンダ', 'ウルヴェナ']
READS = ['既読', '未読']


def load(path):
    with open(os.path.join(UI, path), encoding='utf-8') as f:
        return json.load(f)


def find(o, name):
    if o.get('name') == name:
        return o
    for c in o.get('children', []):
        r = find(c, name)
        if r:
            return r
    return None


def rename_refs(o, old, new):
    if isinstance(o, dict):
        return {k: rename_refs(v, old, new) for k, v in o.items()}
    if isinstance(o, list):
        return [rename_refs(v, old, new) for v in o]
    if isinstance(o, str) and o.startswith(old):
        return new + o[len(old):]
    return o


def toggles(box, prefix, labels, width, size=None, slots=None):
    first = copy.deepcopy(box['children'][0])
    box['children'] = []
    refs = []
    for i, label in enumerate(labels):
        name = prefix + str(i)
        dumped = json.dumps(first, ensure_ascii=False)
        t = json.loads(dumped.replace('/' + first['name'] + '"', '/' + name + '"').replace('/' + first['name'] + '/', '/' + name + '/'))
        t['name'] = name
        t['rect']['anchoredPosition'] = [(i - ((slots or len(labels)) - 1) / 2) * width, 0]
        if size:
            t['rect']['sizeDelta'] = [size, t['rect']['sizeDelta'][1]]
            find(t, 'Label')['rect']['sizeDelta'] = [size - 60, 64]
        lab = find(t, 'Label')
        lab['components'][1]['m_text'] = label
        lab['components'].append({'type': 'Tarsk.TextMeshUI'})
        box['children'].append(t)
        refs.append(t['name'])
    return refs


def refine_dialog():
    dialog = rename_refs(copy.deepcopy(find(load('presentbox/PresentBoxDialog.json'), 'NarrowDownDialog')), 'NarrowDownDialog/', '')
    dialog['name'] = 'StoryListRefineDialog'
    content = find(dialog, 'Content')
    kinds, expire = find(content, 'Kinds'), find(content, 'Expire')
    find(content, 'KindHeading')['components'][1]['m_text'] = 'グループ'
    find(content, 'ExpireHeading')['components'][1]['m_text'] = '既読状態'
    bands = toggles(kinds, 'Band', BANDS, 272, 256)
    reads = toggles(expire, 'Read', READS, 272, 256, 4)
    kinds['name'], expire['name'] = 'Bands', 'Reads'
    dialog = rename_refs(dialog, 'Panel/View/Content/Kinds/', 'Panel/View/Content/Bands/')
    dialog = rename_refs(dialog, 'Panel/View/Content/Expire/', 'Panel/View/Content/Reads/')
    base = 'Panel/View/Content/'
    kinds = find(dialog, 'Bands')
    kinds['components'][0]['m_list'] = [base + 'Bands/' + b for b in bands]
    find(dialog, 'Reads')['components'][0]['m_list'] = [base + 'Reads/' + r for r in reads]
    comp = dialog['components'][0]
    dialog['components'][0] = {
        'type': 'Lumeva.StoryListRefineDialog', 'm_escapeButton': comp['m_escapeButton'], 'm_appendButtonList': comp['m_appendButtonList'],
        'm_ScrollRect': comp['m_ScrollRect'], 'm_NarrowDownBandCheckBox': base + 'Bands', 'm_NarrowDownReadCheckBox': base + 'Reads',
        'm_AllSelectButton': comp['m_AllSelectButton'], 'm_AllReleaseButton': comp['m_AllReleaseButton'],
        'm_BandNameTextList': [base + 'Bands/' + b + '/Label' for b in bands]}
    find(dialog, 'Title')['components'][1]['m_text'] = 'ストーリーの絞り込み'
    dialog.pop('active', None)
    return dialog


def voice_confirm_dialog():
    dialog = load('dialogs/SystemDialog.json')
    dialog['name'] = 'StoryVoiceConfirmDialog'
    comp = dict(dialog['components'][0])
    comp['type'] = 'Tarsk.Scenes.StoryList.StoryVoiceConfirmDialog'
    comp['m_appendButtonList'] = comp['m_appendButtonList'][:2]
    dialog['components'][0] = comp
    return dialog


def reward_view():
    icon = load('presentbox/PresentBoxDialog.json')
    icon = rename_refs(copy.deepcopy(find(icon, 'RewardIcon')), 'Panel/List/View/Content/Cell/RewardIcon', 'RewardIcon')
    get = image('Get', 'UI/Story/mark_complete', size=(120, 60), active=False)
    filt = image('Filter', color='#00000080', size=(150, 150), active=False)
    return node('StoryListReward', size=(160, 200), comps=[
        {'type': 'Lumeva.StoryListReward', 'm_RewardIcon': 'RewardIcon', 'm_Get': 'Get', 'm_Filter': 'Filter', 'm_AmountText': 'Amount'}],
        children=[icon, filt, get, text('Amount', '', pos=(0, -85), size=(160, 36), font=26, align='Center')])


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, tree in (('StoryListRefineDialog', refine_dialog()), ('StoryVoiceConfirmDialog', voice_confirm_dialog()),
                       ('StoryListReward', reward_view())):
        with open(os.path.join(OUT, name + '.json'), 'w', encoding='utf-8') as f:
            json.dump(tree, f, ensure_ascii=False, indent=1)
            f.write('\n')


if __name__ == '__main__':
    main()
