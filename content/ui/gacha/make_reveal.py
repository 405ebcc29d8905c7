#!/usr/bin/env python3
# Writes the art and the templates of a draw's reveal: the strips of the card list, the light
# backdrop, the iris ring, the spoken-line bubble and the card front's plates (reveal/art), the
# group bases, unit logos and card-list backgrounds (reveal/bundle, reveal/playbg) and the play
# scene's template content/ui/scenes/GachaPlayScene.json; the members' signatures shown on a UR
# card (reveal/sign: one picture and one SignAnimation_<character id> template per member of
# content/mst/character.csv). Run it after changing a layout here.
import csv
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
REVEAL = os.path.join(HERE, 'reveal')
SCENES = os.path.join(HERE, '..', 'scenes')
WHITE = '#FFFFFFFF'
INK = '#3A2A5AFF'

RARITY = {
    'R': ('#8fb7e8', '#d9ecff', '#5a7fb8'),
    'SR': ('#f2b94a', '#fff2c4', '#b87a18'),
    'UR': ('#d97cf0', '#ffe3fb', '#7a3cc8'),
}
GROUPS = {'truv': ('#ff6fa8', '#ffd1e4', 'Lumina'), 'plomre': ('#4f6fff', '#cfd8ff', 'Starlit'),
          'other': ('#9a9a9a', '#e4e4e4', 'Others')}


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'w', encoding='utf-8') as f:
        f.write(text)


def strip_svg(rarity, variant):
    c, light, deep = RARITY[rarity]
    stars = {'R': 1, 'SR': 2, 'UR': 3}[rarity]
    star = ''.join(
        f'<path transform="translate({75 + (i - (stars - 1) / 2) * 34},{330}) scale(0.9)" d="M0,-16 L4.7,-5 L16,-5 L7,2 L10,14 L0,7 L-10,14 L-7,2 L-16,-5 L-4.7,-5Z" fill="#ffffff"/>'
        for i in range(stars))
    motif = ('<circle cx="75" cy="170" r="46" fill="none" stroke="#ffffff" stroke-width="5" opacity="0.8"/>'
             '<path d="M75,122 L86,160 L124,170 L86,180 L75,218 L64,180 L26,170 L64,160Z" fill="#ffffff" opacity="0.9"/>')
    if variant == 2:
        motif = ('<rect x="37" y="132" width="76" height="76" rx="10" transform="rotate(45 75 170)" fill="none" stroke="#ffffff" stroke-width="5"/>'
                 '<circle cx="75" cy="170" r="14" fill="#ffffff"/>')
    return f'''<svg xmlns="http://www.w3.org/2000/svg" width="150" height="420" viewBox="0 0 150 420">
<defs><linearGradient id="g" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="{light}"/><stop offset="0.55" stop-color="{c}"/><stop offset="1" stop-color="{deep}"/></linearGradient></defs>
<rect x="4" y="4" width="142" height="412" rx="14" fill="url(#g)" stroke="#ffffff" stroke-width="6"/>
<rect x="16" y="16" width="118" height="388" rx="8" fill="none" stroke="#ffffff" stroke-width="2" opacity="0.6"/>
{motif}
<text x="75" y="280" font-family="DejaVu Sans" font-weight="bold" font-size="40" fill="#ffffff" text-anchor="middle">{rarity}</text>
{star}
</svg>
'''


