#!/usr/bin/env python3
# Writes the deck confirmation's score estimate and event panels into
# content/ui/scenes/DeckConfirmScene.json (the rest of the template is kept as it is): the score
# gauge left of the bonus line (a bar from score 0 to the live's maximum with its C, B, A and S
# marks, the basic and the total status's estimates as two fills over it, and the estimate as a
# number), the running event's panel between the song and the stamina (its logo, its home banner,
# the deck's event point rate and the status its bonuses add, the icons of its bonus characters
# and the button to the bonus detail), the event marker on the song of a live of the event that
# costs its currency, and the limited-live part. Their art goes to content/ui/deckconfirm/art/.
# Run it after changing the layout here.
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from uikit import image, node, text, write_svg  # noqa: E402

from look import A, ART, HERE, SCENE, VIOLET, INK, PINK, WHITE  # noqa: E402,F401
GAUGE = 'ScoreGauge'
EVENT = 'EventPanel'
RANKS = ['C', 'B', 'A', 'S']
BAR_W, BAR_H = 340, 22
ICONS = 4
PANELS = ('Tarsk.Scenes.DeckConfirm.DeckConfirmScoreEstimationGauge', 'Tarsk.Scenes.DeckConfirm.DeckConfirmEventBonus',
          'Tarsk.Scenes.DeckConfirm.DeckConfirmLimitedLive')


def make_art():
    write_svg(ART, 'gauge_panel', 600, 76, '''  <rect x="2" y="2" width="596" height="72" rx="36" fill="#FFFFFF" fill-opacity="0.94" stroke="#8A63E8" stroke-width="4"/>
''')
    write_svg(ART, 'gauge_back', BAR_W, BAR_H, f'''  <rect x="0" y="0" width="{BAR_W}" height="{BAR_H}" rx="6" fill="#E6DDF8"/>
''')
    write_svg(ART, 'gauge_basic', BAR_W, BAR_H, f'''  <rect x="0" y="0" width="{BAR_W}" height="{BAR_H}" rx="6" fill="#8A63E8"/>
''')
    write_svg(ART, 'gauge_bonus', BAR_W, BAR_H, f'''  <rect x="0" y="0" width="{BAR_W}" height="{BAR_H}" rx="6" fill="#F29BC4"/>
''')
    write_svg(ART, 'gauge_mark', 4, 34, '''  <rect x="0" y="0" width="4" height="34" fill="#3A2466"/>
''')
    write_svg(ART, 'event_panel', 540, 150, '''  <rect x="2" y="2" width="536" height="146" rx="28" fill="#FFFFFF" fill-opacity="0.94" stroke="#E83F86" stroke-width="4"/>
''')
    write_svg(ART, 'event_logo', 180, 64, '''  <rect x="2" y="2" width="176" height="60" rx="14" fill="#E83F86"/>
  <text x="90" y="42" font-family="sans-serif" font-size="30" font-weight="bold" fill="#FFFFFF" text-anchor="middle">EVENT</text>
''')
    write_svg(ART, 'event_banner', 180, 56, '''  <rect x="2" y="2" width="176" height="52" rx="10" fill="#FBE3EE" stroke="#F29BC4" stroke-width="3"/>
''')
    write_svg(ART, 'event_consum', 150, 36, '''  <rect x="2" y="2" width="146" height="32" rx="16" fill="#E83F86" stroke="#FFFFFF" stroke-width="3"/>
''')


def filled(name, sprite):
    fill = image(name, A + sprite, (0, 0), (BAR_W, BAR_H))
    fill['components'][1].update({'m_Type': 3, 'm_FillMethod': 0, 'm_FillOrigin': 0, 'm_FillAmount': 0})
    return fill


def gauge():
    """The score gauge: the bar (the frame the marks are placed in), two fills, four rank marks."""
    frame = GAUGE + '/Frame'
    marks = [image(r, A + 'gauge_mark', (0, 0), (4, 34), children=[text('Label', r, (0, 24), (30, 22), 18, INK, 'Center')])
             for r in RANKS]
    bar = image('Frame', A + 'gauge_back', (20, -8), (BAR_W, BAR_H), children=[
        filled('Bonus', 'gauge_bonus'), filled('Basic', 'gauge_basic')] + marks)
    comp = {'type': PANELS[0], 'm_ScoreEstimationGaugeFrame': frame,
            'm_ScoreEstimationGaugeMarkList': [frame + '/' + r for r in RANKS],
            'm_ScoreEstimationGaugeBasic': frame + '/Basic', 'm_ScoreEstimationGaugeBonus': frame + '/Bonus'}
    panel = image(GAUGE, A + 'gauge_panel', (-640, -70), (600, 76), children=[
        text('Label', 'スコア予測', (-222, 0), (130, 40), 24, VIOLET, 'Center'),
        bar,
        text('Value', '', (245, -8), (100, 36), 24, INK, 'Right')])
    return panel, comp


