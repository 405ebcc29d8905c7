/*
 * Exercises both forms of the settings load: the one that reads a file under a given root, and the
 * one that goes through the asset loader and needs frames to run. The tests write a JSON asset,
 * load it and read the static accessors, checking how often callers are called back and which
 * values hold afterwards. The loaded instance is shared by the whole process, so these tests count
 * on starting with nothing loaded. The last test parses the sample's asset without either load.
 */
#include "lumeva/live/LiveSettings.h"

#include <gtest/gtest.h>

#include <fstream>

#include "EngineFixture.h"
#include "tarsk/loader/Loader.h"

namespace Lumeva::Scenes::Live {
namespace {

class LiveSettingsLoad : public Testing::EngineTest {
 protected:
  void Write(const std::string& text) {
    std::filesystem::create_directories(root / "BundleObjects/Live");
    // Opening the stream truncates the file, so each call replaces the whole asset; the temporary
    // closes at the end of the statement, before a load reads it.
    std::ofstream(root / LiveSettings::kAssetPath) << text;
  }
  // Reads the count as soon as Load returns, so it suits only the form that calls back before
  // returning; a late callback would count as 0.
  int LoadCount(bool want) {
    int calls = 0;
    LiveSettings::Load(root, [&](bool ok) {
      EXPECT_EQ(ok, want);
      ++calls;
    });
    return calls;
  }
};

TEST_F(LiveSettingsLoad, DefaultsUntilLoaded) {
  EXPECT_FALSE(LiveSettings::IsLoaded());
  EXPECT_EQ(LiveSettings::NoteDataPath(), "BundleObjects/NoteData/{0}.asset");
  EXPECT_EQ(LiveSettings::AlertLife(), 500);
  EXPECT_FLOAT_EQ(LiveSettings::FlickStackTime(), 0.1f);
  EXPECT_FLOAT_EQ(LiveSettings::HigherBrightnessLaneBackground(), -0.15f);
  EXPECT_EQ(LiveSettings::SkeletonCharacterDefaultPattern(), "Uniform_Winter");
  EXPECT_EQ(LiveSettings::RetireWipePlayListId(), 3u);
}

TEST_F(LiveSettingsLoad, LoadsOnceAndKeepsAbsentDefaults) {
  Write(R"({"m_AlertLife":300,"m_NoteDataPath":"charts/{0}.json"})");
  EXPECT_EQ(LoadCount(true), 1);
  EXPECT_EQ(LiveSettings::AlertLife(), 300);
  EXPECT_EQ(LiveSettings::NoteDataPath(), "charts/{0}.json");
  EXPECT_EQ(LiveSettings::CutinSkillMax(), 6);
  // The file now holds 1, so the 300 below shows that it was not applied again.
  Write(R"({"m_AlertLife":1})");
  EXPECT_EQ(LoadCount(true), 1);  // later loads complete at once with the first copy
  EXPECT_EQ(LiveSettings::AlertLife(), 300);
}

TEST_F(LiveSettingsLoad, MissingOrBadAssetFailsOnceAndKeepsDefaults) {
  // Nothing is written yet: this is the missing-file case.
  EXPECT_EQ(LoadCount(false), 1);
  // In turn: cut-off JSON, text for a number, a number past the 32-bit maximum of 2147483647, a
  // chart path without "{0}", and a boolean for a float.
  for (const char* bad : {"{", R"({"m_AlertLife":"x"})", R"({"m_AlertLife":5000000000})",
                          R"({"m_NoteDataPath":"charts/fixed.json"})", R"({"m_FlickStackTime":true})"}) {
    Write(bad);
    EXPECT_EQ(LoadCount(false), 1) << bad;
    EXPECT_FALSE(LiveSettings::IsLoaded());
    EXPECT_EQ(LiveSettings::AlertLife(), 500);
  }
  ASSERT_FALSE(logs.empty());
  EXPECT_NE(logs.back().message.find("LiveSettings.asset"), std::string::npos);
  // An object without keys is valid: it counts as loaded, with every value at its default.
  Write("{}");
  EXPECT_EQ(LoadCount(true), 1);  // a later call tries again
}

// The client's form: through the asset loader (here the content root, as without a package).
class LiveSettingsLoader : public Testing::EngineTest {
 protected:
  void SetUp() override {
    Testing::EngineTest::SetUp();
    Tarsk::Loader::Construct();
  }
  void Write(const std::string& text) {
    const auto path = Tarsk::Loader::ContentRoot() / LiveSettings::kAssetPath;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
  }
  // Starts `callers` loads at once and runs frames until all have been called back.
  std::vector<int> LoadTogether(int callers) {
    // Sized up front and not grown afterwards, because the callbacks hold references to its
    // elements.
    std::vector<int> calls(static_cast<std::size_t>(callers), 0);
    for (auto& c : calls) LiveSettings::Load(System::Action<>([&c] { ++c; }));
    // A callback that has not come within these 30 frames shows up as a 0 in the result.
    Frames(30);
    return calls;
  }
};

TEST_F(LiveSettingsLoader, EveryCallerIsCalledBackOnceWithTheAssetsValues) {
  Write(R"({"m_AlertLife":300,"m_FlickStackTime":0.25,"m_NoteDataPath":"Charts/{0}.json"})");
  EXPECT_EQ(LoadTogether(3), std::vector<int>({1, 1, 1}));
  ASSERT_TRUE(LiveSettings::IsLoaded());
  EXPECT_EQ(LiveSettings::AlertLife(), 300);
  EXPECT_FLOAT_EQ(LiveSettings::FlickStackTime(), 0.25f);
  EXPECT_EQ(LiveSettings::NoteDataPath(), "Charts/{0}.json");
  Write(R"({"m_AlertLife":1})");
  int again = 0;
  LiveSettings::Load(System::Action<>([&] { ++again; }));  // loaded: at once, the first copy kept
  // No frame runs in between, so this proves the callback came from inside Load.
  EXPECT_EQ(again, 1);
  EXPECT_EQ(LiveSettings::AlertLife(), 300);
}

TEST_F(LiveSettingsLoader, AMissingOrBadAssetCallsBackWithTheDefaults) {
  EXPECT_EQ(LoadTogether(2), std::vector<int>({1, 1}));
  EXPECT_FALSE(LiveSettings::IsLoaded());
  EXPECT_EQ(LiveSettings::NoteDataPath(), "BundleObjects/NoteData/{0}.asset");
  EXPECT_EQ(LiveSettings::AlertLife(), 500);
  EXPECT_FLOAT_EQ(LiveSettings::FlickStackTime(), 0.1f);
  EXPECT_GE(CountLogs(Engine::LogType::Error), 1u);
  Write(R"({"m_NoteDataPath":"Charts/fixed.json"})");
  EXPECT_EQ(LoadTogether(1), std::vector<int>({1}));
  EXPECT_FALSE(LiveSettings::IsLoaded());
  Write(R"({"m_AlertLife":250})");  // a later call tries again
  EXPECT_EQ(LoadTogether(1), std::vector<int>({1}));
  EXPECT_EQ(LiveSettings::AlertLife(), 250);
}

// The sample's asset: the package's charts at "Charts/<file>.json", the tuning values of the game.
TEST(SampleLiveSettings, PointAtThePackagesChartsAndKeepTheTuning) {
  std::ifstream in(std::string(LUMEVA_CONTENT_DIR) + "/settings/" + LiveSettings::kAssetPath, std::ios::binary);
  ASSERT_TRUE(in);
  // Parse throws on a bad value, which fails the test here.
  const LiveSettings s = LiveSettings::Parse(std::string(std::istreambuf_iterator<char>(in), {}), "sample");
  EXPECT_EQ(s.m_NoteDataPath, "Charts/{0}.json");
  EXPECT_EQ(s.m_AlertLife, 500);
  EXPECT_FLOAT_EQ(s.m_FlickStackTime, 0.1f);
}

}  // namespace
}  // namespace Lumeva::Scenes::Live
