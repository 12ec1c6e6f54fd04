import sys; import os; sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import *
# The consent popup of the start-up screens. Usage: consent.py TEMPLATES_UI_DIR
# (content/templates/ui)
out=sys.argv[1]
R="GDPRPermissionPopup"; P=R+"/Panel"
panel=obj("Panel",[place((0.5,0.5),(1000,620)), image("panel_dark", sliced=True)],[
    obj("Title",[place((0.5,1),(920,100),(0,-40),(0.5,1)), text("YOUR PRIVACY",72,"#FFD84A",bold=True)]),
    obj("Message",[place((0.5,1),(880,200),(0,-150),(0.5,1)), text("We and our ad partners use your device's data to show you ads that suit you and to measure how the game is played. Do you agree?",36,"#E0E6EE",wrap=True)]),
    button("AgreeButton",(0.5,0),(420,130),(-220,100),"button_green","I AGREE",labelSize=52),
    button("CloseButton",(0.5,0),(380,110),(220,100),"button_grey","NO, THANKS",labelSize=44),
])
panel["active"]=False
root=obj(R,[stretch(),
  {"type":"GDPRPermissionView","fields":{"contentRoot":P,"backgroundBlocker":R+"/Dim",
     "agreeButton":P+"/AgreeButton","closeButton":P+"/CloseButton"}},
  {"type":"GDPRPermissionViewModel","fields":{"view":R}}],
  [obj("Dim",[stretch(), image(color="#000000C8")], active=False), panel])
write(out+"/GDPRPermissionPopup.json","""The consent popup of the start-up screens, opened when the consent rules
apply and the player has not answered: the agree button stores consent,
the no-thanks button refusal; either closes it.""",[root])
