#!/usr/bin/env python3
"""Writes the options' templates: the scene (content/ui/scenes/OptionScene.json) and the tabs
(LiveTab.json, LiveSkinTab.json, VolumeTab.json, SystemTab.json and the live-production tab
LiveProductionTab.json beside this script). The Live tab's sample live is
the live's own stage (lanes, marker views, effects, combo and judgement displays) taken from
content/ui/scenes/LiveScene.json and scaled into the preview box; its speed drop-down is the
sort menu's. Run it again after changing either of those or the layout below."""
import copy
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
UI = os.path.dirname(HERE)
ART = "UI/Options/"
DARK = "#4A3A48FF"
PURPLE = "#6A4BC4FF"
ROW_H = 96


def rect(size, pos=(0, 0), amin=None, amax=None, pivot=None, scale=None):
    r = {"sizeDelta": list(size), "anchoredPosition": list(pos)}
    if amin is not None:
        r["anchorMin"] = list(amin)
    if amax is not None:
        r["anchorMax"] = list(amax)
    if pivot is not None:
        r["pivot"] = list(pivot)
    if scale is not None:
        r["scale"] = list(scale)
    return r


def node(name, r, comps=None, children=None, active=True):
    n = {"name": name, "rect": r, "components": comps or []}
    if children:
        n["children"] = children
    if not active:
        n["active"] = False
    return n


def image(sprite=None, color=None, raycast=True):
    c = {"type": "Image"}
    if sprite:
        c["m_Sprite"] = ART + sprite if "/" not in sprite else sprite
    if color:
        c["m_Color"] = color
    if not raycast:
        c["m_RaycastTarget"] = False
    return [{"type": "CanvasRenderer"}, c]


def text(name, value, size, color=DARK, align="Center", r=None, mesh=False):
    comps = [{"type": "CanvasRenderer"},
             {"type": "Text", "m_text": value, "m_Color": color, "m_fontSize": size, "m_textAlignment": align,
              "m_RaycastTarget": False, "m_enableWordWrapping": False}]
    if mesh:
        comps.append({"type": "Tarsk.TextMeshUI"})
    return node(name, r or rect((300, 60)), comps)


def button(name, sprite, size, pos, label=None, label_size=34, label_color="#FFFFFFFF"):
    children = [text("Label", label, label_size, label_color, r=rect(size, (0, 4)))] if label is not None else None
    return node(name, rect(size, pos), image(sprite) + [{"type": "Tarsk.ButtonEvent"}], children)


def row_frame(name, label, comps, children, height=ROW_H):
    kids = [node("Back", rect((840, 88)), image("row", raycast=False)),
            text("Label", label, 32, align="Left", r=rect((380, 60), (-180, 0)))] + children
    return node(name, rect((840, height)), comps + [{"type": "LayoutElement", "m_PreferredHeight": height}], kids)


def long_press(b, regulator):
    """A regulator's long-press button: lifting the finger stops the repeat."""
    b["components"].append({"type": "Tarsk.ButtonValueRegulatorRelease", "m_Regulator": regulator})
    return b


def value_row(path, name, label):
    p = f"{path}/{name}"
    reg = f"{p}/Regulator"
    return row_frame(name, label, [{"type": "Lumeva.OptionSettingValueUI", "m_ButtonValueRegulator": reg,
                                    "m_CurrentNumText": f"{reg}/Value/Text"}], [
        node("Regulator", rect((420, 80), (200, 0)), [
            {"type": "Tarsk.ButtonValueRegulator", "m_MinusMinusButton": f"{reg}/MinusMinus", "m_MinusButton": f"{reg}/Minus",
             "m_PlusButton": f"{reg}/Plus", "m_PlusPlusButton": f"{reg}/PlusPlus",
             "m_MinusLongPressButton": f"{reg}/Minus", "m_PlusLongPressButton": f"{reg}/Plus"}], [
            button("MinusMinus", "step_minus2", (72, 72), (-172, 0)),
            long_press(button("Minus", "step_minus", (72, 72), (-92, 0)), reg),
            node("Value", rect((150, 64)), image("value_box", raycast=False),
                 [text("Text", "0", 34, r=rect((150, 64), (0, 2)), mesh=True)]),
            long_press(button("Plus", "step_plus", (72, 72), (92, 0)), reg),
            button("PlusPlus", "step_plus2", (72, 72), (172, 0))])])


def toggle_row(path, name, label, options):
    p = f"{path}/{name}"
    width = 150 if len(options) <= 2 else 130
    gap = width + 12
    first = 410 - width / 2 - gap * (len(options) - 1)
    pills = []
    for i, option in enumerate(options):
        pill = f"{p}/Pills/Option{i}"
        pills.append(node(f"Option{i}", rect((width, 64), (first + gap * i - 0, 0)), image("pill_off") + [
            {"type": "Tarsk.ButtonEvent"}, {"type": "Tarsk.ToggleButton", "m_button": pill, "m_selectedImage": f"{pill}/Selected"}], [
            node("Selected", rect((width, 64)), image("pill_on", raycast=False), active=False),
            text("Label", option, 28, r=rect((width, 60), (0, 2)))]))
    return row_frame(name, label, [{"type": "Tarsk.ToggleRadio", "m_list": [f"{p}/Pills/Option{i}" for i in range(len(options))]}],
                     [node("Pills", rect((840, 80), (0, 0)), [], pills)])


def slider_release(n, row, stops_repeat=True):
    """A part of a slider row whose pointer-up reaches the row: the plus and minus end their
    repeat and report the release, the slider only reports it."""
    n["components"].append({"type": "Lumeva.OptionSliderRelease", "m_Row": row, "m_StopsRepeat": stops_repeat})
    return n


