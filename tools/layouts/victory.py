import sys; import os; sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import *
R="VictoryPopup"
P=R+"/Panel"
def row(name, label, value_name, y, big=False):
    size=64 if big else 48
    col="#FFD84A" if big else "#FFFFFF"
    return obj(name,[place((0.5,1),(820,90),(0,y),(0.5,1))],[
        obj("Label",[rect(anchorMin=[0,0],anchorMax=[0.55,1],size=[0,0],pivot=[0,0.5]), text(label, size-6, "#C8D2E0" if not big else "#FFFFFF", bold=big, align="MiddleLeft")]),
        obj("Coin",[place((1,0.5),(size+8,size+8),(-(size+8)/2,0)), image("icon_coin", touches=False)]),
        obj(value_name,[rect(anchorMin=[0.45,0],anchorMax=[1,1],size=[-(size+24),0],position=[-(size+24)/2,0]), text("+ 0", size, col, bold=True, align="MiddleRight")]),
    ])
panel=obj("Panel",[place((0.5,0.5),(1040,820),(0,-60)), image("panel_dark", sliced=True)],[
    obj("Stars",[place((0.5,1),(420,130),(0,-6),(0.5,0.5))],[
        obj("Left",[place((0,0.5),(110,110),(70,-10)), image("icon_star", touches=False)]),
        obj("Middle",[place((0.5,0.5),(140,140),(0,12)), image("icon_star", touches=False)]),
        obj("Right",[place((1,0.5),(110,110),(-70,-10)), image("icon_star", touches=False)]),
    ]),
    obj("Title",[place((0.5,1),(900,110),(0,-70),(0.5,1)), text("MISSION COMPLETE",80,"#FFD84A",bold=True, shrinkToFit=True)]),
    obj("BestDistance",[place((0.5,1),(900,50),(0,-175),(0.5,1)), text("",34,"#9FB0C8")]),
    row("LevelCompleteRow","Level complete","CompleteIndicator",-215),
    row("HeadShotsRow","Head shots","HeadMoneyIndicator",-300),
    row("ExplosionsRow","Explosions","ExMoneyIndicator",-385),
    obj("Divider",[place((0.5,1),(820,4),(0,-485),(0.5,1)), image(color="#FFFFFF30", touches=False)]),
    row("TotalRow","TOTAL","EarnedMoneyIndicator",-500, big=True),
    obj("DoubleRewardContainer",[place((0.5,0),(440,130),(-240,50),(0.5,0))],[
        button("DoubleRewardButton",(0.5,0.5),(440,130),(0,0),"button_green","DOUBLE x2",icon="icon_video",labelSize=50),
    ]),
    button("ContinueButton",(0.5,0),(440,130),(240,115),"button_blue","CONTINUE",labelSize=54),
])
# ContinueButton placed by its own centre: anchor bottom centre, y 125 = 60 + 65
panel["active"]=False
root=obj(R,[stretch(),
  {"type":"VictoryView","fields":{
    "contentRoot":P, "backgroundBlocker":R+"/Dim", "screenBlocker":R+"/Blocker",
    "earnedMoneyIndicator":P+"/TotalRow/EarnedMoneyIndicator",
    "headMoneyIndicator":P+"/HeadShotsRow/HeadMoneyIndicator",
    "exMoneyIndicator":P+"/ExplosionsRow/ExMoneyIndicator",
    "completeIndicator":P+"/LevelCompleteRow/CompleteIndicator",
    "bestDistance":P+"/BestDistance",
    "multiplyRewardAdButtonContainer":P+"/DoubleRewardContainer",
    "multiplyRewardAdButton":P+"/DoubleRewardContainer/DoubleRewardButton",
    "continueButton":P+"/ContinueButton"}},
  {"type":"VictoryViewModel","fields":{"view":R}}],
  [obj("Dim",[stretch(), image(color="#000000B8")], active=False), panel,
   obj("Blocker",[stretch(), image(color="#00000001")], active=False)])
write(sys.argv[1], """The victory popup: a dimmed backdrop, the panel with the stars, the
title, the four reward lines (level complete, head shots, explosions and
the total, each with a coin), the rewarded "double" button in its pulsing
container and the continue button, and a screen blocker for its
animations. Canvas units of the 1920x1080 reference screen.""", [root])
