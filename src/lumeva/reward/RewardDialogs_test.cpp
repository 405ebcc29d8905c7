// The single-reward dialog, the player-rank-up window, the story release dialog and the reward
// announcer over the shipped templates: which row and texts each reward shows, the close
// callbacks, the owner's life, and the order and grouping of an announcement.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/layout/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "lumeva/reward/RankUpDialog.h"
#include "lumeva/reward/RewardAnnouncer.h"
#include "lumeva/reward/RewardDetailDialog.h"
#include "lumeva/reward/SingleRewardDialog.h"
#include "lumeva/reward/testing/RewardTesting.h"
#include "tarsk/data/managers/MngMissionData.h"
#include "tarsk/data/managers/MngStoryData.h"
#include "tarsk/data/managers/MngUserData.h"
#include "tarsk/masterdata/ReleaseLabelMstTable.h"
#include "tarsk/mst/events/EventTables.h"
#include "tarsk/mst/story/StoryReleaseTables.h"
#include "tarsk/mst/story/StoryTables.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/mst/cards/GroupMstTable.h"
#include "tarsk/mst/home/UserRankMstTable.h"
#include "tarsk/ui/dialog/UIController.h"
#include "tarsk/ui/nodes/NodeBases.h"
#include "UiPictures.h"
#include "tarsk/ui/dialog/testing/DialogTest.h"

namespace {

using namespace Tarsk;
using Lumeva::MultiRewardDialog;
using Lumeva::RewardAnnouncer;
using Lumeva::SingleRewardDialog;
using Single = SingleRewardDialog::Settings;

RewardData Reward(REWARD_TYPE type, std::uint32_t value, std::int32_t amount, GIVE_TYPE give = GIVE_TYPE::DIRECT) {
  return RewardData(type, value, amount, 0, give);
}

class RewardDialogsTest : public Testing::DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    // The shipped dialogs are laid out for the 1920 x 1080 screen the client's canvases scale to.
    Testing::FitScreen(canvas, {"1920x1080", 1920, 1080});
    [[maybe_unused]] volatile auto keep1 = &Engine::HorizontalLayoutGroup::setSpacing;
    [[maybe_unused]] volatile auto keep2 = &Engine::RectMask2D::canvasRect;
    ASSERT_TRUE(Testing::LoadRewardAnnouncerRows());
    ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::TextMstTable>(
        "id,text_ja,text_en,master_release_label_id\nCommon_IconAmount,\"×{0:#,0}\",\"x{0:#,0}\",1\n"
        "Common_Gem,ジュエル,Jewels,1\nButton_Close,閉じる,Close,1\nCommon_WhiteText,{0},{0},1\n"
        "RankUp_UserRankUpDialogTitle,ランクアップ,Rank Up,1\n"));
    Testing::UseRewardContent();
    MngMissionData::ClearLatestClearMissionIdList();
  }
  SingleRewardDialog* PlaceSingle() {
    Testing::PlaceTemplate("reward/SingleRewardDialog", canvas->transform());
    return SingleRewardDialog::Instance();
  }
  void PlaceAll() {
    PlaceSingle();
    Testing::PlaceTemplate("periphery/MultiRewardDialog", canvas->transform());
    Testing::PlaceTemplate("reward/PlayerRankUpDialog", canvas->transform())->SetActive(false);
    Testing::PlaceTemplate("reward/StoryReleaseDialog", canvas->transform())->SetActive(false);
  }
  // The dialog that shows now, by name ("" when none).
  std::string Showing() {
    if (auto* d = SingleRewardDialog::Instance(); d && d->IsOpened()) return "single:" + d->MessageText()->GetText();
    if (auto* d = MultiRewardDialog::Instance(); d && d->IsOpened()) return "multi:" + d->MessageText()->GetText();
    if (auto* d = RankUpDialog::PlayerWindow(); d && d->IsOpened()) return "rankup";
    if (auto* d = StoryReleaseDialog::Instance(); d && d->IsOpened()) return "story";
    return "";
  }
  void CloseShowing() {
    if (auto* d = SingleRewardDialog::Instance(); d && d->IsOpened()) d->Close();
    else if (auto* m = MultiRewardDialog::Instance(); m && m->IsOpened()) m->Close();
    else if (auto* r = RankUpDialog::PlayerWindow(); r && r->IsOpened()) r->Close();
    Frames(4);
  }
  // Closes one dialog after another and lists what showed.
  std::vector<std::string> Drain() {
    std::vector<std::string> shown;
    Frames(4);
    for (int i = 0; i < 10; ++i) {
      const std::string now = Showing();
      if (now.empty()) break;
      shown.push_back(now);
      CloseShowing();
    }
    return shown;
  }
  int closed = 0;
};

