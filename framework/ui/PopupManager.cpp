/*
 * Loads the popup list and initializes its entries, silently passing over null references and
 * popups that do not implement IPopup.
 */
#include "framework/ui/PopupManager.h"

#include "engine/serial/Archive.h"
#include "framework/ui/IPopup.h"

namespace VornCore {

void PopupManager::initialize() {
  for (const auto& ref : _popups)
    if (auto* popup = dynamic_cast<IPopup*>(ref.get())) popup->initialize();
}

void PopupManager::serialize(engine::Archive& ar) { ar("_popups", _popups); }

}  // namespace VornCore
