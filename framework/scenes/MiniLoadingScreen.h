#pragma once

#include "framework/scenes/LoadingScreen.h"

namespace VornCore::LoadingScreens {

// A small screen whose bar stays shown and punches its scale at every progress change.
class MiniLoadingScreen : public LoadingScreen {
 public:
  bool EnableProgress() const override { return _miniEnableProgress; }
  void setEnableProgress(bool enable) override { _miniEnableProgress = enable; }

 protected:
  void OnProgressChanged(float oldValue, float newValue) override;

 private:
  engine::Tween _punchTweener;
  bool _miniEnableProgress = false;
};

}  // namespace VornCore::LoadingScreens
