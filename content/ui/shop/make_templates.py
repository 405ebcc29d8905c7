#!/usr/bin/env python3
# Writes the shop's templates: content/ui/scenes/ShopScene.json (the shop screen with its item
# confirmation) and content/ui/scenes/StaminaChargeScene.json (the stamina recovery overlay).
# Run it after changing a layout here; the JSON files are what the client reads. A component
# field written "@Name" names the object Name: the first one found under the component's own
# object, else anywhere in the template.
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from uikit import canvas_root, node, resolve, stretch  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
SCENES = os.path.join(HERE, '..', 'scenes')
INK = '#4A3A48FF'
PINK = '#E8428AFF'
SOFT = '#8A7484FF'
WHITE = '#FFFFFFFF'
GOLD = '#C7771AFF'


def image(name, sprite=None, pos=(0, 0), size=(100, 100), color=None, children=None, extra=None, raycast=False, active=True):
    img = {'type': 'Image', 'm_RaycastTarget': raycast}
    if sprite:
        img['m_Sprite'] = sprite
    if color:
        img['m_Color'] = color
    return node(name, pos, size, [{'type': 'CanvasRenderer'}, img] + (extra or []), children, active=active)


def text(name, value='', pos=(0, 0), size=(300, 50), font=32, color=INK, align='Left', rich=True, wrap=False, auto=True, active=True,
         text_id=None):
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


def button(name, sprite, label, pos, size=(220, 80), font=30, color=WHITE, children=None):
    kids = [text('Label', label, (0, 2), (size[0] - 24, size[1] - 16), font, color, 'Center')] + (children or [])
    return image(name, sprite, pos, size, extra=[{'type': 'Tarsk.ButtonEvent'}], raycast=True, children=kids)


def scroll(name, pos, size, row, item_size, comp='Tarsk.SimpleScroll', empty=None):
    comps = [{'type': comp, 'm_scrollRect': '@' + name + 'View', 'm_scrollContent': '@' + name + 'Content', 'm_prefab': '@' + row['name'],
              'm_itemSize': item_size}]
    if empty:
        comps[0]['m_emptyDataText'] = '@' + empty['name']
    row['active'] = False
    content = node(name + 'Content', (0, 0), (0, size[1]), [{'type': 'Tarsk.ScrollContent'}], [row], anchor=((0, 1), (1, 1)),
                   pivot=(0.5, 1))
    view = stretch(name + 'View', [{'type': 'CanvasRenderer'}, {'type': 'Image', 'm_Color': '#FFFFFF00'}, {'type': 'RectMask2D'},
                                   {'type': 'Tarsk.ScrollRectUI', 'm_Content': '@' + name + 'Content', 'm_Horizontal': False,
                                    'm_Vertical': True, 'm_MovementType': 2, 'm_DecelerationRate': 0.2}], [content])
    kids = [view] + ([empty] if empty else [])
    return node(name, pos, size, comps, kids)


# ---- the shop screen ----

def item_row():
    return image('ItemRow', 'UI/Shop/row', size=(1340, 150), extra=[{
        'type': 'Tarsk.UI.ShopItemScrollItem', 'm_NameText': '@ItemName', 'm_PriceText': '@ItemPrice', 'm_RemainText': '@ItemRemainText',
        'm_DeadlineText': '@ItemDeadlineText', 'm_CurrencyIcon': '@ItemCurrency', 'm_RemainObject': '@ItemRemain',
        'm_DeadlineObject': '@ItemDeadline', 'm_SoldOutCover': '@ItemSoldOut', 'm_BuyLabel': '@ItemBuyLabel',
        'm_PaidGemLabel': '@ItemPaidGem', 'm_BuyButton': '@ItemBuy', 'm_DetailButton': '@ItemDetail', 'm_ItemImage': '@ItemPicture',
        'm_DefaultIcon': '@ItemIcon'}], children=[
        image('ItemIconFrame', 'UI/Shop/icon_frame', (-578, 0), (120, 120), children=[
            image('ItemIcon', 'UI/Shop/item_bag', (0, 0), (92, 92)),
            image('ItemPicture', None, (0, 0), (112, 112), active=False)]),
        text('ItemName', '', (-190, 30), (620, 56), 38, INK),
        image('ItemRemain', 'UI/Shop/tag', (-390, -34), (220, 44), children=[text('ItemRemainText', '', (0, 0), (204, 36), 22, GOLD, 'Center')]),
        image('ItemDeadline', 'UI/Shop/tag', (-150, -34), (240, 44), children=[text('ItemDeadlineText', '', (0, 0), (224, 36), 20, GOLD, 'Center')]),
        image('ItemPaidGem', 'UI/Shop/paid_label', (150, 30), (140, 40), children=[text('ItemPaidGemText', '有償限定', (0, 0), (128, 32), 22, WHITE, 'Center')]),
        button('ItemDetail', 'UI/Art/button_gray', '詳細', (230, -34), (140, 54), 24),
        button('ItemBuy', 'UI/Shop/buy_button', '', (480, 0), (300, 100), children=[
            node('ItemBuyLabel', (0, 0), (300, 100), children=[
                image('ItemCurrency', None, (-100, 0), (56, 56), active=False),
                text('ItemPrice', '', (28, 0), (196, 56), 40, WHITE, 'Center')])]),
        image('ItemSoldOut', 'UI/Shop/sold_out', (0, 0), (1340, 150), active=False, children=[
            text('ItemSoldOutText', 'SOLD OUT', (480, 0), (300, 80), 44, WHITE, 'Center')]),
    ])


def billing_row(name, kind, with_detail=True):
    comp = {'type': kind, 'm_NameText': '@' + name + 'Name', 'm_PriceText': '@' + name + 'Price',
            'm_DeadlineText': '@' + name + 'DeadlineText', 'm_CountText': '@' + name + 'CountText', 'm_DeadlineObject': '@' + name + 'Deadline',
            'm_CountObject': '@' + name + 'Count', 'm_CannotBuyCover': '@' + name + 'Cover', 'm_BuyButton': '@' + name + 'Buy'}
    comp['m_ItemImage'] = '@' + name + 'Picture'
    comp['m_DefaultIcon'] = '@' + name + 'Icon'
    kids = [image(name + 'IconFrame', 'UI/Shop/icon_frame', (-578, 0), (120, 120), children=[
        image(name + 'Icon', 'UI/Shop/gem_pack', (0, 0), (92, 92)),
        image(name + 'Picture', None, (0, 0), (112, 112), active=False)]),
            text(name + 'Name', '', (-190, 40), (620, 52), 36, INK, rich=False)]
    if with_detail:
        comp['m_DetailText'] = '@' + name + 'Detail'
        kids.append(text(name + 'Detail', '', (-190, -2), (620, 36), 24, SOFT, rich=False))
    else:
        comp['m_ContentsButton'] = '@' + name + 'Contents'
        kids.append(button(name + 'Contents', 'UI/Art/button_gray', '内容', (210, 0), (150, 64), 26))
    kids += [
        image(name + 'Deadline', 'UI/Shop/tag', (-390, -48), (220, 38), active=False, children=[text(name + 'DeadlineText', '', (0, 0), (204, 34), 20, GOLD, 'Center')]),
        image(name + 'Count', 'UI/Shop/tag', (-150, -48), (220, 38), active=False, children=[text(name + 'CountText', '', (0, 0), (204, 34), 20, GOLD, 'Center')]),
        button(name + 'Buy', 'UI/Shop/buy_button', '', (480, 0), (300, 100), children=[text(name + 'Price', '', (0, 0), (260, 56), 40, WHITE, 'Center', rich=False)]),
        image(name + 'Cover', 'UI/Shop/sold_out', (0, 0), (1340, 150), active=False, children=[
            text(name + 'CoverText', '購入済み', (480, 0), (300, 80), 40, WHITE, 'Center')]),
    ]
    return image(name, 'UI/Shop/row', size=(1340, 150), extra=[comp], children=kids)