def slider_row(path, name, label):
    p = f"{path}/{name}"
    return row_frame(name, label, [{"type": "Lumeva.OptionSliderUI", "m_Slider": f"{p}/Slider", "m_CurrentValueText": f"{p}/Value/Text",
                                   "m_PlusButton": f"{p}/Plus", "m_MinusButton": f"{p}/Minus"}], [
        slider_release(button("Minus", "step_minus", (64, 64), (-40, 0)), p),
        slider_release(node("Slider", rect((260, 56), (135, 0)), image(color="#00000001") + [
            {"type": "Slider", "m_FillRect": f"{p}/Slider/FillArea/Fill", "m_HandleRect": f"{p}/Slider/HandleArea/Handle",
             "m_MinValue": 0, "m_MaxValue": 100, "m_WholeNumbers": True, "m_Value": 70}], [
            node("Track", rect((260, 24)), image("slider_track", raycast=False)),
            node("FillArea", rect((-8, 16), amin=(0, 0.5), amax=(1, 0.5)), [], [
                node("Fill", rect((0, 0), amin=(0, 0), amax=(0.7, 1)), image(color="#F0508EFF", raycast=False))]),
            node("HandleArea", rect((-44, 0), amin=(0, 0), amax=(1, 1)), [], [
                node("Handle", rect((56, 0), amin=(0.7, 0), amax=(0.7, 1)), image("slider_handle"))])]), p, False),
        slider_release(button("Plus", "step_plus", (64, 64), (310, 0)), p),
        node("Value", rect((84, 60), (372, 0)), [], [text("Text", "70", 34, PURPLE, r=rect((84, 60), (0, 2)), mesh=True)])])


def section(name, label):
    return node(name, rect((840, 64)), [{"type": "LayoutElement", "m_PreferredHeight": 64}], [
        node("Back", rect((840, 64)), image("section", raycast=False)),
        text("Label", label, 30, "#FFFFFFFF", "Left", rect((780, 56), (-10, 2)))])


def group(name, rows, active=True):
    height = ROW_H * len(rows) + 10 * (len(rows) - 1)
    return node(name, rect((840, height)), [
        {"type": "LayoutElement", "m_PreferredHeight": height},
        {"type": "VerticalLayoutGroup", "m_Spacing": 10, "m_ChildControlWidth": True, "m_ChildControlHeight": True,
         "m_ChildForceExpandWidth": True, "m_ChildForceExpandHeight": False}], rows, active)


def scroll(rows, size=(860, 640), pos=(0, 0)):
    return node("Scroll", rect(size, pos), image(color="#FFFFFF01") + [
        {"type": "RectMask2D"},
        {"type": "Tarsk.ScrollRectUI", "m_Content": "Scroll/Content", "m_Viewport": "Scroll", "m_Horizontal": False}], [
        node("Content", rect((0, 400), amin=(0, 1), amax=(1, 1), pivot=(0.5, 1)), [
            {"type": "VerticalLayoutGroup", "m_Spacing": 10,
             "m_Padding": {"m_Left": 10, "m_Right": 10, "m_Top": 6, "m_Bottom": 20},
             "m_ChildControlWidth": True, "m_ChildControlHeight": True,
             "m_ChildForceExpandWidth": True, "m_ChildForceExpandHeight": False},
            {"type": "ContentSizeFitter", "m_VerticalFit": "PreferredSize"}], rows)])


def rewrite_paths(value, old, new):
    if isinstance(value, str):
        if value == old or value.startswith(old + "/"):
            return new + value[len(old):]
        return value
    if isinstance(value, list):
        return [rewrite_paths(v, old, new) for v in value]
    if isinstance(value, dict):
        literal = ("name", "type", "m_Sprite") + (("m_text",) if value.get("type") == "Text" else ())
        return {k: (v if k in literal else rewrite_paths(v, old, new)) for k, v in value.items()}
    return value


def find(n, pred):
    if pred(n):
        return n
    for c in n.get("children", []):
        r = find(c, pred)
        if r:
            return r
    return None


SAMPLE_CHART = {
    "m_ScoreId": 0, "m_MaxLane": 9, "m_SoundName": "", "m_BPM": 120, "m_LPB": 4,
    "m_NoteList": [
        {"m_Id": 0, "m_Num": 0, "m_Line": 0, "m_Time": 0.0, "m_Type": 0},
        {"m_Id": 1, "m_Num": 8, "m_Line": 4, "m_Time": 1.0, "m_Type": 1},
        {"m_Id": 2, "m_Num": 12, "m_Line": 2, "m_Time": 1.5, "m_Type": 1},
        {"m_Id": 3, "m_Num": 16, "m_Line": 6, "m_Time": 2.0, "m_Type": 1},
        {"m_Id": 4, "m_Num": 20, "m_Line": 1, "m_Time": 2.5, "m_Type": 1},
        {"m_Id": 5, "m_Num": 20, "m_Line": 7, "m_Time": 2.5, "m_Type": 1},
        {"m_Id": 6, "m_Num": 24, "m_Line": 3, "m_Time": 3.0, "m_Type": 1, "m_ChildNum": 32, "m_ChildLine": 3, "m_ChildId": 7},
        {"m_Id": 7, "m_Num": 32, "m_Line": 3, "m_Time": 4.0, "m_Type": 1, "m_ParentId": 6},
        {"m_Id": 8, "m_Num": 28, "m_Line": 5, "m_Time": 3.5, "m_Type": 1},
        {"m_Id": 9, "m_Num": 36, "m_Line": 0, "m_Time": 4.5, "m_Type": 1},
        {"m_Id": 10, "m_Num": 40, "m_Line": 8, "m_Time": 5.0, "m_Type": 1},
    ]}


