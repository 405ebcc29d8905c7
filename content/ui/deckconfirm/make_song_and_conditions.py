#!/usr/bin/env python3
# Writes the deck confirmation's song status and its live condition dialog into
# content/ui/scenes/DeckConfirmScene.json (the rest of the template is kept as it is): the song
# header takes the song from its data node (the name below it), a difficulty badge per level with
# the level's name, a disc per level with the song's level number at that level, and the live's
# card type as an icon before the artist; the condition dialog lists the live's conditions and
# rules under its song, with the message shown when the deck misses them, and the button beside
# the song's name opens it to read them. The badges' and the dialog's art goes to
# content/ui/deckconfirm/art/. Run it after changing the layout here.
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from uikit import image, node, stretch, text, write_svg  # noqa: E402

from look import A, ART, HERE, SCENE, VIOLET, INK, SOFT, PINK, WHITE  # noqa: E402,F401
LEVELS = [('NORMAL', '#4FB6F0'), ('HARD', '#7BC95A'), ('EXPERT', '#F08A3C'), ('MASTER', '#D65AD8')]
TYPES = [('SMILE', 'UI/Nodes/type_1'), ('PURE', 'UI/Nodes/type_2'), ('COOL', 'UI/Nodes/type_3')]
DIALOG = 'LiveConditionDialog'


def make_art():
    for name, colour in LEVELS:
        write_svg(ART, 'level_' + name.lower(), 220, 50, f'''  <rect x="2" y="2" width="216" height="46" rx="23" fill="{colour}" stroke="#FFFFFF" stroke-width="3"/>
''')
        write_svg(ART, 'level_number_' + name.lower(), 56, 56, f'''  <circle cx="28" cy="28" r="25" fill="#FFFFFF" stroke="{colour}" stroke-width="4"/>
''')
    write_svg(ART, 'condition_panel', 1100, 720, '''  <rect x="3" y="3" width="1094" height="714" rx="40" fill="#FFFFFF" stroke="#8A63E8" stroke-width="5"/>
  <rect x="3" y="3" width="1094" height="96" rx="40" fill="#8A63E8"/>
  <rect x="3" y="60" width="1094" height="39" fill="#8A63E8"/>
''')
    write_svg(ART, 'condition_box', 960, 150, '''  <rect x="2" y="2" width="956" height="146" rx="20" fill="#F3EEFF" stroke="#D9CCF5" stroke-width="3"/>
''')


def level_number(level, colour):
    """A level's disc: the song's level number at that level, taken from the song's data node."""
    number = text('Number', '', (0, 0), (46, 40), 28, colour + 'FF', 'Center')
    number['components'].append({'type': 'Tarsk.DataNode.MusicLevelNumber', 'm_Level': level})
    return image(level, A + 'level_number_' + level.lower(), (0, 0), (56, 56), active=False, children=[number])


def song_header(music):
    """The song header: data node, name, artist, type icons and the difficulty badge."""
    music['components'] = [c for c in music['components'] if c['type'] != 'Tarsk.MusicDataNode'] + [{'type': 'Tarsk.MusicDataNode'}]
    kids = [c for c in music['children'] if c['name'] not in ('Level', 'Difficulty', 'Types', 'LevelNumber', 'Conditions')]
    by = {c['name']: c for c in kids}
    name = by['Name']
    name['components'] = [c for c in name['components'] if c['type'] != 'Tarsk.DataNode.MusicName'] + [{'type': 'Tarsk.DataNode.MusicName'}]
    name['rect'].update({'anchoredPosition': [-80, 26], 'sizeDelta': [540, 64]})
    by['Artist']['rect'].update({'anchoredPosition': [-100, -38], 'sizeDelta': [380, 44]})
    types = node('Types', (-340, -38), (40, 40), [], [
        image(t, sprite, (0, 0), (40, 40), active=False) for t, sprite in TYPES])
    badges = [image(n, A + 'level_' + n.lower(), (0, 0), (220, 50), active=False) for n, _c in LEVELS]
    difficulty = node('Difficulty', (210, -36), (220, 50), [
        {'type': 'Tarsk.Scenes.DeckConfirm.DeckConfirmDiffcultyLevel',
         'm_DiffcultyLevelObjectList': [{'m_Key': n, 'm_Value': 'Music/Difficulty/' + n} for n, _c in LEVELS],
         'm_DummyText': 'Music/Difficulty/Name'}],
        badges + [text('Name', '', (0, 0), (200, 44), 28, WHITE, 'Center')])
    # The song's level number at each level on a disc of the level's colour, at the badge's end;
    # the one of the shown level stands.
    numbers = node('LevelNumber', (336, -36), (56, 56), [], [level_number(n, c) for n, c in LEVELS])
    # The live's conditions and rules to read, beside the song's name.
    conditions = image('Conditions', A + 'button_sub', (290, 30), (150, 52), raycast=True, extra=[{'type': 'Tarsk.ButtonEvent'}],
                       children=[text('Label', 'ライブ条件', (0, 0), (130, 40), 24, VIOLET, 'Center', 'DeckConfirm_LiveConditionDialogTitle')])
    music['children'] = kids + [types, difficulty, numbers, conditions]