def banner_row():
    return node('BannerRow', size=(290, 110), comps=[{'type': 'Tarsk.UI.ShopBannerScrollItem', 'm_Button': '@BannerButton',
                                                       'm_NameText': '@BannerName', 'm_SelectedMark': '@BannerOn',
                                                       'm_BannerImage': '@BannerPicture'}], children=[
        image('BannerButton', 'UI/Shop/banner_off', (0, 0), (290, 100), extra=[{'type': 'Tarsk.ButtonEvent'}], raycast=True, children=[
            image('BannerOn', 'UI/Shop/banner_on', (0, 0), (290, 100), active=False),
            image('BannerPicture', None, (0, 6), (266, 76), active=False),
            text('BannerName', '', (0, 4), (250, 60), 34, INK, 'Center')])])


def subscription_panel():
    return image('Subscription', 'UI/Shop/member_panel', (0, -10), (1340, 740), extra=[{
        'type': 'Tarsk.UI.ShopSubscriptionItem', 'm_TitleText': '@SubTitle', 'm_SummaryText': '@SubSummary', 'm_PriceText': '@SubPrice',
        'm_RemainingText': '@SubRemaining', 'm_BuyObject': '@SubBuyArea', 'm_MemberObject': '@SubMemberArea', 'm_SeparateLine': '@SubLine',
        'm_ButtonBg': '@SubButtons', 'm_MembershipButtonBgSize': [1240, 220], 'm_BuyButtonBgSize': [1240, 240], 'm_Image': '@SubImage',
        'm_BuyButton': '@SubBuy', 'm_MembershipButton': '@SubCard', 'm_InfoButton': '@SubInfo',
        'm_RestoreButton': '@SubRestore'}], children=[
        image('SubImage', None, (480, 150), (300, 300), active=False),
        text('SubTitle', '', (-160, 270), (900, 80), 56, WHITE),
        text('SubSummary', '', (-160, 150), (900, 140), 32, '#F6E8FFFF', wrap=True),
        image('SubLine', None, (-160, 50), (900, 4), '#FFFFFF80'),
        node('SubButtons', (0, -200), (1240, 240), children=[
            node('SubBuyArea', (0, 0), (1240, 240), children=[
                text('SubPriceLabel', '月額', (-420, 60), (300, 50), 30, '#F6E8FFFF'),
                text('SubPrice', '', (-420, 0), (400, 70), 52, WHITE, rich=False),
                button('SubBuy', 'UI/Shop/buy_button', '加入する', (330, 20), (420, 110), 40)]),
            node('SubMemberArea', (0, 0), (1240, 240), active=False, children=[
                text('SubRemaining', '', (-300, 70), (620, 60), 36, '#FFE9A8FF'),
                button('SubCard', 'UI/Shop/buy_button', '会員証', (-300, -40), (380, 100), 36)]),
            button('SubInfo', 'UI/Art/button_gray', 'メンバーシップについて', (330, -80), (420, 84), 28),
            button('SubRestore', 'UI/Art/button_gray', '購入を復元', (-420, -100), (300, 72), 26)]),
    ])


def confirm_dialog():
    def amount_line(name, label, y, now, after):
        return image(name, 'UI/Shop/amount_box', (0, y), (1000, 64), children=[
            text(name + 'Label', label, (-320, 0), (320, 48), 30, SOFT),
            text(now, '', (40, 0), (240, 48), 34, INK, 'Right'),
            image(name + 'Arrow', 'UI/Periphery/arrow_right', (210, 0), (40, 40)),
            text(after, '', (370, 0), (240, 48), 34, INK, 'Right')])

    reward = {'name': 'ConfirmRewardRow', 'rect': {'sizeDelta': [960, 96]}, 'components': [
        {'type': 'CanvasRenderer'}, {'type': 'Image', 'm_Sprite': 'UI/Periphery/reward_row', 'm_RaycastTarget': False},
        {'type': 'Tarsk.UI.ShopConfirmItemScrollItem', 'm_RewardIcon': '@ConfirmRewardIcon', 'm_RewardDataNode': '@ConfirmRewardNode',
         'm_NameText': '@ConfirmRewardName', 'm_AmountText': '@ConfirmRewardAmount', 'm_BonusMark': '@ConfirmRewardBonus'}],
        'children': [
            node('ConfirmRewardIcon', (-400, 0), (84, 84), [{'type': 'Tarsk.RewardIcon', 'm_Core': '@ConfirmRewardBody', 'm_LoadingMark': '@ConfirmRewardLoading'}], [
                stretch('ConfirmRewardFrame', [{'type': 'CanvasRenderer'}, {'type': 'Image', 'm_Sprite': 'UI/Nodes/reward_frame', 'm_RaycastTarget': False}]),
                {'name': 'ConfirmRewardBody', 'rect': {'anchorMin': [0, 0], 'anchorMax': [1, 1], 'anchoredPosition': [0, 2], 'sizeDelta': [-24, -24]},
                 'components': [{'type': 'CanvasRenderer'}, {'type': 'Image', 'm_RaycastTarget': False, 'm_PreserveAspect': True},
                                {'type': 'Tarsk.RewardIconCore', 'm_BodyImage': '@ConfirmRewardBody'}]},
                image('ConfirmRewardLoading', 'UI/Nodes/rarity_star', (0, 0), (32, 32), '#FFFFFF80')]),
            stretch('ConfirmRewardNode', [{'type': 'Tarsk.RewardDataNode'}], [
                node('ConfirmRewardName', (-60, 0), (560, 44), [{'type': 'CanvasRenderer'}, {'type': 'Text', 'm_Color': '#4A3A48FF', 'm_fontSize': 32,
                                                                                              'm_textAlignment': 'Left', 'm_RaycastTarget': False},
                                                                 {'type': 'Tarsk.TextMeshUI'}, {'type': 'Tarsk.DataNode.RewardName'}]),
                node('ConfirmRewardAmount', (330, -4), (260, 50), [{'type': 'CanvasRenderer'}, {'type': 'Text', 'm_Color': '#E0457BFF', 'm_fontSize': 34,
                                                                                                'm_textAlignment': 'Right', 'm_RaycastTarget': False},
                                                                   {'type': 'Tarsk.TextMeshUI'}])]),
            image('ConfirmRewardBonus', 'UI/Periphery/bonus_badge', (-300, 30), (100, 40), active=False)]}
    panel = image('ConfirmPanel', 'UI/Shop/confirm_panel', (0, 0), (1240, 800), children=[
        text('ConfirmTitle', '購入確認', (0, 340), (900, 80), 46, WHITE, 'Center'),
        text('ConfirmMessage', '', (0, 240), (1100, 80), 32, INK, 'Center', wrap=True),
        node('ConfirmFreeGem', (0, 90), (1100, 220), children=[
            amount_line('ConfirmTotal', '所持ジュエル', 70, 'ConfirmTotalNow', 'ConfirmTotalAfter'),
            amount_line('ConfirmFree', '　無償ジュエル', 0, 'ConfirmFreeNow', 'ConfirmFreeAfter'),
            amount_line('ConfirmPaid', '　有償ジュエル', -70, 'ConfirmPaidNow', 'ConfirmPaidAfter')]),
        node('ConfirmChargeOnly', (0, 90), (1100, 220), active=False, children=[
            amount_line('ConfirmCharge', '有償ジュエル', 0, 'ConfirmChargeNow', 'ConfirmChargeAfter')]),
        image('ConfirmRewardFrame2', 'UI/Periphery/reward_list_frame', (0, -130), (1020, 210)),
        scroll('ConfirmRewards', (0, -130), (990, 196), reward, 100),
        button('ConfirmCaution', 'UI/Art/button_gray', '法令に基づく表記', (-486, -320), (236, 72), 22),
        button('ConfirmCancel', 'UI/Art/button_gray', 'キャンセル', (-200, -320), (300, 96), 34),
        button('ConfirmOk', 'UI/Art/button_pink', '購入する', (200, -320), (300, 96), 34)])
    return stretch('ItemConfirmDialog', [{
        'type': 'Tarsk.UI.ItemConfirmDialog', 'm_ChargeOnlyObject': '@ConfirmChargeOnly', 'm_FreeGemObject': '@ConfirmFreeGem',
        'm_ChargeOnlyChargeGemText': '@ConfirmChargeNow', 'm_ChargeOnlyChargeAfterGemText': '@ConfirmChargeAfter',
        'm_FreeGemTotalGemText': '@ConfirmTotalNow', 'm_FreeGemTotalAfterGemText': '@ConfirmTotalAfter', 'm_FreeGemFreeNumText': '@ConfirmFreeNow',
        'm_FreeGemAfterFreeNumText': '@ConfirmFreeAfter', 'm_FreeGemChargeNumText': '@ConfirmPaidNow',
        'm_FreeGemAfterChargeNumText': '@ConfirmPaidAfter', 'm_MessageText': '@ConfirmMessage', 'm_OkButton': '@ConfirmOk',
        'm_CancelButton': '@ConfirmCancel', 'm_CautionButton': '@ConfirmCaution', 'm_WebViewDialog': '@ItemConfirmWebView',
        'm_ShopConfirmItemScroll': '@ConfirmRewards'}], [
        stretch('ConfirmBackdrop', [{'type': 'CanvasRenderer'}, {'type': 'Image', 'm_Color': '#140A1AB0', 'm_RaycastTarget': True}]),
        panel], active=False)


