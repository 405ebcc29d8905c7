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