def preview():
    live = json.load(open(os.path.join(UI, "scenes", "LiveScene.json")))
    stage = copy.deepcopy(next(c for c in live["children"] if c["name"] == "Stage"))
    keep = ["StageArt", "Rings", "Lanes", "LaneIcons", "Bands", "Lines", "Markers", "HoldEffects", "Effects", "Combo", "Judge",
            "ComboSmall", "JudgeSmall"]
    stage["children"] = [c for c in stage["children"] if c["name"] in keep]
    # The live's sprite cache stays with the live: the preview keeps the labels of its template.
    for comp in stage["components"]:
        comp.pop("m_LiveSpriteAtlas", None)
    # The members' icons stand at the lane ends; the preview gives them the main deck's cards.
    lane_icons = next(c for c in stage["children"] if c["name"] == "LaneIcons")
    lane_icons["components"] = []
    for icon in lane_icons["children"]:
        icon.pop("active", None)
    # The brightness layer dims the stage picture and its rings, under the lanes and markers.
    stage["children"].insert(2, node("Brightness", rect((0, 0), amin=(0, 0), amax=(1, 1), pivot=(0, 0)),
                                     image(color="#00000033", raycast=False)))
    # The live icon, large and small, where the notes come from (the preview places them there).
    beat = next(c for c in next(c for c in live["children"] if c["name"] == "Performance")["children"] if c["name"] == "Beat")
    icons = []
    for icon in beat["children"]:
        icon = copy.deepcopy(icon)
        icon["components"] = [c for c in icon["components"] if c["type"] != "Lumeva.LiveBeatIcon"]
        icon.pop("children", None)
        icons.append(icon)
    at = next(i for i, c in enumerate(stage["children"]) if c["name"] == "LaneIcons")
    stage["children"].insert(at, node("LiveIcons", rect((0, 0), amin=(0, 0), amax=(1, 1), pivot=(0, 0)), [], icons))
    stage = rewrite_paths(stage, "Stage", "Preview/Stage")
    scale = 800 / 1920
    stage["rect"] = {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0, 0], "sizeDelta": [1920, 1080],
                     "anchoredPosition": [-960 * scale, -540 * scale], "scale": [scale, scale, 1]}
    return node("Preview", rect((800, 450), (-440, 85)), image(color="#1B1030FF") + [
        {"type": "RectMask2D"},
        {"type": "Lumeva.OptionMarkerController", "m_LiveMarkerControl": "Preview/Stage", "m_BehaviourSettings": "Preview/Stage",
         "m_LiveMarkerAtlas": "Preview/Stage", "m_LiveIcon": "Preview/Stage/LiveIcons/Icon",
         "m_LiveIconSmall": "Preview/Stage/LiveIcons/IconSmall",
         "m_CharacterIcons": [f"Preview/Stage/LaneIcons/{icon['name']}" for icon in lane_icons["children"]],
         "m_PlayNoteData": json.dumps(SAMPLE_CHART, separators=(",", ":"))},
        {"type": "Lumeva.OptionLiveSampleController", "m_OptionMarkerController": "Preview",
         "m_TapEffects": "Preview/Stage/Effects", "m_HoldEffects": "Preview/Stage/HoldEffects",
         "m_Combo": "Preview/Stage/Combo", "m_SmallCombo": "Preview/Stage/ComboSmall",
         "m_InputResult": "Preview/Stage/Judge", "m_SmallInputResult": "Preview/Stage/JudgeSmall",
         "m_BrightnessImage": "Preview/Stage/Brightness"}], [stage])


def speed_dropdown(path):
    menu = json.load(open(os.path.join(UI, "menus", "SortMenu.json")))
    dd = copy.deepcopy(find(menu, lambda n: any(c["type"] == "Lumeva.UI.Dropdown" for c in n.get("components", []))))
    old = dd["name"]
    dd = rewrite_paths(dd, old, f"{path}/SpeedDropdown")
    dd["name"] = "SpeedDropdown"
    dd["rect"] = rect((440, 76), (180, 0))
    return dd