struct LayoutCase {
  const char* name;
  SingleRewardDialog::Type type;
  RewardData reward;
  const char* dialogId;
  SingleRewardDialog::RewardNamePosition position;
  const char* title;
  const char* message;
};

class SingleRewardLayoutTest : public RewardDialogsTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(SingleRewardLayoutTest, TheTypeAndRewardKindChooseTheRowAndWhereTheNameGoes) {
  const LayoutCase& c = GetParam();
  Single settings(c.type);
  settings.DialogId = c.dialogId;
  settings.RewardNamePosition = c.position;
  settings.TitleText = "自前";
  settings.MessageText = "自前の{0}";
  const auto [title, message] = SingleRewardDialog::TextsOf(c.reward, settings);
  EXPECT_EQ(title, c.title);
  EXPECT_EQ(message, c.message);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, SingleRewardLayoutTest,
    ::testing::Values(
        LayoutCase{"Direct", SingleRewardDialog::Type::ReceiveDirectly, Reward(REWARD_TYPE::GEM, 0, 50), "", {}, "報酬獲得",
                   "ジュエル×50を獲得しました。"},
        LayoutCase{"PresentBox", SingleRewardDialog::Type::ReceivePresentBox, Reward(REWARD_TYPE::GEM, 0, 50), "", {},
                   "報酬獲得", "ジュエル×50をプレゼントBOXに送りました。"},
        // A title's row keeps its placeholder: the name is not filled in.
        LayoutCase{"Title", SingleRewardDialog::Type::ReceiveDirectly, Reward(REWARD_TYPE::TITLE, 1, 1), "", {}, "称号獲得",
                   "新しい称号を獲得しました。"},
        LayoutCase{"CustomIntoPresentBox", SingleRewardDialog::Type::Custom, Reward(REWARD_TYPE::ITEM, 2, 3),
                   "SingleReward_IntoPresentBox", SingleRewardDialog::RewardNamePosition::Message, "プレゼントBOX",
                   "所持上限のためライブチケット×3をプレゼントBOXに戻しました。"},
        LayoutCase{"CustomNameInTitle", SingleRewardDialog::Type::Custom, Reward(REWARD_TYPE::GEM, 0, 5), "NoSuchRow",
                   SingleRewardDialog::RewardNamePosition::Title, "自前", "自前の{0}"},
        LayoutCase{"CustomWithoutRow", SingleRewardDialog::Type::Custom, Reward(REWARD_TYPE::GEM, 0, 5), "NoSuchRow",
                   SingleRewardDialog::RewardNamePosition::Message, "自前", "自前のジュエル"},
        // A song without a music row has no name: the texts stay unformatted.
        LayoutCase{"NamelessMusic", SingleRewardDialog::Type::ReceiveDirectly, Reward(REWARD_TYPE::MUSIC, 999, 0), "", {},
                   "楽曲解放", "楽曲「{0}」が解放されました。"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RewardDialogsTest, MusicShowsTheIconBodyOnly) {
  EXPECT_EQ(SingleRewardDialog::LayoutOf(Reward(REWARD_TYPE::MUSIC, 1, 0), Single()).IconVisibility,
            RewardIcon::Visibility::Core);
  Single settings;
  settings.RewardIconVisibility = RewardIcon::Visibility::All;
  EXPECT_EQ(SingleRewardDialog::LayoutOf(Reward(REWARD_TYPE::GEM, 0, 1), settings).IconVisibility, RewardIcon::Visibility::All);
}

TEST_F(RewardDialogsTest, SingleDialogOpensWithTheRewardAndCallsBackOnceWhenClosed) {
  auto* dialog = PlaceSingle();
  ASSERT_NE(dialog, nullptr);
  SingleRewardDialog::Open(nullptr, Reward(REWARD_TYPE::GEM, 0, 300), Single(), System::Action<>([this] { ++closed; }));
  Frames(4);
  ASSERT_TRUE(dialog->IsOpened());
  EXPECT_EQ(dialog->TitleText()->GetText(), "報酬獲得");
  EXPECT_EQ(dialog->MessageText()->GetText(), "ジュエル×300を獲得しました。");
  EXPECT_TRUE(dialog->FxRoot()->activeSelf());
  dialog->EscapeButton()->SimulateClick();
  Frames(4);
  EXPECT_TRUE(dialog->IsClosed());
  EXPECT_FALSE(dialog->FxRoot()->activeSelf());
  EXPECT_EQ(closed, 1);
}

TEST_F(RewardDialogsTest, SingleDialogClosesWithoutCallingBackWhenItsOwnerGoes) {
  auto* dialog = PlaceSingle();
  auto* owner = Engine::SceneObject::Create("Owner")->AddComponent<Engine::Image>();
  SingleRewardDialog::Open(owner, Reward(REWARD_TYPE::GEM, 0, 1), Single(), System::Action<>([this] { ++closed; }));
  Frames(4);
  ASSERT_TRUE(dialog->IsOpened());
  Engine::Object::Destroy(owner->sceneObject());
  Frames(6);
  EXPECT_TRUE(dialog->IsClosed());
  EXPECT_EQ(closed, 0);
}

// Closed, the reward detail dialog has every data-bound node under it drop its picture, not
// only its reward icon.
TEST_F(RewardDialogsTest, TheClosedDetailDialogReleasesEveryNodeUnderIt) {
  Testing::PlaceTemplate("reward/RewardDetailDialog", canvas->transform());
  auto* dialog = Lumeva::RewardDetailDialog::Instance();
  ASSERT_NE(dialog, nullptr);
  auto* picture = Engine::SceneObject::CreateUI("Picture");
  picture->transform()->SetParent(dialog->transform()->Find("Panel/Node"), false);
  auto* image = picture->AddComponent<Engine::Image>();
  picture->AddComponent<Tarsk::DataNode::ImageNodeBase>()->SetSprite(Engine::Sprite::Create(Engine::Texture2D::Create(4, 4), {0, 0, 4, 4}));
  Lumeva::RewardDetailDialog::Open(Reward(REWARD_TYPE::GEM, 0, 5), Lumeva::RewardDetailDialog::RewardTextType::Acquired,
                                   System::Action<>([this] { ++closed; }));
  Frames(5);
  ASSERT_TRUE(dialog->IsOpened());
  EXPECT_NE(image->sprite(), nullptr);
  dialog->EscapeButton()->SimulateClick();
  Frames(5);
  EXPECT_TRUE(dialog->IsClosed());
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(image->sprite(), nullptr);
}

TEST_F(RewardDialogsTest, SingleDialogWithoutTemplateStillCallsBack) {
  // No dialog placed and no micro scene registered: the caller goes on.
  SingleRewardDialog::Open(nullptr, Reward(REWARD_TYPE::GEM, 0, 1), Single(), System::Action<>([this] { ++closed; }));
  Frames(6);
  EXPECT_EQ(closed, 1);
}

TEST_F(RewardDialogsTest, PlayerWindowChoosesItsRowByTheFriendLimitAndFillsTheMessage) {
  PlaceAll();
  auto* window = RankUpDialog::PlayerWindow();
  ASSERT_NE(window, nullptr);
  RankUpDialog::OpenPlayerWindow(10, 11, 30, 20, 20, System::Action<>([this] { ++closed; }));
  Frames(4);
  ASSERT_TRUE(window->IsOpened());
  EXPECT_EQ(window->BeforeRankText()->GetText(), "10");
  EXPECT_EQ(window->AfterRankText()->GetText(), "11");
  EXPECT_EQ(window->MessageText()->GetText(), "ランクが上がりました！\nLPが30回復しました。");
  EXPECT_EQ(window->TitleText()->GetText(), "ランクアップ");
  window->Close();
  Frames(4);
  EXPECT_EQ(closed, 1);
  RankUpDialog::OpenPlayerWindow(10, 12, 5, 20, 25, System::Action<>([this] { ++closed; }));
  Frames(4);
  EXPECT_EQ(window->MessageText()->GetText(), "ランクが上がりました！\nLPが5回復し、フレンド上限が20人から25人に増えました。");
  EXPECT_STREQ(RankUpDialog::PlayerDialogId(20, 25), "NoticePlayerRankAndFriendMaxUp");
  EXPECT_STREQ(RankUpDialog::PlayerDialogId(25, 25), "NoticePlayerRankUp");
}

// The glow at the bar's leading edge takes the tent width of the progress within the rank.
TEST_F(RewardDialogsTest, PlayerWindowSetsTheGlowWidthOfItsExperienceBar) {
  PlaceAll();
  auto* window = RankUpDialog::PlayerWindow();
  ASSERT_NE(window, nullptr);
  auto* glow = dynamic_cast<Engine::RectTransform*>(window->transform()->Find("Panel/ExpRow/Bar/Mask/Fill/Glow"));
  ASSERT_NE(glow, nullptr);
  glow->setSizeDelta({999, glow->sizeDelta().y});
  RankUpDialog::OpenPlayerWindow(10, 11, 30, 20, 20, nullptr);
  Frames(4);
  const float p = MngUserData::UserData().RankRate().fraction;
  const float tent = p <= 0.5f ? p * 2 : 1 - (p - 0.5f) * 2;
  EXPECT_FLOAT_EQ(glow->sizeDelta().x, 48 * tent);
  window->Close();
  Frames(4);
}

// The panel's user node hands the player's record to the nodes below it: name, rank, total
// experience and what the next rank still needs, hidden at the highest rank.
TEST_F(RewardDialogsTest, PlayerWindowShowsThePlayersRecordThroughTheNodesOfItsPanel) {
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<UserRankMstTable>("rank,exp,max_friend,max_lp\n1,0,10,50\n2,100,20,60\n3,300,30,70\n"));
  PlaceAll();
  auto* window = RankUpDialog::PlayerWindow();
  ASSERT_NE(window, nullptr);
  auto textAt = [window](const char* path) {
    Engine::Transform* at = window->transform()->Find(path);
    TextMeshUI* text = at != nullptr ? at->sceneObject()->GetComponent<TextMeshUI>() : nullptr;
    return text != nullptr ? text->GetText() : std::string("(none)");
  };
  Engine::Transform* next = window->transform()->Find("Panel/NextRank");
  ASSERT_NE(next, nullptr);
  struct Case {
    std::int64_t exp;
    const char* rank;
    const char* total;
    bool nextShown;
    const char* toNext;
  };
  // 160 is rank 2 with 140 still to go; 400 is past the last rank's 300.
  for (const Case& c : {Case{160, "2", "160", true, "140"}, Case{400, "3", "400", false, nullptr}}) {
    ProtocolData::User user;
    user.name = "Hikari";
    user.exp = c.exp;
    MngUserData::UserData(UserData(user));
    RankUpDialog::OpenPlayerWindow(1, 2, 0, 0, 0, nullptr);
    Frames(4);
    EXPECT_EQ(textAt("Panel/Player/Name"), "Hikari") << c.exp;
    EXPECT_EQ(textAt("Panel/Player/Rank"), c.rank) << c.exp;
    EXPECT_EQ(textAt("Panel/ExpRow/TotalExp"), c.total) << c.exp;
    EXPECT_EQ(next->sceneObject()->activeSelf(), c.nextShown) << c.exp;
    if (c.toNext) EXPECT_EQ(textAt("Panel/NextRank/Value"), c.toNext) << c.exp;
    window->Close();
    Frames(4);
  }
}

TEST_F(RewardDialogsTest, WindowsThatAreNotRegisteredStillLetTheCallerGoOn) {
  RankUpDialog::OpenPlayerWindow(1, 2, 0, 0, 0, System::Action<>([this] { ++closed; }));
  EXPECT_EQ(closed, 1);
}

TEST_F(RewardDialogsTest, AnnouncerWithNothingPushedCompletesInsideProcess) {
  PlaceAll();
  auto* owner = canvas;
  RewardAnnouncer announcer(REWARD_SCENE::STORY);
  announcer.Process(owner, System::Action<>([this] { ++closed; }));
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(Drain().empty());
}

TEST_F(RewardDialogsTest, AnnouncerWithoutALiveComponentCompletesAtOnceAndShowsNothing) {
  PlaceAll();
  RewardAnnouncer announcer(REWARD_SCENE::MISSION);
  announcer.PushReward(Reward(REWARD_TYPE::GEM, 0, 5));
  announcer.Process(nullptr, System::Action<>([this] { ++closed; }));
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(Drain().empty());
}

TEST_F(RewardDialogsTest, AnnouncerShowsRankUpThenGeneralRewardsByGiveTypeThenTitlesAndMusic) {
  PlaceAll();
  RewardAnnouncer announcer(REWARD_SCENE::MISSION);
  announcer.PushUserRank(5, 7, 20, 30, 30);
  announcer.PushReward({Reward(REWARD_TYPE::TITLE, 1, 1, GIVE_TYPE::GIFT), Reward(REWARD_TYPE::GEM, 0, 10),
                        Reward(REWARD_TYPE::ITEM, 1, 2, GIVE_TYPE::GIFT), Reward(REWARD_TYPE::CHAT_ROOM, 3, 1),
                        Reward(REWARD_TYPE::ITEM, 2, 1, GIVE_TYPE::INTO_GIFT), Reward(REWARD_TYPE::ITEM, 3, 1, GIVE_TYPE::INTO_GIFT),
                        Reward(REWARD_TYPE::GEM, 0, 1, GIVE_TYPE::NONE), Reward(REWARD_TYPE::MUSIC, 999, 0)});
  announcer.Process(canvas, System::Action<>([this] { ++closed; }));
  const std::vector<std::string> expected{"rankup",
                                          "single:ジュエル×10を獲得しました。",
                                          "single:スタミナドリンク×2をプレゼントBOXに送りました。",
                                          "multi:受け取りきれなかった報酬はプレゼントBOXに送られました。",
                                          "single:新しい称号を獲得しました。",
                                          "single:楽曲「{0}」が解放されました。"};
  EXPECT_EQ(Drain(), expected);
  EXPECT_EQ(closed, 1);
}

TEST_F(RewardDialogsTest, TwoDirectRewardsShowOneMultiDialog) {
  PlaceAll();
  RewardAnnouncer announcer(REWARD_SCENE::MISSION);
  announcer.PushReward({Reward(REWARD_TYPE::GEM, 0, 10), Reward(REWARD_TYPE::GEM, 0, 20)});
  announcer.Process(canvas, System::Action<>([this] { ++closed; }));
  EXPECT_EQ(Drain(), std::vector<std::string>{"multi:以下の報酬を獲得しました。"});
  EXPECT_EQ(closed, 1);
}

TEST_F(RewardDialogsTest, AnnouncerDropsItsStepsWhenTheComponentDiesAndNeverCompletes) {
  PlaceAll();
  auto* owner = Engine::SceneObject::Create("Owner")->AddComponent<Engine::Image>();
  RewardAnnouncer announcer(REWARD_SCENE::MISSION);
  announcer.PushReward({Reward(REWARD_TYPE::GEM, 0, 10), Reward(REWARD_TYPE::ITEM, 1, 2, GIVE_TYPE::GIFT),
                        Reward(REWARD_TYPE::TITLE, 1, 1)});
  announcer.Process(owner, System::Action<>([this] { ++closed; }));
  Frames(4);
  CloseShowing();  // the first
  EXPECT_EQ(Showing(), "single:スタミナドリンク×2をプレゼントBOXに送りました。");
  Engine::Object::Destroy(owner->sceneObject());
  Frames(4);
  // The dialog already open stays until closed; nothing follows it.
  EXPECT_EQ(Showing(), "single:スタミナドリンク×2をプレゼントBOXに送りました。");
  CloseShowing();
  Frames(4);
  EXPECT_EQ(Showing(), "");
  EXPECT_EQ(closed, 0);
  EXPECT_FALSE(announcer.IsRunning());
}

TEST_F(RewardDialogsTest, AnAnnouncementGoesOnAndCompletesOnceAfterItsAnnouncerIsDestroyed) {
  // Callers keep the announcer in a local: the object goes while the first dialog is open.
  PlaceAll();
  {
    auto announcer = std::make_unique<RewardAnnouncer>(REWARD_SCENE::GROUP_LEVEL);
    announcer->PushUserRank(5, 6, 10, 30, 30);
    announcer->PushReward(Reward(REWARD_TYPE::GEM, 0, 10));
    announcer->Process(canvas, System::Action<>([this] { ++closed; }));
  }
  EXPECT_EQ(Drain(), (std::vector<std::string>{"rankup", "single:ジュエル×10を獲得しました。"}));
  Frames(4);
  EXPECT_EQ(closed, 1);
}

TEST_F(RewardDialogsTest, ADestroyedAnnouncerStillStopsWhenItsComponentDies) {
  PlaceAll();
  auto* owner = Engine::SceneObject::Create("Owner")->AddComponent<Engine::Image>();
  {
    RewardAnnouncer announcer(REWARD_SCENE::STORY);
    announcer.PushReward({Reward(REWARD_TYPE::GEM, 0, 10), Reward(REWARD_TYPE::ITEM, 1, 2, GIVE_TYPE::GIFT)});
    announcer.Process(owner, System::Action<>([this] { ++closed; }));
  }
  Frames(4);
  EXPECT_EQ(Showing(), "single:ジュエル×10を獲得しました。");
  Engine::Object::Destroy(owner->sceneObject());
  Frames(4);
  CloseShowing();
  EXPECT_EQ(Showing(), "");
  EXPECT_EQ(closed, 0);
}

TEST_F(RewardDialogsTest, ACutAnnouncementIsNotAnnouncedAgainByALaterRun) {
  PlaceAll();
  RewardAnnouncer announcer(REWARD_SCENE::MISSION);
  announcer.PushUserRank(5, 6, 0, 0, 0);
  announcer.PushReward(Reward(REWARD_TYPE::GEM, 0, 10));
  announcer.Process(canvas, System::Action<>([this] { ++closed; }));
  Frames(4);
  EXPECT_EQ(Showing(), "rankup");
  announcer.Dispose();
  CloseShowing();
  EXPECT_EQ(Showing(), "");
  announcer.Process(canvas, System::Action<>([this] { ++closed; }));
  EXPECT_TRUE(Drain().empty());
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(announcer.CurrentSettings().RewardDataList().empty());
}

TEST_F(RewardDialogsTest, SpecialRewardsAreTitlesAndMusic) {
  EXPECT_TRUE(RewardAnnouncer::IsSpecialReward(REWARD_TYPE::TITLE));
  EXPECT_TRUE(RewardAnnouncer::IsSpecialReward(REWARD_TYPE::MUSIC));
  EXPECT_FALSE(RewardAnnouncer::IsSpecialReward(REWARD_TYPE::GEM));
  EXPECT_FALSE(RewardAnnouncer::IsSpecialReward(REWARD_TYPE::CHAT_CHAPTER));
}

}  // namespace

