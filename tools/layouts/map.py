import sys, math; import os; sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import *
R="LevelMap"; S=R+"/Scroll"; C=S+"/Content"
H=3000.0; VIEW=1080.0; N=10
# Pin k (0 = the loop-back pin at the bottom, 1..N the page's pins), its
# tip position in content units from the bottom-left.
def pin_pos(k):
    y=260+k*265
    x=960+ (330*math.sin(k*1.25))
    return (x,y)
def scroll_for(y):
    # normalized position (1 top, 0 bottom) that puts a content height y
    # (from the bottom) in the middle of the view
    offset=(H-y)-VIEW/2           # from the top
    offset=min(max(offset,0),H-VIEW)
    return round(1-offset/(H-VIEW),4)
kids=[obj("Ground",[stretch(), image("map_terrain",touches=False)])]
trails=[]
def add_pin(k, name):
    x,y=pin_pos(k)
    dots=[]
    if k>0:
        px,py=pin_pos(k-1)
        for d in range(1,5):
            t=d/5.0
            dx=px+(x-px)*t; dy=(py+165)+(y-(py+165))*t
            dn=f"{name}Dot{d}"
            kids.append(obj(dn,[place((0,0),(34,34),(dx,dy)), image("map_dot_dim",touches=False),
               {"type":"OnOffIndicator","fields":{"passed":"map_dot_lit","notPassed":"map_dot_dim"}}]))
            dots.append(C+"/"+dn)
    kids.append(obj(name+"Highlight",[place((0,0),(230,230),(x,y+101)), image("ring",color="#FFD84A",touches=False)],active=False))
    kids.append(obj(name,[place((0,0),(170,170),(x,y),(0.5,0.03)), image("map_pin_locked",touches=False),
        {"type":"LevelPinView","fields":{"passed":"map_pin_done","notPassed":"map_pin_locked","levelTextView":C+"/"+name+"/Number",
           "lootBoxIndicator":C+"/"+name+"/LootBox"}}],[
        obj("Number",[rect(anchorMin=[0.5,0],anchorMax=[0.5,0],size=[80,60],position=[0,106]), text("1",44,"#1E2630",bold=True,shrinkToFit=True)]),
        obj("LootBox",[place((1,1),(64,64),(-10,-10)), image("icon_star",touches=False)],active=False),
    ]))
    return {"scroll":scroll_for(y-20),"highlight":C+"/"+name+"Highlight","pinView":C+"/"+name,"indicators":dots}
loop=add_pin(0,"LoopBackPin")
for k in range(1,N+1):
    trails.append(add_pin(k,f"Pin{k}"))
scroll=obj("Scroll",[stretch(), image(color="#35592E"), {"type":"Mask","fields":{"showGraphic":True}},
    {"type":"ScrollArea","fields":{"content":C,"movement":"Elastic"}}],[
    obj("Content",[rect(anchorMin=[0,1],anchorMax=[1,1],pivot=[0.5,1],size=[0,H])],kids)])
daily=button("DailyRewardButton",(0,0.5),(240,120),(160,-40),"button_yellow","DAILY",icon="icon_star",labelSize=40,active=False,labelColor="#3A2A00")
buttons=[
  button("PlayButton",(0.5,0),(520,150),(0,120),"button_green","PLAY",labelSize=72),
  button("ShopButton",(0,0),(300,120),(210,110),"button_orange","SHOP",icon="icon_rifle",labelSize=44,active=False),
  button("LeaderBoardButton",(1,0),(300,120),(-210,110),"button_blue","RANKS",icon="icon_star",labelSize=44,active=False),
  daily,
]
root=obj(R,[stretch(),
  {"type":"MapView","fields":{"shopButton":R+"/ShopButton","continueButton":R+"/PlayButton",
     "dailyRewardButton":R+"/DailyRewardButton","leaderBoardButton":R+"/LeaderBoardButton",
     "mapScrollRect":S,"trailPoints":trails,"loopBackPinTrail":loop}}],
  [scroll]+buttons, active=False)
write(sys.argv[1]+"/LevelMap.json","""The level map between missions: one page of ten level pins on a
scrolling landscape (the loop-back pin at the bottom stands for the last
level of the previous page), gold trail dots leading from pin to pin, a
ring that marks the pin of the level just won and pulses on the next one,
and the play, shop, leaderboard and daily-reward buttons over it.
Pins and dots sit in content units from the bottom-left of the 3000-unit
tall map; each pin's scroll value centres it in the view.""",[root])
