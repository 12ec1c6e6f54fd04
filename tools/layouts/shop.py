import sys; import os; sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import *
# The shop popup, its page and its page dot. Usage: shop.py OUT_DIR
out=sys.argv[1]
R="ShopPopup"; P=R+"/Panel"; ST=P+"/Stage"; PG=P+"/Pages"; SP=P+"/Stats"; BR=P+"/BuyRow"
GOLD="#FFD84A"; PALE="#E0E6EE"; DIM="#9AA6B8"

def tab(name, x, label, icon, page):
    return obj(name,[place((0,1),(300,92),(x,-66)), image("button_grey", sliced=True),
        {"type":"Button","fields":{"pressedPicture":"button_yellow"}},
        {"type":"ShopCategoryButton","fields":{"tabPage":page,"selectedSprite":"button_yellow","normalSprite":"button_grey"}},
        tap_sound()],[
        obj("Icon",[place((0,0.5),(64,64),(52,2)), image(icon, color="#1C2230", touches=False)]),
        obj("Label",[rect(anchorMin=[0,0],anchorMax=[1,1],size=[-100,-8],position=[40,2]), text(label,44,"#1C2230",bold=True,shrinkToFit=True,wrap=False)])])

def arrow(name, anchor, x, glyph):
    return obj(name,[place(anchor,(88,120),(x,0)), image("button_blue", sliced=True),
        {"type":"Button","fields":{"pressedPicture":"button_yellow"}}, tap_sound()],[
        obj("Label",[stretch(), text(glyph,72,"#FFFFFF",bold=True)])])

def stat(name, y, title, slider_path, lo, hi):
    S=SP+"/"+name
    bar=obj("Bar",[place((0,0.5),(420,26),(430,0)), image("rounded_rect", color="#0B0F16", sliced=True, borderScale=0.4, touches=False),
        {"type":"Slider","fields":{"fillRect":S+"/Bar/FillArea/Fill","minValue":lo,"maxValue":hi,"value":lo,
                                   "interactable":False,"disabledColor":"#FFFFFF"}}],[
        obj("FillArea",[stretch()],[obj("Fill",[rect(size=[0,0]), image("rounded_rect", color="#58C8FF", sliced=True, borderScale=0.4, touches=False)])])])
    return obj(name,[place((0.5,1),(820,64),(0,y),(0.5,1))],[
        obj("Title",[rect(anchorMin=[0,0],anchorMax=[0,1],pivot=[0,0.5],size=[210,0]), text(title,38,DIM,bold=True,align="MiddleLeft")]),
        bar,
        obj("Value",[rect(anchorMin=[1,0],anchorMax=[1,1],pivot=[1,0.5],size=[140,0]), text(" ",40,"#7CFF7C",bold=True,align="MiddleRight")])])

figure_layers=[
    obj(n,[stretch(), image(pic, color=c, touches=False)]) for n,pic,c in [
        ("Boots","figure_boots","#2A2520"),("Uniform","figure_uniform","#545E3C"),
        ("Skin","figure_skin","#CCA080"),("Vest","figure_vest","#6B6247"),("Helmet","figure_helmet","#6B6247")]]
