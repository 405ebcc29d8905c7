// The notice toasts over the shipped channels: which cleared missions become which notice,
// the batches of the mission-clear toast and its skips, the chat rows and their cut lines,
// flicks, the special toast that waits for its tap, the observer and the queueing order.
#include <gtest/gtest.h>

#include <cmath>

#include <string>
#include <vector>

#include "engine/Random.h"
#include "engine/layout/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Mask.h"
#include "lumeva/notice/ChatNotice.h"
#include "lumeva/notice/MissionClearNotice.h"
#include "lumeva/notice/NoticeInstall.h"
#include "lumeva/notice/NoticeUtils.h"
#include "lumeva/notice/testing/NoticeTesting.h"
#include "lumeva/reward/RankUpDialog.h"
#include "lumeva/tutorial/TutorialSettings.h"
#include "tarsk/masterdata/DialogMstTable.h"
#include "tarsk/mst/cards/GroupMstTable.h"
#include "tarsk/mst/story/StoryTables.h"
#include "tarsk/ui/nodes/testing/NodeTesting.h"
#include "tarsk/scene/SceneController.h"
#include "tarsk/scene/testing/SceneTestSupport.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/dialog/SystemDialog.h"
#include "tarsk/data/managers/ManagerSupport.h"
#include "tarsk/data/managers/MngGroupData.h"
#include "tarsk/data/managers/MngMissionData.h"
#include "tarsk/data/managers/TutorialState.h"
#include "tarsk/ui/dialog/testing/DialogTest.h"

namespace {

using namespace Tarsk;
using namespace Tarsk::Notice;

std::vector<std::uint32_t> Ids(const MissionList& list) {
  std::vector<std::uint32_t> ids;
  for (const auto& m : list) ids.push_back(m->Id());
  return ids;
}

class NoticeTest : public Testing::DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    [[maybe_unused]] volatile auto keep1 = &Engine::HorizontalLayoutGroup::setSpacing;
    [[maybe_unused]] volatile auto keep2 = &Engine::RectMask2D::canvasRect;
    ASSERT_TRUE(Testing::LoadNoticeTables());
    Testing::UseRewardDialogContent();
    Testing::CopyArt(LUMEVA_NOTICE_ART, "UI/Notice");
    // The shipped toasts are laid out for the 1920 x 1080 screen the client's canvases scale to.
    Testing::FitScreen(canvas, {"1920x1080", 1920, 1080});
    placed = Testing::PlaceNotices(canvas->transform());
    MngMissionData::ClearLatestClearMissionIdList();
  }
  void Seconds(double s) { Frames(static_cast<int>(s * 60.0 + 0.5)); }
  bool MissionShowing() const { return placed.mission->sceneObject()->activeSelf(); }
  // The titles of the rows the mission toast shows now.
  std::vector<std::string> MissionRows() const {
    std::vector<std::string> titles;
    placed.mission->Window()->ForEachItem([&](MissionClearNoticeWindowItem* row) { titles.push_back(row->TitleText()->GetText()); });
    return titles;
  }
  Testing::PlacedNotices placed;
  int completed = 0;
  System::Action<> Count() {
    return System::Action<>([this] { ++completed; });
  }
};

TEST_F(NoticeTest, EveryVisibleClearedMissionGoesToExactlyOneNotice) {
  const std::vector<std::uint32_t> ids{1, 10, 20, 7, 999, 6};
  EXPECT_EQ(Ids(NoticeUtils::CreateMissionMasterListNotice(ids)), (std::vector<std::uint32_t>{1, 6}));
  EXPECT_EQ(Ids(NoticeUtils::CreateMissionMasterListChat(ids)), (std::vector<std::uint32_t>{10}));
  EXPECT_EQ(Ids(NoticeUtils::CreateMissionMasterListSpecial(ids)), (std::vector<std::uint32_t>{20}));
  // Chapters 1 and 3, and an empty entry for the reward naming no chapter row.
  const auto chapters = NoticeUtils::CreateChatMasterList(ids);
  ASSERT_TRUE(chapters.has_value());
  ASSERT_EQ(chapters->size(), 3u);
  EXPECT_EQ((*chapters)[0]->Id(), 1u);
  EXPECT_EQ((*chapters)[1]->Id(), 3u);
  EXPECT_EQ((*chapters)[2], nullptr);
  EXPECT_FALSE(NoticeUtils::CreateChatMasterList({1, 2}).has_value());
}

