#!/usr/bin/env python3
# Writes the song detail dialog template (MusicDetailDialog.json) of the music selection.
import json
def rect(size, pos=(0,0), stretch=False):
    if stretch: return {"anchorMin":[0,0],"anchorMax":[1,1],"sizeDelta":[0,0]}
    return {"sizeDelta":list(size),"anchoredPosition":list(pos)}
def img(sprite=None,color=None,ray=False,preserve=False):
    c={"type":"Image"}
    if sprite: c["m_Sprite"]=sprite
    if color: c["m_Color"]=color
    if not ray: c["m_RaycastTarget"]=False
    if preserve: c["m_PreserveAspect"]=True
    return [{"type":"CanvasRenderer"},c]
def text(t,size,color="#4A3A48FF",align="Center",wrap=False,tm=True):
    c={"type":"Text","m_text":t,"m_Color":color,"m_fontSize":size,"m_textAlignment":align,"m_RaycastTarget":False,"m_enableWordWrapping":wrap}
    out=[{"type":"CanvasRenderer"},c]
    if tm: out.append({"type":"Tarsk.TextMeshUI"})
    return out
def node(name,r,comps,children=None,active=True):
    n={"name":name}
    if not active: n["active"]=False
    n["rect"]=r; n["components"]=comps
    if children: n["children"]=children
    return n
A="UI/MusicSelect/"
P="Panel/"
def reward_icon(path):
    return node("RewardIcon",rect((136,136)),[{"type":"Tarsk.RewardIcon","m_Core":path+"/Body","m_LoadingMark":path+"/Loading","m_AmountRoot":path+"/Amount","m_AmountText":path+"/Amount/Text"}],[
        node("Frame",rect(None,stretch=True),img("UI/Nodes/reward_frame")),
        node("Body",{"anchorMin":[0,0],"anchorMax":[1,1],"anchoredPosition":[0,2],"sizeDelta":[-26,-26]},img(preserve=True)+[{"type":"Tarsk.RewardIconCore","m_BodyImage":path+"/Body"}]),
        node("Loading",rect((40,40)),img("UI/Nodes/rarity_star","#FFFFFF80")),
        node("Amount",rect((120,36),(0,-46)),img(color="#4A3A48B0"),[node("Text",rect((116,36)),text("",26,"#FFFFFFFF"))]),
    ])
cellpath="RewardCell"
cell=node("RewardCell",rect((150,150)),[{"type":"Lumeva.MusicDetailRewardContent","m_Icon":cellpath+"/RewardIcon",
    "m_LabelList":[cellpath+"/Remain",cellpath+"/Received",cellpath+"/First"],"m_RemainText":cellpath+"/Remain/Text"}],[
    reward_icon(cellpath+"/RewardIcon"),
    node("Received",rect((150,150)),img(A+"detail_label_received"),[node("Text",rect((140,50)),text("獲得済",32,"#FF9CC6FF",tm=False))],active=False),
    node("Remain",rect((140,38),(0,62)),img(A+"detail_label_remain"),[node("Text",rect((130,36)),text("",24,"#FFFFFFFF"))],active=False),
    node("First",rect((96,40),(-30,62)),img(A+"detail_label_first"),[node("Text",rect((80,36),(-4,0)),text("初回",24,"#FFFFFFFF",tm=False))],active=False),
],active=False)
def grid(name,y):
    return node(name,rect((880,160),(0,y)),[{"type":"GridLayoutGroup","m_CellSize":[150,150],"m_Spacing":[20,12],"m_ChildAlignment":"MiddleLeft","m_Padding":{"m_Left":12}}])
def section(name,y,label):
    return node(name,rect((880,52),(0,y)),img(A+"detail_section"),[node("Label",{"sizeDelta":[600,52],"anchoredPosition":[-110,0]},text(label,32,"#6B3A8CFF","Left",tm=False))])
