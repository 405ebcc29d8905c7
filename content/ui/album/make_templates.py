#!/usr/bin/env python3
"""Writes the album's templates: the scene content/ui/scenes/AlbumScene.json (the group, list
and information views over the album spread) and the take-over dialog
content/ui/album/TakeOverDialog.json. The scene's animators and key-frame clips, canvas groups
and safe areas were added to its JSON since and are not written here: carry a change to the
scene over to the JSON rather than writing the scene anew."""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
GROUPS = [("TRUV", "truv", "Lumina"), ("PLOMRE", "plomre", "Starlit"), ("KORVENDA", "korvenda", "Korvenda"), ("ULVENA", "ulvena", "Ulvena")]
ART = "UI/Album/"
INK = "#4A2F5CFF"


def node(name, pos=(0, 0), size=(100, 100), components=None, children=None, active=True, anchor=None):
    rect = {"anchoredPosition": list(pos), "sizeDelta": list(size)}
    if anchor == "stretch":
        rect = {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}
    n = {"name": name, "rect": rect}
    if not active:
        n["active"] = False
    if components:
        n["components"] = components
    if children:
        n["children"] = children
    return n


def image(sprite, color=None, raycast=True, preserve=False):
    c = [{"type": "CanvasRenderer"}, {"type": "Image", "m_Sprite": sprite}]
    if color:
        c[1]["m_Color"] = color
    if not raycast:
        c[1]["m_RaycastTarget"] = False
    if preserve:
        c[1]["m_PreserveAspect"] = True
    return c


def text(value, size=30, color=INK, align="Center", bold=False):
    t = {"type": "Text", "m_text": value, "m_Color": color, "m_fontSize": size, "m_textAlignment": align, "m_RaycastTarget": False,
         "m_enableWordWrapping": False, "m_isRichText": False}
    return [{"type": "CanvasRenderer"}, t]


def button(name, pos, size, sprite, children=None, active=True):
    return node(name, pos, size, image(sprite) + [{"type": "Tarsk.ButtonEvent"}], children, active)


def tab(name, pos, label, path, size=(240, 72), font=30, icon=False):
    """A tab with its background in the three shapes of a row (the view picks one) and, with
    `icon`, a note before its label."""
    shapes, bg_list = [], []
    for shape in ("left", "center", "right"):
        cap = shape.capitalize()
        shapes += [node(cap + "Off", (0, 0), size, [{"type": "CanvasRenderer"}, {"type": "Image", "m_Sprite": f"{ART}tab_off_{shape}"}]),
                   node(cap + "On", (0, 0), size, [{"type": "CanvasRenderer"}, {"type": "Image", "m_Sprite": f"{ART}tab_on_{shape}"}])]
        bg_list.append({"pattern": shape.upper(), "OnBg": f"{path}/Bg/{cap}On", "OffBg": f"{path}/Bg/{cap}Off"})
    button = {"type": "Lumeva.Scripts.Album.AlbumTabButton", "m_Bg": f"{path}/Bg", "m_Text": f"{path}/Label"}
    children = [node("Bg", (0, 0), size, [{"type": "Lumeva.Scripts.Album.AlbumTabBg", "m_BgList": bg_list}], shapes)]
    if icon:
        button["m_Image"] = f"{path}/Icon"
        children.append(node("Icon", (-84, 0), (36, 36), image(ART + "tab_note", raycast=False)))
        children.append(node("Label", (16, 0), (190, size[1]), text(label, font, bold=True)))
    else:
        children.append(node("Label", (0, 0), (size[0] - 20, size[1]), text(label, font, bold=True)))
    button.update({"m_Grayout": path, "m_Event": path, "m_SelectTextColor": "#FFFFFFFF", "m_UnSelectTextColor": "#8C4A6EFF"})
    return node(name, pos, size, [{"type": "Tarsk.ButtonEvent"}, {"type": "Tarsk.GrayoutUI"}, button], children)


def background(root):
    patterns = [{"category": g, "sprite": ART + f"album_bg_{k}"} for g, k, _ in GROUPS]
    return node("Background", anchor="stretch", components=[{"type": "CanvasRenderer"}, {"type": "Image", "m_Sprite": ART + "album_bg_truv"},
                                                              {"type": "Lumeva.Scripts.Album.AlbumBgImage", "m_Image": f"{root}", "m_PatternList": patterns},
                                                              {"type": "Tarsk.InputGestureRect"}])


