// The client's sound start-up reads the scene BGM fades from the package it boots from.
#include <gtest/gtest.h>

#include <string>

#include "EngineFixture.h"
#include "engine/audio/AudioEngine.h"
#include "system/Statics.h"
#include "tarsk/loader/Loader.h"
#include "tarsk/loader/StorageManager.h"
#include "tarsk/loader/content/ContentPackage.h"
#include "tarsk/sound/ClientSound.h"
#include "tarsk/sound/SoundManager.h"

namespace Tarsk {
namespace {

// One package to boot from, and whether its fade settings should be accepted.
struct FadeCase {
  const char* label;
  std::string file;  // the package's fade settings; empty: none shipped
  bool loaded;
};

class ClientSoundFadeTest : public ::Testing::EngineTest, public ::testing::WithParamInterface<FadeCase> {
 protected:
  // StartClientSound fills process-wide statics and initializes the audio engine, so both are
  // undone before the next case.
  void TearDown() override {
    System::Statics::ResetAll();
    Engine::Audio::AudioEngine::Finalize();
    EngineTest::TearDown();
  }
};

TEST_P(ClientSoundFadeTest, TheFadesComeFromThePackageOrFallBackToTheGroupDefault) {
  const auto& c = GetParam();
  const auto package = root / "package";
  std::filesystem::create_directories(package);
  // For the missing file nothing is written, so loading fails on the absent path.
  if (!c.file.empty())
    Content::WriteFileAtomic(package / Sound::kBgmFadeSettingsFile, std::vector<std::uint8_t>(c.file.begin(), c.file.end()));
  // Must come before the start, which builds the path of the fade file from the content root.
  Loader::SetContentRoot(package);
  Sound::StartClientSound(true);
  // A storage clearing can take the banks out of the player before it deletes their files.
  EXPECT_TRUE(StorageManager::IsSoundReleaseInstalled());
  const auto fades = SoundManager::BgmFadeSceneSettings();
  EXPECT_EQ(fades != nullptr, c.loaded);
  // A refused file costs exactly one warning and leaves the settings null; the start itself still
  // completes.
  EXPECT_EQ(CountLogs(Engine::LogType::Warning), c.loaded ? 0u : 1u);
  if (!fades) return;
  // Starting from -1 shows that the lookup really writes both values.
  std::int32_t fadeIn = -1, fadeOut = -1;
  fades->GetSoundFadeTime("HomeScene", fadeIn, fadeOut);
  EXPECT_EQ(std::make_pair(fadeIn, fadeOut), std::make_pair(1500, 800));
  // The file has no entry for this scene, so the default pair of 700 and 900 applies.
  fades->GetSoundFadeTime("ShopScene", fadeIn, fadeOut);
  EXPECT_EQ(std::make_pair(fadeIn, fadeOut), std::make_pair(700, 900));
}

const std::string kShipped =
    R"({"default": {"fade_in_ms": 700, "fade_out_ms": 900}, "scenes": {"HomeScene": {"fade_in_ms": 1500, "fade_out_ms": 800}}})";

// The cases without a valid file cover absence, broken JSON and values out of range. The last one
// appends 1048576 spaces to the accepted text, which is still valid JSON, so only its size can be
// the reason for refusing it.
INSTANTIATE_TEST_SUITE_P(
    Package, ClientSoundFadeTest,
    ::testing::Values(FadeCase{"Shipped", kShipped, true}, FadeCase{"Missing", "", false},
                      FadeCase{"NotJson", "{\"default\": ", false},
                      FadeCase{"OutOfRange", R"({"default": {"fade_in_ms": 600001}})", false},
                      FadeCase{"Negative", R"({"scenes": {"HomeScene": {"fade_out_ms": -1}}})", false},
                      FadeCase{"LargerThanOneMiB", kShipped + std::string(1 << 20, ' '), false}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace Tarsk