def live_tab():
    c = "Scroll/Content"
    speed_row = f"{c}/SpeedLevel"
    rows = [
        section("NoteHeading", "ノーツ"),
        row_frame("SpeedLevel", "ノーツスピード", [], [speed_dropdown(speed_row)]),
        value_row(c, "SpeedNormal", "スピード"),
        value_row(c, "SpeedHard", "スピード"),
        value_row(c, "SpeedExpart", "スピード"),
        value_row(c, "SpeedMaster", "スピード"),
        value_row(c, "IconSize", "アイコンサイズ"),
        value_row(c, "LaneLength", "レーンの長さ"),
        value_row(c, "IconsPosition", "アイコンの位置"),
        value_row(c, "StartPosition", "出現位置"),
        value_row(c, "TapEffectSize", "タップエフェクトサイズ"),
        toggle_row(c, "SmallIcon", "ライブアイコン", ["通常", "小さく"]),
        toggle_row(c, "IconAttenuation", "ノーツの加速", ["標準", "ゆるやか"]),
        section("TimingHeading", "タップタイミング"),
        value_row(c, "TapTimingLeft", "タイミング 左"),
        value_row(c, "TapTimingCenter", "タイミング 中央"),
        value_row(c, "TapTimingRight", "タイミング 右"),
        row_frame("TapTimingDefault", "タイミングを初期値に", [], [button("Button", "button_sub", (240, 64), (290, 0), "初期値", 28)]),
        section("LineHeading", "表示"),
        value_row(c, "LongPressLineDepth", "ロングノーツの濃さ"),
        toggle_row(c, "SameTimeLine", "同時押しライン", ["OFF", "ON"]),
        toggle_row(c, "SliderSameTimeLine", "スライド同時押しライン", ["OFF", "ON"]),
        toggle_row(c, "TimingEffect", "FAST/SLOW表示", ["OFF", "ON"]),
        toggle_row(c, "SkillEffect", "スキル演出", ["OFF", "ON"]),
        toggle_row(c, "SkillEffectText", "スキル名表示", ["OFF", "ON"]),
        toggle_row(c, "ComboPosition", "コンボの表示位置", ["右下", "中央"]),
        group("ComboCenter", [value_row(f"{c}/ComboCenter", "ComboSize", "コンボのサイズ"),
                              value_row(f"{c}/ComboCenter", "ComboTransparent", "コンボの不透明度")]),
        toggle_row(c, "InputResultPosition", "判定の表示位置", ["右下", "中央"]),
        group("InputResultCenter", [value_row(f"{c}/InputResultCenter", "InputResultSize", "判定のサイズ"),
                                    value_row(f"{c}/InputResultCenter", "InputResultTransparent", "判定の不透明度")]),
        section("StageHeading", "ステージ"),
        toggle_row(c, "LiveMonitor", "ライブ映像", ["OFF", "ON"]),
        value_row(c, "MovieBrightness", "映像の明るさ"),
        toggle_row(c, "LightMode", "軽量モード", ["通常", "軽量", "最軽量"]),
        toggle_row(c, "Fps", "フレームレート", ["30", "60", "120"]),
    ]
    return node("LiveTab", rect((1720, 640)), [
        {"type": "Lumeva.OptionTabLive", "m_ScrollRoot": "Scroll/Content", "m_Scroll": "Scroll",
         "m_RhythmIconSpeedDropDown": f"{speed_row}/SpeedDropdown",
         "m_RhythmIconSpeedNormal": f"{c}/SpeedNormal", "m_RhythmIconSpeedHard": f"{c}/SpeedHard",
         "m_RhythmIconSpeedExpart": f"{c}/SpeedExpart", "m_RhythmIconSpeedMaster": f"{c}/SpeedMaster",
         "m_RhythmIconSize": f"{c}/IconSize", "m_RhythmLaneLength": f"{c}/LaneLength", "m_TapEffectSize": f"{c}/TapEffectSize",
         "m_TapTaimingLeft": f"{c}/TapTimingLeft", "m_TapTaimingRight": f"{c}/TapTimingRight",
         "m_TapTaimingCenter": f"{c}/TapTimingCenter", "m_TapTaimingDefaultButton": f"{c}/TapTimingDefault/Button",
         "m_LongPressLineDepth": f"{c}/LongPressLineDepth", "m_SameTimePushLineToggles": f"{c}/SameTimeLine",
         "m_SliderSameTimePushLineToggles": f"{c}/SliderSameTimeLine", "m_SkillEffectToggles": f"{c}/SkillEffect",
         "m_SkillEffectTextToggles": f"{c}/SkillEffectText", "m_LiveSmallModeToggles": f"{c}/SmallIcon",
         "m_TaimingToggles": f"{c}/TimingEffect", "m_IconAttenuationSpeedToggles": f"{c}/IconAttenuation",
         "m_LiveMovieBrightness": f"{c}/MovieBrightness", "m_LightModeToggles": f"{c}/LightMode",
         "m_LiveMonitorToggles": f"{c}/LiveMonitor", "m_ComboPositionToggles": f"{c}/ComboPosition",
         "m_ComboSize": f"{c}/ComboCenter/ComboSize", "m_ComboTransParent": f"{c}/ComboCenter/ComboTransparent",
         "m_InputResultPositionToggles": f"{c}/InputResultPosition",
         "m_InputResultSize": f"{c}/InputResultCenter/InputResultSize",
         "m_InputResultTransParent": f"{c}/InputResultCenter/InputResultTransparent",
         "m_RhythmIconsPositon": f"{c}/IconsPosition", "m_RhythmStartIconPosition": f"{c}/StartPosition",
         "m_LiveFpsToggles": f"{c}/Fps", "m_OptionLiveSampleController": "Preview",
         "m_TapTimingButton": "Buttons/TapTiming", "m_TestLiveButton": "Buttons/TestLive",
         "m_ComboCenterGroup": f"{c}/ComboCenter", "m_InputResultCenterGroup": f"{c}/InputResultCenter"}], [
        preview(),
        node("PreviewFrame", rect((820, 470), (-440, 85)), image("preview_frame", raycast=False)),
        node("Buttons", rect((820, 100), (-440, -250)), [], [
            button("TapTiming", "button_sub", (380, 84), (-200, 0), "タイミング自動調整", 30),
            button("TestLive", "button_sub", (380, 84), (200, 0), "テストライブ", 30)]),
        scroll(rows, (860, 640), (430, 0)),
    ])


