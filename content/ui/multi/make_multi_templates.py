#!/usr/bin/env python3
# Writes the multiplayer screens' templates: the room dialogs, the shared result and play-again
# panels (content/ui/multi/*.json) and the multi event top and matching scenes
# (content/ui/scenes/MultiEventTopScene.json, MultiEventMatchingScene.json) and the multi live
# loading card (content/ui/scenes/MultiLiveLoadingScene.json).
import json, os
HERE = os.path.dirname(os.path.abspath(__file__))
SCENES = os.path.join(HERE, "..", "scenes")
A = "UI/Multi/"

def rect(size=None, pos=(0, 0), stretch=False, anchor=None, pivot=None):
    if stretch: return {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}
    r = {"sizeDelta": list(size), "anchoredPosition": list(pos)}
    if anchor: r["anchorMin"] = list(anchor); r["anchorMax"] = list(anchor)
    if pivot: r["pivot"] = list(pivot)
    return r
def img(sprite=None, color=None, ray=False):
    c = {"type": "Image"}
    if sprite: c["m_Sprite"] = sprite
    if color: c["m_Color"] = color
    if not ray: c["m_RaycastTarget"] = False
    return [{"type": "CanvasRenderer"}, c]
def text(t, size, color="#4A3A48FF", align="Center", wrap=False, rich=True, tm=True):
    c = {"type": "Text", "m_text": t, "m_Color": color, "m_fontSize": size, "m_textAlignment": align,
         "m_RaycastTarget": False, "m_enableWordWrapping": wrap}
    if not rich: c["m_isRichText"] = False
    out = [{"type": "CanvasRenderer"}, c]
    if tm: out.append({"type": "Tarsk.TextMeshUI"})
    return out
def node(name, r, comps, children=None, active=True):
    n = {"name": name}
    if not active: n["active"] = False
    n["rect"] = r; n["components"] = comps
    if children: n["children"] = children
    return n
def button(name, r, sprite, label, size=40, color="#FFFFFFFF", children=None, active=True):
    kids = [node("Label", rect((r["sizeDelta"][0] - 40, r["sizeDelta"][1] - 20), (0, 4)), text(label, size, color, tm=False))] if label else []
    return node(name, r, img(sprite, ray=True) + [{"type": "Tarsk.ButtonEvent"}], kids + (children or []), active)
def icon_button(name, r, back, icon):
    return node(name, r, img(back, ray=True) + [{"type": "Tarsk.ButtonEvent"}], [node("Icon", rect((56, 56)), img(icon))])
def dump(path, root):
    json.dump(root, open(path, "w"), ensure_ascii=False, indent=1)
def scene_root(name, comps, children, order=10):
    return {"name": name, "rect": {}, "components": [
        {"type": "Canvas", "m_SortingOrder": order},
        {"type": "CanvasScaler", "m_UiScaleMode": 1, "m_ReferenceResolution": [1920, 1080], "m_ScreenMatchMode": 1},
        {"type": "GraphicRaycaster"}] + comps, "children": children}
def dialog_root(name, comps, panel):
    return {"name": name, "active": False, "rect": rect(stretch=True), "components": comps,
            "children": [node("Backdrop", rect(stretch=True), img(color="#0C0820B3", ray=True)), panel]}
LEVELS = ["NORMAL", "HARD", "EXPERT", "MASTER"]
LEVEL_ART = ["level_normal", "level_hard", "level_expert", "level_master"]

# ---------------------------------------------------------------- room dialogs
def matching_dialog():
    P = "Panel/"
    panel = node("Panel", rect((1000, 560)), img(A + "panel", ray=True), [
        node("TitleBar", rect((1000, 100), (0, 230)), img(A + "panel_title"), [
            node("Title", rect((900, 90)), text("マッチング", 46, "#FFFFFFFF"))]),
        node("Spinner", rect((160, 160), (0, 60)), img(A + "spinner")),
        # The figure of a character picked at random, beside the spinner once it has loaded.
        node("Chara", rect((200, 200), (-330, 60)), [{"type": "Lumeva.SDCharacter", "m_faceImages": [P + "Chara/Face"]}],
             [node("Face", rect((200, 200)), img())], active=False),
        node("Message", rect((900, 120), (0, -90)), text("", 36, "#4A3A48FF", wrap=True)),
        button("Button0001", rect((380, 110), (0, -200)), A + "button_gray", "キャンセル", 40, "#4A3A48FF"),
    ])
    return dialog_root("MultiEventMatchingDialog", [
        {"type": "Lumeva.MultiEventMatchingDialog", "charaSDCharacter": P + "Chara", "button0001ButtonEvent": P + "Button0001",
         "titleTextMeshUI": P + "TitleBar/Title", "messageTextMeshUI": P + "Message"}], panel)

def creation_dialog():
    P = "Panel/"
    singles, multis, skids, mkids = [], [], [], []
    for i, lv in enumerate(LEVELS):
        x = -360 + i * 240
        for kind, lst, kids in (("Single", singles, skids), ("Multiple", multis, mkids)):
            path = f"{P}Toggles{kind}/{lv}"
            lst.append({"m_Key": lv, "m_Value": path})
            kids.append(node(lv, rect((220, 90), (x, 0)), img(A + "toggle_off", ray=True) + [
                {"type": "Tarsk.ButtonEvent"}, {"type": "Tarsk.ToggleButton", "m_button": path, "m_selectedImage": path + "/On"}], [
                node("On", rect((220, 90)), img(A + "toggle_on"), active=False),
                node("Label", rect((200, 80), (14, 2)), text(lv, 30, "#4A3A48FF", tm=False))]))
    panel = node("Panel", rect((1200, 720)), img(A + "panel", ray=True), [
        node("TitleBar", rect((1200, 100), (0, 310)), img(A + "panel_title"), [
            node("Title", rect((1100, 90)), text("", 46, "#FFFFFFFF"))]),
        node("Caption", rect((1080, 70), (0, 190)), text("", 34, "#6B3A8CFF")),
        node("TogglesSingle", rect((1000, 100), (0, 70)), [{"type": "HorizontalLayoutGroup", "m_ChildAlignment": "MiddleCenter", "m_Spacing": 24, "m_ChildForceExpandWidth": False, "m_ChildForceExpandHeight": False, "m_ChildControlWidth": False, "m_ChildControlHeight": False}], skids),
        node("TogglesMultiple", rect((1000, 100), (0, 70)), [{"type": "HorizontalLayoutGroup", "m_ChildAlignment": "MiddleCenter", "m_Spacing": 24, "m_ChildForceExpandWidth": False, "m_ChildForceExpandHeight": False, "m_ChildControlWidth": False, "m_ChildControlHeight": False}], mkids),
        node("Detail", rect((1040, 150), (0, -80)), text("", 28, "#6E6480FF", wrap=True)),
        button("Button0001", rect((360, 110), (-210, -260)), A + "button_gray", "閉じる", 40, "#4A3A48FF"),
        button("Button0002", rect((360, 110), (210, -260)), A + "button_pink", "決定", 40),
    ])
    return dialog_root("MultiEventRoomCreationDialog", [
        {"type": "Lumeva.MultiEventRoomCreationDialog", "dialogTitle": P + "TitleBar/Title", "dialogDifficult": P + "Caption",
         "dialogDetail": P + "Detail", "difficultToggleSingleParent": P + "TogglesSingle", "difficultToggleListSingle": singles,
         "difficultToggleMultipleParent": P + "TogglesMultiple", "difficultToggleListMultiple": multis,
         "button0001ButtonEvent": P + "Button0001", "button0002ButtonEvent": P + "Button0002"}], panel)

