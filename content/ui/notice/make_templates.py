#!/usr/bin/env python3
# Writes the notice toasts' template content/ui/notice/NoticeChannels.json: the mission-clear,
# chat and special channels, each a full-screen layer with its window and row templates.
# Run it after changing a layout here; the JSON file is what the client reads.
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
INK = '#4A3A48FF'
PINK = '#E0457BFF'
WHITE = '#FFFFFFFF'
SOFT = '#8A7484FF'
# Head colours of the chat rows, per group category.
BANDS = [('OTHER', '#9A8CB8FF'), ('TRUV', '#FF6FA8FF'), ('PLOMRE', '#4FA3E8FF'), ('KORVENDA', '#F2A43CFF'),
         ('ULVENA', '#6CC48AFF')]


def rect(pos=(0, 0), size=(100, 100), anchor=None, pivot=None):
    r = {'anchoredPosition': list(pos), 'sizeDelta': list(size)}
    if anchor:
        r['anchorMin'], r['anchorMax'] = list(anchor[0]), list(anchor[1])
    if pivot:
        r['pivot'] = list(pivot)
    return r


def node(name, r, comps=None, children=None, active=True):
    n = {'name': name, 'rect': r, 'components': comps or []}
    if children:
        n['children'] = children
    if not active:
        n['active'] = False
    return n


def stretch(name, comps=None, children=None):
    return node(name, {'anchorMin': [0, 0], 'anchorMax': [1, 1], 'sizeDelta': [0, 0]}, comps, children)


def image(name, sprite, r, children=None, color=None, raycast=False, extra=None):
    img = {'type': 'Image', 'm_RaycastTarget': raycast}
    if sprite:
        img['m_Sprite'] = sprite
    if color:
        img['m_Color'] = color
    return node(name, r, [{'type': 'CanvasRenderer'}, img] + (extra or []), children)


