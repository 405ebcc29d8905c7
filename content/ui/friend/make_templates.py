#!/usr/bin/env python3
# Writes the friend screens' templates: content/ui/scenes/FriendListScene.json,
# LiveGuestSelectScene.json, GuestSettingScene.json and content/ui/friend/FriendSearchDialog.json.
# Run it after changing a layout here; the JSON files are what the client reads.
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
SCENES = os.path.join(HERE, '..', 'scenes')
INK = '#4A3A48FF'
PINK = '#E8428AFF'
SOFT = '#8A7484FF'
WHITE = '#FFFFFFFF'


def node(name, pos=(0, 0), size=(100, 100), comps=None, children=None, anchor=None, pivot=None):
    rect = {'anchoredPosition': list(pos), 'sizeDelta': list(size)}
    if anchor:
        rect['anchorMin'], rect['anchorMax'] = list(anchor[0]), list(anchor[1])
    if pivot:
        rect['pivot'] = list(pivot)
    n = {'name': name, 'rect': rect, 'components': comps or []}
    if children:
        n['children'] = children
    return n


def stretch(name, comps=None, children=None):
    return {'name': name, 'rect': {'anchorMin': [0, 0], 'anchorMax': [1, 1], 'sizeDelta': [0, 0]}, 'components': comps or [],
            'children': children or []}


def image(name, sprite=None, pos=(0, 0), size=(100, 100), color=None, children=None, extra=None, raycast=False):
    img = {'type': 'Image', 'm_RaycastTarget': raycast}
    if sprite:
        img['m_Sprite'] = sprite
    if color:
        img['m_Color'] = color
    comps = [{'type': 'CanvasRenderer'}, img] + (extra or [])
    return node(name, pos, size, comps, children)


