#!/usr/bin/env python3
# Writes the serial-code overlay's issued-code list (SerialCodeDisplay.json): a dialog with the
# list of campaigns (one row prefab: name, condition, end date, cleared and uncleared marks) and,
# inside it, the dialog of one issued code with its copy button. Run it after changing the
# layout here.
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..'))
from uikit import image, node, stretch, text  # noqa: E402

INK = '#4A2E5CFF'
SOFT = '#7D6F99FF'
PINK = '#E0457BFF'
WHITE = '#FFFFFFFF'
ROW = 'Panel/List/View/Content/Row/'
CODE = 'CodeDialog/Panel/'


def button(name, sprite, label, pos, size=(400, 124)):
    return image(name, 'UI/Art/' + sprite, pos, size, raycast=True, extra=[{'type': 'Tarsk.ButtonEvent'}], children=[
        text('Label', label, (0, 4), (size[0] - 40, size[1] - 24), 40, WHITE, 'Center')])


def row():
    # The row's parts stand in a body the entry animation fades and slides in.
    body = stretch('Body', [{'type': 'CanvasGroup'}], [
        text('Title', '', (-150, 40), (720, 50), 36, INK),
        text('Condition', '', (-150, -6), (720, 40), 26, SOFT),
        text('Limit', '', (-150, -46), (720, 36), 24, SOFT),
        image('Clear', None, (400, 0), (200, 84), color='#E0457BFF', children=[
            text('Label', 'コード表示', (0, 0), (180, 60), 30, WHITE, 'Center')]),
        image('NotClear', None, (400, 0), (200, 84), color='#B8B0C8FF', children=[
            text('Label', '未達成', (0, 0), (180, 60), 30, WHITE, 'Center')]),
    ])
    clips = [{'m_Name': 'In', 'm_Length': 0.25, 'm_Loop': False, 'm_Tracks': [
        {'m_Target': 'Body', 'm_Property': 'alpha', 'm_Keys': [{'m_Time': 0, 'm_Value': 0}, {'m_Time': 0.25, 'm_Value': 1}]},
        {'m_Target': 'Body', 'm_Property': 'x', 'm_Keys': [{'m_Time': 0, 'm_Value': 80}, {'m_Time': 0.25, 'm_Value': 0}]}]}]
    r = image('Row', 'UI/Periphery/reward_row', (0, 0), (1080, 150), children=[body],
              extra=[{'type': 'Tarsk.ButtonEvent'}, {'type': 'Animator'}, {'type': 'Tarsk.KeyframeClips', 'm_States': clips},
                     {'type': 'Tarsk.AnimatorPlayerLite', 'm_Animator': ROW[:-1], 'm_StateInfoList': [{'m_StateName': 'In', 'm_Layer': 0}]},
                     {'type': 'Lumeva.SerialCodeScrollItem', 'm_Button': ROW[:-1], 'm_TitleText': ROW + 'Body/Title',
                      'm_ConditionText': ROW + 'Body/Condition', 'm_LimitText': ROW + 'Body/Limit', 'm_ClearObj': ROW + 'Body/Clear',
                      'm_NotClearObj': ROW + 'Body/NotClear', 'm_animatorPlayer': ROW[:-1]}], raycast=True, active=False)
    return r


def code_dialog():
    comp = {'type': 'Lumeva.SerialCodeDisplayDialog', 'm_escapeButton': CODE + 'CloseButton', 'm_TitleText': CODE + 'Title',
            'm_CodeText': CODE + 'CodeField/Code', 'm_CopyButton': CODE + 'CopyButton'}
    return stretch('CodeDialog', [comp], [
        image('Backdrop', None, color='#140A1AB0', fill=True, raycast=True),
        image('Panel', 'UI/SerialCode/serial_panel', (0, 0), (1100, 600), raycast=True, children=[
            text('Title', '', (0, 230), (1000, 80), 40, WHITE, 'Center'),
            image('CodeField', 'UI/SerialCode/code_field', (0, 40), (800, 120), children=[
                text('Code', '', (0, 0), (760, 100), 56, INK, 'Center')]),
            text('Attention', 'コードは他の人に教えないでください', (0, -70), (1000, 50), 28, SOFT, 'Center',
                 'SerialCode_DisplayDialogAttentionText'),
            button('CloseButton', 'button_gray', '閉じる', (-230, -200), (380, 110)),
            button('CopyButton', 'button_pink', 'コピー', (230, -200), (380, 110)),
        ])], active=False)


