#!/usr/bin/env python3
# Writes the restart screens' templates: content/ui/scenes/LiveRestartSelectScene.json (the
# choices after a live's result), content/ui/scenes/LiveRestartScene.json (the relay to the
# live) and content/ui/liverestart/LiveSkipDialog.json (the skip ticket choice), and the art
# under art/. Run it after changing a layout here. A component field written "@Name" names the
# object Name: the first one found under the component's own object, else anywhere in the template.
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from uikit import node, stretch, image, text, write_svg, canvas_root, resolve  # noqa: E402
from uikit import label_button as button  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
ART = os.path.join(HERE, 'art')
SCENES = os.path.join(HERE, '..', 'scenes')
INK = '#4A3A48FF'
VIOLET = '#6E4BD0FF'
PINK = '#E8428AFF'
SOFT = '#8A7484FF'
WHITE = '#FFFFFFFF'


# ---- art ----

def art():
    os.makedirs(ART, exist_ok=True)
    write_svg(ART, 'panel', 820, 660,
              '<rect x="4" y="10" width="812" height="646" rx="34" fill="#3a2470" fill-opacity="0.25"/>\n'
              '<rect x="4" y="4" width="812" height="646" rx="34" fill="#ffffff" fill-opacity="0.96" stroke="#8a63e8" stroke-width="5"/>\n'
              '<rect x="4" y="4" width="812" height="92" rx="34" fill="#8a63e8"/>\n<rect x="4" y="60" width="812" height="36" fill="#8a63e8"/>\n')
    write_svg(ART, 'jacket_frame', 300, 300,
              '<rect x="3" y="3" width="294" height="294" rx="18" fill="#efe8ff" stroke="#b9a3f2" stroke-width="6"/>\n')
    write_svg(ART, 'jacket_blank', 256, 256,
              '<defs><linearGradient id="j" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#b18cff"/>'
              '<stop offset="1" stop-color="#ff8cbc"/></linearGradient></defs>\n<rect width="256" height="256" fill="url(#j)"/>\n'
              '<circle cx="128" cy="128" r="70" fill="none" stroke="#ffffff" stroke-opacity="0.7" stroke-width="10"/>\n'
              '<circle cx="128" cy="128" r="18" fill="#ffffff" fill-opacity="0.8"/>\n')
    write_svg(ART, 'chip', 200, 56, '<rect x="2" y="2" width="196" height="52" rx="26" fill="#8a63e8"/>\n')
    write_svg(ART, 'info_box', 420, 84,
              '<rect x="2" y="2" width="416" height="80" rx="20" fill="#f4efff" stroke="#cbb9f7" stroke-width="4"/>\n')
    write_svg(ART, 'boost_button', 340, 96,
              '<rect x="4" y="10" width="332" height="82" rx="41" fill="#3c7fb8"/>\n'
              '<rect x="4" y="4" width="332" height="82" rx="41" fill="#5aa8e8"/>\n'
              '<rect x="26" y="12" width="288" height="24" rx="12" fill="#ffffff" opacity="0.3"/>\n')
    write_svg(ART, 'skip_button', 340, 96,
              '<rect x="4" y="10" width="332" height="82" rx="41" fill="#a0731a"/>\n'
              '<rect x="4" y="4" width="332" height="82" rx="41" fill="#f0b43a"/>\n'
              '<rect x="26" y="12" width="288" height="24" rx="12" fill="#ffffff" opacity="0.3"/>\n')
    write_svg(ART, 'grayout', 340, 96, '<rect x="4" y="4" width="332" height="88" rx="41" fill="#5a5060" fill-opacity="0.55"/>\n')
    write_svg(ART, 'lock', 64, 64,
              '<rect x="12" y="28" width="40" height="30" rx="6" fill="#ffffff"/>\n'
              '<path d="M20 28 v-8 a12 12 0 0 1 24 0 v8" fill="none" stroke="#ffffff" stroke-width="6"/>\n'
              '<circle cx="32" cy="43" r="5" fill="#5a5060"/>\n')
    write_svg(ART, 'veil', 16, 16, '<rect width="16" height="16" fill="#1a0c33" fill-opacity="0.62"/>\n')
    write_svg(ART, 'ribbon', 760, 100,
              '<path d="M30 8 H730 L760 50 L730 92 H30 L0 50 Z" fill="#8a63e8"/>\n'
              '<path d="M46 18 H714 L736 50 L714 82 H46 L24 50 Z" fill="none" stroke="#ffffff" stroke-opacity="0.55" stroke-width="3"/>\n')
    write_svg(ART, 'dialog_panel', 1200, 760,
              '<rect x="4" y="10" width="1192" height="746" rx="40" fill="#3a2470" fill-opacity="0.3"/>\n'
              '<rect x="4" y="4" width="1192" height="746" rx="40" fill="#ffffff" stroke="#8a63e8" stroke-width="6"/>\n'
              '<rect x="4" y="4" width="1192" height="100" rx="40" fill="#8a63e8"/>\n<rect x="4" y="64" width="1192" height="40" fill="#8a63e8"/>\n')
    write_svg(ART, 'track', 520, 24, '<rect x="1" y="1" width="518" height="22" rx="11" fill="#e4dbfa" stroke="#cbb9f7" stroke-width="2"/>\n')
    write_svg(ART, 'handle', 56, 56, '<circle cx="28" cy="28" r="24" fill="#ffffff" stroke="#8a63e8" stroke-width="6"/>\n')


