/*
 * Builds a stage bar from a level's part count and checks where its circles and bridges stand and
 * how completions fill them. The fixture supplies a level source, two prefabs to build pieces from
 * and two scene pieces that give the sizes. A test changes the level's part list, raises the
 * loaded event to build the bar, then raises completion events to advance it. The layout formula
 * is also tested alone, without a scene.
 */
#include "game/ui/StageBarUI.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/EngineTypes.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/serial/AssetStore.h"
#include "engine/serial/TypeRegistry.h"
#include "engine/services/Log.h"
#include "engine/ui/Image.h"
#include "game/data/LevelSO.h"
#include "game/level/ILevelSource.h"
#include "game/ui/GameUiTypes.h"
#include "tests/game/ui/HudFixture.h"
#include "tests/support/TempFolder.h"
#include "engine/serial/FieldAccess.h"

namespace {

using VornCore::State;
using VornCore::StageBarCircleUI;
using VornCore::StageBarUI;
using VornCore::StageBridgeUI;

// The level manager's part: it knows the level being played.
class LevelSourceProbe : public engine::Component, public VornCore::ILevelSource {
 public:
  // May return null, which is how a test plays the case of no current level. The fixture does not
  // hand this source to the bar, which has to reach it by itself.
  const VornCore::LevelSO* currentLevel() const override { return level; }
  const VornCore::LevelSO* level = nullptr;
};

// A piece template: the piece on a rectangle, its inner image on a child.
std::unique_ptr<engine::Template> pieceTemplate(const char* type) {
  // Local ids tie the template together: the root object is 1, its child 2, the child's image 3
  // and the piece 4. The piece's _inner field refers to 3, so changing the image's id means
  // changing that reference too.
  engine::ObjectDesc inner;
  inner.localId = 2;
  inner.name = "Inner";
  inner.rectTransform = true;
  inner.rect = nlohmann::json::object();
  inner.components.push_back({"Image", 3, true, nlohmann::json::object()});
  engine::ObjectDesc root;
  root.localId = 1;
  root.name = type;
  root.rectTransform = true;
  root.rect = nlohmann::json::object();
  root.components.push_back({type, 4, true, {{"_inner", {{"ref", 3}}}}});
  root.children.push_back(inner);
  return std::make_unique<engine::Template>(root);
}

class StageBarUITest : public test::HudFixture {
 protected:
  StageBarUITest() : assets(folder.path(), types), builder(runtime, types, assets) {
    // The templates name their components by string, so both sets of types are registered before
    // any piece is built from them.
    engine::registerEngineTypes(types);
    registerGameUiTypes(types);
    circlePrefab = pieceTemplate("VornCore.StageBarCircleUI");
    bridgePrefab = pieceTemplate("VornCore.StageBridgeUI");
    source = runtime.createObject("LevelManager")->addComponent<LevelSourceProbe>();
    source->level = &level;

    engine::GameObject* barObject = makeUi("StageBar");
    // Kept inactive while it is wired, so that all four references are in place when the bar is
    // activated.
    barObject->setActive(false);
    circleTemplate = scenePiece<StageBarCircleUI>("StageCircle", &barObject->transform(), {60.f, 60.f});
    bridgeTemplate = scenePiece<StageBridgeUI>("StageBridge", &barObject->transform(), {40.f, 10.f});
    bar = barObject->addComponent<StageBarUI>();
    engine::setField(*bar, "_stageCircle", refTo(*circleTemplate));
    engine::setField(*bar, "_stageBridge", refTo(*bridgeTemplate));
    engine::setField(*bar, "_stageCirclePrefab", refTo(*circlePrefab));
    engine::setField(*bar, "_stageBridgePrefab", refTo(*bridgePrefab));
    barObject->setActive(true);
  }

  // The template pieces placed in the scene, which give the sizes.
  template <class T>
  T* scenePiece(const char* name, engine::Transform* parent, engine::Vector2 size) {
    engine::GameObject* object = makeUi(name, parent);
    dynamic_cast<engine::RectTransform&>(object->transform()).setSizeDelta(size);
    auto piece = object->addComponent<T>();
    piece->setInner(makeUi("Inner", &object->transform())->addComponent<engine::Image>());
    return piece;
  }

  void loadLevel(int parts) {
    // Only the number of parts matters here, so the entries are default values; the event then
    // makes the bar read the level.
    level.levelDatas.assign(static_cast<std::size_t>(parts), {});
    raise(Events::LEVEL_LOADED);
  }

  std::vector<float> circleXs() const {
    std::vector<float> xs;
    for (const auto& item : bar->items()) xs.push_back(item->transform().localPosition().x);
    return xs;
  }
  // Returns the states in order and also checks that each piece's inner image is active exactly
  // when the piece is Complete. The lookup passes true to include inactive objects, since the
  // image of an incomplete piece is hidden.
  template <class T>
  static std::vector<State> states(const std::vector<engine::Ref<T>>& pieces) {
    std::vector<State> out;
    for (const auto& piece : pieces) {
      out.push_back(piece->state());
      EXPECT_EQ(piece->template getComponentInChildren<engine::Image>(true)->gameObject().activeSelf(),
                piece->state() == State::Complete);
    }
    return out;
  }

