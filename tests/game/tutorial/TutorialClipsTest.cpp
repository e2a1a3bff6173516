#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "engine/EngineTypes.h"
#include "engine/render/SpriteAsset.h"
#include "engine/serial/AssetStore.h"
#include "engine/serial/TypeRegistry.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoClipCache.h"
#include "engine/video/VideoDecoder.h"
#include "framework/FrameworkTypes.h"
#include "game/GameTypes.h"
#include "game/data/VideoTutorialDataSO.h"
#include "tests/game/tutorial/VideoTutorialPopupFixture.h"

namespace {

using tutorialtest::VideoTutorialPopupFixture;

const char* const kTools[] = {"Drill", "DoubleDrill", "PogoDrill", "Bomb", "Grenade", "DirectionalDrill"};

// Each tool's tutorial asset names its icon and its committed clip, and the clip is what the
// popup expects: portrait, small, a few seconds, decodable by the engine.
TEST(TutorialClips, EveryToolHasAnAssetWithItsIconAndAPlayableClip) {
  engine::TypeRegistry types;
  engine::registerEngineTypes(types);
  Vorn::registerFrameworkTypes(types);
  digfall::registerGameTypes(types);
  std::string errors;
  engine::AssetStore assets(DIGFALL_CONTENT_DIR, types, [&](std::string_view e) { errors += std::string(e) + "\n"; });
  engine::VideoClipCache videos(DIGFALL_CONTENT_DIR);
  assets.addProvider("video/", [&](std::string_view path) -> engine::Asset* { return videos.load(path); });
  for (const char* tool : kTools) {
    SCOPED_TRACE(tool);
    auto tutorial = assets.load<VornCore::VideoTutorialDataSO>(std::string("data/tutorials/") + tool + ".json");
    ASSERT_TRUE(tutorial);
    EXPECT_TRUE(tutorial->itemIcon) << "the icon's sprite";
    ASSERT_TRUE(tutorial->videoClip);
    EXPECT_EQ(tutorial->videoClip->width(), 270);
    EXPECT_EQ(tutorial->videoClip->height(), 480);
    EXPECT_GE(tutorial->videoClip->length(), 3.0);
    EXPECT_LE(tutorial->videoClip->length(), 8.0);
    EXPECT_LT(std::filesystem::file_size(tutorial->videoClip->file()), 512u * 1024u);

    std::string why;
    auto decoder = engine::VideoDecoder::open(tutorial->videoClip->file(), &why);
    ASSERT_TRUE(decoder) << why;
    auto frame = decoder->next();
    ASSERT_TRUE(frame) << decoder->error();
    EXPECT_EQ(frame->rgba.size(), std::size_t(270 * 480 * 4));
  }
  EXPECT_EQ(errors, "");
}

// The popup on the driven clock with a committed clip: the clip plays, looping, once the video
// group has faded in, and its pictures reach the screen image.
TEST_F(VideoTutorialPopupFixture, PlaysTheClipOnItsScreen) {
  std::unique_ptr<engine::VideoClip> clip = engine::VideoClip::load(DIGFALL_CONTENT_DIR, "video/Drill.webm");
  ASSERT_TRUE(clip);
  tutorial.videoClip = clip.get();
  popup->show(&tutorial, 0.3f);
  seconds(4.9f);
  EXPECT_FALSE(player->isPlaying()) << "the clip waits for its group's fade";
  seconds(0.2f);
  ASSERT_TRUE(player->isPlaying());
  EXPECT_TRUE(player->isLooping());
  auto* shown = dynamic_cast<engine::SpriteAsset*>(screenImage->sprite.get());
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->sprite().loaded, player->texture());

  // The decoder runs on its own thread: give it real time to hand over a picture.
  auto lit = [&] {
    for (std::uint8_t byte : player->texture()->pixels())
      if (byte != 0 && byte != 255) return true;
    return false;
  };
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!lit() && std::chrono::steady_clock::now() < deadline) {
    frames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  EXPECT_TRUE(lit()) << "a decoded picture reached the screen's texture";
}

// A player the container does not hold (one feeding a texture from elsewhere in the scene) is
// not stopped by the container going off: hiding stops it all the same.
TEST_F(VideoTutorialPopupFixture, HidingStopsTheClipWhereverItsPlayerIs) {
  std::unique_ptr<engine::VideoClip> clip = engine::VideoClip::load(DIGFALL_CONTENT_DIR, "video/Drill.webm");
  ASSERT_TRUE(clip);
  engine::VideoPlayer* outside = makeUi("Decoder", &popup->transform())->addComponent<engine::VideoPlayer>();
  outside->setPlayOnAwake(false);
  engine::setField(*popup, "_videoPlayer", refTo(*outside));
  tutorial.videoClip = clip.get();
  tutorial.showUnlockItem = false;
  popup->show(&tutorial, 0.3f);
  seconds(3.65f);
  ASSERT_TRUE(outside->isPlaying());
  ASSERT_TRUE(pressable());
  popup->onGotIt();
  EXPECT_FALSE(container->activeSelf());
  EXPECT_FALSE(outside->isPlaying()) << "a hidden popup's clip stops";
}

}  // namespace
