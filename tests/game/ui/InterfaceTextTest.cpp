#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/level/LevelManager.h"
#include "game/tutorial/DescriptionFormat.h"
#include "tests/support/GameplayWorld.h"
#include "tests/support/WindowShapeWorld.h"

namespace {

// The texts the game writes into a label while it runs, by template and the label's path in it:
// the longest of each kind the game can show.
const std::map<std::string, std::map<std::string, std::vector<std::string>>> kRunTimeTexts = {
    {"templates/ui/GameCanvas.json",
     {{"HUD/LevelText", {"TUTORIAL", "LEVEL 999"}}, {"HUD/Money/Amount", {"999999", "999.9K"}}}},
    {"templates/ui/MainMenuCanvas.json", {{"LevelText", {"TUTORIAL", "LEVEL 999"}}}},
    {"templates/ui/GameSuccessPopup.json", {{"Container/Content/Coin/Amount", {"999"}}}},
    {"templates/LevelPart.json", {{"Gate/Door/HealthCanvas/Health", {"999"}}}},
    {"templates/BallGenerator.json", {{"CountCanvas/Count", {"999"}}}},
};

std::string pathOf(const engine::Transform& t, const engine::Transform& root) {
  std::string path = t.gameObject().name();
  for (const engine::Transform* p = t.parent(); p && p != &root; p = p->parent()) path = p->gameObject().name() + "/" + path;
  return path;
}

// Every template's labels (the scenes' own are the loading screens', which LoadingBarTest checks),
// laid out on the game's canvas at the two portrait sizes the game is played at: the lines each
// label lays out fit its rectangle.
class TextFitTest : public test::WindowShapeWorld {
 protected:
  void SetUp() override {
    WindowShapeWorld::SetUp();
    // Inactive, so nothing under it wakes: the test lays out, nothing runs.
    canvasObject = makeGameCanvas(/*active=*/false);
  }

  engine::GameObject* place(const std::string& path) {
    return engine::instantiate(assets.load<engine::Template>(path), &canvasObject->transform());
  }

  // Checks every label under root with its own text, then with each run-time text listed for it.
  void expectLabelsFit(const std::string& templatePath, engine::GameObject& root,
                       const std::map<std::string, std::vector<std::string>>& runTime = {}) {
    for (engine::Text* label : root.getComponentsInChildren<engine::Text>(true)) {
      std::string where = templatePath + " " + pathOf(label->transform(), root.transform());
      std::vector<std::string> texts = {label->text()};
      if (auto found = runTime.find(pathOf(label->transform(), root.transform())); found != runTime.end())
        texts.insert(texts.end(), found->second.begin(), found->second.end());
      for (const std::string& text : texts) expectFits(*label, text, where);
    }
  }

  void expectFits(engine::Text& label, const std::string& text, const std::string& where) {
    label.setText(text);
    engine::TextLayout layout = label.layout();
    engine::Vector2 box = label.rectTransform()->rect().size();
    EXPECT_TRUE(layout.fits) << where << ": \"" << text << "\" at size " << label.fontSizeUsed() << " takes "
                             << layout.lines.size() << " line(s) of " << layout.width << " x " << layout.height
                             << " in a " << box.x << " x " << box.y << " box";
    ++checked;
  }

  engine::GameObject* canvasObject = nullptr;
  int checked = 0;
};

TEST_P(TextFitTest, EveryTemplatesLabelsFitTheirBoxes) {
  std::vector<std::string> templates;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(std::filesystem::path(DIGFALL_CONTENT_DIR) / "templates"))
    if (entry.path().extension() == ".json")
      templates.push_back(std::filesystem::relative(entry.path(), DIGFALL_CONTENT_DIR).generic_string());
  std::sort(templates.begin(), templates.end());
  for (const std::string& path : templates) {
    engine::GameObject* root = place(path);
    ASSERT_NE(root, nullptr) << path;
    auto runTime = kRunTimeTexts.find(path);
    expectLabelsFit(path, *root, runTime != kRunTimeTexts.end() ? runTime->second
                                                                  : std::map<std::string, std::vector<std::string>>{});
  }
  EXPECT_GT(checked, 60) << "the labels of the interface were found";
}