def web_view_dialog(name):
    # The client's web view dialog (content/ui/periphery/WebViewDialog.json) under another name;
    # its own fields name paths from its root, which become paths from the shop's root.
    with open(os.path.join(HERE, '..', 'periphery', 'WebViewDialog.json'), encoding='utf-8') as f:
        dialog = json.load(f)
    inner = set()

    def collect(n, path):
        for c in n.get('children', []):
            inner.add(path + c['name'])
            collect(c, path + c['name'] + '/')

    def rewrite(n):
        for comp in n['components']:
            for k, v in comp.items():
                if k != 'type' and isinstance(v, str) and v in inner:
                    comp[k] = name + '/' + v
        for c in n.get('children', []):
            rewrite(c)

    collect(dialog, '')
    rewrite(dialog)
    dialog['name'] = name
    dialog['active'] = False
    return dialog


def info_row(prefix, height=120, picture=False):
    comp = {'type': 'Lumeva.MembershipInfoScrollItem', 'm_TitleText': '@' + prefix + 'RowTitle', 'm_RewardText': '@' + prefix + 'RowRewards',
            'm_StateText': '@' + prefix + 'RowState', 'm_SecondBackground': '@' + prefix + 'RowSecond', 'm_SelectedFrame': '@' + prefix + 'RowSelected',
            'm_InUseMask': '@' + prefix + 'RowInUse', 'm_Button': '@' + prefix + 'RowButton'}
    lead = []
    if picture:
        comp['m_Image'] = '@' + prefix + 'RowPicture'
        lead = [image(prefix + 'RowPicture', None, (-428, 0), (160, height - 18), active=False)]
    return image(prefix + 'Row', 'UI/Shop/amount_box', size=(1040, height), extra=[comp], children=[
        image(prefix + 'RowSecond', None, (0, 0), (1030, height - 10), '#E9DDF0FF', active=False),
        image(prefix + 'RowButton', None, (0, 0), (1040, height), '#FFFFFF00', extra=[{'type': 'Tarsk.ButtonEvent'}], raycast=True)] + lead + [
        text(prefix + 'RowTitle', '', (-180, 0) if picture else (-330, 0), (300 if picture else 320, 56), 32, INK),
        text(prefix + 'RowRewards', '', (60, 0), (460, height - 20), 26, SOFT, wrap=True),
        text(prefix + 'RowState', '', (400, 0), (200, 50), 28, PINK, 'Center'),
        image(prefix + 'RowSelected', None, (0, 0), (1040, height), '#E8428A40', active=False),
        image(prefix + 'RowInUse', None, (0, 0), (1040, height), '#5A4A5860', active=False)])


def wallpaper_dialog():
    panel = image('WallpaperPanel', 'UI/Shop/confirm_panel', (0, 0), (1240, 800), children=[
        text('WallpaperTitle', '壁紙の変更', (0, 340), (900, 80), 44, WHITE, 'Center'),
        scroll('WallpaperList', (0, 20), (1100, 520), info_row('Wallpaper', 110, picture=True), 120),
        button('WallpaperClose', 'UI/Art/button_gray', '閉じる', (-220, -320), (320, 96), 34),
        button('WallpaperDecide', 'UI/Art/button_pink', '決定', (220, -320), (320, 96), 34)])
    return stretch('MembershipSelectWallpaperDialog', [{'type': 'Lumeva.MembershipSelectWallpaperDialog', 'm_scroll': '@WallpaperList',
                                                         'm_decideButton': '@WallpaperDecide', 'm_closeButton': '@WallpaperClose'}], [
        stretch('WallpaperBackdrop', [{'type': 'CanvasRenderer'}, {'type': 'Image', 'm_Color': '#140A1A90', 'm_RaycastTarget': True}]), panel],
        active=False)


def card_dialog():
    panel = image('CardPanel', 'UI/Shop/member_panel', (0, 20), (1100, 640), children=[
        image('CardBackground', None, (0, 0), (1092, 632), active=False, children=[
            image('CardScrim', 'UI/Shop/card_scrim', (0, 0), (1092, 632))]),
        text('CardTitle', 'MEMBERSHIP CARD', (0, 250), (900, 70), 44, '#FFE9A8FF', 'Center'),
        text('CardNameLabel', '名前', (-380, 120), (200, 50), 28, '#F6E8FFFF'),
        text('CardName', '', (80, 120), (700, 60), 40, WHITE, rich=False),
        text('CardNumberLabel', '会員番号', (-380, 30), (200, 50), 28, '#F6E8FFFF'),
        text('CardNumber', '', (80, 30), (700, 60), 44, WHITE),
        text('CardDateLabel', '入会日', (-380, -60), (200, 50), 28, '#F6E8FFFF'),
        text('CardDate', '', (80, -60), (700, 60), 36, WHITE),
        text('CardWallpaper', '', (80, -140), (700, 50), 28, '#F6E8FFFF'),
        button('CardWallpaperButton', 'UI/Art/button_pink', '壁紙変更', (-220, -240), (300, 90), 32),
        button('CardClose', 'UI/Art/button_gray', '閉じる', (220, -240), (300, 90), 32)])
    return stretch('MembershipCardDialog', [{'type': 'Lumeva.MembershipCardDialog', 'm_userNameText': '@CardName', 'm_numberText': '@CardNumber',
                                              'm_startDateText': '@CardDate', 'm_wallpaperText': '@CardWallpaper',
                                              'm_wallpaperButton': '@CardWallpaperButton', 'm_closeButton': '@CardClose',
                                              'm_selectWallpaperDialog': '@MembershipSelectWallpaperDialog',
                                              'm_backgroundImage': '@CardBackground'}], [
        stretch('CardBackdrop', [{'type': 'CanvasRenderer'}, {'type': 'Image', 'm_Color': '#140A1AB0', 'm_RaycastTarget': True}]), panel,
        wallpaper_dialog()], active=False)


