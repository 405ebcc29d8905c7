#!/usr/bin/env python3
# Writes the beginner missions' templates: content/ui/mission/BeginnerMissionDialog.json (the bingo
# sheet view with its result animation and the mission detail dialog) and
# content/ui/scenes/BeginnerMissionScene.json. Run it after changing a layout here; the JSON files
# are what the client reads.
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
SCENES = os.path.join(HERE, '..', 'scenes')
INK = '#4A3A48FF'
PINK = '#E8428AFF'
SOFT = '#8A7484FF'
WHITE = '#FFFFFFFF'
SHEET_COLORS = ['#FF8CBC59', '#6FB7FF59', '#F5B94A59']
FONT_COLORS = ['#B8336AFF', '#2F6FB8FF', '#A86A10FF']
LINE_COLORS = ['#FF6FA8E6', '#4F9DFFE6', '#F5A623E6']
DOT_COLORS = ['#FF6FA8FF', '#4F9DFFFF', '#F5A623FF']


def node(name, pos=(0, 0), size=(100, 100), comps=None, children=None, anchor=None, active=True):
    rect = {'anchoredPosition': list(pos), 'sizeDelta': list(size)}
    if anchor:
        rect['anchorMin'], rect['anchorMax'] = list(anchor[0]), list(anchor[1])
    n = {'name': name}
    if not active:
        n['active'] = False
    n['rect'] = rect
    n['components'] = comps or []
    if children:
        n['children'] = children
    return n


def stretch(name, comps=None, children=None, active=True):
    n = node(name, (0, 0), (0, 0), comps, children, ((0, 0), (1, 1)), active)
    return n


def image(name, sprite=None, pos=(0, 0), size=(100, 100), color=None, children=None, extra=None, raycast=False, active=True,
          fill=False):
    img = {'type': 'Image', 'm_RaycastTarget': raycast}
    if sprite:
        img['m_Sprite'] = sprite
    if color:
        img['m_Color'] = color
    if fill:
        img.update({'m_Type': 3, 'm_FillMethod': 0, 'm_FillOrigin': 0, 'm_FillAmount': 0})
    return node(name, pos, size, [{'type': 'CanvasRenderer'}, img] + (extra or []), children, active=active)


