#!/usr/bin/env python3
"""Writes the interface templates into content/templates/ui/: the game canvas (HUD, game menu,
popup manager and the level-end and pause popups), each popup, the stage bar pieces and the main
menu canvas; and the rating prompt, content/templates/RateUsPopup.json. The layout is the
1080 x 1920 reference resolution of the canvas scaler.

The templates are this script's output: change the layout here and run it again.
Usage: tools/make_ui_templates.py [content folder]   (default: content next to this script's folder)
"""
import itertools
import json
import sys
from pathlib import Path

from template_tree import best_fit, on_ui_layer, ref, sprite

INK = [0.17, 0.13, 0.25, 1]
WHITE = [1, 1, 1, 1]
GOLD = [1, 0.85, 0.3, 1]
DIM = [0, 0, 0, 0.6]
CLEAR = [1, 1, 1, 0]
BACKDROP = [0.16, 0.12, 0.1, 1]  # the game camera's background
HUD_HEIGHT = 170  # the band at the top that the game camera keeps the level part below
TUTORIAL_LEVELS = 2  # the tutorial levels the game scene's level manager deals before level 1
CENTRE = 4  # TextAnchor.MiddleCenter
LEFT = 3  # TextAnchor.MiddleLeft


class Builder:
    """Hands out the ids of one template file."""

    def __init__(self):
        self._ids = itertools.count(1)

    def comp(self, kind, **fields):
        return {"type": kind, "id": next(self._ids), "fields": fields}

    def obj(self, name, rect, components=(), children=(), active=True):
        node = {"id": next(self._ids), "name": name, "rect": rect}
        if not active:
            node["active"] = False
        node["components"] = list(components)
        node["children"] = list(children)
        return node

    def instance(self, template, name, components=()):
        node = {"id": next(self._ids), "template": template, "name": name}
        if components:
            node["components"] = list(components)
        return node


def rect(pos=(0, 0), size=(100, 100), anchor=(0.5, 0.5), pivot=(0.5, 0.5)):
    return {"anchorMin": list(anchor), "anchorMax": list(anchor), "pivot": list(pivot),
            "anchoredPosition": list(pos), "sizeDelta": list(size)}


def stretch():
    return {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5], "anchoredPosition": [0, 0],
            "sizeDelta": [0, 0]}


def image(b, name, colour=WHITE, raycast=True, **more):
    fields = {"color": colour, "sprite": sprite(name), **more}
    if not raycast:
        fields["raycastTarget"] = False
    return b.comp("Image", **fields)


def text(b, value, size, colour=WHITE, alignment=CENTRE, bold=True, shrink_to=None):
    """A label; one the game writes into while it runs shrinks from size towards shrink_to when
    its text would not fit its box."""
    fields = dict(text=value, fontSize=size, bold=bold, alignment=alignment, color=colour, raycastTarget=False)
    if shrink_to:
        fields.update(best_fit(size, shrink_to))
    return b.comp("Text", **fields)


def label(b, name, value, size, pos=(0, 0), box=(800, 120), colour=WHITE):
    return b.obj(name, rect(pos, box), [text(b, value, size, colour)])


def icon(b, name, picture, pos=(0, 0), size=(96, 96)):
    return b.obj(name, rect(pos, size), [image(b, picture, raycast=False)])


def template(root):
    """Every interface template sits on the interface layer, like the canvas that holds it."""
    return {"name": root["name"], "objects": [on_ui_layer(root)]}


def fitted(b, box, children):
    """A popup's content in a box that shrinks to stay on screen in a window the portrait
    canvas does not fill (a landscape one)."""
    return b.obj("Content", rect((0, 0), box), [b.comp("VornCore.PopupFitter")], children)


def dimmed_container(b, children, box=(980, 1200)):
    """Child 0 of every popup: a dark veil that catches the touches behind it, faded as one, and
    the content over it."""
    group = b.comp("CanvasGroup")
    return b.obj("Container", stretch(), [group, b.comp("Image", color=DIM, sprite=sprite("White"))],
                 [fitted(b, box, children)])