namespace {

TEST_F(RewardDialogsTest, TheGroupWindowShowsTheTotalRanksHidesItsBandsAndCallsBackOnceEvenWithoutAWindow) {
  // No window and no dialog canvas: the caller still goes on.
  RankUpDialog::OpenGroupWindow({}, {}, 3, 4, System::Action<>([this] { ++closed; }));
  EXPECT_EQ(closed, 1);
  Testing::PlaceTemplate("reward/GroupRankUpDialog", canvas->transform())->SetActive(false);
  auto* window = RankUpDialog::GroupWindow();
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(window->BandItems().size(), 3u);
  window->BandItems()[1]->sceneObject()->SetActive(true);
  const std::vector<GroupData> from{GroupData(ProtocolData::Group{}), GroupData(ProtocolData::Group{})}, to = from;
  RankUpDialog::OpenGroupWindow(from, to, 7, 9, System::Action<>([this] { ++closed; }));
  Frames(4);
  ASSERT_TRUE(window->IsOpened());
  EXPECT_EQ(window->BeforeRankText()->GetText(), "7");
  EXPECT_EQ(window->AfterRankText()->GetText(), "9");
  EXPECT_EQ(window->MessageText()->GetText(), "総合グループランクが上がりました！");
  EXPECT_EQ(window->GroupDataFrom().size(), 2u);
  for (const auto& item : window->BandItems()) EXPECT_FALSE(item->sceneObject()->activeSelf());
  EXPECT_EQ(window->BandItems()[2]->Band(), BandRankUpItem::BandEnum::DRUX);
  window->Close();
  Frames(4);
  EXPECT_EQ(closed, 2);
  EXPECT_TRUE(GroupRankUpDialog::IsBand(102));
  EXPECT_FALSE(GroupRankUpDialog::IsBand(1));

  // A band row (nothing in the client fills them): its label, the group's name and both ranks;
  // a band without a group row names none.
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<GroupMstTable>(
      "id,name,category,image_color,recommend_list_text_color,sort_priority,recommended_deck_view,is_category_judge,"
      "music_select_sort_view,home_bgm_sound_key,master_release_label_id\n102,Dorvant,1,#FFFFFF,#FFFFFF,1,1,1,1,,1\n"));
  auto* dorvant = window->BandItems()[1].Get();
  dorvant->Setup(3, 5);
  EXPECT_EQ(dorvant->BandText()->GetText(), TextMstTable::GetText("RankUp_BandRank"));
  EXPECT_EQ(dorvant->BandNameText()->GetText(), "Dorvant");
  EXPECT_EQ(dorvant->BeforeRankText()->GetText(), "3");
  EXPECT_EQ(dorvant->AfterRankText()->GetText(), "5");
  auto* drux = window->BandItems()[2].Get();
  drux->Setup(1, 2);
  EXPECT_EQ(drux->BandNameText()->GetText(), "");
}