stage=obj("Stage",[place((0,0.5),(700,710),(40+350,-55)), image("rounded_rect", color="#101722", sliced=True, borderScale=1.0, touches=False)],[
    obj("Spotlight",[place((0.5,0.5),(640,640),(0,40)), image("shop_spotlight", color="#FFE2A040", touches=False)]),
    obj("Floor",[place((0.5,0),(380,70),(0,90)), image("circle", color="#00000080", touches=False)]),
    obj("StoreImagePos",[place((0.5,0.5),(10,10),(0,10))]),
    obj("StorePlayer",[place((0.5,0.5),(700,710))],[
        obj("Figure",[place((0.5,0.5),(270,540),(0,10))], figure_layers),
        obj("Rifle",[place((0.5,0.5),(560,175),(10,-40)), image("preview_rifle", color="#3A3F33", touches=False)]),
        obj("ItemPreview",[place((0.5,0.5),(620,620),(0,30)), image("", touches=False, preserveAspect=True)], active=False),
    ]),
    obj("Caption",[place((0.5,0),(640,60),(0,40)), text("YOUR SNIPER",36,DIM,bold=True)]),
])
card_path=lambda rel: rel
pages=obj("Pages",[place((1,1),(880,280),(-40-440-60,-130-140))],[
    obj("Scroller",[stretch(), image("rounded_rect", color="#00000001", sliced=True), {"type":"Mask","fields":{"showGraphic":False}},
        {"type":"PageSnap","fields":{"content":PG+"/Scroller/Content"}}],[
        obj("Content",[stretch()])]),
])
arrows=[arrow("PreviousButton",(1,1),-40-880-60-60,"<"), arrow("NextButton",(1,1),-40-20,">")]
for a in arrows: a["components"][0]["fields"]["position"][1]=-130-140
dots=obj("Dots",[place((1,1),(880,40),(-40-440-60,-430))])
stats=obj("Stats",[place((1,1),(880,260),(-40-440-60,-450-130)), image("panel_light", color="#1A2230", sliced=True, touches=False)],[
    obj("NameRow",[place((0.5,1),(820,70),(0,-10),(0.5,1))],[obj("Name",[stretch(), text("",56,GOLD,bold=True,shrinkToFit=True,wrap=False)])]),
    stat("DamageRow",-84,"DAMAGE",None,0,220),
    stat("StabilityRow",-140,"SWAY",None,0,2.5),
    stat("AmmoRow",-196,"CLIP",None,0,10),
    obj("UnlockLevel",[place((0.5,0.5),(820,120),(0,-20)), text("LEVEL 1",72,"#F25447",bold=True)], active=False),
    obj("ArmourNote",[place((0.5,0.5),(760,140),(0,-40))],[
        obj("Line1",[place((0.5,0.5),(760,60),(0,30)), text("A LOOK OF ITS OWN",44,PALE,bold=True,shrinkToFit=True,wrap=False)]),
        obj("Line2",[place((0.5,0.5),(760,50),(0,-30)), text("worn by your sniper in every mission",34,DIM,shrinkToFit=True,wrap=False)]),
    ], active=False),
])
ad=obj("AdButton",[place((1,0),(330,116),(-40-165-370,78)), image("button_blue", sliced=True),
    {"type":"Button","fields":{"pressedPicture":"button_yellow","disabledPicture":"button_grey"}}, tap_sound()],[
    obj("Icon",[place((0,0.5),(80,80),(64,4)), image("icon_video", touches=False)]),
    obj("Label",[rect(anchorMin=[0,0],anchorMax=[1,1],size=[-130,-8],position=[50,4]), text("WATCH AD",40,None,bold=True,shrinkToFit=True,wrap=False)])])
buy=button("BuyButton",(1,0),(340,116),(-40-170,78),"button_green","BUY",labelSize=60)
buy["components"][2]["fields"]["disabledPicture"]="button_grey"
price=obj("PriceRow",[place((1,0),(360,100),(-40-340-20-330-20-180,78))],[
    obj("Coin",[place((0,0.5),(84,84),(50,0)), image("icon_coin", touches=False)]),
    obj("Price",[rect(anchorMin=[0,0],anchorMax=[1,1],size=[-110,0],position=[55,0]), text("0",60,"#5CD95C",bold=True,align="MiddleLeft",shrinkToFit=True,wrap=False)]),
])
panel=obj("Panel",[place((0.5,0.5),(1800,860),(0,-95)), image("panel_dark", sliced=True)],[
    obj("Title",[place((1,1),(700,100),(-40-440-60,-16),(0.5,1)), text("ARMOURY",76,GOLD,bold=True,shrinkToFit=True)]),
    tab("RifleTab",190,"RIFLES","icon_rifle","SniperGun"),
    tab("ArmourTab",510,"ARMOUR","icon_armor","Armor"),
    stage, pages, *arrows, dots, stats, price, ad, buy,
    obj("CloseCorner",[place((1,1),(110,110),(-36,-36)), image("button_grey", sliced=True), {"type":"Button","fields":{"pressedPicture":"button_yellow"}}, tap_sound()],[
        obj("Icon",[place((0.5,0.5),(60,60),(0,2)), image("icon_close", touches=False)])]),
], active=False)
root=obj(R,[stretch(),
  {"type":"ShopView","fields":{"contentRoot":P,"backgroundBlocker":R+"/Dim","screenBlocker":R+"/Blocker",
    "closeButton":P+"/CloseCorner","buyButton":P+"/BuyButton","unlockWithAdButton":P+"/AdButton",
    "adButtonLabel":P+"/AdButton/Label","moneyImageDisplay":P+"/PriceRow/Coin","moneyTextDisplay":P+"/PriceRow/Price",
    "unlockLevelDisplay":SP+"/UnlockLevel","itemName":SP+"/NameRow/Name","itemNameRow":SP+"/NameRow",
    "gunStabilityRow":SP+"/StabilityRow","gunDamageRow":SP+"/DamageRow","gunAmmoRow":SP+"/AmmoRow",
    "gunStability":SP+"/StabilityRow/Value","gunDamage":SP+"/DamageRow/Value","gunAmmo":SP+"/AmmoRow/Value",
    "gunStabilityValue":SP+"/StabilityRow/Bar","damageValue":SP+"/DamageRow/Bar","gunAmmoValue":SP+"/AmmoRow/Bar",
    "armourNote":SP+"/ArmourNote",
    "scroller":PG+"/Scroller","elementsRoot":PG+"/Scroller/Content","indicatorRoot":P+"/Dots",
    "previousButton":P+"/PreviousButton","nextButton":P+"/NextButton",
    "shopEntryElementPrefab":"ui/ShopItemElement","pageIndicatorElementPrefab":"ui/ShopPageDot",
    "rifleTab":P+"/RifleTab","armourTab":P+"/ArmourTab",
    "storePlayerObject":ST+"/StorePlayer","storePlayerImage":ST+"/StorePlayer/Figure","storePlayerImagePos":ST+"/StoreImagePos",
    "figureUniform":ST+"/StorePlayer/Figure/Uniform","figureVest":ST+"/StorePlayer/Figure/Vest",
    "figureHelmet":ST+"/StorePlayer/Figure/Helmet","previewRifle":ST+"/StorePlayer/Rifle",
    "previewPicture":ST+"/StorePlayer/ItemPreview",
    "positiveFeedbackColor":"#5CD95C","negativeFeedbackColor":"#F25447"}},
  {"type":"ShopViewModel","fields":{"view":R}}],
  [obj("Dim",[stretch(), image(color="#000000C8")], active=False), panel,
   obj("Blocker",[stretch(), image(color="#00000040")], active=False)])
