// The profile's dialogs: the name input (an NG word refused with the dialog kept, closed only
// on the send step's success, escape calling both callbacks), the birthday setting (days
// clamped to the month, escape from the confirmation back to the same date) and the open
// settings (all on sends 1 to 6 and 7, a change undone sends nothing), the total high-score rate
// (the own best lives in the rate order, another player's record without unknown lives, the
// empty text only without entries) and the title detail (one registered dialog), with pictures
// of the open settings, the rate and the title detail.
#include "lumeva/profile/ProfileDialogs.h"
#include "lumeva/profile/ProfileRules.h"

#include <gtest/gtest.h>

#include "lumeva/cards/testing/CardScreenContent.h"
#include "lumeva/profile/HighScoreRateDialog.h"
#include "lumeva/profile/TitleDetailDialog.h"
#include "tarsk/data/managers/MngLiveData.h"
#include "tarsk/data/managers/MngUserData.h"
#include "tarsk/masterdata/ConstMstTable.h"
#include "tarsk/masterdata/TextMstTable.h"

namespace {

using namespace Lumeva::Scenes::PlayerProfile;

// The dialogs are tested as instances of their real templates under the test's screen, for a
// signed-in user with known values. Tests drive them through taps or direct handler calls and then
// use Settle, because opening and closing take several frames.
class ProfileDialogTest : public Testing::UiPictureTest {
 protected:
  void SetUp() override {
    UiPictureTest::SetUp();
    Lumeva::CardTesting::UseCardScreenContent({LUMEVA_NODES_ART});
    ::Testing::CopyArt(std::filesystem::path(LUMEVA_UI_BUILT) / "UI/Profile", "UI/Profile", ".png");
    ::Testing::CopyArt(std::filesystem::path(LUMEVA_UI_BUILT) / "UI/Periphery", "UI/Periphery", ".png");
    // Init comes before the user is stored, so the tests start from this user alone. Its name is
    // what the name input must show at first, and its profile settings are what the open settings
    // start from.
    Tarsk::MngUserData::Init();
    Tarsk::ProtocolData::User u;
    u.id = 100001;
    u.name = "Mio";
    u.profile_settings = {1, 7};
    Tarsk::MngUserData::UserData(Tarsk::UserData(u));
  }
  void TearDown() override {
    Tarsk::SpriteLoader::SetSource(nullptr);
    UiPictureTest::TearDown();
  }
  template <class D>
  D* Make(const char* name) {
    return Engine::SceneTemplate::Load(std::string("UI/Profile/") + name)->Instantiate(screen->transform())->GetComponent<D>();
  }
  // A finger down and up on the middle of the control as drawn.
  void Tap(Engine::Component* control) {
    ASSERT_NE(control, nullptr);
    auto* rect = static_cast<Engine::RectTransform*>(control->transform());
    Engine::Vector3 corners[4];
    rect->GetWorldCorners(corners);
    // Corners 0 and 2 are diagonally opposite, so half their sum is the middle: (100, 200) and
    // (300, 260) give (200, 230). The root canvas turns that world point into the screen point
    // which the touch needs.
    const Engine::Vector2 at = Engine::Canvas::Of(rect)->rootCanvas()->WorldToScreenPoint((corners[0] + corners[2]) * 0.5f);
    // Press and release are separate steps, so a tap lets time pass. Tests that count frames have
    // to allow for it.
    Step({Testing::TouchDown(at.x, at.y)});
    Step({Testing::TouchUp(at.x, at.y)});
  }
  template <class D>
  bool Settle(D* d, bool opened) {
    // Waiting ends as soon as the dialog has the wanted state and is no longer busy, so one
    // already at rest costs no frames. After 90 frames the wait gives up, and the result then
    // depends on the open state alone.
    for (int i = 0; i < 90 && (d->IsOpened() != opened || d->IsBusy()); ++i) Frames(1);
    return d->IsOpened() == opened;
  }
};

TEST_P(ProfileDialogTest, OpenSettings) {
  auto* d = Make<PlayerProfileOpenSettingDialog>("PlayerProfileOpenSettingDialog");
  d->Open();
  ASSERT_TRUE(Settle(d, true));
  // The toggle is switched through its handler, so the picture shows a setting that differs from
  // the stored ones. The two frames after it let the change be drawn.
  d->OnSelectedToggle(static_cast<int>(OpenType::GuestMember));
  Frames(2);
  EXPECT_TRUE(Matches(Name("profile_open_settings"), Drawn()));
}

INSTANTIATE_TEST_SUITE_P(Screens, ProfileDialogTest, Testing::UiPictureScreens(), Testing::UiPictureScreenName);

// Suites are instantiated by name, so this empty subclass lets the rule tests share the fixture
// and still run at a single screen size. Written as ProfileDialogTest cases, they would repeat for
// each picture size.
class ProfileDialogRulesTest : public ProfileDialogTest {};

TEST_P(ProfileDialogRulesTest, TheNameInputClosesOnlyAfterTheSendStepSucceeds) {
  auto* d = Make<Lumeva::NameInputDialog>("NameInputDialog");
  std::vector<std::string> sent;
  // The send step reads this flag when it runs, not when the dialog opens. Setting it later
  // therefore changes the answer of a dialog that is already open.
  bool accept = false;
  int completed = 0, cancelled = 0;
  const auto open = [&] {
    d->Open(false, [&](const std::string& name, System::Action<> ok, System::Action<> cancel) {
      sent.push_back(name);
      // The send step answers at once, inside the dialog's own call. Its cancel means only that
      // the name was not taken; the player's cancel is the separate callback counted in cancelled.
      accept ? ok.Call() : cancel.Call();
    }, System::Action<>([&] { ++completed; }), System::Action<>([&] { ++cancelled; }));
    return Settle(d, true);
  };
  ASSERT_TRUE(open());
  EXPECT_EQ(d->FieldValue(), "Mio") << "the current name to start from";
  // Three spaces count as an empty name: the field returns to the current name and the reason is
  // kept as a text key.
  d->EditEnd("   ");
  EXPECT_EQ(d->FieldValue(), "Mio");
  EXPECT_EQ(d->LastRefusal(), "DeckNameChangeEmpty");
  d->SetFieldValue("BadNgWord");
  d->CloseEvent();
  Frames(2);
  EXPECT_EQ(d->LastRefusal(), "DeckNameChangeNg");
  EXPECT_TRUE(sent.empty());
  EXPECT_TRUE(d->IsOpened());
  // Only the outer spaces go: "  Mio Aoba " is sent as "Mio Aoba", with the space inside kept.
  d->SetFieldValue("  Mio Aoba ");
  d->EditEnd(d->FieldValue());
  d->CloseEvent();
  Frames(2);
  EXPECT_EQ(sent, (std::vector<std::string>{"Mio Aoba"}));
  EXPECT_TRUE(d->IsOpened()) << "the send step kept it open";
  accept = true;
  d->CloseEvent();
  ASSERT_TRUE(Settle(d, false));
  // The first CloseEvent ended in the send step's cancel and the second in its success. One
  // completion and no cancellation show that a refused send reaches neither of the dialog's
  // callbacks.
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(cancelled, 0);
  ASSERT_TRUE(open());
  // Escape runs both callbacks, so cancelled goes from 0 to 1 and completed from 1 to 2 although
  // no name was sent in this round.
  d->OnClickEscapeButton();
  ASSERT_TRUE(Settle(d, false));
  EXPECT_EQ(cancelled, 1);
  EXPECT_EQ(completed, 2);
}

// The birthday: the day picker follows the month (31 March, then February, gives 29 in the year
// 2000); OK opens the confirmation of that date over the setting, which closes behind it once
// the confirmation's buttons react; escaping the confirmation shows the setting again with the
// same date, and the confirmation's OK hands the date on.
TEST_P(ProfileDialogRulesTest, TheBirthdayPickersKeepTheDayInTheMonthAndTheDateIsConfirmedFirst) {
  auto* d = Make<BirthdaySettingDialog>("BirthdaySettingDialog");
  std::vector<std::pair<int, int>> chosen;
  int cancelled = 0;
  d->Open(true, [&](int m, int day) { chosen.emplace_back(m, day); }, [&] { ++cancelled; });
  ASSERT_TRUE(Settle(d, true));
  Frames(30);  // the pickers come to rest on their start
  ASSERT_NE(d->MonthScroll(), nullptr);
  ASSERT_NE(d->DayScroll(), nullptr);
  EXPECT_EQ(d->MonthScroll()->DataCount(), 14) << "a blank at each end and twelve months";
  // The pickers start in January: 31 days and the two blanks make 33 entries.
  EXPECT_EQ(d->DayScroll()->DataCount(), 33);
  // The fit handlers take a zero-based position, so 2 is March and 30 is the 31st.
  d->OnFitMonth(2);  // the month picker rests on March
  d->OnFitDay(30);
  EXPECT_EQ(d->Day(), 31);
  // Moving to February must pull the day back from 31 to 29 without any call to OnFitDay. The
  // month, day and date string are right at once.
  d->OnFitMonth(1);
  EXPECT_EQ(d->Month(), 2);
  EXPECT_EQ(d->Day(), 29) << "February of 2000";
  EXPECT_EQ(d->CurrentDayLength(), 29);
  EXPECT_EQ(d->GetInputBirth(), "2000-02-29");
  Frames(30);
  // The day list is checked after some frames have run: 29 days and the two blanks make 31
  // entries.
  EXPECT_EQ(d->DayScroll()->DataCount(), 31);
  Tap(d->AppendButton(0));
  // This pointer is used for both rounds below, so the setting has to keep one confirmation and
  // open it again rather than build a new one.
  auto* confirm = d->Confirmation();
  ASSERT_NE(confirm, nullptr);
  ASSERT_TRUE(Settle(confirm, true));
  EXPECT_EQ(confirm->MonthText(), "02");
  EXPECT_EQ(confirm->DayText(), "29");
  Frames(40);  // the buttons react again and the setting has closed behind
  EXPECT_FALSE(confirm->IsGrayedOut());
  EXPECT_TRUE(Settle(d, false));
  confirm->OnClickEscapeButton();
  ASSERT_TRUE(Settle(confirm, false));
  ASSERT_TRUE(Settle(d, true)) << "escaping the confirmation shows the setting again";
  EXPECT_EQ(d->Month(), 2);
  EXPECT_EQ(d->Day(), 29);
  // Escaping the confirmation is a step back, not a cancellation, so the caller hears nothing
  // until a date is confirmed or the setting itself is left.
  EXPECT_EQ(cancelled, 0);
  Frames(30);
  Tap(d->AppendButton(0));
  ASSERT_TRUE(Settle(confirm, true));
  Frames(40);
  Tap(confirm->AppendButton(0));
  ASSERT_TRUE(Settle(confirm, false));
  // Exactly one entry shows that the first, escaped confirmation handed on no date.
  EXPECT_EQ(chosen, (std::vector<std::pair<int, int>>{{2, 29}}));
  EXPECT_FALSE(d->IsOpened());
  EXPECT_EQ(cancelled, 0);
}

TEST_P(ProfileDialogRulesTest, TheBirthdayConfirmationIgnoresTapsForItsFirstHalfSecond) {
  auto* d = Make<BirthdaySettingDialog>("BirthdaySettingDialog");
  std::vector<std::pair<int, int>> chosen;
  d->Open(true, [&](int m, int day) { chosen.emplace_back(m, day); }, nullptr);
  ASSERT_TRUE(Settle(d, true));
  Frames(30);
  ASSERT_NE(d->AppendButton(0), nullptr);
  Tap(d->AppendButton(0));
  auto* confirm = d->Confirmation();
  ASSERT_NE(confirm, nullptr);
  // The confirmation is greyed out from the moment it exists, before its opening has finished.
  // That is why this test does not settle it first.
  ASSERT_TRUE(confirm->IsGrayedOut());
  Tap(confirm->AppendButton(0));  // the double tap's second half
  confirm->OnClickEscapeButton();  // nor does the back key go back yet
  // It may still be on its way in, so either being open or being busy proves that the escape did
  // not close it.
  EXPECT_TRUE(confirm->IsOpened() || confirm->IsBusy());
  EXPECT_TRUE(chosen.empty());
  Frames(28 - 4);  // 28 frames of 1/60 s since the confirmation came up: just short of 0.5 s
  EXPECT_TRUE(confirm->IsGrayedOut());
  // Half a second is 30 frames at 1/60 s, so these four frames take the count from 28 to 32,
  // across the limit.
  Frames(4);  // just past
  EXPECT_FALSE(confirm->IsGrayedOut());
  ASSERT_TRUE(Settle(confirm, true));
  Tap(confirm->AppendButton(0));
  ASSERT_TRUE(Settle(confirm, false));
  // The pickers were never moved, so the date is their start, 1 January. A single entry also shows
  // that the ignored tap was dropped and not kept for later.
  EXPECT_EQ(chosen, (std::vector<std::pair<int, int>>{{1, 1}}));
}

TEST_P(ProfileDialogRulesTest, OpenSettingsSendOnlyAChange) {
  auto* d = Make<PlayerProfileOpenSettingDialog>("PlayerProfileOpenSettingDialog");
  std::vector<std::vector<std::int32_t>> sent;
  // The replaced send step records the settings and accepts them at once, so no server is involved
  // and the length of sent is the number of sends.
  d->SendSettings = [&](const std::vector<std::int32_t>& s, ProfileEdits::Done done) {
    sent.push_back(s);
    done(true);
  };
  d->Open();
  ASSERT_TRUE(Settle(d, true));
  // On and off again cancel out, and 99 belongs to no toggle, so it must be ignored. OK then
  // closes the dialog with nothing to send.
  d->OnSelectedToggle(0);
  d->OnUnselectedToggle(0);
  d->OnSelectedToggle(99);
  d->SelectOK();
  ASSERT_TRUE(Settle(d, false));
  EXPECT_TRUE(sent.empty());
  d->Open();
  ASSERT_TRUE(Settle(d, true));
  d->SetAllSelectToggle();
  d->SelectOK();
  ASSERT_TRUE(Settle(d, false));
  // The list is not cleared between rounds; it holds one entry because the first round added none.
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6, 7}));
  // Closing forgets what was not sent.
  d->Open();
  ASSERT_TRUE(Settle(d, true));
  d->SetAllCancelToggle();
  d->OnClickEscapeButton();
  ASSERT_TRUE(Settle(d, false));
  // The states are read while the dialog is closed, so the discarded change has to be undone on
  // closing and not at the next opening.
  EXPECT_TRUE(d->States()[static_cast<int>(OpenType::UserId)]);
}

