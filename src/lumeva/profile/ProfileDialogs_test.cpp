// The profile's dialogs: the name input (an NG word refused with the dialog kept, closed only
// on the send step's success, escape calling both callbacks), the birthday setting (days
// clamped to the month, escape from the confirmation back to the same date) and the open
// settings (all on sends 1 to 6 and 7, a change undone sends nothing), with a picture of the
// open settings.
#include "lumeva/profile/ProfileDialogs.h"
#include "lumeva/profile/ProfileRules.h"

#include <gtest/gtest.h>

#include "lumeva/cards/testing/CardScreenContent.h"
#include "tarsk/data/managers/MngUserData.h"

namespace {

using namespace Lumeva::Scenes::PlayerProfile;

class ProfileDialogTest : public Testing::UiPictureTest {
 protected:
  void SetUp() override {
    UiPictureTest::SetUp();
    Lumeva::CardTesting::UseCardScreenContent({LUMEVA_NODES_ART});
    ::Testing::CopyArt(std::filesystem::path(LUMEVA_UI_BUILT) / "UI/Profile", "UI/Profile", ".png");
    ::Testing::CopyArt(std::filesystem::path(LUMEVA_UI_BUILT) / "UI/Periphery", "UI/Periphery", ".png");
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
  template <class D>
  bool Settle(D* d, bool opened) {
    for (int i = 0; i < 90 && (d->IsOpened() != opened || d->IsBusy()); ++i) Frames(1);
    return d->IsOpened() == opened;
  }
};

TEST_P(ProfileDialogTest, OpenSettings) {
  auto* d = Make<PlayerProfileOpenSettingDialog>("PlayerProfileOpenSettingDialog");
  d->Open();
  ASSERT_TRUE(Settle(d, true));
  d->OnSelectedToggle(static_cast<int>(OpenType::GuestMember));
  Frames(2);
  EXPECT_TRUE(Matches(Name("profile_open_settings"), Drawn()));
}

INSTANTIATE_TEST_SUITE_P(Screens, ProfileDialogTest, Testing::UiPictureScreens(), Testing::UiPictureScreenName);

class ProfileDialogRulesTest : public ProfileDialogTest {};

TEST_P(ProfileDialogRulesTest, TheNameInputClosesOnlyAfterTheSendStepSucceeds) {
  auto* d = Make<Lumeva::NameInputDialog>("NameInputDialog");
  std::vector<std::string> sent;
  bool accept = false;
  int completed = 0, cancelled = 0;
  const auto open = [&] {
    d->Open(false, [&](const std::string& name, System::Action<> ok, System::Action<> cancel) {
      sent.push_back(name);
      accept ? ok.Call() : cancel.Call();
    }, System::Action<>([&] { ++completed; }), System::Action<>([&] { ++cancelled; }));
    return Settle(d, true);
  };
  ASSERT_TRUE(open());
  EXPECT_EQ(d->FieldValue(), "Mio") << "the current name to start from";
  d->EditEnd("   ");
  EXPECT_EQ(d->FieldValue(), "Mio");
  EXPECT_EQ(d->LastRefusal(), "DeckNameChangeEmpty");
  d->SetFieldValue("BadNgWord");
  d->CloseEvent();
  Frames(2);
  EXPECT_EQ(d->LastRefusal(), "DeckNameChangeNg");
  EXPECT_TRUE(sent.empty());
  EXPECT_TRUE(d->IsOpened());
  d->SetFieldValue("  Mio Aoba ");
  d->EditEnd(d->FieldValue());
  d->CloseEvent();
  Frames(2);
  EXPECT_EQ(sent, (std::vector<std::string>{"Mio Aoba"}));
  EXPECT_TRUE(d->IsOpened()) << "the send step kept it open";
  accept = true;
  d->CloseEvent();
  ASSERT_TRUE(Settle(d, false));
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(cancelled, 0);
  ASSERT_TRUE(open());
  d->OnClickEscapeButton();
  ASSERT_TRUE(Settle(d, false));
  EXPECT_EQ(cancelled, 1);
  EXPECT_EQ(completed, 2);
}

TEST_P(ProfileDialogRulesTest, TheBirthdayKeepsItsDayWithinTheMonthAndIsConfirmedFirst) {
  auto* d = Make<BirthdaySettingDialog>("BirthdaySettingDialog");
  std::vector<std::pair<int, int>> chosen;
  d->Open(true, [&](int m, int day) { chosen.emplace_back(m, day); }, nullptr);
  ASSERT_TRUE(Settle(d, true));
  d->StepMonth(2);
  d->StepDay(-1);  // 31 March
  EXPECT_EQ(d->Day(), 31);
  d->StepMonth(-1);
  EXPECT_EQ(d->Month(), 2);
  EXPECT_EQ(d->Day(), 29) << "February of 2000";
  d->Confirm();
  EXPECT_TRUE(d->IsConfirming());
  d->OnClickEscapeButton();
  EXPECT_FALSE(d->IsConfirming());
  EXPECT_TRUE(d->IsOpened());
  EXPECT_EQ(d->Day(), 29);
  d->Confirm();
  d->Confirm();
  ASSERT_TRUE(Settle(d, false));
  EXPECT_EQ(chosen, (std::vector<std::pair<int, int>>{{2, 29}}));
}

TEST_P(ProfileDialogRulesTest, OpenSettingsSendOnlyAChange) {
  auto* d = Make<PlayerProfileOpenSettingDialog>("PlayerProfileOpenSettingDialog");
  std::vector<std::vector<std::int32_t>> sent;
  d->SendSettings = [&](const std::vector<std::int32_t>& s, ProfileEdits::Done done) {
    sent.push_back(s);
    done(true);
  };
  d->Open();
  ASSERT_TRUE(Settle(d, true));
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
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6, 7}));
  // Closing forgets what was not sent.
  d->Open();
  ASSERT_TRUE(Settle(d, true));
  d->SetAllCancelToggle();
  d->OnClickEscapeButton();
  ASSERT_TRUE(Settle(d, false));
  EXPECT_TRUE(d->States()[static_cast<int>(OpenType::UserId)]);
}

INSTANTIATE_TEST_SUITE_P(Screen, ProfileDialogRulesTest, ::testing::Values(Testing::ScreenSize{"1920x1080", 1920, 1080}),
                         Testing::UiPictureScreenName);

}  // namespace