def art():
    out = os.path.join(REVEAL, 'art')
    for rarity in RARITY:
        write(os.path.join(out, f'strip_{rarity.lower()}.svg'), strip_svg(rarity, 1))
    write(os.path.join(out, 'strip_sr2.svg'), strip_svg('SR', 2))
    write(os.path.join(out, 'strip_light.svg'), '''<svg xmlns="http://www.w3.org/2000/svg" width="150" height="420" viewBox="0 0 150 420">
<defs><linearGradient id="l" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#ffffff" stop-opacity="0"/><stop offset="0.5" stop-color="#ffffff" stop-opacity="0.55"/><stop offset="1" stop-color="#ffffff" stop-opacity="0"/></linearGradient></defs>
<rect x="4" y="4" width="142" height="412" rx="14" fill="url(#l)"/></svg>
''')
    write(os.path.join(out, 'white_bg.svg'), '''<svg xmlns="http://www.w3.org/2000/svg" width="1920" height="1080" viewBox="0 0 1920 1080">
<defs><radialGradient id="w" cx="0.5" cy="0.45" r="0.75"><stop offset="0" stop-color="#ffffff"/><stop offset="0.6" stop-color="#f3ecff"/><stop offset="1" stop-color="#d9cdf5"/></radialGradient></defs>
<rect width="1920" height="1080" fill="url(#w)"/>
<g fill="#ffffff" opacity="0.8">''' + ''.join(
        f'<circle cx="{(i * 337) % 1920}" cy="{(i * 211) % 1080}" r="{2 + i % 4}"/>' for i in range(60)) + '''</g></svg>
''')
    write(os.path.join(out, 'iris_ring.svg'), '''<svg xmlns="http://www.w3.org/2000/svg" width="900" height="900" viewBox="0 0 900 900">
<defs><radialGradient id="i" cx="0.5" cy="0.5" r="0.5"><stop offset="0.55" stop-color="#ffffff" stop-opacity="0"/><stop offset="0.8" stop-color="#ffffff" stop-opacity="0.7"/><stop offset="1" stop-color="#ffffff" stop-opacity="0"/></radialGradient></defs>
<circle cx="450" cy="450" r="450" fill="url(#i)"/>
<path d="M450,40 L470,430 L860,450 L470,470 L450,860 L430,470 L40,450 L430,430Z" fill="#ffffff" opacity="0.55"/></svg>
''')
    write(os.path.join(out, 'serif_bubble.svg'), '''<svg xmlns="http://www.w3.org/2000/svg" width="1200" height="220" viewBox="0 0 1200 220">
<rect x="6" y="6" width="1188" height="208" rx="40" fill="#ffffff" fill-opacity="0.92" stroke="#c9a8ff" stroke-width="6"/>
<path d="M120,214 L160,214 L130,250" fill="#ffffff"/></svg>
''')
    write(os.path.join(out, 'name_plate.svg'), '''<svg xmlns="http://www.w3.org/2000/svg" width="760" height="200" viewBox="0 0 760 200">
<defs><linearGradient id="n" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="#ffffff" stop-opacity="0.96"/><stop offset="1" stop-color="#ffffff" stop-opacity="0.75"/></linearGradient></defs>
<path d="M30,6 H740 L714,194 H6 Z" fill="url(#n)" stroke="#ffffff" stroke-width="4"/></svg>
''')
    write(os.path.join(out, 'type_band.svg'), '''<svg xmlns="http://www.w3.org/2000/svg" width="760" height="16" viewBox="0 0 760 16">
<rect width="760" height="16" rx="8" fill="#ffffff"/></svg>
''')
    write(os.path.join(out, 'front_frame.svg'), '''<svg xmlns="http://www.w3.org/2000/svg" width="1000" height="1000" viewBox="0 0 1000 1000">
<rect x="10" y="10" width="980" height="980" rx="40" fill="none" stroke="#ffffff" stroke-width="14"/>
<rect x="34" y="34" width="932" height="932" rx="26" fill="none" stroke="#ffffff" stroke-width="3" opacity="0.7"/></svg>
''')
    write(os.path.join(out, 'awakening_mark.svg'), '''<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">
<path d="M32,4 L40,24 L60,32 L40,40 L32,60 L24,40 L4,32 L24,24Z" fill="#ffd54a" stroke="#ffffff" stroke-width="3"/></svg>
''')
    write(os.path.join(out, 'tap_hint.svg'), '''<svg xmlns="http://www.w3.org/2000/svg" width="360" height="64" viewBox="0 0 360 64">
<rect x="2" y="2" width="356" height="60" rx="30" fill="#2a1a4a" fill-opacity="0.55"/></svg>
''')


