#!/usr/bin/env python3
# Writes the exchange item list's art (art/*.svg) and its template
# content/ui/scenes/ExchangeItemListScene.json: the currency plate, the list of offers and the
# amount dialog. The reward icon is the one of the gacha bonus dialog's rows. Run it after
# changing a layout here.
import copy
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
SCENES = os.path.join(HERE, '..', 'scenes')
INK = '#4A3A5AFF'
SOFT = '#8A7A9AFF'
PINK = '#E8428AFF'
WHITE = '#FFFFFFFF'


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'w', encoding='utf-8') as f:
        f.write(text)


def art():
    out = os.path.join(HERE, 'art')
    write(os.path.join(out, 'exchange_bg.svg'), '''<svg xmlns="http://www.w3.org/2000/svg" width="1920" height="1080" viewBox="0 0 1920 1080">
<defs><linearGradient id="g" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#fff4fa"/><stop offset="0.6" stop-color="#f3e8ff"/><stop offset="1" stop-color="#e2d6fb"/></linearGradient></defs>
<rect width="1920" height="1080" fill="url(#g)"/>
<g fill="#ffffff" opacity="0.6">''' + ''.join(f'<circle cx="{(i * 263) % 1920}" cy="{(i * 157) % 1080}" r="{3 + i % 5}"/>' for i in range(50)) + '''</g>
<path d="M0,900 C480,820 1440,980 1920,880 L1920,1080 L0,1080Z" fill="#ffffff" opacity="0.5"/></svg>
''')
    write(os.path.join(out, 'row_plate.svg'), '''<svg xmlns="http://www.w3.org/2000/svg" width="1500" height="170" viewBox="0 0 1500 170">
<rect x="4" y="4" width="1492" height="162" rx="24" fill="#ffffff" stroke="#e6d6f2" stroke-width="4"/>
<rect x="1090" y="20" width="390" height="130" rx="18" fill="#faf4ff"/></svg>
''')
    write(os.path.join(out, 'top_row_plate.svg'), '''<svg xmlns="http://www.w3.org/2000/svg" width="1500" height="230" viewBox="0 0 1500 230">
<rect x="4" y="4" width="1492" height="222" rx="28" fill="#ffffff" stroke="#e6d6f2" stroke-width="4"/>
<path d="M880,170 H1460" stroke="#efe4f8" stroke-width="3"/></svg>
''')
    write(os.path.join(out, 'currency_plate.svg'), '''<svg xmlns="http://www.w3.org/2000/svg" width="620" height="90" viewBox="0 0 620 90">
<rect x="3" y="3" width="614" height="84" rx="42" fill="#ffffff" stroke="#d9c3ef" stroke-width="4"/>
<rect x="360" y="14" width="244" height="62" rx="31" fill="#f6eefc"/></svg>
''')
    write(os.path.join(out, 'sold_out.svg'), '''<svg xmlns="http://www.w3.org/2000/svg" width="260" height="110" viewBox="0 0 260 110">
<g transform="rotate(-8 130 55)"><rect x="10" y="15" width="240" height="80" rx="14" fill="#ffffff" fill-opacity="0.85" stroke="#9a8aa8" stroke-width="6"/>
<text x="130" y="70" font-family="DejaVu Sans" font-weight="bold" font-size="40" fill="#9a8aa8" text-anchor="middle">SOLD OUT</text></g></svg>
''')
    write(os.path.join(out, 'remain_plate.svg'), '''<svg xmlns="http://www.w3.org/2000/svg" width="300" height="44" viewBox="0 0 300 44">
<rect x="2" y="2" width="296" height="40" rx="20" fill="#f1e6fb"/></svg>
''')
    write(os.path.join(out, 'recommend.svg'), '''<svg xmlns="http://www.w3.org/2000/svg" width="120" height="44" viewBox="0 0 120 44">
<rect x="2" y="2" width="116" height="40" rx="20" fill="#ff8a3d"/>
<text x="60" y="31" font-family="DejaVu Sans" font-weight="bold" font-size="22" fill="#ffffff" text-anchor="middle">おすすめ</text></svg>
''')
    write(os.path.join(out, 'toggle_off.svg'), '''<svg xmlns="http://www.w3.org/2000/svg" width="200" height="84" viewBox="0 0 200 84">
<rect x="3" y="3" width="194" height="78" rx="39" fill="#ffffff" stroke="#d9c3ef" stroke-width="4"/></svg>
''')
    write(os.path.join(out, 'toggle_on.svg'), '''<svg xmlns="http://www.w3.org/2000/svg" width="200" height="84" viewBox="0 0 200 84">
<rect x="3" y="3" width="194" height="78" rx="39" fill="#ffe3f0" stroke="#e8428a" stroke-width="6"/>
<circle cx="30" cy="42" r="14" fill="#e8428a"/><path d="M23,42 L29,48 L38,36" stroke="#ffffff" stroke-width="4" fill="none" stroke-linecap="round"/></svg>
''')
    write(os.path.join(out, 'filter_mark.svg'), '''<svg xmlns="http://www.w3.org/2000/svg" width="44" height="44" viewBox="0 0 44 44">
<circle cx="22" cy="22" r="19" fill="#ff8a3d" stroke="#ffffff" stroke-width="4"/>
<path d="M12,14 H32 L24,24 V32 L20,30 V24Z" fill="#ffffff"/></svg>
''')
    write(os.path.join(out, 'card_exchange_badge.svg'), '''<svg xmlns="http://www.w3.org/2000/svg" width="136" height="54" viewBox="0 0 136 54">
<rect x="3" y="3" width="130" height="48" rx="24" fill="#7a4aa8" stroke="#ffffff" stroke-width="4"/>
<g transform="translate(28 27)"><path d="M0,-17 L13,-4 L0,17 L-13,-4Z" fill="#bfe6ff" stroke="#ffffff" stroke-width="2.5" stroke-linejoin="round"/>
<path d="M-13,-4 H13 M0,-17 L-5,-4 L0,17 L5,-4Z" fill="none" stroke="#7fb8e8" stroke-width="1.6" stroke-linejoin="round"/></g></svg>
''')
    for name, sign in (('step_minus', 'M18,30 H42'), ('step_plus', 'M18,30 H42 M30,18 V42')):
        write(os.path.join(out, f'{name}.svg'), f'''<svg xmlns="http://www.w3.org/2000/svg" width="60" height="60" viewBox="0 0 60 60">
<circle cx="30" cy="30" r="27" fill="#e8428a" stroke="#ffffff" stroke-width="4"/>
<path d="{sign}" stroke="#ffffff" stroke-width="7" stroke-linecap="round"/></svg>
''')
    for name, d in (('step_min', 'M20,18 V42 M42,18 L26,30 L42,42Z'), ('step_max', 'M40,18 V42 M18,18 L34,30 L18,42Z')):
        write(os.path.join(out, f'{name}.svg'), f'''<svg xmlns="http://www.w3.org/2000/svg" width="60" height="60" viewBox="0 0 60 60">
<circle cx="30" cy="30" r="27" fill="#b58ad8" stroke="#ffffff" stroke-width="4"/>
<path d="{d}" fill="#ffffff" stroke="#ffffff" stroke-width="5" stroke-linejoin="round"/></svg>
''')