TEST_F(NoticeTest, InputsThatHoldNothingCompleteAtOnceAndLeaveTheChannelAtRest) {
  const std::vector<std::any> inputs{std::any(), std::any(42), std::any(MissionClearNoticeChannel::InputPtr()),
                                     std::any(ChatNoticeChannel::CreateInput(ChapterList{}))};
  for (const auto& input : inputs) {
    placed.mission->Play(input, nullptr, Count());
    placed.chat->Play(input, nullptr, Count());
    placed.special->Play(input, nullptr, Count());
  }
  EXPECT_EQ(completed, 12);
  EXPECT_FALSE(MissionShowing());
  EXPECT_FALSE(placed.chat->sceneObject()->activeSelf());
  placed.mission->Skip();  // at rest: nothing to cut
  EXPECT_EQ(completed, 12);
}

TEST_F(NoticeTest, SixMissionsPlayTwoToastsOfFiveAndOneEachWaitingTwoSeconds) {
  placed.mission->Play(std::any(MissionClearNoticeChannel::CreateInput({1, 2, 3, 4, 5, 6}, 0)), nullptr, Count());
  Frames(2);
  ASSERT_TRUE(MissionShowing());
  EXPECT_EQ(MissionRows().size(), 5u);
  Seconds(0.3 + 1.9);  // appear, then most of the wait
  EXPECT_EQ(MissionRows().size(), 5u);
  Seconds(0.2 + 0.35);  // the rest of the wait, the vanish, the next fill
  EXPECT_EQ(MissionRows(), std::vector<std::string>{"ログインする"});
  Seconds(3);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(MissionShowing());
}

TEST_F(NoticeTest, AWindowLimitOfThreeMakesBatchesOfThree) {
  placed.mission->Window()->SetItemCountLimit(3);
  placed.mission->Play(std::any(MissionClearNoticeChannel::CreateInput({1, 2, 3, 4, 5}, 0)), nullptr, Count());
  Frames(2);
  EXPECT_EQ(MissionRows().size(), 3u);
}

TEST_F(NoticeTest, ATapDuringTheWaitEndsItAndOneSkipCutsOnlyTheRunningStep) {
  placed.mission->Play(std::any(MissionClearNoticeChannel::CreateInput({1}, 100)), System::Action<>([this] {
                         placed.mission->Skip();
                       }),
                       Count());
  Seconds(0.5);  // appeared, waiting (for 102 s)
  placed.mission->Window()->ItemList().front()->Event()->SimulateClick();
  Seconds(0.5);  // the vanish ran to its end
  EXPECT_EQ(completed, 1);
}

TEST_F(NoticeTest, ARepeatedMissionIdIsShownOnce) {
  placed.mission->Play(std::any(MissionClearNoticeChannel::CreateInput({1, 1, 2}, 0)), nullptr, Count());
  Frames(2);
  EXPECT_EQ(MissionRows(), (std::vector<std::string>{"ライブを1回クリア", "ライブを3回クリア"}));
}

TEST_F(NoticeTest, ChatRowsShowOnlyTheGroupsWithNewChaptersAndCutLongLinesWholeCharactersOnly) {
  auto* parent = placed.chat->Window()->ItemParent();
  EXPECT_EQ(parent->TargetGroupList(), (std::vector<BAND_CATEGORY>{BAND_CATEGORY::OTHER, BAND_CATEGORY::TRUV,
                                                                   BAND_CATEGORY::PLOMRE, BAND_CATEGORY::KORVENDA,
                                                                   BAND_CATEGORY::ULVENA}));
  placed.chat->Play(std::any(ChatNoticeChannel::CreateInput(std::vector<std::uint32_t>{10}, 0.0f)), nullptr, Count());
  Frames(2);
  EXPECT_TRUE(parent->Row(BAND_CATEGORY::TRUV)->sceneObject()->activeSelf());
  EXPECT_TRUE(parent->Row(BAND_CATEGORY::OTHER)->sceneObject()->activeSelf());
  EXPECT_FALSE(parent->Row(BAND_CATEGORY::PLOMRE)->sceneObject()->activeSelf());
  EXPECT_EQ(parent->Row(BAND_CATEGORY::TRUV)->NoticeValue()->GetText(), "ルミナから新しいメッセージ\n");
  EXPECT_EQ(parent->Row(BAND_CATEGORY::OTHER)->NoticeValue()->GetText(), "ゲストが話しかけてきたよ！今す...\n");
}

struct CutCase {
  const char* name;
  std::string value;
  std::string shown;
};

class ChatCutTest : public NoticeTest, public ::testing::WithParamInterface<CutCase> {};