def bundle():
    out = os.path.join(REVEAL, 'bundle', 'GachaPlay')
    for key, (c, light, name) in GROUPS.items():
        write(os.path.join(out, 'UI', 'Group', f'gacha_play_base_{key}.svg'), f'''<svg xmlns="http://www.w3.org/2000/svg" width="1920" height="360" viewBox="0 0 1920 360">
<defs><linearGradient id="b" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{c}" stop-opacity="0"/><stop offset="0.5" stop-color="{c}" stop-opacity="0.55"/><stop offset="1" stop-color="{c}" stop-opacity="0.9"/></linearGradient></defs>
<rect width="1920" height="360" fill="url(#b)"/>
<path d="M0,200 C480,140 1440,260 1920,190" fill="none" stroke="{light}" stroke-width="6" opacity="0.8"/></svg>
''')
    for gid, key in ((1, 'truv'), (2, 'plomre'), (9999, 'other')):
        c, light, name = GROUPS[key]
        write(os.path.join(out, 'UnitLogo', f'gacha_play_unit_{gid}.svg'), f'''<svg xmlns="http://www.w3.org/2000/svg" width="360" height="140" viewBox="0 0 360 140">
<rect x="6" y="14" width="348" height="112" rx="56" fill="{c}" stroke="#ffffff" stroke-width="6"/>
<text x="180" y="90" font-family="DejaVu Sans" font-weight="bold" font-style="italic" font-size="52" fill="#ffffff" text-anchor="middle">{name}</text></svg>
''')
    for number, key in (('000', 'other'), ('001', 'truv'), ('002', 'plomre')):
        c, light, name = GROUPS[key]
        rays = ''.join(f'<path d="M960,540 L{960 + 1400 * __import__("math").cos(a / 12 * 6.2832):.0f},{540 + 1400 * __import__("math").sin(a / 12 * 6.2832):.0f} L{960 + 1400 * __import__("math").cos((a + 0.5) / 12 * 6.2832):.0f},{540 + 1400 * __import__("math").sin((a + 0.5) / 12 * 6.2832):.0f}Z" fill="{light}" opacity="0.35"/>' for a in range(12))
        write(os.path.join(out, 'Prefab', 'Bg', f'gachaplay_bg_{number}_pic.svg'), f'''<svg xmlns="http://www.w3.org/2000/svg" width="1920" height="1080" viewBox="0 0 1920 1080">
<defs><radialGradient id="p" cx="0.5" cy="0.5" r="0.7"><stop offset="0" stop-color="#ffffff"/><stop offset="0.5" stop-color="{light}"/><stop offset="1" stop-color="{c}"/></radialGradient></defs>
<rect width="1920" height="1080" fill="url(#p)"/>{rays}</svg>
''')
        write(os.path.join(REVEAL, 'playbg', f'GachaPlayBg_{number}.json'), json.dumps({
            'name': f'GachaPlayBg_{number}', 'rect': {'anchorMin': [0, 0], 'anchorMax': [1, 1], 'sizeDelta': [0, 0]},
            'children': [{'name': 'Image', 'rect': {'anchorMin': [0, 0], 'anchorMax': [1, 1], 'sizeDelta': [0, 0]},
                          'components': [{'type': 'CanvasRenderer'}, {'type': 'Image', 'm_Sprite':
                                          f'BundleObjects/GachaPlay/Prefab/Bg/gachaplay_bg_{number}_pic', 'm_RaycastTarget': False}]}]},
            indent=1) + '\n')


# ---- the signatures ----

def sign_svg(name, color, dark):
    # The given name in a slanted hand, a looping flourish under it and a star at its end; a
    # white edge keeps it legible over any illustration.
    given = name.split()[0]
    flourish = 'M34,156 C110,182 236,178 318,136 C344,122 356,100 340,96 C318,92 314,126 348,140 C364,146 378,144 388,136'
    star = 'M0,-15 L4.4,-4.6 L15,-4.6 L6.5,2 L9.6,13 L0,6.6 L-9.6,13 L-6.5,2 L-15,-4.6 L-4.4,-4.6Z'
    return f'''<svg xmlns="http://www.w3.org/2000/svg" width="800" height="400" viewBox="0 0 400 200">
<g stroke-linecap="round" stroke-linejoin="round" fill="none">
<path d="{flourish}" stroke="#ffffff" stroke-width="13"/>
<path d="{flourish}" stroke="#{dark}" stroke-width="5"/>
</g>
<g transform="translate(200,118) skewX(-14)">
<text x="0" y="0" font-family="DejaVu Serif" font-style="italic" font-weight="bold" font-size="92" text-anchor="middle"
 fill="#ffffff" stroke="#ffffff" stroke-width="14" stroke-linejoin="round">{given}</text>
<text x="0" y="0" font-family="DejaVu Serif" font-style="italic" font-weight="bold" font-size="92" text-anchor="middle"
 fill="#{color}" stroke="#{dark}" stroke-width="2.5" stroke-linejoin="round">{given}</text>
</g>
<path transform="translate(372,58) rotate(12)" d="{star}" fill="#{color}" stroke="#ffffff" stroke-width="4" stroke-linejoin="round"/>
</svg>
'''