def node(name, pos=(0, 0), size=(100, 100), comps=None, children=None, anchor=None, active=True, pivot=None):
    rect = {'anchoredPosition': list(pos), 'sizeDelta': list(size)}
    if anchor:
        rect['anchorMin'], rect['anchorMax'] = list(anchor[0]), list(anchor[1])
    if pivot:
        rect['pivot'] = list(pivot)
    n = {'name': name, 'rect': rect, 'components': comps or []}
    if not active:
        n['active'] = False
    if children:
        n['children'] = children
    return n


def stretch(name, comps=None, children=None, active=True):
    n = {'name': name, 'rect': {'anchorMin': [0, 0], 'anchorMax': [1, 1], 'sizeDelta': [0, 0]}, 'components': comps or [],
         'children': children or []}
    if not active:
        n['active'] = False
    return n


def image(name, sprite=None, pos=(0, 0), size=(100, 100), color=None, children=None, extra=None, raycast=False, active=True,
          preserve=False):
    img = {'type': 'Image', 'm_RaycastTarget': raycast}
    if sprite:
        img['m_Sprite'] = sprite
    if color:
        img['m_Color'] = color
    if preserve:
        img['m_PreserveAspect'] = True
    return node(name, pos, size, [{'type': 'CanvasRenderer'}, img] + (extra or []), children, active=active)


