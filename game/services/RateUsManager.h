#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Template.h"
#include "framework/events/Event.h"
#include "framework/events/EventPayloads.h"
#include "framework/app/SingletonDontDestroy.h"

class DataSO;
namespace engine {
class GameObject;
}

// Decides when to ask for a store rating and reacts to the rating: more than three stars opens
// the store page and ends the prompts.
class RateUsManager : public Vorn::SingletonDontDestroy<RateUsManager> {
 public:
  // The desktop opens only web addresses: the store page's web form of the app's package.
  static constexpr const char* kStoreUrl = "https://play.google.com/store/apps/details?id=com.vorngames.quarrydrop";

  // The prompt rule for saved level `level`, first level `minLevel` and interval `levelFreq`.
  static bool isPromptLevel(int level, int minLevel, int levelFreq);

  void showRateUs();
  void showFakeRateUs();
  void showStore();
  void ratedSoDoNotShowThisPopupAgain();

  void serialize(engine::Archive& ar) override;

 protected:
  void awake() override { claimInstance(); }
  void onEnable() override;
  void onDisable() override;

 private:
  void onLevelLoaded(engine::Object* sender, Vorn::Event<Vorn::ObjectPayload>& eventData);
  void onRated(engine::Object* sender, Vorn::Event<int>& eventData);

  engine::Ref<DataSO> _dataSO;
  engine::Ref<engine::GameObject> _rateUsParent;  // the UI object the popup goes under
  engine::Ref<engine::Template> _rateUsPrefab;
  bool _iosFakeRateUs = false;
  int _minLevelRequirement = 0;
  // The level the prompt last opened on: retrying that level does not ask again.
  int _promptedLevel = 0;
};