def info_dialog():
    mission = button('InfoMission', 'UI/Art/button_pink', 'ミッションへ', (400, -370), (300, 90), 30)
    mission['active'] = False  # the mission tab's alone
    tabs = []
    for i, name in enumerate(['概要', 'ログインボーナス', 'ミッション']):
        tabs.append(image('InfoTab%d' % i, 'UI/Shop/banner_off', (-360 + i * 360, 250), (340, 90), extra=[{'type': 'Tarsk.ButtonEvent'}], raycast=True,
                          children=[image('InfoTabOn%d' % i, 'UI/Shop/banner_on', (0, 0), (340, 90), active=False),
                                    text('InfoTabLabel%d' % i, name, (0, 4), (300, 56), 30, INK, 'Center')]))
    panel = image('InfoPanel', 'UI/Shop/confirm_panel', (0, 0), (1240, 860), children=[
        text('InfoTitle', 'メンバーシップについて', (0, 370), (900, 80), 44, WHITE, 'Center')] + tabs + [
        node('InfoSummary', (0, -40), (1100, 520), children=[
            image('InfoBanner', 'UI/Shop/member_panel', (0, 140), (1000, 220), children=[
                image('InfoBannerPicture', None, (0, 0), (992, 212), active=False)]),
            text('InfoSummaryText', '', (0, -60), (1000, 140), 32, INK, 'Center', wrap=True),
            button('InfoUnsubscribe', 'UI/Art/button_gray', '解約について', (0, -200), (360, 80), 30)]),
        node('InfoList', (0, -60), (1100, 560), active=False, children=[scroll('InfoRows', (0, 0), (1080, 540), info_row('Info'), 130)]),
        mission,
        button('InfoClose', 'UI/Art/button_gray', '閉じる', (0, -370), (320, 90), 32)])
    return stretch('MembershipInfoDialog', [{'type': 'Lumeva.MembershipInfoDialog', 'm_summaryText': '@InfoSummaryText',
                                              'm_bannerImage': '@InfoBannerPicture',
                                              'm_summaryView': '@InfoSummary', 'm_listView': '@InfoList', 'm_unsubscribeButton': '@InfoUnsubscribe',
                                              'm_list': '@InfoRows', 'm_tabButtons': ['@InfoTab0', '@InfoTab1', '@InfoTab2'],
                                              'm_tabSelected': ['@InfoTabOn0', '@InfoTabOn1', '@InfoTabOn2'], 'm_closeButton': '@InfoClose',
                                              'm_achievementButton': '@InfoMission'}], [
        stretch('InfoBackdrop', [{'type': 'CanvasRenderer'}, {'type': 'Image', 'm_Color': '#140A1AB0', 'm_RaycastTarget': True}]), panel],
        active=False)


def pass_dialog():
    # The lines are copies of PassLine in the purchase and free-gem containers of the content
    # block, which the client anchors at the view's top (with the bar) or centre (without).
    view_h = 330
    line = text('PassLine', '', (0, 0), (820, 52), 32, INK, 'Center', rich=False, active=False)
    line['components'].append({'type': 'LayoutElement', 'm_PreferredHeight': 52})

    def lines(name):
        return node(name, (0, 0), (820, 0), [{'type': 'VerticalLayoutGroup', 'm_Spacing': 8, 'm_ChildControlWidth': True,
                                               'm_ChildControlHeight': True, 'm_ChildForceExpandWidth': True,
                                               'm_ChildForceExpandHeight': False}])

    block = node('PassSetContents', (0, 0), (820, view_h), [
        {'type': 'VerticalLayoutGroup', 'm_Spacing': 8, 'm_ChildControlWidth': True, 'm_ChildControlHeight': True,
         'm_ChildForceExpandWidth': True, 'm_ChildForceExpandHeight': False},
        {'type': 'ContentSizeFitter', 'm_VerticalFit': 'PreferredSize'}], [lines('PassBuyRewards'), lines('PassLoginRewards')],
        anchor=((0.5, 0.5), (0.5, 0.5)))
    scroll_view = node('PassScroll', (-10, -10), (840, view_h), [
        {'type': 'CanvasRenderer'}, {'type': 'Image', 'm_Color': '#FFFFFF00', 'm_RaycastTarget': True}, {'type': 'RectMask2D'},
        {'type': 'Tarsk.ScrollRectUI', 'm_Content': '@PassSetContents', 'm_Horizontal': False, 'm_Vertical': True, 'm_MovementType': 2,
         'm_DecelerationRate': 0.2, 'm_VerticalScrollbar': '@PassScrollBar'}], [block])
    bar = image('PassScrollBar', None, (430, -10), (14, view_h), '#EADCEAFF', extra=[
        {'type': 'Scrollbar', 'm_HandleRect': '@PassScrollHandle', 'm_Direction': 2}], raycast=True, active=False, children=[
        stretch('PassScrollSlide', [], [stretch('PassScrollHandle', [{'type': 'CanvasRenderer'},
                                                                     {'type': 'Image', 'm_Color': PINK, 'm_RaycastTarget': True}])])])
    panel = image('PassPanel', 'UI/Shop/confirm_panel', (0, 0), (1000, 700), children=[
        text('PassTitle', 'パス内容', (0, 290), (800, 80), 44, WHITE, 'Center'),
        text('PassName', '', (0, 200), (880, 64), 38, INK, 'Center', rich=False),
        scroll_view, bar, line,
        button('PassClose', 'UI/Art/button_gray', '閉じる', (0, -270), (320, 90), 32)])
    return stretch('PassContentsDialog', [{'type': 'Tarsk.UI.PassContentsDialog', 'm_PassItemNameText': '@PassName',
                                            'm_CreateObj': '@PassLine', 'm_BuyRewardObj': '@PassBuyRewards',
                                            'm_LoginRewardObj': '@PassLoginRewards', 'm_SetContentsObj': '@PassSetContents',
                                            'm_ScrollObj': '@PassScroll', 'm_ScrollRect': '@PassScroll', 'm_CloseButton': '@PassClose'}], [
        stretch('PassBackdrop', [{'type': 'CanvasRenderer'}, {'type': 'Image', 'm_Color': '#140A1AB0', 'm_RaycastTarget': True}]), panel],
        active=False)