def search_dialog():
    P = "Panel/"
    panel = node("Panel", rect((1100, 600)), img(A + "panel", ray=True), [
        node("TitleBar", rect((1100, 100), (0, 250)), img(A + "panel_title"), [
            node("Title", rect((1000, 90)), text("ルームを探す", 46, "#FFFFFFFF", tm=False))]),
        node("Caption", rect((1000, 70), (0, 130)), text("ルームIDを入力してください", 34, "#6B3A8CFF", tm=False)),
        node("Field", rect((800, 110), (0, 10)), img(A + "input_field", ray=True) + [
            {"type": "InputField", "m_TextComponent": P + "Field/Text", "m_Placeholder": P + "Field/Placeholder",
             "m_CharacterLimit": 16, "m_ContentType": 0, "m_RichText": False}], [
            node("Placeholder", rect((740, 90)), text("ルームID", 40, "#B0A8C0FF", tm=False)),
            node("Text", rect((740, 90)), text("", 44, "#4A3A48FF", rich=False, tm=False))]),
        node("Note", rect((1000, 60), (0, -100)), text("ルームIDは主催者から教えてもらいましょう", 28, "#6E6480FF", tm=False)),
        button("CancelButton", rect((360, 110), (-210, -210)), A + "button_gray", "キャンセル", 40, "#4A3A48FF"),
        button("OkButton", rect((360, 110), (210, -210)), A + "button_pink", "検索", 40),
    ])
    return dialog_root("MultiEventRoomSearchDialog", [
        {"type": "Lumeva.MultiEventRoomSearchDialog", "InputField": P + "Field", "CancelButton": P + "CancelButton",
         "OkButton": P + "OkButton"}], panel)

def illegal_play_dialog():
    P = "Panel/"
    panel = node("Panel", rect((1000, 600)), img(A + "panel", ray=True), [
        node("TitleBar", rect((1000, 100), (0, 250)), img(A + "panel_title"), [
            node("Title", rect((900, 90)), text("ペナルティ中", 46, "#FFFFFFFF", tm=False))]),
        node("Caption", rect((900, 120), (0, 120)), text("不正なプレイが確認されたため、マルチライブに参加できません", 32, "#6B3A8CFF", wrap=True, tm=False)),
        node("TimePlate", rect((640, 130), (0, -20)), img(A + "id_plate"), [
            node("Icon", rect((84, 84), (-240, 0)), img(A + "icon_clock")),
            node("Remain", rect((440, 90), (40, 0)), text("", 56, "#FFFFFFFF", rich=False))]),
        node("Note", rect((900, 50), (0, -120)), text("解除まで残り時間", 28, "#6E6480FF", tm=False)),
        button("CloseButton", rect((380, 110), (0, -220)), A + "button_gray", "閉じる", 40, "#4A3A48FF"),
    ])
    return dialog_root("MultiIllegalPlayDialog", [
        {"type": "Lumeva.MultiIllegalPlayDialog", "m_PenaltyTimeText": P + "TimePlate/Remain",
         "m_CloseButton": P + "CloseButton"}], panel)

def penalty_window():
    P = "Panel/"
    panel = node("Panel", rect((1000, 600)), img(A + "panel", ray=True), [
        node("TitleBar", rect((1000, 100), (0, 250)), img(A + "panel_title"), [
            node("Title", rect((900, 90)), text("", 46, "#FFFFFFFF"))]),
        node("Message", rect((900, 140), (0, 110)), text("", 32, "#6B3A8CFF", wrap=True)),
        node("UnlockLabel", rect((900, 50), (0, 0)), text("", 28, "#6E6480FF")),
        node("TimePlate", rect((640, 120), (0, -90)), img(A + "id_plate"), [
            node("Icon", rect((84, 84), (-240, 0)), img(A + "icon_clock")),
            node("Remain", rect((440, 90), (40, 0)), text("", 56, "#FFFFFFFF", rich=False))]),
        node("CloseButton", rect((380, 110), (0, -220)), img(A + "button_gray", ray=True) + [{"type": "Tarsk.ButtonEvent"}], [
            node("Label", rect((340, 90), (0, 4)), text("", 40, "#4A3A48FF"))]),
    ])
    return dialog_root("MultiPenaltyWindow", [
        {"type": "Tarsk.MultiPenaltyWindow", "m_escapeButton": P + "CloseButton", "m_TitleText": P + "TitleBar/Title",
         "m_MessageText": P + "Message", "m_UnlockTimeLabel": P + "UnlockLabel", "m_UnlockTimeText": P + "TimePlate/Remain",
         "m_EnterButtonText": P + "CloseButton/Label"}], panel)

# ---------------------------------------------------------------- a matched player's card
def match_player_panel():
    N = "UI/Nodes/"
    stars = [node("Star%d" % i, rect((30, 30), (-60 + 30 * i, -92)), img(N + "rarity_star")) for i in range(5)]
    return {"name": "MatchPlayerInfomation", "rect": rect((200, 240)), "components": [
        {"type": "Tarsk.MatchPlayerInfomation", "m_charaImage": "Chara", "m_attrWindow": "Frame", "m_roleImage": "Role",
         "m_emptySprite": A + "seat_empty", "m_attrTypeSpriteData": [N + "card_back_r", N + "type_1", N + "type_2", N + "type_3"],
         "m_roleTypeSpriteData": [A + "mark_host", A + "mark_helper"], "m_paramObj": "Param",
         "m_rarityImage": ["Rarity/Star%d" % i for i in range(5)], "m_paramWordText": "Param/Word", "m_paramText": "Param/Value"}],
        "children": [
            node("Chara", rect((180, 180), (0, 20)), img(A + "seat_empty")),
            node("Frame", rect((190, 190), (0, 20)), img(N + "card_back_r")),
            node("Role", rect((56, 56), (-70, 90)), img(A + "mark_host"), active=False),
            node("Rarity", rect((200, 40)), [], stars),
            node("Param", rect((200, 40), (0, -112)), img(N + "param_plate"), [
                node("Word", rect((70, 36), (-50, 0)), text("", 24, "#FFFFFFFF", "Left")),
                node("Value", rect((90, 36), (40, 0)), text("", 28, "#FFFFFFFF", "Right"))]),
        ]}