def skin_toggle(path, name, x):
    p = f"{path}/{name}"
    icons = [("NormalIcon", "marker_tap", 70), ("SwingIconBase", None, 15), ("SwingIcon", "marker_slider", 15),
             ("StarIconBase", None, -40), ("StarIcon", "marker_star", -40), ("SyncIconBase", None, -95),
             ("SyncIcon", "marker_sync", -95)]
    kids = [node("OnButton", rect((250, 330)), image("skin_card") + [
        {"type": "Tarsk.ButtonEvent"},
        {"type": "Tarsk.ToggleButton", "m_button": f"{p}/OnButton", "m_selectedImage": f"{p}/OnButton/Selected"}], [
        node("Selected", rect((250, 330)), image("skin_card_on", raycast=False), active=False)]),
        text("SkinTitle", "", 30, r=rect((220, 50), (0, 132)), mesh=True)]
    for icon, sprite, y in icons:
        sprite_path = "UI/Live/" + sprite if sprite else None
        color = None if sprite else "#FFFFFF00"
        kids.append(node(icon, rect((180, 53), (0, y)), image(sprite_path, color, raycast=False)))
    fields = {"type": "Lumeva.SkinIconToggle", "onButtonToggleButton": f"{p}/OnButton", "skinTitleTextMeshUI": f"{p}/SkinTitle"}
    for field, icon in [("normalIconSpriteRenderer", "NormalIcon"), ("swingIconBaseSpriteRenderer", "SwingIconBase"),
                        ("swingIconSpriteRenderer", "SwingIcon"), ("starIconBaseSpriteRenderer", "StarIconBase"),
                        ("starIconSpriteRenderer", "StarIcon"), ("syncIconBaseSpriteRenderer", "SyncIconBase"),
                        ("syncIconSpriteRenderer", "SyncIcon")]:
        fields[field] = f"{p}/{icon}"
    return node(name, rect((250, 330), (x, 0)), [fields], kids)


def live_skin_tab():
    right = "Skins"
    color_row = f"{right}/Color/Row"
    dd = speed_dropdown(color_row)
    dd = rewrite_paths(dd, f"{color_row}/SpeedDropdown", f"{color_row}/ColorDropdown")
    dd["name"] = "ColorDropdown"
    page = f"{right}/Page"
    tap = "Sound"
    se_row = f"{tap}/Row/LiveSE"
    return node("LiveSkinTab", rect((1720, 640)), [
        {"type": "Tarsk.OptionTabLiveSkin", "m_RhythmIconTypeDropDown": f"{color_row}/ColorDropdown",
         "m_Toggles": [f"{page}/Skin{i}" for i in range(3)],
         "m_SkinIconNextButton": f"{right}/Next", "m_SkinIconPrevButton": f"{right}/Prev",
         "m_LiveSE": se_row, "m_ReturnDefaultValueButton": f"{tap}/Default",
         "m_PlayMarkerTapSeButton": f"{tap}/PlayTap", "m_PlayMarkerFlickSeButton": f"{tap}/PlayFlick",
         "m_OptionLiveSampleController": "Preview"}], [
        preview(),
        node("PreviewFrame", rect((820, 470), (-440, 85)), image("preview_frame", raycast=False)),
        text("PreviewNote", "ノーツスキンを選ぶとタップエフェクトも変わります", 28, "#7A6A78FF", r=rect((820, 50), (-440, -195))),
        node(right, rect((860, 470), (430, 85)), [], [
            node("Heading", rect((840, 64), (0, 210)), [], [section("Section", "ノーツスキン")]),
            node("Color", rect((840, 96), (0, 135)), [], [row_frame("Row", "カラー", [], [dd])]),
            node("Page", rect((820, 330), (0, -78)), [], [skin_toggle(page, f"Skin{i}", -255 + 255 * i) for i in range(3)]),
            node("Prev", rect((60, 90), (-418, -78), scale=(-1, 1, 1)), image("page_arrow") + [{"type": "Tarsk.ButtonEvent"}]),
            node("Next", rect((60, 90), (418, -78)), image("page_arrow") + [{"type": "Tarsk.ButtonEvent"}])]),
        node(tap, rect((1720, 150), (0, -245)), [], [
            node("Back", rect((1700, 136)), image("volume_panel", raycast=False)),
            node("Row", rect((840, 96), (-400, -6)), [], [value_row(f"{tap}/Row", "LiveSE", "タップ音セット")]),
            button("Default", "button_sub", (200, 64), (130, -6), "初期値", 28),
            button("PlayTap", "sound_play", (240, 72), (390, -6), "タップ", 28),
            button("PlayFlick", "sound_play", (240, 72), (650, -6), "フリック", 28)]),
    ])


def live_production_tab():
    c = "Scroll/Content"
    rows = [
        section("ProductionHeading", "ライブ演出"),
        toggle_row(c, "ActionMode", "演出モード", ["通常", "軽量", "最軽量"]),
        toggle_row(c, "PerformanceTime", "パフォーマンスタイム軽量", ["OFF", "ON"]),
        toggle_row(c, "MemberCutIn", "メンバーカットイン", ["OFF", "ON"]),
        toggle_row(c, "ClimaxMovie", "クライマックス映像", ["OFF", "ON"]),
    ]
    sliders = [("Music", "楽曲"), ("Se", "効果音"), ("TapSe", "タップ音"), ("Voice", "ボイス")]
    path = "Volume/Rows"
    volume = node("Volume", rect((860, 620), (430, 0)), image("volume_panel", raycast=False), [
        text("Title", "ライブ中の音量", 36, "#FFFFFFFF", r=rect((700, 70), (0, 262))),
        node("Rows", rect((840, 500), (0, -40)), [
            {"type": "VerticalLayoutGroup", "m_Spacing": 24, "m_ChildControlWidth": True, "m_ChildControlHeight": True,
             "m_ChildForceExpandWidth": True, "m_ChildForceExpandHeight": False}],
            [slider_row(path, n, label) for n, label in sliders])])
    return node("LiveProductionTab", rect((1720, 640)), [
        {"type": "Lumeva.OptionTabLiveProduction", "m_ScrollRoot": "Scroll/Content", "m_Scroll": "Scroll",
         "m_LiveActionModeToggles": f"{c}/ActionMode", "m_PerformanceTimeToggles": f"{c}/PerformanceTime",
         "m_MemberCutInToggles": f"{c}/MemberCutIn", "m_PlayClimaxMovieToggles": f"{c}/ClimaxMovie",
         "m_LiveMusicVolumeSliderUI": f"{path}/Music", "m_LiveSEVolumeSliderUI": f"{path}/Se",
         "m_LiveTapSEVolumeSliderUI": f"{path}/TapSe", "m_LiveVoiceVolumeSliderUI": f"{path}/Voice"}], [
        scroll(rows, (860, 640), (-430, 0)),
        volume])