def wide_button(b, name, picture, caption, pos, faded=False, extra=()):
    parts = [image(b, picture), b.comp("Button")]
    if faded:
        parts.append(b.comp("CanvasGroup"))
    parts += list(extra)
    return b.obj(name, rect(pos, (520, 180)), parts, [label(b, "Label", caption, 60, box=(480, 160))])


def close_button(b, pos):
    return b.obj("CloseButton", rect(pos, (130, 130)), [image(b, "ButtonRoundGrey"), b.comp("Button")],
                 [icon(b, "Icon", "IconClose", size=(90, 90))])


# ---------------------------------------------------------------------------------------------


def success_popup():
    b = Builder()
    coin_text = text(b, "10", 96, INK, LEFT, shrink_to=48)
    cup = b.obj("Cup", rect((0, 180), (320, 320)), [image(b, "IconCup", raycast=False)])
    coin = b.obj("Coin", rect((0, -90), (420, 140)), [], [
        icon(b, "Icon", "IconCoin", (-110, 0), (130, 130)),
        b.obj("Amount", rect((80, 0), (240, 140)), [coin_text])])
    continue_button = wide_button(b, "ContinueButton", "ButtonGreen", "CONTINUE", (0, -390), faded=True)
    container = dimmed_container(b, [
        b.obj("Panel", rect((0, 0), (900, 1120)), [image(b, "PanelPopup")]),
        label(b, "Title", "LEVEL COMPLETE!", 68, (0, 430), (860, 140), INK),
        cup, coin, continue_button])
    popup = b.comp("VornCore.GameSuccessPopup", _container=ref(container), _cupContainer=ref(cup),
                   _coinContainer=ref(coin), _continueButton=ref(continue_button["components"][1]),
                   _coinText=ref(coin_text))
    return template(b.obj("GameSuccessPopup", stretch(), [popup], [container]))


def failure_popup():
    b = Builder()
    note_group = b.comp("CanvasGroup")
    title = label(b, "Title", "LEVEL FAILED", 90, (0, 400), (860, 150), INK)
    note = b.obj("NotEnoughBalls", rect((0, 230), (760, 150)),
                 [note_group, text(b, "Too few balls are left to break the door", 48, INK)])
    heart = b.obj("Heart", rect((0, -30), (300, 300)), [image(b, "IconHeart", raycast=False)])
    try_again = wide_button(b, "TryAgainButton", "ButtonGreen", "TRY AGAIN", (0, -390), faded=True)
    close = close_button(b, (400, 500))
    container = dimmed_container(b, [
        b.obj("Panel", rect((0, 0), (900, 1120)), [image(b, "PanelPopup")]),
        title, note, heart, try_again, close])
    popup = b.comp("VornCore.GameFailurePopup", _container=ref(container), _levelFailureTitle=ref(title),
                   _heartContainer=ref(heart), _notEnoughBallCountText=ref(note_group),
                   _tryAgainButton=ref(try_again["components"][1]), _closeButton=ref(close["components"][1]))
    return template(b.obj("GameFailurePopup", stretch(), [popup], [container]))


def state_toggle(b, name, caption, on_picture, off_picture, x):
    """A round backing with the toggle's picture on it and its caption below."""
    button = b.comp("Button")
    toggle = b.comp("VornCore.StateButtonUI", _button=ref(button), _state=1,
                    _stateInfos=[{"state": 0, "sprite": sprite(off_picture)}, {"state": 1, "sprite": sprite(on_picture)}])
    face = b.obj("Toggle", rect((0, 0), (150, 150)), [image(b, on_picture), button, toggle])
    holder = b.obj(name, rect((x, 140), (220, 300)), [], [
        b.obj("Backing", rect((0, 0), (210, 210)), [image(b, "ButtonRoundBlue", raycast=False)]),
        face,
        label(b, "Caption", caption, 48, (0, -150), (300, 80), INK)])
    return holder, toggle