# ---------------------------------------------------------------- stamp picker
def stamp_dialog(root):
    # `root` is the path of the dialog node from the template's root.
    cell = node("StampCell", rect((150, 150)), img(None, "#FFFFFF00", ray=True) + [
        {"type": "Tarsk.ButtonEvent"},
        {"type": "Lumeva.StampObject", "stampObjectImage": root + "/StampCell/StampObject", "stampObjectButtonEvent": root + "/StampCell"}], [
        node("StampObject", rect((140, 140)), img())], active=False)
    # The panel opens and closes with its own animation, played through the dialog's controller.
    clips = {"type": "Tarsk.KeyframeClips", "m_States": [
        {"m_Name": "Open", "m_Length": 0.2, "m_Tracks": [
            {"m_Target": "", "m_Property": "alpha", "m_Keys": [{"m_Time": 0, "m_Value": 0}, {"m_Time": 0.2, "m_Value": 1}]},
            {"m_Target": "", "m_Property": "scale", "m_Keys": [{"m_Time": 0, "m_Value": 0.9}, {"m_Time": 0.2, "m_Value": 1}]}]},
        {"m_Name": "Close", "m_Length": 0.15, "m_Tracks": [
            {"m_Target": "", "m_Property": "alpha", "m_Keys": [{"m_Time": 0, "m_Value": 1}, {"m_Time": 0.15, "m_Value": 0}]},
            {"m_Target": "", "m_Property": "scale", "m_Keys": [{"m_Time": 0, "m_Value": 1}, {"m_Time": 0.15, "m_Value": 0.9}]}]}]}
    return node("StampDialog", rect((1000, 720), (0, -20)), [
        {"type": "Lumeva.StampDialog", "stampObjectPrefab": root + "/StampCell", "escapeButtonButton": root + "/Panel/EscapeButton",
         "gridRectTransform": root + "/Panel/Grid", "rightArrowButton": root + "/Panel/rightArrow", "leftArrowButton": root + "/Panel/leftArrow",
         "stampDialogAnimator": root},
        {"type": "Lumeva.InOutAnimatorsController", "animators": [root + "/Panel"]}], [
        cell,
        node("Panel", rect((1000, 720)), img(A + "panel_dark", ray=True) + [{"type": "CanvasGroup"}, {"type": "Animator"}, clips], [
            node("Title", rect((700, 80), (0, 310)), text("スタンプ", 40, "#FFFFFFFF", tm=False)),
            icon_button("EscapeButton", rect((96, 96), (430, 300)), A + "button_round", A + "icon_close"),
            node("Grid", rect((820, 640), (0, -30)), [{"type": "GridLayoutGroup", "m_CellSize": [150, 150], "m_Spacing": [17, 12],
                                                         "m_Constraint": 1, "m_ConstraintCount": 5}]),
            node("leftArrow", rect((80, 120), (-460, -30)), img(A + "arrow_left", ray=True) + [{"type": "Tarsk.ButtonEvent"}]),
            node("rightArrow", rect((80, 120), (460, -30)), img(A + "arrow_right", ray=True) + [{"type": "Tarsk.ButtonEvent"}]),
        ])], active=False)

# ---------------------------------------------------------------- matching scene
def seat_figure(path):
    # The waiting character of an empty seat: hidden until its figure has loaded, then its
    # animation 0 (a gentle bob of the figure) loops.
    wait = {"m_Name": "Wait", "m_Length": 1.2, "m_Loop": True, "m_Tracks": [
        {"m_Target": "Face", "m_Property": "y", "m_Keys": [{"m_Time": 0, "m_Value": 0}, {"m_Time": 0.6, "m_Value": 10}, {"m_Time": 1.2, "m_Value": 0}]}]}
    return node("SdCharacter", rect((200, 240), (0, 60)), [
        {"type": "Animator"}, {"type": "Tarsk.KeyframeClips", "m_States": [wait]},
        {"type": "Tarsk.AnimatorPlayerLite", "m_StateInfoList": [{"m_StateName": "Wait", "m_Layer": 0}]},
        {"type": "Lumeva.SDCharacter", "m_faceImages": [path + "/Face"], "m_animatorPlayerLite": path}],
        [node("Face", rect((160, 200)), img())], active=False)

def seat_stamp(path):
    # A received stamp pops open and stays as it ends, until the seat hides it.
    opening = {"m_Name": "Open", "m_Length": 0.25, "m_Tracks": [
        {"m_Target": "", "m_Property": "alpha", "m_Keys": [{"m_Time": 0, "m_Value": 0}, {"m_Time": 0.1, "m_Value": 1}]},
        {"m_Target": "", "m_Property": "scale", "m_Keys": [{"m_Time": 0, "m_Value": 0.3}, {"m_Time": 0.15, "m_Value": 1.15}, {"m_Time": 0.25, "m_Value": 1}]}]}
    return node("StampObject", rect((180, 180), (120, 290)), [{"type": "CanvasGroup"}, {"type": "Animator"},
        {"type": "Tarsk.KeyframeClips", "m_States": [opening]}], [node("StampImage", rect((180, 180)), img(), active=False)])

def member_seat(i, root):
    x = -630 + 420 * i
    me = f"{root}/Seat{i}"
    return node(f"Seat{i}", rect((380, 580), (x, -30)), [
        {"type": "Lumeva.MemberContent", "cardImageImage": me + "/Matching/CardImage", "cardImageBgImage": me + "/Matching/CardImageBg",
         "rankNumTextTextMeshUI": me + "/Matching/Rank/RankNumText", "userNemeTextMeshUI": me + "/Matching/UserNeme/Text",
         "stampImageImage": me + "/StampObject/StampImage", "matchingRectTransform": me + "/Matching", "waitingRectTransform": me + "/Waiting",
         "resultRectTransform": me + "/Matching/Result", "titleImageImage": me + "/Matching/TitleImage",
         "stampObjectAnimator": me + "/StampObject",
         "helperMarkRectTransform": me + "/Matching/HelperMark", "hostMarkRectTransform": me + "/Matching/HostMark",
         "m_SdCharacter": me + "/Waiting/SdCharacter", "bg1stBg": me + "/Matching/SelfFrame"}], [
        node("Matching", rect((380, 580)), img(A + "seat"), [
            node("CardImageBg", rect((340, 420), (0, 60)), img(), active=False),
            node("CardImage", rect((340, 420), (0, 60)), img()),
            node("HostMark", rect((140, 52), (-100, 250)), img(A + "mark_host"), [node("Label", rect((130, 46)), text("HOST", 28, "#FFFFFFFF", tm=False))]),
            node("HelperMark", rect((140, 52), (100, 250)), img(A + "mark_helper"), [node("Label", rect((130, 46)), text("HELPER", 24, "#FFFFFFFF", tm=False))]),
            node("Result", rect((160, 52), (0, -130)), img(A + "mark_result"), [node("Label", rect((150, 46)), text("リザルト中", 24, "#FFFFFFFF", tm=False))]),
            node("TitleImage", rect((300, 40), (0, -190)), img(color="#FFFFFF00")),
            node("UserNeme", rect((340, 64), (0, -196)), img(A + "name_plate"), [node("Text", rect((320, 56)), text("", 32, "#FFFFFFFF", rich=False))]),
            node("Rank", rect((340, 50), (0, -254)), [], [
                node("Caption", rect((150, 44), (-70, 0)), text("ランク", 28, "#6E6480FF", tm=False)),
                node("RankNumText", rect((150, 44), (70, 0)), text("", 34, "#4A3A48FF"))]),
            node("SelfFrame", rect((400, 600)), img(A + "seat_self")),
        ]),
        node("Waiting", rect((380, 580)), img(A + "seat_empty"), [
            seat_figure(me + "/Waiting/SdCharacter"),
            node("Label", rect((340, 70), (0, -130)), text("募集中…", 40, "#FFFFFFFF", tm=False))], active=False),
        seat_stamp(me + "/StampObject"),
    ])

