#!/usr/bin/env python3
# The star event top's bonus strip (star bonus, skill bonus, today's plays), the level selector
# of the selected target, its level-up dialog and its star-assist confirmation: places them in
# content/ui/scenes/StarEventTopScene.json (replacing those placed before; the live buttons move
# down to make room for the strip, the target's jacket shrinks to make room for the selector),
# and the targets' parts: each slot's jacket, the detail's names in their masks, the live's
# attribute icon, the one change button and the detail's "in" animation.
# Run it after changing a layout here; the JSON file is what the client reads.
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..'))
from uikit import node, stretch, image, text  # noqa: E402

TOP = os.path.join(HERE, '..', 'scenes', 'StarEventTopScene.json')
WHITE, INK, GOLD, SOFT = '#FFFFFFFF', '#4A3A48FF', '#FFD66BFF', '#C9C2FFFF'


def button(name, sprite, pos, size, label=None, font=36, color=WHITE):
    children = [text('Label', label, (0, 4), (size[0] - 40, size[1] - 30), font, color, 'Center')] if label else None
    return image(name, sprite, pos, size, children=children, extra=[{'type': 'Tarsk.ButtonEvent'}], raycast=True)


def bonus_strip(base):
    def cell(name, x, caption):
        children = [text('Caption', caption, (-76, 0), (150, 40), 22, SOFT, 'Left')]
        return image(name + 'Cell', 'UI/Event/pill_dark', (x, 0), (316, 60), children=children)
    strip = node('BonusContent', (400, -196), (980, 64), [{
        'type': 'Lumeva.StarEventBonusContent',
        'starBounusTextMeshUI': base + '/StarBonusCell/StarBounus', 'skillBonusTextMeshUI': base + '/SkillBonusCell/SkillBonus',
        'musicPlayCountTextMeshUI': base + '/PlayCountCell/MusicPlayCount', 'maxTextTextMeshUI': base + '/PlayCountCell/MaxText',
        'starBounusHelpButtonEvent': base + '/StarBonusCell/StarBounusHelp',
        'skillBonusHelpButtonEvent': base + '/SkillBonusCell/SkillBonusHelp'}], [
        cell('StarBonus', -330, 'スターボーナス'), cell('SkillBonus', 0, 'スキルボーナス'), cell('PlayCount', 330, '本日のプレイ')])
    star, skill, plays = strip['children']
    star['children'] += [text('StarBounus', '', (50, 0), (104, 44), 26, GOLD, 'Right'),
                         button('StarBounusHelp', 'UI/Event/icon_tips', (130, 0), (40, 40))]
    skill['children'] += [text('SkillBonus', '', (50, 0), (104, 44), 26, GOLD, 'Right'),
                          button('SkillBonusHelp', 'UI/Event/icon_tips', (130, 0), (40, 40))]
    plays['children'] += [text('MusicPlayCount', '', (72, 0), (140, 44), 26, GOLD, 'Right'),
                          node('MaxText', (72, 0), (140, 44), [
                              {'type': 'CanvasRenderer'}, {'type': 'Text', 'm_text': 'MAX', 'm_Color': '#FF8AC0FF', 'm_fontSize': 30,
                                                           'm_textAlignment': 'Right', 'm_RaycastTarget': False, 'm_isRichText': False},
                              {'type': 'Tarsk.TextMeshUI'}], active=False)]
    return strip


def dialog_shell(name, component, panel_size, children):
    return stretch(name, [component], [image('Backdrop', None, fill=True, color='#140A1AB0', raycast=True),
                                       image('Panel', 'UI/Event/select_backdrop', (0, 0), panel_size, children=children)], active=False)


def level_up():
    children = [
        text('Title', 'スターレベルアップ！', (0, 276), (700, 64), 40, WHITE, 'Center'),
        image('Glow', 'UI/Event/star_on', (0, 40), (260, 260), color='#FFFFFF40'),
        image('Star', 'UI/Event/star_on', (0, 40), (180, 180)),
        text('LvBefore', '', (-300, 40), (200, 120), 96, '#8A7484FF', 'Center', auto=False),
        text('Arrow', '▶', (-190, 40), (80, 80), 56, '#FF8AC0FF', 'Center', auto=False),
        text('LvAfter', '', (300, 40), (200, 120), 110, '#E0457BFF', 'Center', auto=False),
        text('Caption', 'スターレベルが上がりました', (0, -140), (800, 56), 32, INK, 'Center'),
        button('Ok', 'UI/Event/btn_pink', (0, -240), (400, 110), 'OK', 38),
    ]
    comp = {'type': 'Lumeva.StarLvUpDialog', 'm_escapeButton': 'LvUpDialog/Panel/Ok',
            'lvBeforeTextMeshUI': 'LvUpDialog/Panel/LvBefore', 'lvAfterTextMeshUI': 'LvUpDialog/Panel/LvAfter'}
    return dialog_shell('LvUpDialog', comp, (1000, 640), children)