def text(name, r, font, color=INK, align='Left', value='', wrap=False):
    t = {'type': 'Text', 'm_Color': color, 'm_fontSize': font, 'm_textAlignment': align, 'm_RaycastTarget': False,
         'm_text': value, 'm_isRichText': False, 'm_enableWordWrapping': wrap, 'm_enableAutoSizing': True,
         'm_fontSizeMin': max(12, font // 2), 'm_fontSizeMax': font}
    return node(name, r, [{'type': 'CanvasRenderer'}, t, {'type': 'Tarsk.TextMeshUI'}])


def icon(name, path, size):
    return node(name, rect(size=size), [{'type': 'Tarsk.RewardIcon', 'm_Core': path + '/Body', 'm_LoadingMark': path + '/Loading'}], [
        image('Frame', 'UI/Nodes/reward_frame', {'anchorMin': [0, 0], 'anchorMax': [1, 1], 'sizeDelta': [0, 0]}),
        node('Body', {'anchorMin': [0, 0], 'anchorMax': [1, 1], 'anchoredPosition': [0, 2], 'sizeDelta': [-size[0] // 4, -size[1] // 4]},
             [{'type': 'CanvasRenderer'}, {'type': 'Image', 'm_RaycastTarget': False, 'm_PreserveAspect': True},
              {'type': 'Tarsk.RewardIconCore', 'm_BodyImage': path + '/Body'}]),
        image('Loading', 'UI/Nodes/rarity_star', rect(size=(size[0] // 3, size[1] // 3)), color='#FFFFFF80')])


TOP = ([0.5, 1], [0.5, 1])


def mission_clear():
    base = 'MissionClear/Field/Window'
    row = base + '/Row'
    row_node = image('Row', 'UI/Notice/toast_panel', rect(size=(760, 120)), raycast=True, extra=[
        {'type': 'Tarsk.ButtonEvent'},
        {'type': 'Tarsk.Notice.MissionClearNoticeWindowItem', 'm_TitleText': row + '/Title', 'm_RewardIcon': row + '/Icon',
         'm_Event': row}], children=[
        image('Badge', 'UI/Notice/clear_badge', rect((-272, 26), (150, 44)), children=[
            text('Label', rect((20, 0), (96, 36)), 22, WHITE, 'Center', 'CLEAR!')]),
        text('Title', rect((-10, -18), (520, 54)), 30, INK),
        icon('Icon', row + '/Icon', (92, 92))])
    row_node['children'][2]['rect']['anchoredPosition'] = [316, 0]
    row_node['active'] = False
    window = node('Window', rect((0, -24), (760, 128), TOP, [0.5, 1]), [
        {'type': 'CanvasGroup'},
        {'type': 'Tarsk.Notice.MissionClearNoticeWindow', 'm_CanvasGroup': base, 'm_ItemAnchor': base + '/Items',
         'm_ItemCloneBase': row}], [
        node('Items', {'anchorMin': [0, 1], 'anchorMax': [1, 1], 'pivot': [0.5, 1], 'sizeDelta': [0, 0]},
             [{'type': 'VerticalLayoutGroup', 'm_Spacing': 8, 'm_ChildControlWidth': False, 'm_ChildControlHeight': False,
               'm_ChildForceExpandWidth': False, 'm_ChildForceExpandHeight': False}]),
        row_node])
    return stretch('MissionClear', [{'type': 'Tarsk.Notice.MissionClearNoticeChannel', 'm_FieldRect': 'MissionClear/Field',
                                     'm_HWindow': base, 'm_WindowIdleDuration': 2.0}], [stretch('Field', [], [window])])


def chat():
    base = 'Chat/Field/Window'
    parent = base + '/Items/Rows'
    child = base + '/ChildRow'
    child_node = image('ChildRow', 'UI/Notice/chat_row', rect(size=(760, 150)), raycast=True, extra=[
        {'type': 'Tarsk.ButtonEvent'}, {'type': 'Tarsk.InputGestureRect'},
        {'type': 'Tarsk.Notice.ChatNoticeWindowItemChild', 'm_GroupHead': child + '/Head', 'm_GroupIcon': child + '/Head/Icon',
         'm_NoticeValue': child + '/Value', 'm_Event': child, 'm_Frick': child,
         'm_SettingList': [{'Group': b, 'Gradation': c} for b, c in BANDS]}], children=[
        image('Head', 'UI/Notice/chat_head', rect((-300, 0), (128, 128)), color='#FF6FA8FF', children=[
            image('Icon', 'UI/Notice/chat_bubble', rect((0, 2), (76, 76)))]),
        text('Value', rect((76, 0), (580, 130)), 28, INK, 'Left', '', True)])
    child_node['active'] = False
    rows = node('Rows', {'anchorMin': [0, 1], 'anchorMax': [1, 1], 'pivot': [0.5, 1], 'sizeDelta': [0, 0]}, [
        {'type': 'VerticalLayoutGroup', 'm_Spacing': 8, 'm_ChildControlWidth': False, 'm_ChildControlHeight': False,
         'm_ChildForceExpandWidth': False, 'm_ChildForceExpandHeight': False},
        {'type': 'Tarsk.Notice.ChatNoticeWindowItemParent', 'm_Parent': parent, 'm_Prefab': child, 'NOTICE_STRING_MAX': 15}])
    window = node('Window', rect((0, -24), (760, 150), TOP, [0.5, 1]), [
        {'type': 'CanvasGroup'},
        {'type': 'Tarsk.Notice.ChatNoticeWindow', 'm_CanvasGroup': base, 'm_ItemAnchor': base + '/Items',
         'm_ItemCloneBase': parent}], [
        node('Items', {'anchorMin': [0, 1], 'anchorMax': [1, 1], 'pivot': [0.5, 1], 'sizeDelta': [0, 0]}, [], [rows]),
        child_node])
    return stretch('Chat', [{'type': 'Tarsk.Notice.ChatNoticeChannel', 'm_FieldRect': 'Chat/Field', 'm_Window': base,
                             'm_WindowIdleDuration': 2.0}], [stretch('Field', [], [window])])


def special():
    base = 'Special/Field/Window'
    row = base + '/Items/Card'
    card = node('Card', rect((0, -40), (420, 480)), [
        {'type': 'CanvasRenderer'}, {'type': 'Image', 'm_Color': '#FFFFFF00', 'm_RaycastTarget': True},
        {'type': 'Tarsk.ButtonEvent'},
        {'type': 'Tarsk.Notice.MissionClearSpecialNoticeWindowItem', 'm_CardIcon': row + '/Icon', 'm_CardName': row + '/Name',
         'm_ButtonEvent': row}], [
        icon('Icon', row + '/Icon', (320, 320)),
        text('Name', rect((0, -170), (440, 50)), 32, INK, 'Center'),
        text('Tap', rect((0, -214), (440, 32)), 22, SOFT, 'Center', 'TAP')])
    card['children'][0]['rect']['anchoredPosition'] = [0, 30]
    window = node('Window', rect((0, 0), (520, 620)), [
        {'type': 'CanvasGroup'},
        {'type': 'Tarsk.Notice.MissionClearSpecialNoticeWindow', 'm_CanvasGroup': base, 'm_ItemAnchor': base + '/Items',
         'm_ItemCloneBase': row, 'm_ItemCountLimit': 1, 'm_SlideY': 0}], [
        image('Panel', 'UI/Notice/special_panel', rect(size=(520, 620))),
        text('Title', rect((0, 262), (460, 64)), 36, WHITE, 'Center', 'SPECIAL REWARD'),
        stretch('Items', [], [card])])
    return stretch('Special', [{'type': 'Tarsk.Notice.MissionClearSpecialNoticeChannel', 'm_FieldRect': 'Special/Field',
                                'm_HWindow': base}], [stretch('Field', [
        {'type': 'CanvasRenderer'}, {'type': 'Image', 'm_Color': '#140A1A80', 'm_RaycastTarget': True}], [window])])


def exp_row(name, path, group=False):
    ring = path + '/Ring/Fill'
    item = {'type': 'Tarsk.Notice.GroupExpNoticeWindowItem', 'm_GroupName': path + '/Name', 'm_GroupIcon': path + '/Icon',
            'm_GroupRankText': path + '/Ring/Rank', 'm_GroupExpText': path + '/Exp', 'm_ExpGauge': path + '/Ring'}
    fill = [{'type': 'CanvasRenderer'},
            {'type': 'Image', 'm_Sprite': 'UI/Notice/exp_ring_fill', 'm_RaycastTarget': False,
             'm_Type': 3, 'm_FillMethod': 4, 'm_FillAmount': 0},
            {'type': 'Tarsk.TweenGauge', 'm_Image': ring}]
    extra = [item]
    children = [
        image('Icon', 'UI/Notice/group_mark', rect((-214, 0), (56, 56))),
        text('Name', rect((-40, 18), (260, 44)), 28, INK),
        text('Label', rect((-80, -24), (180, 34)), 22, SOFT, 'Left', 'RANK'),
        text('Exp', rect((90, -24), (140, 34)), 24, PINK, 'Right'),
        node('Ring', rect((204, 0), (88, 88)), [{'type': 'Tarsk.CircularGauge', 'm_TweenGauge': ring}], [
            image('Track', 'UI/Notice/exp_ring_track', rect(size=(88, 88))),
            node('Fill', rect(size=(88, 88)), fill),
            text('Rank', rect((0, 0), (70, 44)), 30, INK, 'Center')])]
    height = 112
    if group:
        # A group's row also hands the player's record of that group to the nodes below it: the
        # ring takes the group's colour, and a line under the texts shows the group's level gauge,
        # what its next level still needs (hidden at the highest) and its total experience.
        height = 136
        item['m_GroupDataNode'] = path
        extra.append({'type': 'Tarsk.GroupDataNode'})
        color = {'type': 'Tarsk.DataNode.GroupExpGaugeColor', 'm_Settings': 'UI/Nodes/Tables/GroupExpGaugeColor'}
        fill.append(color)
        bar = image('Bar', None, rect((-110, -52), (120, 8)), color='#EDE3EAFF', children=[
            image('Fill', None, {'anchorMin': [0, 0], 'anchorMax': [1, 1], 'sizeDelta': [0, 0]},
                  extra=[{'type': 'Tarsk.DataNode.GroupExpGauge'}, dict(color)])])
        bar['children'][0]['components'][1].update({'m_Type': 3, 'm_FillMethod': 0, 'm_FillAmount': 0})
        next_level = node('Next', rect((5, -52), (90, 24)), [{'type': 'Tarsk.DataNode.GroupExpToNextLevelLabel'}], [
            text('Word', rect((-22, 0), (46, 24)), 16, SOFT, 'Left', 'NEXT'),
            text('Value', rect((22, 0), (46, 24)), 16, PINK, 'Right')])
        next_level['children'][1]['components'].append({'type': 'Tarsk.DataNode.GroupExpToNextLevelValue'})
        total = node('Total', rect((105, -52), (90, 24)), [], [
            text('Word', rect((-25, 0), (40, 24)), 16, SOFT, 'Left', 'EXP'),
            text('Value', rect((20, 0), (50, 24)), 16, INK, 'Right')])
        total['children'][1]['components'].append({'type': 'Tarsk.DataNode.GroupTotalExp'})
        children += [bar, next_level, total]
    return image(name, 'UI/Notice/exp_row', rect(size=(520, height)), extra=extra, children=children)


def group_exp():
    base = 'GroupExp/Field/Window'
    row_path = base + '/Row'
    row = exp_row('Row', row_path, group=True)
    row['active'] = False
    # Rows stand from the top of the window down.
    row['rect'].update({'anchorMin': [0.5, 1], 'anchorMax': [0.5, 1], 'pivot': [0.5, 1]})
    player = exp_row('Player', 'GroupExp/Field/Player')
    player['rect'].update({'anchorMin': [1, 1], 'anchorMax': [1, 1], 'pivot': [1, 1], 'anchoredPosition': [-24, -24]})
    player['children'][1]['components'][1]['m_text'] = 'PLAYER'
    window = node('Window', {'anchorMin': [1, 1], 'anchorMax': [1, 1], 'pivot': [1, 1], 'anchoredPosition': [-24, -192],
                             'sizeDelta': [520, 192]}, [
        {'type': 'CanvasGroup'},
        {'type': 'Tarsk.Notice.GroupExpNoticeWindow', 'm_CanvasGroup': base, 'm_ItemAnchor': base + '/Items',
         'm_ItemCloneBase': row_path, 'm_DefaultWindowHeight': 136, 'm_ItemIntervalY': 8}], [
        node('Items', {'anchorMin': [0.5, 1], 'anchorMax': [0.5, 1], 'pivot': [0.5, 1], 'sizeDelta': [520, 0]}), row])
    box_path = 'GroupExp/Field/Box'
    box = image('Box', 'UI/Notice/exp_box', rect(size=(120, 64)), extra=[
        {'type': 'Tarsk.Notice.GroupExpNoticeExpBox', 'm_PlayerMark': box_path + '/Player', 'm_GroupMark': box_path + '/Group',
         'm_ExpText': box_path + '/Exp'}], children=[
        image('Player', 'UI/Notice/player_mark', rect((-36, 0), (36, 36))),
        image('Group', 'UI/Notice/group_mark', rect((-36, 0), (36, 36))),
        text('Exp', rect((16, 0), (70, 40)), 26, WHITE, 'Center')])
    return stretch('GroupExp', [{'type': 'Tarsk.Notice.GroupExpNoticeChannel', 'm_FieldRect': 'GroupExp/Field', 'm_Window': base,
                                 'm_PlayerExpWindow': 'GroupExp/Field/Player', 'm_ExpBoxCloneBase': box_path}],
                   [stretch('Field', [], [window, player, box])])


def write(path, data):
    with open(path, 'w', encoding='utf-8') as f:
        json.dump(data, f, ensure_ascii=False, indent=1)
        f.write('\n')


if __name__ == '__main__':
    write(os.path.join(HERE, 'NoticeChannels.json'), stretch('NoticeChannels', [], [mission_clear(), chat(), special(), group_exp()]))
