/*
 * Checks the level content for coverage without running the game. The fixture's constructor loads
 * each level the game scene lists, sums up its tools and tutorial in one LevelTools entry, and
 * pools the template paths found in its parts. The tests then read those results: one walks the
 * levels in list order to follow which tools are new, the other finds a script by each level's
 * name.
 */
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/EngineTypes.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/Template.h"
#include "engine/serial/AssetStore.h"
#include "engine/serial/TypeRegistry.h"
#include "engine/video/VideoClipCache.h"
#include "framework/FrameworkTypes.h"
#include "game/GameTypes.h"
#include "game/data/ItemSO.h"
#include "game/data/LevelSO.h"
#include "tests/support/ContentJson.h"

namespace {

// The numbered levels as the game scene's level manager deals them.
std::vector<std::string> numberedLevels() {
  return test::componentFields(test::contentFile("scenes/Game Scene.json"), "LevelManager")["_levels"];
}

// Every template a part places, however deep.
void collectTemplates(const engine::ObjectDesc& node, std::set<std::string>& out) {
  // A node with no template path adds nothing itself, but its children are still searched.
  if (!node.templatePath.empty()) out.insert(node.templatePath);
  for (const auto& child : node.children) collectTemplates(child, out);
}

struct LevelTools {
  std::string name;
  std::set<ItemTypes> tools;
  bool hasVideoTutorial = false;
};

class LevelContentTest : public ::testing::Test {
 protected:
  LevelContentTest() {
    engine::registerEngineTypes(types);
    Vorn::registerFrameworkTypes(types);
    digfall::registerGameTypes(types);
    engine::addTemplateLoader(assets);
    // The loader calls into videos, which is declared before assets and so outlives it.
    assets.addProvider("video/", [this](std::string_view path) -> engine::Asset* { return videos.load(path); });
    for (const std::string& path : numberedLevels()) {
      auto level = assets.load<VornCore::LevelSO>(path);
      // A level that does not load leaves no entry; the size check in the tool test keeps a short
      // list from passing.
      if (!level) continue;
      LevelTools& entry = levels.emplace_back();
      entry.name = level->name();
      // The flag alone is not enough: a level without tutorial data counts as having no tutorial.
      entry.hasVideoTutorial = level->hasVideoTutorial && level->videoTutorialDataSO;
      for (const auto& part : level->levelDatas) {
        for (const auto& item : part.itemsSO)
          if (item) entry.tools.insert(item->type);
        if (part.levelPartPrefab) collectTemplates(part.levelPartPrefab->root(), pieces);
      }
    }
  }

  engine::TypeRegistry types;
  engine::VideoClipCache videos{DIGFALL_CONTENT_DIR};
  engine::AssetStore assets{DIGFALL_CONTENT_DIR, types, [](std::string_view e) { ADD_FAILURE() << e; }};
  std::vector<LevelTools> levels;
  std::set<std::string> pieces;
};

// The numbered levels bring the tools in one at a time, each with its tutorial, and together use
// every tool, every multiplier gate and every obstacle.
TEST_F(LevelContentTest, EveryToolGateAndObstacleIsUsedAndEachToolArrivesWithItsTutorial) {
  ASSERT_GE(levels.size(), 20u);
  std::set<ItemTypes> seen;
  for (const LevelTools& level : levels) {
    std::set<ItemTypes> fresh;
    for (ItemTypes tool : level.tools)
      if (!seen.count(tool)) fresh.insert(tool);
    EXPECT_LE(fresh.size(), 1u) << level.name << " brings in more than one new tool";
    // The first level with tools needs no video, as seen is still empty. With the simple drill
    // seen, a level offering it and the bomb has fresh = {Bomb} and must have one; a level with
    // nothing new must not.
    bool bringsAToolInAfterTheDrill = !fresh.empty() && !seen.empty();
    EXPECT_EQ(level.hasVideoTutorial, bringsAToolInAfterTheDrill) << level.name;
    seen.insert(level.tools.begin(), level.tools.end());
  }
  for (ItemTypes tool : {ItemTypes::SimpleDrill, ItemTypes::DoubleDrill, ItemTypes::PogoDrill, ItemTypes::Bomb,
                         ItemTypes::Grenade, ItemTypes::DirectionalDrill})
    EXPECT_TRUE(seen.count(tool)) << "no level offers tool kind " << int(tool);
  for (const char* piece : {"templates/MultiplierGateX2.json", "templates/MultiplierGateX3.json",
                            "templates/MultiplierGateSubtraction.json", "templates/Saw.json", "templates/Spike.json"})
    EXPECT_TRUE(pieces.count(piece)) << "no level part places " << piece;
}

// Each numbered level has the script that proves it can be won.
TEST_F(LevelContentTest, EveryLevelHasItsSolvingScript) {
  for (const LevelTools& level : levels) {
    std::ifstream script(std::filesystem::path(DIGFALL_TEST_DATA_DIR) / "levels" / (level.name + ".txt"));
    ASSERT_TRUE(script.good()) << level.name;
    // The text is searched, not played. readHeader in LevelScriptsTest.cpp assumes "complete" when
    // the line is absent, so this asks for it in writing.
    std::string text((std::istreambuf_iterator<char>(script)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("# expect complete"), std::string::npos) << level.name;
  }
}

}  // namespace
