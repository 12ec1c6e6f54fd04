import sys; import os; sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import *
out=sys.argv[1]
# --- Defeat
R="DefeatPopup"; P=R+"/Panel"
panel=obj("Panel",[place((0.5,0.5),(1000,840),(0,-20)), image("panel_dark", sliced=True)],[
    obj("Title",[place((0.5,1),(900,110),(0,-40),(0.5,1)), text("MISSION FAILED",80,"#FF5A4E",bold=True,shrinkToFit=True)]),
    obj("Question",[place((0.5,1),(900,60),(0,-150),(0.5,1)), text("Out of shots. Keep fighting?",40,"#C8D2E0")]),
    obj("HeartBack",[place((0.5,0.5),(280,280),(0,60)), image("icon_heart", color="#3A3F4A", touches=False)]),
    obj("Heart",[place((0.5,0.5),(280,280),(0,60)), image("icon_heart", touches=False, type="Filled", fillMethod="Vertical", fillAmount=1)]),
    button("ContinueAdButton",(0.5,0),(560,140),(0,250),"button_green","+3 SHOTS",icon="icon_video",labelSize=56),
    button("RetryButton",(0.5,0),(360,110),(0,95),"button_grey","RETRY",labelSize=48),
])
blocker=obj("Blocker",[stretch(), image(color="#000000A0")],[
    obj("Message",[place((0.5,0.5),(900,100)), text("Loading the video...",52,"#FFFFFF",bold=True)])], active=False)
panel["active"]=False
root=obj(R,[stretch(),
  {"type":"DefeatView","fields":{"contentRoot":P,"backgroundBlocker":R+"/Dim","screenBlocker":R+"/Blocker",
    "heartIndicator":P+"/Heart","continueAdButton":P+"/ContinueAdButton","retryButton":P+"/RetryButton"}},
  {"type":"DefeatViewModel","fields":{"view":R}}],
  [obj("Dim",[stretch(), image(color="#200000C0")], active=False), panel, blocker])
write(out+"/DefeatPopup.json","""The defeat popup: a dark red backdrop, the panel with the title, the
heart that drains while a continue can be bought (a vertical fill over a
grey heart), the rewarded continue (three more shots) and the retry
button, and the screen blocker shown while a rewarded ad is on its way.""",[root])

# --- No internet
R="NoInternetPopup"; P=R+"/Panel"
panel=obj("Panel",[place((0.5,0.5),(900,440)), image("panel_dark", sliced=True)],[
    obj("Icon",[place((0.5,1),(120,120),(0,-40),(0.5,1)), image("icon_close", color="#FF5A4E", touches=False)]),
    obj("Title",[place((0.5,1),(820,90),(0,-170),(0.5,1)), text("NO INTERNET",68,"#FFD84A",bold=True)]),
    obj("Message",[place((0.5,1),(780,120),(0,-265),(0.5,1)), text("Check your connection. The game goes on as soon as you are back online.",38,"#E0E6EE",wrap=True)]),
])
panel["active"]=False
root=obj(R,[stretch(),
  {"type":"NoInternetConnectionView","fields":{"contentRoot":P,"backgroundBlocker":R+"/Dim"}},
  {"type":"NoInternetConnectionViewModel","fields":{"view":R}}],
  [obj("Dim",[stretch(), image(color="#000000C8")], active=False), panel])
write(out+"/NoInternetPopup.json","""The no-internet popup: a dark backdrop that takes every touch and a
panel saying the game waits for the connection. It has no close button:
it closes when the connection returns.""",[root])

# --- Update
R="UpdatePopup"; P=R+"/Panel"
panel=obj("Panel",[place((0.5,0.5),(960,560)), image("panel_dark", sliced=True)],[
    obj("Title",[place((0.5,1),(880,100),(0,-40),(0.5,1)), text("NEW VERSION",72,"#FFD84A",bold=True)]),
    obj("Message",[place((0.5,1),(820,150),(0,-150),(0.5,1)), text("A new version of the game is out, with new missions and fixes. Update now?",40,"#E0E6EE",wrap=True)]),
    button("UpdateButton",(0.5,0),(400,130),(-210,110),"button_green","UPDATE",labelSize=56),
    button("NoThanksButton",(0.5,0),(360,110),(210,110),"button_grey","NO THANKS",labelSize=44),
])
panel["active"]=False
root=obj(R,[stretch(),
  {"type":"ForceOfferUpdateView","fields":{"contentRoot":P,"backgroundBlocker":R+"/Dim",
     "updateButton":P+"/UpdateButton","closeButton":P+"/NoThanksButton",
     "storeUrl":"https://store.example.com/apps/sniper"}},
  {"type":"ForceOfferUpdateViewModel","fields":{"view":R}}],
  [obj("Dim",[stretch(), image(color="#000000C8")], active=False), panel])
write(out+"/UpdatePopup.json","""The update popup of the start-up screens: the update button opens the
game's store page (storeUrl), the no-thanks button closes the popup unless
the update is forced (then it is hidden).""",[root])