def matching_scene():
    R = "View"
    seats = [member_seat(i, R + "/Seats") for i in range(4)]
    badges = [node(lv, rect((240, 70)), img(A + LEVEL_ART[k]), [node("Label", rect((230, 60)), text(lv, 32, "#FFFFFFFF", tm=False))], active=False)
              for k, lv in enumerate(LEVELS)]
    view = node("View", rect(stretch=True), [
        {"type": "Lumeva.MultiMatchingView", "iDTextTextMeshUI": R + "/Bottom/ID/IDText", "countTextTextMeshUI": R + "/Header/Timer/CountText",
         "titleTextMeshUI": R + "/Header/Title/Text", "backButtonButtonEvent": R + "/Header/BackButton",
         "copyButtonButtonEvent": R + "/Bottom/ID/CopyButton", "matchingStartButtonButtonEvent": R + "/Bottom/StartParent/MatchingStartButton",
         "stampButtonButtonEvent": R + "/Bottom/StampButton", "stampDialogStampDialog": R + "/StampDialog",
         "contents": [f"{R}/Seats/Seat{i}" for i in range(4)], "difficultyBadges": [f"{R}/Header/Difficulty/{lv}" for lv in LEVELS],
         "parentMatchingStartButton": R + "/Bottom/StartParent", "parentTitle": R + "/Header/Title", "parentID": R + "/Bottom/ID",
         "parentTimer": R + "/Header/Timer"}], [
        node("Header", rect((1920, 120), (0, -60), anchor=(0.5, 1)), [], [
            node("Band", rect((4000, 120)), img(A + "header_band")),
            icon_button("BackButton", rect((100, 100), (-860, 0)), A + "button_round", A + "icon_back"),
            node("Title", rect((1000, 100), (-200, 0)), [], [node("Text", rect((1000, 90)), text("", 44, "#FFFFFFFF", "Left"))]),
            node("Difficulty", rect((240, 70), (480, 0)), [], badges),
            node("Timer", rect((170, 170), (790, -50)), img(A + "timer"), [
                node("CountText", rect((150, 80), (0, 10)), text("", 60, "#FFFFFFFF")),
                node("Caption", rect((150, 40), (0, -42)), text("残り秒", 22, "#FF9BD2FF", tm=False))]),
        ]),
        node("Seats", rect((1920, 600), (0, 10)), [], [
            {**s, "rect": s["rect"]} for s in seats]),
        node("Bottom", rect((1920, 160), (0, 90), anchor=(0.5, 0)), [], [
            node("ID", rect((640, 110), (-560, 0)), img(A + "id_plate"), [
                node("Caption", rect((200, 50), (-200, 0)), text("ルームID", 30, "#7AD7FFFF", tm=False)),
                node("IDText", rect((300, 80), (40, 0)), text("", 48, "#FFFFFFFF", rich=False)),
                icon_button("CopyButton", rect((90, 90), (260, 0)), A + "button_round", A + "icon_copy")]),
            node("StartParent", rect((420, 120), (0, 0)), [], [button("MatchingStartButton", rect((420, 120)), A + "button_gold", "ライブ開始", 44)]),
            node("StampButton", rect((300, 110), (700, 0)), img(A + "button_pink", ray=True) + [{"type": "Tarsk.ButtonEvent"}], [
                node("Icon", rect((56, 56), (-90, 4)), img(A + "icon_stamp")),
                node("Label", rect((200, 80), (30, 4)), text("スタンプ", 36, "#FFFFFFFF", tm=False))]),
        ]),
        stamp_dialog(R + "/StampDialog"),
    ])
    return scene_root("MultiEventMatchingScene", [{"type": "Lumeva.MultiEventMatchingScene", "view": "View"}], [
        node("Background", rect(stretch=True), img(A + "bg_multi")), view])

# ---------------------------------------------------------------- multi event top scene
def event_top_parts():
    # The event screens' own widgets and bonus dialog, taken from the event top's template so
    # both tops share their look; their paths are renamed to where they sit here.
    src = json.load(open(os.path.join(SCENES, "EventTopScene.json")))
    view = src["children"][0]["children"][0]
    parts = {c["name"]: c for c in view["children"]}
    def moved(name, to):
        text = json.dumps(parts[name], ensure_ascii=False).replace("Views/IconCollection/" + name, to)
        n = json.loads(text)
        n["name"] = to.split("/")[-1]
        return n
    return parts, moved