def pause_popup():
    b = Builder()
    haptic, haptic_toggle = state_toggle(b, "Haptic", "VIBRATION", "IconHapticOn", "IconHapticOff", -190)
    sound, sound_toggle = state_toggle(b, "Sound", "SOUND", "IconSoundOn", "IconSoundOff", 190)
    continue_button = wide_button(b, "ContinueButton", "ButtonGreen", "CONTINUE", (0, -180))
    quit_ui = b.comp("VornCore.BasicButtonUI")
    quit_button = wide_button(b, "QuitButton", "ButtonRed", "RESTART", (0, -390), faded=True, extra=[quit_ui])
    close = close_button(b, (400, 490))
    container = dimmed_container(b, [
        b.obj("Panel", rect((0, 0), (900, 1100)), [image(b, "PanelPopup")]),
        label(b, "Title", "PAUSED", 96, (0, 420), (860, 150), INK),
        haptic, sound, continue_button, quit_button, close])
    popup = b.comp("VornCore.PausePopup", _dataSO="data/DataSO.json", _container=ref(container),
                   _quitButton=ref(quit_ui), _hapticStateButton=ref(haptic_toggle),
                   _soundStateButton=ref(sound_toggle), _continueButton=ref(continue_button["components"][1]),
                   _closeButton=ref(close["components"][1]))
    # Out of sight until its first show, which switches it on.
    return template(b.obj("PausePopup", stretch(), [popup], [container], active=False))


def stage_piece(name, kind, size, picture, fill):
    b = Builder()
    inner = image(b, fill, raycast=False)
    piece = b.comp(kind, _inner=ref(inner))
    return template(b.obj(name, rect((0, 0), size), [image(b, picture, raycast=False), piece],
                          [b.obj("Inner", stretch(), [inner])]))


def hint(b, caption, pos):
    group = b.comp("CanvasGroup", blocksRaycasts=False)
    node = b.obj("Hint", rect(pos, (420, 240)), [group, image(b, "HintBubble", raycast=False)],
                 [label(b, "Text", caption, 40, (0, 20), (370, 160), INK)])
    return node, group




def cancel_zone(b):
    """The zone a held tool is dropped on to cancel it, at the bottom centre, clear of the shake and
    switch buttons, of where a finger aims (the lower seventh of the screen is free) and of the
    door's number just above it, which stays readable while a tool is held. Its picture
    shows only while a tool is held. The touch blocker over it catches presses there until a tool
    is held (no aim starts where the zone will appear), then lets the pointer reach the zone."""
    zone = b.obj("CancelZone", rect((0, 100), (170, 170), (0.5, 0)), [
        image(b, "ButtonCancel"), b.comp("VornCore.CancelUI", _gameStateSO="data/GameStateSO.json")])
    blocker_image = b.comp("Image", color=CLEAR, sprite=sprite("White"))
    blocker = b.obj("TouchBlocker", rect((0, 140), (440, 280), (0.5, 0)), [
        blocker_image, b.comp("VornCore.TouchBlockerUI", _image=ref(blocker_image))])
    return [zone, blocker]


