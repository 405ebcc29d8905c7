#!/usr/bin/env python3
# Writes the home preset editor: content/ui/scenes/HomePresetScene.json (the common frame, the
# edit window with the four slots, the preview, the background window, the save and clear
# confirmations), its art under content/ui/home/art/preset_*.svg and the sample preset
# pictures under content/ui/home/bundle (backgrounds, thumbnails, the member's small picture).
# Run it after changing a layout here; the JSON and SVG files are what the build reads.
import json
import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from uikit import image, node, stretch, text, write_svg, label_button, canvas_root, resolve  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
ART = os.path.join(HERE, 'art')
BUNDLE = os.path.join(HERE, 'bundle')
SCENES = os.path.join(HERE, '..', 'scenes')
INK = '#4A3A48FF'
PINK = '#E8428AFF'
SOFT = '#8A7484FF'
WHITE = '#FFFFFFFF'
A = 'UI/Home/'


def art():
    write_svg(ART, 'preset_slot_frame', 400, 620,
              '<defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#FFFFFF"/>'
              '<stop offset="1" stop-color="#FBEFF6"/></linearGradient></defs>'
              '<rect x="6" y="6" width="388" height="608" rx="30" fill="url(#g)" stroke="#E7A9C8" stroke-width="6"/>'
              '<path d="M6 36 Q6 6 36 6 H364 Q394 6 394 36 V84 H6 Z" fill="#F07AAE"/>'
              '<circle cx="40" cy="45" r="10" fill="#FFFFFF" opacity="0.7"/><circle cx="360" cy="45" r="10" fill="#FFFFFF" opacity="0.7"/>\n')
    write_svg(ART, 'preset_thumb_frame', 360, 240,
              '<rect x="2" y="2" width="356" height="236" rx="16" fill="#F3E6F0" stroke="#D7B8CF" stroke-width="4"/>\n')
    write_svg(ART, 'preset_backline', 160, 200,
              '<g fill="none" stroke="#C9A9C0" stroke-width="6" stroke-dasharray="14 10" stroke-linecap="round">'
              '<circle cx="80" cy="62" r="38"/><path d="M18 196 C22 130 138 130 142 196"/></g>\n')
    write_svg(ART, 'preset_screen_frame', 1300, 740,
              '<rect x="4" y="4" width="1292" height="732" rx="28" fill="none" stroke="#FFFFFF" stroke-width="8"/>'
              '<rect x="14" y="14" width="1272" height="712" rx="20" fill="none" stroke="#E7A9C8" stroke-width="4"/>\n')
    write_svg(ART, 'preset_side_panel', 440, 740,
              '<rect x="4" y="4" width="432" height="732" rx="28" fill="#FFFFFF" opacity="0.92" stroke="#E7A9C8" stroke-width="6"/>\n')
    write_svg(ART, 'preset_title_plate', 560, 84,
              '<path d="M0 6 H520 L556 42 L520 78 H0 Z" fill="#7A5BC8"/><path d="M0 6 H520 L540 26 H0 Z" fill="#FFFFFF" opacity="0.15"/>\n')
    write_svg(ART, 'preset_tab_off', 240, 76,
              '<rect x="3" y="3" width="234" height="70" rx="35" fill="#FFFFFF" stroke="#D7B8CF" stroke-width="4"/>\n')
    write_svg(ART, 'preset_tab_on', 240, 76,
              '<rect x="3" y="3" width="234" height="70" rx="35" fill="#E8428A" stroke="#FFFFFF" stroke-width="4"/>\n')
    write_svg(ART, 'preset_selected', 380, 214,
              '<rect x="4" y="4" width="372" height="206" rx="18" fill="none" stroke="#FF4F9A" stroke-width="8"/>'
              '<circle cx="344" cy="36" r="24" fill="#FF4F9A"/><path d="M332 36 L341 46 L358 27" fill="none" stroke="#FFFFFF" '
              'stroke-width="6" stroke-linecap="round" stroke-linejoin="round"/>\n')
    write_svg(ART, 'preset_set_label', 150, 44,
              '<rect x="2" y="2" width="146" height="40" rx="20" fill="#7A5BC8" stroke="#FFFFFF" stroke-width="3"/>\n')
    write_svg(ART, 'preset_cell_frame', 380, 214,
              '<rect x="2" y="2" width="376" height="210" rx="18" fill="#F3E6F0" stroke="#D7B8CF" stroke-width="4"/>\n')
    write_svg(ART, 'preset_btn_side', 360, 104,
              '<defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#A88BEA"/>'
              '<stop offset="1" stop-color="#7657C4"/></linearGradient></defs>'
              '<rect x="4" y="4" width="352" height="96" rx="26" fill="url(#g)" stroke="#FFFFFF" stroke-width="4"/>'
              '<rect x="16" y="12" width="328" height="30" rx="15" fill="#FFFFFF" opacity="0.15"/>\n')
    write_svg(ART, 'preset_card_frame', 300, 270,
              '<rect x="3" y="3" width="294" height="264" rx="20" fill="#FFFFFF" stroke="#D7B8CF" stroke-width="5"/>'
              '<rect x="18" y="18" width="264" height="234" rx="14" fill="#F6ECF4"/>\n')
    write_svg(ART, 'preset_card_selected', 300, 270,
              '<rect x="4" y="4" width="292" height="262" rx="20" fill="none" stroke="#FF4F9A" stroke-width="8"/>'
              '<circle cx="262" cy="38" r="24" fill="#FF4F9A"/><path d="M250 38 L259 48 L276 29" fill="none" stroke="#FFFFFF" '
              'stroke-width="6" stroke-linecap="round" stroke-linejoin="round"/>\n')
    write_svg(ART, 'preset_anime_label', 96, 40,
              '<rect x="2" y="2" width="92" height="36" rx="18" fill="#FFB02E" stroke="#FFFFFF" stroke-width="3"/>\n')
    write_svg(ART, 'preset_group_panel', 1500, 290,
              '<rect x="4" y="4" width="1492" height="282" rx="28" fill="#FFFFFF" stroke="#E7A9C8" stroke-width="6"/>'
              '<path d="M4 32 Q4 4 32 4 H420 L360 286 H32 Q4 286 4 258 Z" fill="#FBE3EF"/>\n')
    write_svg(ART, 'preset_member_frame', 200, 250,
              '<rect x="3" y="3" width="194" height="244" rx="18" fill="#F6ECF4" stroke="#D7B8CF" stroke-width="4"/>\n')
    write_svg(ART, 'preset_member_chosen', 200, 250,
              '<rect x="4" y="4" width="192" height="242" rx="18" fill="#FF4F9A" fill-opacity="0.12" stroke="#FF4F9A" stroke-width="8"/>'
              '<circle cx="166" cy="34" r="22" fill="#FF4F9A"/><path d="M155 34 L163 43 L178 26" fill="none" stroke="#FFFFFF" '
              'stroke-width="6" stroke-linecap="round" stroke-linejoin="round"/>\n')
    write_svg(ART, 'preset_veil', 8, 8, '<rect width="8" height="8" fill="#140A1A" opacity="0.55"/>\n')


