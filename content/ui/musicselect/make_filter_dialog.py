#!/usr/bin/env python3
# Writes the music filter dialog template (MusicFilterDialog.json) of the music selection.
import json,os
HERE=os.path.dirname(os.path.abspath(__file__))
exec(open(os.path.join(HERE,'make_detail_dialog.py')).read().split('A="UI/MusicSelect/"')[0])
A="UI/MusicSelect/"
V="Panel/View/Content/"
def heading(name,label):
    return node(name,rect((1340,56)),img(A+"filter_heading"),[node("Label",{"sizeDelta":[600,50],"anchoredPosition":[-330,4]},text(label,32,"#6B3A8CFF","Left",tm=False))])
# A check box; an engine toggle fades its mark (always active), a toggle button shows and hides it.
def check(path,size=56,x=0,toggle=False):
    return node("Check",rect((size,size),(x,0)),img("UI/Art/check_box"),[node("On",rect((size,size)),img("UI/Art/check_mark"),active=toggle)])
def chip(row,i,x,y,label,icon=None):
    path=V+row+"/Chip%d"%i
    kids=[node("On",rect((420,88)),img(A+"filter_chip_on"),active=False),check(path,56,-160)]
    if icon: kids.append(node("Icon",rect((56,56),(-90,0)),img(A+icon,preserve=True)))
    kids.append(node("Label",{"sizeDelta":[270 if icon else 300,70],"anchoredPosition":[85 if icon else 30,0]},text(label,30,"#4A3A48FF","Left")))
    return node("Chip%d"%i,rect((420,88),(x,y)),img(A+"filter_chip",ray=True)+[{"type":"Tarsk.ButtonEvent"},
        {"type":"Tarsk.ToggleButton","m_button":path,"m_selectedImage":path+"/Check/On"}],kids)
attrs=[("スマイル","type_smile"),("ピュア","type_pure"),("クール","type_cool")]
refines=["未クリア","スコアS未達成","コンボS未達成","クリア回数S未達成","フルコンボ未達成"]
xs=[-460,0,460]
attr_row=node("Attributes",rect((1340,96)),[{"type":"Tarsk.ToggleCheckBox","m_list":[V+"Attributes/Chip%d"%i for i in range(3)]}],
    [chip("Attributes",i,xs[i],0,l,ic) for i,(l,ic) in enumerate(attrs)])
refine_row=node("Refines",rect((1340,196)),[{"type":"Tarsk.ToggleCheckBox","m_list":[V+"Refines/Chip%d"%i for i in range(5)]}],
    [chip("Refines",i,xs[i%3],50 if i<3 else -54,l) for i,l in enumerate(refines)])
content=node("Content",{"anchorMin":[0,1],"anchorMax":[1,1],"pivot":[0.5,1],"sizeDelta":[0,900],"anchoredPosition":[0,0]},
    [{"type":"VerticalLayoutGroup","m_Spacing":10,"m_Padding":{"m_Left":0,"m_Right":0,"m_Top":6,"m_Bottom":20},"m_ChildAlignment":"UpperCenter",
      "m_ChildControlWidth":False,"m_ChildControlHeight":False,"m_ChildForceExpandWidth":False,"m_ChildForceExpandHeight":False},
     {"type":"ContentSizeFitter","m_VerticalFit":"PreferredSize"}],[
    heading("AttributeHeading","属性"),attr_row,
    heading("RefineHeading","条件"),refine_row,
    heading("GroupHeading","グループ"),
    node("Groups",rect((1340,0)),img(color="#F6ECF3FF"),[
        node("Grid",rect(None,stretch=True),[{"type":"VerticalLayoutGroup","m_Spacing":16,"m_ChildAlignment":"UpperCenter",
            "m_ChildControlWidth":False,"m_ChildControlHeight":False,"m_ChildForceExpandWidth":False,"m_ChildForceExpandHeight":False}])]),
])
def button(name,x,label,sprite,color):
    return node(name,rect((320,96),(x,-412)),img(sprite,ray=True)+[{"type":"Tarsk.ButtonEvent"}],[node("Label",rect((300,80)),text(label,34,color,tm=False))])