def game_canvas():
    b = Builder()
    level_text = text(b, "LEVEL 1", 64, shrink_to=40)
    top = (0.5, 1)

    circle_ui = b.comp("VornCore.StageBarCircleUI")
    bridge_ui = b.comp("VornCore.StageBridgeUI")
    circle = b.obj("CircleTemplate", rect((0, 0), (64, 64)), [image(b, "StageCircle", raycast=False), circle_ui])
    bridge = b.obj("BridgeTemplate", rect((0, 0), (48, 16)), [image(b, "StageBridge", raycast=False), bridge_ui])
    stage_bar = b.obj("StageBar", rect((0, -200), (700, 64), top), [
        b.comp("VornCore.StageBarUI", _stageCircle=ref(circle_ui), _stageBridge=ref(bridge_ui),
               _stageCirclePrefab="templates/ui/StageCircle.json", _stageBridgePrefab="templates/ui/StageBridge.json",
               _distance=40)], [circle, bridge])

    money_icon = image(b, "IconCoin", raycast=False)
    money_text = text(b, "0", 60, WHITE, LEFT, shrink_to=36)
    money = b.obj("Money", rect((200, -100), (300, 100), (0, 1)), [image(b, "PanelBar", raycast=False)], [
        b.obj("Icon", rect((-105, 0), (110, 110)), [money_icon]),
        b.obj("Amount", rect((40, 0), (200, 100)), [money_text])])
    money["components"].append(b.comp("VornCore.MoneyUI", _moneyIcon=ref(money_icon), _moneyText=ref(money_text)))

    sound_icon = image(b, "IconSoundOn", raycast=False)
    sound = b.obj("SoundButton", rect((-100, -100), (130, 130), (1, 1)), [image(b, "ButtonRoundBlue"), b.comp("Button")],
                  [b.obj("Icon", rect((0, 0), (96, 96)), [sound_icon])])
    sound["components"].append(b.comp("VornCore.SoundUI", _dataSO="data/DataSO.json", _soundImage=ref(sound_icon),
                                      _onSprite=sprite("IconSoundOn"), _offSprite=sprite("IconSoundOff")))
    pause_button = b.comp("Button")
    pause = b.obj("PauseButton", rect((-250, -100), (130, 130), (1, 1)), [image(b, "ButtonRoundBlue"), pause_button],
                  [icon(b, "Icon", "IconPause", size=(90, 90))])

    shake_hint, shake_hint_group = hint(b, "Shake the balls loose!", (120, 230))
    progress = image(b, "CooldownDisc", raycast=False, type=3, fillMethod=4, fillOrigin=2)
    seconds = text(b, "2", 72)
    shake = b.obj("ShakeButton", rect((130, 330), (170, 170), (0, 0)), [image(b, "ButtonShake"), b.comp("Button")], [
        b.obj("Cooldown", stretch(), [progress], [b.obj("Seconds", stretch(), [seconds])]), shake_hint])
    shake["components"].append(b.comp("VornCore.ShakeBallsUI", _configSO="data/ConfigSO.json", _progress=ref(progress),
                                      _hintPopupCanvasGroup=ref(shake_hint_group), _progressText=ref(seconds),
                                      _sprite=sprite("ButtonShakeCooling")))

    # The switch button shows two tools trading places; its face stands still (a turning picture
    # read as restart), so it has no rotator. Its hint sits beside it.
    switch_hint, switch_hint_group = hint(b, "Switch to your next tool", (-120, 230))
    switch_image = image(b, "ButtonSwitch")
    switch = b.obj("SwitchButton", stretch(), [switch_image, b.comp("Button")])
    switch["components"].append(b.comp("VornCore.SwitchItemUI", _configSO="data/ConfigSO.json", _image=ref(switch_image),
                                       _hintPopupCanvasGroup=ref(switch_hint_group)))
    switch_holder = b.obj("Switch", rect((-130, 330), (170, 170), (1, 0)), [], [switch, switch_hint])

    # The band the camera keeps the part below, drawn in the world's backdrop colour over what
    # leaves the screen at its top (the previous part sliding away, a tool flying high), so the HUD
    # always reads over a plain ground.
    top_bar = b.obj("TopBar", {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "anchoredPosition": [0, 0],
                               "sizeDelta": [0, HUD_HEIGHT]},
                    [b.comp("Image", color=BACKDROP, sprite=sprite("White"), raycastTarget=False)])

    hud = b.obj("HUD", stretch(), [], [
        top_bar,
        # Between the money counter and the pause button, clear of both; a long title shrinks to fit.
        b.obj("LevelText", rect((0, -95), (340, 110), top), [level_text]),
        stage_bar, money, sound, pause, shake, switch_holder, *cancel_zone(b)])
    on_ui_layer(hud)

    popups = []
    children = [hud]
    for kind in ("GameSuccessPopup", "GameFailurePopup", "PausePopup", "VideoTutorialPopup"):
        component = b.comp(f"VornCore.{kind}")
        children.append(b.instance(f"templates/ui/{kind}.json", kind, components=[component]))
        popups.append(ref(component))

    # Above the level parts' own canvases (order 5), below the loading screens (50 and up).
    root = b.obj("GameCanvas", stretch(), [
        b.comp("Canvas", sortingOrder=10),
        # The game is never wider than the reference (a wider window letterboxes it), so the HUD
        # keeps the reference's width: its top row fits the same way on every screen.
        b.comp("CanvasScaler", referenceResolution=[1080, 1920], matchWidthOrHeight=0),
        b.comp("VornCore.GameMenuCanvasUI", _levelText=ref(level_text), _dataSO="data/DataSO.json",
               _configSO="data/ConfigSO.json", _settingsButton=ref(pause_button)),
        b.comp("VornCore.PopupManager", _popups=popups)], children)
    return template(root)


