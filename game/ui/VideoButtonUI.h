#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "game/ui/RewardButton.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace VornCore {

class VideoButtonUI;

class VideoButtonDelegate {
 public:
  virtual ~VideoButtonDelegate() = default;
  virtual void onVideoButtonClick(VideoButtonUI& videoButton) = 0;
};

enum class VideoStatus { SoftCurrency = 0, Ads = 1, Deactive = 2 };

// Pay with coins or watch a video. As a plain button a press bounces before reaching the
// delegate; with instant click the delegate hears the press at once, on pointer down.
class VideoButtonUI : public RewardButton, public engine::IPointerDownHandler, public engine::IPointerClickHandler {
 public:
  void initialize(VideoButtonDelegate* delegate) { _delegate = delegate; }
  void updateData(float cost, VideoStatus status);
  void updateDataAdsOnly() { updateData(0.f, VideoStatus::Ads); }
  void setStatus(VideoStatus status);
  void executeVideoButtonLogic();
  void executeVideoButtonLogicWithoutAnimation();
  void onClick() override;
  void onDown();
  VideoStatus status() const { return _status; }

  void onPointerDown(engine::PointerEventData& data) override;
  void onPointerClick(engine::PointerEventData& data) override;

  void serialize(engine::Archive& ar) override;

 private:
  void tellDelegate();

  bool _useAsButton = true;
  engine::Ref<engine::Text> _freeConstText;
  engine::Ref<engine::Text> _costText;
  engine::Ref<engine::Image> _videoPlayIcon;
  engine::Ref<engine::Image> _moneyIcon;
  bool _useInstantClick = false;
  VideoStatus _status = VideoStatus::SoftCurrency;
  engine::Ref<VideoButtonDelegate> _delegate;
};

}  // namespace VornCore
