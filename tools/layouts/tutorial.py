import sys; import os; sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import *
out=sys.argv[1]
# --- The sniper tutorial's three prompts (shown one at a time by the tutorial)
R="SniperTutorial"
GOLD="#FFD84A"
def caption(words, color="#FFFFFF"):
    return obj("Caption",[place((0.5,0.5),(760,116),(0,-420)), image("panel_dark", sliced=True, color="#FFFFFFE0", touches=False)],[
        obj("Text",[stretch(size=[-40,-10]), text(words,56,color,bold=True,shrinkToFit=True,wrap=False)])])
def hand(pos, size=230):
    # The fingertip is the picture's top centre: the hand hangs below the point it touches.
    return obj("Hand",[place((0.5,0.5),(size,size),pos,(0.5,1)), image("gesture_hand", touches=False)])
hold=obj("Hold",[stretch()],[
    obj("Halo",[place((0.5,0.5),(220,220),(0,-40)), image("ring", color="#FFFFFF70", touches=False)]),
    obj("Spot",[place((0.5,0.5),(90,90),(0,-40)), image("circle", color="#FFFFFFA0", touches=False)]),
    hand((6,-40)),
    caption("TOUCH AND HOLD TO AIM"),
], active=False)
look=obj("LookAround",[stretch()],[
    obj("ArrowLeft",[place((0.5,0.5),(170,86),(-250,-150)), image("gesture_arrow_left", color=GOLD, touches=False)]),
    obj("ArrowRight",[place((0.5,0.5),(170,86),(250,-150)), image("gesture_arrow_right", color=GOLD, touches=False)]),
    hand((6,-110)),
    caption("DRAG TO FIND THE ENEMY", GOLD),
], active=False)
release=obj("Release",[stretch()],[
    # Beside the aim point, so the person under it stays in view.
    obj("ArrowUp",[place((0.5,0.5),(80,150),(330,-40)), image("gesture_arrow_up", color="#7CF08A", touches=False)]),
    hand((336,-130), 200),
    caption("LIFT YOUR FINGER TO SHOOT", "#7CF08A"),
], active=False)
root=obj(R,[stretch(),
  {"type":"SniperTutorialBehaviour","fields":{"holdAnimation":R+"/Hold","lookAroundAnimation":R+"/LookAround",
    "releaseAnimation":R+"/Release"}}],
  [hold, look, release])
write(out+"/SniperTutorial.json","""The sniper tutorial of the first levels, copied under the in-game panel:
three prompts, one shown at a time (hold the finger down, drag to look for
the enemy, lift it to fire), each a hand with its gesture's marks and a short
caption. Nothing of it takes touches. Made by tools/layouts/tutorial.py.""",[root])