TEST_F(RewardDialogsTest, AnUnregisteredPlayerWindowIsMadeFromItsTemplateOnTheDialogCanvas) {
  Tarsk::UIController::Initialize();
  ASSERT_NE(Tarsk::UIController::Instance(), nullptr);
  RankUpDialog::OpenPlayerWindow(3, 4, 10, 0, 0, System::Action<>([this] { ++closed; }));
  Frames(4);
  ASSERT_NE(RankUpDialog::PlayerWindow(), nullptr);
  EXPECT_TRUE(RankUpDialog::PlayerWindow()->IsOpened());
  RankUpDialog::PlayerWindow()->Close();
  Frames(4);
  EXPECT_EQ(closed, 1);
}

}  // namespace

namespace {

TEST_F(RewardDialogsTest, AForcedCloseClosesTheSingleDialogWithoutCallingItsOpenerBack) {
  auto* dialog = PlaceSingle();
  SingleRewardDialog::Open(nullptr, Reward(REWARD_TYPE::GEM, 0, 1), Single(), System::Action<>([this] { ++closed; }));
  Frames(4);
  ASSERT_TRUE(dialog->IsOpened());
  SingleRewardDialog::ForceCloseDialog();
  Frames(6);
  EXPECT_TRUE(dialog->IsClosed());
  EXPECT_EQ(closed, 0);
  // Opened again, it calls the new opener back as usual.
  SingleRewardDialog::Open(nullptr, Reward(REWARD_TYPE::GEM, 0, 2), Single(), System::Action<>([this] { ++closed; }));
  Frames(4);
  dialog->Close();
  Frames(4);
  EXPECT_EQ(closed, 1);
}

}  // namespace