PG=P+"Page/"
tabs=[]
for i,(label,x) in enumerate([("楽曲情報",-160),("報酬",160)]):
    tabs.append(node("Tab%d"%i,rect((300,80),(x,0)),img(A+("detail_tab_on" if i==0 else "detail_tab"),ray=True)+[{"type":"Toggle","m_IsOn":i==0,"m_Group":"Panel/Tabs","m_Transition":0,"m_TargetGraphic":P+"Tabs/Tab%d"%i}],
        [node("Label",rect((280,70)),text(label,34,"#FFFFFFFF" if i==0 else "#4A3A48FF",tm=False))]))
panel=node("Panel",rect((1520,880)),img(A+"detail_panel",ray=True),[
    node("Attribute",rect((64,64),(-680,380)),img(A+"detail_attribute")),
    node("Title",{"sizeDelta":[1100,90],"anchoredPosition":[-60,380]},text("",50,"#FFFFFFFF","Left")),
    node("CloseButton",rect((88,88),(688,380)),img(A+"detail_close",ray=True)+[{"type":"Tarsk.ButtonEvent"}]),
    node("JacketFrame",rect((420,420),(-500,30)),img(A+"detail_jacket_frame"),[node("Jacket",rect((388,388),(0,4)),img(color="#FFFFFFFF",preserve=True))]),
    node("Tabs",rect((640,80),(230,250)),[{"type":"ToggleGroup"},{"type":"Lumeva.MusicDetailToggleSelector","Toggles":[
        {"index":i,"toggle":P+"Tabs/Tab%d"%i,"image":P+"Tabs/Tab%d"%i,"normal":A+"detail_tab","active":A+"detail_tab_on","text":P+"Tabs/Tab%d/Label"%i} for i in range(2)],
        "m_UpdateSprite":True,"m_normalTextColor":"#4A3A48FF","m_activeTextColor":"#FFFFFFFF"}],tabs),
    node("Page",rect((940,560),(230,-110)),img(A+"detail_page"),[
        node("Dictionary",rect(None,stretch=True),[],[
            node("DetailInfo",{"sizeDelta":[860,170],"anchoredPosition":[0,160]},text("",36,"#4A3A48FF","TopLeft",wrap=True)),
            node("Reference",{"sizeDelta":[860,56],"anchoredPosition":[0,40]},text("",28,"#8A7A90FF","Left")),
            node("Divider",rect((860,3),(0,0)),img(color="#E3D3E8FF")),
            node("Comment",{"sizeDelta":[860,220],"anchoredPosition":[0,-130]},text("",34,"#6B3A8CFF","TopLeft",wrap=True)),
        ]),
        node("Rewards",rect(None,stretch=True),[],[
            section("EnsuredLabel",235,"確定報酬"), grid("EnsuredGrid",115),
            section("RandomLabel",-15,"ランダム報酬"), grid("RandomGrid",-140),
        ],active=False),
    ]),
])
root={"name":"MusicDetailDialog","active":False,"rect":rect(None,stretch=True),
 "components":[{"type":"Lumeva.MusicDetailDialog","m_escapeButton":P+"CloseButton","m_RewardContentPrefab":"RewardCell",
   "m_Title":P+"Title","m_AttributeIcon":P+"Attribute","m_Jacket":P+"JacketFrame/Jacket",
   "m_ClearRewardGrid":PG+"Rewards/EnsuredGrid","m_ClearRandomRewardGrid":PG+"Rewards/RandomGrid","m_toggleSelecter":P+"Tabs",
   "m_DictionaryContents":PG+"Dictionary","m_RewardContents":PG+"Rewards","m_DetailInfoText":PG+"Dictionary/DetailInfo",
   "m_DictionaryReferenceText":PG+"Dictionary/Reference","m_DictionaryCommentText":PG+"Dictionary/Comment"}],
 "children":[node("Backdrop",rect(None,stretch=True),img(color="#140A1AB3",ray=True)),panel,cell]}
json.dump(root,open(__import__("os").path.join(__import__("os").path.dirname(__file__),"MusicDetailDialog.json"),"w"),ensure_ascii=False,indent=1)
