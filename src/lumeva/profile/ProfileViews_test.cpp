// The profile screen and the title list: pictures of the own profile and of the title list at
// 1920 x 1080, 2340 x 1080 and 1440 x 1080, and their rules: another player's texts shown with
// rich text off, the placeholder comment not saved, the gauge without a maximum rank, the
// share buttons back after any share result, and the title list's tabs, order and change.
#include "lumeva/profile/ProfileViews.h"
#include "lumeva/profile/ProfileRules.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "fenlow/text/StringExtensions.h"
#include "lumeva/cards/testing/CardScreenContent.h"
#include "tarsk/data/managers/MngTitleData.h"
#include "tarsk/data/managers/MngUserData.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/mst/home/TitleMstTable.h"
#include "tarsk/mst/home/UserRankMstTable.h"
#include "tarsk/ui/dialog/UIController.h"

namespace {

using namespace Lumeva::Scenes::PlayerProfile;
using Lumeva::Scenes::TitleList::TitleListController;
using Tarsk::MngUserData;

Tarsk::ProtocolData::User ProfileSampleUser() {
  Tarsk::ProtocolData::User u;
  u.id = 123456789012345u;
  u.name = "Mio Hoshino";
  u.comment = "Let's sing together on the big stage!";
  u.exp = 4200;
  u.level = 12;
  u.favorite_master_card_id = 1001;
  u.master_title_ids = {1};
  u.birthday = "0412";
  return u;
}

class ProfilePictureTest : public Testing::UiPictureTest {
 protected:
  void SetUp() override {
    UiPictureTest::SetUp();
    Lumeva::CardTesting::UseCardScreenContent({LUMEVA_NODES_ART, LUMEVA_CARD_VISUALS});
    using Tarsk::MstTesting::WriteAndLoad;
    using Tarsk::SampleTesting::ReadSource;
    ASSERT_TRUE(WriteAndLoad<Tarsk::TitleMstTable>(ReadSource("Mst/title")));
    ASSERT_TRUE(WriteAndLoad<Tarsk::UserRankMstTable>(ReadSource("Mst/user_rank")));
    ::Testing::CopyArt(std::filesystem::path(LUMEVA_UI_BUILT) / "UI/Profile", "UI/Profile", ".png");
    ::Testing::CopyArt(std::filesystem::path(LUMEVA_UI_BUILT) / "UI/MusicSelect", "UI/MusicSelect", ".json");  // the blur
    MngUserData::Init();
    Tarsk::MngTitleData::Init();
    Tarsk::MngTitleData::SetTitleDataList({1, 2, 3, 5});
    SetUser(ProfileSampleUser());
  }
  void TearDown() override {
    Lumeva::ShareManager::SetSheet(nullptr);
    Tarsk::SpriteLoader::SetSource(nullptr);
    UiPictureTest::TearDown();
  }
  static void SetUser(const Tarsk::ProtocolData::User& u) {
    Tarsk::UserData data(u);
    data.SetTitleProtocolData(u.master_title_ids);
    MngUserData::UserData(std::move(data));
  }
  PlayerProfileUIController* OpenProfile() {
    auto* root = Engine::SceneTemplate::Load("UI/Profile/PlayerProfile")->Instantiate(screen->transform());
    auto* profile = root->GetComponent<PlayerProfileUIController>();
    profile->Init(nullptr, nullptr, Tarsk::FRIEND_STATUS::NONE);
    profile->SetHighScoreRate(1640);  // as the screen sets it from the lives
    Frames(4);
    return profile;
  }
  // The list as its scene opens it: the contents hidden, built, then the side and the
  // contents coming in.
  TitleListController* OpenTitles() {
    auto* root = Engine::SceneTemplate::Load("UI/Profile/TitleList")->Instantiate(screen->transform());
    auto* list = root->GetComponent<TitleListController>();
    std::vector<Lumeva::Scenes::TitleList::TitlePtr> all(Tarsk::MngTitleData::TitleDataList().begin(), Tarsk::MngTitleData::TitleDataList().end());
    list->HideContents();
    list->Create(all, MngUserData::TitleId());
    list->PlayAnimation(0);
    Frames(30);
    return list;
  }
  // The short message of the shipped dialog template.
  static void UseShortMessages() {
    Tarsk::UIDB::Set({{"ShortMessageDialog", Engine::SceneTemplate::Load("UI/Dialogs/ShortMessageDialog")}});
    Tarsk::UIController::Initialize();
  }
};

TEST_P(ProfilePictureTest, OwnProfile) {
  OpenProfile();
  EXPECT_TRUE(Matches(Name("profile"), Drawn()));
}

TEST_P(ProfilePictureTest, TitleList) {
  OpenProfile();
  OpenTitles()->OnTab(1);
  Frames(30);  // the list's refresh
  EXPECT_TRUE(Matches(Name("title_list"), Drawn()));
}

INSTANTIATE_TEST_SUITE_P(Screens, ProfilePictureTest, Testing::UiPictureScreens(), Testing::UiPictureScreenName);

class ProfileScreenRulesTest : public ProfilePictureTest {};

TEST_P(ProfileScreenRulesTest, AnotherPlayersTextsAreShownAsTheyAreAndHisClosedIdIsSecret) {
  auto* root = Engine::SceneTemplate::Load("UI/Profile/PlayerProfile")->Instantiate(screen->transform());
  auto* profile = root->GetComponent<PlayerProfileUIController>();
  Tarsk::ProtocolData::User rival = ProfileSampleUser();
  rival.id = 200002;
  rival.name = "<color=#FF0000>Rival</color>";
  rival.comment = "<size=200>hi</size>";
  rival.profile_settings = {2};  // the last login open, the id closed
  const Tarsk::UserData user(rival);
  profile->Init(&user, nullptr, Tarsk::FRIEND_STATUS::FRIEND, Fenlow::GameTime::NowUnixTime() - 90 * 60);
  auto* info = profile->UserInfo();
  ASSERT_TRUE(info->IsFriend());
  EXPECT_FALSE(info->NameText()->TextMesh()->richText());
  EXPECT_EQ(info->NameText()->GetText(), "<color=#FF0000>Rival</color>");
  // His name and rank come through the panel's user node; his experience line stays hidden.
  ASSERT_NE(info->UserNode(), nullptr);
  EXPECT_EQ(info->UserNode()->Data().get()->UserId(), 200002u);
  EXPECT_EQ(info->transform()->Find("Rank/Value")->GetComponent<Tarsk::TextMeshUI>()->GetText(), std::to_string(user.Rank()));
  EXPECT_FALSE(info->transform()->Find("Rank/Exp")->sceneObject()->activeInHierarchy());
  EXPECT_FALSE(info->CommentText()->TextMesh()->richText());
  EXPECT_EQ(profile->LoginTimeText(), Tarsk::TextMstTable::GetText("Profile_LastLoginTime") + "2時間前");
  EXPECT_EQ(profile->LoginTimeText(), "最終ログイン：2時間前");
  EXPECT_FALSE(info->BirthdayButtonShown());
  // He keeps his clear counts closed: the secret text stands in their place.
  EXPECT_TRUE(profile->Scores()->transform()->Find("Clear/Secret")->sceneObject()->activeSelf());
  EXPECT_FALSE(profile->Scores()->transform()->Find("Clear/Nums")->sceneObject()->activeSelf());
  // His counts open: they come from his live summary, difficulty by difficulty, 0 where the
  // summary stops short.
  Tarsk::ProtocolData::User open = rival;
  open.profile_settings = {2, 3, 4};
  const Tarsk::UserData openUser(open);
  Tarsk::ProtocolData::LiveDataSummary summary;
  summary.clear_count_list = {12, 7, 3, 1};
  summary.full_combo_list = {5, 2};
  profile->Init(&openUser, nullptr, Tarsk::FRIEND_STATUS::FRIEND, Fenlow::GameTime::NowUnixTime(),
                ProfileScoreCounts::FromSummary(summary));
  EXPECT_TRUE(profile->Scores()->transform()->Find("Clear/Nums")->sceneObject()->activeSelf());
  EXPECT_EQ(profile->Scores()->NumberText(0, 0), "12");
  EXPECT_EQ(profile->Scores()->NumberText(0, 3), "1") << "MASTER's clears";
  EXPECT_EQ(profile->Scores()->NumberText(1, 1), "2");
  EXPECT_EQ(profile->Scores()->NumberText(1, 2), "0") << "past the summary's entries";
  EXPECT_EQ(profile->Scores()->NumberText(2, 0), "0");
  EXPECT_FALSE(profile->Scores()->transform()->Find("AllPerfect/Nums")->sceneObject()->activeSelf()) << "still closed";
  // The favourite-friend mark twice: the list as it was.
  const auto before = Tarsk::MngSaveData::FriendSaveData().GoodFriendIdList();
  info->ChangeGoodFriendButton();
  EXPECT_TRUE(info->GoodFriendMarked());
  info->ChangeGoodFriendButton();
  EXPECT_FALSE(info->GoodFriendMarked());
  EXPECT_EQ(Tarsk::MngSaveData::FriendSaveData().GoodFriendIdList(), before);
}

TEST_P(ProfileScreenRulesTest, ThePagesSwitchByTabAndArrowsAndTheGuestPageShowsTheThreeGuests) {
  Tarsk::ProtocolData::User me = ProfileSampleUser();
  me.guest_smile_master_card_id = 1005;
  me.guest_pure_master_card_id = 1008;
  me.guest_cool_master_card_id = 9999;  // not owned: its slot stays empty
  SetUser(me);
  auto* profile = OpenProfile();
  auto* slides = profile->Slides();
  ASSERT_NE(slides, nullptr);
  ASSERT_EQ(slides->PageCount(), 2);
  EXPECT_TRUE(slides->PageShown(0));
  EXPECT_FALSE(slides->PageShown(1));
  EXPECT_FALSE(slides->PrevArrowShown()) << "nothing before the first page";
  EXPECT_TRUE(slides->NextArrowShown());
  slides->OnNextSlide();
  EXPECT_EQ(slides->CurrentIndex(), 1);
  EXPECT_FALSE(slides->PageShown(0));
  EXPECT_TRUE(slides->PageShown(1));
  EXPECT_TRUE(slides->PrevArrowShown());
  EXPECT_FALSE(slides->NextArrowShown());
  slides->OnNextSlide();
  EXPECT_EQ(slides->CurrentIndex(), 0) << "the last page wraps to the first";
  slides->OnPrevSlide();
  EXPECT_EQ(slides->CurrentIndex(), 1) << "the first page wraps to the last";
  EXPECT_TRUE(slides->PageShown(1));
  // The tabs pick a page too.
  auto* tabs = profile->transform()->Find("Pager")->GetComponent<Tarsk::ToggleRadio>();
  ASSERT_NE(tabs, nullptr);
  tabs->SelectToggle(0);
  EXPECT_EQ(slides->CurrentIndex(), 0);
  EXPECT_TRUE(slides->PageShown(0));
  EXPECT_FALSE(slides->PageShown(1));
  tabs->SelectToggle(1);
  Frames(3);

  // The own guests: smile, pure and cool in that order, with the edit button.
  auto* guests = profile->Guests();
  ASSERT_NE(guests, nullptr);
  EXPECT_EQ(PlayerProfileGuestLayout::GetCardType(0), Tarsk::CARD_TYPE::SMILE);
  EXPECT_EQ(PlayerProfileGuestLayout::GetCardType(2), Tarsk::CARD_TYPE::COOL);
  EXPECT_EQ(PlayerProfileGuestLayout::GetCardType(3), Tarsk::CARD_TYPE::NONE);
  ASSERT_NE(guests->Cards()[0], nullptr);
  EXPECT_EQ(guests->Cards()[0]->CardId(), 1005u);
  EXPECT_EQ(guests->Cards()[1]->CardId(), 1008u);
  EXPECT_EQ(guests->Cards()[2], nullptr);
  EXPECT_NE(guests->Icon(0), nullptr);
  EXPECT_EQ(guests->Icon(2), nullptr);
  EXPECT_TRUE(guests->GuestShown());
  EXPECT_FALSE(guests->SecretShown());
  EXPECT_TRUE(guests->EditShown());
  EXPECT_TRUE(Matches(Name("profile_guests"), Drawn()));
  std::vector<std::pair<std::uint32_t, bool>> details;
  guests->OnCardDetail = [&](const std::shared_ptr<const Tarsk::CardData>& card, bool isFriend) { details.emplace_back(card->CardId(), isFriend); };
  int edits = 0;
  guests->OnEdit = [&](bool isFriend, const GuestCards&) {
    EXPECT_FALSE(isFriend);
    ++edits;
  };
  guests->CardButton(1)->SimulateClick();
  guests->CardButton(2)->SimulateClick();  // an empty slot opens nothing
  guests->transform()->Find("Edit")->GetComponent<Tarsk::ButtonEvent>()->SimulateClick();
  EXPECT_EQ(details, (std::vector<std::pair<std::uint32_t, bool>>{{1008u, false}}));
  EXPECT_EQ(edits, 1);

  // Another player's: his cards while he shows them, the secret mark and no button while not.
  Tarsk::ProtocolData::User rival = ProfileSampleUser();
  rival.id = 200002;
  rival.profile_settings = {6};
  const GuestCards his{Tarsk::MngCardData::GetCardDataById(1002), Tarsk::MngCardData::GetCardDataById(1003),
                       Tarsk::MngCardData::GetCardDataById(1004)};
  const Tarsk::UserData open(rival);
  profile->Init(&open, nullptr, Tarsk::FRIEND_STATUS::FRIEND, Fenlow::GameTime::NowUnixTime(), {}, his);
  EXPECT_TRUE(guests->GuestShown());
  EXPECT_TRUE(guests->EditShown()) << "his guests open: the details button";
  EXPECT_EQ(guests->Cards()[2]->CardId(), 1004u);
  guests->CardButton(2)->SimulateClick();
  EXPECT_EQ(details.back(), (std::pair<std::uint32_t, bool>{1004u, true}));
  rival.profile_settings = {};
  const Tarsk::UserData closed(rival);
  profile->Init(&closed, nullptr, Tarsk::FRIEND_STATUS::FRIEND, Fenlow::GameTime::NowUnixTime(), {}, his);
  EXPECT_FALSE(guests->GuestShown());
  EXPECT_TRUE(guests->SecretShown());
  EXPECT_FALSE(guests->EditShown());
  EXPECT_EQ(guests->Icon(0), nullptr) << "nothing of a closed panel is loaded";
  guests->CardButton(0)->SimulateClick();
  EXPECT_EQ(details.size(), 2u) << "a closed panel opens no card";
}

TEST_P(ProfileScreenRulesTest, ThePlaceholderCommentIsNotSavedAndTheGaugeNeedsNoMaximum) {
  Tarsk::ProtocolData::User quiet = ProfileSampleUser();
  quiet.comment.clear();
  quiet.birthday.clear();
  SetUser(quiet);
  auto* info = OpenProfile()->UserInfo();
  EXPECT_EQ(info->ExpText()->GetText(),
            Fenlow::StringExtensions::AsFormat(Tarsk::TextMstTable::GetText("Common_PinkText"), MngUserData::LocalExp()) + "/" +
                std::to_string(MngUserData::MaxLocalExp()))
      << "the experience in pink over its maximum";
  EXPECT_NE(info->ExpText()->GetText().find("<color="), std::string::npos);
  EXPECT_EQ(info->CurrentComment(), Tarsk::TextMstTable::GetText("Profile_DefaultComment"));
  EXPECT_TRUE(info->BirthdayButtonShown());
  bool done = false;
  info->UpdateComment([&] { done = true; });
  EXPECT_TRUE(done) << "nothing to send: the placeholder is no comment";
  info->SetRankGauge(7, 0);
  EXPECT_FLOAT_EQ(info->GaugeFill(), 0.0f);
}

// The template may move the hour and day limits of the last-login line; its defaults are 24
// hours and 31 days.
TEST_P(ProfileScreenRulesTest, TheLastLoginLimitsComeFromTheTemplate) {
  std::ifstream in(std::filesystem::path(LUMEVA_UI_CONTENT) / "profile/PlayerProfile.json");
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::string alpha = "\"m_noteAlpha\": 0.35,";
  ASSERT_NE(text.find(alpha), std::string::npos);
  auto* shifted = Engine::SceneTemplate::Parse(text.replace(text.find(alpha), alpha.size(), alpha + "\"m_overHourNum\": 2, \"m_overMonthNum\": 3,"),
                                               "UI/Profile/PlayerProfileShifted");
  ASSERT_NE(shifted, nullptr);
  Tarsk::ProtocolData::User rival = ProfileSampleUser();
  rival.id = 200002;
  rival.profile_settings = {2};  // the last login open
  const Tarsk::UserData user(rival);
  struct Case {
    std::int64_t ago;
    LastLoginText byDefault, shifted;
  };
  const Case cases[] = {
      {90 * 60, {"Friend_LastLoginHour", 2}, {"Friend_LastLoginHour", 2}},
      {3 * 3600, {"Friend_LastLoginHour", 3}, {"Friend_LastLoginDay", 0}},
      {4 * 86400, {"Friend_LastLoginDay", 4}, {"Friend_LastLoginOverMonth", std::nullopt}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ago);
    for (auto [source, expected] : {std::pair{Engine::SceneTemplate::Load("UI/Profile/PlayerProfile"), c.byDefault}, std::pair{shifted, c.shifted}}) {
      auto* profile = source->Instantiate(screen->transform())->GetComponent<PlayerProfileUIController>();
      profile->Init(&user, nullptr, Tarsk::FRIEND_STATUS::FRIEND, Fenlow::GameTime::NowUnixTime() - c.ago);
      EXPECT_EQ(profile->LoginTimeText(), Tarsk::TextMstTable::GetText("Profile_LastLoginTime") + expected.ToText());
      Engine::Object::DestroyImmediate(profile->sceneObject());
    }
  }
}

// A count is over a released live when it is below any of the own clear, full-combo and
// all-perfect counts at that difficulty.
TEST_P(ProfileScreenRulesTest, ACountBelowAnOwnCountAtItsDifficultyIsOverAReleasedLive) {
  auto* scores = OpenProfile()->Scores();
  ProfileScoreCounts own;
  own.clear = {5, 3, 0, 0};
  own.fullCombo = {2, 4, 0, 0};
  own.allPerfect = {1, 1, 2, 0};
  scores->Init(own);
  struct Case {
    Tarsk::LIVE_LEVEL level;
    int count;
    bool over;
  };
  const Case cases[] = {{Tarsk::LIVE_LEVEL::NORMAL, 4, true},  {Tarsk::LIVE_LEVEL::NORMAL, 5, false}, {Tarsk::LIVE_LEVEL::HARD, 3, true},
                        {Tarsk::LIVE_LEVEL::HARD, 4, false},   {Tarsk::LIVE_LEVEL::EXPERT, 1, true}, {Tarsk::LIVE_LEVEL::MASTER, 0, false},
                        {Tarsk::LIVE_LEVEL::NONE, -1, false}};
  for (const Case& c : cases) EXPECT_EQ(scores->IsOverReleasedLive(c.level, c.count), c.over) << static_cast<int>(c.level) << " " << c.count;
}

TEST_P(ProfileScreenRulesTest, CopyingTheOwnIdConfirmsItInAShortMessage) {
  UseShortMessages();
  auto* profile = OpenProfile();
  EXPECT_EQ(profile->MessageDialog(), nullptr);
  auto* copy = profile->UserInfo()->transform()->Find("Id/Copy")->GetComponent<Tarsk::ButtonEvent>();
  ASSERT_NE(copy, nullptr);
  copy->SimulateClick();
  ASSERT_NE(profile->MessageDialog(), nullptr);
  EXPECT_EQ(profile->MessageDialog()->Text(), Tarsk::TextMstTable::GetText("Profile_CopyMessage"));
  // A second copy reuses the same message.
  auto* first = profile->MessageDialog();
  copy->SimulateClick();
  EXPECT_EQ(profile->MessageDialog(), first);
}

TEST_P(ProfileScreenRulesTest, TheShareButtonsComeBackAfterAFailedOrTimedOutShare) {
  auto* profile = OpenProfile();
  profile->Share();  // no share manager in this scene
  EXPECT_TRUE(profile->ShareButtonsShown());
  auto* manager = Engine::SceneObject::Create("ShareManager")->AddComponent<Lumeva::ShareManager>();
  Lumeva::ShareManager::SetSheet(std::make_shared<Lumeva::DesktopShareSheet>(std::filesystem::temp_directory_path()));
  profile->Share();
  EXPECT_FALSE(profile->ShareButtonsShown());
  Frames(3);
  // Without a camera no screenshot is written: the time-out reports, the buttons come back.
  for (int i = 0; i < 400 && !profile->ShareButtonsShown(); ++i) Frames(1);
  EXPECT_TRUE(profile->ShareButtonsShown());
  Engine::Object::DestroyImmediate(manager->sceneObject());
}

// The side's tab labels are the text table's, whatever the template was drawn with.
TEST_P(ProfileScreenRulesTest, TheTitleListsTabsAreNamedByTheTextTable) {
  std::string texts = Tarsk::SampleTesting::ReadSource("Mst/text");
  const std::pair<const char*, const char*> renamed[] = {{"TitleList_TitleListTabNormal,一般,", "TitleList_TitleListTabNormal,ふつう,"},
                                                          {"TitleList_TitleListTabMember,メンバー,", "TitleList_TitleListTabMember,なかま,"},
                                                          {"TitleList_TitleListTabEvent,イベント,", "TitleList_TitleListTabEvent,もよおし,"},
                                                          {"TitleList_TitleListTabMigration,引き継ぎ,", "TitleList_TitleListTabMigration,ひきつぎ,"}};
  for (const auto& [from, to] : renamed) {
    const auto at = texts.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    texts.replace(at, std::string(from).size(), to);
  }
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::TextMstTable>(texts));
  auto* list = OpenTitles();
  ASSERT_NE(list, nullptr);
  const char* expected[] = {"ふつう", "なかま", "もよおし", "ひきつぎ"};
  for (int i = 0; i < 4; ++i) {
    auto* label = list->transform()->Find("Side/Tab" + std::to_string(i) + "/Text");
    ASSERT_NE(label, nullptr) << i;
    EXPECT_EQ(label->GetComponent<Engine::Text>()->text(), expected[i]) << i;
  }
}

