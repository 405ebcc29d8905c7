// Pictures of a grid of card icons and a row of reward icons from their templates and art,
// drawn by the software rasterizer at 1920 x 1080, 1440 x 1080 (4:3) and 2340 x 1080.
#include <gtest/gtest.h>

#include <algorithm>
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
#include "tarsk/ui/nodes/CardNodes.h"
#include "tarsk/ui/nodes/RecordNodes.h"
#include "tarsk/ui/nodes/testing/CardArtSource.h"
#include "tarsk/ui/nodes/testing/NodeTesting.h"

namespace {

using namespace Tarsk;
namespace fs = std::filesystem;

using ::Testing::ScreenSize;

// The shipped icon templates with their art, tables and sample cards, on one screen canvas.
class IconTemplateTest : public ::Testing::UiTest {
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
  }
  // A template copy placed at (x, y) from the screen's centre.
  Engine::SceneObject* Place(const char* templatePath, float x, float y) {
    Engine::SceneObject* o = Engine::SceneTemplate::Load(templatePath)->Instantiate(screen->transform());
    Rt(o->transform())->setAnchoredPosition({x, y});
    return o;
  }

  Engine::Canvas* screen = nullptr;
};

class IconPictureTest : public IconTemplateTest, public ::testing::WithParamInterface<ScreenSize> {
 protected:
  void SetUp() override {
    IconTemplateTest::SetUp();
    if (HasFatalFailure()) return;
    ::Testing::FitScreen(screen, GetParam());
    ::Testing::AddBackground(screen->transform(), Engine::Color(0.95f, 0.92f, 0.97f, 1));
  }
  static Engine::Texture2D* Drawn() { return ::Testing::DrawnFrame(); }
  static ::testing::AssertionResult Matches(const std::string& name, Engine::Texture2D* actual) {
    return ::Testing::ExpectPictureMatches(*actual, {LUMEVA_NODES_TESTDATA, LUMEVA_NODES_ACTUAL}, name);
  }
  std::string Name(const char* what) { return std::string(what) + "_" + GetParam().name; }
};

// One broadcast of the card fills the whole icon: the core's card node hands the card to its
// card-master node, which relays the card's row to the rarity frame, the stars and the
// card-type node, and that relays the row's type to the type icon.
TEST_F(IconTemplateTest, CardIconRelaysTheCardToItsNestedParts) {
  Engine::SceneObject* icon = Place("nodes/CardIcon", 0, 0);
  auto find = [icon](const char* path) {
    Engine::Transform* found = icon->transform()->Find(path);
    return found != nullptr ? found->sceneObject() : nullptr;
  };
  ASSERT_TRUE(find("Core") && find("Core/Master") && find("Core/Master/Type") && find("Core/Master/Frame") &&
              find("Core/Master/Type/TypeIcon") && find("Core/Master/Stars"));
  auto* cardNode = find("Core")->GetComponent<CardDataNode>();
  auto* master = find("Core/Master")->GetComponent<CardMstNode>();
  auto* type = find("Core/Master/Type")->GetComponent<CardTypeNode>();
  ASSERT_TRUE(cardNode && master && type);
  auto* frame = find("Core/Master/Frame")->GetComponent<Engine::Image>();
  auto* typeIcon = find("Core/Master/Type/TypeIcon")->GetComponent<Engine::Image>();
  Engine::Transform* stars = find("Core/Master/Stars")->transform();
  auto spriteName = [](const Engine::Image* image) {
    return image->sprite() != nullptr ? image->sprite()->name() : std::string("(none)");
  };
  auto litStars = [stars] {
    int lit = 0;
    for (int i = 0; i < stars->childCount(); ++i) lit += stars->GetChild(i)->sceneObject()->activeSelf() ? 1 : 0;
    return lit;
  };

  struct Case {
    std::uint32_t id;
    int evolveCount;
    const char *frame, *type;
    int stars;
  };
  for (const Case c : {Case{1006, 1, "UI/Nodes/card_frame_sr", "UI/Nodes/type_3", 2},
                       Case{1001, 0, "UI/Nodes/card_frame_r", "UI/Nodes/type_1", 1},
                       Case{1012, 0, "UI/Nodes/card_frame_ur", "UI/Nodes/type_3", 3}}) {
    SCOPED_TRACE(c.id);
    const auto card = DataRef<CardData>(CardData::CreateSampleCardWithLevel(c.id, 10, c.evolveCount, false, 1));
    ASSERT_TRUE(card);
    int calls = 0;
    icon->GetComponent<CardIcon>()->Load(card, [&calls] { ++calls; });
    EXPECT_EQ(calls, 1) << "the relayed parts count toward the icon's one completion";
    EXPECT_EQ(cardNode->Data(), card);
    EXPECT_EQ(master->Data().get(), &card->CardMst());
    EXPECT_EQ(type->Data(), card->CardType());
    EXPECT_EQ(spriteName(frame), c.frame);
    EXPECT_EQ(spriteName(typeIcon), c.type);
    EXPECT_EQ(litStars(), c.stars);
  }
  // The card node reaches the nested parts only through the master node.
  const auto& receivers = cardNode->ReceiverComponentList();
  auto listed = [&receivers](const Engine::Component* c) {
    return std::any_of(receivers.begin(), receivers.end(), [c](const auto& r) { return r.Get() == c; });
  };
  EXPECT_TRUE(listed(master));
  EXPECT_FALSE(listed(find("Core/Master/Frame")->GetComponent<DataNode::CardIconRarityFrame>()));
  EXPECT_FALSE(listed(type));

  // No card clears them along the same road.
  icon->GetComponent<CardIcon>()->SetDefault();
  EXPECT_FALSE(master->Data());
  EXPECT_EQ(type->Data(), CARD_TYPE::NONE);
  EXPECT_FALSE(frame->sceneObject()->activeSelf());
  EXPECT_EQ(litStars(), 0);
}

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
