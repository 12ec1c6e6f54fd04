import sys; import os; sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import *
# The settings popup. Usage: settings.py OUT_DIR
out=sys.argv[1]
R="SettingsPopup"; P=R+"/Panel"
ROW_W=940
def label(t, size=46):
    return obj("Label",[rect(anchorMin=[0,0],anchorMax=[0.6,1],size=[0,0],pivot=[0,0.5]), text(t,size,"#E0E6EE",bold=True,align="MiddleLeft")])
def toggle(name, path):
    # A sliding switch: the green track shows when on, the grey one when off,
    # the white knob slides between the two markers.
    kids=[
        obj("OffTrack",[stretch(), image("rounded_rect", color="#4A5160", sliced=True, touches=False, borderScale=1.0)]),
        obj("OnTrack",[stretch(), image("rounded_rect", color="#3FBF5A", sliced=True, touches=False, borderScale=1.0)]),
        # The markers share the knob's anchor: the knob takes their positions.
        obj("Off",[place((0,0.5),(64,64),(40,0))]),
        obj("On",[place((0,0.5),(64,64),(120,0))]),
        obj("Knob",[place((0,0.5),(64,64),(40,0)), image("circle", color="#FFFFFF", touches=False)]),
    ]
    comps=[place((1,0.5),(160,80),(-80,0)), image("rounded_rect", color="#00000001", sliced=True),
           {"type":"ModernToggleElement","fields":{"knob":path+"/Knob","closed":path+"/Off","opened":path+"/On",
                                                    "offKnob":path+"/OffTrack","onKnob":path+"/OnTrack"}}]
    return obj(name, comps, kids)
def slider(name, path, value):
    kids=[obj("FillArea",[stretch()],[
        obj("Fill",[rect(size=[0,0]), image("rounded_rect", color="#50C8FF", sliced=True, touches=False, borderScale=0.5)]),
        obj("Handle",[rect(size=[52,28]), image("circle", color="#FFFFFF", touches=False)]),
    ])]
    comps=[place((1,0.5),(340,24),(-350,0)), image("rounded_rect", color="#00000099", sliced=True, borderScale=0.5),
           {"type":"Slider","fields":{"fillRect":path+"/FillArea/Fill","handleRect":path+"/FillArea/Handle","value":value}}]
    return obj(name, comps, kids)
def choice(name, x, label):
    # One of a row's choices: a grey button that shows yellow (its mark) when chosen.
    b=button(name,(1,0.5),(170,76),(x,0),"button_grey",label,labelSize=32)
    b["children"].insert(0, obj("Mark",[stretch(), image("rounded_rect", color="#FFD84A", sliced=True, touches=False, borderScale=1.0)], active=False))
    return b
def row(name, y, title, control, value=None):
    kids=[label(title), control]
    if value: kids.append(obj(value,[place((1,0.5),(180,80),(-90,0)), text("",44,"#FFD84A",bold=True,align="MiddleRight")]))
    return obj(name,[place((0.5,1),(ROW_W,90),(0,y),(0.5,1))], kids)
