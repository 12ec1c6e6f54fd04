import sys; import os; sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import *
# The rank-up, leaderboard and daily-reward popups. Usage: progress.py OUT_DIR
out=sys.argv[1]
def close_corner(name="CloseCorner"):
    return obj(name,[place((1,1),(100,100),(-30,-30)), image("button_grey", sliced=True), {"type":"Button","fields":{"pressedPicture":"button_yellow"}}, tap_sound()],[
        obj("Icon",[place((0.5,0.5),(56,56),(0,2)), image("icon_close", touches=False)])])

# --- Rank up
R="RankUpPopup"; P=R+"/Panel"
def rank_view(name, x, caption, color, nameColor):
    return obj(name,[place((0.5,0.5),(440,420),(x,0)), {"type":"RankView","fields":{"_icon":P+"/Mask/"+name+"/Icon","_text":P+"/Mask/"+name+"/Name"}}],[
        obj("Caption",[place((0.5,1),(440,50),(0,0),(0.5,1)), text(caption,36,"#C8D2E0",bold=True)]),
        obj("Glow",[place((0.5,0.5),(290,290),(0,10)), image("circle", color=color, touches=False)]),
        obj("Icon",[place((0.5,0.5),(230,230),(0,10)), image("rank_1", touches=False)]),
        obj("Name",[place((0.5,0),(440,70),(0,0),(0.5,0)), text("",52,nameColor,bold=True,shrinkToFit=True)]),
    ])
panel=obj("Panel",[place((0.5,0.5),(1100,800),(0,-40)), image("panel_dark", sliced=True)],[
    obj("Title",[place((0.5,1),(900,110),(0,-30),(0.5,1)), text("RANK UP!",90,"#FFD84A",bold=True,shrinkToFit=True)]),
    obj("Subtitle",[place((0.5,1),(900,56),(0,-132),(0.5,1)), text("You have been promoted",40,"#E0E6EE")]),
    obj("Arrow",[place((0.5,0.5),(90,90),(0,-30)), image("icon_arrow_right", color="#FFD84A", touches=False)]),
    obj("Mask",[place((0.5,0.5),(1040,430),(0,-30)), {"type":"Mask"}],[
        rank_view("OldRank",0,"BEFORE","#FFFFFF18","#C8D2E0"),
        rank_view("NewRank",1500,"NOW","#FFD84A50","#FFD84A"),
    ]),
    button("CloseButton",(0.5,0),(420,120),(0,80),"button_green","GREAT!",labelSize=56),
])
panel["active"]=False
root=obj(R,[stretch(),
  {"type":"RankUpView","fields":{"contentRoot":P,"backgroundBlocker":R+"/Dim","_closeButton":P+"/CloseButton",
    "_oldRankContainer":P+"/Mask/OldRank","_newRankContainer":P+"/Mask/NewRank",
    "oldRankRestX":-270,"newRankRestX":270}},
  {"type":"RankUpViewModel","fields":{"view":R}}],
  [obj("Dim",[stretch(), image(color="#000000B8")], active=False), panel])
write(out+"/RankUpPopup.json","""The rank-up popup: a dimmed backdrop and the panel with the title, the
old rank (its insignia and name) that moves aside to the left while the
new one slides in from the right, inside a mask, so that they end side by
side with an arrow between them, and the button that closes it once the
new rank has arrived.""",[root])

# --- Leaderboard
R="LeaderBoardPopup"; P=R+"/Panel"; L=P+"/List"; C=L+"/Content"
ROWS=50
rows=[]
for i in range(ROWS):
    n="Row%02d"%i; p=C+"/"+n
    rows.append(obj(n,[rect(size=[900,96]), image("rounded_rect", color="#1E2633E0", sliced=True, touches=False),
        {"type":"OpacityGroup"},
        {"type":"LeaderBoardItemElement","fields":{"name":p+"/Name","leaderBoardOrder":p+"/Place","xpPoint":p+"/Xp",
           "xpUpIndicator":p+"/Up","xpDownIndicator":p+"/Down","background":p,"fade":p}}],[
        obj("Place",[place((0,0.5),(120,80),(80,0)), text("",44,"#FFD84A",bold=True,align="MiddleRight")]),
        obj("Name",[place((0,0.5),(420,80),(380,0)), text("",44,"#FFFFFF",bold=True,align="MiddleLeft")]),
        obj("Xp",[place((1,0.5),(220,80),(-200,0)), text("",42,"#9FE07A",bold=True,align="MiddleRight")]),
        obj("Up",[place((1,0.5),(44,44),(-50,0)), image("icon_arrow_up", color="#5FD35F", touches=False)]),
        obj("Down",[place((1,0.5),(44,44),(-50,0)), image("icon_arrow_down", color="#FF5A4E", touches=False)]),
    ]))