INSTANTIATE_TEST_SUITE_P(Screen, ProfileDialogRulesTest, ::testing::Values(Testing::ScreenSize{"1920x1080", 1920, 1080}),
                         Testing::UiPictureScreenName);

class ProfileRateDialogTest : public ProfileDialogRulesTest {
 protected:
  void SetUp() override {
    ProfileDialogRulesTest::SetUp();
    using Tarsk::MstTesting::WriteAndLoad;
    using Tarsk::SampleTesting::ReadSource;
    // The live manager is built from the master tables, so they have to be loaded before
    // CreateWithMst runs.
    ASSERT_TRUE(WriteAndLoad<Tarsk::MusicMstTable>(ReadSource("Mst/music")));
    ASSERT_TRUE(WriteAndLoad<Tarsk::MusicLevelMstTable>(ReadSource("Mst/music_level")));
    ASSERT_TRUE(WriteAndLoad<Tarsk::LiveMstTable>(ReadSource("Mst/live")));
    // A coefficient of 100 makes a score of 61000 a rate of 610. A list maximum of 3 is small
    // enough for five records to overrun it.
    ASSERT_TRUE(WriteAndLoad<Tarsk::ConstMstTable>("id,value\nHIGH_SCORE_RATE_COEFFICIENT,100\nHIGH_SCORE_RATE_LIST_MAX,3\n"));
    ASSERT_TRUE(WriteAndLoad<Tarsk::TitleMstTable>(ReadSource("Mst/title")));
    Tarsk::MngLiveData::CreateWithMst();
    std::vector<std::uint32_t> music;
    for (const auto& row : Tarsk::LiveMstTable::Items()) music.push_back(row->MasterMusicId());
    Tarsk::MngLiveData::UpdateUnlockMusic(music);
  }
  static Tarsk::ProtocolData::Live Record(std::uint32_t liveId, Tarsk::LIVE_LEVEL level, std::int32_t score, std::int64_t updated) {
    Tarsk::ProtocolData::Live r;
    r.master_live_id = liveId;
    r.level = static_cast<std::int32_t>(level);
    r.clear_count = 1;
    r.high_score = score;
    r.updated_time = updated;
    return r;
  }
  static std::vector<std::uint32_t> LiveIds(const std::vector<HighScoreRateData>& list) {
    std::vector<std::uint32_t> ids;
    // An entry without live data shows up as 0, so it fails the comparison instead of crashing the
    // test.
    for (const auto& e : list) ids.push_back(e.LiveData ? e.LiveData->LiveId() : 0);
    return ids;
  }
};