namespace {

// Group 2's sub stories 10 (parts 101-104 at levels 3 to 6, part 105 at level 5 behind a live
// the player has not scored) and 11 (part 111 at level 4, after the locked part), group 3's sub
// story 12 (part 121 at level 4) and its event story 20 of event 7 (parts at 100, 200 and 250
// points).
class StoryReleaseCheckTest : public RewardDialogsTest {
 protected:
  void SetUp() override {
    RewardDialogsTest::SetUp();
    using Tarsk::MstTesting::WriteAndLoad;
    ASSERT_TRUE(WriteAndLoad<ReleaseLabelMstTable>("id,opened_at,closed_at\n1,2000/01/01 00:00:00,\n"));
    ASSERT_TRUE(WriteAndLoad<GroupMstTable>("id,name,category,master_release_label_id\n2,Two,TRUV,1\n3,Three,TRUV,1\n"));
    ASSERT_TRUE(WriteAndLoad<StoryMstTable>(
        "id,type,master_group_id,chapter_number,name,master_release_label_id\n"
        "10,SUB,2,1,Ten,1\n11,SUB,2,2,Eleven,1\n12,SUB,3,1,Twelve,1\n20,EVENT,3,1,Event,1\n"));
    ASSERT_TRUE(WriteAndLoad<StoryPartMstTable>(
        "id,master_story_id,number,name,master_release_label_id\n"
        "101,10,1,A,1\n102,10,2,B,1\n103,10,3,C,1\n104,10,4,D,1\n105,10,5,E,1\n111,11,1,F,1\n121,12,1,G,1\n"
        "201,20,1,H,1\n202,20,2,I,1\n203,20,3,J,1\n"));
    ASSERT_TRUE(WriteAndLoad<StoryReleaseMstTable>(
        "master_story_part_id,user_rank,group_level,master_live_id,live_score,master_mission_id,event_point,"
        "opened_at_after_event\n"
        "101,0,3,0,0,0,0,\n102,0,4,0,0,0,0,\n103,0,5,0,0,0,0,\n104,0,6,0,0,0,0,\n105,0,5,1,30000,0,0,\n"
        "111,0,4,0,0,0,0,\n121,0,4,0,0,0,0,\n201,0,0,0,0,0,100,\n202,0,0,0,0,0,200,\n203,0,0,0,0,0,250,\n"));
    ASSERT_TRUE(WriteAndLoad<EventStoryMstTable>("master_event_id,master_story_id,master_release_label_id\n7,20,1\n"));
    MngStoryData::Init();
    MngStoryData::CreateWithMst();
  }
  static std::vector<std::vector<std::uint32_t>> Ids(const StoryReleaseDialog::Collected& collected) {
    std::vector<std::vector<std::uint32_t>> ids;
    for (const auto& parts : collected) {
      ids.emplace_back();
      for (const auto& part : parts) ids.back().push_back(part->StoryPartId());
    }
    return ids;
  }
};

TEST_F(StoryReleaseCheckTest, ASubStoryCheckCollectsTheLevelsAboveTheOldOneUpToTheNewAndStopsAtALockedPart) {
  // Levels 4 and 5 of group 2; the part behind the live stops the walk, so story 11 is not
  // reached; group 3's story is not walked.
  EXPECT_EQ(Ids(StoryReleaseDialog::CollectSubStoryParts(2, 3, 5, 0, 0, 0)),
            (std::vector<std::vector<std::uint32_t>>{{102, 103}}));
  EXPECT_TRUE(StoryReleaseDialog::CollectSubStoryParts(2, 5, 5, 0, 0, 0).empty());
  EXPECT_EQ(Ids(StoryReleaseDialog::CollectSubStoryParts(3, 3, 4, 0, 0, 0)), (std::vector<std::vector<std::uint32_t>>{{121}}));
  // The dialog names the story type and the parts, and the check goes on when it closes.
  Testing::PlaceTemplate("reward/StoryReleaseDialog", canvas->transform())->SetActive(false);
  StoryReleaseDialog::OpenSubStoryDialog(2, 3, 5, 0, 0, 0, System::Action<>([this] { ++closed; }));
  Frames(4);
  auto* dialog = StoryReleaseDialog::Instance();
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(dialog->IsOpened());
  EXPECT_EQ(dialog->TitleText()->GetText(), "ストーリー解放");
  EXPECT_EQ(closed, 0);
  dialog->Close();
  Frames(4);
  EXPECT_EQ(closed, 1);
  // Nothing released: the check ends before it returns.
  StoryReleaseDialog::OpenSubStoryDialog(2, 6, 6, 0, 0, 0, System::Action<>([this] { ++closed; }));
  EXPECT_EQ(closed, 2);
}

TEST_F(StoryReleaseCheckTest, AnEventStoryCheckTakesThePartsAboveTheOldPointsUpToAndAtTheNew) {
  EXPECT_EQ(Ids(StoryReleaseDialog::CollectEventStoryParts(7, 100, 200)), (std::vector<std::vector<std::uint32_t>>{{202}}));
  EXPECT_EQ(Ids(StoryReleaseDialog::CollectEventStoryParts(7, 99, 250)),
            (std::vector<std::vector<std::uint32_t>>{{201, 202, 203}}));
  EXPECT_TRUE(StoryReleaseDialog::CollectEventStoryParts(8, 0, 1000).empty());
}

}  // namespace