def rate_us_popup():
    """The rating prompt, under the start scene's own canvas: five stars, lit up to the one chosen,
    a rate button that takes presses once a star is chosen, and a close button like the other
    popups'."""
    b = Builder()
    stars = []
    star_objects = []
    for k in range(5):
        lit = image(b, "IconStar", raycast=False)
        unlit = image(b, "IconStarOff", raycast=False)
        star = b.comp("UIRateUsStar", _onImage=ref(lit), _offImage=ref(unlit))
        stars.append(ref(star))
        # The clear face is what a press lands on; the two pictures take turns over it.
        star_objects.append(b.obj(f"Star{k + 1}", rect(((k - 2) * 160, 20), (150, 150)),
                                  [b.comp("Image", color=CLEAR, sprite=sprite("White")), b.comp("Button"), star],
                                  [b.obj("On", stretch(), [lit]), b.obj("Off", stretch(), [unlit])]))
    rate = wide_button(b, "RateButton", "ButtonGreen", "RATE", (0, -250))
    close = close_button(b, (390, 420))
    popup = b.comp("UIRateUsPopup", _stars=stars, _rateButton=ref(rate["components"][1]),
                   _closeButton=ref(close["components"][1]))
    root = b.obj("RateUsPopup", stretch(), [b.comp("Image", color=DIM, sprite=sprite("White")), popup], [
        fitted(b, (980, 1060), [
            b.obj("Panel", rect((0, 0), (900, 960)), [image(b, "PanelPopup")]),
            label(b, "Title", "ENJOYING DIGFALL?", 64, (0, 330), (800, 120), INK),
            label(b, "Prompt", "How many stars would you give it?", 46, (0, 190), (760, 120), INK),
            *star_objects, rate, close])])
    return template(root)


def main_menu_canvas():
    b = Builder()
    level_text = text(b, "TUTORIAL", 80, WHITE, shrink_to=48)
    play_button = b.comp("Button")
    root = b.obj("MainMenuCanvas", stretch(), [
        b.comp("Canvas"),
        b.comp("CanvasScaler", referenceResolution=[1080, 1920], matchWidthOrHeight=0.5),
        b.comp("MainMenuCanvasUI", _levelText=ref(level_text), _dataSO="data/DataSO.json",
               _playButton=ref(play_button), _tutorialLevelCount=TUTORIAL_LEVELS)], [
        label(b, "Title", "DIGFALL", 140, (0, 400), (900, 200), GOLD),
        b.obj("LevelText", rect((0, 120), (800, 120)), [level_text]),
        # Where the level scripts press Play: (0.5, 0.656) of the screen.
        b.obj("PlayButton", rect((0, -300), (500, 160)), [image(b, "ButtonGreen"), play_button],
              [label(b, "Label", "PLAY", 72, box=(480, 150))])])
    return template(root)


# Paths under content/templates/.
TEMPLATES = {
    "ui/GameSuccessPopup": success_popup,
    "ui/GameFailurePopup": failure_popup,
    "ui/PausePopup": pause_popup,
    "ui/StageCircle": lambda: stage_piece("StageCircle", "VornCore.StageBarCircleUI", (64, 64), "StageCircle",
                                          "StageCircleFill"),
    "ui/StageBridge": lambda: stage_piece("StageBridge", "VornCore.StageBridgeUI", (48, 16), "StageBridge",
                                          "StageBridgeFill"),
    "ui/GameCanvas": game_canvas,
    "ui/MainMenuCanvas": main_menu_canvas,
    "RateUsPopup": rate_us_popup,
}


def main():
    content = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "content"
    for name, make in TEMPLATES.items():
        path = content / "templates" / f"{name}.json"
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(json.dumps(make(), indent=2) + "\n")
        print(f"templates/{name}.json")


if __name__ == "__main__":
    main()
