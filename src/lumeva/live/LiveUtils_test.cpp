#include "lumeva/live/LiveUtils.h"

#include <gtest/gtest.h>

#include <fstream>

#include "EngineFixture.h"
#include "lumeva/live/LiveSettings.h"

namespace Lumeva {
namespace {

class LoadNoteData : public Testing::EngineTest {};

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

}  // namespace
}  // namespace Lumeva