def top_scene():
    S = "Selection"
    big = lambda name, pos, art, label, sub: node(name, rect((520, 170), pos), img(art, ray=True) + [{"type": "Tarsk.ButtonEvent"}], [
        node("Label", rect((480, 70), (0, 22)), text(label, 44, "#FFFFFFFF", tm=False)),
        node("Sub", rect((480, 50), (0, -36)), text(sub, 26, "#FFFFFFE6", tm=False))])
    selection = node("Selection", rect(stretch=True), [
        {"type": "Lumeva.MultiSelectionView", "joinBottomButtonEvent": S + "/Panel/JoinBottom", "helperBottomButtonEvent": S + "/Panel/HelperBottom",
         "roomCreateBottomButtonEvent": S + "/Panel/RoomCreateBottom", "joinRoomBottomButtonEvent": S + "/Panel/JoinRoomBottom",
         "bgBlurButtonEvent": S + "/Bg_Blur", "lpCostText": S + "/Panel/LPStaminaBoostButton/Text", "m_HelperDisableObj": S + "/Panel/HelperBottom/Disable",
         "lPStaminaBoostButtonButtonEvent": S + "/Panel/LPStaminaBoostButton",
         "multiSelectionInOutAnimatorsController": S, "bgBlurStaticBluredScreen": S + "/Bg_Blur"},
        {"type": "Lumeva.InOutAnimatorsController", "animators": [S + "/Panel"]}], [
        # A blurred still of the screen behind the panel, taken as it opens, under the darkening;
        # stretched over the screen already, so not sized to the canvas again.
        node("Bg_Blur", rect(stretch=True), [{"type": "CanvasRenderer"}, {"type": "StaticBluredScreen", "m_Blur": 3, "m_Iterations": 3, "m_KeepCanvasSize": False},
             {"type": "Tarsk.ButtonEvent"}], [node("Dim", rect(stretch=True), img(color="#0C0820B3"))]),
        node("Panel", rect((1280, 760), (0, -10)), img(A + "panel", ray=True) + [
            {"type": "CanvasGroup"}, {"type": "Animator"},
            {"type": "Tarsk.KeyframeClips", "m_States": [
                {"m_Name": "Open", "m_Length": 0.2, "m_Tracks": [
                    {"m_Target": "", "m_Property": "alpha", "m_Keys": [{"m_Time": 0, "m_Value": 0}, {"m_Time": 0.2, "m_Value": 1}]},
                    {"m_Target": "", "m_Property": "scale", "m_Keys": [{"m_Time": 0, "m_Value": 0.92}, {"m_Time": 0.2, "m_Value": 1}]}]},
                {"m_Name": "Close", "m_Length": 0.15, "m_Tracks": [
                    {"m_Target": "", "m_Property": "alpha", "m_Keys": [{"m_Time": 0, "m_Value": 1}, {"m_Time": 0.15, "m_Value": 0}]},
                    {"m_Target": "", "m_Property": "scale", "m_Keys": [{"m_Time": 0, "m_Value": 1}, {"m_Time": 0.15, "m_Value": 0.92}]}]}]}], [
            node("TitleBar", rect((1280, 100), (0, 330)), img(A + "panel_title"), [node("Title", rect((1200, 90)), text("マルチライブ", 46, "#FFFFFFFF", tm=False))]),
            node("Caption", rect((1180, 60), (0, 230)), text("参加方法を選んでください", 32, "#6B3A8CFF", tm=False)),
            big("JoinBottom", (-290, 90), A + "button_pink", "フリーマッチング", "イベントのルームに参加"),
            node("HelperBottom", rect((520, 170), (290, 90)), img(A + "button_green", ray=True) + [{"type": "Tarsk.ButtonEvent"}], [
                node("Label", rect((480, 70), (0, 22)), text("ヘルパー参加", 44, "#FFFFFFFF", tm=False)),
                node("Sub", rect((480, 50), (0, -36)), text("他のルームを手伝う", 26, "#FFFFFFE6", tm=False)),
                node("Disable", rect((520, 170)), img(A + "helper_cover"), [node("Lock", rect((480, 60)), text("条件未達成", 34, "#FFFFFFFF", tm=False))])]),
            big("RoomCreateBottom", (-290, -110), A + "button_blue", "ルームを作る", "友だちとプライベートルーム"),
            big("JoinRoomBottom", (290, -110), A + "button_gold", "ルームを探す", "ルームIDで参加"),
            node("LPStaminaBoostButton", rect((520, 90), (0, -290)), img(A + "id_plate", ray=True) + [{"type": "Tarsk.ButtonEvent"}], [
                node("Icon", rect((56, 56), (-200, 0)), img(A + "lp_icon")),
                node("Text", rect((400, 70), (30, 0)), text("", 36, "#FFFFFFFF"))]),
        ])], active=False)
    parts, moved = event_top_parts()
    T = "TopView/"
    E = "UI/Event/"
    small = lambda name, icon, label, badge=False: node(name, rect((150, 116)), img(E + "btn_small_white", ray=True) + [{"type": "Tarsk.ButtonEvent"}], [
        node("Icon", rect((58, 58), (0, 16)), img(E + icon)),
        node("Label", rect((146, 34), (0, -30)), text(label, 24, "#4A3A48FF", tm=False))] +
        ([node("Badge", rect((44, 44), (58, 42)), img(E + "badge"), active=False)] if badge else []))
    row = lambda name, pos, kids: node(name, rect((720, 120), pos), [{"type": "HorizontalLayoutGroup", "m_Spacing": 12, "m_ChildAlignment": "MiddleLeft",
        "m_ChildControlWidth": False, "m_ChildControlHeight": False, "m_ChildForceExpandWidth": False, "m_ChildForceExpandHeight": False}], kids)
    # A small figure: its one part (the figure's first sprite) fills it; hidden until it has loaded.
    figure = lambda name, pos: node(name, rect((160, 200), pos), [{"type": "Lumeva.SDCharacter",
        "m_faceImages": [T + "RightBottom/" + name + "/Face"]}], [node("Face", rect((160, 200)), img())], active=False)
    total = moved("TotalPoint", T + "RightTop/TotalPoint")
    ranking = moved("PointRanking", T + "RightTop/PointRanking")
    reward = moved("NextReward", T + "RightTop/NextReward")
    settings = moved("Settings", T + "Settings")
    gacha = moved("GachaBanner", T + "LeftBottom/GachaBanner")
    background = moved("Background", T + "Background")
    for n, pos in ((total, (0, 250)), (ranking, (0, 110)), (reward, (0, -30))):
        n["rect"]["anchoredPosition"] = list(pos)
    gacha["rect"]["anchoredPosition"] = [0, -205]  # between the buttons and the screen's bottom edge
    ranking_comp = ranking["components"][-1]
    ranking_comp["m_Settings"] = T + "Settings"
    bonus = json.loads(json.dumps(parts["BonusDialog"], ensure_ascii=False).replace("Views/IconCollection/BonusDialog", "BonusDialog"))
    bonus["active"] = False
    effects = [T + "Effects/Sparkle" + str(i) for i in range(3)]
    top = node("TopView", rect(stretch=True), [], [
        background,
        node("BackImageRoot", rect(stretch=True), []),
        node("Shade", rect(stretch=True), img(color="#10082A40")),
        settings,
        node("Effects", rect(stretch=True), [], [
            node("Sparkle0", rect((72, 72), (-90, 430)), img(A + "sparkle")),
            node("Sparkle1", rect((52, 52), (-60, -20)), img(A + "sparkle")),
            node("Sparkle2", rect((64, 64), (880, -200)), img(A + "sparkle"))]),
        node("LeftTop", rect((820, 400), (-500, 250)), [], [
            node("Logo", rect((700, 230), (0, 60)), [{"type": "CanvasRenderer"}, {"type": "Image", "m_Color": "#FFFFFFFF", "m_RaycastTarget": False, "m_PreserveAspect": True}]),
            node("Term", rect((720, 64), (0, -110)), img(E + "pill_dark"), [
                node("Text", rect(stretch=True), text("", 30, "#FFFFFFFF", rich=False))]),
            node("Kind", rect((720, 50), (0, -170)), text("マルチライブイベント", 30, "#FFF1F8FF", tm=False))]),
        node("LeftBottom", rect((820, 460), (-500, -250)), [], [
            node("Info", rect((760, 200), (0, 110)), img(A + "panel"), [
                node("Heading", rect((700, 56), (0, 50)), text("4人で協力してハイスコアを目指そう！", 32, "#6B3A8CFF", tm=False)),
                node("Body", rect((700, 110), (0, -30)), text("ルームに集まったメンバーでライブに挑戦。合計スコアとランクでイベントポイントを獲得できます。", 26, "#4A3A48FF", wrap=True, tm=False))]),
            row("Buttons", (0, -60), [small("Tips", "icon_tips", "遊び方"), small("Bonus", "icon_bonus", "ボーナス"), small("Mission", "icon_mission", "ミッション", True)]),
            gacha]),
        node("RightTop", rect((780, 560), (520, 200)), [], [
            total, ranking, reward,
            row("Buttons", (20, -160), [small("RankingDetail", "icon_medal", "ランキング"), small("RewardDetail", "icon_gift", "報酬"),
                                      small("HelperReward", "icon_heart", "ヘルパー", True)]),
            node("Helper", rect((200, 116), (290, -160)), img(E + "btn_small_white") + [{"type": "Lumeva.Top.MultiEventTopHelperView",
                "m_HelperCount": T + "RightTop/Helper/Count"}], [
                node("Caption", rect((180, 34), (0, 30)), text("ヘルプ回数", 22, "#6E6480FF", tm=False)),
                node("Count", rect((180, 56), (0, -14)), text("", 44, "#E0559BFF", rich=False))])]),
        node("RightBottom", rect((780, 360), (520, -330)), [], [
            figure("SDLeft", (-330, 60)),
            figure("SDRight", (330, 60)),
            node("Glow", rect((600, 260)), img(A + "glow")),
            node("SelectionButton", rect((520, 190), (0, 0)), img(A + "button_pink", ray=True) + [{"type": "Tarsk.ButtonEvent"}], [
                node("Label", rect((480, 90), (0, 24)), text("マルチライブ", 56, "#FFFFFFFF", tm=False)),
                node("Sub", rect((480, 50), (0, -44)), text("みんなでライブ！", 30, "#FFFFFFE6", tm=False))])]),
        button("DeckEditButton", rect((300, 110), (60, -330)), A + "button_green", "編成", 40),
    ])
    view = {"type": "Lumeva.Top.MultiEventTopView", "m_Bg": T + "Background", "m_BackImageRoot": T + "BackImageRoot",
            "m_LeftTop": {"TermText": T + "LeftTop/Term/Text", "Logo": T + "LeftTop/Logo"},
            "m_LeftBottom": {"EventGachaBanner": T + "LeftBottom/GachaBanner", "TipsButton": T + "LeftBottom/Buttons/Tips",
                             "BonusDetailsButton": T + "LeftBottom/Buttons/Bonus", "MissionButton": T + "LeftBottom/Buttons/Mission",
                             "MissionBadgeList": [T + "LeftBottom/Buttons/Mission/Badge"]},
            "m_RightTop": {"TotalPointTopView": T + "RightTop/TotalPoint", "PointRankingTopView": T + "RightTop/PointRanking",
                           "Reward": T + "RightTop/NextReward", "RankingDetailButton": T + "RightTop/Buttons/RankingDetail",
                           "RewardDetailButton": T + "RightTop/Buttons/RewardDetail", "HelperRewardDetailButton": T + "RightTop/Buttons/HelperReward",
                           "Helper": T + "RightTop/Helper", "MissionBadgeList": [T + "RightTop/Buttons/HelperReward/Badge"]},
            "m_RightBottom": {"SelectionButton": T + "RightBottom/SelectionButton", "ButtonEffects": [T + "RightBottom/Glow"],
                              "SDLeft": T + "RightBottom/SDLeft", "SDRight": T + "RightBottom/SDRight"},
            "m_DeckEditButton": T + "DeckEditButton", "m_EffectObjectList": effects}
    top["components"] = [view]
    return scene_root("MultiEventTopScene", [{"type": "Lumeva.MultiEventTopScene", "m_TopView": "TopView", "m_SelectionView": "Selection",
        "m_BonusDetailDialog": "BonusDialog", "m_OpeningRootTransform": "Opening"}], [
        node("Background", rect(stretch=True), img(A + "bg_top")), top, selection, bonus, node("Opening", rect(stretch=True), [])])

