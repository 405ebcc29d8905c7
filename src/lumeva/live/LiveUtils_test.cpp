#include "lumeva/live/LiveUtils.h"

#include <gtest/gtest.h>

#include <fstream>

#include "EngineFixture.h"
#include "lumeva/live/LiveSettings.h"
#include "lumeva/live/testing/LiveTestCharts.h"

namespace Lumeva {
namespace {

class LoadNoteData : public ::Testing::EngineTest {};

TEST_F(LoadNoteData, FollowsTheSettingsTemplateInsideTheRoot) {
  std::filesystem::create_directories(root / "BundleObjects/NoteData");
  std::ofstream(root / "BundleObjects/NoteData/chart_1_1.asset") << R"({"m_NoteList":[{},{"m_Id":1,"m_Num":0,"m_Line":0,"m_Time":1,"m_Type":1}]})";
  EXPECT_EQ(LiveUtils::LoadNoteData(root, "chart_1_1").NoteList().size(), 2u);
  EXPECT_THROW(LiveUtils::LoadNoteData(root, "chart_9_9"), NoteDataError);
  EXPECT_THROW(LiveUtils::LoadNoteData(root, "../../etc/passwd"), NoteDataError);

  std::filesystem::create_directories(root / "BundleObjects/Live");
  std::ofstream(root / Scenes::Live::LiveSettings::kAssetPath) << R"({"m_NoteDataPath":"../{0}"})";
  Scenes::Live::LiveSettings::Load(root, [](bool ok) { EXPECT_TRUE(ok); });
  EXPECT_THROW(LiveUtils::LoadNoteData(root, "chart_1_1"), NoteDataError);  // template leaves the root
}

// 120 notes; base 8000 * 0.0125 = 100, level 1.5, PERFECT 1.0: 150 a note before bonuses.
TEST(EstimatePerfectScore, TiersApplyFromTheirOwnComboCount) {
  std::vector<Testing::Row> rows;
  for (int i = 0; i < 120; ++i) rows.push_back({i + 1, 4 * i, i % 9, 1.0f + 0.25f * static_cast<float>(i)});
  const NoteData chart = Testing::MakeChart(rows);
  const std::vector<LiveUtils::ComboTier> tiers = {{100, 0.1f}, {0, 0.0f}, {50, 0.05f}};  // any order
  // Notes 1-49 at tier 0, 50-99 at tier 50 (ceil(150 * 1.05) = 158), 100-120 at tier 100 (165).
  EXPECT_EQ(LiveUtils::EstimatePerfectScore(1.5f, 1.0f, tiers, 8000, chart), 49 * 150 + 50 * 158 + 21 * 165);
  struct Case {
    std::optional<float> level;
    std::optional<float> perfect;
    std::int32_t status;
    std::int32_t expected;
  };
  const NoteData two = Testing::MakeChart({{1, 0, 0, 1.0f}, {2, 4, 1, 2.0f}});
  for (const Case& c : {Case{std::nullopt, 1.0f, 8000, 0}, Case{1.0f, std::nullopt, 8001, 2 * 101},
                        Case{1.0f, 0.5f, 8000, 2 * 50}, Case{1.0f, 1.0f, 0, 0},
                        Case{1.0e30f, 1.0f, 8000, 2147483647}}) {
    EXPECT_EQ(LiveUtils::EstimatePerfectScore(c.level, c.perfect, {{0, 0.0f}}, c.status, two), c.expected)
        << c.status;
  }
  EXPECT_EQ(LiveUtils::EstimatePerfectScore(1.0f, 1.0f, {{0, 0.0f}}, 8000, Testing::MakeChart({})), 0);
  EXPECT_EQ(LiveUtils::EstimatePerfectScore(1.0f, 1.0f, {}, 8000, two), 200);  // no tiers: no bonus
}

}  // namespace
}  // namespace Lumeva
