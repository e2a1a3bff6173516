/*
 * Uploads the listed data assets whenever a level-loaded event arrives, listening only while the
 * component is enabled. Each upload gets the linked VornAPI through api() and gives up if there is
 * none. The callbacks only write the outcome to the log, so nothing is retried here.
 */
#include "game/services/VornAnalytics.h"

#include "engine/serial/Archive.h"
#include "engine/services/Log.h"
#include "game/events/Events.h"
#include "framework/extensions/VornExtensions.h"
#include "framework/database/EncryptedDatabase.h"

void VornAnalytics::serialize(engine::Archive& ar) {
  ar("VornAPI", _vornAPI);
  ar("_saveData", _saveData);
}

void VornAnalytics::onEnable() { Vorn::VornExtensions::addListener(this, Events::LEVEL_LOADED, &VornAnalytics::onLevelLoaded); }

void VornAnalytics::onDisable() {
  // Names the same event and method as onEnable, so that enabling again does not leave two
  // registrations.
  Vorn::VornExtensions::removeListener(this, Events::LEVEL_LOADED, &VornAnalytics::onLevelLoaded);
}

void VornAnalytics::onLevelLoaded(engine::Object*, Vorn::Event<Vorn::ObjectPayload>&) { updateSave(); }

VornAPI* VornAnalytics::api() {
  VornAPI* found = _vornAPI.get();
  if (!found) engine::Log::error("[VornAnalytics] no VornAPI linked: nothing is uploaded");
  return found;
}

std::string VornAnalytics::saveDataJson() const {
  // The lambda supplies each asset's key, its object name, so renaming an asset changes the key
  // the backend receives.
  return Vorn::DB::EncryptedDatabase::WriteAssetsJson(
      _saveData, [](const Vorn::BaseScriptableObject& asset) { return std::string(asset.name()); },
      Vorn::DB::Formatting::None);
}

void VornAnalytics::updateSave() {
  VornAPI* vornAPI = api();
  if (!vornAPI) return;
  // The callbacks capture a plain this, so the component must still exist when the answer arrives.
  vornAPI->updateUserSaveGame(
      getUserID(), getDeviceID(), saveDataJson(), [this](const std::string& r) { onSaveSuccess(r); },
      [this](const std::string& r) { onSaveFail(r); });
}

void VornAnalytics::setLogList(const std::string& logListJSON) {
  VornAPI* vornAPI = api();
  if (!vornAPI) return;
  // Log uploads share the save callbacks, so their outcome is also logged as onSaveSuccess or
  // onSaveFail.
  vornAPI->updateUserLogs(
      getUserID(), getDeviceID(), logListJSON, [this](const std::string& r) { onSaveSuccess(r); },
      [this](const std::string& r) { onSaveFail(r); });
}

void VornAnalytics::addLog(const std::string& logJSON) {
  VornAPI* vornAPI = api();
  if (!vornAPI) return;
  vornAPI->addLog(
      getUserID(), getDeviceID(), logJSON, "1", [this](const std::string& r) { onSaveSuccess(r); },
      [this](const std::string& r) { onSaveFail(r); });
}

void VornAnalytics::onSaveSuccess(const std::string& response) {
  engine::Log::info("[VornAnalytics]: onSaveSuccess - " + response);
}

// Also reached when an answer arrives but is unreadable, has a nonzero errorCode or holds null
// data.
void VornAnalytics::onSaveFail(const std::string& response) {
  engine::Log::warning("[VornAnalytics]: onSaveFail - " + response);
}