TEST_P(ProfileRateDialogTest, TheOwnRateListsTheBestLivesAndTheEmptyTextOnlyWithoutThem) {
  using Tarsk::LIVE_LEVEL;
  // Lives 21 and 11 tie at 61000, and 11 is expected first. It has the higher level, the later
  // time and the lower id, so the expected order holds whichever of these decides.
  Tarsk::MngLiveData::UpdateLiveProtocolData({Record(31, LIVE_LEVEL::HARD, 42000, 5), Record(21, LIVE_LEVEL::EXPERT, 61000, 9),
                                              Record(11, LIVE_LEVEL::MASTER, 61000, 20), Record(41, LIVE_LEVEL::NORMAL, 9000, 1),
                                              Record(51, LIVE_LEVEL::NORMAL, 30000, 3)});
  auto* d = Make<PlayerProfileTotalHighScoreRateDialog>("PlayerProfileTotalHighScoreRateDialog");
  d->Init();
  // The rate order of the live records, the first three (the configured maximum).
  EXPECT_EQ(LiveIds(d->Entries()), (std::vector<std::uint32_t>{11, 21, 31}));
  // 610 + 610 + 420 = 1640. The records of 30000 and 9000 are beyond the maximum and add nothing;
  // with them the total would be 2030.
  EXPECT_EQ(d->TotalText(), "1640");
  d->Open();
  ASSERT_TRUE(Settle(d, true));
  Frames(3);
  EXPECT_TRUE(d->ListShown());
  EXPECT_FALSE(d->EmptyTextShown());
  auto* first = d->Scroll()->FetchItem(0);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->RateText()->GetText(), "610");
  EXPECT_EQ(first->DifficultyNumShown(), (std::vector<bool>{false, false, false, true})) << "MASTER shows its own level number";
  auto* third = d->Scroll()->FetchItem(2);
  ASSERT_NE(third, nullptr);
  // The third entry is live 31 on HARD, so the second of the four flags is set, while MASTER sets
  // the last.
  EXPECT_EQ(third->DifficultyNumShown(), (std::vector<bool>{false, true, false, false}));
  ASSERT_NE(first->LiveNameText(), nullptr);
  EXPECT_EQ(first->LiveNameText()->GetText(), d->Entries().front().LiveData->MusicMst().Name()) << "the live name is its music row's";
  EXPECT_FALSE(first->LiveNameText()->GetText().empty());
  EXPECT_EQ(first->MusicNameScrollEnd(), 0.0f) << "a name that fits stays";
  EXPECT_EQ(first->LiveNameScrollEnd(), 0.0f);
  EXPECT_TRUE(Matches(Name("profile_high_score_rate"), Drawn()));
  // The long names go in only after the picture is taken. StartNameScroll has to follow, since the
  // scroll ends seen so far belong to the short names.
  first->MusicNameText()->SetText(std::string(60, 'W'));
  first->LiveNameText()->SetText(std::string(90, 'W'));
  first->StartNameScroll();
  EXPECT_LT(first->MusicNameScrollEnd(), -100.0f) << "a long name runs until its end meets the mask's edge";
  EXPECT_LT(first->LiveNameScrollEnd(), -100.0f);
  Frames(30);
  EXPECT_LT(first->MusicNameText()->anchoredPosition().x, 0.0f);
  EXPECT_LT(first->LiveNameText()->anchoredPosition().x, 0.0f) << "both names run together";
  first->StopNameScroll();
  EXPECT_EQ(first->MusicNameText()->anchoredPosition().x, 0.0f) << "stopping puts the name back";
  EXPECT_EQ(first->LiveNameText()->anchoredPosition().x, 0.0f);

  // The dialog is still open here, so Init has to switch a visible list over to the empty text.
  d->Init({}, 0);
  EXPECT_FALSE(d->ListShown());
  EXPECT_TRUE(d->EmptyTextShown());
  EXPECT_EQ(d->TotalText(), "0");
}