// The new-tool popup with each tool's name and description written in, as the popup writes them.
TEST_P(TextFitTest, EveryToolsNameAndDescriptionFitTheNewToolPopup) {
  engine::GameObject* popup = place("templates/ui/VideoTutorialPopup.json");
  auto label = [&](const char* path) {
    engine::Transform* found = popup->transform().find(path);
    return found ? found->gameObject().getComponent<engine::Text>() : nullptr;
  };
  engine::Text* name = label("Container/Content/ItemUnlock/ItemName");
  engine::Text* description = label("Container/Content/VideoTutorial/Description");
  ASSERT_TRUE(name && description);
  int tutorials = 0;
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(DIGFALL_CONTENT_DIR) / "data/tutorials")) {
    std::ifstream in(entry.path());
    nlohmann::json fields = nlohmann::json::parse(in)["fields"];
    std::string path = "data/tutorials/" + entry.path().filename().string();
    expectFits(*name, fields["itemName"], path + " itemName");
    expectFits(*description, VornCore::formatDescription(fields["description"].get<std::string>()).text,
               path + " description");
    ++tutorials;
  }
  EXPECT_EQ(tutorials, 6);
}

// The one casing rule: names, titles and captions (one or two words: "LEVEL 5", "TRY AGAIN",
// "POGO DRILL") are in capitals; anything longer is a sentence, capital first, then lower case.
// The developers' control panel is a tool, not part of what a player sees.
bool followsTheCasingRule(const std::string& text) {
  std::vector<std::string> words;
  std::string word;
  for (char c : text + ' ') {
    if (c == ' ') {
      if (!word.empty()) words.push_back(word);
      word.clear();
    } else {
      word += c;
    }
  }
  auto hasLower = [](const std::string& w) { return std::any_of(w.begin(), w.end(), [](char c) { return std::islower(static_cast<unsigned char>(c)); }); };
  auto hasUpper = [](const std::string& w) { return std::any_of(w.begin(), w.end(), [](char c) { return std::isupper(static_cast<unsigned char>(c)); }); };
  if (words.size() <= 2) return std::none_of(words.begin(), words.end(), hasLower);
  if (!std::isupper(static_cast<unsigned char>(words.front().front()))) return false;
  return std::none_of(words.begin() + 1, words.end(), hasUpper) && hasLower(words.front());
}

TEST(InterfaceCasingTest, TheRuleTellsTitlesFromSentences) {
  for (const char* good : {"LEVEL 5", "TUTORIAL", "TRY AGAIN", "GOT IT!", "X3", "999.9K", "Aim at the balls",
                           "Shake the balls loose!"})
    EXPECT_TRUE(followsTheCasingRule(good)) << good;
  for (const char* bad : {"Level 1", "Tutorial", "Item Name", "HOLD, DRAG UP AND RELEASE", "Tap The Stars"})
    EXPECT_FALSE(followsTheCasingRule(bad)) << bad;
}

TEST(InterfaceCasingTest, EveryTextThePlayerSeesFollowsOneCasingRule) {
  test::GameplayWorld world;
  std::vector<std::pair<std::string, std::string>> texts;  // where, text
  for (const auto& entry : std::filesystem::recursive_directory_iterator(std::filesystem::path(DIGFALL_CONTENT_DIR) / "templates")) {
    if (entry.path().extension() != ".json" || entry.path().filename() == "DebugPanel.json") continue;
    std::string path = std::filesystem::relative(entry.path(), DIGFALL_CONTENT_DIR).generic_string();
    engine::GameObject* holder = world.makeUi("Holder");
    holder->setActive(false);
    engine::GameObject* root = engine::instantiate(world.assets.load<engine::Template>(path), &holder->transform());
    ASSERT_NE(root, nullptr) << path;
    for (engine::Text* label : root->getComponentsInChildren<engine::Text>(true))
      texts.emplace_back(path + " " + pathOf(label->transform(), root->transform()), label->text());
  }
  for (const auto& [file, runTime] : kRunTimeTexts)
    for (const auto& [label, values] : runTime)
      for (const std::string& value : values) texts.emplace_back(file + " " + label + " (run time)", value);
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(DIGFALL_CONTENT_DIR) / "data/tutorials")) {
    std::ifstream in(entry.path());
    nlohmann::json fields = nlohmann::json::parse(in)["fields"];
    texts.emplace_back(entry.path().filename().string() + " itemName", fields["itemName"]);
    texts.emplace_back(entry.path().filename().string() + " description", fields["description"]);
  }
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(DIGFALL_CONTENT_DIR) / "localization")) {
    std::ifstream in(entry.path());
    std::string row;
    while (std::getline(in, row))
      if (auto comma = row.find(','); comma != std::string::npos)
        texts.emplace_back(entry.path().filename().string() + " " + row.substr(0, comma), row.substr(comma + 1));
  }
  texts.emplace_back("LevelManager::levelTitle", LevelManager::levelTitle(1, true));
  texts.emplace_back("LevelManager::levelTitle", LevelManager::levelTitle(12, false));

  ASSERT_GT(texts.size(), 50u);
  for (const auto& [where, text] : texts) {
    if (text.empty()) continue;
    EXPECT_TRUE(followsTheCasingRule(text)) << where << ": \"" << text << "\"";
  }
}