# ---------------------------------------------------------------- shared result
def result_panel():
    rows = []
    for i in range(4):
        me = f"Main/Rows/Row{i}"
        rows.append(node(f"Row{i}", rect((1560, 150), (0, 240 - i * 165)), [
            {"type": "Lumeva.MultiEventPlayerResult", "cardImageBgImage": me + "/Object/Icon/CardImageBg", "cardImageImage": me + "/Object/Icon/CardImage",
             "rankNumTextTextMeshUI": me + "/Object/Rank/RankNumText", "titleImageImage": me + "/Object/TitleImage",
             "userNemeTextTextMeshUI": me + "/Object/UserNeme/Text", "scoreNumTextMeshUI": me + "/Object/Score/Num",
             "maxComboNumTextMeshUI": me + "/Object/MaxCombo/Num", "friendRequestButtonButtonEvent": me + "/Object/Friend/FriendRequestButton",
             "friendCancelButtonButtonEvent": me + "/Object/Friend/FriendCancelButton", "communicationRectTransform": me + "/Communication",
             "cardBonusParent": me + "/Object/Bonus", "cardBonus": me + "/Object/Bonus/Text", "fullComboParent": me + "/Object/FullCombo",
             "helperIconParent": me + "/Object/Helper", "HostIconParent": me + "/Object/Host", "playerBg": me + "/SelfBg",
             "friendButtonParent": me + "/Object/Friend", "stampImage": me + "/Stamp",
             "rankImages": [f"{me}/Places/Place{k}" for k in range(4)], "ObjectParent": me + "/Object", "IconParent": me + "/Places"}], [
            node("Bg", rect((1560, 150)), img(A + "result_row")),
            node("SelfBg", rect((1560, 150)), img(A + "result_row_self")),
            node("Places", rect((110, 110), (-700, 0)), [], [
                node(f"Place{k}", rect((110, 110)), img(A + f"place_{k+1}"), [node("N", rect((100, 90)), text(str(k + 1), 56, "#FFFFFFFF", tm=False))], active=False)
                for k in range(4)]),
            node("Object", rect((1560, 150)), [], [
                node("Icon", rect((120, 130), (-570, 0)), img(A + "icon_frame"), [
                    node("CardImageBg", rect((110, 120)), img(), active=False), node("CardImage", rect((104, 124)), img())]),
                node("UserNeme", rect((320, 60), (-310, 30)), [], [node("Text", rect((320, 60)), text("", 38, "#4A3A48FF", "Left", rich=False))]),
                node("TitleImage", rect((240, 36), (-340, -30)), img(color="#FFFFFF00")),
                node("Rank", rect((200, 44), (-350, -34)), [], [
                    node("Caption", rect((90, 40), (-50, 0)), text("Rank", 26, "#8A7FA0FF", tm=False)),
                    node("RankNumText", rect((100, 40), (50, 0)), text("", 30, "#4A3A48FF", "Left"))]),
                node("Helper", rect((140, 52), (-60, 34)), img(A + "mark_helper"), [node("L", rect((130, 46)), text("HELPER", 24, "#FFFFFFFF", tm=False))]),
                node("Host", rect((140, 52), (-10, -34)), img(A + "mark_host"), [node("L", rect((130, 46)), text("HOST", 26, "#FFFFFFFF", tm=False))]),
                node("Score", rect((320, 110), (220, 0)), [], [
                    node("Caption", rect((300, 40), (0, 30)), text("スコア", 26, "#8A7FA0FF", tm=False)),
                    node("Num", rect((320, 64), (0, -18)), text("", 50, "#E0438FFF"))]),
                node("MaxCombo", rect((200, 110), (440, 0)), [], [
                    node("Caption", rect((200, 40), (0, 30)), text("最大コンボ", 24, "#8A7FA0FF", tm=False)),
                    node("Num", rect((200, 64), (0, -18)), text("", 42, "#4A3A48FF"))]),
                node("FullCombo", rect((200, 50), (-80, -34)), img(A + "mark_fullcombo"), [node("L", rect((190, 44)), text("FULL COMBO", 24, "#FFFFFFFF", tm=False))]),
                node("Bonus", rect((160, 44), (580, 40)), img(A + "mark_result"), [node("Text", rect((150, 40)), text("", 24, "#FFFFFFFF"))]),
                node("Friend", rect((200, 70), (640, -26)), [], [
                    button("FriendRequestButton", rect((200, 70)), A + "button_blue", "フレンド申請", 24),
                    button("FriendCancelButton", rect((200, 70)), A + "button_gray", "申請取消", 24, "#4A3A48FF")]),
            ]),
            node("Stamp", rect((110, 110), (-545, 34)), img(), active=False),
            node("Communication", rect((1560, 150)), img(A + "mark_left"), [node("L", rect((800, 70)), text("退出しました", 40, "#FFFFFFFF", tm=False))], active=False),
        ]))
    places = [node(f"Effect{k}", rect((520, 110)), img(A + "placing_banner"), [node("L", rect((480, 90)), text(f"{k+1}位！", 56, "#FFFFFFFF", tm=False))], active=False) for k in range(4)]
    result_bg = node("Backdrop", rect(stretch=True), img(A + "bg_multi"))
    # The panel comes in as the result screen shows it and goes as the own result follows,
    # through the result screen's room animation (state 0 in, 1 out); it rests until then.
    room_clips = {"type": "Tarsk.KeyframeClips", "m_States": [
        {"m_Name": "Idle", "m_Length": 0},
        {"m_Name": "In", "m_Length": 0.3, "m_Tracks": [
            {"m_Target": "", "m_Property": "alpha", "m_Keys": [{"m_Time": 0, "m_Value": 0}, {"m_Time": 0.3, "m_Value": 1}]}]},
        {"m_Name": "Out", "m_Length": 0.25, "m_Tracks": [
            {"m_Target": "", "m_Property": "alpha", "m_Keys": [{"m_Time": 0, "m_Value": 1}, {"m_Time": 0.25, "m_Value": 0}]}]}]}
    room_player = {"type": "Tarsk.AnimatorPlayerLite", "m_Animator": ".",
                   "m_StateInfoList": [{"m_StateName": "In", "m_Layer": 0}, {"m_StateName": "Out", "m_Layer": 0}]}
    return {"name": "MultiEventLiveResult", "rect": rect(stretch=True), "components": [
        {"type": "CanvasGroup"}, {"type": "Animator"}, room_clips, room_player,
        {"type": "Lumeva.MultiEventLiveResult", "scoreValueTextMeshUI": "Header/Score/Value", "timeCountTextMeshUI": "Header/Time/Count",
         "stampButton": "Main/StampButton", "MainObject": "Main", "HeaderObject": "Header", "stampDialog": "StampDialog",
         "playerResults": [f"Main/Rows/Row{i}" for i in range(4)], "placingEffects": [f"Header/Placing/Effect{k}" for k in range(4)]}], "children": [
        result_bg,
        node("Header", rect((1920, 200), (0, -110), anchor=(0.5, 1)), [], [
            node("Band", rect((4000, 120), (0, 50)), img(A + "header_band")),
            node("Title", rect((600, 90), (-640, 50)), text("MULTI RESULT", 48, "#FFFFFFFF", "Left", tm=False)),
            node("Placing", rect((520, 110), (-150, 30)), [], places),
            node("Score", rect((640, 130), (430, 20)), img(A + "total_plate"), [
                node("Caption", rect((220, 60), (-190, 0)), text("合計スコア", 30, "#FFD36EFF", tm=False)),
                node("Value", rect((400, 90), (100, 0)), text("", 58, "#FFFFFFFF"))]),
            node("Time", rect((150, 150), (850, 0)), img(A + "timer"), [
                node("Count", rect((130, 70), (0, 8)), text("", 52, "#FFFFFFFF")),
                node("Caption", rect((130, 36), (0, -36)), text("残り秒", 20, "#FF9BD2FF", tm=False))])]),
        node("Main", rect((1920, 800), (0, -80)), [], [
            node("Rows", rect((1560, 700), (0, 20)), [], rows),
            node("StampButton", rect((300, 100), (700, -370)), img(A + "button_pink", ray=True) + [{"type": "Tarsk.ButtonEvent"}], [
                node("Icon", rect((56, 56), (-90, 4)), img(A + "icon_stamp")),
                node("Label", rect((200, 80), (30, 4)), text("スタンプ", 34, "#FFFFFFFF", tm=False))])]),
        stamp_dialog("StampDialog"),
    ]}