def shop_scene():
    # Everything stays below the header (132 high at the top of the 1080-high canvas, bottom
    # edge at y 408): the heading row stands at y 366, the page under it.
    page = (170, -105)
    size = (1380, 860)
    heading = 366
    empty = text('ShopBillingEmpty', '', (0, 0), (1100, 120), 36, SOFT, 'Center', wrap=True)
    empty['name'] = 'Empty'
    children = [
        image('Background', 'UI/Shop/bg', (0, 0), (2600, 1500)),
        image('Side', 'UI/Shop/side', (-770, -70), (340, 880), children=[
            text('SideTitle', 'SHOP', (0, 360), (280, 70), 44, WHITE, 'Center'),
            scroll('Banners', (0, 10), (300, 640), banner_row(), 120),
            button('Attention', 'UI/Art/button_gray', 'ご注意', (0, -375), (260, 76), 28)]),
        button('LegalTransactions', 'UI/Art/button_gray', '特定商取引法', (page[0] + 120, heading), (210, 56), 22),
        button('LegalFundSettlement', 'UI/Art/button_gray', '資金決済法', (page[0] + 340, heading), (210, 56), 22),
        button('GemHoldings', 'UI/Art/button_pink', '所持ジュエル', (page[0] + 570, heading), (220, 56), 22),
        node('BannerStrip', (0, 0), (10, 10)),
        text('PageTitle', '', (page[0] - 360, heading), (620, 60), 40, INK),
        node('ItemPage', page, size, active=False, children=[
            image('CompleteReward', 'UI/Shop/reward_strip', (0, 380), (1340, 90), children=[
                text('CompleteRewardText', 'すべて購入するとボーナス報酬がもらえます', (-120, 0), (980, 56), 32, INK),
                button('CompleteRewardDetail', 'UI/Art/button_pink', '詳細', (540, 0), (180, 66), 28)]),
            scroll('ItemList', (0, -50), (1360, 760), item_row(), 160)]),
        node('BillingPage', page, size, children=[scroll('BillingList', (0, 0), (1360, 860),
                                                         billing_row('BillingRow', 'Tarsk.UI.ShopBillingItemScrollItem'), 160, empty=empty)]),
        node('PassPage', page, size, active=False, children=[scroll('PassList', (0, 0), (1360, 860),
                                                                    billing_row('PassRow', 'Tarsk.UI.ShopPassItemScrollItem', False), 160)]),
        node('SubscriptionPage', page, size, active=False, children=[subscription_panel()]),
        text('EmptyShop', '現在販売中の商品はありません', (170, 0), (1200, 120), 40, SOFT, 'Center', active=False),
        confirm_dialog(),
        card_dialog(),
        info_dialog(),
        pass_dialog(),
        web_view_dialog('ItemConfirmWebView'),
        web_view_dialog('ShopWebView'),
    ]
    root = canvas_root('ShopScene', [{
        'type': 'Lumeva.ShopScene', 'm_ShopBannerScroll': '@Banners', 'm_ShopItemScroll': '@ItemList', 'm_ShopBillingItemScroll': '@BillingList',
        'm_ShopPassItemScroll': '@PassList', 'm_ShopSubscriptionItem': '@Subscription', 'm_ItemPageObject': '@ItemPage',
        'm_BillingPageObject': '@BillingPage', 'm_PassPageObject': '@PassPage', 'm_SubscriptionPageObject': '@SubscriptionPage',
        'm_BannerStripObject': '@Side', 'm_EmptyShopText': '@EmptyShop', 'm_CompleteRewardBanner': '@CompleteReward',
        'm_CompleteRewardDetailButton': '@CompleteRewardDetail', 'm_ItemConfirmDialog': '@ItemConfirmDialog', 'm_PageTitleText': '@PageTitle',
        'm_MembershipCardDialog': '@MembershipCardDialog', 'm_MembershipInfoDialog': '@MembershipInfoDialog',
        'm_PassContentsDialog': '@PassContentsDialog', 'm_AttentionButton': '@Attention',
        'm_GemHoldingsButton': '@GemHoldings', 'm_LegalButtons': ['@LegalTransactions', '@LegalFundSettlement'],
        'm_WebViewDialog': '@ShopWebView'}],
        children)
    return resolve(root)


def write(path, tree):
    with open(path, 'w', encoding='utf-8') as f:
        json.dump(tree, f, ensure_ascii=False, indent=1)
        f.write('\n')


if __name__ == '__main__':
    write(os.path.join(SCENES, 'ShopScene.json'), shop_scene())


# ---- the stamina recovery overlay ----

COUNT_ITEM = 44


def stamina_count_picker():
    # The use count's snapping picker: three numbers in sight, the middle one chosen.
    cell = node('StaminaCountCell', (0, 0), (130, COUNT_ITEM), [{'type': 'Lumeva.SelectAmountScrollItem', 'm_AmountText': '@StaminaCountAmount'}],
                [text('StaminaCountAmount', '', (0, 0), (120, COUNT_ITEM - 4), 26, INK, 'Center', auto=False)])
    picker = scroll('StaminaRowCounts', (0, 0), (140, 3 * COUNT_ITEM), cell, COUNT_ITEM, comp='Lumeva.SelectAmountScroll')
    picker['components'][0].update({'m_isAutoFit': True, 'm_thresholdVelocity': 60, 'm_fitLength': 6})
    return picker


def stamina_row():
    return image('StaminaRow', 'UI/Shop/row', size=(1300, 150), extra=[{
        'type': 'Lumeva.StaminaChargeItemScrollItem', 'm_Icon': '@StaminaRowIcon', 'm_NameText': '@StaminaRowName',
        'm_RecoveryText': '@StaminaRowRecovery', 'm_OwnedText': '@StaminaRowOwned', 'm_ExpireText': '@StaminaRowExpireText',
        'm_GemNotice': '@StaminaRowGemNotice', 'm_ExpireObject': '@StaminaRowExpire',
        'm_CountObject': '@StaminaRowPicker', 'm_UseButton': '@StaminaRowUse', 'm_CountScroll': '@StaminaRowCounts'}], children=[
        node('StaminaRowIcon', (-560, 0), (112, 112), [{'type': 'Tarsk.RewardIcon', 'm_Core': '@StaminaRowBody', 'm_LoadingMark': '@StaminaRowLoading'}], [
            stretch('StaminaRowFrame', [{'type': 'CanvasRenderer'}, {'type': 'Image', 'm_Sprite': 'UI/Nodes/reward_frame', 'm_RaycastTarget': False}]),
            {'name': 'StaminaRowBody', 'rect': {'anchorMin': [0, 0], 'anchorMax': [1, 1], 'anchoredPosition': [0, 2], 'sizeDelta': [-28, -28]},
             'components': [{'type': 'CanvasRenderer'}, {'type': 'Image', 'm_RaycastTarget': False, 'm_PreserveAspect': True},
                            {'type': 'Tarsk.RewardIconCore', 'm_BodyImage': '@StaminaRowBody'}]},
            image('StaminaRowLoading', 'UI/Nodes/rarity_star', (0, 0), (36, 36), '#FFFFFF80')]),
        text('StaminaRowName', '', (-240, 38), (480, 50), 36, INK),
        text('StaminaRowRecovery', '', (-240, -6), (480, 40), 28, PINK),
        text('StaminaRowOwned', '', (-240, -46), (480, 36), 24, SOFT),
        image('StaminaRowGemNotice', 'UI/Shop/tag', (160, 0), (360, 96), active=False, children=[
            text('StaminaRowGemNoticeText', '', (0, 0), (336, 84), 20, GOLD, 'Center', wrap=True, text_id='Consume_InfoOnConsumeMedal ')]),  # the shipped id ends in a blank
        image('StaminaRowExpire', 'UI/Shop/tag', (80, -46), (300, 40), active=False, children=[
            text('StaminaRowExpireTitle', '期限', (-110, 0), (70, 32), 20, GOLD, 'Center'),
            text('StaminaRowExpireText', '', (30, 0), (210, 32), 20, GOLD, 'Center')]),
        image('StaminaRowPicker', 'UI/Shop/count_picker', (190, 0), (150, 140), active=False, children=[stamina_count_picker()]),
        button('StaminaRowUse', 'UI/Shop/buy_button', '使用する', (480, 0), (260, 96), 34),
    ])


def room_timer(name, pos):
    # The multiplayer room's remaining seconds; shown only in timer mode.
    return image(name, 'UI/Shop/amount_box', pos, (340, 64), active=False, children=[
        text(name + 'Label', 'ルーム残り', (-70, 0), (170, 44), 24, SOFT),
        text(name + 'Text', '', (62, 0), (100, 52), 36, PINK, 'Right'),
        text(name + 'Unit', '秒', (136, 0), (44, 44), 24, SOFT, 'Center')])