  // Members are constructed in declaration order: the asset store takes the folder's path and the
  // types, and the builder takes the types and the store, so each must stay below what it uses.
  test::TempFolder folder;
  engine::TypeRegistry types;
  engine::AssetStore assets;
  engine::ObjectBuilder builder;
  std::unique_ptr<engine::Template> circlePrefab;
  std::unique_ptr<engine::Template> bridgePrefab;
  VornCore::LevelSO level;
  LevelSourceProbe* source = nullptr;
  StageBarCircleUI* circleTemplate = nullptr;
  StageBridgeUI* bridgeTemplate = nullptr;
  StageBarUI* bar = nullptr;
};

TEST(StageBarLayoutTest, CirclesAreCentredOnZero) {
  struct Case {
    int n;
    float first;
  };
  // Neighbouring centres lie 60 + 40 = 100 apart, so the first sits at -(n - 1) * 100 / 2; four
  // circles give -150.
  for (const Case& c : {Case{1, 0.f}, Case{2, -50.f}, Case{3, -100.f}, Case{4, -150.f}, Case{5, -200.f}})
    EXPECT_FLOAT_EQ(StageBarUI::firstCircleX(c.n, 60.f, 40.f), c.first) << c.n;
}

TEST_F(StageBarUITest, BuildsOneCirclePerPartWithBridgesBetweenAndBeneath) {
  loadLevel(4);
  EXPECT_EQ(circleXs(), (std::vector<float>{-150.f, -50.f, 50.f, 150.f}));
  ASSERT_EQ(bar->bridges().size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    const auto& bridge = bar->bridges()[i];
    // Each bridge is centred between its two circles: the first lies midway between -150 and -50,
    // at -100.
    EXPECT_FLOAT_EQ(bridge->transform().localPosition().x, -100.f + 100.f * static_cast<float>(i));
    EXPECT_EQ(bridge->transform().siblingIndex(), static_cast<int>(i)) << "bridges are drawn beneath the circles";
    EXPECT_EQ(bridge->sizeData(), (engine::Vector2{40.f, 10.f}));
  }
  for (const auto& item : bar->items()) {
    EXPECT_EQ(item->sizeData(), (engine::Vector2{60.f, 60.f}));
    EXPECT_EQ(&item->transform().parent()->gameObject(), &bar->gameObject());
  }
  EXPECT_EQ(states(bar->items()), std::vector<State>(4, State::Incomplete));
  // The scene pieces only lend their sizes and must not show beside the built ones.
  EXPECT_FALSE(circleTemplate->gameObject().activeSelf());
  EXPECT_FALSE(bridgeTemplate->gameObject().activeSelf());
}

TEST_F(StageBarUITest, EachCompletedPartFillsTheNextCircleAndTheBridgeBeforeIt) {
  loadLevel(3);
  raise(Events::LEVEL_PART_COMPLETED);
  EXPECT_EQ(states(bar->items()), (std::vector<State>{State::Complete, State::Incomplete, State::Incomplete}));
  // A bridge needs the circles at both its ends, so the first completion fills circle 0 alone and
  // the second fills circle 1 with bridge 0.
  EXPECT_EQ(states(bar->bridges()), (std::vector<State>{State::Incomplete, State::Incomplete}));
  raise(Events::LEVEL_PART_COMPLETED);
  EXPECT_EQ(states(bar->items()), (std::vector<State>{State::Complete, State::Complete, State::Incomplete}));
  EXPECT_EQ(states(bar->bridges()), (std::vector<State>{State::Complete, State::Incomplete}));
  // With the two before, this makes five completions for three circles; the index must stop at 3
  // and not run past the pieces.
  for (int i = 0; i < 3; ++i) raise(Events::LEVEL_PART_COMPLETED);
  EXPECT_EQ(states(bar->items()), std::vector<State>(3, State::Complete));
  EXPECT_EQ(states(bar->bridges()), std::vector<State>(2, State::Complete));
  EXPECT_EQ(bar->phaseIndex(), 3) << "notices past the last circle change nothing";
}

TEST_F(StageBarUITest, OnePartGivesOneCentredCircleAndNoBridge) {
  loadLevel(1);
  EXPECT_EQ(circleXs(), std::vector<float>{0.f});
  EXPECT_TRUE(bar->bridges().empty());
  raise(Events::LEVEL_PART_COMPLETED);
  EXPECT_EQ(states(bar->items()), std::vector<State>{State::Complete});
}

TEST_F(StageBarUITest, NoPartsOrNoLevelGiveAnEmptyBarThatIgnoresCompletions) {
  loadLevel(0);
  EXPECT_TRUE(bar->items().empty());
  EXPECT_TRUE(bar->bridges().empty());
  raise(Events::LEVEL_PART_COMPLETED);
  EXPECT_EQ(bar->phaseIndex(), 0);

  // The capture has to exist before the event is raised to catch the message.
  engine::Log::Capture log;
  source->level = nullptr;
  raise(Events::LEVEL_LOADED);
  EXPECT_TRUE(bar->items().empty());
  EXPECT_TRUE(log.contains("no current level"));
}

TEST_F(StageBarUITest, ASecondLevelNoticeReplacesTheBar) {
  loadLevel(3);
  raise(Events::LEVEL_PART_COMPLETED);
  loadLevel(2);
  // A frame passes before the children are counted, so that the replaced pieces are gone. Had the
  // first level's three circles and two bridges stayed, the count would be 10 and not 5.
  frames(1);
  EXPECT_EQ(circleXs(), (std::vector<float>{-50.f, 50.f}));
  EXPECT_EQ(bar->phaseIndex(), 0);
  EXPECT_EQ(bar->transform().childCount(), 2 + 1 + 2) << "two circles, one bridge and the two templates";
}

}  // namespace