# ---------------------------------------------------------------- play again
def restart_panel():
    B = "Buttons/"
    statuses = []
    for i in range(3):
        me = f"Members/Member{i}"
        statuses.append(node(f"Member{i}", rect((300, 330), (-340 + i * 340, 0)), [
            {"type": "Lumeva.MultiResultUserStatus", "charaImageIcon": me + "/Frame/CharaImageIcon", "resultBalloonRectTransform": me + "/ResultBalloon",
             "restartBalloonRectTransform": me + "/RestartBalloon", "rejectBalloonRectTransform": me + "/RejectBalloon", "nameText": me + "/Name"}], [
            node("Frame", rect((200, 200), (0, -10)), img(A + "icon_frame"), [node("CharaImageIcon", rect((170, 190)), img())]),
            node("Name", rect((300, 50), (0, -140)), text("", 30, "#FFFFFFFF", rich=False)),
            node("ResultBalloon", rect((220, 90), (0, 130)), img(A + "balloon_result"), [node("L", rect((200, 60), (0, 6)), text("リザルト中", 28, "#FFFFFFFF", tm=False))], active=False),
            node("RestartBalloon", rect((220, 90), (0, 130)), img(A + "balloon_restart"), [node("L", rect((200, 60), (0, 6)), text("もう一度！", 28, "#FFFFFFFF", tm=False))], active=False),
            node("RejectBalloon", rect((220, 90), (0, 130)), img(A + "balloon_reject"), [node("L", rect((200, 60), (0, 6)), text("退出", 28, "#FFFFFFFF", tm=False))], active=False)]))
    return {"name": "MultiRestart", "rect": rect(stretch=True), "components": [
        {"type": "Lumeva.MultiRestart", "eventLogoImage": "Event/EventLogo", "rewardIconRewardIcon": "Event/PointReward/Value/RewardIcon", "eventPtRankValueTextMeshUI": "Event/Rank/EventPtRankValue",
         "eventPtNextRankValueTextMeshUI": "Event/NextRank/EventPtNextRankValue", "eventPtNextRewardValueTextMeshUI": "Event/PointReward/Value/EventPtNextRewardValue",
         "pointRewardValueObj": "Event/PointReward/Value", "pointRewardDisableObj": "Event/PointReward/Disable", "lpValue": "Buttons/Lp/Value",
         "MultiRemainCount": "Timer/Count", "eventTopButtonEvent": "Buttons/EventTop", "liveButtonButtonEvent": "Buttons/LiveButton",
         "rankingRewardButtonEvent": "Event/RankingReward", "pointRewardButtonEvent": "Event/PointRewardButton",
         "lPStaminaBoostButtonLpBoostButton": "Buttons/LPStaminaBoostButton",
         "userStatusList": [f"Members/Member{i}" for i in range(3)]}], "children": [
        node("Backdrop", rect(stretch=True), img(A + "bg_multi")),
        node("Header", rect((1920, 120), (0, -60), anchor=(0.5, 1)), [], [
            node("Band", rect((4000, 120)), img(A + "header_band")),
            node("Title", rect((900, 90), (-440, 0)), text("もう一度プレイしますか？", 44, "#FFFFFFFF", "Left", tm=False))]),
        node("MembersPanel", rect((960, 520), (420, 60)), img(A + "panel_dark")),
        node("Event", rect((760, 520), (-520, 60)), img(A + "panel_dark"), [
            node("EventLogo", rect((330, 110), (0, 200)), img()),
            node("Rank", rect((700, 90), (0, 100)), [], [
                node("Caption", rect((300, 60), (-190, 0)), text("イベント順位", 30, "#FF9BD2FF", "Left", tm=False)),
                node("EventPtRankValue", rect((360, 70), (150, 0)), text("", 44, "#FFFFFFFF", "Right"))]),
            node("NextRank", rect((700, 90), (0, 0)), [], [
                node("Caption", rect((340, 60), (-170, 0)), text("次の順位報酬まで", 30, "#FF9BD2FF", "Left", tm=False)),
                node("EventPtNextRankValue", rect((320, 70), (170, 0)), text("", 44, "#FFFFFFFF", "Right"))]),
            node("PointReward", rect((700, 90), (0, -100)), [], [
                node("Caption", rect((340, 60), (-170, 0)), text("次のPt報酬まで", 30, "#FF9BD2FF", "Left", tm=False)),
                node("Value", rect((320, 70), (170, 0)), [], [
                    node("RewardIcon", rect((68, 68), (-200, 0)), [{"type": "Tarsk.RewardIcon", "m_Core": "Event/PointReward/Value/RewardIcon/RewardBody"}], [
                        node("RewardBody", rect((68, 68)), img() + [{"type": "Tarsk.RewardIconCore", "m_BodyImage": "Event/PointReward/Value/RewardIcon/RewardBody"}])]),
                    node("EventPtNextRewardValue", rect((320, 70)), text("", 44, "#FFFFFFFF", "Right"))]),
                node("Disable", rect((320, 70), (170, 0)), [], [node("L", rect((320, 70)), text("すべて獲得済み", 32, "#B0A8C0FF", "Right", tm=False))], active=False)]),
            button("RankingReward", rect((330, 90), (-180, -200)), A + "button_blue", "ランキング報酬", 30),
            button("PointRewardButton", rect((330, 90), (180, -200)), A + "button_blue", "ポイント報酬", 30),
        ]),
        node("MembersTitle", rect((900, 70), (420, 260)), text("メンバーの状況", 40, "#FFFFFFFF", tm=False)),
        node("Members", rect((1000, 360), (420, 20)), [], statuses),
        node("Timer", rect((170, 170), (820, 300)), img(A + "timer"), [
            node("Count", rect((150, 80), (0, 10)), text("", 60, "#FFFFFFFF")),
            node("Caption", rect((150, 40), (0, -42)), text("残り秒", 22, "#FF9BD2FF", tm=False))]),
        node("Buttons", rect((1800, 200), (0, -380)), [], [
            node("Lp", rect((380, 90), (-700, 0)), img(A + "id_plate"), [
                node("Icon", rect((56, 56), (-140, 0)), img(A + "lp_icon")),
                node("Value", rect((280, 70), (30, 0)), text("", 40, "#FFFFFFFF"))]),
            node("LPStaminaBoostButton", rect((360, 110), (-290, 0)), img(A + "button_blue", ray=True) + [{"type": "Tarsk.ButtonEvent"},
                {"type": "LpBoostButton", "m_BoostButton": B + "LPStaminaBoostButton", "m_BoostValue": B + "LPStaminaBoostButton/Value",
                 "normalTextObj": B + "LPStaminaBoostButton/Normal", "eventTextObj": B + "LPStaminaBoostButton/Event"}], [
                node("Normal", rect((170, 50), (-70, 4)), text("消費LP", 30, "#FFFFFFFF", tm=False)),
                node("Event", rect((170, 50), (-70, 4)), text("消費アイテム", 26, "#FFFFFFFF", tm=False), active=False),
                node("Value", rect((130, 70), (95, 4)), text("", 44, "#FFFFFFFF"))]),
            button("EventTop", rect((400, 120), (150, 0)), A + "button_gray", "イベントトップへ", 36, "#4A3A48FF"),
            button("LiveButton", rect((480, 140), (630, 0)), A + "button_pink", "もう一度プレイ", 46),
        ]),
    ]}