TEST_P(ProfileScreenRulesTest, TheTitleListFiltersByTabFlipsItsOrderAndChangesTheMainTitleOnAcceptance) {
  auto* list = OpenTitles();
  EXPECT_EQ(list->TabCategory(), Tarsk::TITLE_CATEGORY::NORMAL);
  EXPECT_EQ(list->Shown().size(), 1u);
  list->OnTab(1);
  ASSERT_EQ(list->Shown().size(), 2u);
  const auto first = list->Shown()[0]->TitleId();
  list->OnSelectSortAsc();
  EXPECT_NE(list->Shown()[0]->TitleId(), first);
  list->OnSelectSortAsc();
  EXPECT_EQ(list->Shown()[0]->TitleId(), first);
  list->OnTab(3);
  EXPECT_EQ(list->TabCategory(), Tarsk::TITLE_CATEGORY::MIGRATION) << "title 5 is carried over";
  // A title is asked for in the change dialog; its select button sends it, its cancel button
  // sends nothing. A refused change keeps the main title and the list open.
  int closed = 0, sent = 0;
  list->OnClose = [&] { ++closed; };
  bool accept = false;
  list->SendMainTitle = [&](std::uint32_t, ProfileEdits::Done done) { ++sent, done(accept); };
  const auto choose = [&](const Lumeva::Scenes::TitleList::TitlePtr& title, bool select) {
    list->OnTitleSelect(title);
    Frames(3);
    auto* dialog = list->ChangeDialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->IsOpened());
    EXPECT_EQ(dialog->Shown(), title);
    if (select) dialog->SelectButton()->SimulateClick();
    else dialog->EscapeButton()->SimulateClick();
    Frames(4);
    EXPECT_FALSE(dialog->IsOpened());
  };
  list->OnTab(1);
  choose(list->Shown()[0], false);
  EXPECT_EQ(sent, 0);
  choose(list->Shown()[0], true);
  EXPECT_EQ(sent, 1);
  EXPECT_EQ(list->MainTitleId(), 1u);
  EXPECT_EQ(closed, 0);
  accept = true;
  choose(list->Shown()[0], true);
  EXPECT_EQ(sent, 2);
  EXPECT_EQ(list->MainTitleId(), list->Shown()[0]->TitleId());
  EXPECT_EQ(closed, 1);
  // After the end of service the dialog's select button is greyed out: nothing can be chosen
  // and no main mark is kept.
  list->Create({Tarsk::TitleData::CreateSample(1)}, 1, true);
  list->OnTitleSelect(list->Shown()[0]);
  Frames(3);
  ASSERT_TRUE(list->ChangeDialog()->IsOpened());
  list->ChangeDialog()->SelectButton()->SimulateClick();
  Frames(4);
  EXPECT_EQ(sent, 2);
  EXPECT_EQ(list->MainTitleId(), 0u);
  EXPECT_EQ(closed, 1);
}

