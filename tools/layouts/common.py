import json
def rect(**f):
    return {"type": "UiRect", "fields": f}
def stretch(**extra):
    f={"anchorMin":[0,0],"anchorMax":[1,1],"size":[0,0]}; f.update(extra); return rect(**f)
def place(anchor, size, pos=(0,0), pivot=None):
    f={"anchorMin":list(anchor),"anchorMax":list(anchor),"size":list(size),"position":list(pos)}
    if pivot: f["pivot"]=list(pivot)
    return rect(**f)
def image(picture=None, color=None, sliced=False, touches=None, **more):
    f={}
    if picture: f["picture"]=picture
    if color: f["color"]=color
    if sliced: f["type"]="Sliced"
    if touches is not None: f["takesTouches"]=touches
    f.update(more)
    return {"type":"Image","fields":f}
def text(t, size=44, color=None, bold=False, align=None, **more):
    f={"text":t,"fontSize":size}
    if bold: f["font"]="DejaVuSans-Bold"
    if color: f["color"]=color
    if align: f["alignment"]=align
    f.update(more)
    return {"type":"Text","fields":f}
def obj(name, comps, children=None, active=None):
    o={"name":name,"components":comps}
    if active is not None: o["active"]=active
    if children: o["children"]=children
    return o
def tap_sound(vision=False):
    # Every button taps with the game's tap sound; the vision button with the scope-mode switch.
    return {"type":"ButtonAudio","fields":{"visionButton":True}} if vision else {"type":"ButtonAudio"}
def button(name, anchor, size, pos, picture, label, icon=None, labelSize=52, pressed="button_yellow", active=None, labelColor=None):
    kids=[]
    if icon:
        kids.append(obj("Icon",[place((0,0.5),(size[1]-30,size[1]-30),(24+(size[1]-30)/2,4)), image(icon, touches=False)]))
        lab=obj("Label",[rect(anchorMin=[0,0],anchorMax=[1,1],size=[-(size[1]+20),-8],position=[(size[1]-12)/2,4]), text(label,labelSize,labelColor,bold=True, shrinkToFit=True, wrap=False)])
    else:
        lab=obj("Label",[rect(anchorMin=[0,0],anchorMax=[1,1],size=[-24,-8],position=[0,4]), text(label,labelSize,labelColor,bold=True, shrinkToFit=True, wrap=False)])
    kids.append(lab)
    return obj(name,[place(anchor,size,pos), image(picture, sliced=True), {"type":"Button","fields":{"pressedPicture":pressed}}, tap_sound()], kids, active)
def write(path, comment, objects):
    with open(path,"w") as f:
        f.write("{\n")
        for line in comment.strip().split("\n"):
            f.write("  // "+line+"\n")
        body=json.dumps({"objects":objects}, indent=2)
        import re
        body=re.sub(r'\[\s*(-?[0-9.]+),\s*(-?[0-9.]+)\s*\]', r'[\1, \2]', body)
        body=re.sub(r'\{\s*"type": "(\w+)"\s*\}', r'{"type": "\1"}', body)
        f.write(body[1:].lstrip("\n").replace('\n','\n',))
        f.write("\n")
