/*
 * Exercises the option section through its accessors and its saved text. The cases cover the
 * accessors with logic of their own, the choice between installed and construction defaults, the
 * exact form of the stored text and the save on change. Some write the file's text directly to
 * stand for content that the class itself would not produce.
 */
#include "tarsk/data/save/OptionSaveData.h"

#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "tarsk/data/save/SaveTesting.h"

namespace {

using Tarsk::Data::SaveData::OptionSaveData;
using Tarsk::Data::SaveData::SaveDataUtil;
using Settings = OptionSaveData::OptionSettingSaveData;
using namespace Tarsk::Data::SaveData::Testing;

class OptionSaveTest : public ::Testing::EngineTest {
 protected:
  // The installed defaults are shared by the whole process. Without this step the 6.5 speed set in
  // one test could reach the first start of the next.
  void TearDown() override {
    OptionSaveData::SetDefaultOptionData(std::nullopt);
    EngineTest::TearDown();
  }
};

TEST_F(OptionSaveTest, ForcedBgmOffReadsSilentAndBatteryDisplayStaysOff) {
  Settings s;
  s.BgmVolume(0.5f);
  s.LiveMusicVolume(0.4f);
  s.ForceBgmOffFlag(true);
  EXPECT_EQ(s.BgmVolume(), 0.0f);
  EXPECT_EQ(s.LiveMusicVolume(), 0.0f);
  // Clearing the flag brings back 0.5 and 0.4, which shows that the setters' values were kept and
  // only the reads were silenced.
  s.ForceBgmOffFlag(false);
  EXPECT_EQ(s.BgmVolume(), 0.5f);
  EXPECT_EQ(s.LiveMusicVolume(), 0.4f);

  OptionSaveData option;
  option.OptionData().IsShowRemainingBattery(true);
  EXPECT_FALSE(option.OptionData().IsShowRemainingBattery());
  ASSERT_TRUE(option.Save());
  const auto text = SaveDataUtil::LoadText(OptionSaveData::FileName)->Text;
  // The getter returns a constant, so the stored value has to be checked in the text.
  EXPECT_NE(text.find("\"m_isShowRemainingBattery\":false"), std::string::npos);
  // Even a file that says true reads false.
  auto json = Tarsk::Data::SaveData::Json::parse(text);
  json["m_optionData"]["m_isShowRemainingBattery"] = true;
  ASSERT_TRUE(SaveDataUtil::Write(OptionSaveData::FileName, json.dump()));
  EXPECT_FALSE(OptionSaveData::Load().OptionData().IsShowRemainingBattery());
}

TEST_F(OptionSaveTest, FirstStartTakesTheInstalledDefaultsAndOldFilesKeepConstructionDefaults) {
  Settings defaults;
  defaults.RhythmIconSpeedNormal(6.5f);
  defaults.IsInfoPaymentAlert(false);
  OptionSaveData::SetDefaultOptionData(defaults);
  // No file exists yet, so this load takes the installed set and saves it.
  const auto first = OptionSaveData::Load();
  EXPECT_EQ(first.OptionData().RhythmIconSpeedNormal(), 6.5f);
  EXPECT_EQ(OptionSaveData::Load().OptionData().RhythmIconSpeedNormal(), 6.5f);  // the file holds them

  // An older file without some keys: the construction defaults, not the installed set.
  ASSERT_TRUE(SaveDataUtil::Write(OptionSaveData::FileName,
                                  R"({"m_EstimatedLatency":42,"m_optionData":{"m_bgmVolume":0.25}})"));
  const auto old = OptionSaveData::Load();
  EXPECT_EQ(old.EstimatedLatency(), 42u);
  EXPECT_EQ(old.OptionData().BgmVolume(), 0.25f);
  // The installed set holds false and 6.5 for these two options. Reading true and 4.0 shows that
  // none of it was mixed into the older file.
  EXPECT_TRUE(old.OptionData().IsInfoPaymentAlert());
  EXPECT_EQ(old.OptionData().RhythmIconSpeedNormal(), 4.0f);
  // The editor group can only be reached through a non-const record, hence the copy.
  OptionSaveData copy = old;
  EXPECT_EQ(copy.RecommendEdit().SelectPriorityType(), 1);
  EXPECT_EQ(copy.RecommendEdit().SelectSkillType(), 3);
  EXPECT_EQ(old.OptionData().IsHomeSceneMain(), -1);
}

TEST_F(OptionSaveTest, StoredTextKeepsOrderNestingAndShortFloats) {
  OptionSaveData option;
  option.MemberSort().SelectRarityTypes("RARITY_4:True,RARITY_3:False");
  option.MemberSort().IsAscendingOrder(true);
  option.TermsOfServiceVersion(3);
  ASSERT_TRUE(option.Save());
  const auto text = SaveDataUtil::LoadText(OptionSaveData::FileName)->Text;
  // With a start position of 0, rfind can match only at the very beginning, so this checks how the
  // text starts.
  EXPECT_EQ(text.rfind("{\"m_EstimatedLatency\":0,\"m_albumSort\":{\"m_selectSuitTypes\":\"\",", 0), 0u);
  EXPECT_NE(text.find("\"m_recommendEdit\":{\"m_selectPriorityType\":1,\"m_selectPhotoType\":0,"
                      "\"m_selectGroupType\":0,\"m_selectSkillType\":3}"),
            std::string::npos);
  // As a float, 5.7 is really about 5.6999998. The text must hold the short form, not the digits
  // of the widened value.
  EXPECT_NE(text.find("\"m_optionData\":{\"m_rhythmIconSpeed_Normal\":4.0,\"m_rhythmIconSpeed_Hard\":5.7,"),
            std::string::npos);
  EXPECT_NE(text.find("\"m_liveMusicVolume\":0.7,"), std::string::npos);
  EXPECT_NE(text.find("\"m_isInfoPaymentAlert\":true},\"m_TermsOfServiceVersion\":3,\"m_IsSocialLogiEnable\":false}"),
            std::string::npos);
  const auto loaded = OptionSaveData::Load();
  OptionSaveData copy = loaded;
  EXPECT_EQ(copy.MemberSort().SelectRarityTypes(), "RARITY_4:True,RARITY_3:False");
  EXPECT_TRUE(copy.MemberSort().IsAscendingOrder());
  // The short form must still read back as exactly the same float.
  EXPECT_EQ(loaded.OptionData().RhythmIconSpeedHard(), 5.7f);
}

TEST_F(OptionSaveTest, SocialLoginSwitchSavesOnlyOnChange) {
  OptionSaveData option;
  // The switch is already false in a new record, so no file may appear.
  option.SaveIsSocialLogiEnable(false);
  EXPECT_TRUE(Files("OptionSaveData").empty());
  option.SaveIsSocialLogiEnable(true);
  EXPECT_TRUE(OptionSaveData::Load().IsSocialLogiEnable());
}

}  // namespace