def event_panel():
    """The running event's panel, hidden until an open event is shown."""
    p = EVENT + '/'
    icons = [image('Chara%d' % i, None, (40 + 48 * i, -44), (44, 44), active=False) for i in range(ICONS)]
    type_icon = node('Type', (-140, 0), (32, 32), [
        {'type': 'CanvasRenderer'}, {'type': 'Image', 'm_RaycastTarget': False},
        {'type': 'Tarsk.DataNode.CardTypeIcon', **{k: 'UI/Nodes/Tables/CardTypeIcon' for k in (
            'm_table', 'm_table_None', 'm_TableRare', 'm_TableSrare', 'm_TableUrare')}}])
    point = node('PointRate', (95, 46), (330, 40), [], [
        type_icon,
        text('Label', 'イベントpt', (-40, 0), (150, 36), 24, PINK, 'Left', 'DeckConfirm_EventBonusEventPointUp'),
        text('Value', '', (110, 0), (110, 36), 26, INK, 'Right')], active=False)
    total = node('TotalRate', (95, 6), (330, 40), [], [
        text('Label', 'ボーナス総合力', (-60, 0), (190, 36), 24, PINK, 'Left', 'DeckConfirm_EventBonusTotalPointUp'),
        text('Value', '', (110, 0), (110, 36), 26, INK, 'Right')])
    detail = image('Detail', A + 'button_sub', (216, -44), (96, 44), raycast=True, extra=[{'type': 'Tarsk.ButtonEvent'}], children=[
        text('Label', '詳細', (0, 0), (80, 34), 22, VIOLET, 'Center', 'MusicShop_DetailTitle')])
    panel = image(EVENT, A + 'event_panel', (110, 420), (540, 150), active=False, children=[
        image('Logo', A + 'event_logo', (-165, 34), (180, 64), active=False),
        image('Banner', A + 'event_banner', (-165, -38), (180, 56)),
        point, total] + icons + [detail])
    comp = {'type': PANELS[1], 'm_InSessionHideObject': [p + 'Banner'], 'm_InSessionShowObject': [EVENT],
            'm_EventBonusTypeBonusIcon': p + 'PointRate/Type', 'm_EventBonusEventPointRateRoot': p + 'PointRate',
            'm_EventBonusEventPointRateValueText': p + 'PointRate/Value', 'm_EventBonusTotalPointRateRoot': p + 'TotalRate',
            'm_EventBonusTotalPointRateValueText': p + 'TotalRate/Value', 'm_EventLogoImage': p + 'Logo',
            'm_EventBonusCharacterIconList': [p + 'Chara%d' % i for i in range(ICONS)], 'm_EventBannerImage': p + 'Banner',
            'm_BonusDetailButton': p + 'Detail'}
    return panel, comp


def consum_marker():
    """The marker on the song of a live of the open event that costs its currency."""
    return image('EventConsum', A + 'event_consum', (-290, 75), (150, 36), active=False, extra=[
        {'type': 'Tarsk.Scenes.DeckConfirm.DeckConfirmEventConsum', 'm_EventConsumValueText': 'Music/EventConsum/Label'}],
        children=[text('Label', 'イベント', (0, 0), (130, 30), 22, WHITE, 'Center', 'Common_EventStory')])


def patch_scene():
    with open(SCENE) as f:
        scene = json.load(f)
    gauge_obj, gauge_comp = gauge()
    event_obj, event_comp = event_panel()
    kids = [c for c in scene['children'] if c['name'] not in (GAUGE, EVENT)]
    music = next(c for c in kids if c['name'] == 'Music')
    music['children'] = [c for c in music['children'] if c['name'] != 'EventConsum'] + [consum_marker()]
    # Over the screen's parts, under its dialogs (the first dialog is the boost grid).
    at = next(i for i, c in enumerate(kids) if c['name'] == 'BoostDialog')
    kids[at:at] = [gauge_obj, event_obj]
    scene['children'] = kids
    comps = [c for c in scene['components'] if c['type'] not in PANELS]
    at = next(i for i, c in enumerate(comps) if c['type'] == 'Tarsk.Scenes.DeckConfirm.DeckConfirmController')
    comps[at:at] = [gauge_comp, event_comp, {'type': PANELS[2]}]
    scene['components'] = comps
    for comp in comps:
        if comp['type'] == 'Tarsk.Scenes.DeckConfirm.DeckConfirmController':
            comp.update({'m_ScoreEstimationGauge': '.', 'm_ScoreEstimationText': GAUGE + '/Value', 'm_EventBonus': '.',
                         'm_EventConsum': 'Music/EventConsum'})
    with open(SCENE, 'w') as f:
        json.dump(scene, f, ensure_ascii=False, indent=1)
        f.write('\n')


if __name__ == '__main__':
    make_art()
    patch_scene()