def sample_pictures():
    def scaled(src, dst, w, h):
        with open(src) as f:
            svg = f.read()
        m = re.search(r'viewBox="([^"]+)"', svg)
        svg = re.sub(r'<svg [^>]*>', f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="{m.group(1)}">', svg, 1)
        os.makedirs(os.path.dirname(dst), exist_ok=True)
        with open(dst, 'w') as f:
            f.write(svg)

    bg = os.path.join(BUNDLE, 'Bg')
    os.makedirs(bg, exist_ok=True)
    with open(os.path.join(bg, 'preset_bg_seaside.svg'), 'w') as f:
        f.write('<svg xmlns="http://www.w3.org/2000/svg" width="1920" height="1080" viewBox="0 0 1920 1080">\n'
                '  <defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#8FD3F4"/>'
                '<stop offset="1" stop-color="#E8F7FF"/></linearGradient>\n'
                '  <linearGradient id="sea" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#4FB3E8"/>'
                '<stop offset="1" stop-color="#2A86C9"/></linearGradient></defs>\n'
                '  <rect width="1920" height="1080" fill="url(#sky)"/>\n'
                '  <circle cx="1520" cy="220" r="110" fill="#FFF3B0"/>\n'
                '  <g fill="#FFFFFF" opacity="0.85"><ellipse cx="420" cy="200" rx="200" ry="60"/><ellipse cx="560" cy="170" rx="140" ry="60"/>'
                '<ellipse cx="1100" cy="300" rx="160" ry="44"/></g>\n'
                '  <rect y="560" width="1920" height="220" fill="url(#sea)"/>\n'
                '  <g stroke="#FFFFFF" stroke-width="6" opacity="0.5"><line x1="200" y1="620" x2="420" y2="620"/>'
                '<line x1="900" y1="660" x2="1180" y2="660"/><line x1="1400" y1="610" x2="1600" y2="610"/></g>\n'
                '  <path d="M0 780 C480 730 1440 730 1920 780 V1080 H0 Z" fill="#F4DDB0"/>\n'
                '  <path d="M0 860 C600 820 1320 820 1920 860 V1080 H0 Z" fill="#EBCB92"/>\n'
                '  <g fill="#3E8E5A"><path d="M1700 780 C1690 640 1720 560 1740 500 L1760 505 C1740 580 1725 660 1735 780Z"/>'
                '<path d="M1745 505 C1660 470 1600 490 1560 530 C1640 500 1700 505 1745 515Z"/>'
                '<path d="M1750 505 C1830 460 1890 480 1920 520 C1850 495 1800 500 1752 515Z"/></g>\n</svg>\n')
    # The winter event's stage: a night stage under falling snow.
    with open(os.path.join(bg, 'preset_bg_winter_stage.svg'), 'w') as f:
        f.write('<svg xmlns="http://www.w3.org/2000/svg" width="1920" height="1080" viewBox="0 0 1920 1080">\n'
                '  <defs><linearGradient id="night" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#1C2A5A"/>'
                '<stop offset="1" stop-color="#4A5FA8"/></linearGradient>\n'
                '  <linearGradient id="boards" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#E8EEF8"/>'
                '<stop offset="1" stop-color="#B9C6DE"/></linearGradient></defs>\n'
                '  <rect width="1920" height="1080" fill="url(#night)"/>\n'
                '  <g fill="#FFFFFF" opacity="0.18"><path d="M360 0 L520 0 L860 760 L620 760Z"/>'
                '<path d="M1400 0 L1560 0 L1300 760 L1060 760Z"/></g>\n'
                '  <path d="M0 120 Q480 220 960 120 Q1440 220 1920 120 V0 H0Z" fill="#B2224E"/>\n'
                '  <path d="M0 120 Q480 220 960 120 Q1440 220 1920 120" fill="none" stroke="#F2C14E" stroke-width="12"/>\n'
                '  <g fill="#DDE6F6"><path d="M960 300 L990 380 L1070 380 L1005 430 L1030 510 L960 460 L890 510 L915 430 L850 380 L930 380Z"/></g>\n'
                '  <rect y="740" width="1920" height="340" fill="url(#boards)"/>\n'
                '  <rect y="728" width="1920" height="20" fill="#F2C14E"/>\n'
                '  <g stroke="#9EAED0" stroke-width="4" opacity="0.7"><line x1="0" y1="840" x2="1920" y2="840"/>'
                '<line x1="0" y1="960" x2="1920" y2="960"/></g>\n'
                '  <g fill="#FFFFFF" opacity="0.85"><circle cx="150" cy="260" r="8"/><circle cx="420" cy="520" r="6"/>'
                '<circle cx="700" cy="300" r="9"/><circle cx="1240" cy="600" r="7"/><circle cx="1500" cy="340" r="8"/>'
                '<circle cx="1760" cy="560" r="6"/><circle cx="260" cy="640" r="7"/><circle cx="1120" cy="240" r="6"/></g>\n</svg>\n')
    thumbs = os.path.join(BUNDLE, 'HomePreset', 'BgThumbnail')
    for name in ('preset_bg_studio', 'preset_bg_seaside', 'preset_bg_winter_stage'):
        scaled(os.path.join(bg, name + '.svg'), os.path.join(thumbs, name + '.svg'), 384, 216)
    scaled(os.path.join(BUNDLE, 'Character', 'Memoria', 'h_card_1001.svg'),
           os.path.join(BUNDLE, 'Character', 'MemoriaThumbnail', 'm_card_1001.svg'), 144, 200)


def toggle_tab(name, label, pos):
    return image(name, A + 'preset_tab_off', pos, (240, 76), raycast=True, extra=[
        {'type': 'Tarsk.ButtonEvent'}, {'type': 'Tarsk.ToggleButton', 'm_button': '@' + name, 'm_selectedImage': '@' + name + 'On'}],
        children=[image(name + 'On', A + 'preset_tab_on', (0, 0), (240, 76), active=False),
                  text(name + 'Label', label, (0, 2), (210, 56), 30, INK, 'Center')])


def slot(i):
    x = -630 + 420 * i
    n = f'Slot{i}'
    thumb = [
        image(n + 'ThumbFrame', A + 'preset_thumb_frame', (0, 0), (360, 240)),
        stretch(n + 'Other', children=[
            node(n + 'BgRoot', (0, 0), (344, 224), children=[image(n + 'Bg', None, (0, 0), (344, 194), active=False)]),
            image(n + 'BackLine', A + 'preset_backline', (0, -12), (128, 160)),
            node(n + 'CharaRoot', (0, -20), (144, 200), children=[image(n + 'Chara', None, (0, 0), (144, 200), active=False)]),
            node(n + 'FeRoot', (130, 80), (84, 84), children=[image(n + 'Fe', None, (0, 0), (84, 84), active=False)]),
        ]),
        stretch(n + 'Illust', children=[image(n + 'IllustImage', None, (0, 0), (344, 224), active=False,
                                              extra=[])], active=False),
    ]
    cell = image(n, A + 'preset_slot_frame', (x, -40), (400, 620), extra=[
        {'type': 'Lumeva.HomePreset.Edit.Cell', 'm_PresetNoText': '@' + n + 'No', 'm_EditButton': '@' + n + 'Edit',
         'm_CancelButton': '@' + n + 'Clear', 'm_Bg': '@' + n + 'Bg', 'm_Chara': '@' + n + 'Chara', 'm_FrontEffect': '@' + n + 'Fe',
         'm_CardIllust': '@' + n + 'IllustImage', 'm_CardIllustPanel': '@' + n + 'Illust', 'm_OtherPanel': '@' + n + 'Other',
         'm_BackLineImage': '@' + n + 'BackLine', 'm_Animator': '@' + n},
        {'type': 'Lumeva.HomePreset.PresetWindowAnime', 'm_Duration': 0.18 + 0.04 * i, 'm_Slide': [0, -60]}],
        children=[
            text(n + 'Caption', 'PRESET', (-40, 266), (180, 48), 30, WHITE, 'Right'),
            text(n + 'No', str(i + 1), (100, 268), (80, 60), 44, WHITE, 'Left'),
            node(n + 'Thumb', (0, 90), (360, 240), children=thumb),
            label_button(n + 'Edit', 'UI/Art/button_pink', '編集する', (0, -110), (320, 96), 34),
            label_button(n + 'Clear', 'UI/Art/button_gray', 'クリア', (0, -226), (320, 84), 30),
        ])
    return cell


def dialog(name, comp, message_id, ok_label, cancel_label, ok_name, cancel_name, message_name):
    comp = dict(comp)
    return stretch(name, [comp], [
        image(name + 'Veil', A + 'preset_veil', fill=True, raycast=True),
        image(name + 'Panel', 'UI/Art/dialog_panel', (0, 0), (980, 520), children=[
            text(message_name, '', (0, 70), (820, 200), 36, INK, 'Center', wrap=True),
            label_button(cancel_name, 'UI/Art/button_gray', cancel_label, (-200, -150), (320, 96), 32),
            label_button(ok_name, 'UI/Art/button_pink', ok_label, (200, -150), (320, 96), 32),
        ]),
    ], active=False)


def side_button(name, label, pos, selector=None):
    kids = [image(selector, A + 'home_check_mark', (150, 0), (40, 40))] if selector else None
    return image(name, A + 'preset_btn_side', pos, (360, 104), raycast=True, extra=[{'type': 'Tarsk.ButtonEvent'}],
                 children=[text(name + 'Label', label, (0, 2), (300, 70), 34, WHITE, 'Center')] + (kids or []))


def scene():
    common = stretch('Common', [{'type': 'Lumeva.HomePreset.CommonController', 'm_CommonWindow': '@Common',
                                 'm_BackButton': '@CommonBack', 'm_window_label': '@CommonTitle', 'm_TextRoot': '@CommonTitleRoot'}], [
        image('CommonTitleRoot', A + 'preset_title_plate', (-640, 358), (560, 84), anchor=((0.5, 0.5), (0.5, 0.5)),
              children=[text('CommonTitle', '', (10, 4), (440, 60), 36, WHITE, 'Left')]),
        image('CommonBack', 'UI/Shell/Art/btn_back', (-900, 358), (96, 96), raycast=True, extra=[{'type': 'Tarsk.ButtonEvent'}],
              active=False),
    ], active=False)

    edit = stretch('EditWindow', [{'type': 'Lumeva.HomePreset.Edit.EditWindowController', 'm_Window': '@EditWindow',
                                   'm_Cells': ['@Slot0', '@Slot1', '@Slot2', '@Slot3'], 'm_ClearDialog': '@ClearDialog'}],
                   [slot(i) for i in range(4)], active=False)

    screen = node('PreviewScreen', (-235, -50), (1280, 720), comps=[{'type': 'RectMask2D'}], children=[
        image('PreviewBase', None, fill=True, color='#2A1E33FF'),
        image('PreviewBg', None, fill=True, active=False),
        node('PreviewChara', (0, -360), (500, 694), children=[], pivot=(0.5, 0), comps=[
            {'type': 'CanvasRenderer'}, {'type': 'Image', 'm_PreserveAspect': True, 'm_RaycastTarget': False}]),
        image('PreviewIllust', None, fill=True, active=False, extra=[]),
        # The moving illustration of an evolved animation card: its memoria, made for the
        # whole screen, scaled into the preview.
        node('PreviewIllustAnime', (0, 0), (1920, 1080), active=False),
        # The front effect's template as the home shows it, made for the whole screen too.
        node('PreviewFrontAnime', (0, 0), (1920, 1080)),
    ])
    screen['children'][4]['rect']['scale'] = [1280 / 1920, 720 / 1080, 1]
    screen['children'][5]['rect']['scale'] = [1280 / 1920, 720 / 1080, 1]
    screen['children'][2]['active'] = False
    screen['children'][3]['components'][1]['m_PreserveAspect'] = True
    preview = stretch('PreviewWindow', [
        {'type': 'Lumeva.HomePreset.PreViewWindowController', 'm_Window': '@PreviewWindow', 'm_CancelButton': '@PreviewCancel',
         'm_SaveButton': '@PreviewSave', 'm_BgSettingButton': '@PreviewBgButton', 'm_FgSettingButton': '@PreviewFgButton',
         'm_CharaChangeButton': '@PreviewCharaButton', 'm_SaveConfirmDialog': '@SaveConfirmDialog', 'm_BgImage': '@PreviewBg',
         'm_CardIllustImage': '@PreviewIllust', 'm_RestChara': '@PreviewChara', 'm_FrontEffectAnimeParent': '@PreviewFrontAnime',
         'm_BgSelectorOn': '@PreviewBgOn', 'm_FgSelectorOn': '@PreviewFgOn', 'm_InOutAnime': '@PreviewContent',
         'm_CardIllustAnimeParent': '@PreviewIllustAnime'}], [
        stretch('PreviewContent', [{'type': 'Lumeva.HomePreset.PresetWindowAnime', 'm_Duration': 0.2, 'm_Slide': [0, -40]}], [
            screen,
            image('PreviewFrame', A + 'preset_screen_frame', (-235, -50), (1300, 740)),
            image('PreviewSide', A + 'preset_side_panel', (655, -50), (440, 740), children=[
                text('PreviewSideTitle', 'ホームをカスタマイズ', (0, 318), (380, 56), 32, PINK, 'Center'),
                side_button('PreviewBgButton', '背景', (0, 200), 'PreviewBgOn'),
                side_button('PreviewFgButton', '前景エフェクト', (0, 80), 'PreviewFgOn'),
                side_button('PreviewCharaButton', 'メンバー変更', (0, -40)),
                label_button('PreviewCancel', 'UI/Art/button_gray', 'キャンセル', (-100, -250), (180, 96), 30),
                label_button('PreviewSave', 'UI/Art/button_pink', '保存', (100, -250), (180, 96), 34),
            ]),
        ]),
    ], active=False)

    def grid_window(win, prefix, comp, tabs, labels, first_hidden, slide):
        # One thumbnail, the scroll list's item: four a line, as many lines as the entries need.
        n = prefix + 'Cell'
        cell = image(n, A + 'preset_cell_frame', (0, 0), (380, 214), raycast=True, extra=[
            {'type': 'Tarsk.ButtonEvent'},
            {'type': 'Lumeva.HomePreset.Bg.PresetBgCell', 'm_ButtonEvent': '@' + n, 'm_BgImgate': '@' + n + 'Thumb',
             'm_SelectLabel': '@' + n + 'Selected', 'm_SetLabel': '@' + n + 'Set', 'm_SetLabelText': '@' + n + 'SetText',
             'm_RemoveText': '@' + n + 'Remove'}],
            children=[image(n + 'Thumb', None, (0, 0), (364, 198), active=False),
                      text(n + 'Remove', 'はずす', (0, 0), (300, 70), 40, SOFT, 'Center'),
                      image(n + 'Selected', A + 'preset_selected', (0, 0), (380, 214), active=False),
                      image(n + 'Set', A + 'preset_set_label', (-100, -76), (150, 44), active=False,
                            children=[text(n + 'SetText', '', (0, 1), (136, 36), 24, WHITE, 'Center')])])
        cell['children'][1]['active'] = False
        view = scroll_view(prefix, prefix + 'ListContent', cell)
        grid = node(prefix + 'Grid', (0, -60), (1680, 560), comps=[
            {'type': 'Tarsk.SimpleScroll', 'm_scrollRect': '@' + prefix + 'View', 'm_scrollContent': '@' + prefix + 'ListContent',
             'm_prefab': '@' + n, 'm_itemSize': 250, 'm_grid': 4}], children=[view])
        tab_nodes = [toggle_tab(t, labels[i], (-750 + 260 * i + (0 if first_hidden else 260), 0)) for i, t in enumerate(tabs)]
        if first_hidden:
            tab_nodes[0]['active'] = False
        sort_path = 'Windows/' + win + '/' + prefix + 'Content/' + prefix + 'Sort'
        comp = dict(comp, m_Window='@' + win, m_menu_toggles='@' + prefix + 'Tabs', m_ScrollView='@' + prefix + 'Grid',
                    m_InOutAnime='@' + prefix + 'Content', m_SortMenu=sort_path)
        return stretch(win, [comp], [
            stretch(prefix + 'Content', [{'type': 'Lumeva.HomePreset.PresetWindowAnime', 'm_Duration': 0.2, 'm_Slide': slide}], [
                image(prefix + 'ListFrame', 'UI/Art/list_frame', (0, -60), (1720, 640)),
                node(prefix + 'Tabs', (0, 250), (1400, 80), comps=[{'type': 'Tarsk.ToggleRadio', 'm_list': ['@' + t for t in tabs]}],
                     children=tab_nodes),
                direction_only_sort_menu(sort_path, (785, 250)),
                grid,
            ]),
        ], active=False)

    bgwin = grid_window('BgSelectWindow', 'Bg', {'type': 'Lumeva.HomePreset.Bg.BgSelectWindowController'},
                        ['BgTabNone', 'BgTabAll', 'BgTabOutdoor', 'BgTabIndoor', 'BgTabOther'], ['', 'すべて', '屋外', '屋内', 'その他'],
                        True, [60, 0])
    fewin = grid_window('FrontEffectWindow', 'Fe', {'type': 'Lumeva.HomePreset.FrontEffectWindowController'},
                        ['FeTabAll', 'FeTabNature', 'FeTabArtificial', 'FeTabOthers'], ['すべて', '自然', '人工', 'その他'],
                        False, [60, 0])

    chara = chara_change_window()

    # The switch manager's own object stays empty: the scene hides it after the list opens and
    # the preview shows it again.
    switch = node('WindowSwitch', (0, 0), (10, 10), comps=[
        {'type': 'Lumeva.HomePreset.WindowSwitchManager', 'm_EditController': '@EditWindow',
         'm_PreViewController': '@PreviewWindow', 'm_BgSelectController': '@BgSelectWindow',
         'm_FrontEffectSelectController': '@FrontEffectWindow', 'm_CharaChangeWindowController': '@CharaChangeWindow',
         'm_CommonController': '@Common'}])
    windows = stretch('Windows', [], [switch, common, edit, preview, bgwin, fewin, chara])

    dialogs = stretch('Dialogs', children=[
        dialog('SaveConfirmDialog', {'type': 'Lumeva.HomePreset.Preview.SaveConfirmDialog', 'm_CanncelButton': '@SaveNo',
                                     'm_SaveButton': '@SaveYes', 'm_InfoText': '@SaveMessage'},
               'HomePreset_Edit_Dialog_Text', '保存する', '保存しない', 'SaveYes', 'SaveNo', 'SaveMessage'),
        dialog('ClearDialog', {'type': 'Lumeva.HomePreset.Edit.ClearDialog', 'm_CancelButton': '@ClearNo', 'm_OkButton': '@ClearYes',
                               'm_ContextMessage': '@ClearMessage'},
               'HomePreset_ClearPresetButton', 'クリアする', 'キャンセル', 'ClearYes', 'ClearNo', 'ClearMessage'),
        search_dialog(),
    ])
    root = canvas_root('HomePresetScene', [{'type': 'Lumeva.HomePresetScene'}], [windows, dialogs])
    return resolve(root)


CC = 'Windows/CharaChangeWindow/CcContent'


def embedded_sort_menu(path, pos):
    # The shared sort bar, its own paths rebased under `path`.
    with open(os.path.join(HERE, '..', 'menus', 'SortMenu.json')) as f:
        menu = json.load(f)
    inner = []

    def paths(n, prefix):
        for c in n.get('children', []):
            inner.append(prefix + c['name'])
            paths(c, prefix + c['name'] + '/')
    paths(menu, '')

    def fix(value):
        if isinstance(value, str) and value in inner:
            return path + '/' + value
        if isinstance(value, list):
            return [fix(v) for v in value]
        return value

    def walk(n):
        n.setdefault('components', [])
        for comp in n['components']:
            literal = ('type', 'm_Sprite') + (('m_text',) if comp['type'] == 'Text' else ())
            for k in list(comp.keys()):
                if k not in literal:
                    comp[k] = fix(comp[k])
        for c in n.get('children', []):
            walk(c)
    walk(menu)
    menu['name'] = path.split('/')[-1]
    menu['rect']['anchoredPosition'] = list(pos)
    menu['rect']['scale'] = [0.9, 0.9, 1]
    return menu


def direction_only_sort_menu(path, pos):
    # The shared sort bar of which only the order switch is used: the switch alone, where the
    # bar stands, wearing the marker of a sort that is not the default (the filter and the sort
    # key stay hidden).
    menu = embedded_sort_menu(path, pos)
    menu['rect']['sizeDelta'] = [250, 80]
    menu['components'] = [c for c in menu['components'] if c['type'] not in ('CanvasRenderer', 'Image')]
    children = {c['name']: c for c in menu['children']}
    direction = children['DirectionButton']
    direction['rect']['anchoredPosition'] = [0, 0]
    badge = next(c for c in children['FilterButton']['children'] if c['name'] == 'Badge')
    children['FilterButton']['children'].remove(badge)
    badge['rect']['anchoredPosition'] = [112, 30]
    direction['children'].append(badge)
    for comp in menu['components']:
        if comp['type'] == 'Lumeva.SortMenu':
            comp['m_sortAdaptationImage'] = path + '/DirectionButton/Badge'
    for name, child in children.items():
        if name != 'DirectionButton':
            child['active'] = False
    return menu


def card_cell(prefix, size, thumb, anime):
    n = prefix + 'Cell'
    kids = [image(n + 'Thumb', None, (0, 6), thumb, active=False, extra=[]),
            image(n + 'Selected', A + 'preset_card_selected', (0, 0), size, active=False),
            image(n + 'Set', A + 'preset_set_label', (0, -size[1] // 2 + 26), (150, 44), active=False,
                  children=[text(n + 'SetText', '', (0, 1), (136, 36), 24, WHITE, 'Center')])]
    comp = {'type': 'Lumeva.HomePreset.PresetCardCell', 'm_ButtonEvent': '@' + n, 'm_Imgate': '@' + n + 'Thumb',
            'm_SelectLabel': '@' + n + 'Selected', 'm_SetLabel': '@' + n + 'Set', 'm_SetLabelText': '@' + n + 'SetText'}
    if anime:
        kids.append(image(n + 'Anime', A + 'preset_anime_label', (size[0] // 2 - 56, size[1] // 2 - 26), (96, 40), active=False,
                          children=[text(n + 'AnimeText', 'ANIME', (0, 1), (90, 34), 22, WHITE, 'Center')]))
        comp['m_AnimeLabel'] = '@' + n + 'Anime'
    return image(n, A + 'preset_card_frame', (0, 0), size, raycast=True, extra=[{'type': 'Tarsk.ButtonEvent'}, comp], children=kids)


def scroll_view(prefix, content_name, item):
    """The vertical scroll view of a list (View, masking) over its content, whose one child is the
    item template the list copies."""
    content = node(content_name, (0, 0), (0, 560), [{'type': 'Tarsk.ScrollContent'}], [item], anchor=((0, 1), (1, 1)),
                   pivot=(0.5, 1))
    return stretch(prefix + 'View', [{'type': 'CanvasRenderer'}, {'type': 'Image', 'm_Color': '#FFFFFF00', 'm_RaycastTarget': True},
                                     {'type': 'RectMask2D'},
                                     {'type': 'Tarsk.ScrollRectUI', 'm_Content': '@' + content_name, 'm_Horizontal': False,
                                      'm_Vertical': True, 'm_MovementType': 2, 'm_DecelerationRate': 0.2}], [content])


def card_page(name, prefix, comp, grid, cell_size, thumb, item_size, anime):
    view = scroll_view(prefix, prefix + 'Content', card_cell(prefix, cell_size, thumb, anime))
    empty = text(prefix + 'Empty', '表示できるカードがありません', (0, 0), (900, 60), 34, SOFT, 'Center')
    empty['active'] = False
    scroll = stretch(prefix + 'Grid', [{'type': 'Tarsk.SimpleScroll', 'm_scrollRect': '@' + prefix + 'View',
                                        'm_scrollContent': '@' + prefix + 'Content', 'm_prefab': '@' + prefix + 'Cell',
                                        'm_itemSize': item_size, 'm_grid': grid, 'm_emptyDataText': '@' + prefix + 'Empty'}],
                     [view, empty])
    comp = dict(comp, m_ScrollView='@' + prefix + 'Grid', m_SearchDialog='@CharaSearchDialog')
    return node(name, (0, -130), (1640, 600), comps=[comp], children=[scroll])


def chara_change_window():
    page_tabs = [toggle_tab('CcPageTabPhoto', 'カードイラスト', (-700, 0)), toggle_tab('CcPageTabMember', 'メンバー', (-450, 0))]
    labels = ['', 'Lumina', 'Starlit', 'KORVENDA', 'ULVENA', '', 'OTHER', 'OSKREL', 'すべて']
    # The all tab first, then the groups in value order (tabs of groups without members hide).
    order = [8, 1, 2, 3, 4, 5, 6, 7, 0]
    band = [None] * 9
    for slot_no, value in enumerate(order):
        band[value] = toggle_tab('CcBandTab%d' % value, labels[value], (-720 + 250 * slot_no, 0))
    photo = card_page('CcPhotoPage', 'Ph', {'type': 'Lumeva.HomePreset.CardIllust.PhotoSelectWindow'}, 4, (300, 270), (240, 240),
                      290, True)
    member = card_page('CcMemberPage', 'Mb', {'type': 'Lumeva.HomePreset.CharaSelect.CharaSelectWindow'}, 5, (230, 230), (200, 200),
                       250, False)
    member['active'] = False
    comp = {'type': 'Lumeva.CharaChangeWindowController', 'm_Window': '@CharaChangeWindow', 'm_BandCatecoooryToggles': '@CcBandTabs',
            'm_ScrollViewToggles': '@CcPageTabs', 'm_ScrollViewList': ['@CcPhotoPage', '@CcMemberPage'], 'm_InOutAnime': '@CcContent',
            'm_SortMenu': CC + '/CcSort'}
    return stretch('CharaChangeWindow', [comp], [
        stretch('CcContent', [{'type': 'Lumeva.HomePreset.PresetWindowAnime', 'm_Duration': 0.2, 'm_Slide': [60, 0]}], [
            image('CcListFrame', 'UI/Art/list_frame', (0, -130), (1720, 620)),
            node('CcPageTabs', (0, 272), (600, 80), comps=[{'type': 'Tarsk.ToggleRadio', 'm_list': ['@CcPageTabPhoto', '@CcPageTabMember']}],
                 children=page_tabs),
            embedded_sort_menu(CC + '/CcSort', (370, 272)),
            node('CcBandTabs', (0, 186), (1720, 80), comps=[{'type': 'Tarsk.ToggleRadio', 'm_list': ['@CcBandTab%d' % v for v in range(9)]}],
                 children=[band[v] for v in order]),
            photo, member,
        ]),
    ], active=False)


def search_dialog():
    cells = []
    for k in range(5):
        n = 'SgMember%d' % k
        cells.append(image(n, A + 'preset_member_frame', (-240 + 220 * k, -10), (200, 250), raycast=True, extra=[
            {'type': 'Tarsk.ButtonEvent'},
            {'type': 'Lumeva.HomePreset.CharaSelect.Search.SearchCellElement', 'm_ButtonEvent': '@' + n, 'm_CharaImage': '@' + n + 'Picture',
             'm_SelectedFrame': '@' + n + 'Chosen', 'm_CharaNameText': '@' + n + 'Name'}],
            children=[image(n + 'Picture', None, (0, 22), (170, 170)),
                      text(n + 'Name', '', (0, -100), (196, 40), 22, INK, 'Center'),
                      image(n + 'Chosen', A + 'preset_member_chosen', (0, 0), (200, 250), active=False)]))
    template = image('SearchGroupTemplate', A + 'preset_group_panel', (0, 0), (1500, 290), extra=[
        {'type': 'LayoutElement', 'm_PreferredHeight': 290},
        {'type': 'Lumeva.HomePreset.CharaSelect.Search.GroupParts', 'm_Settings': '@SearchSettings', 'm_GroupNameImage': '@SgLogo',
         'm_innerCell': ['@SgMember%d' % k for k in range(5)], 'Frame': '@SearchGroupTemplate'}],
        children=[image('SgLogo', None, (-600, 0), (240, 120), active=False)] + cells, active=False)
    # The group panels stack in a vertical scroll view, as many as there are groups; the dialog
    # sets the stack back to its top each time it fills it.
    groups = node('SearchGroups', (0, 0), (1500, 0), anchor=((0.5, 1), (0.5, 1)), pivot=(0.5, 1), comps=[
        {'type': 'VerticalLayoutGroup', 'm_Spacing': 24, 'm_ChildAlignment': 'UpperCenter', 'm_ChildControlWidth': False,
         'm_ChildControlHeight': True, 'm_ChildForceExpandWidth': False, 'm_ChildForceExpandHeight': False},
        {'type': 'ContentSizeFitter', 'm_VerticalFit': 'PreferredSize'}])
    groups_view = node('SearchGroupsView', (0, -50), (1520, 700), comps=[
        {'type': 'CanvasRenderer'}, {'type': 'Image', 'm_Color': '#FFFFFF00', 'm_RaycastTarget': True}, {'type': 'RectMask2D'},
        {'type': 'ScrollRect', 'm_Content': '@SearchGroups', 'm_Viewport': '@SearchGroupsView', 'm_Horizontal': False}],
        children=[groups])
    # Each group's panel background and chosen frame: the favourite member pictures of the event
    # screens (the last entry serves the groups without one of their own).
    settings = node('SearchSettings', (0, 0), (10, 10), comps=[{
        'type': 'Lumeva.Favorite.FavoriteSettings',
        'm_GroupInfoList': [{'m_BandCategory': cat, 'm_AreaBackground': 'UI/Event/fav_area_' + cat.lower(),
                             'm_MemberSelectBackground': 'UI/Event/fav_select_' + cat.lower()} for cat in ('TRUV', 'PLOMRE', 'OTHER')]}])
    comp = {'type': 'Lumeva.HomePreset.CharaSelect.Search.CharaSearchWindowDialog', 'm_escapeButton': '@SearchClose',
            'm_appendButtonList': ['@SearchDecide'], 'm_SearchWindow': '@SearchPanel', 'm_AllButton': '@SearchAll',
            'm_UndoButton': '@SearchUndo', 'm_ScrollViewParent': '@SearchGroups', 'm_CellElement': '@SearchGroupTemplate'}
    return stretch('CharaSearchDialog', [comp], [
        image('SearchVeil', A + 'preset_veil', fill=True, raycast=True),
        image('SearchPanel', 'UI/Art/dialog_panel', (0, 0), (1640, 980), children=[
            text('SearchTitle', 'メンバーで絞り込む', (0, 430), (900, 64), 40, WHITE, 'Center'),
            image('SearchClose', 'UI/Shell/Art/btn_back', (-740, 430), (88, 88), raycast=True, extra=[{'type': 'Tarsk.ButtonEvent'}]),
            groups_view, template,
            label_button('SearchAll', 'UI/Art/button_gray', 'すべて選択', (-480, -410), (300, 92), 30),
            label_button('SearchUndo', 'UI/Art/button_gray', '選択解除', (-150, -410), (300, 92), 30),
            label_button('SearchDecide', 'UI/Art/button_pink', '決定', (420, -410), (360, 96), 34),
        ]),
        settings,
    ], active=False)


def main():
    art()
    sample_pictures()
    with open(os.path.join(SCENES, 'HomePresetScene.json'), 'w') as f:
        json.dump(scene(), f, indent=1, ensure_ascii=False)
        f.write('\n')


if __name__ == '__main__':
    main()
