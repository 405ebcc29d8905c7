#!/usr/bin/env python3
# Writes the friend screens' templates: content/ui/scenes/FriendListScene.json,
# LiveGuestSelectScene.json, GuestSettingScene.json, GuestCardSelectScene.json (its sort bar taken from
# MemberListScene.json) and content/ui/friend/FriendSearchDialog.json.
# Run it after changing a layout here; the JSON files are what the client reads.
import copy
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from uikit import add_chara_icon_parts  # noqa: E402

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
    children = [image('Box', off_sprite, (left, 0), (box, box)), hide(image('On', on_sprite, (left, 0), (box, box))),
                text('Label', label, (left + box / 2 + 12 + (width - box - 16) / 2, 0), (width - box - 16, 50), font, INK, 'Left', label_id)]
    comp = {'type': kind, 'm_button': path, 'm_selectedImage': path + '/On'}
    if label_field:
        comp[label_field] = path + '/Label'
    return image(name, None, pos, (width, 60), '#FFFFFF00', extra=[{'type': 'Tarsk.ButtonEvent'}, comp], raycast=True,
                 children=children)


def canvas_root(name, comps, children, order=0):
    root = {'name': name, 'rect': {}, 'components': [
        {'type': 'Canvas', 'm_SortingOrder': order},
        {'type': 'CanvasScaler', 'm_UiScaleMode': 1, 'm_ReferenceResolution': [1920, 1080], 'm_ScreenMatchMode': 1},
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
    icon = node(name, pos, size, [{'type': 'Lumeva.UI.CharaImageIcon', 'm_Icon': path + '/Picture'}],
                [image('Frame', 'UI/Friend/card_slot', (0, 0), (size[0] + 12, size[1] + 12)),
                 image('Picture', None, (0, 0), size, '#FFFFFFFF')])
    add_chara_icon_parts(icon, path, *size)
    return icon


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
        node('Rank', (300, 44), (220, 50), [], [text('Label', 'Rank', (-50, 0), (110, 40), 24, PINK, 'Right', 'Common_Rank'),
                                                 text('Value', '', (50, 0), (80, 46), 36, INK, 'Left')]),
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
    lst = scroll('List', (170, -150), (1400, 700), 186, 'Tarsk.Scenes.FriendList.FriendListScroll', cell)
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
         'm_LastLoginSortButton': 'Toolbar/SortLastLogin', 'm_RankSortButton': 'Toolbar/SortRank'}]
    # The favourite and refuse toggles are plain buttons with a check mark here.
    for t in toolbar['children']:
        if t['name'] in ('FavoriteFilter', 'Refuse'):
            t['components'] = [c for c in t['components'] if c['type'] != 'Tarsk.ToggleButton']
    root = canvas_root('FriendListScene', comps, [
        image('Background', 'UI/Friend/bg', (0, 0), (2600, 1500)), side, toolbar, search, lst, empty])
    return root


# ---------------------------------------------------------------- guests

def guest_select_scene():
    c = 'List/View/Content/Cell'
    cell = image('Cell', 'UI/Friend/row', (0, 0), (1500, 176), raycast=True, extra=[
        {'type': 'Tarsk.ButtonEvent'},
        {'type': 'Lumeva.GuestSelectScrollCell', 'm_Button': c, 'm_CharaIcon': c + '/Icon', 'm_SkillNameText': c + '/Skill/Name',
         'm_SkillInfoText': c + '/Skill/Info', 'm_RankText': c + '/Rank/Value', 'm_UserNameText': c + '/Name',
         'm_TitleImage': c + '/Title', 'm_FriendObj': c + '/FriendMark', 'm_FriendRequestButton': c + '/Request'}], children=[
        card_icon('Icon', c + '/Icon', (-640, 0), (140, 140)),
        text('Name', '', (-330, 44), (420, 52), 38, INK, 'Left', rich=False),
        # The title's own image, put in when it has loaded.
        image('Title', None, (-330, -30), (420, 44), '#FFFFFFFF'),
        node('Rank', (-40, 44), (220, 50), [], [text('Label', 'Rank', (-50, 0), (110, 40), 24, PINK, 'Right', 'Common_Rank'),
                                                 text('Value', '', (50, 0), (80, 46), 36, INK, 'Left')]),
        node('Skill', (260, 0), (480, 150), [], [text('Caption', 'センタースキル', (0, 52), (460, 34), 22, PINK, 'Left'),
                                                  text('Name', '', (0, 16), (460, 40), 28, INK, 'Left'),
                                                  text('Info', '', (0, -40), (460, 70), 22, SOFT, 'Left', wrap=True)]),
        image('FriendMark', 'UI/Friend/friend_mark', (620, 0), (200, 60), children=[
            text('Text', 'フレンド', (16, 0), (150, 40), 26, '#B0661CFF', 'Center')]),
        button('Request', 'UI/Friend/button_pink', '', (620, 0), (220, 76), 28, WHITE, 'フレンド申請'),
    ])
    lst = scroll('List', (0, -90), (1540, 800), 186, 'Lumeva.GuestSelectScroll', cell)
    comps = [{'type': 'Lumeva.LiveGuestSelectScene', 'm_Scroll': 'List', 'm_ReloadButton': 'Top/Reload',
              'm_ReloadCountText': 'Top/Reload/Count', 'm_EmptyText': 'Empty'}]
    top = node('Top', (0, 380), (1540, 90), [], [
        text('Caption', 'ゲストを選んでください', (-440, 0), (640, 60), 38, INK, 'Left'),
        button('Reload', 'UI/Friend/button_blue', '', (640, 0), (240, 76), 30, WHITE, '更新'),
    ])
    top['children'][1]['children'].append(text('Count', '', (96, 0), (40, 40), 26, WHITE, 'Center'))
    empty = hide(node('Empty', (0, -60), (1200, 200), [], [text('Text', 'ゲストが見つかりませんでした', (0, 0), (1100, 120), 36, SOFT, 'Center')]))
    return canvas_root('LiveGuestSelectScene', comps, [image('Background', 'UI/Friend/bg', (0, 0), (2600, 1500)), top, lst, empty])