def stamina_select():
    gem_notice_text = 'StaminaRowGemNoticeText'
    panel = image('StaminaSelectPanel', 'UI/Shop/confirm_panel', (0, 0), (1440, 940), children=[
        text('StaminaSelectTitle', 'スタミナ回復', (0, 412), (900, 80), 46, WHITE, 'Center'),
        image('StaminaBox', 'UI/Shop/amount_box', (-220, 300), (760, 80), children=[
            text('StaminaBoxLabel', 'スタミナ', (-270, 0), (180, 52), 30, SOFT),
            text('StaminaCurrent', '', (-40, 0), (200, 60), 44, PINK, 'Right'),
            text('StaminaSlash', '/', (80, 0), (40, 60), 36, SOFT, 'Center'),
            text('StaminaMax', '', (190, 0), (180, 60), 40, INK, 'Left')]),
        image('StaminaTimerBox', 'UI/Shop/amount_box', (470, 300), (420, 80), children=[
            text('StaminaTimerLabel', '次の回復まで', (-80, 0), (220, 48), 26, SOFT),
            text('StaminaTimer', '', (120, 0), (150, 56), 38, INK, 'Right')]),
        room_timer('StaminaRoomTimer', (470, 412)),
        scroll('StaminaList', (0, -110), (1340, 560), stamina_row(), 160),
        text('StaminaNoItem', '', (0, 205), (1100, 50), 32, SOFT, 'Center', active=False, text_id='StaminaCharge_NoChargeItem'),
        button('StaminaClose', 'UI/Art/button_gray', '閉じる', (0, -420), (320, 90), 34)])
    return stretch('StaminaSelectDialog', [{
        'type': 'Lumeva.StaminaChargeSelectItemDialog', 'm_Scroll': '@StaminaList', 'm_NoItemText': '@StaminaNoItem',
        'm_TimerTransform': '@StaminaRoomTimer', 'm_CurrentStaminaText': '@StaminaCurrent', 'm_MaxStaminaText': '@StaminaMax',
        'm_StaminaTimerText': '@StaminaTimer', 'm_CountText': '@StaminaRoomTimerText', 'm_CloseButton': '@StaminaClose'}], [
        stretch('StaminaSelectBackdrop', [{'type': 'CanvasRenderer'}, {'type': 'Image', 'm_Color': '#140A1AB0', 'm_RaycastTarget': True}]),
        panel], active=False), gem_notice_text


def caution_button(name, text_id, pos):
    return image(name, 'UI/Shop/link_button', pos, (460, 60), extra=[{'type': 'Tarsk.ButtonEvent'}], raycast=True, active=False,
                 children=[text('Label', '', (0, 3), (420, 36), 24, PINK, 'Center', text_id=text_id)])


def stamina_confirm():
    def line(name, label, y, a, b):
        return image(name, 'UI/Shop/amount_box', (0, y), (1000, 64), children=[
            text(name + 'Label', label, (-320, 0), (320, 48), 30, SOFT),
            text(a, '', (40, 0), (240, 48), 34, INK, 'Right'),
            image(name + 'Arrow', 'UI/Periphery/arrow_right', (210, 0), (40, 40)),
            text(b, '', (370, 0), (240, 48), 34, INK, 'Right')])

    panel = image('StaminaConfirmPanel', 'UI/Shop/confirm_panel', (0, 0), (1240, 800), children=[
        text('StaminaConfirmTitle', '', (0, 340), (1000, 80), 40, WHITE, 'Center'),
        text('StaminaConfirmItem', '', (0, 240), (1000, 60), 36, INK, 'Center'),
        line('StaminaConfirmStamina', 'スタミナ', 150, 'StaminaConfirmFrom', 'StaminaConfirmTo'),
        node('StaminaConfirmGem', (0, 0), (1100, 160), active=False, children=[
            line('StaminaConfirmFree', '無償ジュエル', 40, 'StaminaConfirmFreeFrom', 'StaminaConfirmFreeTo'),
            line('StaminaConfirmPaid', '有償ジュエル', -30, 'StaminaConfirmPaidFrom', 'StaminaConfirmPaidTo')]),
        node('StaminaConfirmItems', (0, 0), (1100, 160), children=[
            line('StaminaConfirmOwned', '所持数', 40, 'StaminaConfirmOwnedFrom', 'StaminaConfirmOwnedTo')]),
        text('StaminaConfirmWarning', '', (0, -130), (1000, 50), 24, SOFT, 'Center'),
        # The legal notices of a purchase with gems, shown for a gem row only.
        caution_button('StaminaConfirmCaution1', 'GemShop_SpecifiedCommercialTransactions', (-260, -200)),
        caution_button('StaminaConfirmCaution2', 'GemShop_FundSettlement', (260, -200)),
        button('StaminaConfirmCancel', 'UI/Art/button_gray', 'キャンセル', (-220, -300), (320, 96), 34),
        button('StaminaConfirmOk', 'UI/Art/button_pink', '回復する', (220, -300), (320, 96), 34)])
    return stretch('StaminaConfirmDialog', [{
        'type': 'Lumeva.StaminaChargeConfirmDialog', 'm_TitleText': '@StaminaConfirmTitle', 'm_StaminaFromText': '@StaminaConfirmFrom',
        'm_StaminaToText': '@StaminaConfirmTo', 'm_ItemNameText': '@StaminaConfirmItem', 'm_WarningText': '@StaminaConfirmWarning',
        'm_GemLayout': '@StaminaConfirmGem', 'm_ItemLayout': '@StaminaConfirmItems', 'm_FreeFromText': '@StaminaConfirmFreeFrom',
        'm_FreeToText': '@StaminaConfirmFreeTo', 'm_PaidFromText': '@StaminaConfirmPaidFrom', 'm_PaidToText': '@StaminaConfirmPaidTo',
        'm_OwnedFromText': '@StaminaConfirmOwnedFrom', 'm_OwnedToText': '@StaminaConfirmOwnedTo', 'm_OkButton': '@StaminaConfirmOk',
        'm_CancelButton': '@StaminaConfirmCancel', 'm_CautionButtons': ['@StaminaConfirmCaution1', '@StaminaConfirmCaution2']}], [
        stretch('StaminaConfirmBackdrop', [{'type': 'CanvasRenderer'}, {'type': 'Image', 'm_Color': '#140A1A90', 'm_RaycastTarget': True}]),
        panel], active=False)


def stamina_scene():
    select, _ = stamina_select()
    root = canvas_root('StaminaChargeScene', [{'type': 'Lumeva.StaminaChargeScene', 'm_SelectItemDialog': '@StaminaSelectDialog',
                                               'm_ConfirmDialog': '@StaminaConfirmDialog'}], [select, stamina_confirm()], order=800)
    return resolve(root)


if __name__ == '__main__':
    write(os.path.join(SCENES, 'StaminaChargeScene.json'), stamina_scene())


# ---- the item list ----

def item_list_row():
    # The row's plate and content enter by its animator, rising into place and fading in (the
    # exchange rows' motion).
    body = stretch('ItemListRowBody', [{'type': 'CanvasRenderer'}, {'type': 'Image', 'm_Sprite': 'UI/Shop/row', 'm_RaycastTarget': False},
                                       {'type': 'CanvasGroup'}, {'type': 'Animator'},
                                       {'type': 'Lumeva.ExchangeRowMotion', 'm_Rise': 48, 'm_States': [
                                           {'m_Name': 'In', 'm_Length': 0.3, 'm_Loop': False, 'm_Events': []}]},
                                       {'type': 'Tarsk.AnimatorPlayerLite', 'm_Animator': '@ItemListRowBody',
                                        'm_StateInfoList': [{'m_StateName': 'In', 'm_Layer': 0}]}], item_list_row_content())
    return node('ItemListRow', (0, 0), (1340, 150), [{
        'type': 'Tarsk.Scenes.ItemList.ItemListScrollItem', 'm_RewardIcon': '@ItemListIcon', 'm_RewardDataNode': '@ItemListNode',
        'm_DetailButton': '@ItemListDetail', 'm_ExpireFrame': '@ItemListExpire', 'm_ExpireText': '@ItemListExpireText',
        'm_AnimatorPlayer': '@ItemListRowBody'}], [body])