# ---- the restart selection ----

def music_content(name, title, pos, with_play_extras):
    p = name
    kids = [
        text(p + 'Title', title, (0, 282), (700, 60), 38, WHITE, 'Center'),
        image(p + 'JacketFrame', 'UI/LiveRestart/jacket_frame', (-220, 64), (300, 300), children=[
            image(p + 'Jacket', 'UI/LiveRestart/jacket_blank', (0, 0), (272, 272))]),
        text(p + 'Name', '', (150, 170), (410, 64), 40, INK),
        text(p + 'Artist', '', (150, 112), (410, 44), 28, SOFT),
        image(p + 'LevelChip', 'UI/LiveRestart/chip', (50, 36), (200, 56), children=[
            text(p + 'Level', '', (0, 0), (184, 44), 28, WHITE, 'Center')]),
        text(p + 'LevelNumber', '', (252, 36), (100, 56), 40, VIOLET, 'Left'),
        text(p + 'LevelCaption', 'Lv.', (168, 34), (60, 40), 26, SOFT, 'Right'),
        button(p + 'Detail', 'UI/Art/button_gray', '楽曲詳細', (150, -44), (300, 76), 28),
    ]
    comp = {'type': 'Lumeva.LiveRestartDialog.MusicContent', 'root': '@' + p, 'musicStatus': '@' + p, 'jacket': '@' + p + 'Jacket',
            'play': '@' + p + 'Play', 'detail': '@' + p + 'Detail', 'musicNameTextScroll': '@' + p + 'Name',
            'artistNameTextScroll': '@' + p + 'Artist', 'levelNumberText': '@' + p + 'LevelNumber'}
    status = {'type': 'Tarsk.Scenes.DeckConfirm.DeckConfirmMusicStatus', 'm_LevelText': '@' + p + 'Level'}
    if with_play_extras:
        kids += [
            button(p + 'Boost', 'UI/LiveRestart/boost_button', '', (-190, -150), (340, 96), 26, extra=[], children=[
                text(p + 'BoostNormal', '消費LP', (-70, 0), (150, 44), 28, WHITE, 'Center'),
                node(p + 'BoostEvent', (-70, 0), (150, 44), active=False, children=[
                    text(p + 'BoostEventText', '消費アイテム', (0, 0), (150, 44), 24, WHITE, 'Center')]),
                text(p + 'BoostValue', '', (80, 0), (120, 56), 40, WHITE, 'Center')]),
            button(p + 'Skip', 'UI/LiveRestart/skip_button', '', (190, -150), (340, 96), 26, children=[
                text(p + 'SkipCaption', 'スキップ', (-60, 0), (170, 44), 30, WHITE, 'Center'),
                text(p + 'SkipTickets', '', (90, 0), (110, 50), 34, WHITE, 'Center'),
                image(p + 'SkipGrayOut', 'UI/LiveRestart/grayout', (0, 0), (340, 96), active=False),
                image(p + 'SkipLock', 'UI/LiveRestart/lock', (-140, 0), (56, 56), active=False)]),
        ]
        comp['lp'] = '@' + p + p + 'Boost'
        comp['skip'] = '@' + p + p + 'Skip'
    kids.append(button(p + 'Play', 'UI/Art/button_pink', 'プレイ', (0, -262), (420, 110), 42))
    extra = [status]
    if with_play_extras:
        extra += [{'type': 'LpBoostButton', 'm_BoostButton': '@' + p + 'Boost', 'm_BoostValue': '@' + p + 'BoostValue',
                   'normalTextObj': '@' + p + 'BoostNormal', 'eventTextObj': '@' + p + 'BoostEvent'},
                  {'type': 'LiveSkipButton', 'm_SkipButton': '@' + p + 'Skip', 'm_SkipTicketValue': '@' + p + 'SkipTickets',
                   'm_SkipButtonGrayOutObj': '@' + p + 'SkipGrayOut', 'm_SkipLockObj': '@' + p + 'SkipLock'}]
        comp['lp'] = '@' + p
        comp['skip'] = '@' + p
    extra.append(comp)
    return image(name, 'UI/LiveRestart/panel', pos, (820, 660), children=kids, extra=extra)