// The carried-over tab without such a title keeps the list and says why in a message that
// closes by itself after 1.8 seconds.
TEST_P(ProfileScreenRulesTest, NoMigrationTitleLeavesTheListAndSaysSo) {
  UseShortMessages();
  Tarsk::MngTitleData::Init();
  Tarsk::MngTitleData::SetTitleDataList({1, 2});
  auto* list = OpenTitles();
  const auto shown = list->Shown();
  list->transform()->Find("Side/Tab3")->GetComponent<Tarsk::ButtonEvent>()->SimulateClick();
  EXPECT_EQ(list->TabCategory(), Tarsk::TITLE_CATEGORY::NORMAL);
  EXPECT_EQ(list->Shown(), shown);
  EXPECT_EQ(list->LastMessage(), Tarsk::TextMstTable::GetText("TitleList_NoMigrationMessage"));
  auto* message = list->MessageDialog();
  ASSERT_NE(message, nullptr);
  EXPECT_EQ(message->Text(), list->LastMessage());
  Frames(12);
  EXPECT_TRUE(message->IsOpened());
  Frames(60, 1.6 / 60);  // 1.8 seconds have passed
  for (int i = 0; i < 60 && !message->IsClosed(); ++i) Frames(1);
  EXPECT_TRUE(message->IsClosed()) << "the message closes by itself";
  // A second time the same message shows again.
  list->transform()->Find("Side/Tab3")->GetComponent<Tarsk::ButtonEvent>()->SimulateClick();
  EXPECT_EQ(list->MessageDialog(), message);
  Frames(12);
  EXPECT_TRUE(message->IsOpened());
}

