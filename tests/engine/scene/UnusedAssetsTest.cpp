/*
 * Loads pictures and sounds through two caches, gives some of them holders of different kinds, and
 * checks which ones a release frees. A shared_ptr keeps a picture, and a component's field keeps a
 * sound even on an inactive object, while a Ref in a local variable keeps nothing. The holders
 * must be in place before the first release, because the later checks and reloads look at the
 * state it left.
 */
#include "engine/scene/UnusedAssets.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClipCache.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/serial/Archive.h"
#include "engine/services/Log.h"
#include "support/TempFolder.h"
#include "support/WavFile.h"

namespace {

// A component that keeps a sound only through its field list, as content components do.
struct SoundHolder : engine::Component {
  engine::Ref<engine::AudioClip> clip;
  void serialize(engine::Archive& ar) override { ar("clip", clip); }
};

TEST(UnusedAssetsTest, FreesOnlyWhatNothingHoldsAndReloadsItLater) {
  test::TempFolder content;
  const std::array<std::uint8_t, 4> pixel{255, 0, 0, 255};
  std::filesystem::create_directories(content.path() / "pictures");
  for (const char* name : {"Held", "Dropped"})
    ASSERT_TRUE(engine::writePng(content.path() / "pictures" / (std::string(name) + ".png"), 1, 1, pixel));
  for (const char* name : {"Held", "Inactive", "Dropped"})
    test::writeWav(content.path() / "audio" / (std::string(name) + ".wav"), 1, 22050, 16, {0, 0, 0, 0});

  engine::SceneRuntime runtime;
  engine::TextureCache textures(content.path());
  engine::AudioClipCache sounds(content.path());
  engine::UnusedAssets unused(runtime, nullptr, {&textures, &sounds, nullptr});

  std::shared_ptr<engine::Texture> held = textures.load("pictures/Held.png");
  // The shared_ptr is a temporary that ends with this statement, so only the id is left to ask
  // later whether the picture still lives.
  const engine::ObjectId droppedPicture = textures.load("pictures/Dropped.png")->id();
  runtime.createObject("Active")->addComponent<SoundHolder>()->clip = sounds.load("Audio/Held");
  engine::GameObject* hidden = runtime.createObject("Hidden");
  hidden->addComponent<SoundHolder>()->clip = sounds.load("Audio/Inactive");
  // Audio/Inactive is not in the list expected from the release, so switching an object off must
  // not let go of what its components hold.
  hidden->setActive(false);
  engine::Ref<engine::AudioClip> dropped = sounds.load("Audio/Dropped");
  {
    engine::Log::Capture quiet;
    EXPECT_EQ(sounds.load("Audio/Missing"), nullptr);
  }

  // The names are the paths given to load, pictures first, in the order the caches were passed to
  // the constructor.
  EXPECT_EQ(unused.release(), (std::vector<std::string>{"pictures/Dropped.png", "Audio/Dropped"}));
  EXPECT_FALSE(engine::Object::alive(droppedPicture));
  EXPECT_FALSE(dropped) << "a freed sound reads as empty to whoever still names it";
  EXPECT_TRUE(runtime.findObjectOfType<SoundHolder>()->clip);
  EXPECT_EQ(textures.load("pictures/Held.png"), held);

  // A second release finds nothing; a freed asset loads again from its file.
  EXPECT_TRUE(unused.release().empty());
  EXPECT_NE(sounds.load("Audio/Dropped"), nullptr);
  engine::Log::Capture log;
  EXPECT_EQ(sounds.load("Audio/Missing"), nullptr);
  EXPECT_TRUE(log.lines().empty()) << "a failed path is still remembered";
}

}  // namespace