def item_list_row_content():
    return [
        node('ItemListIcon', (-570, 0), (120, 120), [{'type': 'Tarsk.RewardIcon', 'm_Core': '@ItemListBody', 'm_LoadingMark': '@ItemListLoading'}], [
            stretch('ItemListFrame', [{'type': 'CanvasRenderer'}, {'type': 'Image', 'm_Sprite': 'UI/Nodes/reward_frame', 'm_RaycastTarget': False}]),
            {'name': 'ItemListBody', 'rect': {'anchorMin': [0, 0], 'anchorMax': [1, 1], 'anchoredPosition': [0, 2], 'sizeDelta': [-30, -30]},
             'components': [{'type': 'CanvasRenderer'}, {'type': 'Image', 'm_RaycastTarget': False, 'm_PreserveAspect': True},
                            {'type': 'Tarsk.RewardIconCore', 'm_BodyImage': '@ItemListBody'}]},
            image('ItemListLoading', 'UI/Nodes/rarity_star', (0, 0), (36, 36), '#FFFFFF80')]),
        stretch('ItemListNode', [{'type': 'Tarsk.RewardDataNode'}], [
            node('ItemListName', (-230, 14), (520, 52), [{'type': 'CanvasRenderer'}, {'type': 'Text', 'm_Color': INK, 'm_fontSize': 36,
                                                                                     'm_textAlignment': 'Left', 'm_RaycastTarget': False},
                                                        {'type': 'Tarsk.TextMeshUI'}, {'type': 'Tarsk.DataNode.RewardName'}]),
            node('ItemListAmount', (180, 0), (260, 56), [{'type': 'CanvasRenderer'}, {'type': 'Text', 'm_Color': PINK, 'm_fontSize': 40,
                                                                                      'm_textAlignment': 'Right', 'm_RaycastTarget': False},
                                                         {'type': 'Tarsk.TextMeshUI'}, {'type': 'Tarsk.DataNode.RewardAmountX'}])]),
        image('ItemListExpire', 'UI/Shop/tag', (-330, -34), (320, 42), active=False, children=[
            text('ItemListExpireText', '', (0, 0), (300, 34), 22, GOLD, 'Center')]),
        button('ItemListDetail', 'UI/Art/button_pink', '詳細', (500, 0), (220, 84), 32),
    ]


def side_panel(panel):
    # The side animator: its first state brings the panel in from the left edge and fades it in,
    # its second takes it out the same way, within the menu's exit; in place it stands where the
    # screen draws it.
    x = panel['rect']['anchoredPosition'][0]

    def state(name, xs, alphas, length):
        return {'m_Name': name, 'm_Length': length, 'm_Loop': False, 'm_Tracks': [
            {'m_Target': '', 'm_Property': 'x', 'm_Keys': [{'m_Time': 0, 'm_Value': xs[0]}, {'m_Time': length, 'm_Value': xs[1]}]},
            {'m_Target': '', 'm_Property': 'alpha', 'm_Keys': [{'m_Time': 0, 'm_Value': alphas[0]}, {'m_Time': length, 'm_Value': alphas[1]}]}]}
    panel['components'] += [
        {'type': 'CanvasGroup'}, {'type': 'Animator'},
        {'type': 'Tarsk.KeyframeClips', 'm_States': [state('In', (x - 360, x), (0, 1), 0.3), state('Out', (x, x - 360), (1, 0), 0.25)]},
        {'type': 'Tarsk.AnimatorPlayerLite', 'm_Animator': '@ItemSide',
         'm_StateInfoList': [{'m_StateName': 'In', 'm_Layer': 0}, {'m_StateName': 'Out', 'm_Layer': 0}]}]
    return panel


def item_list_scene():
    names = ['強化素材', 'ブースト', 'チケット', 'スタンプ', 'その他']
    tabs = []
    for i, name in enumerate(names):
        tabs.append(image('ItemTab%d' % (i + 1), 'UI/Shop/banner_off', (-770, 220 - i * 120), (290, 100), extra=[{'type': 'Tarsk.ButtonEvent'}],
                          raycast=True, children=[image('ItemTabOn%d' % (i + 1), 'UI/Shop/banner_on', (0, 0), (290, 100), active=False),
                                                  text('ItemTabLabel%d' % (i + 1), name, (0, 4), (250, 60), 32, INK, 'Center')]))
    children = [
        image('Background', 'UI/Shop/bg', (0, 0), (2600, 1500)),
        side_panel(image('ItemSide', 'UI/Shop/side', (-770, -40), (340, 900),
                         children=[text('ItemSideTitle', 'ITEMS', (0, 380), (280, 70), 44, WHITE, 'Center')])),
    ] + tabs + [
        scroll('ItemListList', (170, -50), (1360, 860), item_list_row(), 160),
        node('ItemListEmpty', (170, 0), (1200, 120), active=False, children=[text('ItemListEmptyText', '', (0, 0), (1100, 100), 38, SOFT, 'Center')]),
    ]
    # The menu: the tabs come in from the left, the list fades in.
    menu = {'type': 'Tarsk.MenuTween', 'm_Slides': [{'m_Target': 'ItemTab%d' % (i + 1), 'm_Side': 1} for i in range(5)],
            'm_Alphas': ['@ItemListList', '@ItemListEmpty']}
    root = canvas_root('ItemListScene', [menu, {'type': 'Lumeva.ItemListScene', 'm_MenuTween': '@ItemListScene',
                                          'm_SideAnimator': '@ItemSide', 'm_List': '@ItemListList',
                                          'm_TabButtons': ['@ItemTab%d' % (i + 1) for i in range(5)],
                                          'm_TabSelected': ['@ItemTabOn%d' % (i + 1) for i in range(5)],
                                          'm_EmptyObject': '@ItemListEmpty', 'm_EmptyText': '@ItemListEmptyText'}], children)
    return resolve(root)


if __name__ == '__main__':
    write(os.path.join(SCENES, 'ItemListScene.json'), item_list_scene())


# ---- the stamina boost dialogs (read by the client as shop/<name>) ----

def slider(name, pos, width):
    return node(name, pos, (width, 56), [{'type': 'CanvasRenderer'}, {'type': 'Image', 'm_Color': '#00000001'},
                                         {'type': 'Slider', 'm_FillRect': '@' + name + 'Fill', 'm_HandleRect': '@' + name + 'Handle',
                                          'm_MinValue': 0, 'm_MaxValue': 1, 'm_WholeNumbers': True, 'm_Value': 0}], [
        image(name + 'Track', 'UI/Shop/amount_box', (0, 0), (width, 24)),
        {'name': name + 'FillArea', 'rect': {'sizeDelta': [-8, 16], 'anchoredPosition': [0, 0], 'anchorMin': [0, 0.5], 'anchorMax': [1, 0.5]},
         'components': [], 'children': [
            {'name': name + 'Fill', 'rect': {'sizeDelta': [0, 0], 'anchoredPosition': [0, 0], 'anchorMin': [0, 0], 'anchorMax': [0, 1]},
             'components': [{'type': 'CanvasRenderer'}, {'type': 'Image', 'm_Color': '#F0508EFF', 'm_RaycastTarget': False}]}]},
        {'name': name + 'HandleArea', 'rect': {'sizeDelta': [-44, 0], 'anchoredPosition': [0, 0], 'anchorMin': [0, 0], 'anchorMax': [1, 1]},
         'components': [], 'children': [
            {'name': name + 'Handle', 'rect': {'sizeDelta': [56, 0], 'anchoredPosition': [0, 0], 'anchorMin': [0, 0], 'anchorMax': [0, 1]},
             'components': [{'type': 'CanvasRenderer'}, {'type': 'Image', 'm_Sprite': 'UI/Art/check_mark'}]}]}])