def volume_panel(name, title, x, sliders):
    path = f"{name}/Rows"
    return node(name, rect((860, 560), (x, 0)), image("volume_panel", raycast=False), [
        text("Title", title, 36, "#FFFFFFFF", r=rect((700, 70), (0, 234))),
        node("Rows", rect((840, 420), (0, -60)), [
            {"type": "VerticalLayoutGroup", "m_Spacing": 30, "m_ChildControlWidth": True, "m_ChildControlHeight": True,
             "m_ChildForceExpandWidth": True, "m_ChildForceExpandHeight": False}],
             [slider_row(path, n, label) for n, label in sliders])])


def volume_tab():
    sliders = [("Bgm", "楽曲"), ("Se", "効果音"), ("Voice", "ボイス")]
    return node("VolumeTab", rect((1720, 640)), [
        {"type": "Lumeva.OptionTabVolume",
         "m_LiveBgmVolumeSliderUI": "Live/Rows/Bgm", "m_LiveSeVolumeSliderUI": "Live/Rows/Se",
         "m_LiveVoiceVolumeSliderUI": "Live/Rows/Voice", "m_OtherBgmVolumeSliderUI": "Other/Rows/Bgm",
         "m_OtherSeVolumeSliderUI": "Other/Rows/Se", "m_OtherVoiceVolumeSliderUI": "Other/Rows/Voice"}], [
        volume_panel("Live", "ライブ中", -430, sliders),
        volume_panel("Other", "ライブ以外", 430, sliders)])


def system_tab():
    c = "Scroll/Content"
    onoff = ["OFF", "ON"]
    left = [("ScreenFix", "画面の向きを固定"), ("HomeMovie", "ホーム背景のムービー"), ("GachaSkip", "URガチャ演出のスキップ"),
            ("LiveBoost", "ブースト確認を表示しない"), ("AutoBoost", "オート確認を表示しない")]
    right = [("FullRecovery", "LP全回復のお知らせ"), ("PaymentAlert", "購入金額のお知らせ"), ("Battery", "電池残量の表示")]

    def column(name, x, heading, entries):
        path = f"{name}/Rows"
        return node(name, rect((840, 640), (x, 0)), [], [node("Rows", rect((840, 640)), [
            {"type": "VerticalLayoutGroup", "m_Spacing": 14, "m_Padding": {"m_Left": 0, "m_Right": 0, "m_Top": 8, "m_Bottom": 0},
             "m_ChildControlWidth": True, "m_ChildControlHeight": True, "m_ChildForceExpandWidth": True,
             "m_ChildForceExpandHeight": False}],
            [section("Heading", heading)] + [toggle_row(path, n, label, onoff) for n, label in entries])])

    return node("SystemTab", rect((1720, 640)), [
        {"type": "Lumeva.OptionTabSystem", "m_ScreenFixToggles": "Game/Rows/ScreenFix",
         "m_CheckRemainingBatteryToggles": "Notice/Rows/Battery", "m_InfoFullRecoveryToggles": "Notice/Rows/FullRecovery",
         "m_InfoPaymentAlertToggles": "Notice/Rows/PaymentAlert", "m_HomeSceneBGMoviePlayToggle": "Game/Rows/HomeMovie",
         "m_LiveBurstToggles": "Game/Rows/LiveBoost", "m_AutoBurstToggles": "Game/Rows/AutoBoost",
         "m_ignoreSkipUrGachaEffToggle": "Game/Rows/GachaSkip"}], [
        column("Game", -430, "ゲーム", left),
        column("Notice", 430, "お知らせ・表示", right)])


def value(mn, mx, base, step=1, big=10, digits=0, unit="", circular=False):
    return {"MinValue": mn, "DeltaValue": step, "DeltaDeltaValue": big, "LongPressDeltaValue": step, "MaxValue": mx,
            "BaseValue": base, "DecimalDigit": digits, "EndText": unit, "IsCircularRange": circular,
            "LocksButtonOnLimit": True, "LocksButtonWithGrayout": True}


# The sounds the volume previews play (ids of content/mst/se.csv): a button's decide sound for
# the general sound effects, a live's skill-perfect sound for the live ones.
SE_PREVIEW = 6
LIVE_SE_PREVIEW = 179


def slider(base=70):
    return {"MinValue": 0, "MaxValue": 100, "BaseValue": base, "LocksButtonOnLimit": True}


