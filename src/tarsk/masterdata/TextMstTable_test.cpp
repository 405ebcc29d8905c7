/*
 * Loads small CSV tables written by the tests and checks text lookup, formatting, the update event
 * and a release label's date text against them. Each test calls Load() itself instead of in SetUp,
 * because one must subscribe to the event before the first load.
 */
#include "tarsk/masterdata/TextMstTable.h"

#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/PlayerPrefs.h"
#include "system/Exceptions.h"
#include "tarsk/masterdata/LanguageSetting.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/masterdata/ReleaseLabelMstTable.h"
#include "tarsk/masterdata/TextId.h"

namespace Tarsk {
namespace {

class TextMstTableTest : public ::Testing::EngineTest {
 protected:
  // A failed ASSERT leaves only this helper, and the calling test still runs on. The quoted id
  // keeps its trailing blank, which KeyWithTrailingBlank relies on.
  void Load() {
    ASSERT_TRUE(MstTesting::WriteAndLoad<TextMstTable>(
        "id,text_ja,text_en,master_release_label_id\n"
        "Both,ja,en,1\n"
        "JaOnly,ja only,,1\n"
        "EnOnly,,en only,1\n"
        "Format,{0}と{1},{0} and {1},1\n"
        "\"Consume_InfoOnConsumeMedal \",medal,medal,1\n"
        "Common_Month,{0}月,{0}/,1\n"
        "Common_Day,{0}日,{0},1\n"));
  }
};

TEST_F(TextMstTableTest, TextOfTheCurrentLanguageWithoutFallback) {
  Load();
  EXPECT_EQ(LanguageSetting::GetCurrent(), LANGUAGE::JA);
  EXPECT_EQ(TextMstTable::GetText("Both"), "ja");
  // The row exists, but an empty Japanese text is not replaced by the English one.
  EXPECT_EQ(TextMstTable::GetText("EnOnly"), "");
  EXPECT_EQ(TextMstTable::GetText("Missing"), "");
  LanguageSetting::Set(LANGUAGE::EN);
  EXPECT_EQ(TextMstTable::GetText("Both"), "en");
  EXPECT_EQ(TextMstTable::GetText("JaOnly"), "");
  EXPECT_EQ(TextMstTable::GetText("Missing"), "");
  EXPECT_EQ(Engine::PlayerPrefs::GetInt("LanguageSetting"), 2);
  // GetText picks English for EN alone, so NONE brings the Japanese text back.
  LanguageSetting::Set(LANGUAGE::NONE);
  EXPECT_EQ(TextMstTable::GetText("Both"), "ja");
  EXPECT_EQ(&LanguageSetting::Instance(), &LanguageSetting::Instance());
}

TEST_F(TextMstTableTest, FormattingOverloads) {
  Load();
  EXPECT_EQ(TextMstTable::GetText("Format", 1, "b"), "1とb");
  // "{1}" has no argument to fill it, which throws; surplus arguments, as in the next call, are
  // ignored.
  EXPECT_THROW(TextMstTable::GetText("Format", 1), System::FormatException);
  EXPECT_EQ(TextMstTable::GetText("Both", 1), "ja");
  EXPECT_EQ(TextMstTable::GetText("Missing", 1, 2, 3), "");
  const Fenlow::FormatArg args[] = {7, "x"};
  EXPECT_EQ(TextMstTable::GetText("Format", std::span<const Fenlow::FormatArg>(args)), "7とx");
}

TEST_F(TextMstTableTest, KeyWithTrailingBlank) {
  Load();
  EXPECT_EQ(TextId::Consume_InfoOnConsumeMedal, "Consume_InfoOnConsumeMedal ");
  EXPECT_EQ(TextMstTable::GetText(TextId::Consume_InfoOnConsumeMedal), "medal");
  // Ids match exactly, with no trimming, so the id without its blank finds no row.
  EXPECT_EQ(TextMstTable::GetText("Consume_InfoOnConsumeMedal"), "");
  EXPECT_EQ(TextId::Common_Month, "Common_Month");
  EXPECT_EQ(TextId::_FilterDialogDefaultButtonText, "_FilterDialogDefaultButtonText");
}

TEST_F(TextMstTableTest, SubscribersRunOnceAfterEachParsedLoad) {
  int calls = 0;
  TextMstTable::NotifyUpdate() += System::Action<>([&calls] { ++calls; });
  Load();
  EXPECT_EQ(calls, 1);
  ASSERT_TRUE(MstTesting::LoadTable<TextMstTable>());
  EXPECT_EQ(calls, 2);
  // A null asset empties the table without raising the event, so the count stays at 2.
  TextMstTable::LoadFromAsset(nullptr);
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(TextMstTable::GetText("Both"), "");
}

TEST_F(TextMstTableTest, EndDateTextOfAReleaseLabel) {
  // The month and day rows loaded here supply "{0}月" and "{0}日", which the label's date fills with
  // 5 and 31.
  Load();
  // Closing 2024-05-31 14:59:59 UTC is 23:59:59 on 31 May in the display offset.
  ASSERT_TRUE(MstTesting::WriteAndLoad<ReleaseLabelMstTable>(
      "id,opened_at,closed_at\n1,,2024-05-31 14:59:59\n"));
  EXPECT_EQ(ReleaseLabelMstTable::Get(1)->ToEndDateText(), "5月31日");
}

}  // namespace
}  // namespace Tarsk
