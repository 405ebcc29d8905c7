#!/usr/bin/env python3
# Writes the comics' sample pages (content/ui/comic/pages/<image name>.svg, one per row of
# content/mst/comic.csv, built to BundleObjects/Comic/Textures/), the comic dialog's art
# (content/ui/comic/art/, built to UI/Comic/) and its template (content/ui/comic/templates/),
# the comic page of the loading screen in content/ui/scenes/LoadingScene.json, and the comic list
# screen (content/ui/scenes/ComicListScene.json) with the side tab of content/ui/menus/VerticalMenuTab.json.
import csv
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from uikit import canvas_root, image, node, resolve, stretch, text, write_svg  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
MST = os.path.join(HERE, '..', '..', 'mst')
PAGES = os.path.join(HERE, 'pages')
ART = os.path.join(HERE, 'art')
TEMPLATES = os.path.join(HERE, 'templates')
LOADING = os.path.join(HERE, '..', 'scenes', 'LoadingScene.json')
LIST_SCENE = os.path.join(HERE, '..', 'scenes', 'ComicListScene.json')
SIDE_TAB = os.path.join(HERE, '..', 'menus', 'VerticalMenuTab.json')
GROUP = {'1': ('#FF6FA8', '#FFE3EE'), '2': ('#4F6FFF', '#E3E9FF')}
LINES = [('おはよう！', 'いい天気！', 'はしろう！', 'ゴール！'), ('れんしゅう…', 'ドレミ♪', 'あれ？', 'できた！'),
         ('ほし、みえる？', 'あっち！', 'ながれぼし！', 'ねがいごと…'), ('いしょうが…', 'やぶれた！', 'ぬいぬい', 'ばっちり！'),
         ('ゆきだ！', 'えいっ', 'つめたい！', 'ゆきだるま'), ('つづく…', 'たのしみ', 'まってて', 'またね！')]


def figure(x, y, color, mood):
    mouth = 'M-14 14q14 12 28 0' if mood else 'M-12 18h24'
    return (f'<g transform="translate({x},{y})"><path d="M-70 100q70-90 140 0v90h-140z" fill="{color}"/>'
            f'<circle r="58" fill="#FBE3D2" stroke="#5A3C4A" stroke-width="4"/><path d="M-60-6q6-64 60-66 54 2 60 66-30-34-60-30-30-4-60 30z" '
            f'fill="{color}"/><circle cx="-20" cy="0" r="7" fill="#3A2A3A"/><circle cx="20" cy="0" r="7" fill="#3A2A3A"/>'
            f'<path d="{mouth}" fill="none" stroke="#C0486A" stroke-width="4" stroke-linecap="round"/></g>')


def page(n, group, title):
    color, tint = GROUP.get(group, ('#9A9A9A', '#F0F0F0'))
    lines = LINES[(n - 1) % len(LINES)]
    body = [f'<rect width="1600" height="900" fill="#FFFDF8"/>',
            f'<text x="800" y="62" font-family="sans-serif" font-size="44" font-weight="bold" text-anchor="middle" fill="#5A3C4A">{title}</text>']
    for i, line in enumerate(lines):
        x = 40 + i * 390
        body.append(f'<rect x="{x}" y="100" width="360" height="760" rx="10" fill="{tint}" stroke="#5A3C4A" stroke-width="6"/>')
        body.append(f'<circle cx="{x + 300}" cy="170" r="{30 + 8 * i}" fill="#FFFFFF" opacity="0.7"/>')
        body.append(figure(x + 180, 560, color, i % 2 == 1 or i == 3))
        body.append(f'<path d="M{x + 40} 210h280a30 30 0 0 1 30 30v80a30 30 0 0 1-30 30h-120l-30 40-10-40h-120a30 30 0 0 1-30-30v-80'
                    f'a30 30 0 0 1 30-30z" fill="#FFFFFF" stroke="#5A3C4A" stroke-width="4"/>')
        body.append(f'<text x="{x + 180}" y="298" font-family="sans-serif" font-size="40" text-anchor="middle" fill="#3A2A3A">{line}</text>')
        body.append(f'<text x="{x + 330}" y="840" font-family="sans-serif" font-size="28" text-anchor="end" fill="#5A3C4A">{i + 1}</text>')
    write_svg(PAGES, 'comic_%04d' % n, 1600, 900, '\n'.join(body) + '\n')


