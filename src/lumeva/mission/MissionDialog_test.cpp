// The mission screen against the game of the API test peer: the overlay loads once, the
// receive buttons send the ids of the cleared missions in list order through the real
// transport, the rewards are announced and the list shows what the server holds; a failed
// receive reloads the list without an announcement. Locks are released on every path.
#include "lumeva/mission/MissionDialog.h"

#include <gtest/gtest.h>

#include <map>
#include <tuple>
#include <sstream>

#include <filesystem>

#include "system/Json.h"

#include "UiPictures.h"
#include "engine/controls/ScrollRect.h"
#include "fenlow/runtime/CoroutineManager.h"
#include "fenlow/runtime/RoutineManager.h"
#include "lumeva/mission/BingoResultDialog.h"
#include "lumeva/mission/testing/MissionTesting.h"
#include "lumeva/reward/SingleRewardDialog.h"
#include "tarsk/data/managers/MngMissionData.h"
#include "tarsk/data/managers/testing/ManagerTest.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/masterdata/DialogMstTable.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/mst/gacha/ItemMstTable.h"
#include "tarsk/scene/SceneController.h"
#include "tarsk/scene/SceneRegistry.h"
#include "tarsk/system/BackKeyManager.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/dialog/UIController.h"
#include "tarsk/ui/reward/MultiRewardDialog.h"

namespace {

using Lumeva::MissionScene;
using Lumeva::MissionTabType;
using Lumeva::Scenes::Mission::MissionDialog;
using Tarsk::MISSION_STATUS;

class MissionScreenTest : public Testing::Mission::GamePeerTest {
 protected:
  void SetUp() override {
    GamePeerTest::SetUp();
    Testing::Mission::UseMissionArt();
    ::Testing::CopyArt(std::filesystem::path(LUMEVA_UI_BUILT) / "UI/Reward", "UI/Reward");  // the reward announcement's
    ::Testing::UseTemplateFolder(LUMEVA_UI_CONTENT);
    Tarsk::SceneController::Init();
    Tarsk::SceneRegistry::RegisterScenes(LUMEVA_UI_CONTENT "/scenes");
    Tarsk::MngMissionData::Init();
    // The peer's player has every mission running; the client completes three of them.
    bool cleared = false;
    Tarsk::MngMissionData::SendMissionClear({101, 1, 6}, System::Action<>([&] { cleared = true; }));
    ASSERT_TRUE(RunUntil([&] { return cleared; }));
    ASSERT_TRUE(Settle());
  }

  void TearDown() override {
    Tarsk::SpriteLoader::SetSource(nullptr);
    ManagerTest::TearDown();
  }

  MissionDialog* Open(MissionTabType tab) {
    closed = false;
    MissionScene::Open(tab, System::Action<>([this] { closed = true; }));
    const bool opened = RunUntil([] {
      return MissionScene::Instance() && MissionScene::Instance()->Dialog()->IsOpened() && Tarsk::InputManager::LockCount() == 0;
    });
    Tick(3);
    if (!opened)
      ADD_FAILURE() << "instance " << (MissionScene::Instance() != nullptr) << " dialog "
                    << (MissionScene::Instance() && MissionScene::Instance()->Dialog()) << " opened "
                    << (MissionScene::Instance() && MissionScene::Instance()->Dialog() && MissionScene::Instance()->Dialog()->IsOpened())
                    << " locks " << Tarsk::InputManager::LockCount() << " closed " << closed;
    return opened ? MissionScene::Instance()->Dialog() : nullptr;
  }
  // Requests of exactly that call ("mission_get").
  int Count(const std::string& route) const {
    const auto routes = Routes();
    return static_cast<int>(std::count(routes.begin(), routes.end(), route));
  }
  static std::vector<std::uint32_t> Ids(const std::vector<Lumeva::MissionDataPtr>& list) {
    std::vector<std::uint32_t> ids;
    for (const auto& m : list) ids.push_back(m->MissionId());
    return ids;
  }
  // The reward dialog showing now, by kind and message ("" when none).
  static std::string Showing() {
    const auto text = [](Tarsk::TextMeshUI* t) { return t ? t->GetText() : std::string(); };
    if (auto* d = Lumeva::SingleRewardDialog::Instance(); d && d->IsOpened() && !d->IsBusy()) return "single:" + text(d->MessageText());
    if (auto* d = Lumeva::MultiRewardDialog::Instance(); d && d->IsOpened() && !d->IsBusy()) return "multi:" + text(d->MessageText());
    return "";
  }
  // Closes the reward announcement's dialogs one after another, listing them in the order
  // they came; the announcement has ended when no dialog follows within three seconds.
  std::vector<std::string> CloseAnnouncement() {
    std::vector<std::string> shown;
    for (int i = 0; i < 10; ++i) {
      std::string now;
      if (!RunUntil([&] { return !(now = Showing()).empty(); }, 180)) break;
      shown.push_back(now);
      if (auto* d = Lumeva::SingleRewardDialog::Instance(); d && d->IsOpened()) d->Close();
      else Lumeva::MultiRewardDialog::Instance()->Close();
      Tick(2);
    }
    return shown;
  }

