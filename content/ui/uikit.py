# Helpers of the template scripts (make_*.py beside the screens): scene objects, images, texts and
# SVG files in the layout the client's templates use. A script imports it with
#   sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
#   from uikit import node, stretch, image, text, write_svg
import os

INK = '#4A3A48FF'


def node(name, pos=(0, 0), size=(100, 100), comps=None, children=None, anchor=None, pivot=None, active=True):
    rect = {'anchoredPosition': list(pos), 'sizeDelta': list(size)}
    if anchor:
        rect['anchorMin'], rect['anchorMax'] = list(anchor[0]), list(anchor[1])
    if pivot:
        rect['pivot'] = list(pivot)
    n = {'name': name, 'rect': rect, 'components': comps or []}
    if children:
        n['children'] = children
    if not active:
        n['active'] = False
    return n


def stretch(name, comps=None, children=None, active=True):
    n = {'name': name, 'rect': {'anchorMin': [0, 0], 'anchorMax': [1, 1], 'sizeDelta': [0, 0]}, 'components': comps or [],
         'children': children or []}
    if not active:
        n['active'] = False
    return n


def image(name, sprite=None, pos=(0, 0), size=(100, 100), color=None, children=None, extra=None, raycast=False, anchor=None,
          active=True, fill=False):
    img = {'type': 'Image', 'm_RaycastTarget': raycast}
    if sprite:
        img['m_Sprite'] = sprite
    if color:
        img['m_Color'] = color
    comps = [{'type': 'CanvasRenderer'}, img] + (extra or [])
    if fill:
        return stretch(name, comps, children, active)
    return node(name, pos, size, comps, children, anchor, active=active)


