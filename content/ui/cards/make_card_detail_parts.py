#!/usr/bin/env python3
# Writes the card detail's page animation, page marker, card buttons, group logos and its four
# overlays (enlarged view, card animation, effect replay, training effect) into
# content/ui/scenes/CardDetailScene.json, replacing the parts it wrote before. Run it after
# changing a part here; the JSON file is what the client reads.
import copy
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from uikit import node, stretch, image, text  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
SCENES = os.path.join(HERE, '..', 'scenes')
DETAIL = os.path.join(SCENES, 'CardDetailScene.json')
WHITE = '#FFFFFFFF'


def find(n, name):
    if n.get('name') == name:
        return n
    for c in n.get('children', []):
        r = find(c, name)
        if r:
            return r
    return None


def put(parent, child, after=None):
    kids = [c for c in parent.setdefault('children', []) if c['name'] != child['name']]
    at = len(kids)
    if after:
        at = next(i + 1 for i, c in enumerate(kids) if c['name'] == after)
    kids.insert(at, child)
    parent['children'] = kids


def set_comp(n, comp):
    n['components'] = [c for c in n['components'] if c['type'] != comp['type']] + [comp]


def ev(time, fn):
    return {'m_Time': time, 'm_Function': fn}


def timeline(target, states):
    set_comp(target, {'type': 'Lumeva.CardScreenTimeline',
                      'm_States': [{'m_Name': n, 'm_Length': l, 'm_Events': e} for n, l, e in states]})
    set_comp(target, {'type': 'Tarsk.AnimatorPlayerLite',
                      'm_StateInfoList': [{'m_StateName': n, 'm_Layer': 0} for n, _, _ in states]})


def end(length):
    return [ev(length, 'AnimationEvent_NotifyEnd')]


def renamed(tree, old, new):
    return json.loads(json.dumps(tree).replace('"' + old + '/', '"' + new + '/'))


def big_card(d, name, size):
    # The large card view of the card panel, as its own copy at `size`.
    card = copy.deepcopy(find(d, 'Card'))
    card = renamed(card, 'Layout/CardArea/Card', name)
    card['name'] = name.split('/')[-1]
    card['rect'] = {'anchorMin': [0.5, 0.5], 'anchorMax': [0.5, 0.5], 'sizeDelta': [size, size], 'anchoredPosition': [0, 20]}
    card['children'] = [c for c in card['children'] if c['name'] in ('Core', 'Memoria', 'EvolveMarks')]
    card['components'] = [c for c in card['components'] if c['type'] in ('CanvasRenderer', 'Image', 'Lumeva.Scenes.CardDetail.BigCardIconLayout')]
    return card