def settings():
    return {"type": "Lumeva.OptionUiSettings",
            "m_RhythmIconSpeed_Normal": value(10, 130, 40), "m_RhythmIconSpeed_Hard": value(10, 130, 57),
            "m_RhythmIconSpeed_Expart": value(10, 130, 75), "m_RhythmIconSpeed_Master": value(10, 130, 85),
            "m_TapTiming_Left": value(-100, 100, 0), "m_TapTiming_Right": value(-100, 100, 0),
            "m_TapTiming_Center": value(-100, 100, 0),
            "m_RhythmIconSize": value(50, 150, 100, 1, 10, 0, "%"), "m_RhythmIconsPositon": value(-50, 50, 0),
            "m_RhythmStartIconPosition": value(-50, 50, 0), "m_RhythmLaneLength": value(-50, 50, 0),
            "m_TapEffectSize": value(0, 150, 100, 1, 10, 0, "%"), "m_LongPressLineDepth": value(0, 100, 80, 1, 10, 0, "%"),
            "m_LiveMovieBrightness": value(0, 100, 80, 1, 10, 0, "%"),
            "m_ComboUISize": value(50, 150, 100, 1, 10, 0, "%"), "m_ComboUITransparent": value(0, 100, 100, 1, 10, 0, "%"),
            "m_InputResultSize": value(50, 150, 100, 1, 10, 0, "%"),
            "m_InputResultTransparent": value(0, 100, 100, 1, 10, 0, "%"),
            "m_LiveMusicVolume": slider(), "m_LiveSEVolume": slider(), "m_LiveTapSEVolume": slider(),
            "m_LiveVoiceVolume": slider(), "m_LiveSePreviewSoundId": LIVE_SE_PREVIEW, "m_LiveVoicePreviewVoiceType": 50,
            "m_LiveSE": value(1, 5, 1, 1, 1, 0, "", True),
            "m_BgmVolume": slider(), "m_SeVolume": slider(), "m_VoiceVolume": slider(),
            "m_SePreviewSoundId": SE_PREVIEW, "m_VoicePreviewVoiceType": 50}


def scene():
    tabs = ["ライブ", "ライブスキン", "サウンド", "システム"]
    tab_nodes = []
    for i, label in enumerate(tabs):
        p = f"Dialog/Panel/Tabs/Tab{i}"
        tab_nodes.append(node(f"Tab{i}", rect((400, 84), (-630 + 420 * i, 0)), image(color="#00000001") + [
            {"type": "Tarsk.ButtonEvent"},
            {"type": "Tarsk.SimpleTabButton", "m_button": p, "m_unselectedImage": f"{p}/Off", "m_selectedImage": f"{p}/On"}], [
            node("Off", rect((400, 84)), image("tab_off", raycast=False), [text("Label", label, 32, PURPLE, r=rect((380, 70), (0, 2)))]),
            node("On", rect((400, 84)), image("tab_on", raycast=False), [text("Label", label, 32, "#FFFFFFFF", r=rect((380, 70), (0, 2)))],
                 active=False)]))
    panel = node("Panel", rect((1800, 1000)), image("panel"), [
        text("Title", "オプション", 48, "#FFFFFFFF", r=rect((900, 90), (0, 442)), mesh=True),
        node("Tabs", rect((1700, 84), (0, 335)), [
            {"type": "Tarsk.SimpleTab", "m_list": [f"Dialog/Panel/Tabs/Tab{i}" for i in range(4)]}], tab_nodes),
        node("TabRoot", rect((1720, 640), (0, -35))),
        button("Cancel", "button_cancel", (380, 108), (-230, -428), "キャンセル", 38, PURPLE),
        button("Ok", "button_ok", (380, 108), (230, -428), "OK", 40)])
    dialog = node("Dialog", rect((0, 0), amin=(0, 0), amax=(1, 1)), [
        {"type": "Lumeva.OptionDialogObject", "m_OptionUiSettings": ".", "m_TitleText": "Dialog/Panel/Title",
         "m_Tab": "Dialog/Panel/Tabs", "m_CancelButton": "Dialog/Panel/Cancel", "m_OkButton": "Dialog/Panel/Ok",
         "m_TabParent": "Dialog/Panel/TabRoot", "m_escapeButton": "Dialog/Panel/Cancel"}], [
        node("Backdrop", rect((0, 0), amin=(0, 0), amax=(1, 1)), image(color="#140A1AA6")),
        panel], active=False)
    return {"name": "OptionScene", "rect": {}, "components": [
        {"type": "Canvas", "m_SortingOrder": 300},
        {"type": "CanvasScaler", "m_UiScaleMode": 1, "m_ReferenceResolution": [1920, 1080], "m_ScreenMatchMode": 1},
        {"type": "GraphicRaycaster"},
        {"type": "Lumeva.OptionScene", "m_OptionDialog": "Dialog"},
        settings()], "children": [dialog]}


