#!/usr/bin/env python3
"""Writes the tutorial templates into content/templates/ui/.

    tools/make_tutorial_ui.py

VideoTutorialPopup.json  the video tutorial popup, which the game canvas holds: the container (child 0,
                         faded in) with the dimmed backdrop and, in a box that shrinks to stay on
                         screen, the popups' panel, the unlock group
                         (title, tool name, tool icon in its glow), the video group (the clip's
                         screen and the description) and the got-it button; the touch blocker
                         beside it.
Tutorial1Hints.json,     the hints each tutorial level part holds: an arrow towards the balls
Tutorial2Hints.json      and a text that go at the first tool use, and a swinging finger over
                         the spot to press that fades at the first press. The part's instance
                         sets where they stand in the part.

Layout numbers are in the 1080 x 1920 reference resolution. Edit them here and run the tool
again rather than editing the JSON.
"""

import json
import pathlib

import template_tree
from template_tree import best_fit, ref, sprite

ROOT = pathlib.Path(__file__).resolve().parent.parent
OUT = ROOT / "content" / "templates" / "ui"

WHITE_SPRITE = sprite("White")
MIDDLE_CENTER = 4
INK = (0.17, 0.13, 0.25, 1)  # the dark text of the popups' cream panels


class Tree(template_tree.Tree):
    """With the text and image components these templates use."""

    def text(self, text, size, color=(1, 1, 1, 1), bold=True, **fields):
        return self.component("Text", text=text, fontSize=size, bold=bold, alignment=MIDDLE_CENTER,
                              color=list(color), **fields)

    def image(self, color, sprite=WHITE_SPRITE, **fields):
        fields = dict(fields, color=list(color))
        if sprite:
            fields["sprite"] = sprite
        return self.component("Image", **fields)


def canvas(t, order):
    return [t.component("Canvas", sortingOrder=order),
            t.component("CanvasScaler", referenceResolution=[1080, 1920], matchWidthOrHeight=0.5)]


def video_tutorial_popup():
    t = Tree()
    container_group = t.component("CanvasGroup")
    unlock_group = t.component("CanvasGroup")
    title_text = t.text("NEW TOOL!", 96, color=INK)
    title = t.ui("Title", [title_text], pos=(0, 660), size=(900, 140))
    name_text = t.text("", 84, color=INK, **best_fit(84, 48))
    item_name = t.ui("ItemName", [name_text], pos=(0, -400), size=(860, 140))
    icon_image = t.image((1, 1, 1, 1), sprite=None, preserveAspect=True, raycastTarget=False)
    icon = t.ui("ItemIcon", [icon_image], pos=(0, 130), size=(520, 520))
    glow = t.ui("Glow", [t.image((1, 1, 1, 1), sprite=sprite("Glow"), raycastTarget=False)], pos=(0, 130),
                size=(820, 820))
    unlock = t.ui("ItemUnlock", [unlock_group], [glow, title, item_name, icon], stretch=True)

    video_group = t.component("CanvasGroup")
    player = t.component("VideoPlayer", playOnAwake=False, isLooping=True, timeUpdateMode=1)
    screen = t.ui("Screen", [t.image((1, 1, 1, 1), sprite=None, raycastTarget=False), player],
                  pos=(0, 170), size=(540, 960))
    frame = t.ui("Frame", [t.image((1, 0.85, 0.25, 1), raycastTarget=False)], pos=(0, 170), size=(580, 1000))
    desc_text = t.text("", 48, color=INK, bold=False)
    desc = t.ui("Description", [desc_text], pos=(0, -480), size=(860, 200))
    video = t.ui("VideoTutorial", [video_group], [frame, screen, desc], stretch=True)

    # The game's green button, as on the level-end popups.
    button_group = t.component("CanvasGroup")
    button = t.component("Button")
    label = t.ui("Label", [t.text("GOT IT!", 60, raycastTarget=False)], size=(480, 160))
    continue_button = t.ui("ContinueButton", [t.image((1, 1, 1, 1), sprite=sprite("ButtonGreen")), button,
                                              button_group], [label], pos=(0, -720), size=(520, 180))

    backdrop = t.ui("Backdrop", [t.image((0, 0, 0, 0.6))], stretch=True)
    panel = t.ui("Panel", [t.image((1, 1, 1, 1), sprite=sprite("PanelPopupTall"), raycastTarget=False)],
                 pos=(0, -30), size=(980, 1640))
    # Hidden until shown, also before the popup manager prepares the popup.
    # The content shrinks to stay on screen in a window the portrait canvas does not fill.
    content = t.ui("Content", [t.component("VornCore.PopupFitter")], [panel, unlock, video, continue_button],
                   size=(1000, 1700))
    container = t.ui("Container", [container_group], [backdrop, content], stretch=True, active=False)
    blocker = t.ui("TouchBlocker", [t.image((0, 0, 0, 0))], stretch=True, active=False)

    popup = t.component(
        "VornCore.VideoTutorialPopup",
        _configSO="data/ConfigSO.json",
        _container=ref(container),
        _touchBlocker=ref(blocker),
        _itemUnlockContainer=ref(unlock),
        _itemUnlockCanvasGroup=ref(unlock_group),
        _titleText=ref(title_text),
        _itemNameText=ref(name_text),
        _itemIcon=ref(icon_image),
        _videoTutorialContainer=ref(video),
        _videoTutorialCanvasGroup=ref(video_group),
        _videoPlayer=ref(player),
        _desc=ref(desc_text),
        _continueButton=ref(button),
        _animationInfo={"continueButtonFadeInDuration": 0.5, "continueButtonDelay": 1,
                        "itemUnlockShowDuration": 2, "videoTutorialFadeInDuration": 0.3},
    )
    # Child 0 is the faded container; the blocker lies over it while the popup waits.
    root = t.ui("VideoTutorialPopup", [popup], [container, blocker], stretch=True)
    return {"name": "VideoTutorialPopup", "objects": [template_tree.on_ui_layer(root)]}


