#!/usr/bin/env python3
# Writes the card growth screens' templates: content/ui/scenes/PracticeScene.json,
# SkillPracticeScene.json and TrainingScene.json. The background, the tab bar and the card area
# are taken from the card detail screen's template (CardDetailScene.json), so the four card
# screens look alike. Run it after changing a layout here; the JSON files are what the client reads.
import copy
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
SCENES = os.path.join(HERE, '..', 'scenes')
INK = '#4A3A48FF'
PINK = '#E8428AFF'
SOFT = '#8A7484FF'
WHITE = '#FFFFFFFF'
BLUE = '#5C7FD6FF'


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


def image(name, sprite=None, pos=(0, 0), size=(100, 100), color=None, children=None, extra=None, raycast=False, anchor=None,
          pivot=None):
    img = {'type': 'Image', 'm_RaycastTarget': raycast}
    if sprite:
        img['m_Sprite'] = sprite
    if color:
        img['m_Color'] = color
    comps = [{'type': 'CanvasRenderer'}, img] + (extra or [])
    return node(name, pos, size, comps, children, anchor, pivot)


def text(name, value='', pos=(0, 0), size=(300, 50), font=32, color=INK, align='Left', text_id=None, rich=True, wrap=False,
         anchor=None, pivot=None):
    t = {'type': 'Text', 'm_text': value, 'm_Color': color, 'm_fontSize': font, 'm_textAlignment': align, 'm_RaycastTarget': False,
         'm_enableWordWrapping': wrap, 'm_enableAutoSizing': True, 'm_fontSizeMin': max(12, font // 2), 'm_fontSizeMax': font}
    if not rich:
        t['m_isRichText'] = False
    comps = [{'type': 'CanvasRenderer'}, t, {'type': 'Tarsk.TextMeshUI'}]
    if text_id:
        comps.append({'type': 'Tarsk.TextIdAdapter', 'm_TextId': text_id})
    return node(name, pos, size, comps, None, anchor, pivot)


def button(name, sprite, pos, size, label='', label_id=None, font=30, color=WHITE, anchor=None, extra=None):
    return image(name, sprite, pos, size, extra=[{'type': 'Tarsk.ButtonEvent'}] + (extra or []), raycast=True, anchor=anchor,
                 children=[text('Label', label, (0, 3), (size[0] - 20, size[1] - 16), font, color, 'Center', label_id)])


def hide(n):
    n['active'] = False
    return n


def canvas_root(name, comps, children):
    return {'name': name, 'rect': {}, 'components': [
        {'type': 'Canvas', 'm_SortingOrder': 10},
        {'type': 'CanvasScaler', 'm_UiScaleMode': 1, 'm_ReferenceResolution': [1920, 1080], 'm_ScreenMatchMode': 1},
        {'type': 'GraphicRaycaster'}] + comps, 'children': children}


def detail_parts():
    with open(os.path.join(SCENES, 'CardDetailScene.json'), encoding='utf-8') as f:
        d = json.load(f)

    def find(n, name):
        if n.get('name') == name:
            return n
        for c in n.get('children', []):
            r = find(c, name)
            if r:
                return r
        return None

    return d, find


def renamed(tree, old, new):
    text_ = json.dumps(tree).replace('"' + old + '/', '"' + new + '/').replace('"' + old + '"', '"' + new + '"')
    return json.loads(text_)


def plain_plate(plate):
    # The name plate without the detail's group logos and entry.
    plate['components'] = [c for c in plate['components']
                           if c['type'] not in ('CanvasGroup', 'Lumeva.CardScreenTimeline', 'Tarsk.AnimatorPlayer')]
    for c in plate['components']:
        for field in ('m_groupIcons', 'm_canvasGrouop', 'm_animator'):
            c.pop(field, None)
    return plate


def card_area(name='CardArea'):
    d, find = detail_parts()
    area = copy.deepcopy(find(d, 'CardArea'))
    # The growth screens take the card and its name plate, not the detail's own parts (side
    # toggle, page marker, card buttons, group logos and the name plate's entry).
    area['children'] = [c for c in area['children'] if c['name'] not in ('SideToggle', 'PageMarker')]
    card = find(area, 'Card')
    card['children'] = [c for c in card['children'] if c['name'] not in ('Buttons', 'Groups')]
    plain_plate(find(area, 'NamePlate'))
    area = renamed(area, 'Layout/CardArea', name)
    area['name'] = name
    # The glow behind the card of a card that grows beyond level 99.
    glow = hide(image('Effect', 'UI/Growth/sparkle', card['rect']['anchoredPosition'], (700, 700), '#FFE070D0',
                      anchor=((0.5, 1), (0.5, 1))))
    area['children'].insert(0, glow)
    for c in area['components']:
        if c['type'] == 'Lumeva.Scenes.CardDetail.CardDetailIconLayout':
            c['m_CardEffect'] = name + '/Effect'
    return area


def card_motion(area):
    # The practice screens' card animator: paging carries the card and its name plate out to one
    # side and the next card in from the other (the screen takes the new card at the void
    # notice, half-way); an arrival from a neighbouring card screen fades the card in. Every
    # state ends with the card where the screen draws it.
    moved = [c for c in area['children'] if c['name'] in ('Card', 'NamePlate')]
    for c in moved:
        c['components'].insert(2, {'type': 'CanvasGroup'})

    def page(name, side):
        tracks = []
        for c in moved:
            x = c['rect'].get('anchoredPosition', [0, 0])[0]
            tracks.append({'m_Target': c['name'], 'm_Property': 'x', 'm_Keys': [
                {'m_Time': 0, 'm_Value': x}, {'m_Time': 0.15, 'm_Value': x - side * 120},
                {'m_Time': 0.151, 'm_Value': x + side * 120}, {'m_Time': 0.3, 'm_Value': x}]})
            tracks.append({'m_Target': c['name'], 'm_Property': 'alpha', 'm_Keys': [
                {'m_Time': 0, 'm_Value': 1}, {'m_Time': 0.15, 'm_Value': 0}, {'m_Time': 0.3, 'm_Value': 1}]})
        return {'m_Name': name, 'm_Length': 0.3, 'm_Loop': False, 'm_Tracks': tracks,
                'm_Events': [{'m_Time': 0.15, 'm_Function': 'AnimationEvent_NotifyVoid'}]}
    arrive = {'m_Name': 'Arrive', 'm_Length': 0.25, 'm_Loop': False, 'm_Tracks': [
        {'m_Target': c['name'], 'm_Property': 'alpha', 'm_Keys': [{'m_Time': 0, 'm_Value': 0}, {'m_Time': 0.25, 'm_Value': 1}]}
        for c in moved]}
    area['components'] += [
        {'type': 'Animator'},
        {'type': 'Tarsk.KeyframeClips', 'm_States': [page('ToNext', 1), page('ToPrevious', -1), arrive]},
        {'type': 'Tarsk.AnimatorPlayerLite', 'm_Animator': area['name'], 'm_StateInfoList': [
            {'m_StateName': n, 'm_Layer': 0} for n in ('Idle', 'ToNext', 'ToPrevious', 'Arrive')]}]
    return area


def shared_top():
    d, find = detail_parts()
    return copy.deepcopy(find(d, 'Background')), copy.deepcopy(find(d, 'Navigation'))


# ---------------------------------------------------------------- practice

def practice_row(path):
    # The item list's row template. Two lines: the item's icon and name across the row; below
    # it what one item brings, how many are left, and the count with its buttons at the right.
    # The row takes the list's width when it starts.
    p = path
    release = {'type': 'Lumeva.Scenes.SkillPractice.PracticeRepeatRelease'}
    comp = {'type': 'Lumeva.Scenes.SkillPractice.SkillPracticeTicketItem', 'm_icon': p + '/Icon', 'm_nameText': p + '/Name',
            'm_countText': p + '/Count',
            'm_leftText': p + '/Left/Value', 'm_valueText': p + '/Value', 'm_minusButton': p + '/Minus', 'm_plusButton': p + '/Plus',
            'm_minUseButton': p + '/Min', 'm_maxUseButton': p + '/Max', 'm_selectFrame': p + '/Frame'}
    right = ((1, 0.5), (1, 0.5))
    left = ((0, 0.5), (0, 0.5))
    icon = node('Icon', (48, 0), (72, 72), [{'type': 'Tarsk.RewardIcon', 'm_Core': p + '/Icon/Body'}], [
        image('Body', 'UI/Growth/item_icon', (0, 0), (72, 72), extra=[{'type': 'Tarsk.RewardIconCore', 'm_BodyImage': p + '/Icon/Body'}])],
        anchor=left)
    row = image('Cell', 'UI/Growth/item_row', (0, 0), (1000, 94), extra=[comp],
                children=[
                    icon,
                    text('Name', '', (96, 24), (-130, 36), 26, INK, 'Left', rich=False, anchor=((0, 0.5), (1, 0.5)), pivot=(0, 0.5)),
                    text('Value', '', (96, -20), (120, 32), 22, PINK, 'Left', anchor=left, pivot=(0, 0.5)),
                    node('Left', (236, -20), (120, 32), [], [text('Word', '', (-30, 0), (70, 28), 20, SOFT, 'Right', 'Practice_ItemLeft'),
                                                             text('Value', '', (36, 0), (60, 30), 22, INK, 'Left')], anchor=left),
                    button('Min', 'UI/Growth/pill_small', (-318, -16), (70, 42), 'MIN', None, 18, PINK, anchor=right),
                    button('Minus', 'UI/Growth/round_minus', (-246, -16), (58, 58), '', None, 10, WHITE, anchor=right, extra=[release]),
                    text('Count', '0', (-186, -16), (56, 48), 34, INK, 'Center', anchor=right),
                    button('Plus', 'UI/Growth/round_plus', (-126, -16), (58, 58), '', None, 10, WHITE, anchor=right, extra=[release]),
                    button('Max', 'UI/Growth/pill_small', (-54, -16), (70, 42), 'MAX', None, 18, PINK, anchor=right),
                    hide(image('Frame', 'UI/Growth/item_row_on', (0, 0), (0, 0), anchor=((0, 0), (1, 1)))),
                ])
    return hide(row)


def practice_list(path, top, height, item):
    # The virtualised item list: a masked view over the content that holds the row template.
    comp = {'type': 'Lumeva.Scenes.SkillPractice.SkillPracticeTicketItemScroll', 'm_scrollRect': path + '/View',
            'm_scrollContent': path + '/View/Content', 'm_prefab': path + '/View/Content/Cell', 'm_itemSize': item}
    view = stretch('View', [{'type': 'CanvasRenderer'}, {'type': 'Image', 'm_Color': '#FFFFFF00', 'm_RaycastTarget': True},
                            {'type': 'RectMask2D'},
                            {'type': 'Tarsk.ScrollRectUI', 'm_Content': path + '/View/Content', 'm_Horizontal': False,
                             'm_Vertical': True, 'm_MovementType': 2, 'm_DecelerationRate': 0.2}])
    content = {'name': 'Content', 'rect': {'anchorMin': [0, 1], 'anchorMax': [1, 1], 'pivot': [0.5, 1], 'anchoredPosition': [0, 0],
                                           'sizeDelta': [0, height]}, 'components': [{'type': 'Tarsk.ScrollContent'}],
               'children': [practice_row(path + '/View/Content/Cell')]}
    view['children'] = [content]
    return node('Items', (0, top), (-48, height), [comp], [view], anchor=((0, 1), (1, 1)), pivot=(0.5, 1))


def practice_result(path, skill):
    # What the count shows over the top of the panel while it runs: the level before and the
    # level reached so far against the maximum, the experience inside the level and what is
    # still missing; the level-up mark shows at the first level reached.
    p = path
    comp = {'type': 'Tarsk.Scenes.SkillPractice.SkillPracticeResultSkillLayout' if skill else 'Lumeva.Scenes.Practice.PracticeResultExpLayout',
            'm_prevLevelText': p + '/Level/Before', 'm_levelText': p + '/Level/After', 'm_levelUpText': p + '/Level/Max',
            'm_getExpText': p + '/Gained', 'm_expText': p + '/Next/Value', 'm_expWordText': p + '/Next/Word', 'm_gauge': p + '/Gauge',
            'm_levelUpObject': p + '/LevelUp'}
    kids = [
        node('Level', (250, -62), (480, 80), [], [
            text('Word', 'Lv', (-200, -4), (60, 50), 30, PINK, 'Right', 'Practice_LvWord'),
            text('Before', '', (-130, 0), (90, 60), 44, SOFT, 'Center'),
            image('Arrow', 'UI/Growth/arrow', (-60, 0), (40, 40)),
            text('After', '', (15, 0), (110, 76), 60, INK, 'Center'),
            text('Slash', '/', (85, -8), (20, 50), 30, SOFT, 'Center'),
            text('Max', '', (140, -8), (90, 50), 30, SOFT, 'Left')], anchor=((0, 1), (0, 1))),
        hide(image('LevelUp', 'UI/Growth/levelup', (600, -62), (220, 66), anchor=((0, 1), (0, 1)),
                   children=[text('Label', '', (0, 2), (200, 50), 30, WHITE, 'Center', 'Practice_LevelUp')])),
        text('Gained', '', (-150, -76), (260, 36), 24, INK, 'Right', anchor=((1, 1), (1, 1))),
        image('Gauge', 'UI/Cards/detail_gauge_bg', (-20, -118), (-80, 26), anchor=((0, 1), (1, 1)),
              extra=[{'type': 'Lumeva.CardDetailExpProgress', 'm_progressBar': p + '/Gauge/Fill'}],
              children=[image('Fill', 'UI/Cards/detail_gauge_fill', anchor=((0, 0), (1, 1)), size=(0, 0))]),
        node('Next', (-230, -156), (420, 40), [], [text('Word', '', (-60, 0), (280, 36), 24, SOFT, 'Right'),
                                                    text('Value', '', (150, 0), (140, 40), 28, PINK, 'Left')],
             anchor=((1, 1), (1, 1))),
    ]
    height = 196
    if skill:
        comp.update({'m_skillNameText': p + '/SkillName', 'm_skillDetailText': p + '/SkillDetail'})
        kids += [text('SkillName', '', (0, -194), (-60, 40), 28, INK, 'Left', rich=False, anchor=((0, 1), (1, 1))),
                 text('SkillDetail', '', (0, -232), (-60, 40), 20, SOFT, 'Left', wrap=True, anchor=((0, 1), (1, 1)))]
        height = 260
    return hide(image('Result', 'UI/Growth/section', (0, -88), (-40, height), extra=[comp], raycast=True, anchor=((0, 1), (1, 1)),
                      pivot=(0.5, 1), children=kids))


def practice_scene(type_name, skill):
    bg, nav = shared_top()
    P = 'Panel'
    # Four rows in view (the first row's top 268 below the panel's), the rest scrolled to.
    rows = [practice_list(P + '/Items', -268, 400, 100)]
    comp = {'type': type_name, 'm_navigation': 'Navigation', 'm_pager': 'CardArea/Pager', 'm_iconLayout': 'CardArea',
            'm_cardAnimator': 'CardArea',
            'm_levelText': P + '/Level/Value', 'm_maxLevelText': P + '/Level/Max', 'm_expWordText': P + '/Gain/Word',
            'm_expText': P + '/Exp', 'm_remainText': P + '/Gain/Value', 'm_gauge': P + '/Gauge', 'm_maxObject': P + '/MaxMark',
            'm_gainRoot': P + '/Gain', 'm_levelUpObject': P + '/LevelUp', 'm_coinText': P + '/Coins/Text',
            'm_balloon': P + '/Balloon', 'm_balloonText': P + '/Balloon/Text', 'm_emptyObject': P + '/Empty',
            'm_emptyText': P + '/Empty/Text', 'm_resetButton': P + '/Reset', 'm_recommendButton': P + '/Recommend',
            'm_decideButton': P + '/Decide', 'm_resetText': P + '/Reset/Label', 'm_recommendText': P + '/Recommend/Label',
            'm_decideText': P + '/Decide/Label', 'm_skipRoot': 'Skip', 'm_skipButton': 'Skip',
            'm_itemScroll': P + '/Items'}
    heading_id = 'SkillPractice_Heading' if skill else 'Practice_Heading'
    top = [
        image('Heading', 'UI/Cards/detail_heading', (150, -50), (240, 52), anchor=((0, 1), (0, 1)),
              children=[text('Label', '', (0, 0), (220, 44), 26, WHITE, 'Center', heading_id)]),
        node('Level', (170, -118), (300, 80), [], [
            text('Word', 'Lv', (-110, -4), (60, 50), 30, PINK, 'Right', 'Practice_LvWord'),
            text('Value', '', (-30, 0), (100, 76), 60, INK, 'Center'),
            text('Max', '', (70, -8), (110, 50), 30, SOFT, 'Left')], anchor=((0, 1), (0, 1))),
        hide(image('LevelUp', 'UI/Growth/levelup', (400, -118), (220, 66), anchor=((0, 1), (0, 1)),
                   children=[text('Label', '', (0, 2), (200, 50), 30, WHITE, 'Center', 'Practice_LevelUp')])),
        text('Exp', '', (-170, -136), (260, 36), 24, INK, 'Right', anchor=((1, 1), (1, 1))),
        image('Gauge', 'UI/Cards/detail_gauge_bg', (-40, -174), (-120, 26), anchor=((0, 1), (1, 1)),
              extra=[{'type': 'Lumeva.CardDetailExpProgress', 'm_progressBar': P + '/Gauge/Fill'}],
              children=[image('Fill', 'UI/Cards/detail_gauge_fill', anchor=((0, 0), (1, 1)), size=(0, 0))]),
        node('Gain', (-250, -210), (420, 40), [], [text('Word', '', (-60, 0), (280, 36), 24, SOFT, 'Right'),
                                                    text('Value', '', (150, 0), (140, 40), 28, PINK, 'Left')],
             anchor=((1, 1), (1, 1))),
        hide(text('MaxMark', 'MAX', (-120, -210), (200, 44), 34, PINK, 'Right', 'Common_ExpMax', anchor=((1, 1), (1, 1)))),
    ]
    if skill:
        comp.update({'m_skillNameText': P + '/SkillName', 'm_skillDetailText': P + '/SkillDetail'})
        top += [text('SkillName', '', (140, -50), (-320, 44), 30, INK, 'Left', rich=False, anchor=((0, 1), (1, 1))),
                text('SkillDetail', '', (0, -244), (-80, 44), 20, SOFT, 'Left', wrap=True, anchor=((0, 1), (1, 1)))]
    else:
        comp.update({'m_paramNowTexts': [P + '/Params/Smile/Now', P + '/Params/Pure/Now', P + '/Params/Cool/Now'],
                     'm_paramNextTexts': [P + '/Params/Smile/Next', P + '/Params/Pure/Next', P + '/Params/Cool/Next']})
        params = []
        for k, (key, icon) in enumerate((('Smile', 'smile'), ('Pure', 'pure'), ('Cool', 'cool'))):
            params.append(node(key, ((k - 1) * 210, 0), (200, 46), [], [
                image('Icon', 'UI/Cards/param_icon_' + icon, (-80, 0), (38, 38)),
                text('Now', '', (-18, 0), (76, 40), 24, INK, 'Center'),
                text('Next', '', (58, 0), (84, 40), 22, PINK, 'Left', pivot=(0.5, 0.5))]))
        top.append(node('Params', (0, -258), (600, 46), [], params, anchor=((0.5, 1), (0.5, 1))))
    panel = image('Panel', 'UI/Cards/detail_panel', (330, 5), (-740, 830), anchor=((0, 0.5), (1, 0.5)), children=top + rows + [
        hide(node('Empty', (0, -480), (-80, 200), [], [text('Text', '', (0, 0), (600, 80), 30, SOFT, 'Center', wrap=True)],
                  anchor=((0, 1), (1, 1)))),
        node('Coins', (40, -696), (560, 44), [], [image('Icon', 'UI/Growth/coin', (22, 0), (40, 40), anchor=((0, 0.5), (0, 0.5))),
                                                    text('Text', '', (54, 0), (500, 42), 28, INK, 'Left', anchor=((0, 0.5), (0, 0.5)),
                                                         pivot=(0, 0.5))],
             anchor=((0, 1), (0, 1)), pivot=(0, 0.5)),
        button('Reset', 'UI/Art/button_gray', (-520, 52), (180, 76), '', None, 28, INK, anchor=((1, 0), (1, 0))),
        button('Recommend', 'UI/Art/button_gray', (-326, 52), (200, 76), '', None, 28, INK, anchor=((1, 0), (1, 0))),
        button('Decide', 'UI/Art/button_pink', (-122, 52), (200, 76), '', None, 30, WHITE, anchor=((1, 0), (1, 0))),
        hide(image('Balloon', 'UI/Growth/balloon', (-250, 130), (460, 100), anchor=((1, 0), (1, 0)),
                   children=[text('Text', '', (0, 6), (420, 60), 24, PINK, 'Center', wrap=True)])),
    ])
    panel['children'].append(practice_result(P + '/Result', skill))
    comp['m_resultLayout'] = P + '/Result'
    skip = hide(image('Skip', None, (0, 0), (0, 0), '#FFFFFF00', raycast=True, extra=[{'type': 'Tarsk.ButtonEvent'}],
                      anchor=((0, 0), (1, 1))))
    root = canvas_root(type_name.split('.')[-1], [comp], [bg, card_motion(card_area()), panel, nav, skip])
    return root


# ---------------------------------------------------------------- training

def big_card(name, path, pos, size, with_pager=False):
    # The card detail's large card view, without its favourite mark, at another size.
    d, find = detail_parts()
    card = copy.deepcopy(find(d, 'Card'))
    card['children'] = [c for c in card['children'] if c['name'] not in ('Favorite', 'Buttons', 'Groups')]
    card = renamed(card, 'Layout/CardArea/Card', path)
    card['name'] = name
    card['rect']['anchorMin'] = card['rect']['anchorMax'] = [0.5, 0.5]
    card['rect']['pivot'] = [0.5, 0.5]
    card['rect']['anchoredPosition'] = list(pos)
    card['rect']['sizeDelta'] = list(size)
    card['components'] = [c for c in card['components'] if c['type'] != 'Tarsk.InputGestureRect']
    return card


def need_icon(name, path, pos, size, anchor=None):
    # A material's icon: the item's reward icon with "×amount" along its foot; the whole icon
    # is the button that shows the item's detail.
    p = path
    comp = {'type': 'Lumeva.Scenes.Training.NeedMaterialIcon', 'm_needItem': p + '/Reward', 'm_iconButton': p}
    reward = node('Reward', (0, 0), (0, 0), [{'type': 'Tarsk.RewardIcon', 'm_Core': p + '/Reward/Body', 'm_AmountRoot': p + '/Reward/Amount',
                                              'm_AmountText': p + '/Reward/Amount/Text'}], [
        image('Body', 'UI/Growth/item_icon', (0, 0), (0, 0), anchor=((0, 0), (1, 1)),
              extra=[{'type': 'Tarsk.RewardIconCore', 'm_BodyImage': p + '/Reward/Body'}]),
        image('Amount', None, (0, 0), (0, max(22, round(size[1] * 0.34))), '#4A3A48B0', anchor=((0, 0), (1, 0)), pivot=(0.5, 0),
              children=[text('Text', '', (0, 0), (0, 0), max(18, int(size[1] * 0.3)), WHITE, 'Center', anchor=((0, 0), (1, 1)))])],
        anchor=((0, 0), (1, 1)))
    return image(name, None, pos, size, '#FFFFFF00', raycast=True, anchor=anchor,
                 extra=[{'type': 'Tarsk.ButtonEvent'}, comp], children=[reward])


def setting_row(path):
    # The setting list's row template; the row takes the list's width when it starts.
    p = path
    release = {'type': 'Lumeva.Scenes.SkillPractice.PracticeRepeatRelease'}
    comp = {'type': 'Lumeva.Training.TrainingSettingItem', 'm_rewardIcon': p + '/Icon', 'm_itemNameText': p + '/Name',
            'm_useNumText': p + '/Count', 'm_havingItemNum': p + '/Left/Value', 'm_selectFrameObject': p + '/Frame',
            'm_minusButton': p + '/Minus', 'm_plusbutton': p + '/Plus', 'm_maxUsebutton': p + '/Max', 'm_minUsebutton': p + '/Min'}
    right = ((1, 0.5), (1, 0.5))
    left = ((0, 0.5), (0, 0.5))
    icon = node('Icon', (50, 0), (74, 74), [{'type': 'Tarsk.RewardIcon', 'm_Core': p + '/Icon/Body'}], [
        image('Body', 'UI/Growth/item_icon', (0, 0), (74, 74), extra=[{'type': 'Tarsk.RewardIconCore', 'm_BodyImage': p + '/Icon/Body'}])],
        anchor=left)
    return hide(image('Cell', 'UI/Growth/item_row', (0, 0), (920, 96), extra=[comp], children=[
        icon,
        text('Name', '', (100, 18), (300, 40), 28, INK, 'Left', rich=False, anchor=left, pivot=(0, 0.5)),
        node('Left', (160, -22), (150, 32), [], [text('Word', '', (-35, 0), (80, 28), 20, SOFT, 'Right', 'Practice_ItemLeft'),
                                                 text('Value', '', (40, 0), (70, 30), 22, INK, 'Left')], anchor=left),
        button('Min', 'UI/Growth/pill_small', (-330, 0), (76, 46), 'MIN', None, 20, PINK, anchor=right),
        button('Minus', 'UI/Growth/round_minus', (-252, 0), (64, 64), '', None, 10, WHITE, anchor=right, extra=[release]),
        text('Count', '0', (-188, 0), (60, 52), 36, INK, 'Center', anchor=right),
        button('Plus', 'UI/Growth/round_plus', (-124, 0), (64, 64), '', None, 10, WHITE, anchor=right, extra=[release]),
        button('Max', 'UI/Growth/pill_small', (-50, 0), (76, 46), 'MAX', None, 20, PINK, anchor=right),
        hide(image('Frame', 'UI/Growth/item_row_on', (0, 0), (0, 0), anchor=((0, 0), (1, 1)))),
    ]))


def setting_list(path):
    # Three rows in view (the first row's top 122 below the panel's), the rest scrolled to.
    comp = {'type': 'Lumeva.Training.TrainingSettingItemScroll', 'm_scrollRect': path + '/View',
            'm_scrollContent': path + '/View/Content', 'm_prefab': path + '/View/Content/Cell', 'm_itemSize': 104}
    view = stretch('View', [{'type': 'CanvasRenderer'}, {'type': 'Image', 'm_Color': '#FFFFFF00', 'm_RaycastTarget': True},
                            {'type': 'RectMask2D'},
                            {'type': 'Tarsk.ScrollRectUI', 'm_Content': path + '/View/Content', 'm_Horizontal': False,
                             'm_Vertical': True, 'm_MovementType': 2, 'm_DecelerationRate': 0.2}])
    content = {'name': 'Content', 'rect': {'anchorMin': [0, 1], 'anchorMax': [1, 1], 'pivot': [0.5, 1], 'anchoredPosition': [0, 0],
                                           'sizeDelta': [0, 312]}, 'components': [{'type': 'Tarsk.ScrollContent'}],
               'children': [setting_row(path + '/View/Content/Cell')]}
    view['children'] = [content]
    return node('Items', (0, -122), (-60, 312), [comp], [view], anchor=((0, 1), (1, 1)), pivot=(0.5, 1))


def material_panel(P):
    # The fixed rows and the selectable boxes: one hidden template each, copied as needed one
    # step further down (the boxes' chosen-item icons: one step to the right).
    fp = P + '/Fix/Row'
    fix_row = hide(image('Row', 'UI/Growth/item_row', (0, -60), (-48, 92), anchor=((0, 1), (1, 1)), extra=[
        {'type': 'Lumeva.Scenes.Training.TrainingCharaScrollItem', 'm_needItem': fp + '/Icon', 'm_itemNameText': fp + '/Name',
         'm_itemHaveNumText': fp + '/Held/Value', 'm_cardIconTemplate': 'UI/Nodes/CardIcon', 'm_needCharaRoot': fp + '/Chara',
         'm_useNumText': fp + '/Chara/Use'}], children=[
        need_icon('Icon', fp + '/Icon', (50, 0), (72, 72), anchor=((0, 0.5), (0, 0.5))),
        # the card row's material card (the duplicate-card way) and the number of cards used
        hide(node('Chara', (50, 0), (72, 72), [], [text('Use', '', (40, -26), (40, 28), 20, PINK, 'Left')],
                  anchor=((0, 0.5), (0, 0.5)))),
        text('Name', '', (100, 0), (300, 40), 28, INK, 'Left', rich=False, anchor=((0, 0.5), (0, 0.5)), pivot=(0, 0.5)),
        node('Held', (-100, 0), (170, 40), [], [
            text('Word', '', (-40, 0), (90, 30), 20, SOFT, 'Right', 'Training_HeldWord'),
            text('Value', '', (40, 0), (80, 36), 28, INK, 'Left')], anchor=((1, 0.5), (1, 0.5)))]))
    bp = P + '/Select/Box'
    box = hide(image('Box', 'UI/Growth/box_select', (0, -60), (-48, 98), raycast=True, anchor=((0, 1), (1, 1)), extra=[
        {'type': 'Tarsk.ButtonEvent'},
        {'type': 'Lumeva.Training.TrainingSelectItem', 'm_itemNameText': bp + '/Name', 'm_itemSelectAmountText': bp + '/Amount/Chosen',
         'm_itemNeedAmountText': bp + '/Amount/Need', 'm_itemNoSettingObj': bp + '/NoSetting', 'm_selectItemParent': bp + '/Icons',
         'm_selectItemPrefab': bp + '/Icons/Icon', 'm_button': bp}], children=[
        text('Name', '', (30, 26), (300, 36), 26, INK, 'Left', anchor=((0, 0.5), (0, 0.5)), pivot=(0, 0.5)),
        text('NoSetting', '', (30, -20), (260, 30), 22, SOFT, 'Left', 'Training_NoSetting', anchor=((0, 0.5), (0, 0.5)), pivot=(0, 0.5)),
        node('Icons', (30, -16), (400, 56), [], [hide(need_icon('Icon', bp + '/Icons/Icon', (28, 0), (56, 56),
                                                                anchor=((0, 0.5), (0, 0.5))))],
             anchor=((0, 0.5), (0, 0.5)), pivot=(0, 0.5)),
        node('Amount', (-130, 0), (220, 50), [], [
            text('Chosen', '', (-58, 0), (90, 46), 34, INK, 'Right'),
            text('Slash', '/', (0, 0), (20, 40), 30, SOFT, 'Center'),
            text('Need', '', (54, 0), (80, 44), 30, INK, 'Left')], anchor=((1, 0.5), (1, 0.5))),
        image('Add', 'UI/Growth/round_plus', (-36, 0), (50, 50), anchor=((1, 0.5), (1, 0.5)))]))
    comp = {'type': 'Lumeva.Training.TrainingItemLayout', 'm_trainingItemFixRoot': P + '/Fix', 'm_trainingItemSelectRoot': P + '/Select',
            'm_trainingItemParent': P + '/Fix', 'm_trainingItem': fp, 'm_trainingSelectItemParent': P + '/Select',
            'm_trainingSelectItem': bp}
    fix = node('Fix', (0, -70), (0, 220), [], [fix_row], anchor=((0, 1), (1, 1)), pivot=(0.5, 1))
    select = node('Select', (0, -250), (0, 340), [], [box], anchor=((0, 1), (1, 1)), pivot=(0.5, 1))
    return comp, fix, select


def training_scene():
    bg, nav = shared_top()
    d, find = detail_parts()
    plate = renamed(plain_plate(copy.deepcopy(find(d, 'NamePlate'))), 'Layout/CardArea/NamePlate', 'Cards/NamePlate')
    plate['rect'] = {'anchorMin': [0.5, 0.5], 'anchorMax': [0.5, 0.5], 'pivot': [0.5, 0.5], 'anchoredPosition': [0, -60],
                     'sizeDelta': [600, 120]}
    pager = renamed(copy.deepcopy(find(d, 'Pager')), 'Layout/CardArea/Pager', 'Cards/Pager')
    # The card area starts 30 from the screen's left edge: the arrows sit a little inside it, so
    # that the left one stays on the screen.
    for b in pager['children']:
        x = b['rect']['anchoredPosition'][0]
        b['rect']['anchoredPosition'] = [-12 if x > 0 else 12, -250]
    C = 'Cards'
    stats = []
    labels = [('MaxLevel', 'Training_MaxLevelWord', None), ('Hp', None, 'hp'), ('Smile', None, 'smile'), ('Pure', None, 'pure'),
              ('Cool', None, 'cool')]
    for k, (key, label_id, icon) in enumerate(labels):
        kids = [text('Before', '', (-60, 0), (130, 40), 28, INK, 'Right'),
                image('Arrow', 'UI/Growth/arrow', (30, 0), (34, 34)),
                text('After', '', (125, 0), (130, 40), 28, PINK, 'Left')]
        if icon:
            kids.insert(0, image('Icon', 'UI/Cards/param_icon_' + icon, (-180, 0), (38, 38)))
        else:
            kids.insert(0, text('Label', '', (-190, 0), (150, 36), 22, SOFT, 'Right', label_id))
        stats.append(node(key, (0, -154 - k * 50), (560, 46), [], kids))
    cards = node('Cards', (360, 0), (660, 980), [], [
        big_card('Before', C + '/Before', (-160, 240), (280, 280)),
        image('Arrow', 'UI/Growth/arrow', (0, 240), (64, 64)),
        big_card('After', C + '/After', (160, 240), (280, 280)),
        hide(node('MaxEvolved', (160, 240), (280, 280), [], [
            image('Bg', 'UI/Growth/section', (0, 0), (280, 120)),
            text('Text', '', (0, 0), (250, 100), 24, PINK, 'Center', 'Training_AwakenedMaxShortMessage', wrap=True)])),
        plate, pager] + stats, anchor=((0, 0.5), (0, 0.5)))
    P = 'Panel'
    layout, fix, select = material_panel(P)
    comp = {'type': 'Lumeva.TrainingScene', 'm_navigation': 'Navigation', 'm_pager': C + '/Pager', 'm_beforeCard': C + '/Before',
            'm_afterCard': C + '/After', 'm_beforeCardButton': C + '/Before', 'm_afterCardButton': C + '/After',
            'm_cardInfoLayout': C + '/NamePlate', 'm_maxEvolved': C + '/MaxEvolved',
            'm_beforeMaxLevelText': C + '/MaxLevel/Before', 'm_afterMaxLevelText': C + '/MaxLevel/After',
            'm_beforeParams': [C + '/%s/Before' % k for k in ('Hp', 'Smile', 'Pure', 'Cool')],
            'm_afterParams': [C + '/%s/After' % k for k in ('Hp', 'Smile', 'Pure', 'Cool')],
            'm_itemLayout': P,
            'm_coinText': P + '/Coins/Text', 'm_balloon': P + '/Balloon', 'm_balloonText': P + '/Balloon/Text',
            'm_evolveButton': P + '/Evolve', 'm_evolveEffect': P + '/Evolve/Glow',
            'm_settingRoot': 'Setting', 'm_settingTitleText': 'Setting/Panel/Title', 'm_settingNeedText': 'Setting/Panel/Amount/Need',
            'm_settingSelectText': 'Setting/Panel/Amount/Chosen', 'm_settingScroll': 'Setting/Panel/Items',
            'm_settingOkButton': 'Setting/Panel/Ok', 'm_settingResetButton': 'Setting/Panel/Reset',
            'm_settingCloseButton': 'Setting/Panel/Close', 'm_effect': 'Effect',
            'm_resultRoot': 'Result', 'm_resultTitleText': 'Result/Panel/Title', 'm_resultMessageText': 'Result/Panel/Message',
            'm_resultCardNameText': 'Result/Panel/CardName', 'm_resultMemberNameText': 'Result/Panel/MemberName',
            'm_resultBeforeText': 'Result/Panel/Level/Before', 'm_resultAfterText': 'Result/Panel/Level/After',
            'm_resultCloseButton': 'Result/Panel/Ok', 'm_resultCard': 'Result/Panel/Card'}
    panel = image('Panel', 'UI/Cards/detail_panel', (330, 5), (-740, 830), anchor=((0, 0.5), (1, 0.5)), extra=[layout], children=[
        image('Heading', 'UI/Cards/detail_heading', (150, -50), (240, 52), anchor=((0, 1), (0, 1)),
              children=[text('Label', '', (0, 0), (220, 44), 26, WHITE, 'Center', 'Training_NeedItem')]),
        fix,
        select,
        node('Coins', (40, 56), (300, 44), [], [image('Icon', 'UI/Growth/coin', (22, 0), (40, 40), anchor=((0, 0.5), (0, 0.5))),
                                                 text('Text', '', (50, 0), (250, 42), 28, INK, 'Left', anchor=((0, 0.5), (0, 0.5)),
                                                      pivot=(0, 0.5))], anchor=((0, 0), (0, 0)), pivot=(0, 0.5)),
        button('Evolve', 'UI/Art/button_pink', (-170, 56), (300, 84), '', 'Training_EvolveButton', 34, WHITE, anchor=((1, 0), (1, 0))),
        hide(image('Balloon', 'UI/Growth/balloon', (-200, 140), (380, 96), anchor=((1, 0), (1, 0)),
                   children=[text('Text', '', (0, 6), (340, 60), 22, PINK, 'Center', wrap=True)])),
    ])
    # the glow of a ready evolve button
    panel['children'][4]['children'].insert(0, hide(image('Glow', 'UI/Growth/sparkle', (0, 0), (360, 160), '#FFFFFFB0')))
    setting = hide(stretch('Setting', [], [
        image('Shade', 'UI/Growth/shade', (0, 0), (0, 0), raycast=True, anchor=((0, 0), (1, 1))),
        image('Panel', 'UI/Art/dialog_panel', (0, 0), (980, 640), children=[
            text('Title', '', (0, -50), (700, 56), 36, INK, 'Center', anchor=((0.5, 1), (0.5, 1))),
            text('Hint', '', (0, -100), (800, 36), 22, SOFT, 'Center', 'Training_ItemSettingDialogMessage', anchor=((0.5, 1), (0.5, 1))),
            node('Amount', (0, -480), (400, 50), [], [text('Word', '', (-120, 0), (200, 40), 24, SOFT, 'Right', 'Training_SelectedWord'),
                                                     text('Chosen', '', (30, 0), (90, 48), 36, INK, 'Right'),
                                                     text('Slash', '/', (85, 0), (20, 40), 30, SOFT, 'Center'),
                                                     text('Need', '', (140, 0), (90, 44), 32, INK, 'Left')], anchor=((0.5, 1), (0.5, 1))),
            setting_list('Setting/Panel/Items'),
            button('Close', 'UI/Art/button_gray', (-300, 60), (220, 80), '', 'Button_Close', 30, INK, anchor=((0.5, 0), (0.5, 0))),
            button('Reset', 'UI/Art/button_gray', (0, 60), (220, 80), '', 'Practice_ResetButton', 30, INK, anchor=((0.5, 0), (0.5, 0))),
            button('Ok', 'UI/Art/button_pink', (300, 60), (220, 80), '', 'Button_Decide', 30, WHITE, anchor=((0.5, 0), (0.5, 0))),
        ])]))
    # The evolution effect: its backdrop; the gacha's card reveal is placed over it while it plays.
    effect = hide(stretch('Effect', [{'type': 'Lumeva.TrainingEffectControll', 'm_EffectBgObject': 'Effect/Bg'}], [
        hide(image('Bg', 'UI/Growth/shade', (0, 0), (0, 0), '#FFFFFFFF', anchor=((0, 0), (1, 1)))),
    ]))
    result = hide(stretch('Result', [], [
        image('Shade', 'UI/Growth/shade', (0, 0), (0, 0), raycast=True, anchor=((0, 0), (1, 1))),
        image('Panel', 'UI/Art/dialog_panel', (0, 0), (900, 700), children=[
            text('Title', '', (0, -56), (700, 60), 40, WHITE, 'Center', anchor=((0.5, 1), (0.5, 1))),
            big_card('Card', 'Result/Panel/Card', (-220, 20), (300, 300)),
            text('CardName', '', (150, 110), (400, 50), 32, INK, 'Center', rich=False),
            text('MemberName', '', (150, 60), (400, 40), 26, PINK, 'Center', rich=False),
            node('Level', (150, -20), (420, 56), [], [text('Word', '', (-130, 0), (160, 40), 22, SOFT, 'Right', 'Training_MaxLevelWord'),
                                                     text('Before', '', (0, 0), (90, 50), 34, INK, 'Center'),
                                                     image('Arrow', 'UI/Growth/arrow', (70, 0), (40, 40)),
                                                     text('After', '', (140, 0), (90, 50), 38, PINK, 'Center')]),
            text('Message', '', (0, -200), (760, 50), 30, INK, 'Center', wrap=True),
            button('Ok', 'UI/Art/button_pink', (0, 64), (260, 84), '', 'Button_Close', 32, WHITE, anchor=((0.5, 0), (0.5, 0))),
        ])]))
    return canvas_root('TrainingScene', [comp], [bg, cards, panel, nav, setting, effect, result])


def training_select_dialog():
    # The evolve method select dialog (the item way or the duplicate-card way); no screen opens
    # it. Two sides, each greyed as a whole when its way is closed.
    P = 'Panel'
    stars = lambda side, x: [image('Star%d' % i, 'UI/Nodes/rarity_star', (x - 40 + i * 40, -118), (36, 36)) for i in range(3)]
    comp = {'type': 'Lumeva.Scenes.Training.TrainingSelectDialog', 'm_escapeButton': P + '/Close',
            'm_useItemButton': P + '/Item/Use', 'm_useCardButton': P + '/Card/Use', 'm_cardIconTemplate': 'UI/Nodes/CardIcon',
            'm_beforeCharaRoot': P + '/Cards/Before', 'm_afterCharaRoot': P + '/Cards/After', 'm_useCardRoot': P + '/Card/Icon',
            'm_useItemIcon': P + '/Item/Icon',
            'm_beforeRarityStar': [P + '/Cards/Before/Star%d' % i for i in range(3)],
            'm_afterRarityStar': [P + '/Cards/After/Star%d' % i for i in range(3)],
            'm_normalRaritySprite': 'UI/Nodes/rarity_star', 'm_evolveRaritySprite': ['UI/Cards/evolve_mark'] * 3,
            'm_noItemText': P + '/Item/NoItem', 'm_itemTrainingRemainNumText': P + '/Item/Remain',
            'm_itemTrainingLimitNumText': P + '/Item/Limit', 'm_grayoutItem': P + '/Item', 'm_grayoutCard': P + '/Card'}
    cards = node('Cards', (0, -190), (700, 200), [], [
        node('Before', (-180, 0), (200, 200), [], stars('Before', 0)),
        image('Arrow', 'UI/Growth/arrow', (0, 0), (56, 56)),
        node('After', (180, 0), (200, 200), [], stars('After', 0))], anchor=((0.5, 1), (0.5, 1)))
    item = node('Item', (-210, 255), (380, 290), [{'type': 'Tarsk.GrayoutUI'}], [
        image('Bg', 'UI/Growth/section', (0, 0), (0, 0), anchor=((0, 0), (1, 1))),
        text('Title', '', (0, 112), (340, 40), 26, INK, 'Center', 'Training_ItemConfirmDialogMessage'),
        need_icon('Icon', P + '/Item/Icon', (0, 30), (110, 110)),
        text('NoItem', '', (0, -40), (340, 30), 20, SOFT, 'Center'),
        text('Remain', '', (-80, -70), (160, 28), 18, SOFT, 'Center'),
        text('Limit', '', (80, -70), (160, 28), 18, SOFT, 'Center'),
        button('Use', 'UI/Art/button_pink', (0, -106), (240, 64), '', 'Training_SelectThisWay', 24, WHITE)], anchor=((0.5, 0), (0.5, 0)))
    card = node('Card', (210, 255), (380, 290), [{'type': 'Tarsk.GrayoutUI'}], [
        image('Bg', 'UI/Growth/section', (0, 0), (0, 0), anchor=((0, 0), (1, 1))),
        text('Title', '', (0, 112), (340, 40), 26, INK, 'Center', 'Training_CardConfirmDialogMessage'),
        node('Icon', (0, 30), (110, 110)),
        button('Use', 'UI/Art/button_pink', (0, -106), (240, 64), '', 'Training_SelectThisWay', 24, WHITE)], anchor=((0.5, 0), (0.5, 0)))
    # The card way's list of card rows, with its empty message.
    lp = P + '/Card/List'
    row = hide(image('Cell', 'UI/Growth/item_row', (0, 0), (340, 80), extra=[
        {'type': 'Lumeva.Scenes.Training.TrainingCharaScrollItem', 'm_itemNameText': lp + '/View/Content/Cell/Name',
         'm_itemHaveNumText': lp + '/View/Content/Cell/Held', 'm_cardIconTemplate': 'UI/Nodes/CardIcon',
         'm_needCharaRoot': lp + '/View/Content/Cell/Chara', 'm_useNumText': lp + '/View/Content/Cell/Chara/Use'}], children=[
        node('Chara', (40, 0), (64, 64), [], [text('Use', '', (36, -22), (40, 26), 18, PINK, 'Left')], anchor=((0, 0.5), (0, 0.5))),
        text('Name', '', (90, 12), (200, 30), 20, INK, 'Left', rich=False, anchor=((0, 0.5), (0, 0.5)), pivot=(0, 0.5)),
        text('Held', '', (90, -16), (200, 28), 20, INK, 'Left', anchor=((0, 0.5), (0, 0.5)), pivot=(0, 0.5))]))
    view = stretch('View', [{'type': 'CanvasRenderer'}, {'type': 'Image', 'm_Color': '#FFFFFF00', 'm_RaycastTarget': True},
                            {'type': 'RectMask2D'},
                            {'type': 'Tarsk.ScrollRectUI', 'm_Content': lp + '/View/Content', 'm_Horizontal': False,
                             'm_Vertical': True, 'm_MovementType': 2}],
                   [{'name': 'Content', 'rect': {'anchorMin': [0, 1], 'anchorMax': [1, 1], 'pivot': [0.5, 1], 'sizeDelta': [0, 80]},
                     'components': [{'type': 'Tarsk.ScrollContent'}], 'children': [row]}])
    card['children'].append(hide(node('List', (0, -30), (340, 80), [
        {'type': 'Lumeva.Scenes.Training.TrainingCharaScroll', 'm_scrollRect': lp + '/View', 'm_scrollContent': lp + '/View/Content',
         'm_prefab': lp + '/View/Content/Cell', 'm_itemSize': 80}], [view])))
    card['children'].append(node('Empty', (0, -30), (340, 40), [
        {'type': 'Lumeva.Scenes.Training.TrainingTextLayout', 'm_emptyTextObj': P + '/Card/Empty/Text',
         'm_emptyText': P + '/Card/Empty/Text'}], [hide(text('Text', '', (0, 0), (340, 40), 20, SOFT, 'Center', wrap=True))]))
    panel = image('Panel', 'UI/Art/dialog_panel', (0, 0), (900, 760), raycast=True, children=[
        text('Title', '', (0, -50), (700, 56), 36, INK, 'Center', 'Training_ConfirmDialogTitle', anchor=((0.5, 1), (0.5, 1))),
        cards, item, card,
        button('Close', 'UI/Art/button_gray', (0, -60), (220, 70), '', 'Button_Close', 28, INK, anchor=((0.5, 1), (0.5, 1)))])
    panel['children'][-1]['rect']['anchoredPosition'] = [0, 50]
    panel['children'][-1]['rect']['anchorMin'] = panel['children'][-1]['rect']['anchorMax'] = [0.5, 0]
    return {'name': 'TrainingSelectDialog', 'rect': {'anchorMin': [0, 0], 'anchorMax': [1, 1], 'sizeDelta': [0, 0]},
            'components': [comp], 'children': [
                {'name': 'Veil', 'rect': {'anchorMin': [0, 0], 'anchorMax': [1, 1], 'sizeDelta': [0, 0]},
                 'components': [{'type': 'CanvasRenderer'}, {'type': 'Image', 'm_Color': '#1E1430A0', 'm_RaycastTarget': True}]},
                panel]}


def write(name, tree):
    with open(os.path.join(SCENES, name + '.json'), 'w', encoding='utf-8') as f:
        json.dump(tree, f, ensure_ascii=False, indent=1)
        f.write('\n')


if __name__ == '__main__':
    write('PracticeScene', practice_scene('Lumeva.PracticeScene', False))
    write('SkillPracticeScene', practice_scene('Lumeva.SkillPracticeScene', True))
    write('TrainingScene', training_scene())
    with open(os.path.join(HERE, 'TrainingSelectDialog.json'), 'w', encoding='utf-8') as f:
        json.dump(training_select_dialog(), f, ensure_ascii=False, indent=1)
        f.write('\n')
