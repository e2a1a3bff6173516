/*
 * Follows the sound setting between the shared data object, the toggle's status, its picture and
 * the events it sends or hears. The fixture registers a listener that records each announced
 * value, and makeToggle wires a toggle and runs one frame so that it has read the saved setting.
 * Clicks then enter through the button, while pause events are raised directly.
 */
#include "game/ui/SoundUI.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/render/SpriteAsset.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/audio/AudioManager.h"
#include "framework/events/VornConstantsEvents.h"
#include "game/data/DataSO.h"
#include "game/data/Database.h"
#include "game/events/Events.h"
#include "tests/game/ui/HudFixture.h"
#include "engine/serial/FieldAccess.h"

namespace {

using VornCore::SoundStatus;
using VornCore::SoundUI;

// Kept outside the fixture because the handler is a free function; it outlives each test, so the
// fixture's constructor empties it.
std::vector<bool> sent;
void onSoundState(engine::Object*, Vorn::Event<bool>& changed) { sent.push_back(changed.data()); }

class SoundUITest : public test::HudFixture {
 protected:
  SoundUITest() {
    sent.clear();
    Vorn::Dispatcher::instance()->add<bool>(Vorn::VornConstants::Events::SETTINGS_SOUND_STATE_CHANED,
                                            runtime.createObject("Listener"), Vorn::EventHandler<bool>(&onSoundState));
    image = makeUi("SoundIcon")->addComponent<engine::Image>();
    // A picture distinct from the on and off sprites lets a test see that the toggle has assigned
    // nothing.
    image->sprite = &sceneSprite;
  }

  // The toggle after its first frame; `designerStatus` is its start value in the scene.
  SoundUI* makeToggle(SoundStatus designerStatus = SoundStatus::None) {
    engine::GameObject* object = makeUi("SoundButton");
    button = object->addComponent<engine::Button>();
    auto toggle = object->addComponent<SoundUI>();
    // Status and fields must be set before the frame below, in which the toggle compares its start
    // value with the data.
    toggle->setStatus(designerStatus);
    engine::setField(*toggle, "_dataSO", refTo(data));
    engine::setField(*toggle, "_soundImage", refTo(*image));
    engine::setField(*toggle, "_onSprite", refTo(onSprite));
    engine::setField(*toggle, "_offSprite", refTo(offSprite));
    frames(1);
    return toggle;
  }
  void click() {
    engine::PointerEventData pointer;
    button->onPointerClick(pointer);
  }

  DataSO data;
  engine::SpriteAsset sceneSprite, onSprite, offSprite;
  engine::Image* image = nullptr;
  engine::Button* button = nullptr;
};

TEST_F(SoundUITest, StartsFromTheSavedSettingAndEachClickFlipsAndAnnouncesIt) {
  data.sound = false;
  SoundUI* toggle = makeToggle();
  EXPECT_EQ(toggle->status(), SoundStatus::Off);
  EXPECT_EQ(image->sprite.get(), &offSprite);

  click();
  EXPECT_TRUE(toggle->statusAsBool());
  EXPECT_EQ(image->sprite.get(), &onSprite);
  click();
  EXPECT_EQ(image->sprite.get(), &offSprite);
  // The saved value is off, so the first click announces true and the second false, in that order.
  EXPECT_EQ(sent, (std::vector<bool>{true, false}));
  EXPECT_FALSE(data.sound) << "the toggle itself never writes the setting";
}

TEST_F(SoundUITest, TheAudioManagerStoresAndSavesTheClickedSetting) {
  auto database = runtime.createObject("Database")->addComponent<Database>();
  auto audio = runtime.createObject("AudioManager")->addComponent<Vorn::Audio::AudioManager>();
  engine::setField(*audio, "_baseDataSO", refTo(data));
  data.sound = true;
  makeToggle();
  frames(1);
  // Nothing may be pending before the click, or the later check would not show that the click
  // caused the save.
  ASSERT_FALSE(database->savePending());

  click();
  EXPECT_FALSE(data.sound);
  EXPECT_TRUE(database->savePending());
  frames(1);
  click();
  EXPECT_TRUE(data.sound);
  EXPECT_TRUE(database->savePending());
}

// The pause popup flips the setting without an event: the button shows it once play resumes.
TEST_F(SoundUITest, ShowsTheSettingThePausePopupChangedWhenTheGameResumes) {
  data.sound = true;
  SoundUI* toggle = makeToggle();
  // Written straight to the data, so the toggle can only learn of it by reading the setting again,
  // which it does at the event carrying false.
  data.sound = false;
  raise(Events::LEVEL_PAUSE_STATE_CHANGED, true);
  EXPECT_EQ(toggle->status(), SoundStatus::On) << "still paused";
  raise(Events::LEVEL_PAUSE_STATE_CHANGED, false);
  EXPECT_EQ(toggle->status(), SoundStatus::Off);
  EXPECT_EQ(image->sprite.get(), &offSprite);
  EXPECT_TRUE(sent.empty()) << "showing the setting announces nothing";
}

TEST_F(SoundUITest, ADesignerStatusEqualToTheSettingLeavesTheScenePicture) {
  data.sound = true;
  // The start value On already matches the saved true, so no status change happens and no sprite
  // is assigned.
  makeToggle(SoundStatus::On);
  EXPECT_EQ(image->sprite.get(), &sceneSprite);
}

TEST_F(SoundUITest, ADisabledToggleDoesNotHearClicks) {
  SoundUI* toggle = makeToggle();
  toggle->setEnabled(false);
  click();
  EXPECT_TRUE(sent.empty());
  toggle->setEnabled(true);
  click();
  // The click while disabled adds nothing, and a listener registered twice would have announced
  // two values for the last click.
  EXPECT_EQ(sent.size(), 1u) << "one listener after re-enabling";
}

}  // namespace