def tutorial_hints(name, message, arrow_angle):
    t = Tree()
    arrow_sprite = {"texture": "pictures/white.png", "pixelsPerUnit": 4}
    yellow = [1, 0.85, 0.25, 1]

    def bar(name, position, scale, angle):
        return t.obj(name, [t.component("SpriteRenderer", sprite=arrow_sprite, color=yellow)],
                      position=position, scale=scale, rotation=[0, 0, angle])

    # Points up (turned by arrow_angle degrees, counterclockwise) towards the balls; the head is
    # a chevron.
    arrow = t.obj("Arrow", [t.component("VornCore.ArrowSceneTutorial")], [
        bar("Shaft", [0, -0.6, 0], [0.3, 2.2, 1], 0),
        bar("HeadLeft", [-0.32, 0.28, 0], [0.3, 1.1, 1], -45),
        bar("HeadRight", [0.32, 0.28, 0], [0.3, 1.1, 1], 45),
    ], position=[0, 1.8, -0.5], rotation=[0, 0, arrow_angle])

    # The hints' canvases sort under the game canvas, so its popups cover them. The text stands
    # between the balls and the arrow, clear of the finger that swings over the platform.
    label_text = t.text(message, 56, color=(1, 1, 1, 1),
                        horizontalOverflow=1, verticalOverflow=1, raycastTarget=False)
    label = t.ui("Label", [label_text], size=(900, 100))
    text_canvas = t.ui("TextCanvas", canvas(t, -1), [label], stretch=True)
    text_hint = t.obj("HintText", [t.component("VornCore.SceneTutorialText", _text=ref(label_text))],
                       [text_canvas], position=[0, 3.7, 0])

    hand_group = t.component("CanvasGroup", blocksRaycasts=False)
    finger = t.ui("Finger", [t.image((1, 1, 1, 0.9), sprite=sprite("TutorialFinger"), raycastTarget=False)],
                  size=(120, 120))
    ring = t.ui("Ring", [t.image((1, 0.85, 0.25, 0.35), sprite=sprite("TutorialFinger"), raycastTarget=False)],
                size=(190, 190))
    hand_holder = t.ui("Hand", [], [ring, finger], size=(0, 0))
    swing = t.ui("SwingingFinger", [hand_group], [hand_holder], anchor=(0.5, 0.32), size=(360, 200))
    swing["components"].append(t.component("UITutorial", _canvasGroup=ref(hand_group), _handImage=ref(hand_holder),
                                           _speed=2))
    hand_canvas = t.ui("HandCanvas", canvas(t, -1), [swing], stretch=True)

    root = t.obj(name, [], [arrow, text_hint, hand_canvas])
    return {"name": name, "objects": [root]}


def write(name, document):
    OUT.mkdir(parents=True, exist_ok=True)
    path = OUT / name
    path.write_text(json.dumps(document, indent=2) + "\n")
    print(path.relative_to(ROOT))


def main():
    write("VideoTutorialPopup.json", video_tutorial_popup())
    # Tutorial 1's balls sit straight above the platform, tutorial 2's up to the left.
    write("Tutorial1Hints.json", tutorial_hints("Tutorial1Hints", "Hold, drag up and release", 0))
    write("Tutorial2Hints.json", tutorial_hints("Tutorial2Hints", "Aim at the balls", 31))
    sprite = ROOT / "content" / "data" / "sprites" / "TutorialFinger.json"
    sprite.write_text(json.dumps({"type": "Sprite", "name": "TutorialFinger",
                                  "fields": {"texture": "pictures/ball.png"}}, indent=2) + "\n")
    print(sprite.relative_to(ROOT))


if __name__ == "__main__":
    main()