def signs():
    out = os.path.join(REVEAL, 'sign')
    rows = csv.DictReader(open(os.path.join(HERE, '..', '..', 'mst', 'character.csv'), encoding='utf-8'))
    for row in rows:
        cid = int(row['id'])
        write(os.path.join(out, f'sign_{cid}.svg'), sign_svg(row['name'], row['image_color'], row['image_color_dark']))
        # The signature is drawn on the reveal's canvas; it holds no world sprites, so moving
        # them above a canvas (SetOrder) leaves it as it is.
        template = {
            'name': f'SignAnimation_{cid:05d}', 'rect': {'anchorMin': [0, 0], 'anchorMax': [1, 1], 'sizeDelta': [0, 0]},
            'components': [{'type': 'Animator'}, {'type': 'Lumeva.Scenes.Gacha.SignAnimation', 'm_spriteRenderers': [],
                                                  'm_spriteMasks': [], 'm_animator': '.'}],
            'children': [{'name': 'Sign', 'rect': {'anchorMin': [0, 0], 'anchorMax': [1, 1], 'sizeDelta': [0, 0]},
                          'components': [{'type': 'CanvasRenderer'}, {'type': 'Image', 'm_Sprite':
                                         f'BundleObjects/GachaPlay/Prefab/SignAnimation/sign_{cid}', 'm_RaycastTarget': False,
                                         'm_PreserveAspect': True}]}]}
        write(os.path.join(out, f'SignAnimation_{cid:05d}.json'), json.dumps(template, indent=1) + '\n')


# ---- the scene's template ----

def node(name, pos=(0, 0), size=(100, 100), comps=None, children=None, anchor=None, active=True, scale=None):
    rect = {'anchoredPosition': list(pos), 'sizeDelta': list(size)}
    if anchor:
        rect['anchorMin'], rect['anchorMax'] = list(anchor[0]), list(anchor[1])
    if scale:
        rect['scale'] = list(scale)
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