def make_art():
    write_svg(ART, 'arrow', 96, 120, '<path d="M24 12l56 48-56 48" fill="none" stroke="#FFFFFF" stroke-width="18" '
              'stroke-linecap="round" stroke-linejoin="round"/>\n')
    write_svg(ART, 'arrow_left', 96, 120, '<path d="M72 12l-56 48 56 48" fill="none" stroke="#FFFFFF" stroke-width="18" '
              'stroke-linecap="round" stroke-linejoin="round"/>\n')
    write_svg(ART, 'frame', 1440, 900, '<rect x="4" y="4" width="1432" height="892" rx="28" fill="#FFF7FA" stroke="#F7A8CC" '
              'stroke-width="8"/><rect x="4" y="4" width="1432" height="96" rx="28" fill="#F0609F"/><rect x="4" y="72" '
              'width="1432" height="28" fill="#F0609F"/>\n')


def make_list_art():
    write_svg(ART, 'list_bg', 1920, 1080, '<defs><linearGradient id="g" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#FFF1F7"/>'
              '<stop offset="1" stop-color="#E9ECFF"/></linearGradient></defs><rect width="1920" height="1080" fill="url(#g)"/>'
              + ''.join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#FFFFFF" opacity="0.55"/>' for x, y, r in
                        ((160, 940, 120), (1780, 180, 160), (1500, 980, 80), (420, 120, 60), (980, 1040, 50))) + '\n')
    write_svg(ART, 'list_panel', 1400, 840, '<rect x="4" y="4" width="1392" height="832" rx="36" fill="#FFFFFF" fill-opacity="0.82" '
              'stroke="#F7A8CC" stroke-width="6"/>\n')
    write_svg(ART, 'side_panel', 340, 840, '<rect x="4" y="4" width="332" height="832" rx="36" fill="#FFFFFF" fill-opacity="0.7" '
              'stroke="#F7A8CC" stroke-width="6"/>\n')
    write_svg(ART, 'thumb_frame', 420, 250, '<rect x="6" y="10" width="408" height="236" rx="18" fill="#5A3C4A" fill-opacity="0.18"/>'
              '<rect x="3" y="3" width="408" height="236" rx="18" fill="#FFFFFF" stroke="#F0609F" stroke-width="6"/>\n')


# The side tab's template under `name`, its paths moved below `at`.
def side_tab(name, at, pos, size):
    with open(SIDE_TAB, encoding='utf-8') as f:
        tab = json.load(f)
    movable = ('Lumeva.VerticalMenuTab', 'Tarsk.SimpleScroll', 'Tarsk.ScrollRectUI', 'Lumeva.VerticalMenuItem')

    def move(n):
        if n['name'] == 'Icon':  # a group's logo fills the tab (it has no text beside it)
            n['rect']['anchoredPosition'], n['rect']['sizeDelta'] = [0, 4], [224, 80]
        for comp in n['components']:
            if comp['type'] not in movable:
                continue
            for k, v in comp.items():
                if k != 'type' and isinstance(v, str) and v:
                    comp[k] = at if v == '.' else at + '/' + v
        for c in n.get('children', []):
            move(c)
    move(tab)
    tab['name'] = name
    tab['rect']['anchoredPosition'], tab['rect']['sizeDelta'] = list(pos), list(size)
    return tab


def track(target, prop, keys):
    return {'m_Target': target, 'm_Property': prop, 'm_Keys': [{'m_Time': t, 'm_Value': v} for t, v in keys]}