TEST_P(ProfileRateDialogTest, AnotherPlayersRateKeepsTheServerTotalAndLeavesOutUnknownLives) {
  Tarsk::ProtocolData::HighScoreRate record;
  record.rate = 777;
  // Live 990001 is in no master table. The three rates add up to the record's 777, but the two
  // lives that remain give only 477, so the total shown tells the two sources apart.
  for (const auto& [live, level, rate] : {std::tuple{21u, 3, 400}, std::tuple{990001u, 4, 300}, std::tuple{11u, 1, 77}}) {
    Tarsk::ProtocolData::HighScoreRateDetail detail;
    detail.master_live_id = live;
    detail.level = level;
    detail.rate = rate;
    record.detail.push_back(detail);
  }
  EXPECT_EQ(LiveIds(CreateHighScoreRateDataList(record)), (std::vector<std::uint32_t>{21, 11}));
  EXPECT_TRUE(CreateHighScoreRateDataList(Tarsk::ProtocolData::HighScoreRate{}).empty());
  auto* d = Make<PlayerProfileTotalHighScoreRateDialog>("PlayerProfileTotalHighScoreRateDialog");
  d->Init(record);
  EXPECT_EQ(d->TotalText(), "777") << "the record's total, not the sum of what is shown";
  ASSERT_EQ(d->Entries().size(), 2u);
  // The rate comes from the record as it is; there is no score here to work it out from.
  EXPECT_EQ(d->Entries()[0].Rate, 400);
  EXPECT_TRUE(d->ListShown());
  EXPECT_FALSE(d->EmptyTextShown());
}