def text(name, value='', pos=(0, 0), size=(300, 50), font=32, color=INK, align='Center', rich=True, wrap=False, active=True):
    t = {'type': 'Text', 'm_text': value, 'm_Color': color, 'm_fontSize': font, 'm_textAlignment': align, 'm_RaycastTarget': False,
         'm_enableWordWrapping': wrap}
    if not rich:
        t['m_isRichText'] = False
    t.update({'m_enableAutoSizing': True, 'm_fontSizeMin': max(12, font // 2), 'm_fontSizeMax': font})
    return node(name, pos, size, [{'type': 'CanvasRenderer'}, t, {'type': 'Tarsk.TextMeshUI'}], active=active)


def button(name, sprite, label, pos, size=(300, 96), font=34, color=WHITE, active=True):
    return image(name, sprite, pos, size, extra=[{'type': 'Tarsk.ButtonEvent'}], raycast=True, active=active,
                 children=[text('Label', label, (0, 3), (size[0] - 24, size[1] - 16), font, color)])


def clear_clips(stamp, glow=None):
    # The animator states of a cell or a reward item, listed in the order of their index
    # (ClearIn 0, ClearBingo 1, ClearNone 2, Empty 3): the stamp pops in when the item is
    # cleared, a completed line's glow fades in, and every resting look puts the stamp back
    # at full size, so a state cut short leaves nothing half drawn.
    def keys(*pairs):
        return [{'m_Time': t, 'm_Value': v} for t, v in pairs]

    rest = [{'m_Target': stamp, 'm_Property': 'scale', 'm_Keys': keys((0, 1))},
            {'m_Target': stamp, 'm_Property': 'alpha', 'm_Keys': keys((0, 1))}]
    clear_in = [{'m_Target': stamp, 'm_Property': 'scale', 'm_Keys': keys((0, 1.6), (0.3, 1))},
                {'m_Target': stamp, 'm_Property': 'alpha', 'm_Keys': keys((0, 0), (0.3, 1))}]
    bingo = rest + ([{'m_Target': glow, 'm_Property': 'alpha', 'm_Keys': keys((0, 0), (0.25, 1))}] if glow else [])
    states = [('ClearIn', 0.3, clear_in), ('ClearBingo', 0.25 if glow else 0, bingo), ('ClearNone', 0, rest), ('Empty', 0, rest)]
    return [{'type': 'Animator'},
            {'type': 'Tarsk.KeyframeClips', 'm_States': [{'m_Name': n, 'm_Length': length, 'm_Tracks': tracks}
                                                         for n, length, tracks in states]},
            {'type': 'Tarsk.AnimatorPlayerLite', 'm_StateInfoList': [{'m_StateName': n, 'm_Layer': 0} for n, _, _ in states]}]


def display_clips(length):
    # The state "In" of the line-count and sheet-completion displays: the banner pops in and
    # stays for the rest of the state, which the result waits out before hiding it.
    keys = [{'m_Time': 0, 'm_Value': 1.4}, {'m_Time': 0.25, 'm_Value': 1}, {'m_Time': length, 'm_Value': 1}]
    return [{'type': 'Animator'},
            {'type': 'Tarsk.KeyframeClips', 'm_States': [{'m_Name': 'In', 'm_Length': length,
                                                          'm_Tracks': [{'m_Target': '', 'm_Property': 'scale', 'm_Keys': keys}]}]}]


def reward_icon(path, pos, size):
    # The reward icon of the shared node art: frame, body, loading mark and amount plate.
    s = size
    return node('RewardIcon', pos, (s, s), [
        {'type': 'Tarsk.RewardIcon', 'm_Core': path + '/Body', 'm_LoadingMark': path + '/Loading', 'm_AmountRoot': path + '/Amount',
         'm_AmountText': path + '/Amount/Text'},
        {'type': 'CanvasRenderer'}, {'type': 'Image', 'm_Color': '#FFFFFF00', 'm_RaycastTarget': True},
        {'type': 'Tarsk.ButtonEvent'}], [
        image('Frame', 'UI/Nodes/reward_frame', (0, 0), (s, s)),
        node('Body', (0, 2), (s - 20, s - 20), [{'type': 'CanvasRenderer'}, {'type': 'Image', 'm_RaycastTarget': False, 'm_PreserveAspect': True},
                                               {'type': 'Tarsk.RewardIconCore', 'm_BodyImage': path + '/Body'}]),
        image('Loading', 'UI/Nodes/rarity_star', (0, 0), (s * 0.3, s * 0.3), '#FFFFFF80'),
        image('Amount', None, (0, -s * 0.34), (s * 0.88, s * 0.27), '#4A3A48B0',
              children=[text('Text', '', (0, 0), (s * 0.86, s * 0.27), int(s * 0.19), WHITE)]),
    ])


def icon_button_fix(icon_node, path, show_detail=False):
    # The reward icon takes taps through its own button; with `show_detail` a tap or a long press
    # opens the reward's detail dialog by the icon itself.
    for c in icon_node['components']:
        if c['type'] == 'Tarsk.RewardIcon':
            c['m_Button'] = path
            if show_detail:
                c['m_enableShowDetail'] = True
    return icon_node


D = 'BingoDialog'          # the bingo dialog under the root
B = D + '/Panel'           # its panel
CELL = 236
STEP = 248
GRID_X, GRID_Y = -420, -34


def cell(i):
    row, col = divmod(i, 3)
    p = B + '/Board/Cell%d' % (i + 1)
    return node('Cell%d' % (i + 1), (GRID_X + (col - 1) * STEP, GRID_Y + (1 - row) * STEP), (CELL, CELL), [
        {'type': 'CanvasRenderer'}, {'type': 'Image', 'm_Sprite': 'UI/Mission/bingo_cell_frame_1', 'm_RaycastTarget': True},
        {'type': 'Tarsk.ButtonEvent'}] + clear_clips('Clear', 'Glow') + [
        {'type': 'Lumeva.Bingo.BingoCellItem', 'm_missionTitleText': p + '/Title', 'm_RewardIcon': p + '/RewardIcon',
         'm_ClearImage': p + '/Clear', 'm_missionProgressText': p + '/Progress', 'm_MissionProgressBar': p + '/Gauge/Fill',
         'm_CellButton': p, 'm_Frame': p, 'm_Cover': p + '/Cover', 'm_UnStartedObjects': p + '/UnStarted',
         'm_UnStartedCover': p + '/UnStarted/Cover', 'm_BingoLook': p + '/Glow', 'm_ClearCellAnimator': p,
         'm_ColorChangeObjects': [p + '/Title', p + '/Progress'], 'm_Settings': D}], [
        text('Title', '', (0, 76), (208, 60), 22, INK, 'Center', rich=False, wrap=True),
        icon_button_fix(reward_icon(p + '/RewardIcon', (0, -4), 96), p + '/RewardIcon'),
        image('Gauge', 'UI/Mission/gauge_track', (0, -72), (180, 14), children=[
            image('Fill', 'UI/Mission/gauge_fill', (0, 0), (180, 14), fill=True)]),
        text('Progress', '', (0, -98), (200, 32), 24, INK),
        image('Cover', 'UI/Mission/bingo_cell_cover', (0, 0), (CELL, CELL), '#FF8CBC59', active=False),
        image('Glow', 'UI/Mission/bingo_glow', (0, 0), (CELL + 16, CELL + 16), active=False),
        image('Clear', 'UI/Mission/bingo_clear_stamp', (44, -28), (120, 120), active=False),
        node('UnStarted', (0, 0), (CELL, CELL), [], [
            image('Cover', 'UI/Mission/bingo_cell_cover', (0, 0), (CELL, CELL), '#FF8CBC59'),
            image('Lock', 'UI/Mission/bingo_lock', (0, 0), (60, 70), '#FFFFFFD0')], active=False),
    ])


def reward_item(path, pos):
    # A reward with its obtained and greyed looks.
    return node('Reward', pos, (96, 96), clear_clips('Obtained/Stamp') + [
        {'type': 'Lumeva.Bingo.BingoClearRewardItem', 'm_ClearObj': path + '/Obtained', 'm_ClearBg': path + '/Bg',
         'm_RewardIcon': path + '/RewardIcon', 'm_UnStartedBg': path + '/Gray', 'm_ClearAnimator': path, 'm_Settings': D}], [
        image('Bg', 'UI/Mission/bingo_dot', (0, 0), (112, 112), '#FF8CBC59'),
        icon_button_fix(reward_icon(path + '/RewardIcon', (0, 0), 88), path + '/RewardIcon', show_detail=True),
        image('Gray', 'UI/Mission/bingo_cell_cover', (0, 0), (96, 96), '#5A4A5899', active=False),
        node('Obtained', (0, 0), (96, 96), [], [
            image('Stamp', 'UI/Mission/bingo_clear_stamp', (0, 0), (92, 92))], active=False),
    ])


def line_template():
    p = B + '/Lines/Template'
    return node('Template', (0, 0), (760, 104), [
        {'type': 'CanvasRenderer'}, {'type': 'Image', 'm_Sprite': 'UI/Mission/bingo_reward_row', 'm_RaycastTarget': False},
        {'type': 'Lumeva.Bingo.BingoScrollItem', 'm_MissionTitleText': p + '/Title', 'm_LivelyDot': p + '/Dot',
         'm_BingoReward': p + '/Reward'}], [
        text('Title', '', (-300, 0), (136, 60), 30, PINK),
        text('Caption', 'ビンゴ達成でもらえる', (60, 0), (420, 50), 28, SOFT, 'Left'),
        reward_item(p + '/Reward', (300, 0)),
        image('Dot', 'UI/Mission/bingo_dot', (-300, -58), (14, 14), '#FFB3CDFF'),
    ], active=False)


def sheet_template():
    p = B + '/Sheets/Template'
    return node('Template', (0, 0), (112, 112), [
        {'type': 'CanvasRenderer'}, {'type': 'Image', 'm_Sprite': 'UI/Mission/bingo_sheet_progress', 'm_RaycastTarget': True},
        {'type': 'Tarsk.ButtonEvent'},
        {'type': 'Lumeva.Bingo.BingoSheetScrollItem', 'm_FrameImage': p,
         'm_FrameOnSprites': ['UI/Mission/bingo_sheet_on'] * 3, 'm_FrameOffSprites': ['UI/Mission/bingo_sheet_off'] * 3,
         'm_FrameProgressSprites': ['UI/Mission/bingo_sheet_progress'] * 3, 'm_DotColors': DOT_COLORS,
         'm_ClearImageObj': p + '/Clear', 'm_ClearImage': p + '/Clear', 'm_BaloonTipsObj': p + '/Balloon',
         'm_BalloonText': p + '/Balloon/Text', 'm_LivelyDotImage': p + '/Dot', 'm_ClearAnimObj': p + '/Flash',
         'm_sheetSelectButton': p, 'm_NumberText': p + '/Number', 'm_Settings': D}], [
        text('Number', '1', (0, 4), (90, 70), 48, INK),
        image('Clear', 'UI/Mission/bingo_sheet_clear', (34, 34), (44, 44), '#FF8CBCFF', active=False),
        image('Dot', 'UI/Mission/bingo_dot', (0, -66), (16, 16), active=False),
        image('Flash', 'UI/Mission/bingo_glow', (0, 0), (130, 130), active=False),
        image('Balloon', 'UI/Mission/bingo_balloon_side', (214, 0), (300, 80), active=False, children=[
            text('Text', '', (8, 0), (260, 60), 24, WHITE, wrap=True)]),
    ], active=False)


def line_images():
    # Rows, columns and the two diagonals over the board, in the order of the line table.
    g = []
    for r in range(3):
        g.append(image('LineRow%d' % (r + 1), 'UI/Mission/bingo_line_h', (GRID_X, GRID_Y + (1 - r) * STEP), (760, 28), active=False))
    for c in range(3):
        g.append(image('LineCol%d' % (c + 1), 'UI/Mission/bingo_line_v', (GRID_X + (c - 1) * STEP, GRID_Y), (28, 760), active=False))
    g.append(image('LineDiag1', 'UI/Mission/bingo_line_d1', (GRID_X, GRID_Y), (760, 760), active=False))
    g.append(image('LineDiag2', 'UI/Mission/bingo_line_d2', (GRID_X, GRID_Y), (760, 760), active=False))
    return g


def detail_dialog():
    P = 'DetailDialog/Panel'
    return stretch('DetailDialog', [
        {'type': 'Lumeva.Scenes.Mission.MissionDetailDialog', 'm_escapeButton': P + '/CloseButton',
         'm_appendButtonList': [P + '/CloseOk', P + '/CloseCancel'],
         'm_MissionTitleText': P + '/Title', 'm_ProgressText': P + '/ProgressText', 'm_ProgressBarFront': P + '/Gauge/Fill',
         'm_ChallengeButton': P + '/Challenge', 'm_CloseButtonCancelObj': P + '/CloseCancel', 'm_CloseButtonOkObj': P + '/CloseOk',
         'm_ItemName': P + '/ItemName', 'm_ItemNum': P + '/ItemNum', 'm_DueDate': P + '/DueDate', 'm_RewardIcon': P + '/RewardIcon'}], [
        image('Backdrop', None, (0, 0), (0, 0), '#140A1AA0', raycast=True) | {'rect': {'anchorMin': [0, 0], 'anchorMax': [1, 1], 'sizeDelta': [0, 0]}},
        image('Panel', 'UI/Mission/detail_panel', (0, 0), (960, 640), children=[
            text('Header', 'ミッション詳細', (0, 270), (600, 70), 40, WHITE),
            image('CloseButton', 'UI/Periphery/close_cross', (420, 270), (72, 72), extra=[{'type': 'Tarsk.ButtonEvent'}], raycast=True),
            text('Title', '', (0, 160), (860, 90), 40, INK, rich=False, wrap=True),
            image('Gauge', 'UI/Mission/gauge_track', (-60, 80), (600, 24), children=[
                image('Fill', 'UI/Mission/gauge_fill', (0, 0), (600, 24), fill=True)]),
            text('ProgressText', '', (330, 80), (180, 44), 32, INK, 'Right'),
            image('RewardBox', 'UI/Art/list_row', (0, -40), (860, 170)),
            icon_button_fix(reward_icon(P + '/RewardIcon', (-330, -40), 130), P + '/RewardIcon'),
            text('ItemName', '', (60, -10), (620, 56), 34, INK, 'Left'),
            text('ItemNum', '', (60, -62), (620, 44), 28, PINK, 'Left'),
            text('DueDate', '', (0, -150), (860, 40), 26, SOFT),
            button('CloseCancel', 'UI/Art/button_gray', '閉じる', (-180, -240), (300, 96)),
            button('Challenge', 'UI/Mission/button_challenge', '挑戦する', (180, -240), (300, 96)),
            button('CloseOk', 'UI/Art/button_pink', 'OK', (0, -240), (300, 96), active=False),
        ]),
    ], active=False)


def bingo_dialog():
    lines = [B + '/Board/' + n['name'] for n in line_images()]
    return stretch(D, [
        {'type': 'Lumeva.EventBingoSetting',
         'm_SheetInfo': [{'m_FontColor': FONT_COLORS[i], 'm_FrameImage': 'UI/Mission/bingo_cell_frame_%d' % (i + 1),
                          'm_BingoLineColor': LINE_COLORS[i], 'm_SheetColor': SHEET_COLORS[i]} for i in range(3)]},
        {'type': 'Lumeva.Bingo.BingoDialog', 'm_escapeButton': B + '/CloseButton',
         'm_BingoItemList': [B + '/Board/Cell%d' % (i + 1) for i in range(9)], 'm_MissionDetailDialog': 'DetailDialog',
         'm_SheetClearReward': B + '/Complete', 'm_BingoRewardScroll': B + '/Lines', 'm_BingoSheetSelectScroll': B + '/Sheets',
         'm_NotStartedObj': B + '/Board/NotStarted', 'm_FrameCover': B + '/Board/FrameCover', 'm_ChangeSheetAnimation': B + '/Board/PageFlash',
         'm_BingoLineList': lines, 'm_Setting': D, 'm_SheetTitleText': B + '/SheetTitle', 'm_PrevButton': B + '/Prev',
         'm_NextButton': B + '/Next', 'm_EventBingoRewardDialog': D + '/RewardList', 'm_RewardListButton': B + '/Complete/RewardListButton'}], [
        image('Backdrop', None, (0, 0), (0, 0), '#140A1AB0', raycast=True) | {'rect': {'anchorMin': [0, 0], 'anchorMax': [1, 1], 'sizeDelta': [0, 0]}},
        image('Panel', 'UI/Mission/bingo_panel', (0, -10), (1720, 960), children=[
            text('Header', 'ビギナーミッション', (0, 424), (800, 80), 48, WHITE),
            image('CloseButton', 'UI/Periphery/close_cross', (800, 424), (80, 80), extra=[{'type': 'Tarsk.ButtonEvent'}], raycast=True),
            text('SheetTitle', '', (GRID_X, 344), (600, 60), 40, PINK),
            node('Board', (0, 0), (1720, 960), [], [
                image('BoardBack', 'UI/Mission/bingo_board', (GRID_X, GRID_Y - 4), (800, 800)),
                image('FrameCover', 'UI/Mission/bingo_board', (GRID_X, GRID_Y - 4), (800, 800), '#8A748466', active=False),
            ] + [cell(i) for i in range(9)] + line_images() + [
                node('NotStarted', (GRID_X, GRID_Y), (760, 760), [], [
                    image('Back', 'UI/Mission/bingo_balloon', (0, 0), (560, 150)),
                    image('Lock', 'UI/Mission/bingo_lock', (-220, 4), (64, 76), '#FFFFFFFF'),
                    text('Text', '前のシートをクリアすると\n挑戦できます', (40, 0), (420, 110), 32, WHITE, wrap=True)], active=False),
                image('PageFlash', 'UI/Mission/bingo_board', (GRID_X, GRID_Y - 4), (800, 800), '#FFFFFF99', active=False),
                node('LineDisplay', (GRID_X, GRID_Y), (640, 220), display_clips(1.0) + [
                    {'type': 'Lumeva.Bingo.BingoDispClearAnimation', 'm_Animator': B + '/Board/LineDisplay',
                     'm_NumberList': [B + '/Board/LineDisplay/Count/N%d' % n for n in range(1, 8)]}], [
                    image('Banner', 'UI/Mission/bingo_banner', (0, 0), (640, 220)),
                    text('Label', 'BINGO!', (-60, 0), (360, 110), 80, WHITE),
                    node('Count', (200, 0), (120, 120), [], [
                        image('N%d' % n, 'UI/Mission/bingo_count_badge', (0, 0), (120, 120), active=False, children=[
                            text('Text', str(n), (0, 2), (100, 100), 64, PINK)]) for n in range(1, 8)]),
                ], active=False),
                node('CompleteDisplay', (GRID_X, GRID_Y), (640, 220), display_clips(1.2) + [
                    {'type': 'Lumeva.Bingo.BingoDispCompleteAnimation', 'm_Animator': B + '/Board/CompleteDisplay'}], [
                    image('Banner', 'UI/Mission/bingo_banner', (0, 0), (640, 220)),
                    text('Label', 'SHEET COMPLETE!', (0, 0), (540, 110), 64, WHITE)], active=False),
            ]),
            image('Prev', 'UI/Mission/bingo_arrow', (GRID_X - 450, GRID_Y), (64, 96), extra=[{'type': 'Tarsk.ButtonEvent'}], raycast=True),
            image('Next', 'UI/Mission/bingo_arrow_r', (GRID_X + 450, GRID_Y), (64, 96), extra=[{'type': 'Tarsk.ButtonEvent'}], raycast=True),
            node('Complete', (460, 178), (760, 150), [
                {'type': 'CanvasRenderer'}, {'type': 'Image', 'm_Sprite': 'UI/Mission/bingo_complete_row', 'm_RaycastTarget': False},
                {'type': 'Lumeva.Bingo.BingoCompleteItem', 'm_BingoTitleImage': B + '/Complete/TitleImage',
                 'm_BingoReward': B + '/Complete/Reward',
                 'm_BingoTitleImageList': ['UI/Mission/bingo_title_1', 'UI/Mission/bingo_title_2', 'UI/Mission/bingo_title_3']}], [
                image('TitleImage', 'UI/Mission/bingo_title_1', (-160, 28), (360, 64)),
                text('Title', 'シートコンプリート', (-160, 32), (320, 50), 30, WHITE),
                text('Caption', '9マスすべてクリアでもらえる', (-160, -34), (400, 44), 26, SOFT),
                reward_item(B + '/Complete/Reward', (270, 0)),
                # The sheet's reward row opens the reward list.
                image('RewardListButton', None, (0, 0), (760, 150), '#FFFFFF00', extra=[{'type': 'Tarsk.ButtonEvent'}], raycast=True),
            ]),
            text('LinesCaption', 'ビンゴ報酬', (240, 74), (300, 44), 30, SOFT, 'Left'),
            node('Lines', (460, -120), (760, 440), [
                {'type': 'Lumeva.Bingo.BingoItemList', 'm_Template': B + '/Lines/Template', 'm_Content': B + '/Lines/Content',
                 'm_Step': [0, -120], 'm_VisibleCount': 4}], [
                line_template(), node('Content', (0, 128), (760, 104), [])]),
            text('SheetsCaption', 'シート', (150, 332), (140, 44), 30, SOFT, 'Left'),
            node('Sheets', (540, 332), (620, 120), [
                {'type': 'Lumeva.Bingo.BingoItemList', 'm_Template': B + '/Sheets/Template', 'm_Content': B + '/Sheets/Content',
                 'm_Step': [136, 0], 'm_VisibleCount': 5}], [
                sheet_template(), node('Content', (-272, 0), (112, 112), [])]),
        ]),
        reward_list_dialog(),
    ], active=False)


def reward_list_dialog():
    # The bingo's reward list: a row per reward setting in a scroll view.
    r = D + '/RewardList'
    p = r + '/Panel'
    row = p + '/View/RowTemplate'
    template = image('RowTemplate', 'UI/Mission/bingo_reward_row', (0, 0), (1040, 128), active=False, extra=[
        {'type': 'LayoutElement', 'm_PreferredHeight': 128},
        {'type': 'Lumeva.Event.Reward.EventRewardTryListItem', 'm_RewardNode': row + '/RewardIcon', 'm_EventTryLevel': row + '/Title',
         'm_GetImage': row + '/Get', 'm_Grayout': row + '/Gray'}], children=[
        icon_button_fix(reward_icon(row + '/RewardIcon', (-430, 0), 104), row + '/RewardIcon'),
        text('Title', '', (60, 0), (760, 56), 34, INK, 'Left'),
        image('Gray', 'UI/Mission/bingo_reward_row', (0, 0), (1040, 128), '#5A4A5866', active=False),
        image('Get', 'UI/Mission/bingo_clear_stamp', (420, 0), (110, 110), active=False)])
    content = node('Content', (0, 0), (1040, 0), [
        {'type': 'VerticalLayoutGroup', 'm_Spacing': 14, 'm_Padding': {'m_Left': 0, 'm_Right': 0, 'm_Top': 8, 'm_Bottom': 8},
         'm_ChildAlignment': 'UpperCenter', 'm_ChildControlWidth': False, 'm_ChildControlHeight': True,
         'm_ChildForceExpandWidth': False, 'm_ChildForceExpandHeight': False},
        {'type': 'ContentSizeFitter', 'm_VerticalFit': 'PreferredSize'}], anchor=((0.5, 1), (0.5, 1)))
    content['rect']['pivot'] = [0.5, 1]
    view = node('View', (0, -30), (1080, 600), [
        {'type': 'RectMask2D'}, {'type': 'ScrollRect', 'm_Content': p + '/View/Content', 'm_Viewport': p + '/View', 'm_Horizontal': False}],
        [content, template])
    return stretch('RewardList', [{'type': 'Lumeva.Bingo.BingoRewardDialog', 'm_escapeButton': p + '/CloseButton',
                                   'm_RowTemplate': row, 'm_ScrollRoot': p + '/View/Content'}], [
        image('Backdrop', None, (0, 0), (0, 0), '#140A1AB0', raycast=True) | {'rect': {'anchorMin': [0, 0], 'anchorMax': [1, 1], 'sizeDelta': [0, 0]}},
        image('Panel', 'UI/Mission/detail_panel', (0, -10), (1200, 820), children=[
            text('Header', '報酬一覧', (0, 350), (700, 76), 46, WHITE),
            image('CloseButton', 'UI/Periphery/close_cross', (540, 350), (76, 76), extra=[{'type': 'Tarsk.ButtonEvent'}], raycast=True),
            view]),
    ], active=False)


def dialog_root():
    return {'name': 'BeginnerMissionDialog', 'rect': {'anchorMin': [0, 0], 'anchorMax': [1, 1], 'sizeDelta': [0, 0]},
            'components': [
                {'type': 'Lumeva.Bingo.BingoResultDialog', 'm_EventBingoDialog': D, 'm_EventBingoAnimation': 'Animation'}],
            'children': [node('Animation', (0, 0), (10, 10), [
                {'type': 'Lumeva.Bingo.BingoAnimation', 'm_AnimationPlayTime': 1.0, 'm_ImageDisplayTime': 0.8,
                 'm_BingoRewardAnimationPlayTime': 1.0, 'm_CompleteAnimationApperTime': 1.0,
                 'm_DispLineClearAnim': B + '/Board/LineDisplay', 'm_DispCompleteAnim': B + '/Board/CompleteDisplay'}]),
                bingo_dialog(), detail_dialog()]}


def scene():
    return {'name': 'BeginnerMissionScene', 'rect': {}, 'components': [
        {'type': 'Canvas', 'm_SortingOrder': 800},
        {'type': 'CanvasScaler', 'm_UiScaleMode': 1, 'm_ReferenceResolution': [1920, 1080], 'm_ScreenMatchMode': 2},
        {'type': 'GraphicRaycaster'},
        {'type': 'Lumeva.BeginnerMissionScene', 'm_DialogTemplate': 'mission/BeginnerMissionDialog'}]}


def write(path, data):
    with open(path, 'w', encoding='utf-8') as f:
        json.dump(data, f, ensure_ascii=False, indent=1)
        f.write('\n')


if __name__ == '__main__':
    write(os.path.join(HERE, 'BeginnerMissionDialog.json'), dialog_root())
    write(os.path.join(SCENES, 'BeginnerMissionScene.json'), scene())