def guest_card_view(name, path, pos, width=400, icon=320):
    return node(name, pos, (width, icon + 170), [{'type': 'Lumeva.GuestCardView', 'm_Icon': path + '/Icon',
                                                  'm_SkillName': path + '/SkillName', 'm_SkillText': path + '/SkillText'}], [
        image('Back', 'UI/Friend/card_slot', (0, 60), (icon + 40, icon + 40)),
        card_icon('Icon', path + '/Icon', (0, 60), (icon, icon)),
        text('SkillName', '', (0, -icon / 2 - 30 + 60), (width, 44), 30, INK, 'Center'),
        text('SkillText', '', (0, -icon / 2 - 90 + 60), (width, 76), 22, SOFT, 'Center', wrap=True),
    ])


def guest_setting_scene():
    panels, cards, changes, buttons = [], [], [], []
    for i, (name, sprite, label) in enumerate([('Smile', 'type_smile', 'スマイル'), ('Pure', 'type_pure', 'ピュア'),
                                                ('Cool', 'type_cool', 'クール')]):
        x = -560 + 560 * i
        path = 'Panels/' + name
        view = guest_card_view('Card', path + '/Card', (0, 30), 440, 320)
        view['components'] = [{'type': 'CanvasRenderer'}, {'type': 'Image', 'm_Color': '#FFFFFF00', 'm_RaycastTarget': True},
                              {'type': 'Tarsk.ButtonEvent'}] + view['components']
        panel = image(name, 'UI/Friend/panel', (x, -20), (500, 760), children=[
            image('Type', 'UI/Friend/' + sprite, (-150, 320), (64, 64)),
            text('TypeName', label, (20, 320), (260, 56), 36, INK, 'Left'),
            view,
            button('Change', 'UI/Friend/button_pink', '', (0, -310), (280, 84), 32, WHITE, '変更'),
        ])
        panels.append(panel)
        cards.append(path + '/Card')
        buttons.append(path + '/Card')
        changes.append(path + '/Change')
    comps = [{'type': 'Lumeva.GuestSettingScene', 'm_Cards': cards, 'm_ChangeButtons': changes, 'm_CardButtons': buttons}]
    return canvas_root('GuestSettingScene', comps, [image('Background', 'UI/Friend/bg', (0, 0), (2600, 1500)),
                                                   text('Caption', 'ゲストメンバー設定', (0, 420), (900, 70), 44, PINK, 'Center'),
                                                   node('Panels', (0, 0), (1700, 800), [], panels)])


def guest_sort_menu(pos):
    # The member list's sort bar (filter, sort kind, sort drop-down, direction), on the guest
    # sort settings; its paths made to start at the bar.
    with open(os.path.join(SCENES, 'MemberListScene.json'), encoding='utf-8') as f:
        bar = copy.deepcopy(find(json.load(f), 'SortMenu'))
    prefix = 'Top/SortMenu'

    def rename(n):
        for comp in n.get('components', []):
            if comp.get('type') == 'Lumeva.MemberSortMenu':
                comp['type'] = 'Lumeva.GuestSortMenu'
            for k, v in comp.items():
                if isinstance(v, str) and v.startswith(prefix):
                    comp[k] = 'SortMenu' + v[len(prefix):]
        for child in n.get('children', []):
            rename(child)
    rename(bar)
    bar['rect'] = {'sizeDelta': bar['rect']['sizeDelta'], 'anchoredPosition': list(pos), 'pivot': [1, 0.5]}
    return bar