def event_content(name, pos, simple):
    p = name
    def line(n, label, y, value_name):
        return image(n, 'UI/LiveRestart/info_box', (0, y), (640, 84), children=[
            text(n + 'Label', label, (-150, 0), (300, 44), 28, SOFT), text(value_name, '', (160, 0), (280, 52), 36, VIOLET, 'Right')])
    kids = [text(p + 'Title', 'イベント', (0, 282), (700, 60), 38, WHITE, 'Center'),
            image(p + 'Logo', 'UI/LiveRestart/jacket_blank', (0, 178), (360, 120))]
    comp = {'type': 'Lumeva.LiveRestartDialog.EventContent', 'root': '@' + p, 'eventLogo': '@' + p + 'Logo',
            'eventRewardButton': '@' + p + 'Reward', 'eventTopButton': '@' + p + 'Top', 'nextRewardText': '@' + p + 'NextLabel',
            'nextRewardPointText': '@' + p + 'NextValue', 'rewardIcon': '@' + p + 'RewardIcon',
            'pointRewardDisableObj': '@' + p + 'NoReward'}
    if simple:
        kids.append(line(p + 'Points', 'イベントポイント', 60, p + 'PointsValue'))
        comp['totalPointText'] = '@' + p + 'PointsValue'
    else:
        def rank_block(n, label, value_name, next_name, x):
            return node(n, (x, 0), (310, 180), children=[
                image(n + 'Box', 'UI/LiveRestart/info_box', (0, 20), (310, 110), children=[
                    text(n + 'Label', label, (0, 28), (280, 40), 26, SOFT, 'Center'),
                    text(value_name, '', (0, -16), (280, 52), 38, VIOLET, 'Center')]),
                text(n + 'NextCaption', '次の報酬まで', (-50, -58), (190, 40), 22, SOFT, 'Right'),
                text(next_name, '', (100, -58), (110, 40), 26, PINK, 'Left')])
        kids.append(node(p + 'Ranking', (0, 40), (640, 180), children=[
            rank_block(p + 'PointRanking', 'ポイント順位', p + 'PointRankValue', p + 'NextRankPoint', -160),
            rank_block(p + 'ScoreRanking', 'スコア順位', p + 'ScoreRankValue', p + 'NextRankScore', 160)]))
        kids.append(text(p + 'Stamina', '', (300, 282), (120, 50), 30, WHITE, 'Right'))
        kids.append(button(p + 'RankingButton', 'UI/Art/button_gray', 'ランキング', (250, -260), (240, 90), 28))
        comp.update({'rankingRoot': '@' + p + 'Ranking', 'totalPointRankingRoot': '@' + p + 'PointRanking',
                     'scoreRankingRoot': '@' + p + 'ScoreRanking', 'totalPointRankingText': '@' + p + 'PointRankValue',
                     'scoreRankingText': '@' + p + 'ScoreRankValue', 'totalPointRankingNextRewardPointText': '@' + p + 'NextRankPoint',
                     'scoreRankingNextRewardPointText': '@' + p + 'NextRankScore', 'rankingButton': '@' + p + 'RankingButton',
                     'eventStamina': '@' + p + 'Stamina'})
    kids += [
        image(p + 'Next', 'UI/LiveRestart/info_box', (0, -150), (640, 84), children=[
            text(p + 'NextLabel', '次の報酬まで', (-90, 0), (240, 44), 28, SOFT),
            text(p + 'NextValue', '', (190, 0), (220, 52), 36, PINK, 'Right'),
            node(p + 'RewardIcon', (-268, 0), (68, 68), [{'type': 'Tarsk.RewardIcon', 'm_Core': '@' + p + 'RewardBody'}], [
                image(p + 'RewardBody', 'UI/LiveRestart/chip', (0, 0), (68, 68),
                      extra=[{'type': 'Tarsk.RewardIconCore', 'm_BodyImage': '@' + p + 'RewardBody'}])]),
            text(p + 'NoReward', '獲得できる報酬はありません', (0, 0), (600, 44), 26, SOFT, 'Center')]),
        button(p + 'Reward', 'UI/Art/button_gray', '報酬一覧', (-250 if not simple else -160, -260), (240, 90), 28),
        button(p + 'Top', 'UI/Art/button_pink', 'イベントTOP', (0 if not simple else 160, -260), (240, 90), 28),
    ]
    return image(name, 'UI/LiveRestart/panel', pos, (820, 660), children=kids, extra=[comp], active=False)


