import sys; import os; sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import *
R="LootBoxPopup"
P=R+"/Panel"
B=P+"/LootBox"
def marker(name, pos):
    return obj(name,[place((0.5,0.5),(10,10),pos)])
# The chest: 384 x 400 pictures drawn at 300 x 312 (body 200 high, lid 150
# on top of it, overlapping by 38).
lootbox=obj("LootBox",[place((0.5,0.5),(300,312),(0,-20)),
                       {"type":"LootBoxBehaviour","fields":{"lid":B+"/Lid","lidOpenOffset":[0,70],"openSeconds":0.35}}],[
    obj("Shadow",[place((0.5,0),(330,56),(0,-14)), image("circle", color="#00000070", touches=False)]),
    obj("Body",[place((0.5,0),(300,200),(0,100)), image("lootbox_body", touches=False)]),
    obj("Lid",[place((0.5,1),(300,150),(0,-75)), image("lootbox_lid", touches=False)]),
    obj("FillMask",[stretch(), image("lootbox_shade", color="#05080FC0", touches=False,
                                     type="Filled", fillMethod="Vertical", fillFromEnd=True, fillAmount=1)]),
])
panel=obj("Panel",[place((0.5,0.5),(1200,1040),(0,-20))],[
    obj("Shine",[place((0.5,0.5),(860,860),(0,150)), image("lootbox_rays", color="#FFD84AA0", touches=False)], active=False),
    obj("Glow",[place((0.5,0.5),(760,760),(0,-20)), image("shop_spotlight", color="#6FA8FF40", touches=False)]),
    obj("TopText",[place((0.5,1),(1000,170),(0,-130),(0.5,1)),
                   text("LOOT\n0%",72,"#FFD84A",bold=True, shrinkToFit=True, lineSpacing=0.95)]),
    lootbox,
    marker("LootBoxClosed",(0,-20)),
    marker("LootBoxOpened",(0,-110)),
    obj("Thumbnail",[place((0.5,0.5),(260,260),(0,150)), image("icon_rifle", touches=False, preserveAspect=True)], active=False),
    marker("ThumbnailStart",(0,-90)),
    marker("ThumbnailEnd",(0,150)),
    obj("AdButtons",[place((0.5,0),(1200,260),(0,130))],[
        button("ClaimWithAdButton",(0.5,0),(520,120),(0,160),"button_green","CLAIM",icon="icon_video",labelSize=56),
        obj("NoThanksButton",[place((0.5,0),(360,70),(0,50)), image("button_grey", sliced=True, color="#FFFFFF90"),
                                 {"type":"Button","fields":{"pressedPicture":"button_yellow"}}, tap_sound()],[
            obj("Label",[rect(anchorMin=[0,0],anchorMax=[1,1],size=[-24,-8],position=[0,2]), text("NO THANKS",34,"#E8ECF2",bold=True, shrinkToFit=True, wrap=False)])]),
    ], active=False),
    obj("DefaultButtons",[place((0.5,0),(1200,200),(0,100))],[
        button("ShopButton",(0.5,0.5),(420,130),(-240,0),"button_orange","SHOP",labelSize=54),
        button("ContinueButton",(0.5,0.5),(420,130),(240,0),"button_blue","CONTINUE",labelSize=54),
    ]),
])
panel["active"]=False
root=obj(R,[stretch(),
  {"type":"LootBoxView","fields":{
    "contentRoot":P, "backgroundBlocker":R+"/Dim", "screenBlocker":R+"/Blocker",
    "topTextView":P+"/TopText",
    "adButtonsContainer":P+"/AdButtons", "defaultButtonsContainer":P+"/DefaultButtons",
    "claimWithAdButton":P+"/AdButtons/ClaimWithAdButton",
    "simpleClaimButton":P+"/AdButtons/NoThanksButton",
    "simpleClaimButtonText":P+"/AdButtons/NoThanksButton/Label",
    "continueButton":P+"/DefaultButtons/ContinueButton",
    "shopButton":P+"/DefaultButtons/ShopButton",
    "thumbnail":P+"/Thumbnail", "thumbnailStart":P+"/ThumbnailStart", "thumbnailEnd":P+"/ThumbnailEnd",
    "shineEffect":P+"/Shine", "lootBox":B, "lootBoxImage":B,
    "lootBoxClosed":P+"/LootBoxClosed", "lootBoxOpened":P+"/LootBoxOpened",
    "uiFillMask":B+"/FillMask"}},
  {"type":"LootBoxViewModel","fields":{"view":R,"noThanksButtonDelay":1.5}}],
  [obj("Dim",[stretch(), image(color="#060A14E6")], active=False), panel,
   obj("Blocker",[stretch(), image(color="#00000001")], active=False)])
write(sys.argv[1], """The loot-box screen: a dark backdrop, the shine behind the item, the
percentage (then the item's name) above the chest, the chest (body, lid
and the shade over the part not yet filled) with its closed and opened
places, the item's picture with its start (in the chest) and end places,
the ad buttons (claim with an ad, no thanks) and the default buttons (shop,
continue), and a screen blocker for its animations. Canvas units of the
1920x1080 reference screen.""", [root])