# An object's animator clips: key frames per state, played by its animator player.
def clips(owner, states):
    return [{'type': 'CanvasGroup'}, {'type': 'Animator'},
            {'type': 'Tarsk.KeyframeClips', 'm_States': [{'m_Name': n, 'm_Length': length, 'm_Loop': False, 'm_Tracks': tracks}
                                                         for (n, length, tracks) in states]},
            {'type': 'Tarsk.AnimatorPlayer', 'm_Animator': '@' + owner, 'm_StateInfoList': [{'StateName': n, 'Layer': 0} for (n, _l, _t) in states]}]


def list_scene():
    item = image('Item', None, (0, 0), (420, 250), color='#FFFFFF00', raycast=True, extra=[
        {'type': 'Tarsk.ButtonEvent'},
        {'type': 'Lumeva.Scenes.ComicListScene.ComicListItem', 'm_comicImage': '@Thumbnail', 'm_button': '@Item'}],
        children=[image('Frame', 'UI/Comic/thumb_frame', (0, 0), (420, 250)),
                  image('Thumbnail', None, (-2, 2), (384, 216))])
    content = node('Content', (0, 0), (0, 780), [{'type': 'Tarsk.ScrollContent'}], [item], anchor=((0, 1), (1, 1)), pivot=(0.5, 1))
    view = stretch('View', [{'type': 'CanvasRenderer'}, {'type': 'Image', 'm_Color': '#FFFFFF00', 'm_RaycastTarget': True},
                            {'type': 'RectMask2D'},
                            {'type': 'Tarsk.ScrollRectUI', 'm_Content': '@Content', 'm_Horizontal': False, 'm_Vertical': True,
                             'm_MovementType': 2, 'm_DecelerationRate': 0.2}], [content])
    grid = node('Grid', (0, 0), (1340, 780), [{'type': 'Tarsk.SimpleScroll', 'm_scrollRect': '@View', 'm_scrollContent': '@Content',
                                               'm_prefab': '@Item', 'm_itemSize': 270, 'm_grid': 3}], [view])
    # The tab column and the list play state 0 as the screen enters (held until the wipe is
    # done) and 1 as it leaves; the list plays 2 each time it is filled (it rises into place).
    contents = image('Contents', 'UI/Comic/list_panel', (190, -70), (1400, 840), children=[grid],
                     extra=clips('Contents', [('In', 0.4, [track('', 'alpha', [(0, 0), (0.15, 0), (0.4, 1)]), track('', 'x', [(0, 330), (0.15, 330), (0.4, 190)])]),
                                  ('Out', 0.25, [track('', 'alpha', [(0, 1), (0.25, 0)])]),
                                  ('Change', 0.3, [track('', 'alpha', [(0, 0.2), (0.3, 1)]), track('', 'y', [(0, -110), (0.3, -70)])])]))
    side = image('Side', 'UI/Comic/side_panel', (-730, -70), (340, 840), children=[side_tab('Tabs', 'Side/Tabs', (0, 0), (320, 800))],
                 extra=clips('Side', [('In', 0.35, [track('', 'alpha', [(0, 0), (0.35, 1)]), track('', 'x', [(0, -960), (0.35, -730)])]),
                              ('Out', 0.25, [track('', 'alpha', [(0, 1), (0.25, 0)]), track('', 'x', [(0, -730), (0.25, -960)])])]))
    controller = {'type': 'Lumeva.Scenes.ComicListScene.ComicListController', 'm_scroll': '@Grid', 'm_menuTab': '@Tabs',
                  'm_SideAnimator': '@Side', 'm_ContentsAnimator': '@Contents',
                  'm_comicDialogTemplate': 'UI/Comic/ComicDialog', 'm_dialogRoot': '@Dialogs'}
    root = canvas_root('ComicListScene', [{'type': 'Tarsk.MenuTween'}, controller,
                                          {'type': 'Lumeva.ComicListScene', 'm_menuTween': '.', 'm_controller': '.'}],
                       [image('Background', 'UI/Comic/list_bg', color='#FFFFFFF2', fill=True), side, contents, stretch('Dialogs')], order=10)
    return resolve(root)