panel=node("Panel",rect((1560,980)),img(A+"filter_panel",ray=True),[
    node("Title",{"sizeDelta":[1200,90],"anchoredPosition":[0,435]},text("楽曲絞り込み",46,"#FFFFFFFF",tm=False)),
    node("View",rect((1420,716),(0,12)),img(color="#FFFFFF01",ray=True)+[{"type":"RectMask2D"},
        {"type":"ScrollRect","m_Content":"Panel/View/Content","m_Viewport":"Panel/View","m_Horizontal":False}],[content]),
    button("AllRelease",-555,"すべて解除","UI/Art/button_gray","#4A3A48FF"),
    button("AllSelect",-185,"すべて選択","UI/Art/button_gray","#4A3A48FF"),
    button("Cancel",185,"キャンセル","UI/Art/button_gray","#4A3A48FF"),
    button("Apply",555,"決定","UI/Art/button_pink","#FFFFFFFF"),
])
C="ContentPrefab/"
item=node("ItemPrefab",rect((290,100)),img(A+"filter_chip",ray=True)+[
    {"type":"Toggle","m_IsOn":False,"m_ToggleTransition":0,"m_Transition":0,"m_Graphic":C+"ItemPrefab/Check/On"},
    {"type":"Lumeva.MusicFilterGroupContentItem","m_Logo":C+"ItemPrefab/Logo","m_CheckBox":C+"ItemPrefab"}],[
    check(C+"ItemPrefab",50,-108,True),
    node("Logo",rect((196,70),(30,0)),img(preserve=True)),
],active=False)
block=node("ContentPrefab",rect((1340,214)),[{"type":"Lumeva.MusicFilterGroupContent","m_ItemPrefab":C+"ItemPrefab","m_Logo":C+"Logo",
    "m_CheckBox":C+"Category","m_CheckBoxDisable":C+"CategoryDisable","m_Grid":C+"Grid","m_Bg_1":C+"Bg1","m_Bg_2":C+"Bg2","m_BgDisable":C+"Disable",
    "m_BgSetList":[{"category":1,"bgColor":"#FF6FA8FF"},{"category":2,"bgColor":"#4F6FFFFF"},{"category":3,"bgColor":"#FF9A3CFF"},
                   {"category":4,"bgColor":"#3CC6A0FF"},{"category":5,"bgColor":"#B05CFFFF"},{"category":6,"bgColor":"#9A9AA6FF"},
                   {"category":7,"bgColor":"#FFC83CFF"}]}],[
    node("Bg1",rect(None,stretch=True),img(A+"filter_block")),
    node("Bg2",rect((16,170),(-648,2)),img(A+"filter_stripe")),
    node("Logo",rect((300,94),(-455,44)),img(preserve=True)),
    node("Category",rect((300,70),(-455,-50)),img(A+"filter_chip",ray=True)+[
        {"type":"Toggle","m_IsOn":False,"m_ToggleTransition":0,"m_Transition":0,"m_Graphic":C+"Category/Check/On"}],[
        check(C+"Category",50,-110,True),
        node("Label",{"sizeDelta":[200,60],"anchoredPosition":[30,0]},text("シリーズ全体",28,"#4A3A48FF","Left",tm=False))]),
    node("CategoryDisable",rect((300,70),(-455,-50)),img(A+"filter_grayout",ray=True),active=False),
    node("Grid",rect((920,190),(190,0)),[{"type":"GridLayoutGroup","m_CellSize":[290,100],"m_Spacing":[18,14],"m_ChildAlignment":"MiddleLeft","m_Padding":{"m_Left":10}}]),
    item,
    node("Disable",rect(None,stretch=True),img(color="#3A2E3C8C",ray=True),active=False),
],active=False)
root={"name":"MusicFilterDialog","active":False,"rect":rect(None,stretch=True),
 "components":[{"type":"Lumeva.MusicFilterDialog","m_ScrollRect":"Panel/View","m_ContentPrefab":"ContentPrefab",
   "m_Back":"Panel/AllRelease","m_Init":"Panel/AllSelect","m_Apply":"Panel/Apply","m_Cancel":"Panel/Cancel",
   "m_Grid":V+"Groups/Grid","m_BgGrid":V+"Groups",
   "m_AttributeNameList":[V+"Attributes/Chip%d/On"%i for i in range(3)],
   "m_ConditionOnImageList":[V+"Refines/Chip%d/On"%i for i in range(5)],
   "m_ConditionTextList":[V+"Refines/Chip%d/Label"%i for i in range(5)],
   "m_AttributeToggles":V+"Attributes","m_RefineToggles":V+"Refines",
   "m_RefineOnColor":"#F93981FF","m_RefineOffColor":"#4A3A48FF"}],
 "children":[node("Backdrop",rect(None,stretch=True),img(color="#140A1AB3",ray=True)),panel,block]}
json.dump(root,open(os.path.join(HERE,"MusicFilterDialog.json"),"w"),ensure_ascii=False,indent=1)
# The music library's variant edits the series and groups only.
lib=json.loads(json.dumps(root))
lib["name"]="MusicLibraryMusicFilterDialog"
comp=lib["components"][0]
comp["type"]="Lumeva.MusicLibraryMusicFilterDialog"
for key in ("m_AttributeNameList","m_ConditionOnImageList","m_ConditionTextList","m_AttributeToggles","m_RefineToggles"): comp.pop(key)
content_node=lib["children"][1]["children"][1]["children"][0]
content_node["children"]=[c for c in content_node["children"] if c["name"] in ("GroupHeading","Groups")]
json.dump(lib,open(os.path.join(HERE,"MusicLibraryMusicFilterDialog.json"),"w"),ensure_ascii=False,indent=1)
