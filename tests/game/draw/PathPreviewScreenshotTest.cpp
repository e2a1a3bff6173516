// What a player sees while aiming: the preview's dots must show over solid ground, not only in
// the holes, or a pogo drill's bounce can only be guessed.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "game/draw/DrawPathService.h"
#include "game/draw/PogoDrillDrawModule.h"
#include "support/HeadlessGame.h"
#include "support/SavedProgress.h"
#include "support/TempFolder.h"

namespace {

struct Pixel {
  int r, g, b;
};

Pixel at(const std::vector<std::uint8_t>& pixels, int x, int y) {
  const int w = engine::Screen::width(), h = engine::Screen::height();
  if (x < 0 || y < 0 || x >= w || y >= h) return {-1, -1, -1};
  const std::uint8_t* p = &pixels[(std::size_t(y) * std::size_t(w) + std::size_t(x)) * 4];
  return {p[0], p[1], p[2]};
}

// The ground's lit face: a warm brown.
bool ground(Pixel p) { return p.r > 110 && p.r < 160 && p.g > 65 && p.g < 110 && p.b > 30 && p.b < 70; }
// A preview dot: near white.
bool dot(Pixel p) { return p.r > 200 && p.g > 200 && p.b > 200; }

// Level 9: the pogo drill held and tilted right, as its script aims it, and not released.
std::string aimPogoAtLevel9() {
  std::string script = "150 down 0.5 0.656\n153 up 0.5 0.656\n700 down 0.5 0.88\n703 up 0.5 0.88\n760 down 0.5 0.7\n";
  for (int i = 1; i <= 20; ++i) {
    char line[64];
    std::snprintf(line, sizeof line, "%d move %.4f 0.7\n", 760 + i, 0.5 + 0.375 * i / 20.0);
    script += line;
  }
  return script;
}

TEST(PathPreviewScreenshot, ThePogoDrillsDotsShowOverSolidGround) {
  test::TempFolder files;
  const auto play = files.write("play.txt", aimPogoAtLevel9());
  test::HeadlessGame game("Start", play.string(), [](const test::TempFolder& data) {
    ASSERT_TRUE(test::writeProgress(data, 9, 2));
  });
  ASSERT_TRUE(game.started());
  game.runFrames(800);
  if (!game.app().renderer()) GTEST_SKIP() << "SDL's software renderer cannot be created here";

  auto* service = VornCore::DrawPathService::instance();
  ASSERT_NE(service, nullptr);
  auto* module = service->bringModule<VornCore::PogoDrillDrawModule>();
  ASSERT_NE(module, nullptr);
  ASSERT_GT(module->shownCount(), 20) << "the pogo drill is aimed";
  const engine::Camera* camera = engine::Camera::main();
  ASSERT_NE(camera, nullptr);

  ASSERT_TRUE(game.app().renderer()->saveScreenshot(game.dataFolder() / "pogo.png"));
  const std::vector<std::uint8_t> pixels = game.app().renderer()->readPixels();
  const int height = engine::Screen::height();
  const int clear = engine::Screen::width() / 45;  // a little more than a dot's radius
  int overGround = 0, shownOverGround = 0;
  for (const auto& piece : module->objects()) {
    if (!piece || !piece->gameObject().activeSelf()) continue;
    engine::Vector3 s = camera->worldToScreenPoint(piece->position());
    int x = int(s.x), y = height - 1 - int(s.y);
    bool surrounded = ground(at(pixels, x - clear, y)) && ground(at(pixels, x + clear, y)) &&
                      ground(at(pixels, x, y - clear)) && ground(at(pixels, x, y + clear));
    if (!surrounded) continue;
    ++overGround;
    if (dot(at(pixels, x, y))) ++shownOverGround;
  }
  EXPECT_GE(overGround, 8) << "most of the path crosses solid ground";
  EXPECT_EQ(shownOverGround, overGround) << "every dot over the ground is drawn on it";
}

}  // namespace