# ---------------------------------------------------------------- multi live loading
def live_loading_scene():
    icons = [node(f"Icon{k}", rect((90, 90), (-330, -40)), img(f"UI/Nodes/type_{k}"), active=False) for k in (1, 2, 3)]
    return scene_root("MultiLiveLoadingScene", [
        {"type": "Lumeva.MultiLiveLoadingScene"},
        {"type": "Lumeva.MultiLiveLoading", "musicTitleTextMeshUI": "Card/MusicTitle", "musicInfoTextMeshUI": "Card/MusicInfo",
         "jacketImage": "Jacket", "comboTextMeshUI": "Card/Combo/Value", "m_WaitTime": 4.5,
         "icons": [{"cardType": t, "icon": f"Card/Icon{k}"} for k, t in ((1, "SMILE"), (2, "PURE"), (3, "COOL"))]}], [
        node("Background", rect(stretch=True), img(A + "bg_multi", ray=True)),
        node("Jacket", rect((520, 520), (-430, 0)), img(color="#FFFFFFFF")),
        node("Card", rect((820, 560), (330, 0)), img(A + "panel_dark"), [
            node("MusicTitle", rect((760, 90), (0, 180)), text("", 54, "#FFFFFFFF", wrap=False, rich=False)),
            node("MusicInfo", rect((760, 160), (0, 50)), text("", 30, "#E8DDF5FF", wrap=True)),
            *icons,
            node("Combo", rect((500, 90), (80, -40)), [], [
                node("Caption", rect((240, 60), (-110, 0)), text("FULL COMBO", 28, "#FF9BD2FF", tm=False)),
                node("Value", rect((220, 80), (120, 0)), text("", 52, "#FFFFFFFF", "Right"))]),
            node("Loading", rect((760, 60), (0, -200)), text("Now Loading...", 32, "#FFFFFFB3", tm=False)),
        ]),
    ], order=50)  # a loading card, over the screens as the live's own card is

dump(os.path.join(HERE, "MultiEventMatchingDialog.json"), matching_dialog())
dump(os.path.join(HERE, "MultiEventRoomCreationDialog.json"), creation_dialog())
dump(os.path.join(HERE, "MultiEventRoomSearchDialog.json"), search_dialog())
dump(os.path.join(HERE, "MultiIllegalPlayDialog.json"), illegal_play_dialog())
dump(os.path.join(HERE, "MultiPenaltyWindow.json"), penalty_window())
dump(os.path.join(HERE, "MatchPlayerInfomation.json"), match_player_panel())
dump(os.path.join(HERE, "MultiEventLiveResult.json"), result_panel())
dump(os.path.join(HERE, "MultiRestart.json"), restart_panel())
dump(os.path.join(SCENES, "MultiEventTopScene.json"), top_scene())
dump(os.path.join(SCENES, "MultiEventMatchingScene.json"), matching_scene())
dump(os.path.join(SCENES, "MultiLiveLoadingScene.json"), live_loading_scene())
