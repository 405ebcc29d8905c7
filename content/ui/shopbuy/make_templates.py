#!/usr/bin/env python3
# Writes the paid-purchase dialogs' art (content/ui/shopbuy/art/*.svg) and templates:
# content/ui/shopbuy/AgeConfirmDialog.json, AgeSelectedConfirmDialog.json,
# PurchaseConfirmDialog.json and the holdings overlay content/ui/scenes/ConfirmMedalScene.json.
# Run it after changing a layout here; the JSON and SVG files are what the build reads.
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from uikit import node  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
ART = os.path.join(HERE, 'art')
SCENES = os.path.join(HERE, '..', 'scenes')
INK = '#4A3A48FF'
PINK = '#E8428AFF'
SOFT = '#8A7484FF'
WHITE = '#FFFFFFFF'
P = 'UI/ShopBuy/'


# ---------------------------------------------------------------- art

def svg(name, w, h, body):
    with open(os.path.join(ART, name + '.svg'), 'w', encoding='utf-8') as f:
        f.write('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n%s\n</svg>\n' % (w, h, w, h, body))


def write_art():
    os.makedirs(ART, exist_ok=True)
    svg('panel', 1240, 820, '''  <defs>
    <linearGradient id="head" x1="0" y1="0" x2="1" y2="0">
      <stop offset="0" stop-color="#ff7aa8"/><stop offset="0.6" stop-color="#ff9fc0"/><stop offset="1" stop-color="#ffc38a"/>
    </linearGradient>
    <linearGradient id="body" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#ffffff"/><stop offset="1" stop-color="#fff4f8"/></linearGradient>
    <clipPath id="clip"><rect x="6" y="6" width="1228" height="808" rx="40"/></clipPath>
  </defs>
  <rect x="10" y="16" width="1224" height="800" rx="40" fill="#3a1f30" opacity="0.2"/>
  <rect x="6" y="6" width="1228" height="808" rx="40" fill="url(#body)"/>
  <g clip-path="url(#clip)">
    <rect x="0" y="0" width="1240" height="120" fill="url(#head)"/>
    <rect x="0" y="114" width="1240" height="6" fill="#ffffff" opacity="0.6"/>
    <circle cx="1140" cy="24" r="70" fill="#ffffff" opacity="0.14"/>
    <circle cx="90" cy="104" r="44" fill="#ffffff" opacity="0.12"/>
  </g>
  <rect x="6" y="6" width="1228" height="808" rx="40" fill="none" stroke="#f4b6cc" stroke-width="4"/>''')
    svg('button_pink', 320, 100, '''  <defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#ff7fb0"/><stop offset="1" stop-color="#e8428a"/></linearGradient></defs>
  <rect x="4" y="10" width="312" height="86" rx="43" fill="#a82a62" opacity="0.35"/>
  <rect x="4" y="4" width="312" height="86" rx="43" fill="url(#g)"/>
  <rect x="24" y="12" width="272" height="26" rx="13" fill="#ffffff" opacity="0.25"/>''')
    svg('button_white', 320, 100, '''  <rect x="4" y="10" width="312" height="86" rx="43" fill="#a8728a" opacity="0.25"/>
  <rect x="4" y="4" width="312" height="86" rx="43" fill="#ffffff" stroke="#e8428a" stroke-width="4"/>''')
    svg('link_button', 420, 64, '''  <rect x="2" y="2" width="416" height="60" rx="30" fill="#fff0f6" stroke="#f0a6c4" stroke-width="3"/>
  <path d="M380 22 l12 10 l-12 10" fill="none" stroke="#e8428a" stroke-width="5" stroke-linecap="round" stroke-linejoin="round"/>''')
    svg('picker', 260, 300, '''  <rect x="3" y="3" width="254" height="294" rx="26" fill="#fff7fa" stroke="#f2c2d4" stroke-width="4"/>
  <rect x="10" y="104" width="240" height="92" rx="18" fill="#ffe1ec"/>
  <rect x="10" y="104" width="240" height="92" rx="18" fill="none" stroke="#f06b9e" stroke-width="3"/>''')
    svg('underline', 200, 4, '  <rect x="0" y="0" width="200" height="4" rx="2" fill="#f3d3df"/>')
    svg('date_box', 220, 140, '''  <rect x="3" y="3" width="214" height="134" rx="24" fill="#fff0f6" stroke="#f06b9e" stroke-width="4"/>''')
    svg('content_row', 1080, 104, '''  <rect x="2" y="2" width="1076" height="100" rx="22" fill="#ffffff" stroke="#f4cadb" stroke-width="3"/>
  <rect x="16" y="12" width="80" height="80" rx="16" fill="#fff0f6"/>''')
    svg('area', 1120, 320, '  <rect x="2" y="2" width="1116" height="316" rx="24" fill="#fff9fb" stroke="#f4d4e0" stroke-width="3"/>')
    svg('gem', 120, 120, '''  <defs><linearGradient id="g" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#9ee8ff"/><stop offset="0.5" stop-color="#6a9cff"/><stop offset="1" stop-color="#c07bff"/></linearGradient></defs>
  <polygon points="60,8 104,40 88,104 32,104 16,40" fill="url(#g)" stroke="#ffffff" stroke-width="5" stroke-linejoin="round"/>
  <polygon points="60,8 76,40 60,104 44,40" fill="#ffffff" opacity="0.35"/>
  <polygon points="16,40 104,40 60,50" fill="#ffffff" opacity="0.4"/>''')
    svg('gem_free', 120, 120, '''  <defs><linearGradient id="g" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#fff3a0"/><stop offset="0.5" stop-color="#ffc05a"/><stop offset="1" stop-color="#ff8aa8"/></linearGradient></defs>
  <polygon points="60,8 104,40 88,104 32,104 16,40" fill="url(#g)" stroke="#ffffff" stroke-width="5" stroke-linejoin="round"/>
  <polygon points="60,8 76,40 60,104 44,40" fill="#ffffff" opacity="0.35"/>''')
    svg('gem_header', 520, 150, '''  <rect x="3" y="3" width="514" height="144" rx="26" fill="#eef6ff" stroke="#9cc4ff" stroke-width="4"/>''')
    svg('tab_on', 420, 96, '''  <defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#ff86b4"/><stop offset="1" stop-color="#e8428a"/></linearGradient></defs>
  <rect x="2" y="2" width="416" height="92" rx="30" fill="url(#g)"/>''')
    svg('tab_off', 420, 96, '  <rect x="2" y="2" width="416" height="92" rx="30" fill="#ffffff" stroke="#f0b2ca" stroke-width="4"/>')
    svg('amount_row', 1000, 120, '''  <rect x="2" y="2" width="996" height="116" rx="28" fill="#ffffff" stroke="#f2cadb" stroke-width="3"/>''')
    svg('log_row', 1220, 76, '  <rect x="2" y="2" width="1216" height="72" rx="16" fill="#ffffff" stroke="#f4d6e2" stroke-width="2"/>')
    svg('log_head', 1220, 56, '  <rect x="0" y="0" width="1220" height="56" rx="16" fill="#ffe4ee"/>')
    svg('arrow_left', 96, 96, '''  <circle cx="48" cy="48" r="44" fill="#ffffff" stroke="#e8428a" stroke-width="4"/>
  <path d="M56 28 l-20 20 l20 20" fill="none" stroke="#e8428a" stroke-width="8" stroke-linecap="round" stroke-linejoin="round"/>''')
    svg('arrow_right', 96, 96, '''  <circle cx="48" cy="48" r="44" fill="#ffffff" stroke="#e8428a" stroke-width="4"/>
  <path d="M40 28 l20 20 l-20 20" fill="none" stroke="#e8428a" stroke-width="8" stroke-linecap="round" stroke-linejoin="round"/>''')
    svg('close', 96, 96, '''  <circle cx="48" cy="48" r="44" fill="#ffffff" stroke="#e8428a" stroke-width="4"/>
  <path d="M32 32 l32 32 M64 32 l-32 32" stroke="#e8428a" stroke-width="8" stroke-linecap="round"/>''')


