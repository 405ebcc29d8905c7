/*
 * Checks loading the defaults asset and installing it as the starting option set, using real files
 * in a resources folder under the fixture's root. The fixture points the application's resources
 * path there and afterwards resets both the path and the registered defaults, which outlast a
 * single test. The cases cover a partial asset, unusable ones, a first start and the shipped
 * asset.
 */
#include "lumeva/options/OptionValueSettings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "EngineFixture.h"
#include "system/Json.h"
#include "tarsk/data/save/SaveDataUtil.h"

namespace Lumeva {
namespace {

namespace fs = std::filesystem;
using Tarsk::Data::SaveData::OptionSaveData;

class OptionValueSettingsTest : public ::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    before = Engine::Application::resourcesPath();
    resources = root / "res";
    fs::create_directories(resources);
    Engine::Application::SetResourcesPath(resources);
  }
  void TearDown() override {
    // Drops whatever set a test installed; otherwise a later test would start from it instead of
    // the construction defaults.
    OptionSaveData::SetDefaultOptionData(std::nullopt);
    Engine::Application::SetResourcesPath(before);
    EngineTest::TearDown();
  }
  void WriteAsset(const std::string& text) { std::ofstream(resources / "OptionDefaultSettings.asset") << text; }
  fs::path before, resources;
};

TEST_F(OptionValueSettingsTest, TheAssetsKeysOverTheConstructionDefaults) {
  WriteAsset(R"({"m_Data":{"m_rhythmIconSpeed_Normal":6.5,"m_bgmVolume":0.3,"m_isInfoPaymentAlert":false}})");
  const auto settings = OptionValueSettings::LoadResource(OptionValueSettings::DefaultSettingsName);
  ASSERT_TRUE(settings);
  EXPECT_FLOAT_EQ(settings->m_Data.RhythmIconSpeedNormal(), 6.5f);
  EXPECT_FLOAT_EQ(settings->m_Data.BgmVolume(), 0.3f);
  EXPECT_FALSE(settings->m_Data.IsInfoPaymentAlert());
  EXPECT_EQ(settings->m_Data.RhythmIconSize(), 100u);  // not in the asset
}

TEST_F(OptionValueSettingsTest, AMissingOrUnreadableAssetGivesNone) {
  EXPECT_FALSE(OptionValueSettings::LoadResource(OptionValueSettings::DefaultSettingsName));
  for (const char* text : {"{", "[]", R"({"m_Data":3})", R"({"other":{}})"}) {
    WriteAsset(text);
    EXPECT_FALSE(OptionValueSettings::LoadResource(OptionValueSettings::DefaultSettingsName)) << text;
  }
  // One warning for the missing file and one for each of the four texts: 1 + 4 = 5.
  EXPECT_GE(CountLogs(Engine::LogType::Warning), 5u);
}

// A first start takes the asset's option values, and the file written at once holds them; an
// unusable asset leaves the construction defaults.
TEST_F(OptionValueSettingsTest, TheInstalledAssetIsTheFirstStartsOptionSet) {
  WriteAsset(R"({"m_Data":{"m_rhythmIconSpeed_Normal":6.5,"m_TapEffectSize":120}})");
  OptionValueSettings::InstallDefaultSettings();
  const OptionSaveData first = OptionSaveData::Load();
  EXPECT_FLOAT_EQ(first.OptionData().RhythmIconSpeedNormal(), 6.5f);
  EXPECT_EQ(first.OptionData().TapEffectSize(), 120u);
  // With the registered set gone, the 120 below can come only from the file that the first Load
  // wrote.
  OptionSaveData::SetDefaultOptionData(std::nullopt);
  EXPECT_EQ(OptionSaveData::Load().OptionData().TapEffectSize(), 120u);

  // If the stored file stayed, the last Load would return its 6.5 and not show what the failed
  // install left.
  Tarsk::Data::SaveData::SaveDataUtil::DeleteData(OptionSaveData::FileName);
  WriteAsset("{");
  OptionValueSettings::InstallDefaultSettings();
  EXPECT_FLOAT_EQ(OptionSaveData::Load().OptionData().RhythmIconSpeedNormal(), 4.0f);
}

// The shipped asset holds every option of the set.
TEST_F(OptionValueSettingsTest, TheShippedAssetHoldsACompleteOptionSet) {
  fs::copy_file(fs::path(LUMEVA_UI_CONTENT) / ".." / "resources" / "OptionDefaultSettings.asset",
                resources / "OptionDefaultSettings.asset");
  const auto settings = OptionValueSettings::LoadResource(OptionValueSettings::DefaultSettingsName);
  ASSERT_TRUE(settings);
  std::ifstream in(resources / "OptionDefaultSettings.asset");
  // The raw JSON is compared because LoadResource fills absent keys with construction defaults and
  // would hide a gap in the asset.
  const auto asset = Tarsk::Data::SaveData::Json::parse(in)["m_Data"];
  Tarsk::Data::SaveData::Json written = Tarsk::Data::SaveData::Json::object();
  settings->m_Data.ToJson(written);
  for (const auto& [key, value] : written.items()) EXPECT_TRUE(asset.contains(key)) << key;
  // Equal sizes on top of the loop above also rule out surplus keys in the asset.
  EXPECT_EQ(asset.size(), written.size());
}

}  // namespace
}  // namespace Lumeva
