#include "lumeva/live/LiveSettings.h"

#include <gtest/gtest.h>

#include <fstream>

#include "EngineFixture.h"

namespace Lumeva::Scenes::Live {
namespace {

class LiveSettingsLoad : public Testing::EngineTest {
 protected:
  void Write(const std::string& text) {
    std::filesystem::create_directories(root / "BundleObjects/Live");
    std::ofstream(root / LiveSettings::kAssetPath) << text;
  }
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
  Write(R"({"m_AlertLife":1})");
  EXPECT_EQ(LoadCount(true), 1);  // later loads complete at once with the first copy
  EXPECT_EQ(LiveSettings::AlertLife(), 300);
}

TEST_F(LiveSettingsLoad, MissingOrBadAssetFailsOnceAndKeepsDefaults) {
  EXPECT_EQ(LoadCount(false), 1);
  for (const char* bad : {"{", R"({"m_AlertLife":"x"})", R"({"m_AlertLife":5000000000})",
                          R"({"m_NoteDataPath":"charts/fixed.json"})", R"({"m_FlickStackTime":true})"}) {
    Write(bad);
    EXPECT_EQ(LoadCount(false), 1) << bad;
    EXPECT_FALSE(LiveSettings::IsLoaded());
    EXPECT_EQ(LiveSettings::AlertLife(), 500);
  }
  ASSERT_FALSE(logs.empty());
  EXPECT_NE(logs.back().message.find("LiveSettings.asset"), std::string::npos);
  Write("{}");
  EXPECT_EQ(LoadCount(true), 1);  // a later call tries again
}

}  // namespace
}  // namespace Lumeva::Scenes::Live
