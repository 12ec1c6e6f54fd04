import sys; import os; sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import *
# The rate-us and cross-promotion popups offered on the map after a win.
# Usage: promotions.py TEMPLATES_UI_DIR (content/templates/ui)
out=sys.argv[1]
def close_corner(name="CloseButton"):
    return obj(name,[place((1,1),(100,100),(-30,-30)), image("button_grey", sliced=True), {"type":"Button","fields":{"pressedPicture":"button_yellow"}}, tap_sound()],[
        obj("Icon",[place((0.5,0.5),(56,56),(0,2)), image("icon_close", touches=False)])])

# --- Rate us
R="RateUsPopup"; P=R+"/Panel"
def star(i):
    x=(i-2)*150
    # The button's own picture is the filled star, clear until rated; the
    # outline over it always shows.
    return obj("Star%d"%(i+1),[place((0.5,0.5),(140,140),(x,0)), image("icon_star"), {"type":"Button","fields":{"pressedPicture":"icon_star"}}, tap_sound()],[
        obj("Outline",[stretch(), image("icon_star_empty", color="#FFD84A", touches=False)])])
panel=obj("Panel",[place((0.5,0.5),(1000,640),(0,-20)), image("panel_dark", sliced=True)],[
    obj("Heart",[place((0.5,1),(110,110),(0,55),(0.5,1)), image("icon_heart", touches=False)]),
    obj("Title",[place((0.5,1),(820,100),(0,-50),(0.5,1)), text("ENJOYING THE GAME?",70,"#FFD84A",bold=True,shrinkToFit=True)]),
    obj("BeforeText",[place((0.5,1),(820,110),(0,-160),(0.5,1)), text("Tap a star to rate your missions. Five stars keep the snipers coming!",38,"#E0E6EE",wrap=True)]),
    obj("AfterText",[place((0.5,1),(820,110),(0,-160),(0.5,1)), text("Thank you, soldier! Your rating helps us make better missions.",38,"#7CFC9A",wrap=True)], active=False),
    obj("Stars",[place((0.5,0.5),(800,160),(0,-25))],[star(i) for i in range(5)]),
    button("LaterButton",(0.5,0),(360,110),(0,75),"button_grey","LATER",labelSize=48),
    close_corner(),
])
panel["active"]=False
root=obj(R,[stretch(),
  {"type":"RateUsView","fields":{"contentRoot":P,"backgroundBlocker":R+"/Dim",
    "_closeButton":P+"/CloseButton","_laterButton":P+"/LaterButton",
    "_beforeEvaluationText":P+"/BeforeText","_afterEvaluationText":P+"/AfterText",
    "_stars":[P+"/Stars/Star%d"%(i+1) for i in range(5)]}},
  {"type":"RateUsViewModel","fields":{"view":R}}],
  [obj("Dim",[stretch(), image(color="#000000B8")], active=False), panel])
write(out+"/RateUsPopup.json","""The rate-us popup offered on the map: a dimmed backdrop and the panel with
the title, the text asking for a rating (swapped for a thank-you once a
star is tapped), five stars that light up to the one tapped (five start
the store's review), the later button and the close button; both close it.""",[root])

# --- Cross-promotion
R="CrossPromoPopup"; P=R+"/Panel"
def small_slot(name, label, y, image_field):
    C=P+"/"+name
    return obj(name,[place((0.5,0),(860,130),(0,y)), image("panel_light", sliced=True, color="#FFFFFF30")],[
        obj("Picture",[place((0,0.5),(100,100),(70,0)), image("icon_rifle", touches=False, preserveAspect=True)]),
        obj("Label",[place((0.5,0.5),(480,80),(-40,0)), text(label,36,"#E0E6EE",bold=True,shrinkToFit=True)]),
        button("GetButton",(1,0.5),(200,90),(-120,0),"button_blue","GET",labelSize=40),
    ], active=False)
large=obj("LargeWin",[place((0.5,1),(860,400),(0,-150),(0.5,1)), image("panel_light", sliced=True, color="#FFFFFF24")],[
    obj("Badge",[place((0,1),(240,60),(140,-30)), image("button_orange", sliced=True, touches=False)],[
        obj("Label",[stretch(), text("NEW GAME",32,"#FFFFFF",bold=True)])]),
    obj("Picture",[place((0,0.5),(260,260),(170,-10)), image("icon_rifle", touches=False, preserveAspect=True)]),
    obj("Name",[place((0.5,1),(520,90),(150,-70),(0.5,1)), text("",58,"#FFD84A",bold=True,shrinkToFit=True,wrap=False)]),
    obj("Pitch",[place((0.5,1),(520,110),(150,-170),(0.5,1)), text("From the makers of this game. Free to play!",34,"#E0E6EE",wrap=True)]),
    button("PromoButton",(0.5,0),(420,120),(150,50),"button_green","PLAY FREE",labelSize=52),
], active=False)
panel=obj("Panel",[place((0.5,0.5),(1000,880),(0,-20)), image("panel_dark", sliced=True)],[
    obj("Title",[place((0.5,1),(820,100),(0,-35),(0.5,1)), text("MORE GAMES FOR YOU",68,"#FFD84A",bold=True,shrinkToFit=True)]),
    large,
    small_slot("SmallMap","Try this one too",200,"promoSmallMapImage"),
    small_slot("SmallWin","Players like you enjoy",200,"promoSmallWinImage"),
    button("NoThanksButton",(0.5,0),(380,110),(0,60),"button_grey","NO THANKS",labelSize=44),
    close_corner(),
])
panel["active"]=False
root=obj(R,[stretch(),
  {"type":"CrossPromoView","fields":{"contentRoot":P,"backgroundBlocker":R+"/Dim",
    "promoSmallWinImage":P+"/SmallWin/Picture","promoLargeWinImage":P+"/LargeWin/Picture","promoSmallMapImage":P+"/SmallMap/Picture",
    "promoSmallWinButton":P+"/SmallWin/GetButton","promoLargeWinButton":P+"/LargeWin/PromoButton","promoSmallMapButton":P+"/SmallMap/GetButton",
    "promoLargeWinCloseButton":P+"/CloseButton","noThanksButton":P+"/NoThanksButton",
    "contentLargeWin":P+"/LargeWin","contentSmallWin":P+"/SmallWin","contentSmallMap":P+"/SmallMap",
    "promoLargeWinTitle":P+"/LargeWin/Name"}},
  {"type":"CrossPromoViewModel","fields":{"view":R,"promotions":"promotions/CrossPromotions.json"}}],
  [obj("Dim",[stretch(), image(color="#000000B8")], active=False), panel])
write(out+"/CrossPromoPopup.json","""The cross-promotion popup offered on the map: a dimmed backdrop and the
panel with the title, the large slot (the promoted game's picture, name and
its store button) and a small slot under it (small-map, or small-win on odd
levels), each shown only when a promotion was picked for it, the no-thanks
button and the close button; both close it. Promotions:
content/promotions/CrossPromotions.json.""",[root])
