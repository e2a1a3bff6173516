#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/events/Event.h"
#include "framework/events/EventPayloads.h"
#include "framework/app/SingletonDontDestroy.h"
#include "framework/data/BaseScriptableObject.h"
#include "game/services/VornAPI.h"

// Uploads the designer-chosen data assets to the studio backend at every level load, and offers
// two log uploads. Results are only logged; the game never waits for or reads back the backend.
class VornAnalytics : public Vorn::SingletonDontDestroy<VornAnalytics> {
 public:
  static constexpr const char* kUnknownId = "TamberNotFound";

  static std::string getUserID() { return kUnknownId; }
  static std::string getDeviceID() { return kUnknownId; }

  void updateSave();
  void setLogList(const std::string& logListJSON);
  void addLog(const std::string& logJSON);
  void onSaveSuccess(const std::string& response);
  void onSaveFail(const std::string& response);

  // Developer actions.
  void testUpdateSave() { updateSave(); }
  void testSetLogList() { setLogList("{'test': 1}"); }
  void testAddLog() { addLog("{'test': 1}"); }

  // The upload's text: object name to the asset's saved fields; a later asset with the same
  // object name replaces an earlier one.
  std::string saveDataJson() const;

  void serialize(engine::Archive& ar) override;

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  void onLevelLoaded(engine::Object* sender, Vorn::Event<Vorn::ObjectPayload>& eventData);
  VornAPI* api();

  engine::Ref<VornAPI> _vornAPI;
  std::vector<engine::Ref<Vorn::BaseScriptableObject>> _saveData;
};