  bool closed = false;
};

TEST_F(MissionScreenTest, TheOverlayLoadsOnceAndEveryOpeningFetchesTheMissions) {
  MissionDialog* dialog = Open(MissionTabType::Daily);
  ASSERT_NE(dialog, nullptr);
  MissionScene* first = MissionScene::Instance();
  EXPECT_EQ(dialog->CurrentTabType(), MissionTabType::Daily);
  EXPECT_EQ(Ids(dialog->CurrentMissionList()).front(), 101u) << "the cleared mission leads";
  EXPECT_EQ(Count("mission_get"), 1);
  dialog->Close();
  ASSERT_TRUE(RunUntil([&] { return closed; }));

  // A tab none of the player's missions belongs to falls back to the daily tab.
  dialog = Open(MissionTabType::Campaign_7);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(MissionScene::Instance(), first);
  EXPECT_EQ(dialog->CurrentTabType(), MissionTabType::Daily);
  EXPECT_EQ(Count("mission_get"), 2);
  dialog->Close();
  ASSERT_TRUE(RunUntil([&] { return closed; }));
  // The missions listed are saved as read.
  const auto& read = Tarsk::MngSaveData::MissionSaveData().ReadMissionIdList();
  EXPECT_NE(std::find(read.begin(), read.end(), 101u), read.end());
}

// Selecting a tab brings its button to the top of a bar too short for all buttons: the content
// stands at the heights of the buttons before it, also near the end, where the bar's clamped
// scroll rect then takes back the room below the last button. A bar that holds every button
// does not scroll and stands at the top.
TEST_F(MissionScreenTest, SelectingATabBringsItsButtonToTheTopOfTheBar) {
  MissionDialog* dialog = Open(MissionTabType::Daily);
  ASSERT_NE(dialog, nullptr);
  auto* bar = dialog->ListTab();
  ASSERT_GE(bar->GetTabNum(), 3);
  auto* view = static_cast<Engine::RectTransform*>(bar->transform()->Find("View"));
  auto* content = static_cast<Engine::RectTransform*>(bar->transform()->Find("View/Content"));
  ASSERT_NE(view, nullptr);
  ASSERT_NE(content, nullptr);
  auto* scroll = view->sceneObject()->GetComponent<Engine::ScrollRect>();
  const auto height = [&](int i) { return static_cast<Engine::RectTransform*>(bar->GetTab(i)->transform())->rect().height; };
  float sum = 0;
  for (int i = 0; i < bar->GetTabNum(); ++i) sum += height(i);
  const auto viewHeight = [&] { return view->rect().height; };
  // The view shrunk to one and a half buttons.
  view->setSizeDelta({view->sizeDelta().x, view->sizeDelta().y - viewHeight() + 1.5f * height(0)});
  ASSERT_LT(viewHeight(), sum);
  float before = 0;
  for (int i = 0; i < bar->GetTabNum(); ++i) {
    bar->Open(bar->GetTabTypeFromIndex(i));
    EXPECT_EQ(bar->SelectedIndex(), i);
    EXPECT_TRUE(scroll->vertical());
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, before) << "tab " << i << " at the top";
    Tick(2);
    EXPECT_NEAR(content->anchoredPosition().y, std::min(before, sum - viewHeight()), 0.01f) << "tab " << i << " settled";
    before += height(i);
  }
  // Tall enough for every button.
  view->setSizeDelta({view->sizeDelta().x, view->sizeDelta().y - viewHeight() + sum + 10});
  bar->Open(bar->GetTabTypeFromIndex(bar->GetTabNum() - 1));
  EXPECT_FALSE(scroll->vertical());
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0);
}

