#!/usr/bin/env python3
# Writes the goal dialog of a live (MusicGoalDialog.json) and its art (art/goal_*.svg): the
# player's three records with their standings, and four rows of live mission icons.
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
ART = os.path.join(HERE, 'art')
A = 'UI/MusicSelect/'
P = 'Panel/'
INK = '#4A3A48FF'
SOFT = '#8A7484FF'
PINK = '#E8428AFF'
WHITE = '#FFFFFFFF'


def svg(name, w, h, body):
    with open(os.path.join(ART, name + '.svg'), 'w') as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n{body}</svg>\n')


def make_art():
    svg('goal_record', 400, 150, '''  <rect x="2" y="2" width="396" height="146" rx="24" fill="#FBF3F9" stroke="#E6CFE0" stroke-width="3"/>
''')
    svg('goal_row', 1480, 170, '''  <rect x="2" y="2" width="1476" height="166" rx="26" fill="#FFFFFF" fill-opacity="0.9" stroke="#EAD7E6" stroke-width="3"/>
''')
    svg('goal_row_label', 200, 150, '''  <defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#B98CF0"/>
    <stop offset="1" stop-color="#8A5AD8"/></linearGradient></defs>
  <rect x="2" y="2" width="196" height="146" rx="22" fill="url(#g)"/>
''')
    svg('goal_clear', 120, 48, '''  <defs><linearGradient id="g" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="#FFC94A"/>
    <stop offset="1" stop-color="#F39A1E"/></linearGradient></defs>
  <rect x="2" y="2" width="116" height="44" rx="22" fill="url(#g)" stroke="#FFFFFF" stroke-width="3"/>
  <text x="60" y="32" font-family="DejaVu Sans" font-weight="bold" font-size="22" fill="#FFFFFF" text-anchor="middle">CLEAR</text>
''')
    svg('goal_condition', 150, 40, '''  <rect x="1" y="1" width="148" height="38" rx="19" fill="#4A3A48" fill-opacity="0.8"/>
''')


def rect(size, pos=(0, 0), stretch=False):
    if stretch:
        return {'anchorMin': [0, 0], 'anchorMax': [1, 1], 'sizeDelta': [0, 0]}
    return {'sizeDelta': list(size), 'anchoredPosition': list(pos)}


def img(sprite=None, color=None, ray=False):
    c = {'type': 'Image'}
    if sprite:
        c['m_Sprite'] = sprite
    if color:
        c['m_Color'] = color
    if not ray:
        c['m_RaycastTarget'] = False
    return [{'type': 'CanvasRenderer'}, c]