def assist():
    p = 'AssistDialog/Panel'
    children = [
        text('Title', 'スターアシスト', (0, 270), (700, 70), 44, WHITE, 'Center'),
        text('Lead', 'スターアシストチケットを1枚使ってライブしますか？', (0, 160), (880, 56), 32, INK, 'Center'),
        image('Tickets', 'UI/Event/pill_light', (0, 50), (700, 90), children=[
            text('Caption', '所持数', (-250, 0), (160, 50), 28, INK, 'Left'),
            text('Before', '', (-20, 0), (120, 60), 40, INK, 'Center'),
            text('Arrow', '▶', (70, 0), (60, 50), 30, '#E0457BFF', 'Center'),
            text('After', '', (170, 0), (120, 60), 40, '#E0457BFF', 'Center')]),
        text('BuffInfo', '', (0, -60), (880, 56), 32, '#C0668FFF', 'Center'),
        button('CloseButton', 'UI/Event/btn_small_white', (-220, -240), (360, 104), 'キャンセル', 34, INK),
        button('OkButton', 'UI/Event/btn_pink', (220, -240), (360, 104), 'ライブへ', 36),
    ]
    comp = {'type': 'Lumeva.StarAssistsConfirmDialog', 'closeButtonButtonEvent': p + '/CloseButton', 'okButtonButtonEvent': p + '/OkButton',
            'beforeTextMeshUI': p + '/Tickets/Before', 'afterTextMeshUI': p + '/Tickets/After', 'buffInfoTextMeshUI': p + '/BuffInfo'}
    return dialog_shell('AssistDialog', comp, (1000, 660), children)


LEVELS = ('normal', 'hard', 'expert', 'master')


def level_selector(base):
    # One button per level, NORMAL to MASTER: the level's colour, its name and the live's
    # difficulty number, a gold frame on the selected one and a mark on a cleared one.
    buttons, fields = [], []
    for i, level in enumerate(LEVELS):
        name = level.capitalize()
        p = f'{base}/{name}'
        buttons.append(image(name, f'UI/MusicSelect/level_{level}', (-165 + 110 * i, 0), (100, 60), extra=[{'type': 'Tarsk.ButtonEvent'}],
                             raycast=True, children=[
                                 image('Selected', 'UI/MusicSelect/level_frame', (0, 0), (118, 76), active=False),
                                 text('Label', level.upper(), (0, 16), (92, 22), 16, WHITE, 'Center'),
                                 text('Number', '', (0, -8), (92, 34), 30, WHITE, 'Center'),
                                 image('Clear', 'UI/Event/clear_mark', (36, 34), (46, 22))]))
        fields.append({'button': p, 'selected': p + '/Selected', 'number': p + '/Number', 'clear': p + '/Clear'})
    return node('Levels', (0, -178), (440, 80), [], buttons), fields


TYPES = (('SMILE', 'smile'), ('PURE', 'pure'), ('COOL', 'cool'))


def masked(child, mask_name):
    # The label inside a mask of its own place and size; the label slides through it when wider.
    if child['name'] == mask_name:
        return child
    rect = child['rect']
    label = dict(child, rect={'anchoredPosition': [0, 0], 'sizeDelta': list(rect['sizeDelta'])})
    for comp in label['components']:
        if comp['type'] == 'Text':
            comp['m_enableAutoSizing'] = False
            comp.pop('m_fontSizeMin', None)
            comp.pop('m_fontSizeMax', None)
    return node(mask_name, rect['anchoredPosition'], rect['sizeDelta'], [{'type': 'RectMask2D'}], [label])


