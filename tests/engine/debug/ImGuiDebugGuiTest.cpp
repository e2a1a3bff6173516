#include "engine/debug/ImGuiDebugGui.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/services/Log.h"
#include "tests/engine/render/RenderFixture.h"

namespace {

SDL_Event keyEvent(Uint32 type, SDL_Keycode key, bool repeat = false) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = key;
  e.key.repeat = repeat ? 1 : 0;
  return e;
}

SDL_Event textEvent(const char* text) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  std::strncpy(e.text.text, text, sizeof(e.text.text) - 1);
  return e;
}

class ImGuiDebugGuiTest : public test::RenderFixture {
 protected:
  void SetUp() override {
    RenderFixture::SetUp();
    if (IsSkipped()) return;
    gui = engine::ImGuiDebugGui::create(*renderer, nullptr);
    ASSERT_TRUE(gui);
  }
  void TearDown() override {
    gui.reset();
    RenderFixture::TearDown();
  }

  std::unique_ptr<engine::ImGuiDebugGui> gui;
};

TEST_F(ImGuiDebugGuiTest, DrawsAFrameOnTheSoftwareRendererAndBindsItself) {
  EXPECT_EQ(engine::DebugGui::current(), gui.get());
  runtime.frame(1.f / 60.f);
  EXPECT_EQ(gui->lastFrameVertices(), 0) << "the console is hidden by default";

  // Debug tools reach the same console through the bound GUI.
  ASSERT_EQ(engine::DebugGui::current()->logConsole(), &gui->console());
  engine::DebugGui::current()->logConsole()->setVisible(true);
  for (int i = 0; i < 2; ++i) runtime.frame(1.f / 60.f);
  EXPECT_GT(gui->lastFrameVertices(), 0);
  // The console's window covers the top left of an otherwise black frame.
  EXPECT_NE(pixelAt(20, kSize.height - 1 - 50), (std::array<int, 4>{0, 0, 0, 255}));

  gui.reset();
  EXPECT_EQ(engine::DebugGui::current(), nullptr);
  runtime.frame(1.f / 60.f);  // its overlay passes went with it
}

TEST_F(ImGuiDebugGuiTest, DrawTextureFillsTheBoxFromTheTopLeft) {
  const std::vector<std::uint8_t> blue = {0, 0, 255, 255};
  auto texture = engine::Texture::fromPixels(1, 1, blue);
  // Boxes are given before the frame opens, as a component's update would.
  gui->drawTexture({10.f, 10.f, 20.f, 20.f}, texture.get(), engine::Color::white());
  gui->drawTexture({60.f, 100.f, 20.f, 20.f}, nullptr, {1.f, 0.f, 0.f, 1.f});
  runtime.frame(1.f / 60.f);
  EXPECT_EQ(pixelAt(20, kSize.height - 1 - 20), (std::array<int, 4>{0, 0, 255, 255}));
  EXPECT_EQ(pixelAt(70, kSize.height - 1 - 110), (std::array<int, 4>{255, 0, 0, 255}));

  // Each box shows for one frame only; a texture gone before the frame draws nothing.
  gui->drawTexture({10.f, 10.f, 20.f, 20.f}, texture.get(), engine::Color::white());
  texture.reset();
  runtime.frame(1.f / 60.f);
  EXPECT_EQ(pixelAt(20, kSize.height - 1 - 20), (std::array<int, 4>{0, 0, 0, 255}));
  EXPECT_EQ(pixelAt(70, kSize.height - 1 - 110), (std::array<int, 4>{0, 0, 0, 255}));
}

TEST_F(ImGuiDebugGuiTest, BackquoteTogglesTheConsoleAndStaysWithTheGui) {
  ASSERT_FALSE(gui->console().visible());
  EXPECT_TRUE(gui->handleEvent(keyEvent(SDL_KEYDOWN, SDLK_BACKQUOTE)));
  EXPECT_TRUE(gui->console().visible());
  EXPECT_TRUE(gui->handleEvent(keyEvent(SDL_KEYDOWN, SDLK_BACKQUOTE, true))) << "a held key does not flicker";
  EXPECT_TRUE(gui->console().visible());
  EXPECT_TRUE(gui->handleEvent(keyEvent(SDL_KEYUP, SDLK_BACKQUOTE)));
  EXPECT_TRUE(gui->handleEvent(textEvent("`"))) << "the character stays out of the filter field";
  EXPECT_TRUE(gui->handleEvent(keyEvent(SDL_KEYDOWN, SDLK_BACKQUOTE)));
  EXPECT_FALSE(gui->console().visible());

  // Nothing of the GUI has the keyboard, so other keys and every release are the game's.
  runtime.frame(1.f / 60.f);
  EXPECT_FALSE(gui->handleEvent(keyEvent(SDL_KEYDOWN, SDLK_a)));
  EXPECT_FALSE(gui->handleEvent(keyEvent(SDL_KEYUP, SDLK_a)));
}

TEST_F(ImGuiDebugGuiTest, ConsoleFrameWithManyLinesAndAFilterDraws) {
  for (int i = 0; i < 50; ++i) engine::Log::warning("[ImGuiDebugGuiTest] line " + std::to_string(i));
  gui->console().setVisible(true);
  gui->console().setFilter("line 4");
  for (int i = 0; i < 3; ++i) runtime.frame(1.f / 60.f);
  EXPECT_GT(gui->lastFrameVertices(), 0);
}

}  // namespace