def guest_card_select_scene():
    c = 'Grid/View/Content/Cell'
    cell = image('Cell', None, (0, 0), (170, 170), '#FFFFFF00', raycast=True, extra=[
        {'type': 'Tarsk.ButtonEvent'},
        {'type': 'Lumeva.GuestCardSelectScrollCell', 'm_Button': c, 'm_CharaIcon': c + '/Icon'}],
        children=[card_icon('Icon', c + '/Icon', (0, 0), (150, 150))])
    grid = scroll('Grid', (250, -105), (1180, 760), 190, 'Lumeva.GuestCardSelectScroll', cell, grid=6)
    side = image('Side', 'UI/Friend/panel', (-640, -40), (560, 900), children=[
        image('Smile', 'UI/Friend/type_smile', (-210, 400), (56, 56)), image('Pure', 'UI/Friend/type_pure', (-210, 400), (56, 56)),
        image('Cool', 'UI/Friend/type_cool', (-210, 400), (56, 56)),
        text('Now', '現在のゲスト', (20, 400), (360, 50), 30, INK, 'Left'),
        guest_card_view('Setting', 'Side/Setting', (-120, 215), 260, 160),
        text('Picked', '選択中', (0, 40), (360, 50), 30, PINK, 'Center'),
        guest_card_view('Selecting', 'Side/Selecting', (0, -190), 480, 220),
        button('Decide', 'UI/Friend/button_pink', '', (0, -410), (300, 80), 32, WHITE, '決定'),
    ])
    comps = [{'type': 'Lumeva.GuestCardSelectScene', 'm_SettingCard': 'Side/Setting', 'm_SelectingCard': 'Side/Selecting',
              'm_Button': 'Side/Decide', 'm_ScrollView': 'Grid', 'm_SmileMark': 'Side/Smile', 'm_PureMark': 'Side/Pure',
              'm_CoolMark': 'Side/Cool', 'm_guestSortController': '.', 'm_guestSortMenu': 'SortMenu',
              'm_SortDialogTemplate': 'UI/Menus/MemberSortDialog', 'm_DialogRoot': 'Dialogs'}, {'type': 'Lumeva.GuestSortController'}]
    return canvas_root('GuestCardSelectScene', comps, [image('Background', 'UI/Friend/bg', (0, 0), (2600, 1500)), side, grid,
                                                      guest_sort_menu((840, 360)), stretch('Dialogs')])


def search_dialog():
    p = 'Panel'
    panel = image('Panel', 'UI/Friend/panel', (0, 0), (1100, 620), children=[
        text('Title', '', (0, 230), (800, 70), 44, PINK, 'Center'),
        text('Message', '', (0, 130), (900, 60), 32, INK, 'Center'),
        image('Input', 'UI/Friend/input', (0, 20), (700, 96), raycast=True, extra=[
            {'type': 'InputField', 'm_TextComponent': p + '/Input/Text', 'm_Placeholder': p + '/Input/Placeholder',
             'm_CharacterLimit': 15, 'm_ContentType': 2, 'm_KeyboardType': 4, 'm_RichText': False},
            {'type': 'Tarsk.InputFieldUI'}],
            children=[text('Text', '', (50, 0), (560, 60), 38, INK, 'Left', rich=False, auto=False),
                      text('Placeholder', 'ユーザーID', (50, 0), (560, 60), 34, '#C9B3C2FF', 'Left', auto=False)]),
        text('Limit', '', (0, -60), (700, 40), 24, SOFT, 'Center'),
        image('Cancel', 'UI/Friend/button_white', (-190, -200), (300, 84), extra=[{'type': 'Tarsk.ButtonEvent'}], raycast=True,
              children=[text('Label', '', (0, 2), (270, 60), 32, PINK, 'Center')]),
        image('Ok', 'UI/Friend/button_pink', (190, -200), (300, 84), extra=[{'type': 'Tarsk.ButtonEvent'}], raycast=True,
              children=[text('Label', '', (0, 2), (270, 60), 32, WHITE, 'Center')]),
    ])
    return stretch('FriendSearchDialog', [{'type': 'Tarsk.Scenes.FriendList.FriendSearchDialog', 'm_input': p + '/Input',
                                           'm_titleText': p + '/Title', 'm_massageText': p + '/Message', 'm_limitNumText': p + '/Limit',
                                           'm_cancelButtonText': p + '/Cancel/Label', 'm_okButtonText': p + '/Ok/Label',
                                           'm_okButton': p + '/Ok', 'm_escapeButton': p + '/Cancel'}],
                   [image('Backdrop', None, (0, 0), (4000, 3000), '#140A1AB0', raycast=True), panel])


def hide(n):
    n['active'] = False
    return n


def find(n, name):
    if n['name'] == name:
        return n
    for c in n.get('children', []):
        r = find(c, name)
        if r:
            return r
    return None


def write(path, data):
    with open(path, 'w') as f:
        json.dump(data, f, ensure_ascii=False, indent=1)
        f.write('\n')


if __name__ == '__main__':
    scene = friend_list_scene()
    write(os.path.join(SCENES, 'FriendListScene.json'), scene)
    write(os.path.join(SCENES, 'LiveGuestSelectScene.json'), guest_select_scene())
    write(os.path.join(SCENES, 'GuestSettingScene.json'), guest_setting_scene())
    write(os.path.join(SCENES, 'GuestCardSelectScene.json'), guest_card_select_scene())
    write(os.path.join(HERE, 'FriendSearchDialog.json'), search_dialog())
