#pragma once

#include <string>

#include "engine/services/Log.h"
#include "engine/ui/Button.h"
#include "framework/data/BaseDataSO.h"
#include "framework/haptics/HapticManager.h"
#include "game/audio/AudioPlayer.h"
#include "tests/framework/haptics/HapticFixture.h"
#include "tests/game/ui/UiFixture.h"
#include "engine/serial/FieldAccess.h"

namespace uitest {

// The player has no rows, so each effect it is asked for shows as its "not found" line.
constexpr const char* kClickSound = "Could not found SFX: 'UIButtonClick'";

// A recording phone behind a haptic manager, an effect player, and the log, for button presses.
struct ButtonFixture : haptictest::HapticFixture, test::TestWorld {
  ButtonFixture() {
    auto haptics = runtime.createObject("HapticManager")->addComponent<Vorn::HapticManager>();
    engine::setField(*haptics, "_dataSO", refTo(data));
    runtime.createObject("AudioPlayer")->addComponent<AudioPlayer>();
  }
  static void click(engine::Button& button) {
    engine::PointerEventData data;
    button.onPointerClick(data);
  }
  std::size_t pulses() const { return callsWith("Heavy").size(); }
  std::size_t sounds() const {
    std::size_t n = 0;
    for (const auto& line : log.lines()) n += line.text.find(kClickSound) != std::string::npos;
    return n;
  }

  Vorn::BaseDataSO data;
  engine::Log::Capture log;
};

}  // namespace uitest
