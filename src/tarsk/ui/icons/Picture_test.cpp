// Pictures of a grid of card icons and a row of reward icons from their templates and art,
// drawn by the software rasterizer at 1920 x 1080, 1440 x 1080 (4:3) and 2340 x 1080.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "PictureTesting.h"
#include "UiPictures.h"
#include "engine/events/testing/UiTestScene.h"
#include "engine/layout/HorizontalOrVerticalLayoutGroup.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/mst/gacha/ItemMstTable.h"
#include "tarsk/mst/home/TitleMstTable.h"
#include "tarsk/mst/story/ChatItemTables.h"
#include "tarsk/ui/icons/CardIcon.h"
#include "tarsk/ui/icons/RewardIcon.h"
#include "tarsk/ui/nodes/RecordNodes.h"
#include "tarsk/ui/nodes/testing/CardArtSource.h"
#include "tarsk/ui/nodes/testing/NodeTesting.h"

namespace {

using namespace Tarsk;
namespace fs = std::filesystem;

using ::Testing::ScreenSize;

class IconPictureTest : public ::Testing::UiTest, public ::testing::WithParamInterface<ScreenSize> {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // Link the registration of the layout group the card icon's stars use.
    [[maybe_unused]] volatile auto keep = &Engine::HorizontalLayoutGroup::setSpacing;
    ASSERT_TRUE(::Testing::LoadSampleCards());
    ASSERT_TRUE(MstTesting::WriteAndLoad<ItemMstTable>(::Testing::ReadContentTable("item")));
    ASSERT_TRUE(MstTesting::WriteAndLoad<TitleMstTable>(::Testing::ReadContentTable("title")));
    ASSERT_TRUE(MstTesting::WriteAndLoad<TextMstTable>(
        "id,text_ja,text_en,master_release_label_id\nCardIcon_LvWord,Lv.,Lv.,1\nCommon_IconAmount,\"×{0:#,0}\",\"x{0:#,0}\",1\n"));
    SpriteLoader::SetSource(std::make_shared<::Testing::CardArtSource>());
    ::Testing::CopyArt(LUMEVA_NODES_ART, "UI/Nodes");
    ::Testing::CopyArt(fs::path(LUMEVA_NODES_CONTENT) / "nodes" / "tables", "UI/Nodes/Tables");
    ::Testing::UseTemplateFolder(LUMEVA_NODES_CONTENT);
    screen = MakeCanvas("Screen", 20);
    ::Testing::FitScreen(screen, GetParam());
    ::Testing::AddBackground(screen->transform(), Engine::Color(0.95f, 0.92f, 0.97f, 1));
  }
  // A template copy placed at (x, y) from the screen's centre.
  Engine::SceneObject* Place(const char* templatePath, float x, float y) {
    Engine::SceneObject* o = Engine::SceneTemplate::Load(templatePath)->Instantiate(screen->transform());
    Rt(o->transform())->setAnchoredPosition({x, y});
    return o;
  }
  static Engine::Texture2D* Drawn() { return ::Testing::DrawnFrame(); }
  static ::testing::AssertionResult Matches(const std::string& name, Engine::Texture2D* actual) {
    return ::Testing::ExpectPictureMatches(*actual, {LUMEVA_NODES_TESTDATA, LUMEVA_NODES_ACTUAL}, name);
  }
  std::string Name(const char* what) { return std::string(what) + "_" + GetParam().name; }

  Engine::Canvas* screen = nullptr;
};

TEST_P(IconPictureTest, CardIconGrid) {
  struct Entry {
    std::uint32_t id;
    int level, evolveCount;
  };
  const Entry entries[] = {{1001, 12, 0}, {1002, 25, 0}, {1003, 30, 0}, {1006, 40, 1}, {1012, 50, 0},
                           {1004, 8, 0},  {1008, 36, 1}, {1014, 45, 1}, {1016, 1, 0},  {1020, 50, 1}};
  int calls = 0;
  // Five columns on wide screens, three on tall ones.
  const int columns = GetParam().width >= GetParam().height ? 5 : 3;
  const int rows = (10 + columns - 1) / columns;
  for (int i = 0; i < 10; ++i) {
    const float x = 280.0f * (static_cast<float>(i % columns) - static_cast<float>(columns - 1) / 2);
    const float y = 300.0f * (static_cast<float>(rows - 1) / 2 - static_cast<float>(i / columns));
    auto* icon = Place("nodes/CardIcon", x, y)->GetComponent<CardIcon>();
    const auto card = DataRef<CardData>(CardData::CreateSampleCardWithLevel(entries[i].id, entries[i].level, entries[i].evolveCount, false, 1));
    ASSERT_TRUE(card) << entries[i].id;
    icon->Load(card, [&calls] { ++calls; });
  }
  EXPECT_EQ(calls, 10);
  Frames(2);
  EXPECT_TRUE(Matches(Name("card_icon_grid"), Drawn()));
}

TEST_P(IconPictureTest, RewardRow) {
  struct Entry {
    REWARD_TYPE type;
    std::uint32_t value;
    int amount;
  };
  const Entry entries[] = {{REWARD_TYPE::GEM, 0, 300}, {REWARD_TYPE::ITEM, 1, 2}, {REWARD_TYPE::ITEM, 2, 5},
                           {REWARD_TYPE::POINT, 1, 10000}, {REWARD_TYPE::TITLE, 1, 1}};
  int calls = 0;
  for (int i = 0; i < 5; ++i) {
    auto* icon = Place("nodes/RewardIcon", -480.0f + 240.0f * static_cast<float>(i), 0)->GetComponent<RewardIcon>();
    icon->Load(entries[i].type, entries[i].value, entries[i].amount, RewardIcon::Visibility::All, [&calls] { ++calls; });
  }
  EXPECT_EQ(calls, 5);
  Frames(2);
  EXPECT_TRUE(Matches(Name("reward_row"), Drawn()));
}

// Rewards drawn by fixed icons and by their row's picture: a preset front effect, a preset
// background, a chat chapter and a chat stamp (none of them countable: no amount line).
TEST_P(IconPictureTest, PresetAndChatRewardRow) {
  ASSERT_TRUE(MstTesting::WriteAndLoad<ChatStampMstTable>(::Testing::ReadContentTable("chat_stamp")));
  const std::pair<REWARD_TYPE, std::uint32_t> entries[] = {{REWARD_TYPE::PRESET_FOREGROUND, 1},
                                                          {REWARD_TYPE::PRESET_BACKGROUND, 1},
                                                          {REWARD_TYPE::CHAT_CHAPTER, 1},
                                                          {REWARD_TYPE::CHAT_STAMP, 1}};
  int calls = 0;
  for (int i = 0; i < 4; ++i) {
    auto* icon = Place("nodes/RewardIcon", -360.0f + 240.0f * static_cast<float>(i), 0)->GetComponent<RewardIcon>();
    icon->Load(entries[i].first, entries[i].second, 1, RewardIcon::Visibility::All, [&calls] { ++calls; });
  }
  EXPECT_EQ(calls, 4);
  Frames(2);
  EXPECT_TRUE(Matches(Name("reward_row_presets_chat"), Drawn()));
}

INSTANTIATE_TEST_SUITE_P(Screens, IconPictureTest, ::Testing::UiPictureScreens(), ::Testing::UiPictureScreenName);

}  // namespace