// The list comes in over a blurred still of the screen behind, taken a frame after the build:
// the contents are hidden until the side and the contents play their entry.
TEST_P(ProfileScreenRulesTest, TheTitleListComesInOverABlurredStillOfTheScreenBehind) {
  auto* root = Engine::SceneTemplate::Load("UI/Profile/TitleList")->Instantiate(screen->transform());
  auto* list = root->GetComponent<TitleListController>();
  ASSERT_NE(list->Blur(), nullptr);
  ASSERT_NE(list->Blur()->effectMaterial(), nullptr) << "the blur material";
  auto* contents = list->transform()->Find("Panel")->GetComponent<Engine::CanvasGroup>();
  auto* side = list->transform()->Find("Side")->GetComponent<Engine::CanvasGroup>();
  ASSERT_TRUE(contents && side);
  list->HideContents();
  Frames(1);
  EXPECT_EQ(contents->alpha(), 0.0f) << "hidden before the list opens";
  bool built = false;
  std::vector<Lumeva::Scenes::TitleList::TitlePtr> all(Tarsk::MngTitleData::TitleDataList().begin(), Tarsk::MngTitleData::TitleDataList().end());
  list->Create(all, MngUserData::TitleId(), false, System::Action<>([&built] { built = true; }));
  list->PlayAnimation(0);
  EXPECT_EQ(list->Blur()->capturedTexture(), nullptr);
  EXPECT_FALSE(built);
  Frames(1);
  Frames(1);
  EXPECT_NE(list->Blur()->capturedTexture(), nullptr) << "captured a frame after the build";
  EXPECT_TRUE(built);
  EXPECT_LT(contents->alpha(), 0.5f);
  Frames(30);
  EXPECT_EQ(contents->alpha(), 1.0f);
  EXPECT_EQ(side->alpha(), 1.0f);
  // A fill plays the contents' refresh: the list fades back in.
  auto* rows = list->transform()->Find("Panel/List")->GetComponent<Engine::CanvasGroup>();
  list->OnTab(1);
  Frames(2);
  EXPECT_LT(rows->alpha(), 0.5f);
  Frames(30);
  EXPECT_EQ(rows->alpha(), 1.0f);
}