def restart_select_scene():
    dialog = stretch('LiveRestart', [{'type': 'CanvasGroup'}, {
        'type': 'Lumeva.LiveRestartDialog', 'replayContent': '@Replay', 'recommendContent': '@Recommend',
        'eventContent': '@Event', 'simpleEventContent': '@SimpleEvent', 'onMusicSelect': '@MusicSelect'}], [
        image('Ribbon', 'UI/LiveRestart/ribbon', (0, 440), (760, 100), children=[
            text('RibbonText', '次のライブを選ぼう', (0, 2), (640, 64), 40, WHITE, 'Center')]),
        music_content('Replay', 'もう一度プレイ', (-450, 20), True),
        music_content('Recommend', 'おすすめの楽曲', (450, 20), False),
        event_content('Event', (450, 20), False),
        event_content('SimpleEvent', (450, 20), True),
        button('MusicSelect', 'UI/Art/button_gray', '楽曲選択へ', (0, -420), (460, 110), 38),
    ])
    # State 0 brings the choices up as the screen enters, state 1 takes them away as it leaves.
    animator = {'type': 'Lumeva.LiveRestartAnimator', 'm_Group': '@LiveRestart', 'm_Panel': '@LiveRestart', 'm_States': [
        {'m_Name': 'In', 'm_Length': 0.3, 'm_FromAlpha': 0.0, 'm_ToAlpha': 1.0, 'm_FromY': -60.0, 'm_ToY': 0.0},
        {'m_Name': 'Out', 'm_Length': 0.2, 'm_FromAlpha': 1.0, 'm_ToAlpha': 0.0, 'm_FromY': 0.0, 'm_ToY': -40.0}]}
    root = canvas_root('LiveRestartSelectScene', [animator, {
        'type': 'Lumeva.LiveRestartSelectScene', 'animator': '@LiveRestartSelectScene', 'blur': '@Blur', 'canvasGroup': '@LiveRestart', 'liveRestart': '@LiveRestart',
        'multiRestart': '@MultiRestartRoot'}], [
        stretch('Blur', [{'type': 'CanvasRenderer'}, {'type': 'StaticBluredScreen', 'm_Color': '#FFFFFF00', 'm_RaycastTarget': False}]),
        stretch('Veil', [{'type': 'CanvasRenderer'}, {'type': 'Image', 'm_Sprite': 'UI/LiveRestart/veil', 'm_RaycastTarget': True}]),
        dialog,
        stretch('MultiRestartRoot', [], active=False),
    ], order=20)
    return resolve(root)


def relay_scene():
    return canvas_root('LiveRestartScene', [{'type': 'Lumeva.LiveRestartScene'}], [], order=0)


# ---- the skip dialog ----

def slider(name, pos, width):
    return node(name, pos, (width, 56), [{'type': 'CanvasRenderer'}, {'type': 'Image', 'm_Color': '#00000001'},
                                         {'type': 'Slider', 'm_FillRect': '@' + name + 'Fill', 'm_HandleRect': '@' + name + 'Handle',
                                          'm_MinValue': 1, 'm_MaxValue': 10, 'm_WholeNumbers': True, 'm_Value': 1}], [
        image(name + 'Track', 'UI/LiveRestart/track', (0, 0), (width, 24)),
        {'name': name + 'FillArea', 'rect': {'sizeDelta': [-8, 16], 'anchoredPosition': [0, 0], 'anchorMin': [0, 0.5], 'anchorMax': [1, 0.5]},
         'components': [], 'children': [
            {'name': name + 'Fill', 'rect': {'sizeDelta': [0, 0], 'anchoredPosition': [0, 0], 'anchorMin': [0, 0], 'anchorMax': [0, 1]},
             'components': [{'type': 'CanvasRenderer'}, {'type': 'Image', 'm_Color': '#8A63E8FF', 'm_RaycastTarget': False}]}]},
        {'name': name + 'HandleArea', 'rect': {'sizeDelta': [-44, 0], 'anchoredPosition': [0, 0], 'anchorMin': [0, 0], 'anchorMax': [1, 1]},
         'components': [], 'children': [
            {'name': name + 'Handle', 'rect': {'sizeDelta': [56, 0], 'anchoredPosition': [0, 0], 'anchorMin': [0, 0], 'anchorMax': [0, 1]},
             'components': [{'type': 'CanvasRenderer'}, {'type': 'Image', 'm_Sprite': 'UI/LiveRestart/handle'}]}]}])


