#!/usr/bin/env python3
# Writes the random-pick settings dialog template (MusicFilterAutoSortDialog.json).
import json,os
HERE=os.path.dirname(os.path.abspath(__file__))
exec(open(os.path.join(HERE,'make_detail_dialog.py')).read().split('A="UI/MusicSelect/"')[0])
A="UI/MusicSelect/"
rows=[];contents=[]
for i,label in enumerate(["ランダム","未プレイの曲から","最近プレイした曲から","新しく配信された曲から"]):
    y=170-i*116; path="Panel/Choices/Choice%d"%i
    rows.append(node("Choice%d"%i,rect((860,100),(0,y)),img(A+"autosort_row",ray=True)+[
        {"type":"Toggle","m_IsOn":False,"m_Group":"Panel/Choices","m_Transition":0,"m_TargetGraphic":path,"m_Graphic":path+"/Radio/On"},
        {"type":"Lumeva.MusicFilterAutoSortContent","m_Toggle":path,"m_Label":path+"/Label"}],[
        node("Radio",rect((56,56),(-370,0)),img(A+"autosort_radio"),[node("On",rect((56,56)),img(A+"autosort_radio_on"))]),
        node("Label",{"sizeDelta":[700,80],"anchoredPosition":[30,0]},text(label,38,"#494949FF","Left")),
    ]))
    contents.append(path)
panel=node("Panel",rect((1100,760)),img(A+"autosort_panel",ray=True),[
    node("Title",{"sizeDelta":[900,90],"anchoredPosition":[0,325]},text("おまかせ設定",46,"#FFFFFFFF",tm=False)),
    node("Caption",{"sizeDelta":[900,60],"anchoredPosition":[0,245]},text("おまかせで選ぶ曲の条件を選んでください",30,"#6B3A8CFF",tm=False)),
    node("Choices",rect((860,480),(0,0)),[{"type":"ToggleGroup"}],rows),
    node("CancelButton",rect((320,96),(-190,-300)),img("UI/Art/button_gray",ray=True)+[{"type":"Tarsk.ButtonEvent"}],[node("Label",rect((300,80)),text("キャンセル",36,"#4A3A48FF",tm=False))]),
    node("OkButton",rect((320,96),(190,-300)),img("UI/Art/button_pink",ray=True)+[{"type":"Tarsk.ButtonEvent"}],[node("Label",rect((300,80)),text("OK",38,"#FFFFFFFF",tm=False))]),
])
root={"name":"MusicFilterAutoSortDialog","active":False,"rect":rect(None,stretch=True),
 "components":[{"type":"Lumeva.MusicFilterAutoSortDialog","m_appendButtonList":["Panel/CancelButton","Panel/OkButton"],"m_PrefabList":contents}],
 "children":[node("Backdrop",rect(None,stretch=True),img(color="#140A1AB3",ray=True)),panel]}
json.dump(root,open(os.path.join(HERE,"MusicFilterAutoSortDialog.json"),"w"),ensure_ascii=False,indent=1)