# A text of the client's own: no rich text, auto-sized down to half its size unless `auto` is off.
def text(name, value='', pos=(0, 0), size=(300, 50), font=32, color=INK, align='Left', text_id=None, wrap=False, auto=True):
    t = {'type': 'Text', 'm_text': value, 'm_Color': color, 'm_fontSize': font, 'm_textAlignment': align, 'm_RaycastTarget': False,
         'm_enableWordWrapping': wrap, 'm_isRichText': False}
    if auto:
        t.update({'m_enableAutoSizing': True, 'm_fontSizeMin': max(12, font // 2), 'm_fontSizeMax': font})
    comps = [{'type': 'CanvasRenderer'}, t, {'type': 'Tarsk.TextMeshUI'}]
    if text_id:
        comps.append({'type': 'Tarsk.TextIdAdapter', 'm_TextId': text_id})
    return node(name, pos, size, comps)


def write_svg(folder, name, w, h, body):
    with open(os.path.join(folder, name + '.svg'), 'w') as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n{body}</svg>\n')


# A button: an image with a button event and a centred white label.
def label_button(name, sprite, label, pos, size=(220, 80), font=30, children=None, extra=None):
    kids = [text(name + 'Label', label, (0, 2), (size[0] - 24, size[1] - 16), font, '#FFFFFFFF', 'Center')] + (children or [])
    return image(name, sprite, pos, size, extra=[{'type': 'Tarsk.ButtonEvent'}] + (extra or []), raycast=True, children=kids)


# A template root with its own canvas at the reference size.
def canvas_root(name, comps, children, order=0):
    return {'name': name, 'rect': {}, 'components': [
        {'type': 'Canvas', 'm_SortingOrder': order},
        {'type': 'CanvasScaler', 'm_UiScaleMode': 1, 'm_ReferenceResolution': [1920, 1080], 'm_ScreenMatchMode': 1},
        {'type': 'GraphicRaycaster'}] + comps, 'children': children}


# The first object named `name` in the tree under `root` (depth first), None without one.
def find(root, name):
    if root['name'] == name:
        return root
    for c in root.get('children', []):
        found = find(c, name)
        if found:
            return found
    return None


# Turns every component field written "@Name" into the path of the object Name from the root:
# the first one found under the component's own object, else anywhere in the template.
def resolve(root):
    def walk(n, path, out):
        out.append((n, path))
        for c in n.get('children', []):
            walk(c, (path + '/' if path else '') + c['name'], out)
        return out

    everything = walk(root, '', [])
    paths = {id(n): p for n, p in everything}

    def find(name, within):
        for n, p in walk(within, paths[id(within)], []):
            if n['name'] == name:
                return p
        for n, p in everything:
            if n['name'] == name:
                return p
        raise SystemExit('no object named ' + name)

    def fix(value, owner):
        if isinstance(value, str) and value.startswith('@'):
            return find(value[1:], owner) or '.'
        if isinstance(value, list):
            return [fix(v, owner) for v in value]
        return value

    for n, _ in everything:
        for comp in n['components']:
            for k in list(comp.keys()):
                comp[k] = fix(comp[k], n)
    return root


# The background of a screen shown over a blurred still of the screen below (StaticBluredScreen
# with the blur material `material`); it covers the screen below (the screen stays hidden until it has its still).
def blurred_background(name='Blur', material='UI/MusicSelect/screen_blur.json'):
    return stretch(name, [{'type': 'CanvasRenderer'},
                          {'type': 'StaticBluredScreen', 'm_RaycastTarget': False, 'm_Blur': 3,
                           'm_Iterations': 3, 'm_EffectMaterial': material}])


# The "Open", "ReOpen" and "Close" states of an in-out animator (Lumeva.InOutAnimatorsController)
# on the object holding them: the objects of `targets` (path, resting y) rise into place and sink
# away by `rise`.
def in_out_clips(targets, rise=60, time=0.25):
    def track(path, y, a, b):
        return {'m_Target': path, 'm_Property': 'y', 'm_Keys': [{'m_Time': 0, 'm_Value': y + a}, {'m_Time': time, 'm_Value': y + b}]}

    def state(name, a, b):
        return {'m_Name': name, 'm_Length': time, 'm_Loop': False, 'm_Tracks': [track(p, y, a, b) for p, y in targets]}
    return [{'type': 'Animator'},
            {'type': 'Tarsk.KeyframeClips', 'm_States': [state('Open', -rise, 0), state('ReOpen', -rise // 2, 0), state('Close', 0, -rise)]},
            {'type': 'Lumeva.InOutAnimatorsController', 'animators': ['.']}]


# The character image icon's parts (Lumeva.UI.CharaImageIcon), added to the icon's node `icon`
# at `path` whose picture is its child `picture`: the background behind everything, the frame over
# the picture, a loading cover, and at the icon's design size of 256 units, scaled to the icon, the
# rarity mark and the level label on its strip. Frames and backgrounds come from the lane card
# icons' atlas, the rarity marks from the gacha's badges. An icon that has its frame already is
# left as it is.
CHARA_ICON_ATLAS = 'UI/Live/chara_icon.spriteatlas'
CHARA_ICON_RARITIES = 'UI/Nodes/Tables/RarityBadge'


def add_chara_icon_parts(icon, path, width, height):
    comp = next(c for c in icon['components'] if c['type'] == 'Lumeva.UI.CharaImageIcon')
    if 'm_Frame' in comp:
        return False
    design = 256
    parts = node('Parts', (0, 0), (design, design), children=[
        image('Rarity', None, (-68, 98), (100, 42)),
        image('LevelBg', None, (0, -100), (232, 44), '#2A2030B8', children=[
            text('Level', '', (0, 0), (220, 40), 30, '#FFFFFFFF', 'Center')]),
    ])
    parts['rect']['scale'] = [round(width / design, 4), round(height / design, 4), 1]
    icon.setdefault('children', []).insert(0, image('IconBg', fill=True))
    icon['children'] += [image('IconFrame', fill=True), parts, image('Loading', None, color='#FFFFFF80', fill=True, active=False)]
    comp.pop('m_AtlasFolder', None)
    comp.update({'m_CharacterIconAtlas': CHARA_ICON_ATLAS, 'm_Background': path + '/IconBg', 'm_Frame': path + '/IconFrame',
                 'm_Rarity': path + '/Parts/Rarity', 'm_LevelBg': path + '/Parts/LevelBg', 'm_Level': path + '/Parts/LevelBg/Level',
                 'm_NonStretchItemRoot': path + '/Parts', 'm_Loading': path + '/Loading', 'm_RaritySprites': CHARA_ICON_RARITIES})
    return True