def main():
    with open(DETAIL, encoding='utf-8') as f:
        d = json.load(f)
    layout = find(d, 'Layout')
    area = find(d, 'CardArea')
    card = find(d, 'Card')
    lay = next(c for c in layout['components'] if c['type'] == 'Lumeva.Scenes.CardDetail.CardDetailLayout')

    # The layout's animator: entry, next and previous card (the new card at the void notice), shown.
    move = [ev(0.12, 'AnimationEvent_NotifyVoid'), ev(0.24, 'AnimationEvent_NotifyEnd')]
    timeline(layout, [('Enter', 0.3, end(0.3)), ('MoveNext', 0.24, move), ('MovePrev', 0.24, move), ('Shown', 0.0, end(0.0))])
    lay['m_animator'] = 'Layout'

    # The page marker between the card and its name plate.
    dot = image('Item', 'UI/Cards/page_dot', size=(16, 16), active=False,
                extra=[{'type': 'Tarsk.ScrollPageMarkerItem', 'm_OnObject': 'Layout/CardArea/PageMarker/Item/On'}],
                children=[image('On', 'UI/Cards/page_dot_on', fill=True, active=False)])
    dots = node('Dots', size=(560, 20), comps=[{'type': 'HorizontalLayoutGroup', 'm_Spacing': 6, 'm_ChildAlignment': 'MiddleCenter',
                                                'm_ChildForceExpandWidth': False, 'm_ChildForceExpandHeight': False,
                                                'm_ChildControlWidth': False, 'm_ChildControlHeight': False}])
    marker = node('PageMarker', pos=(0, -672), size=(560, 24), anchor=((0.5, 1), (0.5, 1)),
                  comps=[{'type': 'Tarsk.ScrollPageMarker', 'm_PageMarkerItemPrefab': 'Layout/CardArea/PageMarker/Item',
                          'm_PageMarkerItemRoot': 'Layout/CardArea/PageMarker/Dots'}], children=[dot, dots])
    put(area, marker, after='Card')
    lay['m_scrollPageMaker'] = 'Layout/CardArea/PageMarker'

    # The card's buttons down its right edge: enlarged view, card animation, effect replay.
    def button(name, icon, y):
        return image(name, 'UI/Cards/detail_button', pos=(-46, y), size=(84, 84), anchor=((1, 1), (1, 1)), raycast=True,
                     extra=[{'type': 'Tarsk.ButtonEvent'}], children=[image('Icon', 'UI/Cards/' + icon, pos=(0, 3), size=(48, 48))])
    buttons = node('Buttons', size=(0, 0), anchor=((0, 0), (1, 1)), children=[
        button('Expansion', 'icon_zoom', -150), button('Anime', 'icon_anime', -240), button('Effect', 'icon_replay', -330)])
    buttons['rect']['sizeDelta'] = [0, 0]
    put(card, buttons)
    lay['m_expansionButtonEvent'] = 'Layout/CardArea/Card/Buttons/Expansion'
    lay['m_cardAnimeEvent'] = 'Layout/CardArea/Card/Buttons/Anime'
    lay['m_cardEffectEvent'] = 'Layout/CardArea/Card/Buttons/Effect'

    # The group logos at the card's lower left, tinted parts on the name plate, its entry.
    plate = find(d, 'NamePlate')
    info = next(c for c in plate['components'] if c['type'] == 'Lumeva.Scenes.CardDetail.CardDetailCardInfoLayout')
    groups = []
    for i in range(2):
        logo = image('Logo', fill=True, extra=[{'type': 'Tarsk.DataNode.GroupIcon'}])
        groups.append(node('Group%d' % i, pos=(96 + 150 * i, 44), size=(140, 56), anchor=((0, 0), (0, 0)),
                           comps=[{'type': 'Tarsk.GroupMstNode'}], children=[logo]))
    put(card, node('Groups', anchor=((0, 0), (1, 1)), children=groups), after='EvolveMarks')
    find(d, 'Groups')['rect']['sizeDelta'] = [0, 0]
    info['m_groupIcons'] = [{'GroupIcon': 'Layout/CardArea/Card/Groups/Group%d' % i,
                             'Image': 'Layout/CardArea/Card/Groups/Group%d/Logo' % i} for i in range(2)]
    # The group's colour bar at the plate's left edge: a white part tinted by the card's group.
    parts = image('GroupParts', 'UI/Cards/name_plate_parts', pos=(20, 4), size=(12, 80), anchor=((0, 0.5), (0, 0.5)),
                  extra=[{'type': 'Lumeva.UI.GroupMaterialImage', 'm_image': 'Layout/CardArea/NamePlate/GroupParts',
                          'm_groupMaterialTable': 'UI/Cards/group_materials.json'}])
    put(plate, parts)
    info['m_groupPartsImage'] = 'Layout/CardArea/NamePlate/GroupParts'
    set_comp(plate, {'type': 'CanvasGroup'})
    info['m_canvasGrouop'] = 'Layout/CardArea/NamePlate'
    timeline(plate, [('Enter', 0.25, [])])
    plate['components'] = [c for c in plate['components'] if c['type'] != 'Tarsk.AnimatorPlayerLite']
    set_comp(plate, {'type': 'Tarsk.AnimatorPlayer', 'm_StateInfoList': [{'StateName': 'Enter', 'Layer': 0}]})
    info['m_animator'] = 'Layout/CardArea/NamePlate'

    # The enlarged view: the card large over a veil; the first tap hides the frame, the second closes.
    root = 'Expansion'
    view = big_card(d, root + '/Card', 860)
    frame = [image('Frame', 'UI/Cards/expansion_frame', pos=(0, 20), size=(960, 960)),
             image('Caption', 'UI/Cards/close_plate', pos=(0, -500), size=(360, 64), children=[
                 text('Label', 'タップで閉じる', size=(340, 56), font=30, align='Center', text_id='CardDetail_TapToClose')])]
    frame[1]['children'][0]['rect']['anchoredPosition'] = [0, 0]
    # Beside the frame, against the screen's left edge (narrow enough for a 4:3 screen): the
    # card's plate, its normal illustration with its type icon, rarity stars, character name and
    # "[card title]" (Tarsk.CardVisualCore, loaded with the card's id when the view opens).
    plate_path = root + '/CardPlate'
    stars = [image('Star%d' % i, 'UI/Nodes/rarity_star', pos=(-46 + 46 * i, -62), size=(42, 42)) for i in range(3)]
    plate = image('CardPlate', None, pos=(120, 30), size=(220, 370), color='#FFF8FCF2', anchor=((0, 0.5), (0, 0.5)), children=[
        image('Illust', None, pos=(0, 68), size=(196, 196), color=WHITE, extra=[]),
        image('TypeIcon', None, pos=(-78, 146), size=(52, 52), extra=[
            {'type': 'Tarsk.DataNode.CardTypeIcon', 'm_table': 'UI/Nodes/Tables/CardTypeIcon', 'm_table_None': 'UI/Nodes/Tables/CardTypeIcon',
             'm_TableRare': 'UI/Nodes/Tables/CardTypeIcon', 'm_TableSrare': 'UI/Nodes/Tables/CardTypeIcon',
             'm_TableUrare': 'UI/Nodes/Tables/CardTypeIcon'}])] + stars + [
        text('CharaName', '', pos=(0, -110), size=(206, 40), font=28, color='#E2578FFF', align='Center'),
        text('CardTitle', '', pos=(0, -150), size=(206, 36), font=24, color='#4A3560FF', align='Center')])
    plate['children'][0]['components'][1]['m_PreserveAspect'] = True
    plate['components'].append({'type': 'Tarsk.CardVisualCore', 'm_CardImage': plate_path + '/Illust',
                                'm_CharacterNameText': plate_path + '/CharaName', 'm_CardTitleText': plate_path + '/CardTitle',
                                'm_RarityStarList': [plate_path + '/Star%d' % i for i in range(3)],
                                'm_CardTypeIcon': plate_path + '/TypeIcon'})
    frame.append(plate)
    expansion = stretch(root, [
        {'type': 'Lumeva.CardDetailExpansionControll', 'm_animatorPlayerLite': root,
         'frameObjects': [root + '/Frame', root + '/Caption', plate_path],
         'm_closeButton': root + '/Veil', 'm_bigCardIconLayout': root + '/Card', 'm_cardVisualCore': plate_path}],
        [image('Veil', 'UI/Cards/expansion_veil', fill=True, raycast=True, extra=[{'type': 'Tarsk.ButtonEvent'}]), view] + frame,
        active=False)
    timeline(expansion, [('Open', 0.2, end(0.2)), ('Close', 0.15, end(0.15))])
    put(d, expansion)
    lay['m_cardDetailExpansionControll'] = root

    # The card animation: the card's memoria full size until tapped.
    root = 'CardAnime'
    own = node('Card', size=(10, 10), comps=[{'type': 'Tarsk.CardDataNode'}], children=[
        node('Memoria', size=(10, 10), comps=[{'type': 'Tarsk.DataNode.CardMemoria', 'm_memoriaRoot': root + '/Card/Memoria/Root'}],
             children=[node('Root', size=(10, 10), active=False)])])
    anime = stretch(root, [
        {'type': 'Lumeva.CardAnimeControll', 'm_buttonEvent': root + '/Veil', 'm_animatorPlayerLite': root,
         'm_renderMemoriaRoot': root + '/Render', 'm_memoriaObject': root + '/Render/Memoria', 'm_cardMemoria': root + '/Card/Memoria',
         'm_cardDataNode': root + '/Card'}],
        [image('Veil', 'UI/Cards/expansion_veil', fill=True, raycast=True, extra=[{'type': 'Tarsk.ButtonEvent'}]),
         node('Render', pos=(0, 20), size=(900, 900), children=[
             node('Memoria', size=(900, 900), comps=[{'type': 'CanvasRenderer'}, {'type': 'RawImage', 'm_RaycastTarget': False}]),
             image('Frame', 'UI/Cards/expansion_frame', size=(960, 960))]),
         own,
         image('Caption', 'UI/Cards/close_plate', pos=(0, -500), size=(360, 64), children=[
             text('Label', 'タップで閉じる', size=(340, 56), font=30, align='Center', text_id='CardDetail_TapToClose')])],
        active=False)
    timeline(anime, [('Open', 0.25, end(0.25)), ('Close', 0.15, end(0.15))])
    put(d, anime)
    lay['m_cardAnimeControll'] = root

    # The effect replay's host (the gacha's reveal plays over it) and the training effect of the
    # training screen.
    put(d, stretch('EffectReplay', [{'type': 'Lumeva.CardDetailEffectControll'}],
                   [image('White', color=WHITE, fill=True, raycast=True)], active=False))
    lay['m_cardDetailEffectControll'] = 'EffectReplay'
    with open(os.path.join(SCENES, 'TrainingScene.json'), encoding='utf-8') as f:
        training = json.load(f)
    effect = copy.deepcopy(find(training, 'Effect'))
    effect = json.loads(json.dumps(effect).replace('"Effect/', '"TrainingEffect/'))
    effect['name'] = 'TrainingEffect'
    put(d, effect)
    lay['m_trainingEffectControll'] = 'TrainingEffect'

    # The glow behind the card of a card that grows beyond level 99: beside the card panel, in
    # its place (the growth screens copy the panel and put their own glow into it).
    glow_area = node('CardGlow', tuple(area['rect']['anchoredPosition']), tuple(area['rect']['sizeDelta']),
                     anchor=(tuple(area['rect']['anchorMin']), tuple(area['rect']['anchorMax'])), pivot=tuple(area['rect']['pivot']))
    glow = image('Effect', 'UI/Growth/sparkle', tuple(card['rect']['anchoredPosition']), (700, 700), '#FFE070D0',
                 anchor=((0.5, 1), (0.5, 1)))
    glow['active'] = False
    glow_area['children'] = [glow]
    kids = [c for c in layout['children'] if c['name'] != 'CardGlow']
    kids.insert(next(i for i, c in enumerate(kids) if c['name'] == 'CardArea'), glow_area)
    layout['children'] = kids
    icon = next(c for c in area['components'] if c['type'] == 'Lumeva.Scenes.CardDetail.CardDetailIconLayout')
    icon['m_CardEffect'] = 'Layout/CardGlow/Effect'

    # The way to obtain the card, between the growth tabs and the detail tabs: its button and,
    # to its left, the balloon naming the source.
    get_root = 'Layout/CardGet'
    get = node('CardGet', pos=(-750, 68), size=(560, 84), anchor=((1, 0), (1, 0)),
               comps=[{'type': 'Lumeva.CardDetailCardGet', 'm_button': get_root + '/Button', 'm_label': get_root + '/Button/Label',
                       'm_balloonText': get_root + '/Balloon/Text'}], children=[
        image('Balloon', 'UI/Cards/get_balloon', pos=(-115, 0), size=(330, 84), children=[
            text('Text', '', pos=(-8, 0), size=(290, 70), font=24, align='Center', wrap=True)]),
        image('Button', 'UI/Cards/get_button', pos=(170, 0), size=(220, 84), raycast=True, extra=[{'type': 'Tarsk.ButtonEvent'}],
              children=[text('Label', '', pos=(-10, 0), size=(160, 60), font=30, color=WHITE, align='Center')])])
    put(layout, get, after='DetailTabs')
    scene = next(c for c in d['components'] if c['type'] == 'Lumeva.CardDetailScene')
    scene['m_cardGet'] = get_root

    with open(DETAIL, 'w', encoding='utf-8') as f:
        f.write(json.dumps(d, indent=1, ensure_ascii=False))


if __name__ == '__main__':
    main()
