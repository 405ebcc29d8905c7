// The present box: pictures of its tabs and filter at 1920 x 1080, 2340 x 1080 and 1440 x 1080,
// the list and filter rules, and receiving against the game of the API test peer (one call for
// every shown present, the rewards announced, a present the server refuses reported as failed).
#include "lumeva/presentbox/PresentBoxDialog.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "system/Json.h"

#include "fenlow/runtime/CoroutineManager.h"
#include "fenlow/runtime/RoutineManager.h"
#include "fenlow/time/GameTime.h"
#include "lumeva/mission/testing/MissionTesting.h"
#include "tarsk/data/managers/MngHomeData.h"
#include "tarsk/data/managers/MngPresentBoxData.h"
#include "tarsk/data/managers/testing/ManagerTest.h"
#include "tarsk/records/recv/RecvGiftReceiveR.h"
#include "tarsk/scene/SceneController.h"
#include "tarsk/scene/SceneRegistry.h"
#include "tarsk/system/BackKeyManager.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/reward/MultiRewardDialog.h"
#include "lumeva/reward/SingleRewardDialog.h"
#include "tarsk/masterdata/DialogMstTable.h"
#include "lumeva/chat/data/MngChatData.h"
#include "tarsk/ui/testing/UiPictureTest.h"

namespace {

using Lumeva::PresentBoxScene;
using Lumeva::Scenes::PresentBox::PresentBoxDialog;
using Lumeva::Scenes::PresentBox::PresentBoxNarrowDownDialog;
using Kind = PresentBoxNarrowDownDialog::NarrowDownType;
using Expire = PresentBoxNarrowDownDialog::ExpireTimeType;

// Every time in the sample box is an offset from this fixed moment, and the picture fixture sets
// the game clock to it, so remaining and elapsed times come out the same on every run. 1797768000
// / 86400 = 20807.5 days, hence noon; offsets of whole days land on noon too.
constexpr std::int64_t kNow = 1797768000;  // 2026-12-20 12:00 UTC

// The received flag is derived from the `received` time: zero, the default, makes a present that
// still waits, and another value one that belongs to the history. An `expire` of 0 stands for no
// time limit, which the NoLimit filter case below relies on.
Tarsk::ProtocolData::Gift Gift(std::uint64_t id, Tarsk::REWARD_TYPE type, std::uint32_t value, std::int32_t amount, std::int64_t created,
                               std::int64_t expire, const char* reason, std::int64_t received = 0) {
  Tarsk::ProtocolData::Gift g;
  g.id = id;
  g.reward_type = static_cast<std::int32_t>(type);
  g.value = value;
  g.amount = amount;
  g.created_date_time = created;
  g.expire_date_time = expire;
  g.reason_text = reason;
  g.is_receive = received != 0 ? 1 : 0;
  g.received_date_time = received;
  return g;
}

// Presents 1 to 4 wait to be received, 5 and 6 are history. Two pairs are there for the ordering:
// 2 and 3 share a creation time, so they test a tie, while 5 was created after 6 but received
// before it, so the history shows which of the two times it sorts by. Changing an offset here
// changes the expected lists and the pictures.
std::vector<Tarsk::ProtocolData::Gift> SampleBox() {
  using T = Tarsk::REWARD_TYPE;
  return {Gift(1, T::GEM, 0, 300, kNow - 3 * 86400, 0, "ログインボーナス"),
          Gift(2, T::ITEM, 1, 3, kNow - 3600, kNow + 2 * 86400, "メンテナンスのお詫び"),
          Gift(3, T::ITEM, 7, 1, kNow - 3600, kNow + 10 * 86400, "ウィンターキャンペーン報酬"),
          Gift(4, T::POINT, 1, 5000, kNow - 86400, 0, "イベントランキング報酬"),
          Gift(5, T::ITEM, 2, 2, kNow - 7 * 86400, 0, "ミッション報酬", kNow - 2 * 86400),
          Gift(6, T::GEM, 0, 50, kNow - 9 * 86400, 0, "ログインボーナス", kNow - 86400)};
}

// Keeps the order of the list, so comparing the result checks the sorting as well as the content.
std::vector<std::uint64_t> Ids(const std::vector<Lumeva::Scenes::PresentBox::PresentPtr>& list) {
  std::vector<std::uint64_t> ids;
  for (const auto& p : list) ids.push_back(p->UniqueId());
  return ids;
}

// ---- pictures and rules, from the client state ----

class PresentBoxPictureTest : public Testing::UiPictureTest {
 protected:
  // The managers, the clock, the tables and the box content must be in place before the template
  // is instantiated and opened, since the dialog reads them from static state. A failed ASSERT in
  // here ends the setup and the test body is then not run, so the tests can use `dialog` without
  // checking it.
  void SetUp() override {
    UiPictureTest::SetUp();
    Fenlow::RoutineManager::Construct();
    Fenlow::CoroutineManager::Construct();
    Tarsk::InputManager::Construct();
    Fenlow::GameTime::SetBaseTime(kNow);
    ASSERT_TRUE(Testing::Mission::LoadMissionTables());
    Testing::Mission::UseMissionArt();
    Testing::UseTemplateFolder(LUMEVA_UI_CONTENT);
    Tarsk::MngPresentBoxData::Init();
    Tarsk::MngPresentBoxData::SetPresentDataList(SampleBox());
    auto* root = Engine::SceneTemplate::Load("presentbox/PresentBoxDialog")->Instantiate(screen->transform());
    dialog = root->GetComponent<PresentBoxDialog>();
    ASSERT_NE(dialog, nullptr);
    dialog->Open();
    // Opening takes several frames. The limit of 60 turns a dialog that never opens into a failed
    // assertion on the next line instead of an endless loop.
    for (int i = 0; i < 60 && !dialog->IsOpened(); ++i) Frames(1);
    ASSERT_TRUE(dialog->IsOpened());
    Frames(4);
  }
  // The sprite source is set through a static call and would outlast this fixture, so it is
  // cleared before the base class takes the screen down.
  void TearDown() override {
    Tarsk::SpriteLoader::SetSource(nullptr);
    UiPictureTest::TearDown();
  }
  // Found on the instantiated root in SetUp; the fixture does not delete it.
  PresentBoxDialog* dialog = nullptr;
};

// No tab is selected first, so this picture also fixes that the box opens on the receivable tab.
TEST_P(PresentBoxPictureTest, ReceivableTab) { EXPECT_TRUE(Matches(Name("present_receivable"), Drawn())); }

TEST_P(PresentBoxPictureTest, HistoryTab) {
  // Tab 0 holds the receivable presents and tab 1 the history.
  dialog->ListTab()->SelectTab(1);
  Frames(4);
  EXPECT_TRUE(Matches(Name("present_history"), Drawn()));
}

TEST_P(PresentBoxPictureTest, Filter) {
  dialog->OpenNarrowDownDialog();
  Frames(2);
  // Box 1 of the kinds is Gem, as the rules test below confirms. The picture is taken with the
  // filter dialog still open and its choice not yet confirmed.
  dialog->NarrowDownDialog()->KindBoxes()->SelectToggle(1);
  dialog->NarrowDownDialog()->ExpireBoxes()->SelectToggle(0);
  Frames(4);
  EXPECT_TRUE(Matches(Name("present_filter"), Drawn()));
}

INSTANTIATE_TEST_SUITE_P(Screens, PresentBoxPictureTest, Testing::UiPictureScreens(), Testing::UiPictureScreenName);

// A suite of its own, so that the rules run at one screen size while the pictures run at all of
// theirs. It takes over the setup, but not the picture tests themselves.
class PresentBoxRulesTest : public PresentBoxPictureTest {};

// The expected receivable order follows the creation times: one hour ago for 2 and 3, one day for
// 4, three days for 1.
TEST_P(PresentBoxRulesTest, TabsOrderByTimeAndTheFiltersNarrowTheList) {
  // Receivable: newest first; 2 and 3 arrived together and keep the manager's order.
  EXPECT_EQ(Ids(dialog->CurrentDataList()), (std::vector<std::uint64_t>{2, 3, 4, 1}));
  EXPECT_TRUE(dialog->ReceiveAllButton()->sceneObject()->activeSelf());
  dialog->ListTab()->SelectTab(1);
  // Sorted by the time of receipt, newest first: 6 was received one day ago and 5 two days ago. By
  // creation time it would be 5, 6.
  EXPECT_EQ(Ids(dialog->CurrentDataList()), (std::vector<std::uint64_t>{6, 5}));
  EXPECT_FALSE(dialog->ReceiveAllButton()->sceneObject()->activeSelf());
  EXPECT_FALSE(dialog->CountText()->sceneObject()->activeSelf());
  dialog->ListTab()->SelectTab(0);

  auto* filter = dialog->NarrowDownDialog();
  struct Case {
    Kind kind;
    Expire expire;
    std::vector<std::uint64_t> shown;
  };
  // Kind and expiry must both match, and None lets everything through just as All does. Items are
  // told apart by their value: item 1 (present 2) counts as StaminaRecover, item 7 (present 3) as
  // LotteryTicket, while points count as Gold. Gem with Limit is empty because the only waiting
  // gem present, 1, has no expiry.
  const Case cases[] = {
      {Kind::None, Expire::None, {2, 3, 4, 1}},     {Kind::All, Expire::All, {2, 3, 4, 1}},
      {Kind::Gem, Expire::None, {1}},               {Kind::StaminaRecover, Expire::None, {2}},
      {Kind::LotteryTicket, Expire::None, {3}},     {Kind::Gold, Expire::None, {4}},
      {Kind::None, Expire::Limit, {2, 3}},          {Kind::Gem, Expire::Limit, {}},
      {Kind::None, Expire::NoLimit, {4, 1}},
  };
  for (const Case& c : cases) {
    // The filter is set directly and the list is built from it, so the cases do not depend on the
    // toggles or on the filter dialog being open.
    filter->NarrowDownTypes(c.kind);
    filter->ExpireTimeTypes(c.expire);
    EXPECT_EQ(Ids(dialog->CreatePresentBoxDataList(true)), c.shown) << static_cast<int>(c.kind) << "/" << static_cast<int>(c.expire);
  }
  // The escape button restores the filter the dialog opened with.
  filter->ResetType();
  // The last case left NoLimit set, so the reset has to come before this opening. Otherwise escape
  // would bring back NoLimit, and the list would be 4, 1 instead of all four.
  dialog->OpenNarrowDownDialog();
  Frames(2);
  filter->KindBoxes()->SelectToggle(1);
  // A toggle changes the filter at once, before anything is confirmed; that is why escape has
  // something to restore.
  EXPECT_EQ(filter->NarrowDownTypes(), Kind::Gem);
  filter->OnClickEscapeButton();
  Frames(4);
  EXPECT_EQ(filter->NarrowDownTypes(), Kind::None);
  EXPECT_EQ(Ids(dialog->CurrentDataList()), (std::vector<std::uint64_t>{2, 3, 4, 1}));
  // Closing the box forgets a filter.
  filter->NarrowDownTypes(Kind::Gem);
  dialog->Close();
  Frames(10);
  EXPECT_EQ(filter->NarrowDownTypes(), Kind::None);
}

// The three heights lie around the limit: taller than the area scrolls, exactly as tall does not,
// and neither does shorter.
TEST_P(PresentBoxRulesTest, TheFilterBoxesScrollOnlyWhenTallerThanTheirAreaFromTheTopOneFrameAfterOpening) {
  auto* filter = dialog->NarrowDownDialog();
  Tarsk::ScrollRectUI* view = filter->CheckBoxScroll();
  ASSERT_NE(view, nullptr);
  // Measured from the view itself, so the cases hold for whatever size the template gives the
  // area.
  const float area = view->viewRect()->rect().height;
  struct Case {
    float contentHeight;
    bool scrolls;
  };
  for (const Case c : {Case{area + 300, true}, Case{area, false}, Case{area - 100, false}}) {
    view->content()->setSizeDelta({view->content()->sizeDelta().x, c.contentHeight});
    // Start from the opposite of the expected result, and from the bottom of the list, so that a
    // dialog that adjusts nothing cannot pass. The tall case, for instance, begins with vertical
    // off and position 0 and must end with vertical on and position 1.
    view->setVertical(!c.scrolls);
    view->setVerticalNormalizedPosition(0);
    dialog->OpenNarrowDownDialog();
    // The dialog starts opening when it shows; the boxes are adjusted a frame after that.
    for (int i = 0; i < 10 && !filter->sceneObject()->activeSelf(); ++i) Frames(1);
    ASSERT_TRUE(filter->sceneObject()->activeSelf());
    // On the frame in which the dialog becomes active the value set above must still stand.
    // Adjusting this early would measure boxes that have no layout yet.
    EXPECT_EQ(view->vertical(), !c.scrolls) << c.contentHeight << ": not before the boxes are laid out";
    Frames(2);
    EXPECT_EQ(view->vertical(), c.scrolls) << c.contentHeight;
    // The position is compared only when the boxes scroll; content that fits has no scroll
    // position worth checking.
    if (c.scrolls) EXPECT_FLOAT_EQ(view->verticalNormalizedPosition(), 1) << c.contentHeight;
    // The dialog has to be hidden again before the next case, or the wait for it to become active
    // would end at once on the old opening.
    filter->OnClickEscapeButton();
    Frames(10);
  }
}

TEST_P(PresentBoxRulesTest, AnEmptyBoxSaysSoAndGreysReceiveAllAndDirectGemsAreSummedFirst) {
  // The box is emptied behind the open dialog, which takes notice only when UpdateListScroll runs.
  Tarsk::MngPresentBoxData::SetPresentDataList({});
  dialog->UpdateListScroll(nullptr);
  Frames(2);
  EXPECT_TRUE(dialog->EmptyText()->activeSelf());
  EXPECT_FALSE(dialog->ListScroll()->sceneObject()->activeSelf());
  // DIRECT and GIFT gems are added up, 50 + 100 = 150, and the sum moves to the front although the
  // item came first in the input. The 7 gems marked INTO_GIFT stay an entry of their own, because
  // they went back into the box and were not received. Four rewards therefore become three.
  const auto merged = PresentBoxDialog::MergeGems({Tarsk::RewardData(Tarsk::REWARD_TYPE::ITEM, 1, 2, 0, Tarsk::GIVE_TYPE::DIRECT),
                                                   Tarsk::RewardData(Tarsk::REWARD_TYPE::GEM, 0, 50, 0, Tarsk::GIVE_TYPE::DIRECT),
                                                   Tarsk::RewardData(Tarsk::REWARD_TYPE::GEM, 0, 100, 0, Tarsk::GIVE_TYPE::GIFT),
                                                   Tarsk::RewardData(Tarsk::REWARD_TYPE::GEM, 0, 7, 0, Tarsk::GIVE_TYPE::INTO_GIFT)});
  ASSERT_EQ(merged.size(), 3u);
  EXPECT_EQ(merged[0].RewardType, Tarsk::REWARD_TYPE::GEM);
  EXPECT_EQ(merged[0].RewardAmount, 150);
  EXPECT_EQ(merged[1].RewardType, Tarsk::REWARD_TYPE::ITEM);
  EXPECT_EQ(merged[2].GiveType, Tarsk::GIVE_TYPE::INTO_GIFT);
}

// A drag that starts on a row's receive button drags the list: the button's press ends
// without a click, so nothing is received.
TEST_P(PresentBoxRulesTest, ADragStartingOnAReceiveButtonDragsTheList) {
  int received = 0;
  // With this handler a click only raises the counter; no request is sent and the list does not
  // change during the test.
  dialog->ListScroll()->Receive = System::Action<Lumeva::Scenes::PresentBox::PresentPtr>([&](auto) { ++received; });
  auto* cell = dialog->ListScroll()->CellOf(0);
  ASSERT_NE(cell, nullptr);
  Tarsk::ButtonEvent* receive = cell->ReceiveButton();
  ASSERT_EQ(receive->FingerReach(), "");
  auto* view = receive->sceneObject()->GetComponentInParent<Tarsk::ScrollRectUI>();
  ASSERT_NE(view, nullptr);
  const float top = view->content()->anchoredPosition().y;
  const Engine::Vector2 from = ScreenMiddle(receive);
  Step({Testing::TouchDown(from.x, from.y)});
  // Six moves of 25 add up to 150, the point where the finger is lifted below, so the release
  // itself adds no movement.
  for (int i = 1; i <= 6; ++i) Step({Testing::TouchMove(from.x, from.y + 25.0f * static_cast<float>(i))});
  EXPECT_TRUE(view->IsDrag());
  EXPECT_NE(view->content()->anchoredPosition().y, top);
  Step({Testing::TouchUp(from.x, from.y + 150.0f)});
  EXPECT_FALSE(view->IsDrag());
  EXPECT_EQ(received, 0);
  EXPECT_NE(view->content()->anchoredPosition().y, top) << "the list stays where the drag left it";
  // A tap on a receive button in view still receives.
  Frames(40);
  // After the drag the first row may have left the view, so the first four cells are searched for
  // a receive button that a finger can reach. CellOf may give null for a row without a cell.
  Tarsk::ButtonEvent* shown = nullptr;
  for (int i = 0; i < 4 && shown == nullptr; ++i)
    if (auto* c = dialog->ListScroll()->CellOf(i); c != nullptr && c->ReceiveButton()->FingerReach().empty()) shown = c->ReceiveButton();
  ASSERT_NE(shown, nullptr);
  TapAt(ScreenMiddle(shown));
  EXPECT_EQ(received, 1);
}

// The rules do not depend on the screen size, so one size is enough.
INSTANTIATE_TEST_SUITE_P(Screen, PresentBoxRulesTest, ::testing::Values(Testing::ScreenSize{"1920x1080", 1920, 1080}),
                         Testing::UiPictureScreenName);

// ---- against the peer's game ----

class PresentBoxPeerTest : public Testing::Mission::GamePeerTest {
 protected:
  // The scenes are registered here because the box opens as a scene. The present manager is
  // initialised before the home request, since it is the answer to that request that puts the new
  // player's three presents into it. The peer tests count on exactly these three, with gems among
  // them.
  void SetUp() override {
    GamePeerTest::SetUp();
    Testing::Mission::UseMissionArt();
    ::Testing::CopyArt(std::filesystem::path(LUMEVA_UI_BUILT) / "UI/Reward", "UI/Reward");  // the single-reward dialog's
    ::Testing::UseTemplateFolder(LUMEVA_UI_CONTENT);
    Tarsk::SceneController::Init();
    Tarsk::SceneRegistry::RegisterScenes(LUMEVA_UI_CONTENT "/scenes");
    Tarsk::MngPresentBoxData::Init();
    bool home = false;
    Tarsk::MngHomeData::SendGetHomeData(true, System::Action<>([&] { home = true; }));
    ASSERT_TRUE(RunUntil([&] { return home; }));
    ASSERT_TRUE(Settle());
    ASSERT_EQ(Tarsk::MngPresentBoxData::PresentBoxDataList().size(), 3u) << "the new player's presents";
  }
  void TearDown() override {
    Tarsk::SpriteLoader::SetSource(nullptr);
    ManagerTest::TearDown();
  }
  // Gives null when the box does not open in time, so callers must check the result before using
  // it. The scene instance is tested first, as there is none until the scene has loaded. Waiting
  // for the lock count to reach zero makes sure the input is free before a test clicks anything.
  PresentBoxDialog* Open() {
    PresentBoxScene::Open(System::Action<>([this] { closed = true; }));
    const bool opened = RunUntil([] {
      return PresentBoxScene::Instance() && PresentBoxScene::Instance()->Dialog()->IsOpened() && Tarsk::InputManager::LockCount() == 0;
    });
    Tick(3);
    return opened ? PresentBoxScene::Instance()->Dialog() : nullptr;
  }
  // The announcement with that dialog row (in the single- or the multi-reward dialog), closed;
  // false when none came. `single` tells which of the two showed it.
  bool CloseAnnouncement(const std::string& title, bool* single = nullptr) {
    // Takes null, because a reward dialog may have no instance before its first use. An open
    // dialog that is still busy does not count as shown yet.
    const auto shown = [](Tarsk::DialogBase* d) { return d && d->IsOpened() && !d->IsBusy(); };
    if (!RunUntil([&] { return shown(Lumeva::MultiRewardDialog::Instance()) || shown(Lumeva::SingleRewardDialog::Instance()); }))
      return false;
    const bool isSingle = shown(Lumeva::SingleRewardDialog::Instance());
    if (single) *single = isSingle;
    // The casts give both branches the common base type, which the conditional operator needs.
    Tarsk::DialogBase* dialog = isSingle ? static_cast<Tarsk::DialogBase*>(Lumeva::SingleRewardDialog::Instance())
                                         : static_cast<Tarsk::DialogBase*>(Lumeva::MultiRewardDialog::Instance());
    Tarsk::TextMeshUI* titleText = isSingle ? Lumeva::SingleRewardDialog::Instance()->TitleText() : Lumeva::MultiRewardDialog::Instance()->TitleText();
    const auto* text = titleText ? titleText->GetComponent<Engine::Text>() : nullptr;
    // An EXPECT, so that a wrong title is reported and the dialog is still closed, letting the
    // receive sequence run on. A fatal ASSERT would not compile in a function that returns a
    // value.
    EXPECT_EQ(text ? text->text() : std::string(), title);
    dialog->Close();
    // Closed, or opened again by the next step for other rewards (the dialogs are reused).
    return RunUntil([dialog, text, title] {
      // Waiting for IsClosed alone could miss the moment: the next step may reopen the same dialog
      // before the condition is looked at again. A changed title is the sign of that, so two
      // announcements in a row need different titles.
      return !dialog->IsBusy() && (dialog->IsClosed() || (dialog->IsOpened() && text && text->text() != title));
    });
  }
  bool closed = false;
};

TEST_F(PresentBoxPeerTest, ReceiveAllSendsEveryShownPresentOnceAndTheHistoryListsThem) {
  PresentBoxDialog* dialog = Open();
  ASSERT_NE(dialog, nullptr);
  // The ids are copied before the click, because receiving empties the list they come from.
  const auto shown = Ids(dialog->CurrentDataList());
  ASSERT_EQ(shown.size(), 3u);
  dialog->ReceiveAllButton()->SimulateClick();
  ASSERT_TRUE(CloseAnnouncement("受け取り完了"));
  // The announcement is closed before the receive has fully ended; the lists are read only once
  // the input locks are released.
  ASSERT_TRUE(RunUntil([] { return Tarsk::InputManager::LockCount() == 0; }));
  // JSON arrays compare in order, so this checks that each shown id is sent once and in the order
  // shown.
  EXPECT_EQ(nlohmann::json::parse(LastBody("gift_receive"))["gift_ids"], nlohmann::json(shown));
  EXPECT_TRUE(dialog->CurrentDataList().empty());
  EXPECT_TRUE(dialog->EmptyText()->activeSelf());
  dialog->ListTab()->SelectTab(1);
  EXPECT_EQ(dialog->CurrentDataList().size(), 3u);
  EXPECT_FALSE(Lumeva::MultiRewardDialog::Instance()->IsOpened()) << "nothing failed";
}

// One request carries at most the cap: with a cap of two and three shown, the first two go.
TEST_F(PresentBoxPeerTest, ReceiveAllSendsNoMoreThanItsCapInShownOrder) {
  PresentBoxDialog* dialog = Open();
  ASSERT_NE(dialog, nullptr);
  // A low cap lets the three presents of a new player exceed it. Shown as a, b, c, the request
  // carries a and b, and c is what remains in the list.
  dialog->SetAllReceiveCount(2);
  const auto shown = Ids(dialog->CurrentDataList());
  ASSERT_EQ(shown.size(), 3u);
  dialog->ReceiveAllButton()->SimulateClick();
  ASSERT_TRUE(CloseAnnouncement("受け取り完了"));
  ASSERT_TRUE(RunUntil([] { return Tarsk::InputManager::LockCount() == 0; }));
  EXPECT_EQ(nlohmann::json::parse(LastBody("gift_receive"))["gift_ids"], nlohmann::json(std::vector(shown.begin(), shown.begin() + 2)));
  EXPECT_EQ(Ids(dialog->CurrentDataList()), std::vector(shown.begin() + 2, shown.end()));
}

TEST_F(PresentBoxPeerTest, APresentTheServerRefusesIsReportedAsFailedAndStaysOut) {
  PresentBoxDialog* dialog = Open();
  ASSERT_NE(dialog, nullptr);
  // Another device took the welcome gems already; the client still shows them.
  const auto& list = dialog->CurrentDataList();
  const auto it = std::find_if(list.begin(), list.end(), [](const auto& p) { return p->RewardType() == Tarsk::REWARD_TYPE::GEM; });
  ASSERT_NE(it, list.end());
  // A copy of the pointer, so the present can still be used after the box and the list are
  // refilled below.
  const auto gems = *it;
  bool taken = false;
  // This goes straight to the server without the dialog, so the present counts as received there
  // before the dialog asks for it.
  Tarsk::Protocol::send_gift_receive({gems->UniqueId()}, System::Action<const Tarsk::RecvGiftReceiveR&>([&](const auto&) { taken = true; }));
  ASSERT_TRUE(RunUntil([&] { return taken; }));
  // Puts the present back into the client's box as its only entry, which gives the dialog
  // something to send that the server will refuse.
  Tarsk::MngPresentBoxData::SetPresentDataList({gems->Gift()});
  dialog->UpdateListScroll(nullptr);
  Tick(3);
  dialog->Receive({dialog->CurrentDataList().front()});
  bool single = false;
  ASSERT_TRUE(CloseAnnouncement("受け取り失敗", &single));
  EXPECT_TRUE(single) << "one present: the single-reward dialog";
  ASSERT_TRUE(RunUntil([] { return Tarsk::InputManager::LockCount() == 0; }));
  // Some extra ticks give a second announcement the chance to appear before the test states that
  // there is none. The multi-reward dialog may never have been created here, hence its null check;
  // the single one has just been shown.
  Tick(5);
  EXPECT_FALSE(Lumeva::MultiRewardDialog::Instance() && Lumeva::MultiRewardDialog::Instance()->IsOpened());
  EXPECT_FALSE(Lumeva::SingleRewardDialog::Instance()->IsOpened());
}

// A chat chapter the player already reads is left out of what is announced and named in the
// excluded-item dialog after the rest.
TEST_F(PresentBoxPeerTest, AChatChapterAlreadyReadIsNamedAsExcludedAndNotAnnounced) {
  PresentBoxDialog* dialog = Open();
  ASSERT_NE(dialog, nullptr);
  Tarsk::ProtocolData::ChatProgress read;
  // Progress stored for chapter 501 is what makes the chapter count as read. The present below
  // carries the same number as its value.
  read.chat_id = 1;
  read.room_id = 1;
  read.chapter_id = 501;
  Lumeva::Chat::MngChatData::UpdateProgressHash({read});
  Tarsk::ProtocolData::Gift chapter;
  chapter.id = 9001;
  chapter.reward_type = static_cast<std::int32_t>(Tarsk::REWARD_TYPE::CHAT_CHAPTER);
  chapter.value = 501;
  chapter.amount = 1;
  chapter.created_date_time = Tarsk::ManagerTesting::kNow;
  // The copy keeps the creation time of the chapter; id, type, value and amount are replaced.
  Tarsk::ProtocolData::Gift item = chapter;
  item.id = 9002;
  item.reward_type = static_cast<std::int32_t>(Tarsk::REWARD_TYPE::ITEM);
  item.value = 1;
  item.amount = 2;
  Tarsk::MngPresentBoxData::SetPresentDataList({chapter, item});
  dialog->UpdateListScroll(nullptr);
  Tick(3);
  ::Testing::ApiAnswer answer;
  // The answer grants both presents, chapter 501 and item 1, and reports no failure. Leaving the
  // chapter out of the announcement is therefore the client's own decision.
  answer.dataJson = R"({"reward_list":[{"type":17,"value":501,"level":0,"amount":1,"give_type":2},)"
                    R"({"type":3,"value":1,"level":0,"amount":2,"give_type":2}],"failed_gift_ids":[]})";
  peer->Script("gift_receive", answer);
  dialog->Receive(dialog->CurrentDataList());
  const auto title = [](const char* id) { return Tarsk::DialogMstTable::Get(id)->Title(); };
  bool single = false;
  ASSERT_TRUE(CloseAnnouncement(title("PresentBox_ReceiveSingleSuccess"), &single));
  EXPECT_TRUE(single) << "the item alone is announced";
  // The order matters: the item is announced first and the excluded chapter after it, in the same
  // single-reward dialog. The call above returns once that dialog is closed or already shows this
  // title.
  ASSERT_TRUE(CloseAnnouncement(title("SerialCcode_ExcludedItem"), &single));
  EXPECT_TRUE(single);
  ASSERT_TRUE(RunUntil([] { return Tarsk::InputManager::LockCount() == 0; }));
}

}  // namespace