// A mission in progress listed for the first time shows the new mark until the dialog closes;
// the read marks are saved with the close, so the next opening lists it without the mark. A
// cleared mission never shows it.
// The reward icon of a cell: every reward, a cleared mission's as well, wears the normal body
// material; a tap on the icon asks for the reward detail of the reward the cell shows.
TEST_F(MissionScreenTest, ARewardIconKeepsTheNormalMaterialAndOpensTheDetailOfItsReward) {
  std::vector<std::tuple<Tarsk::REWARD_TYPE, std::uint32_t, std::int32_t>> asked;
  Tarsk::RewardDetailPort::SetOpener([&asked](Tarsk::REWARD_TYPE t, std::uint32_t v, std::int32_t a) { asked.emplace_back(t, v, a); });
  MissionDialog* dialog = Open(MissionTabType::Daily);
  ASSERT_NE(dialog, nullptr);
  int cleared = 0, running = 0;
  Lumeva::Scenes::Mission::MissionListScrollCell* clearedCell = nullptr;
  for (std::size_t i = 0; i < dialog->CurrentMissionList().size(); ++i) {
    auto* cell = dialog->ListScroll()->CellOf(static_cast<int>(i));
    if (cell == nullptr || !cell->RewardData()) continue;
    const auto& mission = dialog->CurrentMissionList()[i];
    Engine::Image* body = cell->RewardIcon()->Core()->BodyImage();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->material(), nullptr) << mission->MissionId();
    if (mission->IsAchieved()) {
      ++cleared;
      clearedCell = cell;
    } else {
      ++running;
    }
  }
  ASSERT_GT(cleared, 0);
  ASSERT_GT(running, 0);
  ASSERT_NE(clearedCell, nullptr);
  auto* button = clearedCell->RewardIcon()->sceneObject()->GetComponent<Tarsk::ButtonEvent>();
  ASSERT_NE(button, nullptr);
  button->SimulateClick();
  Tick(2);
  ASSERT_EQ(asked.size(), 1u);
  const auto& shown = *clearedCell->RewardData();
  EXPECT_EQ(asked[0], std::make_tuple(shown.RewardType, shown.RewardValue, shown.RewardAmount));
}

TEST_F(MissionScreenTest, AMissionListedForTheFirstTimeIsNewUntilTheDialogClosesAndOpensAgain) {
  const auto marks = [](MissionDialog* dialog) {
    std::map<std::uint32_t, bool> shown;
    for (std::size_t i = 0; i < dialog->CurrentMissionList().size(); ++i)
      if (auto* cell = dialog->ListScroll()->CellOf(static_cast<int>(i)))
        shown[dialog->CurrentMissionList()[i]->MissionId()] = cell->NewMark()->activeSelf();
    return shown;
  };
  MissionDialog* dialog = Open(MissionTabType::Daily);
  ASSERT_NE(dialog, nullptr);
  const auto first = marks(dialog);
  ASSERT_FALSE(first.empty());
  EXPECT_FALSE(first.at(101)) << "cleared";
  const auto fresh = std::count_if(first.begin(), first.end(), [](const auto& m) { return m.second; });
  EXPECT_GT(fresh, 0) << "missions in progress seen for the first time";
  dialog->Close();
  ASSERT_TRUE(RunUntil([&] { return closed; }));

  dialog = Open(MissionTabType::Daily);
  ASSERT_NE(dialog, nullptr);
  for (const auto& [id, isNew] : marks(dialog)) EXPECT_FALSE(isNew) << id;
}