def text(name, value='', pos=(0, 0), size=(300, 50), font=32, color=INK, align='Left', rich=False):
    t = {'type': 'Text', 'm_text': value, 'm_Color': color, 'm_fontSize': font, 'm_textAlignment': align, 'm_RaycastTarget': False,
         'm_enableAutoSizing': True, 'm_fontSizeMin': max(12, font // 2), 'm_fontSizeMax': font}
    if not rich:
        t['m_isRichText'] = False
    return node(name, pos, size, [{'type': 'CanvasRenderer'}, t, {'type': 'Tarsk.TextMeshUI'}])


def button(name, sprite, label, pos, size=(300, 100), font=36, active=True):
    return image(name, sprite, pos, size, extra=[{'type': 'Tarsk.ButtonEvent'}], raycast=True, active=active,
                 children=[text('Label', label, (0, 3), (size[0] - 24, size[1] - 20), font, WHITE, 'Center')])


def reward_icon(name, pos, scale):
    # The reward icon of the gacha bonus dialog's rows, with its references made relative.
    with open(os.path.join(SCENES, 'GachaScene.json'), encoding='utf-8') as f:
        top = json.load(f)
    prefix = 'Dialogs/Bonus/Panel/List/View/Content/Row/Reward'

    def find(n, path):
        if not path:
            return n
        for c in n.get('children', []):
            if c['name'] == path[0]:
                return find(c, path[1:])
    icon = copy.deepcopy(find(top, prefix.split('/')))

    def rel(n):
        for comp in n.get('components', []):
            for k, v in comp.items():
                if isinstance(v, str) and v.startswith(prefix):
                    comp[k] = '@' + (v[len(prefix) + 1:] if len(v) > len(prefix) else '.')
        for c in n.get('children', []):
            rel_child(c, n)

    def rel_child(c, parent):
        # Children refer from the icon's root: keep their paths relative to it.
        for comp in c.get('components', []):
            for k, v in comp.items():
                if isinstance(v, str) and v.startswith(prefix):
                    comp[k] = '@~' + v[len(prefix) + 1:]
        for cc in c.get('children', []):
            rel_child(cc, c)
    rel(icon)
    # The duplicate-card badge: what a duplicate of a held card turns into, shown by the icon.
    icon['components'][0].update({'m_cardExchangeItemRoot': '@CardExchange', 'm_cardExchangeItemText': '@CardExchange/Label'})
    badge = node('CardExchange', (6, 8), (136, 54), [{'type': 'CanvasRenderer'}, {'type': 'Image', 'm_Sprite': 'UI/Exchange/card_exchange_badge',
                                                                                  'm_RaycastTarget': False}],
                 [text('Label', '', (20, 1), (84, 46), 32, WHITE, 'Center')], anchor=((0, 0), (0, 0)), active=False, pivot=(0, 0))
    icon['children'].append(badge)
    icon['name'] = name
    icon['rect']['anchoredPosition'] = list(pos)
    icon['rect']['scale'] = [scale, scale, 1]
    return icon


def entering(name, sprite, children, rewards=False):
    # A row's plate and content, entering by its animator (rising into place and fading in). With
    # `rewards` the plate also holds the reward icon with its amount label (Reward, RewardAmount).
    plate = stretch(name, [{'type': 'CanvasRenderer'}, {'type': 'Image', 'm_Sprite': sprite, 'm_RaycastTarget': False},
                           {'type': 'CanvasGroup'}, {'type': 'Animator'},
                           {'type': 'Lumeva.ExchangeRowMotion', 'm_Rise': 48, 'm_States': [
                               {'m_Name': 'In', 'm_Length': 0.3, 'm_Loop': False,
                                'm_Events': [{'m_Time': 0.3, 'm_Function': 'AnimationEvent_NotifyEnd', 'm_String': ''}]}]},
                           {'type': 'Tarsk.AnimatorPlayerLite', 'm_Animator': '@.', 'm_StateInfoList': [{'m_StateName': 'In', 'm_Layer': 0}]}],
                    children)
    if rewards:
        plate['components'].append({'type': 'Tarsk.RewardIconsPrefab', 'm_RewardIcon': '@Reward', 'm_RewardAmountText': '@RewardAmount'})
    return plate


def detail_area(pos, size):
    # A reward icon's detail button: a tap on the icon shows what the reward is.
    return image('RewardDetail', None, pos, size, '#FFFFFF00', extra=[{'type': 'Tarsk.ButtonEvent'}], raycast=True)


def row():
    return node('Row', (0, 0), (1500, 170), active=False, comps=[{
        'type': 'Tarsk.Scenes.ExchangeItem.ExchangeItemScrollItem', 'm_PossessionCountText': '@Body/Held/Value',
        'm_RemainingAmountText': '@Body/Remain/Text', 'm_RewardNameText': '@Body/Name', 'm_RewardIconsPrefab': '@Body',
        'm_PointAmountText': '@Body/Cost/Value', 'm_RemainingAmountRect': '@Body/Remain', 'm_PointRect': '@Body/Cost',
        'm_SoldOutMark': '@Body/SoldOut', 'm_RecommendedMark': '@Body/Recommend',
        'm_SouldOutButton': '@Body/SoldOutButton', 'm_ExchangeButton': '@Body/Exchange', 'm_ExchangeItemImg': '@Body/Cost/Icon',
        'm_DetailButton': '@Body/RewardDetail', 'm_AnimatorPlayer': '@Body'}], children=[entering('Body', 'UI/Exchange/row_plate', [
        reward_icon('Reward', (-650, 0), 0.7),
        detail_area((-650, 0), (140, 140)),
        text('RewardAmount', '', (-590, -60), (100, 40), 28, INK, 'Right'),
        text('Name', '', (-250, 30), (560, 90), 36, INK, 'Left', rich=False),
        node('Held', (-250, -48), (560, 40), children=[text('Label', '所持数', (-210, 0), (140, 40), 26, SOFT, 'Left'),
                                                      text('Value', '', (-40, 0), (200, 40), 28, INK, 'Left')]),
        node('Remain', (200, -48), (300, 44), children=[image('Plate', 'UI/Exchange/remain_plate', (0, 0), (300, 44)),
                                                       text('Text', '', (0, 0), (280, 40), 24, '#7A4AA8FF', 'Center')]),
        image('Recommend', 'UI/Exchange/recommend', (-650, 66), (120, 44), active=False),
        node('Cost', (535, 34), (360, 60), children=[image('Icon', None, (-130, 0), (56, 56), preserve=True),
                                                            text('Value', '', (40, 0), (260, 56), 40, INK, 'Left')]),
        button('Exchange', 'UI/Art/button_pink', '交換', (535, -34), (300, 84), 34),
        button('SoldOutButton', 'UI/Art/button_gray', '交換', (535, -34), (300, 84), 34, active=False),
        image('SoldOut', 'UI/Exchange/sold_out', (-40, 0), (260, 110), active=False),
    ], rewards=True)])


def amount_dialog():
    reg_buttons = {'m_MinButton': '@Min', 'm_MinusButton': '@Minus', 'm_PlusButton': '@Plus', 'm_MaxButton': '@Max'}
    regulator = node('Regulator', (0, -20), (760, 100), [dict({'type': 'Tarsk.ButtonValueRegulator'}, **reg_buttons)], [
        image('Min', 'UI/Exchange/step_min', (-330, 0), (80, 80), extra=[{'type': 'Tarsk.ButtonEvent'}], raycast=True),
        image('Minus', 'UI/Exchange/step_minus', (-220, 0), (80, 80), extra=[{'type': 'Tarsk.ButtonEvent'}], raycast=True),
        image('Plus', 'UI/Exchange/step_plus', (220, 0), (80, 80), extra=[{'type': 'Tarsk.ButtonEvent'}], raycast=True),
        image('Max', 'UI/Exchange/step_max', (330, 0), (80, 80), extra=[{'type': 'Tarsk.ButtonEvent'}], raycast=True)])
    comp = {'type': 'Tarsk.Scenes.ExchangeItem.ExchangeItemAmountDialog', 'm_escapeButton': '@Panel/Buttons/Close',
            'm_RewardIcons': '@Panel/Reward', 'm_RewardNameText': '@Panel/Name', 'm_RewardCountText': '@Panel/Count',
            'm_RewardDetailText': '@Panel/Detail', 'm_RewardDetailButton': '@Panel/RewardDetail', 'm_ExchangeAmountText': '@Panel/Amount/Value',
            'm_PointAmountToText': '@Panel/After/Value', 'm_ExchangeAmountObject': '@Panel/Amount',
            'm_CharacterExchangeMesseage': '@Panel/CardMessage', 'm_EchangeItemImg': '@Panel/After/Icon',
            'm_ValueRegulator': '@Panel/Amount/Regulator', 'm_ExchangeButton': '@Panel/Buttons/Exchange'}
    return stretch('Amount', [comp], [
        stretch('Backdrop', [{'type': 'CanvasRenderer'}, {'type': 'Image', 'm_Color': '#140A1AA6'}]),
        image('Panel', 'UI/Art/dialog_panel', (0, 0), (1240, 820), children=[
            image('Title', 'UI/Art/title_ribbon', (0, 340), (620, 90), children=[text('Text', '交換数の確認', (0, 4), (560, 70), 40, WHITE, 'Center')]),
            reward_icon('Reward', (-420, 150), 0.9), detail_area((-420, 150), (180, 180)),
            text('Name', '', (130, 200), (760, 70), 40, INK, 'Left'),
            text('Count', '', (130, 140), (760, 50), 32, SOFT, 'Left'),
            text('Detail', '', (130, 80), (760, 60), 26, SOFT, 'Left'),
            text('CardMessage', 'メンバーとの出会いを交換します', (130, 40), (760, 40), 26, PINK, 'Left'),
            node('Amount', (0, -50), (1000, 160), children=[
                text('Label', '交換数', (0, 50), (300, 44), 28, SOFT, 'Center'),
                text('Value', '1', (0, -20), (200, 80), 56, INK, 'Center'), regulator]),
            node('After', (0, -200), (760, 60), children=[
                text('Label', '交換後の所持数', (-200, 0), (320, 50), 28, SOFT, 'Right'),
                image('Icon', None, (0, 0), (52, 52), preserve=True),
                text('Value', '', (160, 0), (260, 56), 40, INK, 'Left')]),
            node('Buttons', (0, -310), (1000, 130), children=[
                button('Close', 'UI/Art/button_gray', 'キャンセル', (-230, 0), (400, 124), 38),
                button('Exchange', 'UI/Art/button_pink', '交換する', (230, 0), (400, 124), 38)])])], active=False)


def reward_block(y):
    # The reward with its name, amount and detail, shared by the confirmation and result dialogs.
    return [reward_icon('Reward', (-420, y), 0.9), detail_area((-420, y), (180, 180)),
            text('Name', '', (130, y + 50), (760, 70), 40, INK, 'Left'),
            text('Count', '', (130, y - 10), (760, 50), 32, SOFT, 'Left'),
            text('Detail', '', (130, y - 70), (760, 60), 26, SOFT, 'Left')]


def after_row(y):
    return node('After', (0, y), (760, 60), children=[
        text('Label', '交換後の所持数', (-200, 0), (320, 50), 28, SOFT, 'Right'),
        image('Icon', None, (0, 0), (52, 52), preserve=True),
        text('Value', '', (160, 0), (260, 56), 40, INK, 'Left')])


def shared_refs():
    return {'m_RewardIcons': '@Panel/Reward', 'm_RewardNameText': '@Panel/Name', 'm_RewardCountText': '@Panel/Count',
            'm_RewardDetailText': '@Panel/Detail', 'm_RewardDetailButton': '@Panel/RewardDetail', 'm_ExchangeAmountText': '@Panel/Amount/Value',
            'm_PointAmountToText': '@Panel/After/Value', 'm_ExchangeAmountObject': '@Panel/Amount', 'm_EchangeItemImg': '@Panel/After/Icon'}


def shown_dialog(name, comp, title, buttons):
    # The confirmation and result dialogs: the reward, the number of exchanges, what is left.
    return stretch(name, [dict(comp, **shared_refs())], [
        stretch('Backdrop', [{'type': 'CanvasRenderer'}, {'type': 'Image', 'm_Color': '#140A1AA6'}]),
        image('Panel', 'UI/Art/dialog_panel', (0, 0), (1240, 720), children=[
            image('Title', 'UI/Art/title_ribbon', (0, 290), (620, 90), children=[text('Text', title, (0, 4), (560, 70), 40, WHITE, 'Center')]),
            *reward_block(110),
            node('Amount', (0, -60), (760, 60), children=[
                text('Label', '交換数', (-200, 0), (320, 50), 28, SOFT, 'Right'),
                text('Value', '1', (160, 0), (260, 56), 40, INK, 'Left')]),
            after_row(-130),
            node('Buttons', (0, -260), (1000, 130), children=buttons)])], active=False)


def confirm_dialog():
    return shown_dialog('Confirm', {'type': 'Tarsk.Scenes.ExchangeItem.ExchangeItemConfirmDialog', 'm_escapeButton': '@Panel/Buttons/Close',
                                    'm_ExchangeButton': '@Panel/Buttons/Exchange', 'm_ExchangeButtonText': '@Panel/Buttons/Exchange/Label'},
                        '交換の確認', [button('Close', 'UI/Art/button_gray', 'キャンセル', (-230, 0), (400, 124), 38),
                                   button('Exchange', 'UI/Art/button_pink', '交換する', (230, 0), (400, 124), 38)])


def result_dialog():
    return shown_dialog('Result', {'type': 'Tarsk.Scenes.ExchangeItem.ExchangeItemResultDialog', 'm_escapeButton': '@Panel/Buttons/Close',
                                   'm_ExchangeButton': '@Panel/Buttons/Close'},
                        '交換しました', [button('Close', 'UI/Art/button_pink', 'OK', (0, 0), (400, 124), 38)])


def toggle(name, label, pos, size):
    # A toggle tile: plate, label and the selected frame with its check.
    return node(name, pos, size, [{'type': 'CanvasRenderer'}, {'type': 'Image', 'm_Sprite': 'UI/Exchange/toggle_off', 'm_RaycastTarget': True},
                                  {'type': 'Tarsk.ButtonEvent'}, {'type': 'Tarsk.ToggleButton', 'm_button': '@.', 'm_selectedImage': '@Selected'}], [
        image('Selected', 'UI/Exchange/toggle_on', (0, 0), size, active=False),
        text('Label', label, (14, 2), (size[0] - 64, size[1] - 16), 30, INK, 'Center')])


def filter_dialog():
    categories = ['すべて', 'メイン', 'チケット', 'スタンプ', 'メンバー']
    sold_out = ['スタンプ', 'メンバー']
    radio = [toggle(f'#{i}', label, (-440 + i * 220, 0), (200, 84)) for i, label in enumerate(categories)]
    boxes = [toggle(f'#{i}', label, (-110 + i * 220, 0), (200, 84)) for i, label in enumerate(sold_out)]
    comp = {'type': 'Tarsk.Scenes.ExchangeItem.ExchangeItemFilterDialog', 'm_escapeButton': '@Panel/Buttons/Cancel',
            'm_CategoryToggleRadio': '@Panel/Category/Row', 'm_SoldOutCheckBox': '@Panel/SoldOut/Row',
            'm_ResetButton': '@Panel/Buttons/Reset', 'm_CloseButton': '@Panel/Buttons/Decide'}
    return stretch('Filter', [comp], [
        stretch('Backdrop', [{'type': 'CanvasRenderer'}, {'type': 'Image', 'm_Color': '#140A1AA6'}]),
        image('Panel', 'UI/Art/dialog_panel', (0, 0), (1240, 720), children=[
            image('Title', 'UI/Art/title_ribbon', (0, 290), (620, 90), children=[text('Text', '絞り込み', (0, 4), (560, 70), 40, WHITE, 'Center')]),
            node('Category', (0, 130), (1160, 160), children=[
                text('Label', 'カテゴリ', (-420, 50), (300, 44), 30, SOFT, 'Left'),
                node('Row', (0, -20), (1160, 90), [{'type': 'Tarsk.ToggleRadio', 'm_list': [f'@#{i}' for i in range(len(categories))]}], radio)]),
            node('SoldOut', (0, -60), (1160, 160), children=[
                text('Label', '交換済みを表示', (-370, 50), (400, 44), 30, SOFT, 'Left'),
                node('Row', (0, -20), (1160, 90), [{'type': 'Tarsk.ToggleCheckBox', 'm_list': [f'@#{i}' for i in range(len(sold_out))]}], boxes)]),
            node('Buttons', (0, -250), (1100, 130), children=[
                button('Reset', 'UI/Art/button_gray', 'リセット', (-360, 0), (320, 116), 36),
                button('Cancel', 'UI/Art/button_gray', 'キャンセル', (0, 0), (320, 116), 36),
                button('Decide', 'UI/Art/button_pink', '決定', (360, 0), (320, 116), 36)])])], active=False)


def filter_button():
    # The member filter of a ticket exchange; its mark shows while a filter is set.
    b = button('Filter', 'UI/Art/button_gray', '絞り込み', (-620, 350), (300, 90), 32, active=False)
    b['components'].append({'type': 'Lumeva.Scenes.MemberList.MemberListTextLayout', 'm_sortAdaptationImage': '@Mark'})
    b['children'].append(image('Mark', 'UI/Exchange/filter_mark', (130, 30), (44, 44), active=False))
    return b


def scene():
    controller = stretch('Controller', [{
        'type': 'Tarsk.Scenes.ExchangeItem.ExchangeItemController', 'm_PointNameText': '@Currency/Name', 'm_OwnPointText': '@Currency/Value',
        'm_EmptyText': '@Empty', 'm_ExchageItemImg': '@Currency/Icon', 'm_Scroll': '@List/View', 'm_RowTemplate': '@List/View/Content/Row',
        'm_AmountDialog': '@Dialogs/Amount', 'm_ResultDialog': '@Dialogs/Result', 'm_MemberSortController': '@.',
        'm_MemberListTextLayout': 'Filter', 'm_SortDialogTemplate': 'UI/Menus/MemberSortDialog', 'm_SortDialogRoot': '@Dialogs'},
        {'type': 'Lumeva.MemberSortController'}], [
        node('Currency', (560, 350), (620, 90), children=[
            image('Plate', 'UI/Exchange/currency_plate', (0, 0), (620, 90)),
            image('Icon', None, (-260, 0), (60, 60), preserve=True),
            text('Name', '', (-80, 0), (280, 56), 32, INK, 'Left'),
            text('Value', '', (180, 0), (220, 60), 40, INK, 'Right')]),
        node('List', (0, -80), (1560, 760), children=[
            node('View', (0, 0), (0, 0), [{'type': 'CanvasRenderer'}, {'type': 'Image', 'm_Color': '#FFFFFF01'}, {'type': 'RectMask2D'},
                                         {'type': 'Tarsk.ScrollRectUI', 'm_Content': '@Content', 'm_Viewport': '@.', 'm_Horizontal': False,
                                          'm_Vertical': True, 'm_MovementType': 2}],
                 [node('Content', (0, 0), (0, 0), [{'type': 'VerticalLayoutGroup', 'm_Spacing': 14, 'm_ChildAlignment': 'UpperCenter',
                                                    'm_ChildControlWidth': False, 'm_ChildControlHeight': False,
                                                    'm_ChildForceExpandWidth': False, 'm_ChildForceExpandHeight': False},
                                                   {'type': 'ContentSizeFitter', 'm_VerticalFit': 'PreferredSize'}],
                       [row()], anchor=((0, 1), (1, 1)), pivot=(0.5, 1))], anchor=((0, 0), (1, 1)))]),
        text('Empty', '', (0, -80), (1200, 80), 36, SOFT, 'Center'),
        stretch('Dialogs', [], [amount_dialog(), confirm_dialog(), result_dialog(), filter_dialog()])])
    root = {'name': 'ExchangeItemListScene', 'rect': {}, 'components': [
        {'type': 'Canvas', 'm_SortingOrder': 10},
        {'type': 'CanvasScaler', 'm_UiScaleMode': 1, 'm_ReferenceResolution': [1920, 1080], 'm_ScreenMatchMode': 1},
        {'type': 'GraphicRaycaster'},
        # The menu: the list comes in from below (above when going back) and fades in with the
        # currency line and the buttons over it.
        {'type': 'Tarsk.MenuTween', 'm_Slides': [{'m_Target': 'Controller/List', 'm_Side': 0}],
         'm_Alphas': ['@Controller/List', '@Controller/Currency', '@Waiting', '@Filter']},
        {'type': 'Lumeva.ExchangeItemListScene', 'm_MenuTween': '@.', 'm_Controller': '@Controller', 'm_WaittingButton': '@Waiting',
         'm_FilterButton': '@Filter'}],
        'children': [
            stretch('Bg', [{'type': 'CanvasRenderer'}, {'type': 'Image', 'm_Sprite': 'UI/Exchange/exchange_bg', 'm_RaycastTarget': False}]),
            controller,
            button('Waiting', 'UI/Art/button_gray', 'シールを集める', (-620, 350), (360, 90), 32, active=False),
            filter_button()]}
    resolve(root, [], None)
    write(os.path.join(SCENES, 'ExchangeItemListScene.json'), json.dumps(root, indent=1, ensure_ascii=False) + '\n')


def resolve(n, path, icon_root):
    # "@rel" is relative to the object holding the component, "@~rel" to the reward icon's root.
    if any(c['type'] == 'Tarsk.RewardIcon' for c in n.get('components', [])):
        icon_root = path

    def fix(v):
        if isinstance(v, str) and v.startswith('@~'):
            return '/'.join(icon_root + [v[2:]])
        if isinstance(v, str) and v.startswith('@'):
            rel = v[1:]
            parts = path + ([] if rel == '.' else [rel])
            return '/'.join(parts) if parts else '.'
        if isinstance(v, list):
            return [fix(x) for x in v]
        return v
    for comp in n.get('components', []):
        for k in list(comp):
            comp[k] = fix(comp[k])
    for child in n.get('children', []):
        resolve(child, path + [child['name']], icon_root)


def banners():
    out = os.path.join(HERE, 'bundle', 'Exchange', 'Banner')
    for name, (a, b, title) in {'exchange_banner_star_shard': ('#8a6cff', '#d7c8ff', 'Star Shard'),
                                'exchange_banner_winter_lantern': ('#ff8a5c', '#ffe0b8', 'Winter Lantern'),
                                'exchange_banner_member_ticket': ('#e8428a', '#ffc4e0', 'Member Select'),
                                'exchange_banner_seal': ('#ff5a9e', '#ffe3f0', 'シール交換所')}.items():
        write(os.path.join(out, f'{name}.svg'), f'''<svg xmlns="http://www.w3.org/2000/svg" width="640" height="200" viewBox="0 0 640 200">
<defs><linearGradient id="b" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="{b}"/><stop offset="1" stop-color="{a}"/></linearGradient></defs>
<rect x="4" y="4" width="632" height="192" rx="26" fill="url(#b)" stroke="#ffffff" stroke-width="6"/>
<path d="M520,40 L535,85 L582,100 L535,115 L520,160 L505,115 L458,100 L505,85Z" fill="#ffffff" opacity="0.85"/>
<text x="48" y="120" font-family="DejaVu Sans" font-weight="bold" font-size="52" fill="#ffffff">{title}</text></svg>
''')


def top_row():
    # The whole row is its button; its plate and content enter.
    return image('Row', None, (0, 0), (1500, 230), '#FFFFFF00', active=False, extra=[
        {'type': 'Tarsk.ButtonEvent'},
        {'type': 'Tarsk.Scenes.ExchangeTop.ExchangeTopScrollItem', 'm_ExchangeName': '@Body/Name', 'm_ExpireTime': '@Body/Expire/Text',
         'm_PointName': '@Body/Currency/Name', 'm_OwnPoint': '@Body/Currency/Value', 'm_BannerImage': '@Body/Banner',
         'm_UseItemMiniIcon': '@Body/Currency/Icon', 'm_ExpireTimeRect': '@Body/Expire', 'm_Button': '@.', 'm_AnimatorPlayer': '@Body'}],
        raycast=True, children=[entering('Body', 'UI/Exchange/top_row_plate', [
            image('Banner', None, (-400, 0), (640, 200), preserve=True, active=False),
            text('Name', '', (270, 50), (640, 70), 44, INK, 'Left'),
            node('Expire', (270, -10), (640, 44), active=False, children=[
                image('Plate', 'UI/Exchange/remain_plate', (-170, 0), (300, 44)),
                text('Label', '終了', (-285, 0), (70, 40), 24, '#7A4AA8FF', 'Center'),
                text('Text', '', (-140, 0), (230, 40), 24, '#7A4AA8FF', 'Left')]),
            node('Currency', (270, -70), (640, 56), children=[
                image('Icon', None, (-295, 0), (52, 52), preserve=True),
                text('Name', '', (-120, 0), (300, 50), 30, SOFT, 'Left'),
                text('Value', '', (170, 0), (240, 56), 36, INK, 'Right')])])])


def top_scene():
    root = {'name': 'ExchangeTopScene', 'rect': {}, 'components': [
        {'type': 'Canvas', 'm_SortingOrder': 10},
        {'type': 'CanvasScaler', 'm_UiScaleMode': 1, 'm_ReferenceResolution': [1920, 1080], 'm_ScreenMatchMode': 1},
        {'type': 'GraphicRaycaster'},
        {'type': 'Tarsk.MenuTween', 'm_Slides': [{'m_Target': 'List', 'm_Side': 0}], 'm_Alphas': ['@List']},
        {'type': 'Lumeva.ExchangeTopScene', 'm_MenuTween': '@.', 'm_Scroll': '@List/View', 'm_RowTemplate': '@List/View/Content/Row', 'm_EmptyText': '@Empty'}],
        'children': [
            stretch('Bg', [{'type': 'CanvasRenderer'}, {'type': 'Image', 'm_Sprite': 'UI/Exchange/exchange_bg', 'm_RaycastTarget': False}]),
            node('List', (0, -40), (1560, 860), children=[
                node('View', (0, 0), (0, 0), [{'type': 'CanvasRenderer'}, {'type': 'Image', 'm_Color': '#FFFFFF01'}, {'type': 'RectMask2D'},
                                             {'type': 'Tarsk.ScrollRectUI', 'm_Content': '@Content', 'm_Viewport': '@.', 'm_Horizontal': False,
                                              'm_Vertical': True, 'm_MovementType': 2}],
                     [node('Content', (0, 0), (0, 0), [{'type': 'VerticalLayoutGroup', 'm_Spacing': 18, 'm_ChildAlignment': 'UpperCenter',
                                                        'm_ChildControlWidth': False, 'm_ChildControlHeight': False,
                                                        'm_ChildForceExpandWidth': False, 'm_ChildForceExpandHeight': False},
                                                       {'type': 'ContentSizeFitter', 'm_VerticalFit': 'PreferredSize'}],
                           [top_row()], anchor=((0, 1), (1, 1)), pivot=(0.5, 1))], anchor=((0, 0), (1, 1)))]),
            text('Empty', '交換できるショップはありません', (0, -40), (1200, 80), 36, SOFT, 'Center')]}
    root['children'][-1]['active'] = False
    resolve(root, [], None)
    write(os.path.join(SCENES, 'ExchangeTopScene.json'), json.dumps(root, indent=1, ensure_ascii=False) + '\n')


if __name__ == '__main__':
    art()
    banners()
    scene()
    top_scene()
