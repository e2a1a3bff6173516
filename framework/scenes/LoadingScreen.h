#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "framework/scenes/LoadingScreenType.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace VornCore::LoadingScreens {

// A screen shown over a scene switch: fades through its canvas group and shows the load's
// progress on a filled bar and a percentage text.
class LoadingScreen : public engine::Component {
 public:
  Enums::LoadingScreenType Type() const { return _type; }
  // A season-themed screen is never chosen for a load.
  bool EnableSeasonTheme() const { return _enableSeasonTheme; }

  virtual bool EnableProgress() const { return _enableProgress; }
  // Shows or hides the bar with the flag.
  virtual void setEnableProgress(bool enable);
  float Progress() const { return _progress; }
  // Clamped to 0..1.
  void setProgress(float progress);

  // Alpha 1 and active, or alpha 0 and inactive.
  void SetActive(bool toggle);
  // No tween without a canvas group.
  engine::Tween FadeIn();
  engine::Tween FadeOut();

  void serialize(engine::Archive& ar) override;

 protected:
  void onEnable() override;
  virtual void OnProgressChanged(float oldValue, float newValue);

  engine::Ref<engine::GameObject> _progressBar;

 private:
  void showPercentage(float progress);

  Enums::LoadingScreenType _type = Enums::LoadingScreenType::Main;
  bool _enableSeasonTheme = false;
  engine::Ref<engine::CanvasGroup> _canvasGroup;
  engine::Ref<engine::Image> _progressImage;
  engine::Ref<engine::Text> _progressText;
  engine::Ref<engine::Text> _tipsText;
  float _progressDuration = 0.25f;
  float _transitionDuration = 0.5f;
  engine::Tween _transitionTweener;
  engine::Tween _progressImageTweener;
  engine::Tween _progressTextTweener;
  float _progress = 0.f;
  float _fakeProgress = 0.f;
  bool _enableProgress = false;
};

}  // namespace VornCore::LoadingScreens