def text(name, value='', pos=(0, 0), size=(300, 50), font=32, color=INK, align='Center', rich=True, bold=False):
    t = {'type': 'Text', 'm_text': value, 'm_Color': color, 'm_fontSize': font, 'm_textAlignment': align, 'm_RaycastTarget': False,
         'm_enableAutoSizing': True, 'm_fontSizeMin': max(12, font // 2), 'm_fontSizeMax': font}
    if not rich:
        t['m_isRichText'] = False
    return node(name, pos, size, [{'type': 'CanvasRenderer'}, t, {'type': 'Tarsk.TextMeshUI'}])


def timeline(states):
    # Animator states: (name, length, loop, [(time, function, string)]).
    return [{'type': 'Animator'}, {'type': 'Lumeva.Scenes.Gacha.RevealTimeline', 'm_States': [
        {'m_Name': n, 'm_Length': length, 'm_Loop': loop, 'm_Events': [
            {'m_Time': t, 'm_Function': f, 'm_String': s} for (t, f, s) in events]} for (n, length, loop, events) in states]}]


def player(states, lite=False):
    kind = 'Tarsk.AnimatorPlayerLite' if lite else 'Tarsk.AnimatorPlayer'
    if lite:
        infos = [{'m_StateName': n, 'm_Layer': 0} for (n, *_rest) in states]
    else:
        infos = [{'StateName': n, 'Layer': 0} for (n, *_rest) in states]
    return timeline(states) + [{'type': kind, 'm_Animator': '@.', 'm_StateInfoList': infos}]


def bottom(n):
    # Along the bottom edge, as wide as the screen.
    n['rect']['anchorMin'], n['rect']['anchorMax'] = [0, 0], [1, 0]
    return n


def tap_area(name):
    return stretch(name, [{'type': 'CanvasRenderer'}, {'type': 'Image', 'm_Color': '#FFFFFF00', 'm_RaycastTarget': True},
                          {'type': 'Tarsk.ButtonEvent'}], active=False)


def movie(name):
    return stretch(name, [{'type': 'Tarsk.MoviePlayer'}, {'type': 'Lumeva.Scenes.Gacha.GachaMovieAnimation',
                                                          'm_player': '@.', 'm_screen': '@Screen', 'm_image': '@Screen'}],
                   [stretch('Screen', [{'type': 'CanvasRenderer'}, {'type': 'RawImage', 'm_RaycastTarget': False}], active=False)])


STAR_PATHS = ['Status/Stars/#0', 'Status/Stars/#1', 'Status/Stars/#2']


def flip(name, rarity):
    c, light, deep = RARITY[rarity]
    # The card's sound comes by event key through the scene's sound container (sound_container()).
    event = GET_EVENTS[rarity][0]
    stars = node('Stars', (0, 0), (150, 44), [{'type': 'Tarsk.DataNode.RarityStarIcon', 'm_starList': [
        f'@#{i}' for i in range(3)]}], [image('Star', 'UI/Nodes/rarity_star', ((i - 1) * 48, 0), (44, 44)) for i in range(3)])
    front_children = [
        stretch('Background', [{'type': 'CanvasRenderer'}, {'type': 'Image', 'm_RaycastTarget': False}], active=False),
        bottom(image('GroupBase', None, (0, 180), (0, 360))),
        image('Shadow', None, (-255, 14), (860, 860), '#FFFFFF66', preserve=True),
        image('Main', None, (-280, 34), (840, 840), preserve=True),
        image('Frame', 'UI/Gacha/Reveal/front_frame', (-280, 34), (880, 880)),
        image('Plate', 'UI/Gacha/Reveal/name_plate', (560, -230), (760, 200)),
        image('TypeBand', 'UI/Gacha/Reveal/type_band', (560, -336), (700, 16)),
        image('NameIcon', None, (330, -150), (200, 60), preserve=True, active=False),
        text('CardName', '', (580, -190), (640, 56), 44, INK, 'Left'),
        text('CharaName', '', (580, -262), (640, 60), 38, '#6A4AB8FF', 'Left'),
        node('Status', (520, -60), (300, 60), [{'type': 'Tarsk.CardDataNode'}], [
            image('TypeIcon', None, (-110, 0), (64, 64), extra=[dict({'type': 'Tarsk.DataNode.CardTypeIcon'}, **{k: 'UI/Nodes/Tables/CardTypeIcon' for k in ('m_table', 'm_table_None', 'm_TableRare', 'm_TableSrare', 'm_TableUrare')})]),
            stars]),
        node('Logo', (600, 300), (360, 140), children=[image('Image', None, (0, 0), (360, 140), preserve=True)], active=False),
        image('New', 'UI/Gacha/new_mark', (70, 420), (150, 70), active=False),
        node('Sign', (-60, -296), (360, 180), active=False),
        node('Awakening', (520, 60), (400, 70), active=False, children=[
            # The marks keep their own size (a picture has no preferred size to lay out by).
            node('Grid', (0, 0), (400, 70), [{'type': 'HorizontalLayoutGroup', 'm_Spacing': 8, 'm_ChildAlignment': 'MiddleCenter',
                                              'm_ChildForceExpandWidth': False, 'm_ChildForceExpandHeight': False,
                                              'm_ChildControlWidth': False, 'm_ChildControlHeight': False}]),
            image('Mark', 'UI/Gacha/Reveal/awakening_mark', (0, 0), (64, 64), active=False,
                  extra=player([('Play', 0.5, False, [(0.05, 'AnimationEvent_PlaySound', '')]), ('Stay', 0.0, False, [])]))]),
        node('Hint', (0, -492), (360, 64), children=[image('Plate', 'UI/Gacha/Reveal/tap_hint', (0, 0), (360, 64)),
                                                     text('Label', 'タップで次へ', (0, 0), (320, 50), 28, WHITE)]),
    ]
    front = stretch('Front', [], front_children, active=False)
    front['components'] = player([('Reveal', 0.6, False, [(0.0, 'OnAnimationEvent', event), (0.4, 'AnimationEvent_PlayVoice', '')])]) + [
        {'type': 'Lumeva.Scenes.Gacha.EventReceiver'}]
    overlay = stretch('Overlay', player([
        ('IrisIn', 0.8, False, [(0.0, 'AnimationEvent_PlaySoundKey', 'GachaPlayScene_Se_Shutter')]),
        ('Idle', 0.0, False, []),
        ('Serif', 2.4, False, [(0.2, 'AnimationEvent_PlayVoice', ''), (0.5, 'AnimationEvent_NotifyVoid', ''),
                               (2.4, 'AnimationEvent_NotifyEnd', '')])], lite=True), [
        image('Iris', 'UI/Gacha/Reveal/iris_ring', (0, 0), (900, 900)),
        image('Serif', 'UI/Gacha/Reveal/serif_bubble', (0, -330), (1200, 220), active=False,
              children=[text('Text', '', (0, 0), (1100, 170), 44, INK, 'Center', rich=False)])])
    comp = {'type': 'Lumeva.Scenes.Gacha.CardFlipEffectSequence', 'm_tapEvent': '@Tap', 'm_cardDataNode': '@Front/Status',
            'm_mainImage': '@Front/Main', 'm_shadowImage': '@Front/Shadow', 'm_charaNameImage': '@Front/NameIcon',
            'm_EventReceiver': '@Front', 'm_frontUi': '@Front', 'm_bandLogoRoot': '@Front/Logo', 'm_bandLogoImage': '@Front/Logo/Image',
            'm_movieUiAnim': '@Overlay', 'm_serifText': '@Overlay/Serif/Text', 'm_charaNameText': '@Front/CharaName',
            'm_cardNameText': '@Front/CardName', 'm_signRoot': '@Front/Sign', 'm_newRoot': '@Front/New', 'm_frontUiAnim': '@Front',
            'm_backgroundImage': '@Front/Background', 'm_skillBase': '@Front/TypeBand', 'm_groupBase': '@Front/GroupBase',
            'm_blackBg': '@Black', 'm_awakeningUi': '@Front/Awakening', 'm_awakeningGridTransform': '@Front/Awakening/Grid',
            'm_awakeningAnimPrefab': '@Front/Awakening/Mark'}
    return stretch(name, [comp], [image('Black', None, (0, 0), (4000, 4000), '#000000FF', active=False), overlay, front,
                                  tap_area('Tap')], active=False)


# The event keys of the card fronts and the sound keys whose sounds they play.
GET_EVENTS = {'R': ('GetR', 'GachaPlayScene_Se_GetR'), 'SR': ('GetSR', 'GachaPlayScene_Se_GetSR'),
              'UR': ('GetUR', 'GachaPlayScene_Se_GetUR')}


def sound_container():
    # The sound-effect ids of the sound keys, from content/mst/sound_key.csv.
    rows = csv.DictReader(open(os.path.join(HERE, '..', '..', 'mst', 'sound_key.csv'), encoding='utf-8'))
    ids = {r['key']: int(r['master_sound_id']) for r in rows if r['sound_type'] == 'SE'}
    return {'type': 'Lumeva.Scenes.Gacha.SoundContainer',
            'm_list': [{'m_eventKey': event, 'm_soundId': ids[key]} for (event, key) in GET_EVENTS.values()]}


def card_list():
    strips = []
    for i in range(10):
        x = (i - 4.5) * 172
        strips.append(node(f'Strip{i}', (x, 0), (150, 420), [{'type': 'Lumeva.Scenes.Gacha.GachaEffectCardFlip', 'm_flipAnimation': '@.',
                                                               'm_cardStrip': '@Strip', 'm_cardStripLight': '@Strip/Light'}]
                           + player([('FlipR', 0.3, False, [(0.0, 'AnimationEvent_PlaySound', '')]),
                                     ('FlipSR', 0.35, False, [(0.0, 'AnimationEvent_PlaySound', '')]),
                                     ('FlipUR', 0.45, False, [(0.0, 'AnimationEvent_PlaySound', '')])]),
                           [image('Strip', None, (0, 0), (150, 420), active=False,
                                  children=[image('Light', 'UI/Gacha/Reveal/strip_light', (0, 0), (150, 420))])]))
    caches = [{'m_rarity': r, 'm_sprite': f'UI/Gacha/Reveal/strip_{s}'} for (r, s) in
              (('R', 'r'), ('SR', 'sr'), ('SR', 'sr2'), ('UR', 'ur'))]
    comp = {'type': 'Lumeva.Scenes.Gacha.CardListSequence', 'm_cardItems': [f'@Strips/Strip{i}' for i in range(10)],
            'm_spriteCaches': caches, 'm_bgImage': '@Bg', 'm_animatorPlayer': '@Anim', 'm_tapEvent': '@Tap', 'm_duration': 0.2}
    return stretch('CardList', [comp], [
        stretch('Bg', [], active=False),
        node('Anim', (0, 0), (10, 10), player([('In', 0.5, False, [(0.0, 'AnimationEvent_PlaySoundKey', 'GachaPlayScene_Se_MultiPhotoIn')])])),
        node('Strips', (0, 20), (1760, 440), children=strips),
        tap_area('Tap')], active=False)


def tap_wait():
    # A looping wait until a tap, with its exit; on the shared movie.
    return stretch('TapWait', [{'type': 'Lumeva.Scenes.Gacha.TapWaitEffectSequence', 'm_moviePlayer': 'SharedMovie',
                               'm_animatorPlayer': '@Loop', 'm_tapEvent': '@Tap'}], [
        node('Loop', (0, -380), (600, 80), player([('Wait', 1.2, True, []), ('Exit', 0.3, False, [(0.3, 'AnimationEvent_NotifyEnd', '')])], lite=True),
             [text('Text', 'TAP', (0, 0), (600, 80), 44, WHITE, bold=True)]),
        tap_area('Tap')], active=False)


def card_movie():
    return stretch('CardMovie', [{'type': 'Tarsk.MoviePlayer'}, {'type': 'Lumeva.Scenes.Gacha.CardMovieUI', 'm_player': '@.',
                                                                 'm_screen': '@Screen', 'm_image': '@Screen'}],
                   [stretch('Screen', [{'type': 'CanvasRenderer'}, {'type': 'RawImage', 'm_RaycastTarget': False}], active=False)])


def scene():
    intro = stretch('Intro', [{'type': 'Lumeva.Scenes.Gacha.MoviePlayEffectSequence', 'm_animatorPlayer': '@Overlay',
                               'm_tapEvent': '@Tap'}], [
        node('Overlay', (0, 0), (900, 900), player([('In', 0.8, False, [(0.0, 'AnimationEvent_PlaySound', '')])], lite=True),
             [image('Glow', 'UI/Gacha/play_glow', (0, 0), (900, 900))]),
        tap_area('Tap')])
    skip = image('Skip', 'UI/Gacha/pill_button', (-160, -80), (240, 80), extra=[{'type': 'Tarsk.ButtonEvent'}], raycast=True,
                 active=False, children=[text('Label', 'スキップ', (0, 4), (220, 60), 30, '#6A4AB8FF')])
    skip['rect']['anchorMin'] = skip['rect']['anchorMax'] = [1, 1]
    root = {'name': 'GachaPlayScene', 'rect': {}, 'components': [
        {'type': 'Canvas', 'm_SortingOrder': 30},
        {'type': 'CanvasScaler', 'm_UiScaleMode': 1, 'm_ReferenceResolution': [1920, 1080], 'm_ScreenMatchMode': 1},
        {'type': 'GraphicRaycaster'},
        {'type': 'Lumeva.GachaPlayScene', 'm_1stEffectSequence': '@Intro', 'm_2ndEffectSequence': '@CardList',
         'm_4thEffectSequences': ['@FlipR', '@FlipSR', '@FlipUR'], 'm_sharedAnimation': '@SharedMovie',
         'm_serifMovieAnimation': '@SerifMovie', 'm_skipEvent': '@Skip', 'm_whiteBgImage': '@WhiteBg',
         'm_soundContainer': '@.'},
        sound_container()],
        'children': [
            stretch('Bg', [{'type': 'CanvasRenderer'}, {'type': 'Image', 'm_Sprite': 'UI/Gacha/play_bg', 'm_RaycastTarget': False}]),
            stretch('WhiteBg', [{'type': 'CanvasRenderer'}, {'type': 'Image', 'm_Sprite': 'UI/Gacha/Reveal/white_bg',
                                                             'm_RaycastTarget': False}], active=False),
            movie('SharedMovie'), movie('SerifMovie'), card_movie(), intro, tap_wait(), card_list(),
            flip('FlipR', 'R'), flip('FlipSR', 'SR'), flip('FlipUR', 'UR'), skip]}
    resolve(root, [])
    write(os.path.join(SCENES, 'GachaPlayScene.json'), json.dumps(root, indent=1, ensure_ascii=False) + '\n')


def resolve(n, path):
    # References written "@rel" are relative to the object holding the component; the
    # template's are paths from the root.
    def fix(v):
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
        resolve(child, path + [child['name']])


if __name__ == '__main__':
    art()
    bundle()
    signs()
    scene()
