#pragma once

#include "engine/core/Ref.h"
#include "engine/serial/Archive.h"
#include "game/balls/BaseBallGenerator.h"
#include "game/terrain/AwakeRectClipper.h"

namespace VornCore {

// A placeholder generator: it shows its count label but spawns nothing, and keeps its label
// through part transitions.
class RectangleBallGenerator : public BaseBallGenerator {
 public:
  void serialize(engine::Archive& ar) override {
    BaseBallGenerator::serialize(ar);
    ar("_rectClipper", _rectClipper);
  }

 protected:
  void onEnable() override {}
  void onDisable() override {}

 private:
  engine::Ref<AwakeRectClipper> _rectClipper;
};

}  // namespace VornCore
