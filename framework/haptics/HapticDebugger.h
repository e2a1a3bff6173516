#pragma once

#include <memory>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "framework/haptics/HapticFeedbackData.h"

namespace Vorn {

// Told of every pulse that passes the haptics switch; keeps a list for a debug view.
class HapticDebugger : public engine::Component {
 public:
  void Feedback(HapticFeedbackType) {}

  void setDebugTexture(std::shared_ptr<engine::Texture> texture) { _debugTexture = std::move(texture); }
  const std::vector<HapticFeedbackData>& lastFeedbacks() const { return _lastFeedbacks; }

 protected:
  void start() override { _lastFeedbacks.clear(); }

 private:
  std::shared_ptr<engine::Texture> _debugTexture;
  std::vector<HapticFeedbackData> _lastFeedbacks;
};

}  // namespace Vorn