TEST_P(ProfileRateDialogTest, OneTitleDetailDialogIsOpenedWithTheRow) {
  auto* first = Make<Lumeva::TitleDetailDialog>("TitleDetailDialog");
  auto* second = Make<Lumeva::TitleDetailDialog>("TitleDetailDialog");
  // The reference turns false once its object is destroyed, whereas the raw pointer must not be
  // used after the next frame.
  Engine::Ref<Lumeva::TitleDetailDialog> secondRef(second);
  Frames(1);
  EXPECT_EQ(Lumeva::TitleDetailDialog::Instance(), first);
  EXPECT_FALSE(secondRef) << "a second dialog destroys itself";
  // Opening without a title has to leave the dialog closed.
  Lumeva::TitleDetailDialog::OpenScene(nullptr);
  Frames(2);
  EXPECT_FALSE(first->IsOpened());
  const auto title = Tarsk::TitleMstTable::Get(1);
  ASSERT_TRUE(title);
  Lumeva::TitleDetailDialog::OpenScene(title);
  ASSERT_TRUE(Settle(first, true));
  EXPECT_EQ(first->Shown(), title);
  Frames(2);
  EXPECT_TRUE(Matches(Name("profile_title_detail"), Drawn()));
  first->OnClickEscapeButton();
  ASSERT_TRUE(Settle(first, false));
  // Destroying the registered dialog has to clear the registration too, or Instance would go on
  // returning a dead object.
  Engine::Object::Destroy(first->sceneObject());
  Frames(1);
  EXPECT_EQ(Lumeva::TitleDetailDialog::Instance(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Screen, ProfileRateDialogTest, ::testing::Values(Testing::ScreenSize{"1920x1080", 1920, 1080}),
                         Testing::UiPictureScreenName);

}  // namespace
