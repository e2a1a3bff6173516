#pragma once

#include <stdexcept>
#include <string>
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

  // The first popup whose run-time type is exactly TType, or null.
  template <class TType>
  TType* findPopup() const {
    for (const auto& ref : _popups)
      if (Popup* p = ref.get(); p && typeid(*p) == typeid(TType)) return static_cast<TType*>(p);
    return nullptr;
  }

  // As findPopup; throws std::runtime_error (missingPopup's text) when there is none.
  template <class TType>
  TType* popup() const {
    if (TType* found = findPopup<TType>()) return found;
    throw std::runtime_error(missingPopup<TType>());
  }

  template <class TType>
  static std::string missingPopup() {
    return std::string("[PopupManager::showPopup] no popup of type ") + typeid(TType).name();
  }

  std::vector<engine::Ref<Popup>>& popups() { return _popups; }
  void serialize(engine::Archive& ar) override;

 private:
  std::vector<engine::Ref<Popup>> _popups;
};

}  // namespace VornCore