def skip_dialog():
    def line(name, label, y, value, color=VIOLET):
        return image(name, 'UI/LiveRestart/info_box', (0, y), (820, 76), children=[
            text(name + 'Label', label, (-200, 0), (380, 44), 30, SOFT), text(value, '', (250, 0), (260, 52), 38, color, 'Right')])
    panel = image('SkipPanel', 'UI/LiveRestart/dialog_panel', (0, 0), (1200, 760), children=[
        text('SkipTitle', 'スキップチケット', (0, 324), (900, 70), 44, WHITE, 'Center'),
        text('SkipUseCaption', '使用枚数', (0, 230), (400, 44), 30, SOFT, 'Center'),
        text('SkipUse', '', (0, 176), (300, 70), 56, INK, 'Center'),
        button('SkipMin', 'UI/Art/button_gray', 'MIN', (-460, 96), (130, 72), 28),
        button('SkipMinus', 'UI/Art/button_gray', '－', (-330, 96), (90, 72), 36),
        slider('SkipSlider', (0, 96), 480),
        button('SkipPlus', 'UI/Art/button_gray', '＋', (330, 96), (90, 72), 36),
        button('SkipMax', 'UI/Art/button_gray', 'MAX', (460, 96), (130, 72), 28),
        line('SkipHeld', '所持チケット', 4, 'SkipHeldValue'),
        line('SkipLeft', '使用後', -80, 'SkipLeftValue'),
        image('SkipCost', 'UI/LiveRestart/info_box', (0, -164), (820, 76), children=[
            text('SkipCostLp', '消費LP', (-200, 0), (380, 44), 30, SOFT),
            text('SkipCostEvent', '消費イベントアイテム', (-200, 0), (380, 44), 30, SOFT),
            text('SkipCostValue', '', (250, 0), (260, 52), 38, PINK, 'Right')]),
        button('SkipCancel', 'UI/Art/button_gray', 'キャンセル', (-220, -296), (320, 96), 34),
        button('SkipOk', 'UI/Art/button_pink', 'スキップ', (220, -296), (320, 96), 34)])
    root = {'name': 'LiveSkipDialog', 'rect': {'anchorMin': [0, 0], 'anchorMax': [1, 1], 'sizeDelta': [0, 0]}, 'components': [{
        'type': 'Lumeva.LiveSkipDialog', 'minButton': '@SkipMin', 'maxButton': '@SkipMax', 'minusButton': '@SkipMinus',
        'plusButton': '@SkipPlus', 'slider': '@SkipSlider', 'skipTicketUseBeforeValueText': '@SkipHeldValue',
        'skipTicketUseAfterValueText': '@SkipLeftValue', 'useSkipTicketText': '@SkipUse', 'useStaminaText': '@SkipCostValue',
        'OnOK': '@SkipOk', 'cancelButton': '@SkipCancel', 'lpObjects': ['@SkipCostLp'], 'eventObjects': ['@SkipCostEvent']}],
        'children': [stretch('SkipBackdrop', [{'type': 'CanvasRenderer'}, {'type': 'Image', 'm_Color': '#140A1AB0', 'm_RaycastTarget': True}]),
                     panel]}
    return resolve(root)


def write(path, obj):
    with open(path, 'w') as f:
        json.dump(obj, f, ensure_ascii=False, indent=1)
        f.write('\n')


if __name__ == '__main__':
    art()
    write(os.path.join(SCENES, 'LiveRestartSelectScene.json'), restart_select_scene())
    write(os.path.join(SCENES, 'LiveRestartScene.json'), relay_scene())
    write(os.path.join(HERE, 'LiveSkipDialog.json'), skip_dialog())
