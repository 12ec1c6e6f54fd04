import sys; import os; sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import *
R="TopBar"; C=R+"/Content"
coin=obj("CoinCounter",[place((0,1),(400,104),(30,-24),(0,1)), image("panel_dark",sliced=True,touches=False),
        {"type":"SlidingPanel","fields":{"closedOffset":[0,200]}}],[
    obj("Coin",[place((0,0.5),(84,84),(54,0)), image("icon_coin",touches=False)]),
    obj("Amount",[rect(anchorMin=[0,0],anchorMax=[1,1],size=[-200,0],position=[-4,2]), text("0",54,"#FFD84A",bold=True,align="MiddleLeft",shrinkToFit=True)]),
    obj("ShopHolder",[place((1,0.5),(76,76),(-50,0))],[
        obj("CoinShopButton",[stretch(), image("button_green",sliced=True,borderScale=0.5), {"type":"Button","fields":{"pressedPicture":"button_yellow"}}, tap_sound()],[
            obj("Plus",[stretch(position=[0,3]), text("+",60,bold=True)])])]),
])
level=obj("LevelIndicator",[place((0.5,1),(600,100),(0,-26),(0.5,1)), text("LEVEL 1",64,"#FFFFFF",bold=True)])
bullets=obj("Bullets",[place((1,1),(300,104),(-30,-24),(1,1)), image("panel_dark",sliced=True,touches=False)],[
    obj("Cartridge",[place((0,0.5),(90,90),(60,0)), image("icon_rifle",color="#E8D9A8",touches=False)]),
    obj("BulletIndicator",[rect(anchorMin=[0,0],anchorMax=[1,1],size=[-130,0],position=[50,2]), text("x0",60,"#59F259",bold=True,align="MiddleLeft")]),
])
settings=button("SettingsButton",(1,1),(110,104),(-395,-76),"button_grey","II",labelSize=50,active=False)
vision=obj("VisionButton",[place((0,1),(320,96),(30,-150),(0,1)), image("button_blue",sliced=True), {"type":"Button","fields":{"pressedPicture":"button_yellow"}}, tap_sound(vision=True)],[
    obj("Caption",[stretch(size=[-30,-10],position=[0,4]), text("VISION",40,bold=True,shrinkToFit=True)])], active=False)
head=obj("HeadDistanceIndicator",[place((0.5,1),(1000,90),(0,-150),(0.5,1)), text("",60,"#FFD84A",bold=True)], active=False)
left=obj("LeftTouchLine",[place((0.25,0.5),(10,640),(0,-60)), image("rounded_rect",sliced=True,borderScale=0.2,color="#FFFFFF55",touches=False)],active=False)
right=obj("RightTouchLine",[place((0.75,0.5),(10,640),(0,-60)), image("rounded_rect",sliced=True,borderScale=0.2,color="#FFFFFF55",touches=False)],active=False)
lock=obj("TargetLock",[place((0.5,0.5),(10,10))],active=False)
strip=obj("Shade",[rect(anchorMin=[0,1],anchorMax=[1,1],pivot=[0.5,1],size=[0,170]), image(color="#00000040",touches=False)])
content=obj("Content",[stretch()],[strip,coin,level,bullets,settings,vision,head,left,right,lock])
root=obj(R,[stretch(),
  {"type":"TopBarView","fields":{"contentRoot":C,
    "targetLockContainer":C+"/TargetLock",
    "moneyIndicatorShopButton":C+"/CoinCounter/ShopHolder/CoinShopButton",
    "moneyIndicatorAnimator":C+"/CoinCounter",
    "levelIndicator":C+"/LevelIndicator",
    "headdistanceIndicator":C+"/HeadDistanceIndicator",
    "bulletIndicator":C+"/Bullets/BulletIndicator",
    "moneyIndicator":C+"/CoinCounter/Amount",
    "settingsButton":C+"/SettingsButton",
    "visionButton":C+"/VisionButton",
    "visionButtonCaption":C+"/VisionButton/Caption",
    "rightTouchLine":C+"/RightTouchLine","leftTouchLine":C+"/LeftTouchLine",
    "shade":C+"/Shade"}},
  {"type":"TopBarViewModel","fields":{"view":R}}],[content])
write(sys.argv[1]+"/TopBar.json","""The top bar: the coin counter (sliding in from above, with its coin-shop
button), the level, the cartridges left, the settings and vision buttons,
the head-shot distance label and the two touch guides over a light shade
(hidden while the scope is open).
Nothing but its buttons takes touches, so aiming drags reach the game.""",[root])