rows=[
    row("SoundRow",-145,"Sound",toggle("SoundToggle",P+"/SoundRow/SoundToggle")),
    row("VibrationRow",-235,"Vibration",toggle("VibrationToggle",P+"/VibrationRow/VibrationToggle")),
    row("MusicRow",-325,"Music volume",slider("MusicSlider",P+"/MusicRow/MusicSlider",1),"MusicValue"),
    row("AimRow",-415,"Aim sensitivity",slider("AimSlider",P+"/AimRow/AimSlider",1),"AimValue"),
    row("InvertRow",-505,"Invert vertical aim",toggle("InvertToggle",P+"/InvertRow/InvertToggle")),
    obj("QualityRow",[place((0.5,1),(ROW_W,90),(0,-595),(0.5,1))],[label("Graphics"),
        *[choice("Quality"+n, x, t) for n, x, t in (("Low",-450,"LOW"),("Medium",-270,"MEDIUM"),("High",-90,"HIGH"))]]),
]
panel=obj("Panel",[place((0.5,0.5),(1100,930),(0,-15)), image("panel_dark", sliced=True)],[
    obj("Title",[place((0.5,1),(900,110),(0,-20),(0.5,1)), text("SETTINGS",80,"#FFD84A",bold=True,shrinkToFit=True)]),
    obj("Divider",[place((0.5,1),(ROW_W,4),(0,-128),(0.5,1)), image(color="#FFFFFF30", touches=False)]),
    *rows,
    obj("Divider2",[place((0.5,1),(ROW_W,4),(0,-700),(0.5,1)), image(color="#FFFFFF30", touches=False)]),
    button("RestartButton",(0.5,0),(228,110),(-357,110),"button_orange","RESTART",labelSize=40),
    button("ShopButton",(0.5,0),(228,110),(-119,110),"button_green","SHOP",labelSize=40),
    button("PrivacyButton",(0.5,0),(228,110),(119,110),"button_grey","PRIVACY",labelSize=40),
    button("QuitButton",(0.5,0),(228,110),(357,110),"button_red","QUIT GAME",labelSize=40),
    obj("CloseCorner",[place((1,1),(100,100),(-30,-30)), image("button_grey", sliced=True), {"type":"Button","fields":{"pressedPicture":"button_yellow"}}, tap_sound()],[
        obj("Icon",[place((0.5,0.5),(56,56),(0,2)), image("icon_close", touches=False)])]),
])
privacy=obj("PrivacyPanel",[stretch(), image(color="#000000B0")],[
    obj("Sheet",[place((0.5,0.5),(980,700)), image("panel_dark", sliced=True)],[
        obj("Title",[place((0.5,1),(880,100),(0,-40),(0.5,1)), text("PRIVACY POLICY",68,"#FFD84A",bold=True,shrinkToFit=True)]),
        obj("Message",[place((0.5,1),(840,380),(0,-160),(0.5,1)), text(
            "Your progress and your settings are kept on this computer, in the game's data folder. "
            "The game needs no account and asks for no personal details. Advertising and analytics, "
            "where the game shows or uses them, follow the consent you gave when the game first started.",
            38,"#E0E6EE",wrap=True)]),
        button("PrivacyCloseButton",(0.5,0),(360,110),(0,90),"button_blue","OK",labelSize=52),
    ])], active=False)
panel["children"].append(privacy)
panel["active"]=False
root=obj(R,[stretch(),
  {"type":"SettingsView","fields":{"contentRoot":P,"backgroundBlocker":R+"/Dim",
    "audioToggle":P+"/SoundRow/SoundToggle","vibrationToggle":P+"/VibrationRow/VibrationToggle",
    "pravicyPolitice":P+"/PrivacyButton","bottomCloseButton":P+"/CloseCorner",
    "restartButton":P+"/RestartButton","shopButton":P+"/ShopButton",
    "privacyPanel":P+"/PrivacyPanel","privacyClosedButton":P+"/PrivacyPanel/Sheet/PrivacyCloseButton",
    "aimSensitivitySlider":P+"/AimRow/AimSlider","aimSensitivityValue":P+"/AimRow/AimValue",
    "invertYToggle":P+"/InvertRow/InvertToggle",
    "musicVolumeSlider":P+"/MusicRow/MusicSlider","musicVolumeValue":P+"/MusicRow/MusicValue",
    "quitButton":P+"/QuitButton",
    **{f"quality{n}Button":P+f"/QualityRow/Quality{n}" for n in ("Low","Medium","High")},
    **{f"quality{n}Mark":P+f"/QualityRow/Quality{n}/Mark" for n in ("Low","Medium","High")}}},
  {"type":"SettingsViewModel","fields":{"view":R}}],
  [obj("Dim",[stretch(), image(color="#000000B8")], active=False), panel])
write(out+"/SettingsPopup.json","""The settings popup: a dimmed backdrop and the panel with the sound and
vibration switches, the music volume and aim sensitivity sliders (with
their values), the inverted-aim switch, the graphics quality's three
choices (low, medium, high), the restart, shop, privacy and quit
buttons, the shop button and the close button in the corner; the privacy
panel covers the panel when asked for. Canvas
units of the 1920x1080 reference screen.""",[root])