TEST_P(ChatCutTest, LinesLongerThanTheLimitAreCut) {
  auto row = std::make_shared<ChatChapterMst>();
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::ChatChapterMstTable>(
      "id,master_chat_id,room_id,chapter_id,script_key,title,first_line_value,notice_value,appear_stamp_id_list,"
      "master_release_label_id\n1,1,1,1,a,t,f," + GetParam().value + ",,1\n"));
  auto* parent = placed.chat->Window()->ItemParent();
  EXPECT_EQ(parent->GetNoticeText(BAND_CATEGORY::TRUV, {ChatChapterMstTable::Get(1)}), GetParam().shown + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Lengths, ChatCutTest,
    ::testing::Values(CutCase{"Fifteen", "123456789012345", "123456789012345"},
                      CutCase{"Sixteen", "1234567890123456", "123456789012345..."},
                      // The 15th unit is the first half of a pair: the character is left out whole.
                      CutCase{"SurrogateAtTheCut", "12345678901234\xF0\x9F\x8E\xA4" "5", "12345678901234..."},
                      CutCase{"SurrogateInside", "1\xF0\x9F\x8E\xA4" "34567890123456", "1\xF0\x9F\x8E\xA4" "345678901234..."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NoticeTest, OnlyAnUpwardFlickOutsideTheTutorialSkips) {
  struct Flick {
    Engine::Vector2 delta;
    bool tutorial;
    bool skips;
  };
  for (const Flick& f : {Flick{{3, 3}, false, true}, Flick{{4, 3}, false, false}, Flick{{0, -5}, false, false},
                         Flick{{0, 5}, true, false}}) {
    TutorialState::SetIsTutorialDoing(System::Func<bool>([f] { return f.tutorial; }));
    int skipped = 0;
    placed.chat->Play(std::any(ChatNoticeChannel::CreateInput(std::vector<std::uint32_t>{10}, System::Action<>([] {}))), nullptr,
                      System::Action<>([&skipped] { ++skipped; }));
    Seconds(0.5);  // waiting for the player
    placed.chat->OnFrick(f.delta);
    Seconds(0.5);
    EXPECT_EQ(skipped == 1, f.skips) << f.delta.x << "," << f.delta.y;
    if (skipped == 0) {
      placed.chat->Skip();
      Seconds(0.5);
    }
  }
  TutorialState::SetIsTutorialDoing(System::Func<bool>([] { return false; }));
}

struct ChatTapCase {
  const char* name;
  BAND_CATEGORY row;
  bool tutorial;
  bool encounterDialog;  // else the chat screen opens
};

class ChatTapTest : public NoticeTest, public ::testing::WithParamInterface<ChatTapCase> {
 protected:
  void SetUp() override {
    NoticeTest::SetUp();
    InputManager::Construct();
    Engine::Object::DontDestroyOnLoad(canvas->sceneObject());
    for (SceneType t : {SceneType::EmptyScene, SceneType::HomeScene, SceneType::ChatScene}) Testing::RegisterRecordingScene(t);
    Testing::SceneJournal::Get() = {};
    ASSERT_TRUE(MstTesting::WriteAndLoad<DialogMstTable>(
        "id,title,message,button_id,master_release_label_id\n"
        "Chat_EncountStoryPlayback,出会いストーリー,{0}との出会いを見ますか？,[OkButton],1\n"));
    ASSERT_TRUE(MstTesting::WriteAndLoad<StoryPartMstTable>(
        "id,master_story_id,number,store_review_setting,master_release_label_id\n500,50,1,0,1\n"));
    // TRUV's encounter story (unread); the other groups have none.
    auto settings = std::make_unique<TutorialSettings>();
    settings->m_Scenario_Encounter_ADV = {{BAND_CATEGORY::TRUV, "500"}};
    TutorialSettings::SetInstance(std::move(settings));
    systemDialog = MakeDialog<SystemDialogObject>("SystemDialog");
    systemDialog->InitializeSystemDialog();
    SceneController::CleanPushSceneAdditive(SceneType::HomeScene);
    Settle();
  }
  void TearDown() override {
    TutorialState::SetIsTutorialDoing(System::Func<bool>([] { return false; }));
    NoticeTest::TearDown();
  }
  void Settle() {
    for (int i = 0; i < 200 && (SceneController::IsSwitching() || InputManager::LockCount() > 0); ++i) Frames(1);
    Frames(3);
  }
  // A finger down and up on the middle of the row as drawn.
  void TapRow(BAND_CATEGORY band) { TapAt(ScreenMiddle(placed.chat->Window()->ItemParent()->Row(band))); }
  SystemDialogObject* systemDialog = nullptr;
};

TEST_P(ChatTapTest, ATapOnARowOpensTheChatOrFirstTheGroupsUnreadEncounterStory) {
  const ChatTapCase& c = GetParam();
  TutorialState::SetIsTutorialDoing(System::Func<bool>([tutorial = c.tutorial] { return tutorial; }));
  int skipped = 0;
  placed.chat->Play(std::any(ChatNoticeChannel::CreateInput(std::vector<std::uint32_t>{10}, 0.0f)),
                    System::Action<>([&skipped] { ++skipped; }), Count());
  Seconds(1);  // appeared: the rows take taps
  TapRow(c.row);
  Settle();
  EXPECT_EQ(skipped, 1);
  EXPECT_EQ(systemDialog->IsOpened(), c.encounterDialog);
  EXPECT_EQ(SceneController::TopSceneType(), c.encounterDialog ? SceneType::HomeScene : SceneType::ChatScene);
  EXPECT_EQ(InputManager::LockCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ChatTapTest,
    ::testing::Values(ChatTapCase{"UnreadEncounter", BAND_CATEGORY::TRUV, false, true},
                      ChatTapCase{"UnreadEncounterDuringTheTutorial", BAND_CATEGORY::TRUV, true, false},
                      ChatTapCase{"GroupWithoutEncounter", BAND_CATEGORY::OTHER, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NoticeTest, AChatToastWithAnIdleEventWaitsForThePlayer) {
  int idle = 0;
  placed.chat->Play(std::any(ChatNoticeChannel::CreateInput(std::vector<std::uint32_t>{10}, System::Action<>([&idle] { ++idle; }))),
                    nullptr, Count());
  Seconds(10);
  EXPECT_EQ(idle, 1);
  EXPECT_EQ(completed, 0);
  placed.chat->Skip();
  Seconds(0.5);
  EXPECT_EQ(completed, 1);
}

TEST_F(NoticeTest, TheSpecialToastShowsOneCardPerToastAndWaitsForItsTap) {
  placed.special->Play(std::any(MissionClearSpecialNoticeChannel::CreateInput({20, 21})), nullptr, Count());
  Seconds(0.1);
  auto* window = placed.special->Window();
  ASSERT_EQ(window->ShownCount(), 1u);
  window->GetItem("20")->Event()->SimulateClick();  // during its appear: ignored
  Seconds(1);
  placed.special->Skip();  // the manager's skip leaves the card waiting
  Seconds(5);
  ASSERT_NE(window->GetItem("20"), nullptr);
  window->GetItem("20")->Event()->SimulateClick();
  Seconds(1);
  ASSERT_NE(window->GetItem("21"), nullptr);
  window->GetItem("21")->Event()->SimulateClick();
  Seconds(1);
  EXPECT_EQ(completed, 1);
}

TEST_F(NoticeTest, AMissionWhoseCardCannotBeMadeShowsNoCardAndDoesNotWait) {
  EXPECT_EQ(MissionClearSpecialNoticeWindow::MakeRewardCard(*MissionMstTable::Get(1)), nullptr);
  const auto card = MissionClearSpecialNoticeWindow::MakeRewardCard(*MissionMstTable::Get(20));
  ASSERT_NE(card, nullptr);  // the card row after a gem row
  EXPECT_EQ(card->CardId(), 1002u);
}

TEST_F(NoticeTest, InvokeQueuesMissionAndChatAndInsertsTheSpecialNotice) {
  MissionClearNoticeUtils::InvokeMissionClearNotice(std::vector<std::uint32_t>{1, 10, 20});
  // Nothing played: the mission toast started, the special went first in the queue.
  Frames(2);
  EXPECT_TRUE(MissionShowing());
  EXPECT_EQ(placed.manager->QueueCount(), 2u);
  // The insert cut the mission toast's appear; after its wait and vanish the special plays.
  Seconds(1.5);
  EXPECT_TRUE(MissionShowing());
  Seconds(1.5);
  EXPECT_FALSE(MissionShowing());
  EXPECT_TRUE(placed.special->sceneObject()->activeSelf());
}

TEST_F(NoticeTest, InvokeWithNoVisibleMissionQueuesNothing) {
  MissionClearNoticeUtils::InvokeMissionClearNotice(std::vector<std::uint32_t>{7, 999});
  Frames(2);
  EXPECT_FALSE(MissionShowing());
  EXPECT_EQ(placed.manager->QueueCount(), 0u);
}

TEST_F(NoticeTest, ClearsReportedWhileTheObserverIsInactiveAreDropped) {
  MissionClearNoticeObserver observer;
  observer.Subscribe();
  observer.SetActive(false);
  MngMissionData::UnionLatestClearMissionIdList({1});
  MngMissionData::OnClearMission().Invoke();
  EXPECT_TRUE(MngMissionData::LatestClearMissionIdList().empty());
  Frames(2);
  EXPECT_FALSE(MissionShowing());
  observer.SetActive(true);
  MngMissionData::UnionLatestClearMissionIdList({2});
  MngMissionData::OnClearMission().Invoke();
  Frames(2);
  EXPECT_TRUE(MissionShowing());
  EXPECT_TRUE(MngMissionData::LatestClearMissionIdList().empty());
}

TEST_F(NoticeTest, InvokeWithAnOffsetEmptiesTheLatestListEvenWithoutANormalMission) {
  MngMissionData::UnionLatestClearMissionIdList({10});
  MissionClearNoticeUtils::InvokeMissionClearNotice(1.5f);
  EXPECT_TRUE(MngMissionData::LatestClearMissionIdList().empty());
  Frames(2);
  EXPECT_FALSE(MissionShowing());
}

}  // namespace

namespace {

using GroupInput = GroupExpNoticeChannel::MyInput;

GroupExpNoticeChannel::InputPtr GroupNotice(Engine::Vector3 burst, GroupExp player, GroupExpNoticeWindow::Table table) {
  auto input = std::make_shared<GroupInput>();
  input->ExpBoxAppearWorldPosition = burst;
  input->PlayerExp = player;
  input->GroupExpTable = std::move(table);
  return input;
}

TEST_F(NoticeTest, TheFanStepDependsOnTheBoxCountAndTheSideOfTheBurst) {
  EXPECT_EQ(GroupExpNoticeChannel::AngleStep(10, 1), 90);
  EXPECT_EQ(GroupExpNoticeChannel::AngleStep(10, 3), 45);
  EXPECT_EQ(GroupExpNoticeChannel::AngleStep(10, 4), 36);
  EXPECT_EQ(GroupExpNoticeChannel::AngleStep(0, 4), -36);  // x at 0 counts as left of the middle
  EXPECT_EQ(GroupExpNoticeChannel::AngleStep(-5, 1), -90);
}

// The burst point is given in world space and taken as a point of the toast layer: one box
// bursting right of the layer's middle flies out to the left by 256 to 383, and one bursting
// left of it flies to the right.
TEST_F(NoticeTest, TheBoxesBurstFromTheWorldPointAndFanAwayFromItsSide) {
  Engine::RectTransform* field = placed.group->FieldRect();
  ASSERT_NE(field, nullptr);
  for (const float x : {300.0f, -300.0f}) {
    placed.group->Play(std::any(GroupNotice(field->TransformPoint({x, 40, 0}), GroupExp({3, 0.5f}, {3, 0.9f}, 10, 40), {})), nullptr,
                       Count());
    Frames(1);
    ASSERT_EQ(placed.group->ActiveBoxes().size(), 1u);
    auto* box = static_cast<Engine::RectTransform*>(placed.group->ActiveBoxes()[0]->transform());
    Seconds(0.4);  // the boxes have appeared and hang in their fan
    const float moved = x > 0 ? x - box->anchoredPosition().x : box->anchoredPosition().x - x;
    EXPECT_GE(moved, 255.5f) << x;
    EXPECT_LE(moved, 383.5f) << x;
    EXPECT_NEAR(box->anchoredPosition().y, 40, 0.5f) << x;
    Seconds(6);
  }
  EXPECT_EQ(completed, 2);
}

// Each notice puts its window at anchored y -192 wherever it stood, and the fan distances are
// drawn from the engine's shared generator: the same start of it gives the same fan.
TEST_F(NoticeTest, TheGroupWindowStandsAtItsPlaceAndTheFanFollowsTheSharedGenerator) {
  auto* window = static_cast<Engine::RectTransform*>(placed.group->Window()->transform());
  const float x = window->anchoredPosition().x;
  const auto fan = [&] {
    Frames(2);  // the toast layer is laid out, so the burst point means the same each time
    window->setAnchoredPosition({x, 0});
    Engine::Random::InitState(29);
    placed.group->Play(std::any(GroupNotice({120, 0}, GroupExp({3, 0.5f}, {3, 0.9f}, 10, 40),
                                            {{101, GroupExp({2, 0.1f}, {2, 0.6f}, 10, 30)}, {102, GroupExp({4, 0.2f}, {4, 0.4f}, 10, 20)}})),
                       nullptr, Count());
    Seconds(0.4);  // the boxes hang in their fan
    EXPECT_FLOAT_EQ(window->anchoredPosition().y, GroupExpNoticeChannel::kWindowAnchoredY);
    EXPECT_FLOAT_EQ(window->anchoredPosition().x, x);
    std::vector<Engine::Vector2> targets;
    for (const auto& box : placed.group->ActiveBoxes())
      targets.push_back(static_cast<Engine::RectTransform*>(box->transform())->anchoredPosition());
    Seconds(6);
    return targets;
  };
  const auto first = fan();
  ASSERT_EQ(first.size(), 3u);
  const auto second = fan();
  ASSERT_EQ(second.size(), first.size());
  for (std::size_t i = 0; i < first.size(); ++i) {
    EXPECT_FLOAT_EQ(second[i].x, first[i].x) << i;
    EXPECT_FLOAT_EQ(second[i].y, first[i].y) << i;
  }
  EXPECT_EQ(completed, 2);
}

TEST_F(NoticeTest, GroupsWithoutIncomeGetARowButNoBoxAndThePlayerBoxComesLast) {
  placed.group->Play(std::any(GroupNotice({100, 0}, GroupExp({3, 0.5f}, {3, 0.9f}, 10, 40),
                                          {{101, GroupExp({2, 0.1f}, {2, 0.6f}, 10, 30)}, {102, GroupExp({4, 0.2f}, {4, 0.2f}, 10, 0)}})),
                     nullptr, Count());
  Frames(2);
  EXPECT_EQ(placed.group->Window()->ShownCount(), 2u);
  ASSERT_EQ(placed.group->ActiveBoxes().size(), 2u);
  EXPECT_EQ(placed.group->ActiveBoxes()[0]->GroupId, 101u);
  EXPECT_EQ(placed.group->ActiveBoxes()[1]->GroupId, 0u);
  Seconds(6);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(placed.group->Window()->GetItem("101")->ExpText()->GetText(), "60%");
  EXPECT_EQ(placed.group->Window()->GetItem("102")->ExpText()->GetText(), "20%");
}

// A group's row hands the player's record of that group to the nodes below it: the ring and
// the line's gauge take the group's colour from the shipped settings, the gauge its progress,
// and the line what the next level still needs (hidden at the highest) and the total.
TEST_F(NoticeTest, AGroupsRowShowsThePlayersRecordOfThatGroupThroughItsNodes) {
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::GroupMstTable>(Testing::ReadContentTable("group")));
  MngGroupData::UpdateGroupDatas({{1, 3400}, {2, 9000}});
  const auto lumina = MngGroupData::FindGroupData(1), starlit = MngGroupData::FindGroupData(2);
  ASSERT_TRUE(lumina && starlit);
  lumina->LocalExpRate = 0.6f;
  lumina->ExpToNextLevel = 120;
  starlit->IsMaxLevel = true;
  auto* window = placed.group->Window();
  window->Setup({{1, GroupExp({3, 0.2f}, {3, 0.6f}, 50, 80)}, {2, GroupExp({5, 0.5f}, {5, 0.8f}, 50, 60)}});
  struct Case {
    const char* id;
    Engine::Color color;  // of content/ui/nodes/tables/GroupExpGaugeColor.json
    float fill;
    bool nextShown;
    const char* toNext;
    const char* total;
  };
  for (const Case& c : {Case{"1", {1.0f, 0.435f, 0.659f, 1}, 0.6f, true, "120", "3400"},
                        Case{"2", {0.31f, 0.435f, 1.0f, 1}, 1.0f, false, nullptr, "9000"}}) {
    auto* row = window->GetItem(c.id);
    ASSERT_NE(row, nullptr) << c.id;
    auto* at = row->transform();
    const auto image = [at](const char* path) {
      Engine::Transform* t = at->Find(path);
      return t != nullptr ? t->sceneObject()->GetComponent<Engine::Image>() : nullptr;
    };
    const auto textAt = [at](const char* path) {
      Engine::Transform* t = at->Find(path);
      TextMeshUI* text = t != nullptr ? t->sceneObject()->GetComponent<TextMeshUI>() : nullptr;
      return text != nullptr ? text->GetText() : std::string("(none)");
    };
    for (const char* path : {"Ring/Fill", "Bar/Fill"}) {
      Engine::Image* painted = image(path);
      ASSERT_NE(painted, nullptr) << c.id << " " << path;
      EXPECT_NEAR(painted->color().r, c.color.r, 1e-3f) << c.id << " " << path;
      EXPECT_NEAR(painted->color().g, c.color.g, 1e-3f) << c.id << " " << path;
      EXPECT_NEAR(painted->color().b, c.color.b, 1e-3f) << c.id << " " << path;
    }
    EXPECT_FLOAT_EQ(image("Bar/Fill")->fillAmount(), c.fill) << c.id;
    EXPECT_EQ(at->Find("Next")->sceneObject()->activeSelf(), c.nextShown) << c.id;
    if (c.toNext) EXPECT_EQ(textAt("Next/Value"), c.toNext) << c.id;
    EXPECT_EQ(textAt("Total/Value"), c.total) << c.id;
  }
}

// The window is its default height plus one row step (template height, whole, plus the gap)
// for each row past the first, and one step for no row at all.
TEST_F(NoticeTest, TheGroupWindowGrowsByOneRowStepPerRowPastTheFirst) {
  auto* window = placed.group->Window();
  const float step = std::floor(static_cast<Engine::RectTransform*>(window->ItemCloneBase()->transform())->sizeDelta().y) +
                     static_cast<float>(window->ItemIntervalY());
  const auto height = [&] { return static_cast<Engine::RectTransform*>(window->transform())->sizeDelta().y; };
  const float base = static_cast<float>(window->DefaultWindowHeight());
  window->Setup({{101, GroupExp({2, 0.1f}, {2, 0.6f}, 10, 30)}, {102, GroupExp({4, 0.2f}, {4, 0.2f}, 10, 0)},
                 {103, GroupExp({1, 0}, {1, 0.5f}, 10, 5)}});
  EXPECT_FLOAT_EQ(height(), base + 2 * step);
  window->Setup({{101, GroupExp({2, 0.1f}, {2, 0.6f}, 10, 30)}});
  EXPECT_FLOAT_EQ(height(), base);
  window->Setup({});
  EXPECT_FLOAT_EQ(height(), base + step);
}

// Each channel tells where its window stands and how high it is; the chat toast has no window
// place of its own and answers 0 and 0.
TEST_F(NoticeTest, EachChannelTellsItsWindowsPlaceAndHeight) {
  const auto rect = [](Engine::Component* window) { return static_cast<Engine::RectTransform*>(window->transform()); };
  placed.group->Window()->Setup({{101, GroupExp({2, 0.1f}, {2, 0.6f}, 10, 30)}, {102, GroupExp({4, 0.2f}, {4, 0.2f}, 10, 0)}});
  struct Row {
    const char* name;
    Tarsk::Notice::INoticeChannel* channel;
    Engine::Component* window;
  };
  for (const Row& row : {Row{"mission", placed.mission, placed.mission->Window()}, Row{"special", placed.special, placed.special->Window()},
                         Row{"group", placed.group, placed.group->Window()}}) {
    rect(row.window)->setAnchoredPosition({12, -37});
    EXPECT_FLOAT_EQ(row.channel->WindowLeftTopY(), -37) << row.name;
    EXPECT_FLOAT_EQ(row.channel->WindowHeight(), rect(row.window)->sizeDelta().y) << row.name;
    EXPECT_GT(row.channel->WindowHeight(), 0) << row.name;
  }
  const Tarsk::Notice::INoticeChannel* chat = placed.chat;
  EXPECT_FLOAT_EQ(chat->WindowLeftTopY(), 0);
  EXPECT_FLOAT_EQ(chat->WindowHeight(), 0);
}

TEST_F(NoticeTest, ARowAtItsHighestRankShowsTheMaxText) {
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::TextMstTable>(
      "id,text_ja,text_en,master_release_label_id\nCommon_ExpMax,MAX,MAX,1\n"));
  placed.group->Play(std::any(GroupNotice({0, 0}, GroupExp(), {{101, GroupExp({9, 0.5f}, {10, 0}, 10, 80)}})), nullptr, Count());
  Seconds(6);
  EXPECT_EQ(placed.group->Window()->GetItem("101")->RankText()->GetText(), "10");
  EXPECT_EQ(placed.group->Window()->GetItem("101")->ExpText()->GetText(), "MAX");
  EXPECT_EQ(completed, 1);
}

TEST_F(NoticeTest, APlayerRankUpWaitsForItsWindowAndThenTheToastLeavesAndCompletes) {
  auto* windowObject = Engine::SceneObject::CreateUI("PlayerWindow");
  windowObject->transform()->SetParent(canvas->transform(), false);
  auto* window = windowObject->AddComponent<PlayerRankUpDialog>();
  placed.group->Play(std::any(GroupNotice({50, 0}, GroupExp({3, 0.5f}, {4, 0.1f}, 10, 40), {})), nullptr, Count());
  Seconds(6);
  ASSERT_TRUE(window->IsOpened());
  EXPECT_EQ(completed, 0);
  window->Close();
  Seconds(3);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(placed.group->sceneObject()->activeSelf());
}

TEST_F(NoticeTest, ASkipDuringTheFlightIntoTheRowsMakesEveryGaugeJumpToItsTarget) {
  placed.group->Play(std::any(GroupNotice({50, 0}, GroupExp(), {{101, GroupExp({2, 0.1f}, {5, 0.3f}, 10, 300)}})), nullptr,
                     Count());
  Seconds(0.5 + 0.8);  // appeared, waited: the boxes fly
  placed.group->Skip();
  Seconds(0.5);
  EXPECT_EQ(placed.group->Window()->GetItem("101")->RankText()->GetText(), "5");
  Seconds(3);
  EXPECT_EQ(completed, 1);
}

}  // namespace

namespace {

TEST_F(NoticeTest, ChatChapterRewardsQueueTheChatToastOfTheirUnreleasedChapters) {
  Tarsk::Notice::ShowChatChapterRewards({RewardData(REWARD_TYPE::CHAT_CHAPTER, 1, 1, 0, GIVE_TYPE::DIRECT),
                                         RewardData(REWARD_TYPE::CHAT_CHAPTER, 77, 1, 0, GIVE_TYPE::DIRECT)});
  Frames(2);
  EXPECT_TRUE(placed.chat->sceneObject()->activeSelf());
  EXPECT_EQ(placed.chat->Window()->ItemParent()->Row(BAND_CATEGORY::TRUV)->NoticeValue()->GetText(), "ルミナから新しいメッセージ\n");
  Tarsk::Notice::ShowChatChapterRewards({RewardData(REWARD_TYPE::CHAT_CHAPTER, 77, 1, 0, GIVE_TYPE::DIRECT)});
  EXPECT_EQ(placed.manager->QueueCount(), 0u);  // no chapter row: nothing queued
}

}  // namespace

namespace {

TEST_F(NoticeTest, AutomaticNoticesShowTheChatToastFirstThenOneMissionAtATime) {
  NoticeManager::SetAutoNoticeSource(std::make_shared<Tarsk::Notice::AutoNoticeSource>());
  NoticeManager::RegistAutoNoticeQueue({1, 10, 2, 7});
  NoticeManager::StartAutoNotice();
  Frames(3);
  EXPECT_TRUE(placed.chat->sceneObject()->activeSelf());
  Seconds(3.5);
  EXPECT_TRUE(MissionShowing());
  EXPECT_EQ(MissionRows(), std::vector<std::string>{"ライブを1回クリア"});
  Seconds(3.5);
  EXPECT_EQ(MissionRows(), std::vector<std::string>{"ライブを3回クリア"});
  Seconds(3.5);
  EXPECT_FALSE(MissionShowing());
  EXPECT_TRUE(placed.manager->IsAutoNoticeEmpty());
}

}  // namespace

namespace {

TEST_F(NoticeTest, TheInstalledChannelsShowTheMissionsTheManagersReportCleared) {
  // Before the install a manager's list is only logged; after it the toasts play.
  std::vector<std::uint32_t> cleared{1, 20};
  RunMissionNotice(cleared);
  Frames(2);
  EXPECT_FALSE(MissionShowing());
  ASSERT_TRUE(InstallNoticeChannels());
  EXPECT_TRUE(MissionNoticeRoute::IsMissionClearNoticeInstalled());
  cleared = {1, 20};
  RunMissionNotice(cleared);
  EXPECT_TRUE(cleared.empty());
  Frames(2);
  EXPECT_TRUE(MissionShowing());
  EXPECT_EQ(MissionRows(), std::vector<std::string>{"ライブを1回クリア"});
  EXPECT_EQ(placed.manager->QueueCount(), 2u);  // the special card first, then the (empty) chat notice
  // A second install keeps the channels placed and one observer filed.
  ASSERT_TRUE(InstallNoticeChannels());
  EXPECT_EQ(placed.manager->GetComponentsInChildren<MissionClearNoticeChannel>(true).size(), 1u);
  MngMissionData::UnionLatestClearMissionIdList({2});
  EXPECT_TRUE(MngMissionData::LatestClearMissionIdList().empty());
  EXPECT_EQ(placed.manager->QueueCount(), 5u);  // one more mission, chat and special notice
}

}  // namespace

namespace {

TEST_F(NoticeTest, AnIdleOffsetLengthensEveryWaitAndATapDuringTheAppearLeavesTheWaitWhole) {
  // Offset 1.5: each wait lasts 3.5 s. A tap in the appear stands the window at its end.
  placed.mission->Play(std::any(MissionClearNoticeChannel::CreateInput({1}, 1.5f)), System::Action<>([this] {
                         placed.mission->Skip();
                       }),
                       Count());
  // The row slides in from above the screen: the tap comes once its middle shows.
  auto* row = placed.mission->Window()->ItemList().front()->Event();
  Frames(2);
  for (int i = 0; i < 60 && ScreenMiddle(row).y >= static_cast<float>(Engine::Screen::height()); ++i) Frames(1);
  row->SimulateClick();
  Frames(2);  // the appear has ended: the wait starts
  Seconds(3.4);
  EXPECT_TRUE(MissionShowing());
  EXPECT_EQ(completed, 0);
  Seconds(0.1 + 0.4);  // the end of the wait and the vanish
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(MissionShowing());
}

TEST_F(NoticeTest, InvokeWithOnlyChatMissionsShowsTheChatToastBetweenTwoEmptyNotices) {
  MissionClearNoticeUtils::InvokeMissionClearNotice(std::vector<std::uint32_t>{10});
  Frames(2);
  // The empty mission notice ended at once and the chat toast plays; the empty special notice
  // waits behind it and ends at once when its turn comes.
  EXPECT_FALSE(MissionShowing());
  EXPECT_TRUE(placed.chat->sceneObject()->activeSelf());
  EXPECT_EQ(placed.manager->QueueCount(), 1u);
  for (int i = 0; i < 1200 && placed.chat->sceneObject()->activeSelf(); ++i) {
    placed.chat->Skip();
    Frames(1);
  }
  Frames(2);
  EXPECT_FALSE(placed.chat->sceneObject()->activeSelf());
  EXPECT_FALSE(placed.special->sceneObject()->activeSelf());
  EXPECT_EQ(placed.manager->QueueCount(), 0u);
  EXPECT_FALSE(NoticeManager::IsNoticing());
}

}  // namespace
