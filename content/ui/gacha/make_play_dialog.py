#!/usr/bin/env python3
# Writes the item draw's result window (content/ui/dialogs/GachaPlayDialog.json): ten reward
# icon slots in two rows, each with its hidden, appearance and idle states, the window's opening
# state that asks for its sound, and the close button that joins the panel once the icons are in.
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..'))
from uikit import image, label_button, node, stretch, text  # noqa: E402

OUT = os.path.join(HERE, '..', 'dialogs', 'GachaPlayDialog.json')
SLOTS = 10


def states(path, *entries):
    return [{'type': 'Animator'},
            {'type': 'Lumeva.Scenes.Gacha.RevealTimeline', 'm_States': [
                {'m_Name': name, 'm_Length': length, 'm_Loop': loop, 'm_Events': events} for name, length, loop, events in entries]},
            {'type': 'Tarsk.AnimatorPlayer', 'm_Animator': path,
             'm_StateInfoList': [{'StateName': name, 'Layer': 0} for name, _, _, _ in entries]}]


def slot(i):
    path = 'Panel/Items/Item%d' % i
    icon = path + '/Icon'
    x, y = -440 + (i % 5) * 220, 110 - (i // 5) * 230
    reward = node('Icon', size=(160, 160), comps=[{'type': 'Tarsk.RewardIcon', 'm_Core': icon + '/Body', 'm_AmountRoot': icon + '/Amount',
                                                   'm_AmountText': icon + '/Amount/Text', 'm_LoadingMark': icon + '/Loading'}],
                  children=[image('Frame', 'UI/Nodes/reward_frame', fill=True),
                            image('Body', pos=(0, 2), size=(134, 134),
                                  extra=[{'type': 'Tarsk.RewardIconCore', 'm_BodyImage': icon + '/Body'}]),
                            image('Amount', 'UI/Gacha/plate', (0, -96), (150, 40),
                                  children=[text('Text', '', size=(140, 36), font=26, color='#FFFFFFFF', align='Center')]),
                            image('Loading', 'UI/Nodes/rarity_star', size=(40, 40), color='#FFFFFF80')])
    return node('Item%d' % i, (x, y), (180, 200),
                states(path, ('Hidden', 0.0, False, []), ('In', 0.3, False, []), ('Idle', 1.2, True, []))
                + [{'type': 'Lumeva.Scenes.Gacha.GachaPlayDialogItem', 'm_rewardIcon': icon, 'm_animatorPlayer': path}],
                [reward])


def main():
    panel = image('Panel', 'UI/Art/dialog_panel', size=(1240, 720),
                  extra=states('Panel', ('In', 0.4, False, [{'m_Time': 0.0, 'm_Function': 'AnimationEvent_PlaySoundKey',
                                                             'm_String': 'Open'}])),
                  children=[text('Title', '', (0, 292), (1100, 100), 46, '#FFFFFFFF', 'Center', text_id='GachaPlay_DialogInfomation'),
                            node('Items', size=(1200, 500), children=[slot(i) for i in range(SLOTS)])])
    close = label_button('Button', 'UI/Art/button_gray', '閉じる', (0, -280), (400, 110), 40)
    close['active'] = False
    root = stretch('GachaPlayDialog', [{'type': 'Lumeva.Scenes.Gacha.GachaPlayDialog', 'm_escapeButton': 'Button',
                                        'm_animatorPlayer': 'Panel', 'm_items': ['Panel/Items/Item%d' % i for i in range(SLOTS)],
                                        'm_delay': 0.2, 'm_root': 'Panel', 'm_button': 'Button'}],
                   [image('Backdrop', color='#140A1AA6', fill=True, raycast=True), panel, close], active=False)
    with open(OUT, 'w', encoding='utf-8') as f:
        f.write(json.dumps(root, indent=1, ensure_ascii=False) + '\n')


if __name__ == '__main__':
    main()