# ---------------------------------------------------------------- nodes

def stretch(name, comps=None, children=None):
    return {'name': name, 'rect': {'anchorMin': [0, 0], 'anchorMax': [1, 1], 'sizeDelta': [0, 0]}, 'components': comps or [],
            'children': children or []}


def image(name, sprite=None, pos=(0, 0), size=(100, 100), color=None, children=None, extra=None, raycast=False, active=True):
    img = {'type': 'Image', 'm_RaycastTarget': raycast}
    if sprite:
        img['m_Sprite'] = sprite
    if color:
        img['m_Color'] = color
    return node(name, pos, size, [{'type': 'CanvasRenderer'}, img] + (extra or []), children, active=active)


def text(name, value='', pos=(0, 0), size=(300, 50), font=32, color=INK, align='Left', text_id=None, rich=True, wrap=False,
         auto=True, active=True):
    t = {'type': 'Text', 'm_text': value, 'm_Color': color, 'm_fontSize': font, 'm_textAlignment': align, 'm_RaycastTarget': False,
         'm_enableWordWrapping': wrap}
    if not rich:
        t['m_isRichText'] = False
    if auto:
        t.update({'m_enableAutoSizing': True, 'm_fontSizeMin': max(12, font // 2), 'm_fontSizeMax': font})
    comps = [{'type': 'CanvasRenderer'}, t, {'type': 'Tarsk.TextMeshUI'}]
    if text_id:
        comps.append({'type': 'Tarsk.TextIdAdapter', 'm_TextId': text_id})
    return node(name, pos, size, comps, active=active)


def button(name, sprite, label_id, pos, size=(300, 92), font=34, color=WHITE, label=''):
    return image(name, sprite, pos, size, extra=[{'type': 'Tarsk.ButtonEvent'}], raycast=True,
                 children=[text('Label', label, (0, 3), (size[0] - 40, size[1] - 24), font, color, 'Center', label_id)])


def backdrop():
    return image('Backdrop', None, (0, 0), (0, 0), '#1E1028B0', raycast=True) | {
        'rect': {'anchorMin': [0, 0], 'anchorMax': [1, 1], 'sizeDelta': [0, 0]}}


def dialog_root(name, comp, children):
    return {'name': name, 'rect': {'anchorMin': [0, 0], 'anchorMax': [1, 1], 'sizeDelta': [0, 0]}, 'components': [comp],
            'children': [backdrop()] + children}


def scroll(path, name, pos, size, item, kind, cell, auto_fit=False):
    comp = {'type': kind, 'm_scrollRect': path + '/View', 'm_scrollContent': path + '/View/Content',
            'm_prefab': path + '/View/Content/Cell', 'm_itemSize': item}
    if auto_fit:
        comp.update({'m_isAutoFit': True, 'm_thresholdVelocity': 60, 'm_fitLength': 6})
    view = stretch('View', [{'type': 'CanvasRenderer'}, {'type': 'Image', 'm_Color': '#FFFFFF00', 'm_RaycastTarget': True},
                            {'type': 'RectMask2D'},
                            {'type': 'Tarsk.ScrollRectUI', 'm_Content': path + '/View/Content', 'm_Horizontal': False,
                             'm_Vertical': True, 'm_MovementType': 2, 'm_DecelerationRate': 0.2}])
    content = {'name': 'Content', 'rect': {'anchorMin': [0, 1], 'anchorMax': [1, 1], 'pivot': [0.5, 1], 'anchoredPosition': [0, 0],
                                           'sizeDelta': [0, size[1]]}, 'components': [{'type': 'Tarsk.ScrollContent'}],
               'children': [cell]}
    view['children'] = [content]
    return node(name, pos, size, [comp], [view])


def write(path, data):
    with open(path, 'w', encoding='utf-8') as f:
        json.dump(data, f, ensure_ascii=False, indent=1)
        f.write('\n')


# ---------------------------------------------------------------- age confirmation

ITEM = 86


def picker(name, x, width, unit_id, unit):
    base = 'Panel/' + name
    cellp = base + '/List/View/Content/Cell'
    cell = node('Cell', (0, 0), (width - 20, ITEM), [{'type': 'Lumeva.SelectAmountScrollItem', 'm_AmountText': cellp + '/Amount',
                                                       'm_UnderLine': cellp + '/Line'}],
                [text('Amount', '', (0, 0), (width - 40, ITEM - 10), 42, INK, 'Center', auto=False),
                 image('Line', P + 'underline', (0, -ITEM / 2 + 2), (width - 80, 3))], active=False)
    frame = image(name, P + 'picker', (x, -20), (width, 3 * ITEM + 42), children=[
        node('ListHolder', (0, 0), (width, 3 * ITEM)),
        scroll(base + '/List', 'List', (0, 0), (width - 20, 3 * ITEM), ITEM, 'Lumeva.SelectAmountScroll', cell, auto_fit=True),
        text('Unit', unit, (width / 2 + 36, 0), (64, 50), 32, SOFT, 'Left', unit_id)])
    return frame


def age_confirm_dialog():
    comp = {'type': 'Lumeva.AgeConfirmDialog', 'm_escapeButton': 'Panel/Cancel', 'm_appendButtonList': ['Panel/Ok'],
            'm_OkButton': 'Panel/Ok', 'm_CancelButton': 'Panel/Cancel', 'm_OkButtonText': 'Panel/Ok/Label',
            'm_CancelButtonText': 'Panel/Cancel/Label', 'm_TitleText': 'Panel/Title', 'm_MessageText': 'Panel/Message',
            'm_NoteText': 'Panel/Note', 'm_YearScroll': 'Panel/Year/List', 'm_MonthScroll': 'Panel/Month/List',
            'm_DayScroll': 'Panel/Day/List', 'm_NotDispConfirmButtonTime': 2.0,
            'm_AgeSelectedConfirmDialogTemplate': 'shopbuy/AgeSelectedConfirmDialog'}
    panel = image('Panel', P + 'panel', (0, 0), (1240, 820), children=[
        text('Title', '', (0, 350), (1000, 70), 44, WHITE, 'Center'),
        text('Message', '', (0, 240), (1080, 90), 30, INK, 'Center', wrap=True),
        picker('Year', -330, 300, None, '年'),
        picker('Month', 40, 220, None, '月'),
        picker('Day', 370, 220, None, '日'),
        text('Note', '', (0, -240), (1080, 70), 24, SOFT, 'Center', wrap=True),
        button('Cancel', P + 'button_white', None, (-200, -335), color=PINK),
        button('Ok', P + 'button_pink', None, (200, -335)),
    ])
    return dialog_root('AgeConfirmDialog', comp, [panel])


def age_selected_confirm_dialog():
    comp = {'type': 'Tarsk.UI.AgeSelectedConfirmDialog', 'm_escapeButton': 'Panel/Cancel', 'm_appendButtonList': ['Panel/Ok'],
            'm_Title': 'Panel/Title', 'm_ContentsText': 'Panel/Contents', 'm_ComfirmText': 'Panel/Question',
            'm_BirthDayYear': 'Panel/Year/Value', 'm_BirthDayMonth': 'Panel/Month/Value', 'm_BirthDayDay': 'Panel/Day/Value',
            'm_Ok': 'Panel/Ok', 'm_Cancel': 'Panel/Cancel'}

    def box(name, x, width, unit_id, unit):
        return image(name, P + 'date_box', (x, 20), (width, 130), children=[
            text('Value', '', (0, 0), (width - 30, 100), 64, PINK, 'Center', rich=False),
            text('Unit', unit, (width / 2 + 34, -20), (60, 50), 32, SOFT, 'Left', unit_id)])

    panel = image('Panel', P + 'panel', (0, 0), (1100, 720), children=[
        text('Title', '', (0, 306), (900, 70), 44, WHITE, 'Center'),
        text('Contents', '', (0, 190), (960, 80), 30, INK, 'Center', wrap=True),
        box('Year', -290, 260, None, '年'), box('Month', 50, 170, None, '月'),
        box('Day', 310, 170, None, '日'),
        text('Question', '', (0, -130), (960, 60), 32, INK, 'Center'),
        button('Cancel', P + 'button_white', 'Button_Cancel', (-190, -270), color=PINK),
        button('Ok', P + 'button_pink', 'Button_Ok', (190, -270)),
    ])
    return dialog_root('AgeSelectedConfirmDialog', comp, [panel])


def age_decision_confirm_dialog():
    # The registered age: its class with the monthly limit, or the adult form without a limit.
    comp = {'type': 'Tarsk.UI.AgeDecisionConfirmDialog', 'm_escapeButton': 'Panel/Ok', 'm_AgeText': 'Panel/Limit/AgeBox/Age',
            'm_LimitText': 'Panel/Limit/Value', 'm_LimitObject': 'Panel/Limit', 'm_AdultObject': 'Panel/Adult'}
    panel = image('Panel', P + 'panel', (0, 0), (1100, 640), children=[
        text('Title', '年齢確認', (0, 270), (900, 70), 44, WHITE, 'Center'),
        text('Message', '', (0, 150), (960, 70), 34, INK, 'Center', 'GemShop_AgeDecision'),
        node('Limit', (0, -10), (960, 200), children=[
            image('AgeBox', P + 'date_box', (0, 40), (520, 100), children=[
                text('Age', '', (0, 0), (480, 80), 44, PINK, 'Center', rich=False)]),
            text('Value', '', (0, -60), (900, 60), 34, INK, 'Center')]),
        node('Adult', (0, -10), (960, 200), active=False, children=[
            text('Label', '月間購入上限はありません。', (0, 0), (900, 60), 34, INK, 'Center')]),
        button('Ok', P + 'button_pink', 'Button_Ok', (0, -230)),
    ])
    return dialog_root('AgeDecisionConfirmDialog', comp, [panel])


def age_confirm_year_scroll():
    # A list of years, one number a row, for the age entry.
    cellp = 'List/View/Content/Cell'
    cell = node('Cell', (0, 0), (280, ITEM), [{'type': 'Tarsk.UI.AgeComfirmYearScrollItem', 'm_Text': cellp + '/Year'}],
                [text('Year', '', (0, 0), (260, ITEM - 10), 42, INK, 'Center', auto=False),
                 image('Line', P + 'underline', (0, -ITEM / 2 + 2), (220, 3))], active=False)
    frame = image('AgeComfirmYearScroll', P + 'picker', (0, 0), (300, 3 * ITEM + 42), children=[
        scroll('List', 'List', (0, 0), (280, 3 * ITEM), ITEM, 'Tarsk.UI.AgeComfirmYearScroll', cell, auto_fit=True)])
    return frame


def mgl_test_scene():
    # The developer screen of the payment part: initialise it, authorise payment.
    comp = {'type': 'Lumeva.Scenes.MGLTest.MGLTestScene', 'm_InitButton': 'Panel/Init', 'm_AuthButton': 'Panel/Auth'}
    panel = image('Panel', P + 'panel', (0, 0), (1100, 640), children=[
        text('Title', '決済テスト', (0, 270), (900, 70), 44, WHITE, 'Center'),
        text('Message', '決済ライブラリの動作を確かめる開発用の画面です。', (0, 140), (960, 60), 30, INK, 'Center'),
        button('Init', P + 'button_pink', None, (0, 10), (520, 110), 36, label='決済の初期化'),
        button('Auth', P + 'button_white', None, (0, -150), (520, 110), 36, PINK, label='決済の認証'),
    ])
    return {'name': 'MGLTestScene', 'rect': {'anchorMin': [0, 0], 'anchorMax': [1, 1], 'sizeDelta': [0, 0]}, 'components': [comp],
            'children': [backdrop(), panel]}


# ---------------------------------------------------------------- purchase confirmation

def purchase_confirm_dialog():
    rowp = 'Panel/Contents/List/View/Content/Cell'
    row = image('Cell', P + 'content_row', (0, 0), (1060, 96), active=False,
                extra=[{'type': 'Tarsk.UI.ShopConfirmItemScrollItem', 'm_RewardIcon': rowp + '/Icon', 'm_RewardDataNode': rowp + '/Node',
                        'm_NameText': rowp + '/Node/Name', 'm_AmountText': rowp + '/Node/Amount'}],
                children=[node('Icon', (-470, 0), (80, 80), [{'type': 'Tarsk.RewardIcon', 'm_Core': rowp + '/Icon/Body'}], [
                    image('Body', None, (0, 0), (72, 72), extra=[{'type': 'Tarsk.RewardIconCore', 'm_BodyImage': rowp + '/Icon/Body'}])]),
                    stretch('Node', [{'type': 'Tarsk.RewardDataNode'}], [
                        text('Name', '', (-90, 0), (620, 50), 32, INK, 'Left', rich=False) | {},
                        text('Amount', '', (380, 0), (260, 50), 34, PINK, 'Right')])])
    row['children'][1]['children'][0]['components'].append({'type': 'Tarsk.DataNode.RewardName'})
    comp = {'type': 'Lumeva.PurchaseConfirmDialog', 'm_escapeButton': 'Panel/Cancel', 'm_appendButtonList': ['Panel/Ok'],
            'm_MessageText': 'Panel/Message', 'm_CautionButtons': ['Panel/Caution1', 'Panel/Caution2'],
            'm_ShopConfirmItemScroll': 'Panel/Contents/List', 'm_ItemScroll': 'Panel/Contents',
            'm_SummaryScroll': 'Panel/Summary', 'm_SummaryScrollRect': 'Panel/Summary/View',
            'm_itemDetailText': 'Panel/Detail', 'm_itemPeriod': 'Panel/Period', 'm_itemPeriodText': 'Panel/Period/Text',
            'm_itemPrice': 'Panel/PriceLine/Price', 'm_summaryText': 'Panel/Summary/View/Content/Text',
            'm_gemShopItem': 'Panel/GemHeader', 'm_packItem': 'Panel/PackHeader', 'm_subscriptionItem': 'Panel/SubscriptionHeader',
            'm_WebViewTemplate': 'periphery/WebViewDialog'}
    summary = node('Summary', (0, -20), (1120, 300), [], [
        image('Frame', P + 'area', (0, 0), (1120, 300)),
        stretch('View', [{'type': 'CanvasRenderer'}, {'type': 'Image', 'm_Color': '#FFFFFF00', 'm_RaycastTarget': True}, {'type': 'RectMask2D'},
                         {'type': 'Tarsk.ScrollRectUI', 'm_Content': 'Panel/Summary/View/Content', 'm_Horizontal': False,
                          'm_Vertical': True, 'm_MovementType': 2, 'm_DecelerationRate': 0.2}], [
            {'name': 'Content', 'rect': {'anchorMin': [0, 1], 'anchorMax': [1, 1], 'pivot': [0.5, 1], 'anchoredPosition': [0, 0],
                                         'sizeDelta': [0, 900]}, 'components': [], 'children': [
                text('Text', '', (0, -450), (1060, 880), 28, INK, 'Left', rich=False, wrap=True, auto=False)]}])], active=False)
    panel = image('Panel', P + 'panel', (0, 0), (1240, 900), children=[
        text('Title', '購入確認', (0, 392), (900, 70), 44, WHITE, 'Center', 'GemShop_Confirm'),
        # The paid-currency header: a product row of the shop (name and price) by its gem icon.
        image('GemHeader', P + 'gem_header', (-330, 228), (500, 124), active=False, extra=[
            {'type': 'Tarsk.UI.ShopBillingItemScrollItem', 'm_NameText': 'Panel/GemHeader/Name',
             'm_PriceText': 'Panel/GemHeader/Price'}], children=[
            image('Icon', P + 'gem', (-180, 0), (96, 96)),
            text('Name', '', (40, 22), (320, 50), 32, INK, 'Left', rich=False),
            text('Price', '', (40, -26), (320, 44), 30, PINK, 'Left', rich=False)]),
        image('PackHeader', None, (-420, 228), (260, 150), active=False),
        image('SubscriptionHeader', None, (-420, 228), (260, 150), active=False),
        text('Message', '', (230, 228), (640, 110), 32, INK, 'Left', wrap=True),
        text('Detail', '', (0, 152), (1100, 40), 24, SOFT, 'Center', rich=False, wrap=True),
        node('Contents', (0, -28), (1120, 290), [], [
            image('Frame', P + 'area', (0, 0), (1120, 300)),
            scroll('Panel/Contents/List', 'List', (0, 0), (1080, 280), 100, 'Tarsk.UI.ShopConfirmItemScroll', row)]),
        summary,
        node('Period', (-240, -205), (600, 44), [], [text('Text', '', (0, 0), (600, 44), 26, SOFT, 'Left', rich=False)]),
        node('PriceLine', (300, -205), (480, 50), [], [
            text('Label', '価格', (-150, 0), (160, 44), 28, SOFT, 'Right', 'ShopCommon_Price'),
            text('Price', '', (90, 0), (300, 50), 38, PINK, 'Left', rich=False)]),
        button('Caution1', P + 'link_button', 'GemShop_SpecifiedCommercialTransactions', (-260, -275), (460, 60), 24, PINK),
        button('Caution2', P + 'link_button', 'GemShop_FundSettlement', (260, -275), (460, 60), 24, PINK),
        button('Cancel', P + 'button_white', 'Button_Cancel', (-200, -370), color=PINK),
        button('Ok', P + 'button_pink', 'Button_Ok', (200, -370)),
    ])
    return dialog_root('PurchaseConfirmDialog', comp, [panel])


# ---------------------------------------------------------------- holdings and log

ROWS = 5


def purchase_alert_dialog():
    # The spending alert as a dialog: the month's total and the limit it goes past.
    comp = {'type': 'Lumeva.PurchaseAlertDialog', 'm_AmountText': 'Panel/Amount/Value',
            'm_LimitText': 'Panel/Limit', 'm_OkButton': 'Panel/Ok', 'm_CancelButton': 'Panel/Cancel', 'm_OkButtonText': 'Panel/Ok/Label',
            'm_CancelButtonText': 'Panel/Cancel/Label'}
    panel = image('Panel', P + 'panel', (0, 0), (1100, 640), children=[
        text('Title', 'ご利用額の確認', (0, 270), (900, 70), 44, WHITE, 'Center'),
        image('Amount', P + 'amount_row', (0, 120), (860, 110), children=[
            text('Label', '今月のご利用額', (-200, 0), (380, 60), 32, SOFT),
            text('Value', '', (200, 0), (400, 80), 48, INK, 'Right')]),
        text('Limit', '', (0, -50), (960, 140), 32, INK, 'Center', wrap=True),
        button('Cancel', P + 'button_white', None, (-200, -230), color=PINK),
        button('Ok', P + 'button_pink', None, (200, -230)),
    ])
    return dialog_root('PurchaseAlertDialog', comp, [panel])


def log_row(i):
    path = 'Dialog/Panel/LogPage/Row%d' % i
    return image('Row%d' % i, P + 'log_row', (0, 108 - i * 74), (1180, 68), active=False,
                 extra=[{'type': 'Lumeva.Scenes.ConfirmMedal.MedalHistoryLog', 'm_DateText': path + '/Date',
                         'm_ReasonText': path + '/ReasonMask/Reason', 'm_reasonTextScroll': path + '/ReasonMask',
                         'm_FreeAmountText': path + '/Free', 'm_ChargeAmountText': path + '/Charge',
                         'm_DefaultTextColor': '#4A3A48FF', 'm_ConsumeTextColor': '#3E7BE0FF', 'm_AcquireTextColor': '#E8428AFF'}],
                 children=[text('Date', '', (-430, 0), (300, 44), 26, INK, 'Left', rich=False),
                           node('ReasonMask', (-20, 0), (500, 44), [{'type': 'RectMask2D'},
                                                                   {'type': 'Lumeva.TextScroll', 'm_TextMesh': path + '/ReasonMask/Reason',
                                                                    'm_Mask': path + '/ReasonMask', 'm_WaitTime': 2.0}], [
                               text('Reason', '', (0, 0), (500, 44), 26, INK, 'Left', rich=False, auto=False)
                               | {'rect': {'sizeDelta': [500, 44], 'anchoredPosition': [0, 0], 'anchorMin': [0, 0.5],
                                           'anchorMax': [0, 0.5], 'pivot': [0, 0.5]}}]),
                           text('Free', '', (340, 0), (180, 44), 28, INK, 'Right'),
                           text('Charge', '', (510, 0), (140, 44), 28, INK, 'Right')])


def amount_row(name, y, label_id, label, icon):
    return image(name, P + 'amount_row', (0, y), (1000, 116), children=[
        image('Icon', P + icon, (-420, 0), (84, 84)),
        text('Label', label, (-160, 0), (380, 56), 34, INK, 'Left', label_id),
        text('Value', '', (260, 0), (380, 64), 48, PINK, 'Right', rich=False)])


def confirm_medal_scene():
    d = 'Dialog'
    dialog_comp = {'type': 'Lumeva.Scenes.ConfirmMedal.ConfirmMedalDialog', 'm_escapeButton': d + '/Panel/Close',
                   'm_chargeMedalNumText': d + '/Panel/GemPage/Charge/Value', 'm_freeMedalNumText': d + '/Panel/GemPage/Free/Value',
                   'm_totalMedalNumText': d + '/Panel/GemPage/Total/Value', 'm_prevHistoryBtn': d + '/Panel/LogPage/Prev',
                   'm_nextHistoryBtn': d + '/Panel/LogPage/Next',
                   'm_historyLogList': [d + '/Panel/LogPage/Row%d' % i for i in range(ROWS)],
                   'm_emptyText': d + '/Panel/LogPage/Empty'}
    tabs = node('Tabs', (0, 240), (860, 96), [{'type': 'Lumeva.Scenes.ConfirmMedal.ComfirmGemTab',
                                               'm_GemTabOn': d + '/Panel/Tabs/Gem/On', 'm_GemTabOff': d + '/Panel/Tabs/Gem/Off',
                                               'm_LogTabOn': d + '/Panel/Tabs/Log/On', 'm_LogTabOff': d + '/Panel/Tabs/Log/Off',
                                               'm_GemTabText': d + '/Panel/Tabs/Gem/Label', 'm_LogTabText': d + '/Panel/Tabs/Log/Label'}], [
        image('Gem', None, (-215, 0), (410, 90), '#FFFFFF00', raycast=True, extra=[{'type': 'Tarsk.ButtonEvent'}], children=[
            image('On', P + 'tab_on', (0, 0), (410, 90)), image('Off', P + 'tab_off', (0, 0), (410, 90), active=False),
            text('Label', '', (0, 2), (360, 60), 32, WHITE, 'Center')]),
        image('Log', None, (215, 0), (410, 90), '#FFFFFF00', raycast=True, extra=[{'type': 'Tarsk.ButtonEvent'}], children=[
            image('On', P + 'tab_on', (0, 0), (410, 90), active=False), image('Off', P + 'tab_off', (0, 0), (410, 90)),
            text('Label', '', (0, 2), (360, 60), 32, WHITE, 'Center')])])
    gem_page = node('GemPage', (0, -60), (1100, 520), [], [
        amount_row('Charge', 150, 'ConfirmMedal_ChargeMedal', '有償ジェム', 'gem'),
        amount_row('Free', 20, 'ConfirmMedal_FreeMedal', '無償ジェム', 'gem_free'),
        amount_row('Total', -110, 'ConfirmMedal_TotalMedal', '合計', 'gem'),
        text('Warning', '', (0, -215), (1000, 60), 24, SOFT, 'Center', 'ConfirmMedal_Warning', wrap=True)])
    log_page = node('LogPage', (0, -60), (1200, 560), [], [
        image('Head', P + 'log_head', (0, 170), (1180, 52), children=[
            text('Date', '', (-430, 0), (300, 40), 24, PINK, 'Left', 'ConfirmMedal_HistoryDate'),
            text('Reason', '', (-20, 0), (500, 40), 24, PINK, 'Left', 'ConfirmMedal_HistoryTitle'),
            text('Free', '', (340, 0), (180, 40), 24, PINK, 'Right', 'ConfirmMedal_FreeMedal'),
            text('Charge', '', (510, 0), (140, 40), 24, PINK, 'Right', 'ConfirmMedal_ChargeMedal')])]
        + [log_row(i) for i in range(ROWS)] + [
        text('Empty', '', (0, 0), (900, 60), 30, SOFT, 'Center', 'ConfirmMedal_UpdateHistory', active=False),
        image('Prev', P + 'arrow_left', (-90, -290), (80, 80), raycast=True, extra=[{'type': 'Tarsk.ButtonEvent'}], active=False),
        image('Next', P + 'arrow_right', (90, -290), (80, 80), raycast=True, extra=[{'type': 'Tarsk.ButtonEvent'}], active=False)])
    panel = image('Panel', P + 'panel', (0, 0), (1320, 860), children=[
        text('Title', '', (0, 370), (900, 70), 44, WHITE, 'Center', 'ConfirmMedal_DialogTitle'),
        image('Close', P + 'close', (600, 370), (84, 84), raycast=True, extra=[{'type': 'Tarsk.ButtonEvent'}]),
        tabs, gem_page, log_page])
    dialog = dialog_root('Dialog', dialog_comp, [panel])
    dialog['active'] = False
    root = {'name': 'ConfirmMedalScene', 'rect': {}, 'components': [
        {'type': 'Canvas', 'm_SortingOrder': 800},
        {'type': 'CanvasScaler', 'm_UiScaleMode': 1, 'm_ReferenceResolution': [1920, 1080], 'm_ScreenMatchMode': 2},
        {'type': 'GraphicRaycaster'},
        {'type': 'Lumeva.ConfirmMedalScene', 'm_Dialog': 'Dialog', 'm_ComfirmGemTab': 'Dialog/Panel/Tabs',
         'm_GemTabButton': 'Dialog/Panel/Tabs/Gem', 'm_LogTabButton': 'Dialog/Panel/Tabs/Log',
         'm_GemObj': 'Dialog/Panel/GemPage', 'm_LogObj': 'Dialog/Panel/LogPage'}], 'children': [dialog]}
    return root


if __name__ == '__main__':
    write_art()
    write(os.path.join(HERE, 'AgeConfirmDialog.json'), age_confirm_dialog())
    write(os.path.join(HERE, 'AgeSelectedConfirmDialog.json'), age_selected_confirm_dialog())
    write(os.path.join(HERE, 'PurchaseConfirmDialog.json'), purchase_confirm_dialog())
    write(os.path.join(HERE, 'AgeDecisionConfirmDialog.json'), age_decision_confirm_dialog())
    write(os.path.join(HERE, 'AgeComfirmYearScroll.json'), age_confirm_year_scroll())
    write(os.path.join(HERE, 'PurchaseAlertDialog.json'), purchase_alert_dialog())
    write(os.path.join(HERE, 'MGLTestScene.json'), mgl_test_scene())
    write(os.path.join(SCENES, 'ConfirmMedalScene.json'), confirm_medal_scene())
