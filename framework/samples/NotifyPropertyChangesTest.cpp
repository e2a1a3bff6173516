/*
 * Creates the person and subscribes to it before scheduling the rename, so that setFullName()
 * finds the handler already in its list.
 */
#include "framework/samples/NotifyPropertyChangesTest.h"

#include "engine/services/Log.h"
#include "framework/extensions/VornExtensions.h"

namespace VornCore {

void NotifyPropertyChangesTest::start() {
  _person.emplace("Ada Lovelace");
  _person->onPropertyChanged([](std::string_view) { engine::Log::info("e.PropertyName"); });
  Vorn::VornExtensions::delayCall(this, 2.f, [this] { _person->setFullName("Ada King"); });
}

}  // namespace VornCore
