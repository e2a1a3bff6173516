#pragma once

#include <stdexcept>
#include <typeinfo>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/app/BaseSingleton.h"
#include "framework/ui/Popup.h"

namespace VornCore {

// The game scene's popups, prepared once per level and handed out by exact type.
class PopupManager : public Vorn::BaseSingleton<PopupManager> {
 public:
  // IPopup::initialize on every popup, in list order.
  void initialize();

  // The first popup whose run-time type is exactly TType; throws std::runtime_error otherwise.
  template <class TType>
  TType* popup() const {
    for (const auto& ref : _popups)
      if (Popup* p = ref.get(); p && typeid(*p) == typeid(TType)) return static_cast<TType*>(p);
    throw std::runtime_error(std::string("[PopupManager::showPopup] no popup of type ") + typeid(TType).name());
  }

  std::vector<engine::Ref<Popup>>& popups() { return _popups; }
  void serialize(engine::Archive& ar) override;

 private:
  std::vector<engine::Ref<Popup>> _popups;
};

}  // namespace VornCore
