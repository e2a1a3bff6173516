#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/render/SpriteAsset.h"
#include "engine/tween/Tween.h"
#include "engine/routine/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/video/VideoPlayer.h"
#include "game/data/ConfigSO.h"
#include "game/data/VideoTutorialDataSO.h"
#include "game/ui/ButtonClickLink.h"
#include "game/ui/SequencedPopup.h"

namespace VornCore {

// Presents a newly unlocked tool: after a short wait it fades in, pops the tool's title, name
// and icon (when the asset asks for it), then fades in a looping clip of the tool and, a moment
// later, the got-it button. The clip shows on an Image on the video player's own object.
class VideoTutorialPopup : public SequencedPopup<VideoTutorialDataSO*> {
 public:
  struct AnimationInfo {
    float continueButtonFadeInDuration = 0.5f;
    float continueButtonDelay = 1.f;
    float itemUnlockShowDuration = 2.f;
    float videoTutorialFadeInDuration = 0.3f;
    void serialize(engine::Archive& ar);
  };

  void show(VideoTutorialDataSO* data, float duration) override;
  // At once, whatever the arguments; the clip stops with it.
  void hide(float duration, bool initialize) override;
  void initialize() override;
  // The got-it button's action.
  void onGotIt();

  VideoTutorialDataSO* data() const { return _data.get(); }
  void serialize(engine::Archive& ar) override;

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  void fill(VideoTutorialDataSO& data);
  void prepare() override;
  void onFadedIn() override;
  engine::Routine showSequence() override;
  const char* popupName() const override { return "VideoTutorialPopup"; }
  // Grows a part of the unlock group from nothing to its size in the scene.
  engine::Tween popIn(engine::Component* part, engine::Vector3 sceneScale, float delay);

  engine::Ref<ConfigSO> _configSO;
  engine::Ref<engine::Transform> _touchBlocker;
  engine::Ref<engine::GameObject> _itemUnlockContainer;
  engine::Ref<engine::CanvasGroup> _itemUnlockCanvasGroup;
  engine::Ref<engine::Text> _titleText;
  engine::Ref<engine::Text> _itemNameText;
  engine::Ref<engine::Image> _itemIcon;
  engine::Ref<engine::GameObject> _videoTutorialContainer;
  engine::Ref<engine::CanvasGroup> _videoTutorialCanvasGroup;
  engine::Ref<engine::VideoPlayer> _videoPlayer;
  engine::Ref<engine::Text> _desc;
  engine::Ref<engine::Button> _continueButton;
  AnimationInfo _animationInfo;
  engine::Ref<VideoTutorialDataSO> _data;

  // The unlock group's parts grow back to these, taken when the popup is prepared.
  engine::Vector3 _titleScale = engine::Vector3::one();
  engine::Vector3 _itemNameScale = engine::Vector3::one();
  engine::Vector3 _itemIconScale = engine::Vector3::one();
  // The clip's pictures as the video image's sprite.
  std::unique_ptr<engine::SpriteAsset> _videoSprite;
  ButtonClickLink _continueClick;
};

}  // namespace VornCore