def music_targets(view, comp):
    targets = next(c for c in view['children'] if c['name'] == 'Targets')
    for slot in (c for c in targets['children'] if c['name'].startswith('Target')):
        base = 'View/Targets/' + slot['name']
        slot['children'] = [c for c in slot['children'] if c['name'] not in ('Change', 'Jacket')]
        at = next(i for i, c in enumerate(slot['children']) if c['name'] == 'Select') + 1
        slot['children'].insert(at, image('Jacket', None, (-145, 0), (110, 110), active=False))
        target = next(c for c in slot['components'] if c['type'] == 'Lumeva.StarEventMusicTarget')
        target.pop('m_ChangeButton', None)
        target['m_JacketImage'] = base + '/Jacket'
    detail = next(c for c in targets['children'] if c['name'] == 'Detail')
    d = 'View/Targets/Detail'
    kept = [c for c in detail['children'] if c['name'] not in ('AttributeIcon', 'ChangeMusicButton')]
    detail['children'] = [masked(c, 'MusicNameMask') if c['name'] in ('Name', 'MusicNameMask') else
                          masked(c, 'ArtistNameMask') if c['name'] in ('ArtistName', 'ArtistNameMask') else c for c in kept]
    detail['children'] += [image('AttributeIcon', None, (-170, 150), (56, 56), active=False),
                           button('ChangeMusicButton', 'UI/Event/change_icon', (-165, 60), (70, 70))]
    clips = [{'m_Name': 'SelectedMusicDetail_In', 'm_Length': 0.25, 'm_Loop': False, 'm_Tracks': [
        {'m_Target': 'Jacket', 'm_Property': 'alpha', 'm_Keys': [{'m_Time': 0, 'm_Value': 0}, {'m_Time': 0.25, 'm_Value': 1}]},
        {'m_Target': 'Jacket', 'm_Property': 'scale', 'm_Keys': [{'m_Time': 0, 'm_Value': 0.9}, {'m_Time': 0.25, 'm_Value': 1}]},
        {'m_Target': 'MusicNameMask/Name', 'm_Property': 'alpha', 'm_Keys': [{'m_Time': 0, 'm_Value': 0}, {'m_Time': 0.25, 'm_Value': 1}]}]}]
    detail['components'] = [{'type': 'Animator'}, {'type': 'Tarsk.KeyframeClips', 'm_States': clips}]
    comp.update({'m_SelectedName': d + '/MusicNameMask/Name', 'm_MusicNameMask': d + '/MusicNameMask',
                 'm_ArtistName': d + '/ArtistNameMask/ArtistName', 'm_ArtistNameMask': d + '/ArtistNameMask',
                 'm_DetailJacket': d + '/Jacket', 'm_AttributeIcon': d + '/AttributeIcon', 'm_ChangeMusicButton': d + '/ChangeMusicButton',
                 'm_SelectedMusicDetailAnimator': d,
                 'm_Icons': [{'type': t, 'image': 'UI/MusicSelect/type_' + n} for t, n in TYPES]})


def main():
    scene = json.load(open(TOP, encoding='utf-8'))
    view = next(c for c in scene['children'] if c['name'] == 'View')
    for child in view['children']:
        if child['name'] in ('LiveButton', 'AssistButton'):
            child['rect']['anchoredPosition'][1] = -318
            child['rect']['sizeDelta'][1] = 140 if child['name'] == 'LiveButton' else 124
    keep = [c for c in view['children'] if c['name'] != 'BonusContent']
    at = next(i for i, c in enumerate(keep) if c['name'] == 'LiveButton')
    view['children'] = keep[:at] + [bonus_strip('View/BonusContent')] + keep[at:]
    comp = next(c for c in view['components'] if c['type'] == 'Lumeva.StarEventTopView')
    comp['m_BonusContent'] = 'View/BonusContent'
    detail = next(c for c in next(c for c in view['children'] if c['name'] == 'Targets')['children'] if c['name'] == 'Detail')
    places = {'Jacket': ((0, 108), (220, 220)), 'Name': ((0, -22), (430, 48)), 'ScoreLabel': ((-90, -92), (200, 44)),
              'Score': ((110, -92), (200, 44))}
    for child in detail['children']:
        if child['name'] in places:
            child['rect']['anchoredPosition'], child['rect']['sizeDelta'] = (list(v) for v in places[child['name']])
    levels, fields = level_selector('View/Targets/Detail/Levels')
    detail['children'] = [c for c in detail['children'] if c['name'] != 'Levels'] + [levels]
    comp['m_LevelButtons'] = fields
    music_targets(view, comp)
    scene['children'] = [c for c in scene['children'] if c['name'] not in ('LvUpDialog', 'AssistDialog')]
    scene['children'] += [level_up(), assist()]
    top = next(c for c in scene['components'] if c['type'] == 'Lumeva.StarEventTopScene')
    top['m_StarLvUpDialog'] = 'LvUpDialog'
    top['m_StarAssistsConfirmDialog'] = 'AssistDialog'
    with open(TOP, 'w', encoding='utf-8') as f:
        json.dump(scene, f, indent=1, ensure_ascii=False)
        f.write('\n')


if __name__ == '__main__':
    main()
