/*
 * Checks the comma format and the remaining-time texts against exact strings. The time tests load
 * a small text table and fix the game clock first, because RemainTimeText reads both.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "EngineFixture.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/text/LumevaFormatExtensions.h"
#include "tarsk/text/LumevaTimeUtil.h"

namespace {

using namespace Lumeva;
using Fenlow::GameTime;

// The extreme values show that grouping holds over the full range of each integer type, sign
// included. The fractions pin rounding by magnitude: 2.5 becomes 3 and -2.5 becomes -3.
TEST(CommaStringTest, WholeNumbersGroupedByThree) {
  struct Case {
    std::string text, expected;
  } cases[] = {
      {LumevaFormatExtensions::ToCommaString(1234567), "1,234,567"},
      {LumevaFormatExtensions::ToCommaString(999), "999"},
      {LumevaFormatExtensions::ToCommaString(1000), "1,000"},
      {LumevaFormatExtensions::ToCommaString(0), "0"},
      {LumevaFormatExtensions::ToCommaString(-1234), "-1,234"},
      {LumevaFormatExtensions::ToCommaString(INT32_MIN), "-2,147,483,648"},
      {LumevaFormatExtensions::ToCommaString(UINT32_MAX), "4,294,967,295"},
      {LumevaFormatExtensions::ToCommaString(INT64_MAX), "9,223,372,036,854,775,807"},
      {LumevaFormatExtensions::ToCommaString(2.5f), "3"},
      {LumevaFormatExtensions::ToCommaString(-2.5), "-3"},
      {LumevaFormatExtensions::ToCommaString(0.4), "0"},
      {LumevaFormatExtensions::ToCommaString(1234.5), "1,235"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.text, c.expected);
  // Existing content must survive, so the buffer starts non-empty.
  std::string out = "x";
  LumevaFormatExtensions::AppendCommaString(out, 1234567);
  EXPECT_EQ(out, "x1,234,567");
}

class RemainTimeTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // ASSERT stops the set-up if the table does not load, as every expected text below depends on
    // it.
    ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::TextMstTable>(
        "id,text_ja,text_en,master_release_label_id\n"
        "Common_Day,{0}日,{0},1\nCommon_Hour,{0}時間,{0},1\nCommon_Minute,{0}分,{0},1\nCommon_Remain,残り,,1\n"));
    GameTime::SetBaseTime(kNow);
  }
  static constexpr std::int64_t kNow = 1'800'000'000;
};

// The unit changes at exactly 3600 s and 86400 s, and smaller parts are dropped: 59 min 59 s shows
// 59 minutes. For -90000 the days are -1 and the minutes part is 0, so the text falls back to 1
// minute.
TEST_F(RemainTimeTest, LargestWholePartIsShown) {
  struct Case {
    std::int64_t left;
    const char* text;
  } cases[] = {
      {86400 + 23 * 3600 + 59 * 60, "残り1日"}, {23 * 3600 + 59 * 60, "残り23時間"}, {3600, "残り1時間"},
      {59 * 60 + 59, "残り59分"},            {30, "残り1分"},                  {0, "残り1分"},
      {-90000, "残り1分"},                   {3 * 86400, "残り3日"},
  };
  for (const auto& c : cases) EXPECT_EQ(LumevaTimeUtil::RemainTimeText(GameTime::CreateUtc(kNow + c.left)), c.text) << c.left;
  EXPECT_EQ(LumevaTimeUtil::RemainTimeText(GameTime::CreateUtc(kNow + 7200), "あと"), "あと2時間");
}

// The current second itself does not count as past.
TEST_F(RemainTimeTest, PastMeansBeforeTheCurrentSecond) {
  EXPECT_TRUE(LumevaTimeUtil::IsPastTime(GameTime::CreateUtc(kNow - 1)));
  EXPECT_FALSE(LumevaTimeUtil::IsPastTime(GameTime::CreateUtc(kNow)));
  EXPECT_FALSE(LumevaTimeUtil::IsPastTime(GameTime::CreateUtc(kNow + 1)));
}

}  // namespace