panel=obj("Panel",[place((0.5,0.5),(1100,900),(0,-60)), image("panel_dark", sliced=True)],[
    obj("Title",[place((0.5,1),(700,100),(0,-25),(0.5,1)), text("LEADERBOARD",76,"#FFD84A",bold=True,shrinkToFit=True)]),
    obj("LeagueImage",[place((0,1),(120,120),(130,-190)), image("league_bronze", touches=False)]),
    obj("LeagueName",[place((0,1),(600,64),(510,-165)), text("",50,"#FFFFFF",bold=True,align="MiddleLeft")]),
    obj("LeagueXp",[place((0,1),(600,50),(510,-222)), text("",38,"#9FE07A",bold=True,align="MiddleLeft")]),
    obj("List",[place((0.5,0),(960,600),(0,30),(0.5,0)), image("rounded_rect", color="#00000060", sliced=True), {"type":"Mask"},
        {"type":"ScrollArea","fields":{"content":C}}],[
        obj("Content",[rect(anchorMin=[0,1],anchorMax=[1,1],pivot=[0.5,1],size=[0,ROWS*106+20]),
            {"type":"VerticalLayout","fields":{"spacing":10,"padding":{"left":30,"right":30,"top":10,"bottom":10},"controlChildWidth":True}}], rows)]),
    close_corner(),
])
panel["active"]=False
root=obj(R,[stretch(),
  {"type":"LeaderBoardView","fields":{"contentRoot":P,"backgroundBlocker":R+"/Dim","closeButton":P+"/CloseCorner",
    "leaderBoardList":L,"rows":[C+"/Row%02d"%i for i in range(ROWS)],
    "leagueText":P+"/LeagueName","leagueImage":P+"/LeagueImage","xpText":P+"/LeagueXp"}},
  {"type":"LeaderBoardViewModel","fields":{"view":R,"leagues":"progress/leagues.json"}}],
  [obj("Dim",[stretch(), image(color="#000000B8")], active=False), panel])
write(out+"/LeaderBoardPopup.json","""The leaderboard popup: the player's league (picture, name, XP of the
league's threshold) over a scrolling list of the board's fifty rows, best
place first, each with its place, name, XP and an up or down arrow; the
close button in the corner.""",[root])

# --- Daily reward
R="DailyRewardPopup"; P=R+"/Panel"; G=P+"/Cells"
cells=[]
for d in range(7):
    n="Day%d"%(d+1); p=G+"/"+n
    big = d==6
    size=(570,270) if big else (260,270)
    x = -465+(d%4)*310 if d<4 else -465+(d-4)*310
    y = 140 if d<4 else -160
    if big: x=310
    cells.append(obj(n,[place((0.5,0.5),size,(x,y)), image("panel_light", sliced=True, touches=False),
        {"type":"DailyRewardItemModel","fields":{"okImage":p+"/Tick","infoText":p+"/Info","thumbail":p+"/Picture"}}],[
        obj("Day",[place((0.5,1),(240,60),(0,-14),(0.5,1)), text("DAY %d"%(d+1),40,"#3A2A00",bold=True)]),
        obj("Picture",[place((0.5,0.5),(130,130),(0,0)), image("icon_coin", touches=False)]),
        obj("Info",[place((0.5,0),(240,60),(0,18),(0.5,0)), text("",40,"#1E2633",bold=True,shrinkToFit=True)]),
        obj("Tick",[place((1,1),(80,80),(-14,-14)), image("icon_check", color="#3FBF5A", touches=False)], active=False),
    ]))
panel=obj("Panel",[place((0.5,0.5),(1400,920),(0,-50)), image("panel_dark", sliced=True)],[
    obj("Title",[place((0.5,1),(900,100),(0,-25),(0.5,1)), text("DAILY REWARD",80,"#FFD84A",bold=True,shrinkToFit=True)]),
    obj("Subtitle",[place((0.5,1),(1200,56),(0,-125),(0.5,1)), text("Play every day: miss one and the calendar starts again",38,"#C8D2E0")]),
    obj("Cells",[place((0.5,0.5),(1300,600),(0,-20))], cells),
    button("TakeButton",(0.5,0),(420,120),(-160,45),"button_green","TAKE",labelSize=60),
    obj("NextIn",[place((0.5,0),(360,50),(290,80)), text("Next reward in",34,"#C8D2E0")]),
    obj("CountDown",[place((0.5,0),(360,60),(290,30)), text("00:00:00",46,"#FFD84A",bold=True),
        {"type":"CountDownManager","fields":{"countDownText":P+"/CountDown"}}]),
    close_corner(),
])
panel["active"]=False
root=obj(R,[stretch(),
  {"type":"DailyRewardView","fields":{"contentRoot":P,"backgroundBlocker":R+"/Dim","closeButton":P+"/CloseCorner",
    "takeRewardButton":P+"/TakeButton","countDownText":P+"/CountDown",
    "dailyRewardItemsDataList":[G+"/Day%d"%(d+1) for d in range(7)],
    "dailyRewardImages":[G+"/Day%d"%(d+1) for d in range(7)]}},
  {"type":"DailyRewardViewModel","fields":{"view":R,"calendar":"progress/calendar.json"}}],
  [obj("Dim",[stretch(), image(color="#000000B8")], active=False), panel])
write(out+"/DailyRewardPopup.json","""The daily-reward popup: the seven days of the calendar (the seventh
larger), each with its reward's picture and text and the tick of a day
taken, the take button, the countdown to the next day and the close
button in the corner.""",[root])