// The list scrolls: a dozen titles take only the rows the view shows (and two more), a finger
// drawing the list up brings the later titles into the rows, a tap on a row asks for its
// title, and an accepted change marks that row as main and no other.
TEST_P(ProfileScreenRulesTest, TheTitleListScrollsItsRowsAndATapAsksForTheRowsTitle) {
  std::string titles = "id,name,category,detail_text,priority,sprite_name,master_release_label_id\n";
  std::vector<std::uint32_t> ids;
  for (std::uint32_t id = 101; id <= 112; ++id) {
    titles += std::to_string(id) + ",Title " + std::to_string(id) + ",NORMAL,,1" + std::to_string(id) + ",,1\n";
    ids.push_back(id);
  }
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::TitleMstTable>(titles));
  Tarsk::MngTitleData::Init();
  Tarsk::MngTitleData::SetTitleDataList(ids);
  Tarsk::ProtocolData::User user = ProfileSampleUser();
  user.master_title_ids = {101};
  SetUser(user);
  auto* list = OpenTitles();
  auto* scroll = list->Scroll();
  ASSERT_NE(scroll, nullptr);
  ASSERT_EQ(list->Shown().size(), 12u);
  EXPECT_EQ(scroll->DataCount(), 12);
  EXPECT_LT(scroll->ItemCount(), 12) << "rows are re-bound, not one per title";
  const auto shownRows = [&] {
    std::map<int, Lumeva::Scenes::TitleList::TitleListScrollItem*> rows;
    scroll->ForEachScrollItem([&](Lumeva::Scenes::TitleList::TitleListScrollItem* item) {
      if (item->sceneObject()->activeInHierarchy() && item->Index() >= 0) rows[item->Index()] = item;
    });
    return rows;
  };
  auto rows = shownRows();
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows.begin()->first, 0);
  for (const auto& [index, item] : rows) EXPECT_EQ(item->Title(), list->Shown()[static_cast<std::size_t>(index)]) << index;
  for (const auto& [index, item] : rows) EXPECT_EQ(item->IsMain(), item->Title()->TitleId() == 101u) << index;
  // The finger draws the list up twice by two thirds of the view, starting on a row.
  auto* view = list->transform()->Find("Panel/List/View")->GetComponent<Engine::Image>();
  const Engine::Vector2 middle = ScreenMiddle(view);
  const float height = Rt(view)->rect().height;
  for (int i = 0; i < 2; ++i) {
    Swipe({middle.x, middle.y - height / 3}, {middle.x, middle.y + height / 3}, 12);
    Frames(60);
  }
  rows = shownRows();
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows.rbegin()->first, 11) << "the last title came into view";
  for (const auto& [index, item] : rows) EXPECT_EQ(item->Title(), list->Shown()[static_cast<std::size_t>(index)]) << index;
  // A tap on the last row asks for its title in the change dialog.
  int sent = 0, closed = 0;
  list->OnClose = [&] { ++closed; };
  list->SendMainTitle = [&](std::uint32_t, ProfileEdits::Done done) { ++sent, done(true); };
  auto* last = rows.rbegin()->second;
  const auto chosen = last->Title();
  last->Button()->SimulateClick();
  Frames(3);
  ASSERT_TRUE(list->ChangeDialog()->IsOpened());
  EXPECT_EQ(list->ChangeDialog()->Shown(), chosen);
  list->ChangeDialog()->SelectButton()->SimulateClick();
  Frames(4);
  EXPECT_EQ(sent, 1);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(scroll->SelectMainTitleId(), chosen->TitleId());
  for (const auto& [index, item] : shownRows()) EXPECT_EQ(item->IsMain(), item->Title() == chosen) << index;
}

INSTANTIATE_TEST_SUITE_P(Screen, ProfileScreenRulesTest, ::testing::Values(Testing::ScreenSize{"1920x1080", 1920, 1080}),
                         Testing::UiPictureScreenName);

}  // namespace