// The HUD of the game's own canvas, laid out at every window shape: its labels fit their boxes and
// no two of its elements overlap (the level's title stays clear of the money counter and the
// pause button). The top bar is the backdrop of the top row and the touch blocker lies under the
// play field, both by design; the hints beside the shake and switch buttons show only while
// nothing else is pressed.
class HudLayoutTest : public test::WindowShapeWorld {};

TEST_P(HudLayoutTest, HudLabelsFitAndNoTwoHudElementsOverlap) {
  // Under an inactive holder, so nothing wakes: the test lays out, nothing runs.
  engine::GameObject* holder = makeUi("Holder");
  holder->setActive(false);
  engine::GameObject* canvasObject =
      engine::instantiate(assets.load<engine::Template>("templates/ui/GameCanvas.json"), &holder->transform());
  ASSERT_NE(canvasObject, nullptr);
  auto* canvas = canvasObject->getComponent<engine::Canvas>();
  ASSERT_NE(canvas, nullptr);
  canvas->refresh();
  engine::Transform* hud = canvasObject->transform().find("HUD");
  ASSERT_NE(hud, nullptr);

  struct Box {
    std::string name;
    float left, bottom, right, top;
  };
  std::vector<Box> boxes;
  for (engine::Transform* child : hud->children()) {
    const std::string& name = child->gameObject().name();
    if (name == "TouchBlocker" || name == "TopBar") continue;
    auto* rect = dynamic_cast<engine::RectTransform*>(child);
    ASSERT_NE(rect, nullptr) << name;
    Box box{name, 1e9f, 1e9f, -1e9f, -1e9f};
    for (engine::Vector3 corner : rect->worldCorners()) {
      box.left = std::min(box.left, corner.x), box.right = std::max(box.right, corner.x);
      box.bottom = std::min(box.bottom, corner.y), box.top = std::max(box.top, corner.y);
    }
    EXPECT_GE(box.left, -0.5f) << name;
    EXPECT_LE(box.right, float(screen.width) + 0.5f) << name;
    boxes.push_back(box);
  }
  ASSERT_GE(boxes.size(), 8u) << "the HUD's elements were found";
  for (std::size_t i = 0; i < boxes.size(); ++i)
    for (std::size_t j = i + 1; j < boxes.size(); ++j) {
      const Box& a = boxes[i];
      const Box& b = boxes[j];
      const bool overlap = a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
      EXPECT_FALSE(overlap) << a.name << " (" << a.left << ".." << a.right << ", " << a.bottom << ".." << a.top
                            << ") overlaps " << b.name << " (" << b.left << ".." << b.right << ", " << b.bottom
                            << ".." << b.top << ")";
    }

  for (engine::Text* label : hud->gameObject().getComponentsInChildren<engine::Text>(true)) {
    std::vector<std::string> texts = {label->text()};
    const auto& runTime = kRunTimeTexts.at("templates/ui/GameCanvas.json");
    if (auto found = runTime.find(pathOf(label->transform(), canvasObject->transform())); found != runTime.end())
      texts.insert(texts.end(), found->second.begin(), found->second.end());
    for (const std::string& text : texts) {
      label->setText(text);
      EXPECT_TRUE(label->layout().fits) << pathOf(label->transform(), canvasObject->transform()) << ": \"" << text
                                        << "\"";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(WindowShapes, HudLayoutTest, ::testing::ValuesIn(test::kWindowShapes),
                         [](const auto& shape) { return test::shapeName(shape.param); });

INSTANTIATE_TEST_SUITE_P(PortraitSizes, TextFitTest,
                         ::testing::Values(engine::ScreenSize{540, 960}, engine::ScreenSize{1080, 1920}),
                         [](const auto& size) { return test::shapeName(size.param); });

}  // namespace