def text(t, size, color=INK, align='Center', text_id=None):
    out = [{'type': 'CanvasRenderer'},
           {'type': 'Text', 'm_text': t, 'm_Color': color, 'm_fontSize': size, 'm_textAlignment': align, 'm_RaycastTarget': False,
            'm_isRichText': False, 'm_enableAutoSizing': True, 'm_fontSizeMin': max(12, size // 2), 'm_fontSizeMax': size},
           {'type': 'Tarsk.TextMeshUI'}]
    if text_id:
        out.append({'type': 'Tarsk.TextIdAdapter', 'm_TextId': text_id})
    return out


def node(name, r, comps, children=None, active=True):
    n = {'name': name, 'rect': r, 'components': comps}
    if not active:
        n['active'] = False
    if children:
        n['children'] = children
    return n


def reward_icon(path):
    return node('RewardIcon', rect((120, 120), (0, 10)),
                [{'type': 'Tarsk.RewardIcon', 'm_Core': path + '/Body', 'm_LoadingMark': path + '/Loading', 'm_AmountRoot': path + '/Amount',
                  'm_AmountText': path + '/Amount/Text'}], [
        node('Frame', rect(None, stretch=True), img('UI/Nodes/reward_frame')),
        node('Body', {'anchorMin': [0, 0], 'anchorMax': [1, 1], 'anchoredPosition': [0, 2], 'sizeDelta': [-22, -22]},
             img() + [{'type': 'Tarsk.RewardIconCore', 'm_BodyImage': path + '/Body'}]),
        node('Loading', rect((36, 36)), img('UI/Nodes/rarity_star', '#FFFFFF80')),
        node('Amount', rect((104, 32), (0, -40)), img(color='#4A3A48B0'), [node('Text', rect((100, 32)), text('', 24, WHITE))]),
    ])


def goal_icon(path, x):
    name = path.rsplit('/', 1)[1]
    return node(name, rect((150, 150), (x, 0)),
                [{'type': 'Lumeva.MusicGoalIcon', 'm_achievementConditionValue': path + '/Condition/Text', 'm_rewardIcon': path + '/RewardIcon',
                  'm_clearObj': path + '/Clear', 'm_Button': path},
                 {'type': 'CanvasRenderer'}, {'type': 'Image', 'm_Color': '#FFFFFF00'}, {'type': 'Tarsk.ButtonEvent'}], [
        reward_icon(path + '/RewardIcon'),
        node('Condition', rect((150, 40), (0, -62)), img(A + 'goal_condition'), [node('Text', rect((140, 36)), text('', 24, WHITE))]),
        node('Clear', rect((120, 48), (36, 56)), img(A + 'goal_clear'), active=False),
    ])


ROWS = [('Score', 'MusicGoal_ScoreLabel', 'スコア', 'm_ScoreRankIconList', 4),
        ('Combo', 'MusicGoal_ComboLabel', 'コンボ', 'm_ComboIconList', 4),
        ('FullCombo', 'MusicGoal_FullComboLabel', 'フルコンボ', 'm_FullComboIconList', 4),
        ('Clear', 'MusicGoal_ClearLabel', 'クリア回数', 'm_ClearCountIconList', 4)]
RECORDS = [('ScoreRecord', 'MusicGoal_HighScore', 'ハイスコア'), ('ComboRecord', 'MusicGoal_MaxCombo', '最大コンボ'),
           ('ClearRecord', 'MusicGoal_ClearCount', 'クリア回数')]


def build():
    fields = {}
    records = []
    for k, (name, text_id, label) in enumerate(RECORDS):
        path = P + 'Records/' + name
        records.append(node(name, rect((400, 150), (-500 + 500 * k, 0)), img(A + 'goal_record'), [
            node('Label', rect((360, 40), (0, 46)), text(label, 28, SOFT, 'Center', text_id)),
            node('Value', rect((360, 56), (0, 6)), text('0', 46, INK)),
            node('Rate', rect((360, 40), (0, -46)), [], [
                node('Caption', rect((160, 36), (-90, 0)), text('上位', 24, SOFT, 'Right', 'MusicGoal_HighOrder')),
                node('Text', rect((180, 40), (80, 0)), text('', 30, PINK, 'Left'))]),
            node('NonPlay', rect((360, 40), (0, -46)), text('未プレイ', 26, SOFT, 'Center', 'MusicGoal_UnPlayed'), active=False),
        ]))
        fields.setdefault('rates', []).append(path)
    fields_map = {'m_ScoreRank': P + 'Records/ScoreRecord/Value', 'm_ScoreRankRate': P + 'Records/ScoreRecord/Rate/Text',
                  'm_ComboCount': P + 'Records/ComboRecord/Value', 'm_ComboCountRate': P + 'Records/ComboRecord/Rate/Text',
                  'm_ClearCount': P + 'Records/ClearRecord/Value', 'm_ClearCountRate': P + 'Records/ClearRecord/Rate/Text',
                  'm_NonPlayObjList': [p + '/NonPlay' for p in fields['rates']],
                  'm_AchieveRateObjList': [p + '/Rate' for p in fields['rates']]}
    rows = []
    for r, (name, text_id, label, field, count) in enumerate(ROWS):
        path = P + 'Goals/' + name
        icons = [goal_icon(f'{path}/Icon{i}', -300 + 270 * i) for i in range(count)]
        rows.append(node(name, rect((1480, 160), (0, 255 - 170 * r)), img(A + 'goal_row'), [
            node('Label', rect((200, 140), (-630, 0)), img(A + 'goal_row_label'), [node('Text', rect((180, 60)), text(label, 32, WHITE, 'Center', text_id))]),
        ] + icons))
        fields_map[field] = [f'{path}/Icon{i}' for i in range(count)]
    panel = node('Panel', rect((1600, 1030), (0, 0)), img(A + 'detail_panel', ray=True), [
        node('Attribute', rect((64, 64), (-720, 458)), img(A + 'detail_attribute')),
        node('Title', {'sizeDelta': [1200, 80], 'anchoredPosition': [-60, 458]}, text('', 46, WHITE, 'Left')),
        node('CloseButton', rect((88, 88), (728, 458)), img(A + 'detail_close', ray=True) + [{'type': 'Tarsk.ButtonEvent'}]),
        node('Records', rect((1480, 150), (0, 310)), [], records),
        node('Goals', rect((1480, 680), (0, -160)), [], rows),
    ])
    comp = {'type': 'Lumeva.MusicGoalDialog', 'm_escapeButton': P + 'CloseButton', 'm_MusicTitle': P + 'Title',
            'm_CardTypeIcon': P + 'Attribute'}
    comp.update(fields_map)
    root = {'name': 'MusicGoalDialog', 'active': False, 'rect': rect(None, stretch=True), 'components': [comp],
            'children': [node('Backdrop', rect(None, stretch=True), img(color='#140A1AB3', ray=True)), panel]}
    with open(os.path.join(HERE, 'MusicGoalDialog.json'), 'w') as f:
        json.dump(root, f, ensure_ascii=False, indent=1)
        f.write('\n')
    # The live result's mission step opens the same dialog under its own name.
    root['name'] = 'LiveResultMusicGoalDialog'
    with open(os.path.join(HERE, 'LiveResultMusicGoalDialog.json'), 'w') as f:
        json.dump(root, f, ensure_ascii=False, indent=1)
        f.write('\n')


if __name__ == '__main__':
    make_art()
    build()