def tap_timing_scene():
    def dialog(name, component, title, body, buttons, escape, fields=None):
        p = f"{name}/Panel"
        comp = {"type": component, "m_appendButtonList": [f"{p}/{b}" for b in buttons]}
        if escape:
            comp["m_escapeButton"] = f"{p}/{escape}"
        comp.update(fields or {})
        return node(name, rect((0, 0), amin=(0, 0), amax=(1, 1)), [comp], [
            node("Backdrop", rect((0, 0), amin=(0, 0), amax=(1, 1)), image(color="#140A1AB3")),
            node("Panel", rect((1240, 740)), image("small_panel"), [
                text("Title", title, 46, "#FFFFFFFF", r=rect((900, 90), (0, 315)))] + body)], active=False)

    def buttons(specs):
        width = 270 if len(specs) > 3 else 340
        gap = width + 20
        first = -gap * (len(specs) - 1) / 2
        out = []
        for i, (name, label, sprite, color) in enumerate(specs):
            out.append(button(name, sprite, (width, 96), (first + gap * i, -280), label, 34, color))
        return out

    confirm = dialog("Confirm", "Tarsk.ConfirmStartAdjustmentDialog", "タップタイミング調整", [
        text("Message", "メトロノームの音に合わせて画面をタップしてください。", 36, r=rect((1100, 60), (0, 190))),
        text("Message2", "測った値をタップタイミングに設定できます。", 32, "#7A6A78FF", r=rect((1100, 56), (0, 130))),
        node("Metronome", rect((560, 120), (0, 0)), image("metronome", raycast=False)),
        text("Hint", "イヤホンをお使いの場合はつないだまま測ってください", 28, PURPLE, r=rect((1100, 50), (0, -120)))]
        + buttons([("Cancel", "やめる", "button_cancel", PURPLE), ("Start", "はじめる", "button_ok", "#FFFFFFFF")]),
        ["Start"], "Cancel")
    slots = [node(f"Slot{i}", rect((110, 72), (-455 + 130 * i, -200)), image("beat_slot", raycast=False),
                  [text("Text", "", 30, PURPLE, r=rect((110, 64), (0, 2)), mesh=True)]) for i in range(8)]
    # The count-in before the metronome: the practice live's count-down, its state names kept.
    practice = json.load(open(os.path.join(HERE, "TapTimingAdjustLiveDialog.json"), encoding="utf-8"))
    intro = rewrite_paths(next(c for c in practice["children"] if c["name"] == "CountDown"), "CountDown",
                          "Adjusting/Panel/Intro")
    for c in intro["components"]:
        for state in c.get("m_States", []):
            state["m_Name"] = "CountDown"
        for state in c.get("m_StateInfoList", []):
            state["m_StateName"] = "CountDown"
    intro["name"], intro["active"] = "Intro", False
    adjusting = dialog("Adjusting", "Tarsk.AdjustingTapTimingDialog", "測定中", [
        text("Message", "音に合わせてタップ！", 36, r=rect((900, 60), (0, 215))),
        text("Count", "1/8", 34, PURPLE, r=rect((200, 56), (420, 215)), mesh=True),
        button("TapArea", "tap_area", (300, 300), (0, 20), "TAP", 64),
        # The PERFECT burst each tap plays.
        node("TapEffect", rect((300, 300), (0, 20)), [{"type": "Lumeva.Scenes.Live.InputEffectPlayer",
                                                      "m_List": ["Adjusting/Panel/TapEffect/Perfect"]}],
             [node("Perfect", rect((300, 300), (0, 0)), image("tap_area", raycast=False), active=False)])] + slots
        + [intro],
        [], None, {"m_Settings": ".", "m_TapArea": "Adjusting/Panel/TapArea", "m_TapEffect": "Adjusting/Panel/TapEffect",
                   "m_AnimatorPlayerLite": "Adjusting/Panel/Intro",
                       "m_SlotTexts": [f"Adjusting/Panel/Slot{i}/Text" for i in range(8)],
                       "m_CountText": "Adjusting/Panel/Count"})
    result_path = "Result/Panel/Rows"
    result = dialog("Result", "Tarsk.AdjustmentResultDialog", "測定結果", [
        text("Message", "測定したタップタイミング", 36, r=rect((900, 60), (0, 200))),
        text("Hint", "マイナスは早め、プラスは遅めにタップしていた目安です", 28, "#7A6A78FF", r=rect((1100, 50), (0, 140))),
        node("Rows", rect((840, 96), (0, 30)), [], [value_row(result_path, "Timing", "タイミング")]),
        button("Default", "button_sub", (240, 64), (0, -90), "初期値", 28)]
        + buttons([("Cancel", "キャンセル", "button_cancel", PURPLE), ("Again", "もう一度", "button_sub", "#FFFFFFFF"),
                   ("TestLive", "テストライブ", "button_sub", "#FFFFFFFF"), ("Adopt", "決定", "button_ok", "#FFFFFFFF")]),
        ["Again", "Adopt", "TestLive"], "Cancel",
        {"m_Row": f"{result_path}/Timing", "m_DefaultButton": "Result/Panel/Default"})
    return {"name": "TapToAdjustTapTimingScene", "rect": {}, "components": [
        {"type": "Canvas", "m_SortingOrder": 310},
        {"type": "CanvasScaler", "m_UiScaleMode": 1, "m_ReferenceResolution": [1920, 1080], "m_ScreenMatchMode": 1},
        {"type": "GraphicRaycaster"},
        {"type": "Tarsk.TapTimingSoundSettings", "m_Bpm": 120, "m_CheckCount": 8, "m_CheckStartBeat": 4, "m_CheckIntervalBeat": 2},
        settings(),
        {"type": "Lumeva.TapToAdjustTapTimingScene", "m_ConfirmStartAdjustmentDialog": "Confirm",
         "m_AdjustingTapTimingDialog": "Adjusting", "m_AdjustmentResultDialog": "Result",
         "m_TapTimingSoundSettings": ".", "m_OptionUiSettings": "."}], "children": [confirm, adjusting, result]}


def write(path, data):
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, ensure_ascii=False, indent=1)
        f.write("\n")


if __name__ == "__main__":
    write(os.path.join(UI, "scenes", "OptionScene.json"), scene())
    write(os.path.join(UI, "scenes", "TapToAdjustTapTimingScene.json"), tap_timing_scene())
    write(os.path.join(HERE, "LiveTab.json"), live_tab())
    write(os.path.join(HERE, "VolumeTab.json"), volume_tab())
    write(os.path.join(HERE, "SystemTab.json"), system_tab())
    write(os.path.join(HERE, "LiveSkinTab.json"), live_skin_tab())
    write(os.path.join(HERE, "LiveProductionTab.json"), live_production_tab())