def group_view():
    p = "Group"
    cards = []
    xs = [-365, 0, 365]
    ys = [110, -115, -340]
    for i in range(9):
        x, y = xs[i % 3], ys[i // 3]
        cp = f"{p}/Cards/Card{i}"
        frames = [{"category": g, "left_sprite": ART + f"frame_left_{k}", "right_sprite": ART + f"frame_right_{k}"} for g, k, _ in GROUPS]
        cards.append(node(f"Card{i}", (x, y), (360, 218),
                          image(ART + "frame_left_truv") + [{"type": "Tarsk.ButtonEvent"},
                                                           {"type": "Lumeva.Scripts.Album.CardGroup.AlbumCardGroup", "m_FrameImage": cp,
                                                            "m_FramePatternList": frames, "m_BgImage": f"{cp}/Bg", "m_GroupImage": f"{cp}/Thumb",
                                                            "m_Title": f"{cp}/Title", "m_Event": cp}],
                          [node("Bg", (0, 13), (322, 150), image(ART + "series_bg", raycast=False)),
                           node("Thumb", (0, 13), (300, 150), image(ART + "default_card", raycast=False, preserve=True)),
                           node("Title", (0, -82), (340, 40), text("", 25, bold=True))]))
    # The page button: an item of the pager's scroll list, copied into the fixed row for few pages.
    ip = f"{p}/Pager/Scroll/Content/PagerItem"
    pager_item = node("PagerItem", (0, 0), (64, 64), [{"type": "Tarsk.ButtonEvent"}, {"type": "Lumeva.Scripts.Album.CardGroup.AlbumCardPagerObject",
                                                                                      "m_Button": ip, "m_SelectParent": f"{ip}/On", "m_SelectText": f"{ip}/On/Label",
                                                                                      "m_UnSelectParent": f"{ip}/Off", "m_UnSelectText": f"{ip}/Off/Label"}],
                      [node("Off", (0, 0), (64, 64), image(ART + "pager_off"), [node("Label", (0, 0), (64, 64), text("1", 28, "#8C4A6EFF", bold=True))]),
                       node("On", (0, 0), (64, 64), image(ART + "pager_on"), [node("Label", (0, 0), (64, 64), text("1", 28, "#FFFFFFFF", bold=True))])],
                      active=False)
    tabs = [tab(f"Tab{i}", (-360 + 240 * i, 345), name, f"{p}/Tabs/Tab{i}", icon=True) for i, (_, _, name) in enumerate(GROUPS)]
    series = [tab("Normal", (-115, 262), "Series", f"{p}/Series/Normal", (230, 60), 26), tab("Other", (115, 262), "Specials", f"{p}/Series/Other", (230, 60), 26)]
    manager = {"type": "Lumeva.Scripts.Album.CardGroup.AlbumCardGroupManager",
               "m_TabButtonList": [f"{p}/Tabs/Tab{i}" for i in range(4)], "m_SeriesButtonList": [f"{p}/Series/Normal", f"{p}/Series/Other"],
               "m_GroupList": [f"{p}/Cards/Card{i}" for i in range(9)], "m_ArrowNext": f"{p}/ArrowNext", "m_ArrowPrev": f"{p}/ArrowPrev",
               "m_Pager": f"{p}/Pager", "m_PagerNext": f"{p}/PagerNext", "m_PagerPrev": f"{p}/PagerPrev", "m_EmptyObject": f"{p}/Empty"}
    pager = {"type": "Lumeva.Scripts.Album.CardGroup.AlbumCardPagerScroll", "m_scrollRect": f"{p}/Pager/Scroll",
             "m_scrollContent": f"{p}/Pager/Scroll/Content", "m_prefab": ip, "m_itemSize": 76, "m_isAutoFit": True, "m_thresholdVelocity": 60,
             "m_fitLength": 6, "m_FixedParent": f"{p}/Pager/Fixed", "m_ScrollParent": f"{p}/Pager/Scroll", "m_Prefab": ip}
    content = node("Content", (0, 0), (760, 0), [{"type": "Tarsk.ScrollContent"}], [pager_item])
    content["rect"] = {"anchorMin": [0, 0], "anchorMax": [0, 1], "pivot": [0, 0.5], "sizeDelta": [760, 0]}
    return node("Group", anchor="stretch", components=[manager], children=[
        node("Tabs", (0, 0), (10, 10), children=tabs), node("Series", (0, 0), (10, 10), children=series),
        node("Cards", (0, 0), (10, 10), children=cards),
        node("Empty", (0, -115), (900, 120), text("No series in this album yet", 36, "#8C4A6EFF"), active=False),
        button("ArrowPrev", (-640, -115), (100, 120), ART + "arrow_left"), button("ArrowNext", (640, -115), (100, 120), ART + "arrow_right"),
        node("Pager", (0, -470), (760, 64), [pager], [
            node("Fixed", anchor="stretch", components=[{"type": "HorizontalLayoutGroup", "m_Spacing": 12, "m_ChildAlignment": "MiddleCenter",
                                                         "m_ChildControlWidth": False, "m_ChildControlHeight": False,
                                                         "m_ChildForceExpandWidth": False, "m_ChildForceExpandHeight": False}]),
            node("Scroll", anchor="stretch", active=False, children=[content],
                 components=[{"type": "RectMask2D"}, {"type": "Tarsk.ScrollRectUI", "m_Content": f"{p}/Pager/Scroll/Content",
                                                      "m_Horizontal": True, "m_Vertical": False}])]),
        button("PagerPrev", (-430, -470), (64, 64), ART + "pager_left", active=False),
        button("PagerNext", (430, -470), (64, 64), ART + "pager_right", active=False)])


# A clear image over a whole card: the card's pictures take no taps (and are hidden while
# their picture loads), so it takes the taps of the card's button.
CLEAR_HIT = [{"type": "CanvasRenderer"}, {"type": "Image", "m_Sprite": ART + "white", "m_Color": "#FFFFFF00"}]


def thumbnail(path, name, pos, size=(180, 240)):
    w, h = size
    return node(name, pos, (w, h + 40), CLEAR_HIT + [{"type": "Tarsk.ButtonEvent"}, {"type": "Lumeva.Scripts.Album.CardList.AlbumUnitCardThumbnail",
                                                                         "m_BgImage": f"{path}/Bg", "m_UnitImage": f"{path}/Unit", "m_NameText": f"{path}/Name",
                                                                         "m_Event": path, "m_NoGetObject": f"{path}/Cover", "m_DefaultBgSprite": ART + "default_card",
                                                                         "m_ColorList": [{"Attribute": "SMILE", "Color": "#E0457FFF"}, {"Attribute": "PURE", "Color": "#1E9E6AFF"},
                                                                                         {"Attribute": "COOL", "Color": "#2F6FE0FF"}, {"Attribute": "ALL", "Color": "#8A5CE0FF"},
                                                                                         {"Attribute": "DEFAULT", "Color": "#6B4A7AFF"}]}],
                [node("Shadow", (6, 14), (w, h), image(ART + "backdrop", "#14081A40", raycast=False)),
                 node("Bg", (0, 20), (w, h), image(ART + "default_card", raycast=False)),
                 node("Unit", (0, 20), (w, h), image(ART + "default_card", raycast=False), active=False),
                 node("Cover", (0, 20), (w, h), image(ART + "cover", raycast=False), active=False),
                 node("Name", (0, -(h // 2) - 2), (w + 40, 34), text("", 22, bold=True))])


LAYOUTS = [5, 5, 4, 6, 8, 3, 2, 1, 7, 9, 10, 6, 4, 8, 5, 3, 12]


def list_view():
    p = "List"
    patterns = []
    for n, count in enumerate(LAYOUTS, start=1):
        cols = count if count <= 5 else (count + 1) // 2
        rows = 1 if count <= 5 else 2
        scale = 1.0 if rows == 1 else 0.8
        w, h = int(180 * scale), int(240 * scale)
        slots = []
        for i in range(count):
            r, c = divmod(i, cols)
            in_row = cols if r < rows - 1 else count - cols * (rows - 1)
            x = (c - (in_row - 1) / 2) * (w + 60 if rows == 1 else w + 40)
            # Alternate heights make the page look laid out by hand.
            y = (-70 if rows == 1 else (55 - r * 315)) + (16 if (c + n) % 2 else -16)
            slots.append(thumbnail(f"{p}/Pattern/Layout{n}/Slot{i}", f"Slot{i}", (int(x), int(y)), (w, h)))
        patterns.append(node(f"Layout{n}", anchor="stretch", components=[{"type": "Lumeva.Scripts.Album.CardList.AlbumUnitCardPattern",
                                                                          "m_CardList": [f"{p}/Pattern/Layout{n}/Slot{i}" for i in range(count)]}],
                             children=slots, active=False))
    party_slots = [thumbnail(f"{p}/Party/Slot{i}", f"Slot{i}", (-520 + (i % 2) * 200, 80 - (i // 2) * 290), (150, 200)) for i in range(4)]
    party_card = thumbnail(f"{p}/Party/PartyCard", "PartyCard", (250, -70), (640, 400))
    expanded = node("Expanded", anchor="stretch", components=image(ART + "backdrop", "#140A1ACC") + [{"type": "Tarsk.ButtonEvent"}, {
        "type": "Lumeva.Scripts.Album.CardList.AlbumUnitCardThumbnail", "m_UnitImage": f"{p}/Party/Expanded/Unit", "m_BgImage": f"{p}/Party/Expanded/Bg",
        "m_NameText": f"{p}/Party/Expanded/Name", "m_Event": f"{p}/Party/Expanded", "m_NoGetObject": f"{p}/Party/Expanded/Cover",
        "m_DefaultBgSprite": ART + "default_card", "m_ColorList": [{"Attribute": "DEFAULT", "Color": "#FFFFFFFF"}]}],
                    children=[node("Bg", (0, 30), (1120, 700), image(ART + "default_card", raycast=False), active=False),
                              node("Unit", (0, 30), (1120, 700), image(ART + "default_card", raycast=False)),
                              node("Cover", (0, 30), (1120, 700), image(ART + "cover", raycast=False), active=False),
                              node("Name", (0, -360), (1200, 50), text("", 36, "#FFFFFFFF", bold=True))], active=False)
    party = node("Party", anchor="stretch", components=[{"type": "Lumeva.Scripts.Album.CardList.AlbumUnitCardPatternParty",
                                                         "m_CardList": [f"{p}/Party/Slot{i}" for i in range(4)], "m_PartyCard": f"{p}/Party/PartyCard",
                                                         "m_Expanded": f"{p}/Party/Expanded"}],
                 children=party_slots + [party_card, expanded], active=False)
    manager = {"type": "Lumeva.Scripts.Album.CardList.AlbumCardListManager", "m_TitleBg": f"{p}/Title", "m_TitleText": f"{p}/Title/Label",
               "m_SwitchButtonList": [f"{p}/Forms/Normal", f"{p}/Forms/RankMax"], "m_Pattern": f"{p}/Pattern", "m_Party": f"{p}/Party",
               "m_ArrowNext": f"{p}/ArrowNext", "m_ArrowPrev": f"{p}/ArrowPrev"}
    return node("List", anchor="stretch", components=[manager], active=False, children=[
        node("Title", (0, 345), (900, 90), image(ART + "title_plate_truv") + [{"type": "Lumeva.Scripts.Album.AlbumBgImage", "m_Image": f"{p}/Title",
                                                                             "m_PatternList": [{"category": g, "sprite": ART + f"title_plate_{k}"} for g, k, _ in GROUPS]}],
             [node("Label", (0, 0), (860, 80), text("", 40, "#FFFFFFFF", bold=True))]),
        node("Forms", (0, 0), (10, 10), children=[tab("Normal", (-115, 262), "Normal", f"{p}/Forms/Normal", (230, 60), 26),
                                                  tab("RankMax", (115, 262), "Rank Max", f"{p}/Forms/RankMax", (230, 60), 26)]),
        node("Pattern", anchor="stretch", components=[{"type": "Lumeva.Scripts.Album.CardList.AlbumUnitCardPatternManager",
                                                       "m_PatternList": [f"{p}/Pattern/Layout{n}" for n in range(1, 18)]}], children=patterns),
        party,
        button("ArrowPrev", (-640, -60), (100, 120), ART + "arrow_left"), button("ArrowNext", (640, -60), (100, 120), ART + "arrow_right")])


def card_info(path, name, pos, size, forward_scale=1.0, backdrop=True):
    w, h = size
    children = []
    if backdrop:
        children.append(node("Forward", (0, 0), (4000, 3000), image(ART + "backdrop", "#140A1A99", raycast=False), active=False))
    children += [node("Shadow", (8, -8), (w, h), image(ART + "backdrop", "#14081A40", raycast=False)),
                 node("Bg", (0, 0), (w, h), image(ART + "default_card", raycast=False)),
                 node("Unit", (0, 0), (w, h), image(ART + "default_card", raycast=False), active=False)]
    comp = {"type": "Lumeva.Scripts.Album.CardInfo.AlbumUnitCardInformation", "m_BgImage": f"{path}/Bg", "m_UnitImage": f"{path}/Unit",
            "m_Event": path, "m_DefaultBgSprite": ART + "default_card", "m_ForwardScale": forward_scale}
    if backdrop:
        comp["m_Forward"] = f"{path}/Forward"
    return node(name, pos, size, CLEAR_HIT + [{"type": "Tarsk.ButtonEvent"}, comp], children)


def info_view():
    p = "Info"
    rows = []
    for i, (label, field) in enumerate((("Birthday", "Birth"), ("Blood type", "Blood"), ("Height", "Height"), ("CV", "CV"))):
        y = 110 - i * 70
        rows += [node(f"{field}Label", (-110, y), (220, 50), text(label, 28, "#B0658AFF", "Left", True)),
                 node(field, (140, y), (260, 50), text("", 30, INK, "Left"))]
    icons = []
    for i in range(3):
        icons += [node(f"Icon{i}", (-205 + i * 80, -60), (56, 56), image(ART + "white", raycast=False), active=False),
                  node(f"Line{i}", (-205 + i * 80, -96), (56, 6), image(ART + "name_line", raycast=False), active=False)]
    name = node("Name", (330, 175), (540, 250), image(ART + "panel", raycast=False) + [{"type": "Lumeva.Scripts.Album.CardInfo.AlbumCardInfoName",
                                                                                       "Eponym": f"{p}/Name/Eponym", "Name": f"{p}/Name/Label",
                                                                                       "m_IconSetList": [{"Icon": f"{p}/Name/Icon{i}", "Line": f"{p}/Name/Line{i}"} for i in range(3)],
                                                                                       "PairIcon": f"{p}/Name/Pair"}],
                [node("Eponym", (0, 85), (490, 40), text("", 28, "#8C4A6EFF", "Left")), node("Label", (0, 35), (490, 60), text("", 44, INK, "Left", True)),
                 node("Pair", (185, -60), (120, 44), image(ART + "pair_icon", raycast=False), active=False)] + icons)
    profile = node("Profile", (330, -170), (540, 330), image(ART + "panel", raycast=False) + [{"type": "Lumeva.Scripts.Album.CardInfo.AlbumCardInfoProfile",
                                                                                               "Parent": f"{p}/Profile", "Birth": f"{p}/Profile/Birth",
                                                                                               "Blood": f"{p}/Profile/Blood", "Height": f"{p}/Profile/Height",
                                                                                               "CV": f"{p}/Profile/CV"}], rows)
    pair = node("PairPanel", anchor="stretch", components=image(ART + "backdrop", "#140A1ACC") + [{"type": "Tarsk.ButtonEvent"}, {
        "type": "Lumeva.Scripts.Album.CardInfo.AlbumCardInfoPair", "LeftCard": f"{p}/PairPanel/Left", "RightCard": f"{p}/PairPanel/Right", "Event": f"{p}/PairPanel"}],
                children=[card_info(f"{p}/PairPanel/Left", "Left", (-250, 0), (420, 560), backdrop=False),
                          card_info(f"{p}/PairPanel/Right", "Right", (250, 0), (420, 560), backdrop=False),
                          node("Caption", (0, -340), (900, 50), text("PAIR CARD", 36, "#FFFFFFFF", bold=True))], active=False)
    party = node("PartyPanel", anchor="stretch", components=image(ART + "backdrop", "#140A1ACC") + [{"type": "Tarsk.ButtonEvent"}, {
        "type": "Lumeva.Scripts.Album.CardInfo.AlbumCardInfoParty", "Card": f"{p}/PartyPanel/Card", "Event": f"{p}/PartyPanel"}],
                 children=[card_info(f"{p}/PartyPanel/Card", "Card", (0, 20), (1040, 650), backdrop=False),
                           node("Caption", (0, -370), (900, 50), text("PARTY CARD", 36, "#FFFFFFFF", bold=True))], active=False)
    manager = {"type": "Lumeva.Scripts.Album.CardInfo.AlbumCardInfoManager", "m_AlbumInfo": f"{p}/Name", "m_Profile": f"{p}/Profile",
               "m_PairCard": f"{p}/PairPanel", "m_PartyCard": f"{p}/PartyPanel", "m_Card": f"{p}/Card",
               "m_SwitchButtonList": [f"{p}/Forms/Normal", f"{p}/Forms/RankMax"], "m_ArrowNext": f"{p}/ArrowNext", "m_ArrowPrev": f"{p}/ArrowPrev"}
    return node("Info", anchor="stretch", components=[manager], active=False, children=[
        node("Forms", (0, 0), (10, 10), children=[tab("Normal", (205, 345), "Normal", f"{p}/Forms/Normal", (230, 60), 26),
                                                  tab("RankMax", (435, 345), "Rank Max", f"{p}/Forms/RankMax", (230, 60), 26)]),
        name, profile,
        button("ArrowPrev", (-640, -40), (100, 120), ART + "arrow_left"), button("ArrowNext", (640, -40), (100, 120), ART + "arrow_right"),
        card_info(f"{p}/Card", "Card", (-300, -70), (480, 640), 1.1),
        pair, party])


def scene():
    root = {"name": "AlbumScene", "rect": {},
            "components": [{"type": "Canvas", "m_SortingOrder": 10},
                           {"type": "CanvasScaler", "m_UiScaleMode": 1, "m_ReferenceResolution": [1920, 1080], "m_ScreenMatchMode": 1},
                           {"type": "GraphicRaycaster"},
                           {"type": "Lumeva.Scripts.Album.AstcHeader"},
                           {"type": "Lumeva.AlbumDownloader"},
                           {"type": "Lumeva.Scripts.Album.AlbumBgManager", "m_Images": ["Background"], "m_FlickList": ["Background"]},
                           {"type": "Lumeva.Scripts.Album.AlbumController", "m_Bg": ".", "m_Group": "Group", "m_List": "List", "m_Info": "Info"},
                           {"type": "Lumeva.AlbumScene", "m_Controller": "."}],
            "children": [background("Background"), group_view(), list_view(), info_view()]}
    with open(os.path.join(HERE, "..", "scenes", "AlbumScene.json"), "w", encoding="utf-8") as f:
        json.dump(root, f, indent=1, ensure_ascii=False)
        f.write("\n")


def dialog():
    p = "Panel"
    field = lambda name, y, label, hint, kind=0: node(name, (0, y), (760, 120), children=[
        node("Label", (0, 40), (760, 40), text(label, 28, "#B0658AFF", "Left", True)),
        node("Box", (0, -20), (760, 72), image(ART + "tab_off") + [{"type": "InputField", "m_TextComponent": f"{p}/{name}/Box/Text",
                                                                   "m_Placeholder": f"{p}/{name}/Box/Placeholder", "m_CharacterLimit": 64,
                                                                   "m_ContentType": kind, "m_RichText": False}],
             [node("Text", (0, 0), (700, 60), text("", 30, INK, "Left")), node("Placeholder", (0, 0), (700, 60), text(hint, 28, "#B9A5C0FF", "Left"))])])
    root = node("TakeOverDialog", anchor="stretch", components=[{"type": "Lumeva.Scripts.Album.TakeOverDialog",
                                                                  "m_UserIdInput": f"{p}/UserId/Box", "m_PasswordInput": f"{p}/Password/Box",
                                                                  "m_Apply": f"{p}/Apply", "m_Cancel": f"{p}/Cancel"}],
                children=[node("Backdrop", anchor="stretch", components=image(ART + "backdrop", "#140A1AA6")),
                          node(p, (0, 0), (1000, 700), image(ART + "panel"), [
                              node("Title", (0, 290), (900, 60), text("Album Take-Over", 44, INK, bold=True)),
                              node("Description", (0, 210), (900, 80), text("Enter the user ID and password of your previous game", 28, "#8C4A6EFF")),
                              field("UserId", 90, "User ID", "e.g. 123456789"), field("Password", -60, "Password", "Password", 7),
                              button("Cancel", (-200, -260), (300, 90), ART + "tab_off", [node("Label", (0, 0), (280, 80), text("Cancel", 34, "#8C4A6EFF", bold=True))]),
                              button("Apply", (200, -260), (300, 90), ART + "tab_on", [node("Label", (0, 0), (280, 80), text("Take Over", 34, "#FFFFFFFF", bold=True))])])])
    root["rect"] = {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}
    with open(os.path.join(HERE, "TakeOverDialog.json"), "w", encoding="utf-8") as f:
        json.dump(root, f, indent=1, ensure_ascii=False)
        f.write("\n")


if __name__ == "__main__":
    scene()
    dialog()
