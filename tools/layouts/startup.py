import sys; import os; sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import *
# The start-up scene: the start-up sequence and its screen. Usage: startup.py SCENES_DIR
# (content/scenes)
out=sys.argv[1]
R="StartupScreen"
def shadowed(name, anchor, size, pos, label, fontSize, colour, pivot=(0.5,1), depth=6):
    # A label over a dark copy of itself, offset down and right, so it reads
    # over any part of the picture.
    return obj(name,[place(anchor,size,pos,pivot)],[
        obj("Shadow",[rect(anchorMin=[0,0],anchorMax=[1,1],size=[0,0],position=[depth,-depth]), text(label,fontSize,"#000000B0",bold=True)]),
        obj("Label",[stretch(), text(label,fontSize,colour,bold=True)])])
bar=obj("LoadingBar",[place((0.5,0),(1100,36),(0,120)), image("rounded_rect", color="#FFFFFF38", sliced=True, touches=False, borderScale=0.5),
        {"type":"Slider","fields":{"fillRect":R+"/LoadingBar/FillArea/Fill","minValue":0,"maxValue":100,"value":0,"interactable":False}}],[
    obj("FillArea",[rect(anchorMin=[0,0],anchorMax=[1,1],size=[-12,-12])],[
        obj("Fill",[rect(size=[0,0]), image("rounded_rect", color="#FFC63A", sliced=True, touches=False, borderScale=0.4)])])])
root=obj(R,[stretch(), {"type":"Canvas","fields":{"screenMatchMode":"Expand"}},
            {"type":"SplashUIModule","fields":{"viewModels":[R+"/UpdatePopup",R+"/GDPRPermissionPopup"]}}],[
    obj("Picture",[stretch(), image("loading_dusk", touches=False), {"type":"SlideLoadingControl","fields":{"slideImgs":["loading_dusk"]}}]),
    shadowed("Title",(0.5,1),(1600,230),(0,-70),"SNIPER",210,"#FFD84A",depth=8),
    shadowed("Tagline",(0.5,1),(1400,80),(0,-300),"ELITE SHOOTING MISSIONS",52,"#F4E9D8",depth=3),
    obj("LoadingLabel",[place((0.5,0),(1100,60),(-0,170),(0.5,0)), text("LOADING...",40,"#FFFFFF",bold=True,align="MiddleLeft")]),
    bar,
    obj("Tip",[place((0.5,0),(1400,60),(0,40),(0.5,0)), text("TIP: a head shot earns 100 extra coins",36,"#D8DEE8")]),
    {"name":"UpdatePopup","template":"ui/UpdatePopup"},
    {"name":"GDPRPermissionPopup","template":"ui/GDPRPermissionPopup"},
])
initializer=obj("Initializer",[
    {"type":"AppInitializer","fields":{"zetPrefab":"Services/ZetServices","loading":R+"/LoadingBar"}},
    {"type":"SplashUIManager"}])
write(out+"/Init.json","""The start-up scene: the start-up sequence (AppInitializer), which loads
the game scene "GameZudEduvov" when every start-up step has reported, and
the start-up screen: the loading picture (SlideLoadingControl picks one of
its pictures), the game's title, the loading bar (a slider
from 0 to 100 that the start-up fills; no touches), a tip, and the update
popup and the consent popup, the screens of the start-up module.""",[initializer, root])