def content(path, size, title_font, title_y, picture_size, picture_y):
    name = path.split('/')[-1]
    return node(name, size=size, comps=[{'type': 'Lumeva.ComicContent', 'm_comicTitle': path + '/Title', 'm_comicObject': path + '/Picture',
                                         'm_comicImage': path + '/Picture'}],
                children=[text('Title', '', pos=(0, title_y), size=(size[0] - 120, 70), font=title_font, color='#FFFFFFFF',
                               align='Center'),
                          image('Picture', pos=(0, picture_y), size=picture_size, active=False)])


def dialog():
    return stretch('ComicDialog', comps=[{'type': 'Lumeva.Scenes.ComicListScene.ComicDialog', 'm_escapeButton': 'Panel/Close',
                                          'm_comicContent': 'Panel/Comic', 'm_PrevButton': 'Panel/Prev', 'm_NextButton': 'Panel/Next',
                                          'm_FlickList': ['Panel/Flick']}],
                   children=[image('Backdrop', color='#140A24B8', fill=True, raycast=True),
                             image('Panel', 'UI/Comic/frame', size=(1440, 900), children=[
                                 content('Panel/Comic', (1440, 900), 44, 400, (1200, 675), -12),
                                 node('Flick', size=(1200, 675), pos=(0, -12), comps=[
                                     {'type': 'CanvasRenderer'}, {'type': 'Image', 'm_Color': '#FFFFFF00', 'm_RaycastTarget': True},
                                     {'type': 'Tarsk.InputGestureRect'}]),
                                 image('Prev', 'UI/Comic/arrow_left', pos=(-790, -12), size=(96, 120), raycast=True,
                                       extra=[{'type': 'Tarsk.ButtonEvent'}]),
                                 image('Next', 'UI/Comic/arrow', pos=(790, -12), size=(96, 120), raycast=True,
                                       extra=[{'type': 'Tarsk.ButtonEvent'}]),
                                 image('Close', 'UI/Art/button_gray', pos=(0, -400), size=(280, 76), raycast=True,
                                       extra=[{'type': 'Tarsk.ButtonEvent'}],
                                       children=[text('Label', '閉じる', size=(240, 60), font=32, color='#FFFFFFFF', align='Center')]),
                             ])])


def patch_loading():
    with open(LOADING, encoding='utf-8') as f:
        scene = json.load(f)
    for i, c in enumerate(scene['children']):
        if c['name'] == 'Comic':
            pos = c['rect'].get('anchoredPosition', [0, 0])
            shown = content('Comic', (1160, 640), 36, 280, (960, 540), -42)
            shown['rect']['anchoredPosition'] = pos
            # Plain colours only: the loading screen's template names no art beyond its own.
            shown['children'][0:0] = [image('Frame', color='#FFF7FAFF', size=(1160, 640)),
                                      image('Band', color='#F0609FFF', pos=(0, 280), size=(1160, 80))]
            scene['children'][i] = shown
    for comp in scene['components']:
        if comp['type'] == 'Lumeva.LoadingScene':
            comp['m_ComicContent'] = 'Comic'
    with open(LOADING, 'w', encoding='utf-8') as f:
        json.dump(scene, f, ensure_ascii=False, indent=1)
        f.write('\n')


def main():
    for d in (PAGES, ART, TEMPLATES):
        os.makedirs(d, exist_ok=True)
    with open(os.path.join(MST, 'comic.csv'), newline='', encoding='utf-8') as f:
        for row in csv.DictReader(f):
            page(int(row['image_name'][-4:]), row['master_group_id'], row['name'])
    make_art()
    make_list_art()
    with open(LIST_SCENE, 'w', encoding='utf-8') as f:
        json.dump(list_scene(), f, ensure_ascii=False, indent=1)
        f.write('\n')
    with open(os.path.join(TEMPLATES, 'ComicDialog.json'), 'w', encoding='utf-8') as f:
        json.dump(dialog(), f, ensure_ascii=False, indent=1)
        f.write('\n')
    patch_loading()


if __name__ == '__main__':
    main()