TEST_F(MissionScreenTest, ReceiveAllSendsTheClearedMissionsOfTheListInOrderAndAnnouncesTheRewards) {
  MissionDialog* dialog = Open(MissionTabType::Main);
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->AcceptAllButton()->sceneObject()->activeSelf());
  const auto listed = Ids(dialog->CurrentMissionList());
  ASSERT_GE(listed.size(), 2u);
  EXPECT_EQ((std::vector<std::uint32_t>(listed.begin(), listed.begin() + 2)), (std::vector<std::uint32_t>{1, 6}));

  dialog->AcceptAllButton()->SimulateClick();
  // The announcer's order: the gifts sent to the present box together, then the title alone.
  const auto shown = CloseAnnouncement();
  EXPECT_EQ(shown, (std::vector<std::string>{"multi:以下の報酬をプレゼントBOXに送りました。", "single:新しい称号を獲得しました。"}));
  ASSERT_TRUE(RunUntil([] { return Tarsk::InputManager::LockCount() == 0; }));
  Tick(3);
  const auto body = nlohmann::json::parse(LastBody("mission_receive"));
  EXPECT_EQ(body["master_mission_ids"], nlohmann::json({1, 6}));
  // The list now shows both as received, at its end, and nothing is left to receive.
  const auto& list = dialog->CurrentMissionList();
  ASSERT_FALSE(list.empty());
  EXPECT_TRUE(list.back()->IsReceived());
  EXPECT_TRUE(std::none_of(list.begin(), list.end(), [](const auto& m) { return m->IsCleared(); }));
  // The server holds them as received: a fresh list says the same.
  bool fetched = false;
  Tarsk::MngMissionData::SendGetMissionList(System::Action<>([&] { fetched = true; }));
  ASSERT_TRUE(RunUntil([&] { return fetched; }));
  EXPECT_EQ(Tarsk::MngMissionData::GetMissionData(1)->Status(), MISSION_STATUS::RECEIVED);
  EXPECT_EQ(Tarsk::MngMissionData::GetMissionData(6)->Status(), MISSION_STATUS::RECEIVED);
  EXPECT_EQ(Tarsk::MngMissionData::GetMissionData(101)->Status(), MISSION_STATUS::CLEAR) << "another tab's mission stays";
}

TEST_F(MissionScreenTest, ASingleReceivedRewardShowsInTheSingleRewardDialog) {
  MissionDialog* dialog = Open(MissionTabType::Daily);
  ASSERT_NE(dialog, nullptr);
  dialog->AcceptReward({Tarsk::MngMissionData::GetMissionData(101)});  // one item, received directly
  const auto shown = CloseAnnouncement();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0], "single:" + Tarsk::ItemMstTable::Get(1)->Name() + "×1を獲得しました。");
  ASSERT_TRUE(RunUntil([] { return Tarsk::InputManager::LockCount() == 0; }));
  EXPECT_EQ(Tarsk::MngMissionData::GetMissionData(101)->Status(), MISSION_STATUS::RECEIVED);
}