write(out+"/ShopPopup.json","""The shop popup: a dimmed backdrop and the panel with the two tabs
(rifles, armour), the preview stage (the player figure in layers tinted by
the armour's look, and the rifle tinted by the rifle's), the swiped pages
with their arrows and dots (pages and dots are copied from
ui/ShopItemElement and ui/ShopPageDot as the list needs), the stats panel
(name, damage, sway and clip bars with the difference to the first rifle,
or the level that reveals the item), the price, the unlock-with-ad and buy
buttons and the close button; the screen blocker over everything while an
ad plays. Canvas units of the 1920x1080 reference screen.""",[root])

E="ShopItemElement"; C=E+"/Card"
card=obj("Card",[place((0.5,0.5),(740,270)), image("panel_light", color="#E4EAF2", sliced=True, touches=False)],[
    obj("Glow",[place((0,0.5),(280,280),(160,0)), image("shop_spotlight", color="#FFD84A50", touches=False)]),
    obj("Thumb",[place((0,0.5),(220,220),(160,0)), image("icon_rifle", touches=False, preserveAspect=True)]),
    obj("Name",[place((0,0.5),(420,90),(330+210,40)), text("",56,"#1C2230",bold=True,align="MiddleLeft",shrinkToFit=True,wrap=False)]),
    obj("Lock",[place((1,1),(64,64),(-44,-44)), image("icon_lock", color="#E08A1E", touches=False)]),
    obj("Reward",[place((0,0.5),(300,70),(330+150,-50))],[
        obj("Icon",[place((0,0.5),(60,60),(30,0)), image("icon_video", color="#2F7FD0", touches=False)]),
        obj("Watched",[place((0,0.5),(90,60),(70+45,0)), text("0/",46,"#2F7FD0",bold=True,align="MiddleRight")]),
        obj("Needed",[place((0,0.5),(70,60),(160+35,0)), text("1",46,"#2F7FD0",bold=True,align="MiddleLeft")]),
    ], active=False),
])
dummy=obj("Dummy",[place((0.5,0.5),(740,270)), image("panel_light", color="#1A202B", sliced=True, touches=False)],[
    obj("Mark",[place((0,0.5),(230,230),(170,0)), text("?",200,"#3A4558",bold=True)]),
    obj("Lock",[place((0,0.5),(110,110),(520,20)), image("icon_lock", color="#5A6578", touches=False)]),
    obj("Label",[place((0,0.5),(420,70),(540,-70)), text("COMING SOON",44,"#5A6578",bold=True,shrinkToFit=True,wrap=False)]),
], active=False)
element=obj(E,[stretch(),
    {"type":"ShopItemElement","fields":{"thumbnail":C+"/Thumb","nameText":C+"/Name","lockIcon":C+"/Lock",
       "rewardObj":C+"/Reward","sValueCount":C+"/Reward/Needed","dValueCount":C+"/Reward/Watched",
       "dummyModel":E+"/Dummy","content":C}}],[card, dummy])
write(out+"/ShopItemElement.json","""One page of the shop: a card with the item's thumbnail (tinted by its
look), its name, a lock while not owned and the ad counter of an ad item;
the dummy (a question mark, "COMING SOON") for an item not yet revealed.
Copied by the shop popup, one per entry of the page.""",[element])

D="ShopPageDot"
dot=obj(D,[place((0.5,0.5),(30,30)), image("circle", color="#FFFFFF40", touches=False),
    {"type":"PageIndicatorElement","fields":{"indicator":D+"/Lit"}}],[
    obj("Lit",[stretch(), image("circle", color="#FFD84A", touches=False)], active=False)])
write(out+"/ShopPageDot.json","""One dot of the shop's page indicator: lit (gold) on the focused page.""",[dot])