def dialog_root(name, comps, children):
    return {'name': name, 'rect': {'anchorMin': [0, 0], 'anchorMax': [1, 1], 'sizeDelta': [0, 0]}, 'components': comps,
            'children': [stretch(name + 'Backdrop', [{'type': 'CanvasRenderer'}, {'type': 'Image', 'm_Color': '#140A1AB0', 'm_RaycastTarget': True}])]
            + children}


# The boost dialog's four looks: the lines each one shows below its step slider.
BOOST_CONTENTS = [
    ('normalContents', 'Normal', [('Cost', '消費スタミナ'), ('Reward', '獲得報酬')]),
    ('simpleEventContents', 'Simple', [('Cost', '消費スタミナ'), ('Reward', '獲得報酬'), ('EventPoint', 'イベントポイント')]),
    ('eventNormalSongContents', 'IconNormal', [('Cost', '消費スタミナ'), ('Reward', '獲得報酬'), ('EventItem', 'イベントアイテム')]),
    ('eventEventSongContents', 'IconEvent', [('Cost', '消費アイコン'), ('Reward', '獲得報酬'), ('EventPoint', 'イベントポイント')]),
]
BOOST_FIELDS = {'Cost': 'useStaminaValueText', 'Reward': 'getRewardValueText', 'EventItem': 'getEventItemText',
                'EventPoint': 'getEventPointText'}


def lp_boost_dialog():
    def line(name, label, y, value):
        return image(name, 'UI/Shop/amount_box', (0, y), (900, 64), children=[
            text(name + 'Label', label, (-250, 0), (360, 48), 30, SOFT), text(value, '', (260, 0), (300, 52), 36, PINK, 'Right')])

    looks = []
    comp = {'type': 'Lumeva.LPBoostDialog', 'm_stepText': '@BoostStep', 'OnOK': '@BoostOk', 'm_CancelButton': '@BoostCancel',
            'm_TimerTransform': '@BoostRoomTimer', 'm_CountText': '@BoostRoomTimerText'}
    for field, tag, lines in BOOST_CONTENTS:
        p = 'Boost' + tag
        kids = [button(p + 'Min', 'UI/Art/button_gray', 'MIN', (-470, 110), (130, 72), 28),
                button(p + 'Minus', 'UI/Art/button_gray', '－', (-340, 110), (90, 72), 36),
                slider(p + 'Slider', (0, 110), 520),
                button(p + 'Plus', 'UI/Art/button_gray', '＋', (340, 110), (90, 72), 36),
                button(p + 'Max', 'UI/Art/button_gray', 'MAX', (470, 110), (130, 72), 28)]
        contents = {'rootObject': '@' + p, 'minButton': '@' + p + 'Min', 'maxButton': '@' + p + 'Max', 'minusButton': '@' + p + 'Minus',
                    'plusButton': '@' + p + 'Plus', 'slider': '@' + p + 'Slider'}
        for i, (kind, label) in enumerate(lines):
            kids.append(line(p + kind, label, 10 - 74 * i, p + kind + 'Value'))
            contents[BOOST_FIELDS[kind]] = '@' + p + kind + 'Value'
        looks.append(node(p, (0, 0), (1240, 800), children=kids, active=False))
        # Resolved as fields of their own (the resolver reads no nested records), then gathered.
        for k, v in contents.items():
            comp[field + '.' + k] = v
    panel = image('BoostPanel', 'UI/Shop/confirm_panel', (0, 0), (1240, 800), children=[
        text('BoostTitle', 'スタミナブースト', (0, 340), (900, 80), 44, WHITE, 'Center'),
        text('BoostStep', '', (0, 220), (700, 80), 52, INK, 'Center')] + looks + [
        room_timer('BoostRoomTimer', (420, 340)),
        button('BoostCancel', 'UI/Art/button_gray', 'キャンセル', (-220, -320), (320, 96), 34),
        button('BoostOk', 'UI/Art/button_pink', '決定', (220, -320), (320, 96), 34)])
    root = resolve(dialog_root('LPBoostDialog', [comp], [panel]))
    for field, _, _ in BOOST_CONTENTS:
        comp[field] = {k.split('.', 1)[1]: comp.pop(k) for k in list(comp) if k.startswith(field + '.')}
    return root


def boost_lack_window():
    # The title, the labels and the button texts are filled by the window itself when it opens.
    panel = image('LackPanel', 'UI/Shop/confirm_panel', (0, 0), (1240, 800), children=[
        text('LackTitle', '', (0, 340), (900, 80), 44, WHITE, 'Center'),
        image('LackSetting', 'UI/Shop/amount_box', (0, 220), (900, 64), children=[
            text('LackSettingLabel', '', (-250, 0), (360, 48), 30, SOFT),
            text('LackSettingValue', '', (260, 0), (300, 52), 36, INK, 'Right')]),
        image('LackHave', 'UI/Shop/amount_box', (0, 146), (900, 64), children=[
            text('LackHaveLabel', '', (-250, 0), (360, 48), 30, SOFT),
            text('LackHaveValue', '', (260, 0), (300, 52), 36, INK, 'Right')]),
        text('LackUse', '', (0, 60), (1000, 60), 34, PINK, 'Center'),
        text('LackNote', '', (0, 0), (1000, 50), 26, SOFT, 'Center'),
        button('LackItem', 'UI/Shop/buy_button', 'アイテムで回復', (-260, -110), (420, 100), 32, children=[
            text('LackItemNone', '', (0, -62), (400, 36), 22, SOFT, 'Center', active=False)]),
        button('LackMedal', 'UI/Shop/buy_button', 'ジュエルで回復', (260, -110), (420, 100), 32, children=[
            text('LackMedalNone', '', (0, -62), (400, 36), 22, SOFT, 'Center', active=False)]),
        node('LackLiveSelectButtons', (0, -300), (1100, 120), children=[
            button('LackCancel', 'UI/Art/button_gray', '', (-220, 0), (320, 96), 34),
            button('LackEnter', 'UI/Art/button_pink', 'このまま開始', (220, 0), (320, 96), 34)]),
        node('LackDeckConfirmButtons', (0, -300), (1100, 120), active=False, children=[
            button('LackClose', 'UI/Art/button_gray', '', (0, 0), (320, 96), 34)])])
    root = resolve(dialog_root('StaminaBoostLackWindow', [{
        'type': 'Lumeva.StaminaBoostLackWindow', 'm_UseNumText': '@LackSettingValue', 'm_HaveNumText': '@LackHaveValue',
        'm_UseNumLiveText': '@LackUse', 'm_TitleText': '@LackTitle', 'm_SetingNumText': '@LackSettingLabel',
        'm_HasNumText': '@LackHaveLabel', 'm_NoteText': '@LackNote', 'm_ItemGrayOutLabel': '@LackItemNone',
        'm_MedalGrayOutLabel': '@LackMedalNone', 'm_ItemUseButton': '@LackItem', 'm_MedalUseButton': '@LackMedal',
        'm_EnterButton': '@LackEnter', 'm_CancelButton': '@LackCancel', 'm_CloseButton': '@LackClose',
        'm_ItemNotHaveObject': '@LackItemNone', 'm_MedalNotHaveObject': '@LackMedalNone',
        'm_LiveSelectButtonsObject': '@LackLiveSelectButtons', 'm_DeckConfirmButtonsObject': '@LackDeckConfirmButtons',
        'm_UseBoostObject': '@LackSetting', 'm_HaveBoostObject': '@LackHave'}], [panel]))
    # The button texts are the buttons' labels.
    comp = root['components'][0]
    comp['m_CancelButtonText'] = comp['m_CancelButton'] + '/Label'
    comp['m_CloseButtonText'] = comp['m_CloseButton'] + '/Label'
    return root


if __name__ == '__main__':
    write(os.path.join(HERE, 'LPBoostDialog.json'), lp_boost_dialog())
    write(os.path.join(HERE, 'StaminaBoostLackWindow.json'), boost_lack_window())