// The filter's ten boxes are labelled by the texts of the reward kinds, in bit order.
TEST_F(MissionScreenTest, TheFiltersBoxesShowTheTextsOfTheRewardKindsInBitOrder) {
  const char* kinds[] = {"Member", "Gem", "Gold", "Ticket", "Recovery", "Exp", "SkillExp", "Evolve", "Title", "Other"};
  std::istringstream source(Tarsk::SampleTesting::ReadSource("Mst/text"));
  std::string csv, line;
  while (std::getline(source, line))
    if (!line.starts_with("Mission_Filter_Reward_")) csv += line + "\n";
  for (const char* kind : kinds) csv += std::string("Mission_Filter_Reward_") + kind + ",kind " + kind + ",kind " + kind + ",1\n";
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::TextMstTable>(csv));
  MissionDialog* dialog = Open(MissionTabType::Daily);
  ASSERT_NE(dialog, nullptr);
  dialog->OpenNarrowDownDialog();
  auto* filter = dialog->NarrowDownDialog();
  ASSERT_TRUE(RunUntil([filter] { return filter->IsOpened(); }));
  Tick(2);
  for (int i = 0; i < 10; ++i) {
    auto* label = filter->transform()->Find("Panel/Kinds/Kind" + std::to_string(i) + "/Label");
    ASSERT_NE(label, nullptr) << i;
    auto* text = label->GetComponent<Tarsk::TextMeshUI>();
    ASSERT_NE(text, nullptr) << i;
    EXPECT_EQ(text->GetText(), std::string("kind ") + kinds[i]) << i;
  }
}

TEST_F(MissionScreenTest, AFailedReceiveReloadsTheListWithoutAnnouncingAndReleasesTheLock) {
  MissionDialog* dialog = Open(MissionTabType::Daily);
  ASSERT_NE(dialog, nullptr);
  const int lists = Count("mission_get");
  Fail("mission_receive");
  dialog->AcceptReward({Tarsk::MngMissionData::GetMissionData(101)});
  ASSERT_TRUE(RunUntil([&] { return Count("mission_get") == lists + 1 && Tarsk::InputManager::LockCount() == 0; }));
  Tick(10);
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
  EXPECT_FALSE(Lumeva::MultiRewardDialog::Instance() && Lumeva::MultiRewardDialog::Instance()->IsOpened());
  EXPECT_EQ(Tarsk::MngMissionData::GetMissionData(101)->Status(), MISSION_STATUS::CLEAR);
  EXPECT_TRUE(dialog->IsOpened());
}

// A bingo's rewards of one kind are titled by that kind: one direct reward in the single-reward
// dialog, two gifts in the multi-reward one, a chat room in neither; a title (whatever its give
// type) follows in a dialog of its own, as the base announcer's later step.
TEST_F(MissionScreenTest, ABingoAnnouncementTitlesItsKindAndGivesATitleItsOwnDialog) {
  MissionDialog* dialog = Open(MissionTabType::Daily);
  ASSERT_NE(dialog, nullptr);
  using Tarsk::GIVE_TYPE;
  using Tarsk::REWARD_TYPE;
  Lumeva::Bingo::BingoRewardAnnouncer announcer(Tarsk::REWARD_SCENE::EVENT_BINGO);
  announcer.PushBingoRewardType(Lumeva::Bingo::BingoRewardType::Bingo);
  announcer.PushReward({Tarsk::RewardData(REWARD_TYPE::TITLE, 2, 1, 0, GIVE_TYPE::GIFT),
                        Tarsk::RewardData(REWARD_TYPE::ITEM, 1, 2, 0, GIVE_TYPE::DIRECT),
                        Tarsk::RewardData(REWARD_TYPE::CHAT_ROOM, 1, 1, 0, GIVE_TYPE::DIRECT),
                        Tarsk::RewardData(REWARD_TYPE::ITEM, 1, 3, 0, GIVE_TYPE::GIFT),
                        Tarsk::RewardData(REWARD_TYPE::GEM, 0, 5, 0, GIVE_TYPE::GIFT)});
  int done = 0;
  announcer.Process(dialog, System::Action<>([&done] { ++done; }));
  const std::string bingo = Tarsk::TextMstTable::GetText("EventResult_RewardDialogInfoBingo");
  const auto titleRow = Tarsk::DialogMstTable::Get("SingleReward_Title");
  ASSERT_NE(titleRow, nullptr);
  EXPECT_EQ(CloseAnnouncement(), (std::vector<std::string>{"single:" + bingo, "multi:" + bingo, "single:" + titleRow->Message()}));
  EXPECT_EQ(done, 1);
}

}  // namespace