def text(name, value='', pos=(0, 0), size=(300, 50), font=32, color=INK, align='Left', text_id=None, rich=True, wrap=False,
         auto=True):
    t = {'type': 'Text', 'm_text': value, 'm_Color': color, 'm_fontSize': font, 'm_textAlignment': align, 'm_RaycastTarget': False,
         'm_enableWordWrapping': wrap}
    if not rich:
        t['m_isRichText'] = False
    if auto:
        t.update({'m_enableAutoSizing': True, 'm_fontSizeMin': max(12, font // 2), 'm_fontSizeMax': font})
    comps = [{'type': 'CanvasRenderer'}, t, {'type': 'Tarsk.TextMeshUI'}]
    if text_id:
        comps.append({'type': 'Tarsk.TextIdAdapter', 'm_TextId': text_id})
    return node(name, pos, size, comps)


def button(name, sprite, label_id, pos, size=(220, 80), font=30, color=WHITE, label=''):
    return image(name, sprite, pos, size, extra=[{'type': 'Tarsk.ButtonEvent'}], raycast=True,
                 children=[text('Label', label, (0, 2), (size[0] - 24, size[1] - 16), font, color, 'Center', label_id)])


def toggle(name, path, pos, width, label_id=None, label='', font=28, kind='Tarsk.ToggleButton', label_field=None,
           on_sprite='UI/Friend/check_mark', off_sprite='UI/Friend/check_box', box=56):
    # A check box with its label: a transparent touch area of `width` x 60, the box at its left.
    left = -width / 2 + box / 2 + 2
    children = [image('Box', off_sprite, (left, 0), (box, box)), image('On', on_sprite, (left, 0), (box, box)),
                text('Label', label, (left + box / 2 + 12 + (width - box - 16) / 2, 0), (width - box - 16, 50), font, INK, 'Left', label_id)]
    comp = {'type': kind, 'm_button': path, 'm_selectedImage': path + '/On'}
    if label_field:
        comp[label_field] = path + '/Label'
    return image(name, None, pos, (width, 60), '#FFFFFF00', extra=[{'type': 'Tarsk.ButtonEvent'}, comp], raycast=True,
                 children=children)


def canvas_root(name, comps, children, order=0):
    root = {'name': name, 'rect': {}, 'components': [
        {'type': 'Canvas', 'm_SortingOrder': order},
        {'type': 'CanvasScaler', 'm_UiScaleMode': 1, 'm_ReferenceResolution': [1920, 1080], 'm_ScreenMatchMode': 2},
        {'type': 'GraphicRaycaster'}] + comps, 'children': children}
    return root


def scroll(name, pos, size, item_size, kind, cell, horizontal=False, grid=None):
    comp = {'type': kind, 'm_scrollRect': name + '/View', 'm_scrollContent': name + '/View/Content',
            'm_prefab': name + '/View/Content/Cell', 'm_itemSize': item_size}
    if grid:
        comp['m_grid'] = grid
    view = stretch('View', [{'type': 'CanvasRenderer'}, {'type': 'Image', 'm_Color': '#FFFFFF00'}, {'type': 'RectMask2D'},
                            {'type': 'Tarsk.ScrollRectUI', 'm_Content': name + '/View/Content', 'm_Horizontal': horizontal,
                             'm_Vertical': not horizontal, 'm_MovementType': 2, 'm_DecelerationRate': 0.2}])
    content = {'name': 'Content', 'rect': {'anchorMin': [0, 1], 'anchorMax': [1, 1], 'pivot': [0.5, 1], 'anchoredPosition': [0, 0],
                                           'sizeDelta': [0, size[1]]}, 'components': [{'type': 'Tarsk.ScrollContent'}],
               'children': [cell]}
    view['children'] = [content]
    return node(name, pos, size, [comp], [view])


def card_icon(name, path, pos, size):
    return node(name, pos, size, [{'type': 'Lumeva.UI.CharaImageIcon', 'm_Icon': path + '/Picture', 'm_AtlasFolder': ''}],
                [image('Frame', 'UI/Friend/card_slot', (0, 0), (size[0] + 12, size[1] + 12)),
                 image('Picture', None, (0, 0), size, '#FFFFFFFF')])


# ---------------------------------------------------------------- friend list

def friend_row():
    c = 'List/View/Content/Cell'
    b = lambda group: c + '/' + group
    fields = {
        'type': 'Tarsk.Scenes.FriendList.FriendListScrollItem', 'm_cardIcon': c + '/Icon', 'm_detailButton': c + '/Icon',
        'm_myFriendButtonsObj': b('MyFriendButtons'), 'm_requestButtonsObj': b('RequestButtons'),
        'm_pendingButtonsObj': b('PendingButtons'), 'm_friendSearchButtonsObj': b('SearchButtons'),
        'm_favoriteFriendIconButton': c + '/Favorite', 'm_deleteButton': b('MyFriendButtons/Delete'),
        'm_requestCancelButton': b('RequestButtons/Cancel'), 'm_pendingButton': b('PendingButtons/Accept'),
        'm_rejectButton': b('PendingButtons/Reject'), 'm_requestButton': b('SearchButtons/Request'), 'm_nameText': c + '/Name',
        'm_rankText': c + '/Rank/Value', 'm_commentText': c + '/Comment', 'm_lastLoginText': c + '/LastLogin/Value',
        'm_titleText': c + '/Title/Text'}
    icon = card_icon('Icon', c + '/Icon', (-580, 0), (140, 140))
    icon['components'].insert(0, {'type': 'Tarsk.ButtonEvent'})
    icon['components'].insert(0, {'type': 'Image', 'm_Color': '#FFFFFF00', 'm_RaycastTarget': True})
    icon['components'].insert(0, {'type': 'CanvasRenderer'})
    children = [
        icon,
        toggle('Favorite', c + '/Favorite', (-492, 52), 64, on_sprite='UI/Friend/star_on', off_sprite='UI/Friend/star_off', box=60),
        text('Name', '', (-240, 44), (420, 52), 38, INK, 'Left', rich=False),
        image('Title', 'UI/Friend/friend_mark', (90, 46), (230, 44), '#FFFFFFFF',
              children=[text('Text', '', (0, 0), (210, 36), 22, '#B0661CFF', 'Center', rich=False)]),
        text('Comment', '', (-160, -34), (580, 80), 26, SOFT, 'Left', rich=False, wrap=True),
        node('Rank', (300, 44), (200, 50), [], [text('Label', 'Rank', (-40, 0), (110, 40), 24, PINK, 'Right', 'Common_Rank'),
                                                 text('Value', '', (50, 0), (90, 46), 36, INK, 'Left')]),
        node('LastLogin', (300, -30), (240, 70), [], [text('Label', '', (0, 16), (240, 30), 20, SOFT, 'Center', 'Friend_LastLogin'),
                                                       text('Value', '', (0, -16), (240, 36), 26, INK, 'Center')]),
        node('MyFriendButtons', (545, 0), (250, 160), [], [button('Delete', 'UI/Friend/button_white', 'Friend_DeleteButton', (0, 0),
                                                                  (220, 76), 28, PINK)]),
        node('RequestButtons', (545, 0), (250, 160), [], [button('Cancel', 'UI/Friend/button_white', 'Friend_RequestCancelButton',
                                                                 (0, 0), (220, 76), 28, PINK)]),
        node('PendingButtons', (545, 0), (250, 170), [], [button('Accept', 'UI/Friend/button_pink', 'Friend_PendingButton', (0, 42),
                                                                 (220, 72), 28),
                                                          button('Reject', 'UI/Friend/button_white', 'Friend_RejectButton', (0, -42),
                                                                 (220, 72), 28, PINK)]),
        node('SearchButtons', (545, 0), (250, 160), [], [button('Request', 'UI/Friend/button_pink', 'Friend_SearchButton', (0, 0),
                                                                (220, 76), 28)]),
    ]
    row = image('Cell', 'UI/Friend/row', (0, 0), (1380, 176), extra=[fields], children=children)
    return row


def refine_dialog():
    p = 'RefineDialog'
    band = toggle('BandToggle', p + '/Panel/Bands/BandToggle', (0, 0), 300, font=30,
                  kind='Tarsk.Scenes.FriendList.FriendListRefineFilterButton', label_field='m_Text')
    member = toggle('MemberToggle', p + '/Panel/Members/MemberToggle', (0, 0), 260, font=26,
                    kind='Tarsk.Scenes.FriendList.FriendListRefineFilterButton', label_field='m_Text')
    grid = lambda cell: {'type': 'GridLayoutGroup', 'm_CellSize': list(cell), 'm_Spacing': [12, 12]}
    members_root = lambda name, y: node(name, (40, y), (1120, 64), [grid((270, 60))])
    panel = image('Panel', 'UI/Friend/panel', (0, 0), (1300, 820), children=[
        text('Title', '絞り込み', (0, 350), (800, 70), 44, PINK, 'Center'),
        text('BandLabel', 'グループ', (-540, 250), (200, 50), 30, SOFT, 'Left'),
        node('Bands', (40, 190), (1120, 64), [grid((310, 60))], [band]),
        text('MemberLabel', 'メンバー', (-540, 110), (200, 50), 30, SOFT, 'Left'),
        node('Members', (40, 400), (1120, 64), [], [member]),
        members_root('Quovik', 40), members_root('Dorvant', -40), members_root('Drux', -120),
        button('AllSelect', 'UI/Friend/button_white', '', (-330, -240), (260, 76), 28, PINK, 'すべて選択'),
        button('AllRelease', 'UI/Friend/button_white', '', (-40, -240), (260, 76), 28, PINK, 'すべて解除'),
        button('Ok', 'UI/Friend/button_pink', 'Button_Ok', (0, -340), (300, 84), 32, WHITE, 'OK'),
    ])
    dialog = stretch('RefineDialog', [{'type': 'Tarsk.FriendListRefineDialog', 'm_Filter': p + '/Panel',
                                       'm_AllSelectButton': p + '/Panel/AllSelect', 'm_AllReleaseButton': p + '/Panel/AllRelease',
                                       'm_OkButton': p + '/Panel/Ok', 'm_escapeButton': p + '/Panel/Close'}],
                     [image('Backdrop', None, (0, 0), (4000, 3000), '#140A1AB0', raycast=True), panel])
    panel['children'].append(image('Close', 'UI/Periphery/close_cross', (600, 360), (80, 80),
                                   extra=[{'type': 'Tarsk.ButtonEvent'}], raycast=True))
    panel['components'].append({'type': 'Tarsk.Scenes.FriendList.FriendListRefineFilter', 'm_BandCheckBoxRoot': p + '/Panel/Bands',
                                'm_BandTogglePrefab': p + '/Panel/Bands/BandToggle', 'm_MemberTogglePrefab': p + '/Panel/Members/MemberToggle',
                                'm_MemberCheckBoxRoot_Quovik': p + '/Panel/Quovik', 'm_MemberCheckBoxRoot_Dorvant': p + '/Panel/Dorvant',
                                'm_MemberCheckBoxRoot_Drux': p + '/Panel/Drux'})
    return dialog


def friend_list_scene():
    tabs = []
    tab_paths = []
    for i, (name, tid) in enumerate([('MyFriend', 'Friend_MyFriendTab'), ('Request', 'Friend_RequestTab'),
                                     ('Pending', 'Friend_PendingTab'), ('Search', 'Friend_FriendSearchTab')]):
        path = 'Side/Tabs/' + name
        tab_paths.append(path)
        tab = image(name, 'UI/Friend/tab_off', (0, 270 - i * 130), (290, 110), raycast=True, extra=[
            {'type': 'Tarsk.ButtonEvent'},
            {'type': 'Tarsk.Scenes.FriendList.FriendTabButton', 'm_button': path, 'm_selectedImage': path + '/On',
             'm_unselectedImage': path + '/Off', 'm_texts': [path + '/Label']}],
            children=[image('Off', None, (0, 0), (290, 110), '#FFFFFF00'), image('On', 'UI/Friend/tab_on', (0, 0), (290, 110)),
                      text('Label', '', (0, 4), (250, 60), 34, INK, 'Center')])
        if name == 'Pending':
            tab['children'].append(image('Badge', 'UI/Friend/badge', (126, 40), (48, 48)))
        tabs.append(tab)
    side = image('Side', 'UI/Friend/side', (-770, -40), (340, 900), children=[
        node('Tabs', (0, 0), (300, 600), [{'type': 'Tarsk.Scenes.FriendList.FriendTab', 'm_list': tab_paths}], tabs),
        button('GuestSetting', 'UI/Friend/button_blue', '', (0, -340), (290, 90), 30, WHITE, 'ゲスト設定'),
    ])
    toolbar = node('Toolbar', (170, 390), (1400, 90), [], [
        text('Count', '', (-560, 0), (260, 60), 36, INK, 'Left'),
        toggle('FavoriteFilter', 'Toolbar/FavoriteFilter', (-250, 0), 300, 'Friend_RefineFavoriteFriendButton'),
        button('Refine', 'UI/Friend/button_white', '', (130, 0), (200, 72), 28, PINK, '絞り込み'),
        button('SortLastLogin', 'UI/Friend/button_white', 'Friend_SortLastLoginButton', (360, 0), (230, 72), 28, PINK),
        button('SortRank', 'UI/Friend/button_white', 'Friend_SortRankButton', (360, 0), (230, 72), 28, PINK),
        button('Ascending', 'UI/Friend/button_pink', '', (580, 0), (180, 72), 28, WHITE, '昇順'),
        button('Descending', 'UI/Friend/button_pink', '', (580, 0), (180, 72), 28, WHITE, '降順'),
        toggle('Refuse', 'Toolbar/Refuse', (-250, 0), 340, None, '申請を受け付けない'),
    ])
    search = node('SearchGroup', (170, 300), (1400, 90), [], [
        image('Input', 'UI/Friend/input', (-380, 0), (560, 84), extra=[
            {'type': 'InputField', 'm_TextComponent': 'SearchGroup/Input/Text', 'm_Placeholder': 'SearchGroup/Input/Placeholder',
             'm_CharacterLimit': 15, 'm_ContentType': 2, 'm_KeyboardType': 4, 'm_RichText': False},
            {'type': 'Tarsk.InputFieldUI'}], raycast=True,
            children=[text('Text', '', (40, 0), (440, 56), 34, INK, 'Left', rich=False, auto=False),
                      text('Placeholder', 'ユーザーIDを入力', (40, 0), (440, 56), 30, '#C9B3C2FF', 'Left', auto=False)]),
        button('Search', 'UI/Friend/button_pink', '', (10, 0), (200, 76), 30, WHITE, '検索'),
        button('RandomSearch', 'UI/Friend/button_blue', '', (330, 0), (380, 76), 30, WHITE, 'おすすめユーザー'),
    ])
    cell = friend_row()
    lst = scroll('List', (170, -120), (1400, 760), 186, 'Tarsk.Scenes.FriendList.FriendListScroll', cell)
    empty = node('Empty', (170, -60), (1200, 200), [], [text('Text', '', (0, 0), (1100, 120), 36, SOFT, 'Center', wrap=True)])
    comps = [
        {'type': 'Tarsk.Scenes.FriendList.FriendListTextLayout', 'm_friendNumText': 'Toolbar/Count',
         'm_searchTextInput': 'SearchGroup/Input', 'm_emptyTextObj': 'Empty', 'm_emptyText': 'Empty/Text'},
        {'type': 'Lumeva.FriendListScene', 'm_FriendTab': 'Side/Tabs', 'm_FriendListScroll': 'List', 'm_TextLayout': '.',
         'm_RefineFavoriteButton': 'Toolbar/FavoriteFilter', 'm_RefineFavoriteCheck': 'Toolbar/FavoriteFilter/On',
         'm_RefuseButton': 'Toolbar/Refuse', 'm_RefuseCheck': 'Toolbar/Refuse/On', 'm_FriendIdInputGroup': 'SearchGroup',
         'm_SearchButton': 'SearchGroup/Search', 'm_RandomSearchButton': 'SearchGroup/RandomSearch',
         'm_GuestSettingButton': 'Side/GuestSetting', 'm_RefineButton': 'Toolbar/Refine', 'm_PendingBadge': 'Side/Tabs/Pending/Badge',
         'm_AscendingButton': 'Toolbar/Ascending', 'm_DescendingButton': 'Toolbar/Descending',
         'm_LastLoginSortButton': 'Toolbar/SortLastLogin', 'm_RankSortButton': 'Toolbar/SortRank', 'm_RefineDialog': 'RefineDialog'}]
    # The favourite and refuse toggles are plain buttons with a check mark here.
    for t in toolbar['children']:
        if t['name'] in ('FavoriteFilter', 'Refuse'):
            t['components'] = [c for c in t['components'] if c['type'] != 'Tarsk.ToggleButton']
    root = canvas_root('FriendListScene', comps, [
        image('Background', 'UI/Friend/bg', (0, 0), (2600, 1500)), side, toolbar, search, lst, empty, refine_dialog()])
    return root


def fix_self_paths(root):
    # A field naming the root itself ('') names the root: the text layout sits on it.
    for c in root['components']:
        if c.get('m_TextLayout') == '':
            c['m_TextLayout'] = '.'


def write(path, data):
    with open(path, 'w') as f:
        json.dump(data, f, ensure_ascii=False, indent=1)
        f.write('\n')


if __name__ == '__main__':
    scene = friend_list_scene()
    write(os.path.join(SCENES, 'FriendListScene.json'), scene)