def condition_dialog():
    p = DIALOG + '/Panel/'
    song = node('Song', (0, 210), (960, 64), [{'type': 'Tarsk.MusicDataNode'}], [
        text('Name', '', (0, 0), (960, 60), 40, INK, 'Center')])
    song['children'][0]['components'].append({'type': 'Tarsk.DataNode.MusicName'})

    def section(name, heading_id, heading, y):
        return [text(name + 'Heading', heading, (-380, y + 104), (200, 44), 28, VIOLET, 'Left', heading_id),
                image(name + 'Box', A + 'condition_box', (0, y), (960, 150), children=[
                    text(name + 'Text', '', (0, 0), (920, 130), 28, INK, 'Left', wrap=True)])]

    children = [
        text('Title', 'ライブ条件', (0, 312), (900, 64), 40, WHITE, 'Center', 'DeckConfirm_LiveConditionDialogTitle'),
        song,
        *section('Condition', 'DeckConfirm_LiveConditionDialogCondition', '参加条件', 56),
        *section('Rule', 'DeckConfirm_LiveConditionDialogRule', 'ルール', -146),
        text('Error', '編成が参加条件を満たしていません', (0, -248), (960, 44), 28, PINK, 'Center',
             'DeckConfirm_LiveConditionDialogErrorMessage'),
        image('Close', A + 'button_sub', (0, -310), (260, 80), raycast=True, extra=[{'type': 'Tarsk.ButtonEvent'}], children=[
            text('Label', '閉じる', (0, 0), (220, 56), 28, VIOLET, 'Center', 'Button_Close')]),
    ]
    comp = {'type': 'Tarsk.DeckConfirmLiveConditionDialog', 'm_escapeButton': p + 'Close', 'm_ErrorConditionTextObj': p + 'Error',
            'm_MusicDataNode': p + 'Song', 'm_ConditionText': p + 'ConditionBox/ConditionText', 'm_RuleText': p + 'RuleBox/RuleText'}
    return stretch(DIALOG, [comp], [
        image('Veil', A + 'veil', fill=True, raycast=True),
        image('Panel', A + 'condition_panel', (0, 0), (1100, 720), raycast=True, children=children)], active=False)


def patch_scene():
    with open(SCENE) as f:
        scene = json.load(f)
    kids = [c for c in scene['children'] if c['name'] != DIALOG]
    song_header(next(c for c in kids if c['name'] == 'Music'))
    # Above the screen's other dialogs' places, below nothing.
    kids.append(condition_dialog())
    scene['children'] = kids
    for comp in scene['components']:
        if comp['type'] == 'Tarsk.Scenes.DeckConfirm.DeckConfirmMusicStatus':
            comp.clear()
            comp.update({'type': 'Tarsk.Scenes.DeckConfirm.DeckConfirmMusicStatus', 'm_DiffcultyLevel': 'Music/Difficulty',
                         'm_MusicLevelNumber': [{'level': n, 'obj': 'Music/LevelNumber/' + n} for n, _c in LEVELS],
                         'm_MusicDataNode': 'Music',
                         'm_Icons': [{'type': t, 'obj': 'Music/Types/' + t} for t, _s in TYPES], 'm_ArtistName': 'Music/Artist'})
        if comp['type'] == 'Tarsk.Scenes.DeckConfirm.DeckConfirmController':
            comp['m_LiveConditionDialog'] = DIALOG
            comp['m_LiveConditionButton'] = 'Music/Conditions'
    with open(SCENE, 'w') as f:
        json.dump(scene, f, ensure_ascii=False, indent=1)
        f.write('\n')


if __name__ == '__main__':
    make_art()
    patch_scene()
