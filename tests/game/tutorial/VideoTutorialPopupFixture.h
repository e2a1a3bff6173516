/*
 * Builds the video tutorial popup with the parts it drives and hands them to the tests as plain
 * pointers. The constructor creates the UI tree, adds the popup to its switched-off root, sets its
 * references by field name, then switches the root on and initializes the popup. Tests adjust the
 * tutorial data, call show() and step the clock, using pressable() to ask whether a player could
 * press the button and click() to press it.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/serial/FieldAccess.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/video/VideoPlayer.h"
#include "game/data/ConfigSO.h"
#include "game/data/VideoTutorialDataSO.h"
#include "game/tutorial/VideoTutorialPopup.h"
#include "tests/game/ui/HudFixture.h"

namespace tutorialtest {

// The video tutorial popup with its scene parts, as its template lays them out: the container
// (child 0, faded), the blocker beside it; in the container the unlock group, the video group
// with the player's screen and the description, and the got-it button.
class VideoTutorialPopupFixture : public test::HudFixture {
 protected:
  VideoTutorialPopupFixture() {
    engine::GameObject* root = makeUi("VideoTutorialPopup");
    // Created before the blocker so that it becomes child 0 of the root.
    container = makeUi("Container", &root->transform());
    containerGroup = container->addComponent<engine::CanvasGroup>();
    // A sibling of the container, so the container group's alpha does not affect it and it can be
    // on while the container is still transparent.
    blocker = makeUi("Blocker", &root->transform());
    blocker->addComponent<engine::Image>();
    unlock = makeUi("Unlock", &container->transform());
    unlockGroup = unlock->addComponent<engine::CanvasGroup>();
    title = makeUi("Title", &unlock->transform())->addComponent<engine::Text>();
    itemName = makeUi("ItemName", &unlock->transform())->addComponent<engine::Text>();
    icon = makeUi("Icon", &unlock->transform())->addComponent<engine::Image>();
    // A scale other than 1 lets the tests tell growing back to the size set in the scene, 1.5,
    // from growing to a fixed 1.
    icon->transform().setLocalScale({1.5f, 1.5f, 1.f});
    video = makeUi("Video", &container->transform());
    videoGroup = video->addComponent<engine::CanvasGroup>();
    engine::GameObject* screen = makeUi("Screen", &video->transform());
    player = screen->addComponent<engine::VideoPlayer>();
    // With this off, playback can only come from the popup, so a test that finds the clip playing
    // knows who started it.
    player->setPlayOnAwake(false);
    screenImage = screen->addComponent<engine::Image>();
    desc = makeUi("Desc", &video->transform())->addComponent<engine::Text>();
    engine::GameObject* buttonObject = makeUi("Continue", &container->transform());
    buttonGroup = buttonObject->addComponent<engine::CanvasGroup>();
    continueButton = buttonObject->addComponent<engine::Button>();

    // The root stays off until each reference is set, so the popup does not wake up with empty
    // fields.
    root->setActive(false);
    popup = root->addComponent<VornCore::VideoTutorialPopup>();
    engine::setField(*popup, "_configSO", refTo(config));
    engine::setField(*popup, "_container", refTo(*container));
    engine::setField(*popup, "_touchBlocker", refTo(blocker->transform()));
    engine::setField(*popup, "_itemUnlockContainer", refTo(*unlock));
    engine::setField(*popup, "_itemUnlockCanvasGroup", refTo(*unlockGroup));
    engine::setField(*popup, "_titleText", refTo(*title));
    engine::setField(*popup, "_itemNameText", refTo(*itemName));
    engine::setField(*popup, "_itemIcon", refTo(*icon));
    engine::setField(*popup, "_videoTutorialContainer", refTo(*video));
    engine::setField(*popup, "_videoTutorialCanvasGroup", refTo(*videoGroup));
    engine::setField(*popup, "_videoPlayer", refTo(*player));
    engine::setField(*popup, "_desc", refTo(*desc));
    engine::setField(*popup, "_continueButton", refTo(*continueButton));
    root->setActive(true);
    // This comes after activation and leaves the container and the blocker off, the hidden state
    // that each test starts from.
    popup->initialize();
    tutorial.itemName = "DRILL";
    tutorial.description = "Hold and drag";
    frames(1);
  }

  // Shown and letting rays through every group above.
  bool pressable() const {
    // Both halves are needed: a button under a switched-off container fails the first, and one
    // that is on but still fading in fails the second.
    return continueButton->gameObject().activeInHierarchy() &&
           engine::CanvasGroup::blocksRaycastsAt(continueButton->gameObject());
  }
  // The event goes straight to the button without a raycast, so groups that block input are not
  // consulted here. Check pressable() first where that matters.
  static void click(engine::Button* button) {
    engine::PointerEventData pointer;
    button->onPointerClick(pointer);
  }

  // Left at its default values, which the times in the tests are worked out from.
  VornCore::ConfigSO config;
  // show() takes its address, so changes such as turning off showUnlockItem are made before that
  // call.
  VornCore::VideoTutorialDataSO tutorial;
  // The pointers from here on do not own their objects, and the fixture never deletes them.
  VornCore::VideoTutorialPopup* popup = nullptr;
  engine::GameObject* container = nullptr;
  engine::CanvasGroup* containerGroup = nullptr;
  engine::GameObject* blocker = nullptr;
  engine::GameObject* unlock = nullptr;
  engine::CanvasGroup* unlockGroup = nullptr;
  engine::Text* title = nullptr;
  engine::Text* itemName = nullptr;
  engine::Image* icon = nullptr;
  engine::GameObject* video = nullptr;
  engine::CanvasGroup* videoGroup = nullptr;
  engine::VideoPlayer* player = nullptr;
  engine::Image* screenImage = nullptr;
  engine::Text* desc = nullptr;
  engine::CanvasGroup* buttonGroup = nullptr;
  engine::Button* continueButton = nullptr;
};

}  // namespace tutorialtest