def location_navi():
    # The client's location balloon (content/ui/decor/LocationNavi.json) naming this screen; its
    # own fields name paths from its root, which become paths from the list's root.
    with open(os.path.join(HERE, '..', 'decor', 'LocationNavi.json'), encoding='utf-8') as f:
        navi = json.load(f)
    for comp in navi['components']:
        if comp['type'] == 'Lumeva.LocationNavi':
            comp.update({'m_Animator': 'LocationNavi', 'm_Location': 'LocationNavi/Location', 'm_Navigation': 'LocationNavi/Guide',
                         'm_SceneTitleId': 'SerialCode'})
    # Its two animator states: in with a fade and a small grow, out with a fade.
    clips = [{'m_Name': 'Open', 'm_Length': 0.2, 'm_Loop': False, 'm_Tracks': [
        {'m_Target': '', 'm_Property': 'alpha', 'm_Keys': [{'m_Time': 0, 'm_Value': 0}, {'m_Time': 0.2, 'm_Value': 1}]},
        {'m_Target': '', 'm_Property': 'scale', 'm_Keys': [{'m_Time': 0, 'm_Value': 0.8}, {'m_Time': 0.2, 'm_Value': 1}]}]},
             {'m_Name': 'Close', 'm_Length': 0.15, 'm_Loop': False, 'm_Tracks': [
        {'m_Target': '', 'm_Property': 'alpha', 'm_Keys': [{'m_Time': 0, 'm_Value': 1}, {'m_Time': 0.15, 'm_Value': 0}]}]}]
    at = [c['type'] for c in navi['components']].index('Animator')
    # The player takes the states' end notices.
    navi['components'][at + 1:at + 1] = [{'type': 'CanvasGroup'}, {'type': 'Tarsk.KeyframeClips', 'm_States': clips},
                                         {'type': 'Tarsk.AnimatorPlayerLite', 'm_Animator': 'LocationNavi',
                                          'm_StateInfoList': [{'m_StateName': 'Open', 'm_Layer': 0}, {'m_StateName': 'Close', 'm_Layer': 0}]}]
    navi['name'] = 'LocationNavi'
    navi['rect'] = {'anchorMin': [0, 1], 'anchorMax': [0, 1], 'pivot': [0, 1], 'anchoredPosition': [24, -150],
                    'sizeDelta': navi['rect']['sizeDelta']}
    return navi


def build():
    lst = node('List', (0, -20), (1100, 440), [
        {'type': 'Tarsk.SimpleScroll', 'm_scrollRect': 'Panel/List/View', 'm_scrollContent': 'Panel/List/View/Content',
         'm_prefab': ROW[:-1], 'm_itemSize': 160}], [
        stretch('View', [{'type': 'CanvasRenderer'}, {'type': 'Image', 'm_Color': '#FFFFFF00'}, {'type': 'RectMask2D'},
                         {'type': 'Tarsk.ScrollRectUI', 'm_Content': 'Panel/List/View/Content', 'm_Horizontal': False,
                          'm_MovementType': 2, 'm_DecelerationRate': 0.2}], [
            stretch('Content', [{'type': 'Tarsk.ScrollContent'}], [row()])])])
    comp = {'type': 'Lumeva.SerialCodeDisplay', 'm_escapeButton': 'Panel/CloseButton', 'm_Scroll': 'Panel/List',
            'm_displayDialog': 'CodeDialog', 'm_EmptyObj': 'Panel/Empty', 'm_locationNavi': 'LocationNavi'}
    root = stretch('SerialCodeDisplay', [comp], [
        image('Backdrop', None, color='#140A1AB0', fill=True, raycast=True),
        image('Panel', 'UI/SerialCode/serial_panel', (0, 0), (1240, 760), raycast=True, children=[
            text('Title', '発行済みコード', (0, 318), (900, 96), 48, WHITE, 'Center', 'SerialCode_DisplayButtonText'),
            image('ListFrame', 'UI/Periphery/reward_list_frame', (0, -20), (1140, 464)),
            lst,
            text('Empty', '開催中のキャンペーンはありません', (0, -20), (1000, 60), 34, SOFT, 'Center', 'SerialCode_NoCampaign'),
            button('CloseButton', 'button_gray', '閉じる', (0, -300)),
        ]),
        location_navi(),
        code_dialog()])
    root['active'] = False
    with open(os.path.join(HERE, 'SerialCodeDisplay.json'), 'w') as f:
        json.dump(root, f, ensure_ascii=False, indent=1)
        f.write('\n')


if __name__ == '__main__':
    build()
