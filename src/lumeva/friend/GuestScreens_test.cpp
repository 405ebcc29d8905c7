// The live guest list and the guest card screens against the API peer's sample players, the id
// entry dialog, and their pictures at 1920 x 1080, 2340 x 1080 and 1440 x 1080.
#include <gtest/gtest.h>

#include "engine/Animator.h"

#include <algorithm>
#include <array>

#include "system/Json.h"

#include "lumeva/friend/FriendListParts.h"
#include "lumeva/friend/GuestSelect.h"
#include "lumeva/friend/GuestSetting.h"
#include "lumeva/friend/testing/FriendTesting.h"
#include "tarsk/data/managers/MngLiveData.h"
#include "tarsk/data/managers/MngMusicData.h"
#include "tarsk/data/model/LiveData.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/ui/anim/WipeSystem.h"
#include "tarsk/ui/anim/testing/WipeTesting.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/mst/home/TitleMstTable.h"
#include "tarsk/mst/music/MusicLevelMstTable.h"
#include "tarsk/network/LoadingManager.h"
#include "tarsk/ui/sortdialog/MemberSortDialog.h"
#include "tarsk/ui/dialog/SystemDialog.h"

namespace {

using Lumeva::GuestCardSelectScene;
using Lumeva::GuestSettingScene;
using Lumeva::LiveGuestSelectScene;
using Tarsk::SceneType;
namespace TF = Testing::Friend;

// Live 21 decides which card type the rows show: the first test expects pure guest cards from it,
// so another live would need other expected card ids.
LiveGuestSelectScene::MyInput PureLive() {
  return Lumeva::DeckConfirmScene::CreateInput(Tarsk::LIVE_TYPE::FREE, 21, Tarsk::LIVE_LEVEL::NORMAL, 0, nullptr, 0, false, false);
}

// Open brings a scene up through the scene stack, Cells and CellOf find rows by place or by user,
// and Idle waits until a request is over. Open and CellOf give null on failure, so tests assert
// their results before using them.
class GuestScreenTest : public TF::FriendPeerTest {
 protected:
  template <class Scene>
  Scene* Open(SceneType type, std::any input) {
    // The earlier instance is remembered because Instance() can still return it while a second
    // opening of the same scene is under way. Waiting for a different pointer keeps a test from
    // working on the old screen.
    const Engine::Ref<Scene> before(Scene::Instance());
    Tarsk::SceneController::CleanPushSceneSingle(type, std::move(input));
    if (!RunUntil([type, before] { return Settled(type) && Scene::Instance() && Scene::Instance() != before.Get(); })) return nullptr;
    Tick(3);
    return Scene::Instance();
  }
  // Cells are visited in whatever order the list holds them, so they are collected with their
  // index and sorted. Inactive cells and cells without an item are left out, which makes element 0
  // the topmost bound row.
  std::vector<Lumeva::GuestSelectScrollCell*> Cells(LiveGuestSelectScene* scene) {
    std::vector<std::pair<int, Lumeva::GuestSelectScrollCell*>> cells;
    scene->List()->ForEachScrollItem([&](Lumeva::GuestSelectScrollCell* cell) {
      if (cell->sceneObject()->activeInHierarchy() && cell->Item()) cells.emplace_back(cell->Index(), cell);
    });
    std::sort(cells.begin(), cells.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Lumeva::GuestSelectScrollCell*> out;
    for (const auto& c : cells) out.push_back(c.second);
    return out;
  }
  // The row of that candidate, scrolled into view.
  Lumeva::GuestSelectScrollCell* CellOf(LiveGuestSelectScene* scene, std::uint64_t userId) {
    const auto& items = scene->List()->Items();
    for (std::size_t i = 0; i < items.size(); ++i)
      if (items[i]->Data().UserId() == userId) {
        // Scrolls to three rows above the candidate: item 8 scrolls to 5, while items 0 to 3
        // scroll to 0 so the target never goes negative.
        scene->List()->ScrollAsItemNum(static_cast<int>(i) > 3 ? static_cast<int>(i) - 3 : 0);
        Tick(3);
        Frames(3);
      }
    // The cells are gathered after the scroll, since which rows have a cell depends on the
    // position. A candidate missing from the list ends in null.
    for (auto* cell : Cells(scene))
      if (cell->Item()->Data().UserId() == userId) return cell;
    return nullptr;
  }
  bool Idle() {
    // All three conditions are needed together: no input lock, a network state back at ready and
    // no protocol waiting in the queue. Any one of them alone could hold while a request is still
    // on its way.
    return RunUntil([&] {
      return Tarsk::InputManager::LockCount() == 0 && State() == Tarsk::Network::NetworkStateType::Ready && Tarsk::Protocol::Engine().IsEmpty();
    });
  }
};

TEST_F(GuestScreenTest, TheGuestListShowsTheCandidatesInServerOrderWithTheirCardOfTheLivesType) {
  auto* scene = Open<LiveGuestSelectScene>(SceneType::LiveGuestSelectScene, PureLive());
  ASSERT_NE(scene, nullptr);
  const auto& items = scene->List()->Items();
  // The list has ten candidates, but the order is checked for the first seven.
  ASSERT_EQ(items.size(), 10u);
  const std::uint64_t expected[] = {TF::kMika, TF::kHaruto, TF::kSakura, TF::kRen, TF::kYui, TF::kKenta, TF::kAoi};
  for (std::size_t i = 0; i < std::size(expected); ++i) EXPECT_EQ(items[i]->Data().UserId(), expected[i]) << i;
  const auto cells = Cells(scene);
  // Rows up to index 4 are read below, so at least five must have a cell.
  ASSERT_GE(cells.size(), 5u);
  EXPECT_EQ(cells[0]->ShownCardId(), 1002u) << "Mika's pure guest card";
  EXPECT_TRUE(cells[0]->FriendMark()->activeSelf());
  // A candidate who is a friend already shows the mark in place of the request button.
  EXPECT_FALSE(cells[0]->FriendRequestButton()->sceneObject()->activeSelf());
  // Yui has a request from the player already: her button is greyed.
  EXPECT_FALSE(cells[4]->FriendMark()->activeSelf());
  EXPECT_FALSE(cells[4]->FriendRequestButton()->enabled());
  EXPECT_TRUE(scene->List()->GetFirstContentButtonRect().has_value());
  // Every row shows the image of its candidate's first title.
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const auto& title = cells[i]->Item()->Data().UserData.Titles()[0];
    ASSERT_NE(title, nullptr) << i;
    // The expected image comes from the title table by the candidate's title id, so the check
    // follows the master data and not a fixed name.
    const auto row = Tarsk::TitleMstTable::Get(title->TitleId());
    ASSERT_NE(row, nullptr) << i;
    auto* image = cells[i]->TitleImage();
    ASSERT_TRUE(image->sceneObject()->activeSelf()) << i;
    ASSERT_NE(image->sprite(), nullptr) << i;
    EXPECT_EQ(image->sprite()->texture()->name(), row->SpriteName()) << i;
  }
  // Every row's card icon shows the frame and background of its card's type and rarity, its
  // rarity mark and its level.
  for (std::size_t i = 0; i < cells.size(); ++i) {
    // Asks for the card by the row's own type, since a candidate can have a different guest card
    // for each type.
    const auto card = cells[i]->Item()->Data().GetFavoriteCard(cells[i]->Item()->Type());
    ASSERT_NE(card, nullptr) << i;
    auto* icon = cells[i]->sceneObject()->GetComponentInChildren<Lumeva::UI::CharaImageIcon>();
    ASSERT_NE(icon, nullptr) << i;
    // Gives a sprite name or one of two markers, so a failure tells a part that is missing or
    // inactive from one that is active without a sprite. The rarity mark is checked against the
    // markers alone, not by its name.
    auto sprite = [&](const char* part) -> std::string {
      Engine::Transform* t = icon->transform()->Find(part);
      if (t == nullptr || !t->sceneObject()->activeInHierarchy()) return "(hidden)";
      auto* s = t->sceneObject()->GetComponent<Engine::Image>()->sprite();
      return s != nullptr ? s->name() : "(none)";
    };
    EXPECT_EQ(sprite("IconFrame"), Lumeva::UI::CharacterIconPath::FrameImageName(*card)) << i;
    EXPECT_EQ(sprite("IconBg"), Lumeva::UI::CharacterIconPath::BackgroundImageName(*card)) << i;
    EXPECT_NE(sprite("Parts/Rarity"), "(none)") << i;
    EXPECT_NE(sprite("Parts/Rarity"), "(hidden)") << i;
    auto* level = icon->transform()->Find("Parts/LevelBg/Level");
    ASSERT_NE(level, nullptr) << i;
    EXPECT_TRUE(level->sceneObject()->activeInHierarchy()) << i;
    // A card at its maximum level shows the text of Common_ExpMax after the level word where
    // others show the number.
    EXPECT_EQ(level->sceneObject()->GetComponent<Tarsk::TextMeshUI>()->GetText(),
              Tarsk::TextMstTable::GetText("CardIcon_LvWord") +
                  (card->IsMaxLevel() ? Tarsk::TextMstTable::GetText("Common_ExpMax") : std::to_string(card->Level())))
        << i;
  }

  // A tap goes on to the deck confirmation with that guest.
  std::vector<std::pair<SceneType, std::any>> pushes;
  // Replaces the push with a recorder, so the tap's target and input can be read while the list
  // stays the current screen.
  scene->RequestPushSceneAdditive = [&](SceneType type, std::any input) { pushes.emplace_back(type, std::move(input)); };
  cells[1]->Button()->SimulateClick();
  ASSERT_EQ(pushes.size(), 1u);
  EXPECT_EQ(pushes[0].first, SceneType::DeckConfirmScene);
  // The pointer form of any_cast gives null for another type instead of throwing, so the assertion
  // below can report it.
  const auto* input = std::any_cast<Lumeva::DeckConfirmScene::MyInput>(&pushes[0].second);
  ASSERT_NE(input, nullptr);
  ASSERT_NE(input->Guest, nullptr);
  EXPECT_EQ(input->Guest->UserId(), TF::kHaruto);
  // The live id given on opening the list has to travel on with the chosen guest.
  EXPECT_EQ(input->LiveId, 21u);
}

TEST_F(GuestScreenTest, ARowsRequestEndsOnceOnEitherAnswerAndLeavesItsButtonGreyed) {
  auto* scene = Open<LiveGuestSelectScene>(SceneType::LiveGuestSelectScene, PureLive());
  ASSERT_NE(scene, nullptr);
  auto* nanami = CellOf(scene, TF::kNanami);
  ASSERT_NE(nanami, nullptr);
  // Without an enabled button at the start, the greyed state checked after the answer would prove
  // nothing.
  ASSERT_TRUE(nanami->FriendRequestButton()->enabled());
  nanami->FriendRequestButton()->SimulateClick();
  EXPECT_GT(Tarsk::InputManager::LockCount(), 0) << "the request holds the input until its answer";
  ASSERT_TRUE(Idle());
  // The button stays off after the answer has arrived and the input lock is gone, so a second tap
  // cannot repeat the request.
  EXPECT_FALSE(nanami->FriendRequestButton()->enabled());
  EXPECT_TRUE(Tarsk::SystemDialog::Object()->IsOpened());
  Tarsk::SystemDialog::Close();
  // Reads the ids from the peer, which shows that the request arrived there and that more than the
  // button changed.
  auto ids = PeerIds();
  EXPECT_NE(std::find(ids.request_user_id_list->begin(), ids.request_user_id_list->end(), TF::kNanami), ids.request_user_id_list->end());
  // A refused request (the server answers with an error) releases the lock the same way.
  Fail("friend_request", kDialogCode);
  ASSERT_TRUE(Idle());
  Tick(5);
  // Fetches the candidates again before the refused request, and also starts the wait that the
  // last checks look at.
  scene->Reload();
  ASSERT_TRUE(Idle());
  Tick(3);
  // The cell is looked up after the reload has finished, because the reload may bind the cells to
  // other rows.
  auto* sho = CellOf(scene, TF::kSho);
  ASSERT_NE(sho, nullptr);
  ASSERT_TRUE(sho->FriendRequestButton()->enabled());
  sho->FriendRequestButton()->SimulateClick();
  ASSERT_TRUE(Idle());
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
  // A refusal greys the button just as a success does.
  EXPECT_FALSE(sho->FriendRequestButton()->enabled());
  EXPECT_FALSE(scene->ReloadButton()->enabled()) << "the reload waits 5 seconds";
  // Six seconds at 60 frames a second, one more than the wait lasts.
  for (int i = 0; i < 6 * 60; ++i) Frames(1);
  EXPECT_TRUE(scene->ReloadButton()->enabled());
}

// The song and level stand over the list. A reload holds input until
// the list has answered and keeps the button off for the full five seconds, counting them
// down in place of its label; a tap while it waits sends nothing.
TEST_F(GuestScreenTest, TheScreenShowsItsSongAndAReloadWaitsFiveSecondsCountingDown) {
  auto* scene = Open<LiveGuestSelectScene>(SceneType::LiveGuestSelectScene, PureLive());
  ASSERT_NE(scene, nullptr);
  ASSERT_TRUE(Idle());
  // The same live id as in PureLive; the song and its level number are then taken from the game
  // data instead of being written out.
  const auto live = Tarsk::MngLiveData::GetLiveData(21);
  ASSERT_NE(live, nullptr);
  EXPECT_EQ(scene->MusicStatus()->transform()->Find("Name")->sceneObject()->GetComponent<Tarsk::TextMeshUI>()->GetText(),
            Tarsk::MngMusicData::GetMusicData(live->MusicId())->MusicName());
  // The level's number stands beside its name; the other levels' numbers are hidden.
  const auto row = Tarsk::MusicLevelMstTable::Get(live->MusicId(), Tarsk::LIVE_LEVEL::NORMAL);
  ASSERT_NE(row, nullptr);
  // Goes through the four levels, so a number left visible for a level that was not chosen fails
  // as well.
  for (const auto l : {Tarsk::LIVE_LEVEL::NORMAL, Tarsk::LIVE_LEVEL::HARD, Tarsk::LIVE_LEVEL::EXPERT, Tarsk::LIVE_LEVEL::MASTER}) {
    Engine::SceneObject* number = scene->MusicStatus()->LevelNumberObject(l);
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->activeSelf(), l == Tarsk::LIVE_LEVEL::NORMAL);
  }
  EXPECT_EQ(scene->MusicStatus()->LevelNumberObject(Tarsk::LIVE_LEVEL::NORMAL)->GetComponent<Tarsk::TextMeshUI>()->GetText(),
            std::to_string(row->LevelNumber()));
  EXPECT_FLOAT_EQ(scene->Group()->alpha(), 1.0f);
  EXPECT_TRUE(scene->RefreshObj()->activeSelf());
  EXPECT_FALSE(scene->TimerObj()->activeSelf());

  // Counts the calls so far whose route contains "guest". The tests compare it with the count
  // taken before the tap, so the call made by opening the screen does not matter.
  const auto guestCalls = [this] {
    const auto routes = Routes();
    return std::count_if(routes.begin(), routes.end(), [](const std::string& r) { return r.find("guest") != std::string::npos; });
  };
  const auto before = guestCalls();
  scene->ReloadButton()->SimulateClick();
  EXPECT_GT(Tarsk::InputManager::LockCount(), 0) << "input waits for the list";
  // Checked straight after the tap, with no frame in between: the button goes off and the
  // countdown replaces the label at once, not when the answer comes.
  EXPECT_FALSE(scene->ReloadButton()->enabled());
  EXPECT_FALSE(scene->RefreshObj()->activeSelf());
  EXPECT_TRUE(scene->TimerObj()->activeSelf());
  EXPECT_EQ(scene->TimerText()->GetText(), Tarsk::TextMstTable::GetText("Common_Second", 5));
  ASSERT_TRUE(Idle());
  // One tap makes exactly one call.
  EXPECT_EQ(guestCalls(), before + 1);
  EXPECT_FALSE(scene->ReloadButton()->enabled()) << "the answer does not end the wait";
  // Called directly and not through the disabled button, so this tests that Reload itself does
  // nothing during the wait.
  scene->Reload();  // while it waits
  Tick(3);
  EXPECT_EQ(guestCalls(), before + 1);
  // 75 frames are 1.25 seconds at 60 a second, enough for the count to go from 5 to 4 but not to
  // 3.
  for (int i = 0; i < 75; ++i) Frames(1);  // a little over one second
  EXPECT_EQ(scene->TimerText()->GetText(), Tarsk::TextMstTable::GetText("Common_Second", 4));
  // Together with the 75 before, these 300 frames make 6.25 seconds, past the end of the wait.
  for (int i = 0; i < 5 * 60; ++i) Frames(1);
  EXPECT_TRUE(scene->ReloadButton()->enabled());
  EXPECT_TRUE(scene->RefreshObj()->activeSelf());
  EXPECT_FALSE(scene->TimerObj()->activeSelf());
}

// The panels come in with "Open" on a forward entry and "ReOpen" when the screen is returned
// to, the entry ending once they have; they leave with "Close".
TEST_F(GuestScreenTest, ThePanelsComeInAndLeaveWithTheInOutAnimator) {
  auto* scene = Open<LiveGuestSelectScene>(SceneType::LiveGuestSelectScene, PureLive());
  ASSERT_NE(scene, nullptr);
  ASSERT_NE(scene->Animator(), nullptr);
  // The test follows a single animator, so a second one added to the screen must fail here before
  // it goes unwatched.
  ASSERT_EQ(scene->Animator()->Animators().size(), 1u);
  Engine::Animator* panels = scene->Animator()->Animators()[0].Get();
  ASSERT_NE(panels, nullptr);
  EXPECT_TRUE(panels->GetCurrentAnimatorStateInfo(0).IsName("Open"));
  // A normalized time of 1 or more means the state has played through once, so the entry did not
  // end halfway into the animation.
  EXPECT_GE(panels->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f);
  // A counter and not a flag, so that a callback called twice is noticed; the ticks after the wait
  // leave time for a second call.
  int entered = 0;
  // Passing false stands for a return to the screen, which picks "ReOpen" instead of "Open".
  scene->PostEnterScene(false, System::Action<>([&] { ++entered; }));
  ASSERT_TRUE(RunUntil([&] { return entered > 0; }));
  Tick(3);
  EXPECT_EQ(entered, 1);
  EXPECT_TRUE(panels->GetCurrentAnimatorStateInfo(0).IsName("ReOpen"));
  EXPECT_GE(panels->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f);
  bool left = false;
  scene->PreExitScene(false, System::Action<>([&] { left = true; }));
  // The state is read before any further tick, so "Close" has to start within the call itself.
  EXPECT_TRUE(panels->GetCurrentAnimatorStateInfo(0).IsName("Close"));
  ASSERT_TRUE(RunUntil([&] { return left; }));
  // The exit callback may come only after the closing animation has finished.
  EXPECT_GE(panels->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f);
}

// Going on to the deck confirmation brings the first wipe along; going back does not.
TEST_F(GuestScreenTest, LeavingForwardPreparesTheWipe) {
  ::Testing::InstallWipe(LUMEVA_UI_CONTENT, LUMEVA_UI_BUILT);
  Tick();
  auto* scene = Open<LiveGuestSelectScene>(SceneType::LiveGuestSelectScene, PureLive());
  ASSERT_NE(scene, nullptr);
  // Starts from a wipe that is neither ready nor active; otherwise the forward case could pass
  // without the screen doing anything.
  ASSERT_FALSE(Lumeva::WipeSystem::IsReady() || Lumeva::WipeSystem::IsActive());
  // Back goes first because the forward exit leaves a wipe behind, which would make a later check
  // for its absence fail.
  for (const bool forward : {false, true}) {
    SCOPED_TRACE(forward ? "forward" : "back");
    bool done = false;
    scene->PreExitScene(forward, System::Action<>([&] { done = true; }));
    ASSERT_TRUE(RunUntil([&] { return done; }));
    // Either state counts, as a prepared wipe may already have started by the time the exit
    // reports its end.
    EXPECT_EQ(Lumeva::WipeSystem::IsReady() || Lumeva::WipeSystem::IsActive(), forward);
  }
}

TEST_F(GuestScreenTest, GuestSettingsShowTheOwnCardsWithChangeButtons) {
  // An empty input opens the player's own guest cards.
  auto* own = Open<GuestSettingScene>(SceneType::GuestSettingScene, {});
  ASSERT_NE(own, nullptr);
  for (int i = 0; i < 3; ++i) {
    ASSERT_NE(own->Panel(i)->Card(), nullptr) << i;
    // The panels stand in the order smile, pure, cool. The card select test below expects the same
    // three ids under those types.
    EXPECT_EQ(own->Panel(i)->Card()->CardId(), (std::array<std::uint32_t, 3>{1004, 1002, 1006}[static_cast<std::size_t>(i)]));
    EXPECT_TRUE(own->ChangeButton(i)->sceneObject()->activeSelf());
  }
  std::vector<std::pair<SceneType, std::any>> pushes;
  own->RequestPushSceneAdditive = [&](SceneType type, std::any input) { pushes.emplace_back(type, std::move(input)); };
  // The button at index 1 belongs to the pure card, so the pushed input must carry PURE.
  own->ChangeButton(1)->SimulateClick();
  ASSERT_EQ(pushes.size(), 1u);
  EXPECT_EQ(pushes[0].first, SceneType::GuestCardSelectScene);
  // This any_cast throws on another input type, which the test framework reports as a failure.
  EXPECT_EQ(std::any_cast<GuestCardSelectScene::MyInput>(pushes[0].second).CardType, Tarsk::CARD_TYPE::PURE);
}

TEST_F(GuestScreenTest, AnotherPlayersGuestCardsAreReadOnly) {
  std::vector<std::pair<SceneType, std::any>> pushes;
  // The input carries the three cards to show, and its first argument makes the screen read-only.
  auto* theirs = Open<GuestSettingScene>(
      SceneType::GuestSettingScene,
      GuestSettingScene::CreateMyInput(true, {Tarsk::MngCardData::GetCardDataById(1005), Tarsk::MngCardData::GetCardDataById(1008),
                                              Tarsk::MngCardData::GetCardDataById(1006)}));
  ASSERT_NE(theirs, nullptr);
  EXPECT_EQ(theirs->Panel(2)->Card()->CardId(), 1006u);
  theirs->RequestPushSceneAdditive = [&](SceneType type, std::any input) { pushes.emplace_back(type, std::move(input)); };
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(theirs->ChangeButton(i)->sceneObject()->activeSelf());
  // Taps the card itself as well: hiding the change buttons is not enough if the card still leads
  // to the select screen.
  theirs->CardButton(0)->SimulateClick();
  EXPECT_TRUE(pushes.empty()) << "a friend's card is not changed";
}

// Adds the home theme to the guest fixture, so that entering a screen can be checked by what music
// plays.
class GuestEntryTest : public GuestScreenTest {
 protected:
  void SetUp() override {
    GuestScreenTest::SetUp();
    theme.Install();
  }
  void TearDown() override {
    // The theme goes before the base is torn down, in the reverse order of SetUp.
    theme.Uninstall();
    GuestScreenTest::TearDown();
  }
  // Opens the screen through the scene stack, noting the least opacity its faded part `part`
  // shows on the way.
  template <class Scene>
  Scene* OpenWatching(SceneType type, std::any input, const char* part, float& minAlpha) {
    // Does not use Open, since the opacity has to be sampled from the first step of the entry and
    // Open returns after it.
    Tarsk::SceneController::CleanPushSceneSingle(type, std::move(input));
    // The condition doubles as the sampler: it lowers minAlpha on each poll before it looks at
    // whether the scene has settled. The nested checks cover polls where the scene, the part or
    // its group does not exist yet.
    if (!RunUntil([&] {
          if (auto* s = Scene::Instance())
            if (auto* t = s->transform()->Find(part))
              if (auto* group = t->sceneObject()->template GetComponent<Engine::CanvasGroup>()) minAlpha = std::min(minAlpha, group->alpha());
          return Settled(type) && Scene::Instance();
        }))
      return nullptr;
    // Leaves time for the fade and the entry animation to finish before the end state is checked.
    Tick(30);
    return Scene::Instance();
  }
  TF::HomeTheme theme;
};

// Both guest screens enter on the home theme; their menu fades in, their animator holds its
// entry until the header comes in and then plays it out; the settings' exit plays its exit
// state and its menu fades out.
TEST_F(GuestEntryTest, BothScreensEnterOnTheHomeThemeWithTheirMenuAndAnimator) {
  // Starts at full opacity, so a value below 0.5 later can only come from a sample taken during
  // the fade.
  float panelsMin = 1.0f;
  auto* own = OpenWatching<GuestSettingScene>(SceneType::GuestSettingScene, {}, "Panels", panelsMin);
  ASSERT_NE(own, nullptr);
  EXPECT_TRUE(RunUntil([&] { return theme.Plays(); })) << "the home theme";
  ASSERT_NE(own->MenuTween(), nullptr);
  ASSERT_NE(own->AnimatorPlayer(), nullptr);
  EXPECT_LT(panelsMin, 0.5f) << "the panels fade in";
  auto* panels = own->transform()->Find("Panels")->sceneObject()->GetComponent<Engine::CanvasGroup>();
  EXPECT_FLOAT_EQ(panels->alpha(), 1.0f);
  EXPECT_EQ(TF::HomeTheme::StateOf(own->AnimatorPlayer()), "In");
  // An animator still held at its entry would stay below 1.
  EXPECT_GE(own->AnimatorPlayer()->CurrentNormalizedTime(), 1.0f) << "resumed with the header";
  own->PreExitScene(true, nullptr);
  EXPECT_EQ(TF::HomeTheme::StateOf(own->AnimatorPlayer()), "Out");
  int exited = 0;
  own->ExitScene(true, [&] { ++exited; });
  // Zero straight after the call shows that the exit is not reported at once but waits for the
  // menu to fade.
  EXPECT_EQ(exited, 0) << "the menu is still leaving";
  ASSERT_TRUE(RunUntil([&] { return exited == 1; }));
  EXPECT_LT(panels->alpha(), 0.5f);

  // The first screen leaves the theme playing. It is stopped and waited out, or the check on the
  // second screen would pass on the leftover music.
  Tarsk::SoundManager::StopBgm();
  ASSERT_TRUE(RunUntil([&] { return !theme.Plays(); }));
  float gridMin = 1.0f;
  auto* select = OpenWatching<GuestCardSelectScene>(SceneType::GuestCardSelectScene, GuestCardSelectScene::CreateMyInput(Tarsk::CARD_TYPE::PURE),
                                                    "Grid", gridMin);
  ASSERT_NE(select, nullptr);
  EXPECT_TRUE(RunUntil([&] { return theme.Plays(); }));
  ASSERT_NE(select->MenuTween(), nullptr);
  EXPECT_LT(gridMin, 0.5f) << "the grid fades in";
  EXPECT_EQ(TF::HomeTheme::StateOf(select->AnimatorPlayer()), "In");
  EXPECT_GE(select->AnimatorPlayer()->CurrentNormalizedTime(), 1.0f);
}

TEST_F(GuestScreenTest, TheGuestCardSelectSendsOnlyItsTypesCardAndEndsTheIndicatorOnEitherAnswer) {
  // Opened without a type to check the fallback: smile is chosen and the current smile guest card,
  // 1004, is the one selected.
  auto* scene = Open<GuestCardSelectScene>(SceneType::GuestCardSelectScene, GuestCardSelectScene::CreateMyInput(Tarsk::CARD_TYPE::NONE));
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(scene->CardType(), Tarsk::CARD_TYPE::SMILE) << "NONE selects smile";
  EXPECT_EQ(scene->SelectingCardId(), 1004u);
  EXPECT_EQ(scene->GridCards().size(), 20u);
  // A refused update keeps the screen and ends the indicator.
  Fail("user", kDialogCode);
  scene->Pick(Tarsk::MngCardData::GetCardDataById(1013));
  int pops = 0;
  // Counts the pops instead of leaving, which keeps the screen alive for the second attempt.
  scene->RequestPopScene = [&] { ++pops; };
  scene->DecideButton()->SimulateClick();
  ASSERT_TRUE(Idle());
  // After the refusal the screen must stay and the loading indicator must be gone, or the player
  // could not try again.
  EXPECT_EQ(pops, 0);
  EXPECT_FALSE(Tarsk::LoadingManager::IsLoadingOn());
  Tarsk::SystemDialog::Close();
  Tick(5);
  // Decides again without a new Pick, so the chosen card must have survived the refused update.
  scene->DecideButton()->SimulateClick();
  ASSERT_TRUE(Idle());
  EXPECT_EQ(pops, 1);
  EXPECT_FALSE(Tarsk::LoadingManager::IsLoadingOn());
  // Parses the body of the latest update. The smile card changes from 1004 to 1013 while the other
  // two keep their ids.
  const auto body = nlohmann::json::parse(LastBody("user_update"));
  EXPECT_EQ(body["guest_smile_master_card_id"], 1013);
  EXPECT_EQ(body["guest_pure_master_card_id"], 1002) << "the other guest cards are sent unchanged";
  EXPECT_EQ(body["guest_cool_master_card_id"], 1006);
}

// The select screen's sort bar works on the guest sort settings, never the member list's: the
// drop-down offers the guest sorts (recommended first), the direction turns the grid round and is
// read again by the next opening, and a decided filter narrows the grid and marks the bar.
TEST_F(GuestScreenTest, TheGuestCardSelectSortBarOrdersAndFiltersOnTheGuestSettings) {
  auto& options = Tarsk::MngSaveData::OptionSaveData();
  // Fixes the starting direction as descending, so the single tap on the direction button below
  // must lead to ascending.
  options.GuestSort().IsAscendingOrder(false);
  // Copies of the member list's settings, compared at the end to show that nothing done on this
  // screen reached them.
  const std::int32_t memberSort = options.MemberSort().SelectSortType();
  const bool memberAscending = options.MemberSort().IsAscendingOrder();
  const std::string memberRarities = options.MemberSort().SelectRarityTypes();
  auto* scene = Open<GuestCardSelectScene>(SceneType::GuestCardSelectScene, GuestCardSelectScene::CreateMyInput(Tarsk::CARD_TYPE::PURE));
  ASSERT_NE(scene, nullptr);
  auto* bar = scene->SortMenu();
  ASSERT_NE(bar, nullptr);
  ASSERT_NE(bar->SortDropDown(), nullptr);
  const auto& names = bar->SortTexts();
  ASSERT_EQ(names.size(), 11u) << "the twelve guest sorts but the event bonus, which needs an event";
  EXPECT_EQ(names.front(), Tarsk::TextMstTable::GetText("SortDialog_SortRecommendedGuest"));
  const auto uniqueIds = [&] {
    std::vector<std::uint64_t> ids;
    for (const auto& card : scene->GridCards()) ids.push_back(card->UniqueId());
    return ids;
  };

  // By unlock order (the drop-down's second entry), stored in the guest settings only.
  bar->SortDropDown()->SetValue(1);
  // Checked in the saved settings and in the controller, since the drop-down has to update both.
  EXPECT_EQ(options.GuestSort().SelectSortType(), static_cast<std::int32_t>(Lumeva::MemberSortController::SortType::Unlock));
  EXPECT_EQ(scene->SortController()->SelectSortType(), Lumeva::MemberSortController::SortType::Unlock);
  const auto descending = uniqueIds();
  ASSERT_EQ(descending.size(), 20u);
  // Sorted when read from the back means that the unique ids fall from the first card to the last.
  EXPECT_TRUE(std::is_sorted(descending.rbegin(), descending.rend())) << "newest first";
  bar->DirectionButton()->SimulateClick();
  EXPECT_TRUE(scene->IsAscendingOrder());
  EXPECT_TRUE(options.GuestSort().IsAscendingOrder());
  EXPECT_EQ(bar->DirectionText()->GetText(), Tarsk::TextMstTable::GetText("Common_OrderBy"));
  auto ascending = uniqueIds();
  // Turning the ascending ids round must give the descending list exactly, so the direction may
  // not reorder the cards in any other way.
  std::reverse(ascending.begin(), ascending.end());
  EXPECT_EQ(ascending, descending);

  // Opened again (after another screen): the same sort and direction.
  ASSERT_NE(Open<GuestSettingScene>(SceneType::GuestSettingScene, {}), nullptr);
  // Opening again makes a new scene, so the scene pointer, and the bar taken from it below, must
  // be replaced before further use.
  scene = Open<GuestCardSelectScene>(SceneType::GuestCardSelectScene, GuestCardSelectScene::CreateMyInput(Tarsk::CARD_TYPE::PURE));
  ASSERT_NE(scene, nullptr);
  bar = scene->SortMenu();
  EXPECT_TRUE(scene->IsAscendingOrder());
  EXPECT_TRUE(bar->IsAscend);
  EXPECT_EQ(scene->SortController()->SelectSortType(), Lumeva::MemberSortController::SortType::Unlock);
  // This grid was built by the new scene without a tap on the direction button, so its order comes
  // from the stored setting.
  const auto reopened = uniqueIds();
  EXPECT_TRUE(std::is_sorted(reopened.begin(), reopened.end()));

  // The filter: UR cards only, once decided.
  auto* sort = scene->SortController();
  ASSERT_NE(sort->Dialog(), nullptr);
  EXPECT_FALSE(bar->FilterMark()->activeSelf());
  bar->FilterButton()->SimulateClick();
  Tick(3);
  ASSERT_TRUE(sort->Dialog()->IsOpened());
  sort->Dialog()->Row(Tarsk::MemberSortDialog::FilterType::RARITY)->SelectToggle(0);
  sort->Dialog()->AppendButton(0)->SimulateClick();
  Tick(3);
  // An empty grid would pass the loop below without checking any card.
  ASSERT_FALSE(scene->GridCards().empty());
  for (const auto& card : scene->GridCards()) EXPECT_EQ(card->Rarity(), Tarsk::RARITY::UR) << card->CardId();
  // The grid held 20 cards before, so a smaller number shows that the filter removed some.
  EXPECT_LT(scene->GridCards().size(), 20u);
  EXPECT_TRUE(bar->FilterMark()->activeSelf());
  EXPECT_EQ(options.GuestSort().SelectRarityTypes(), "UR:True,SR:False,R:False");
  // A sort chosen in the sort dialog shows in the drop-down.
  bar->CategoryButton()->SimulateClick();
  Tick(3);
  ASSERT_TRUE(sort->Dialog()->IsOpened());
  // The toggles are addressed by the numeric value of the sort type, while the drop-down has its
  // own index, 3 for this sort.
  sort->Dialog()->SortToggleRadio()->SelectToggle(static_cast<int>(Lumeva::MemberSortController::SortType::Level));
  sort->Dialog()->AppendButton(0)->SimulateClick();
  Tick(3);
  EXPECT_EQ(sort->SelectSortType(), Lumeva::MemberSortController::SortType::Level);
  EXPECT_EQ(options.GuestSort().SelectSortType(), static_cast<std::int32_t>(Lumeva::MemberSortController::SortType::Level));
  EXPECT_EQ(bar->SortDropDown()->SelectedIndex(), 3);

  EXPECT_EQ(options.MemberSort().SelectSortType(), memberSort);
  EXPECT_EQ(options.MemberSort().IsAscendingOrder(), memberAscending);
  EXPECT_EQ(options.MemberSort().SelectRarityTypes(), memberRarities);
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
}

TEST_F(GuestScreenTest, TheSearchDialogHandsOverOnlyAnId) {
  // The dialog is made from its template directly under the main canvas, so no friend screen is
  // needed to test it.
  auto* root = Engine::SceneTemplate::Load("friend/FriendSearchDialog")->Instantiate(Tarsk::UIController::Instance()->MainCanvas()->transform());
  auto* dialog = root->GetComponent<Tarsk::Scenes::FriendList::FriendSearchDialog>();
  ASSERT_NE(dialog, nullptr);
  std::vector<std::uint64_t> ids;
  dialog->OnOkClick = System::Action<std::uint64_t>([&](std::uint64_t id) { ids.push_back(id); });
  dialog->Setup();
  // The field is numeric (its template's content type): letters never reach it, and an empty
  // field hands over nothing.
  dialog->Input()->SetValue("");
  dialog->ClickOk();
  dialog->Input()->SetValue("90ab0003");
  dialog->ClickOk();
  // The letters drop out of "90ab0003" and leave 900003. A single entry also shows that the
  // confirmation with an empty field called nothing.
  EXPECT_EQ(ids, (std::vector<std::uint64_t>{900003}));
}

// ---- pictures ----

class GuestPictureTest : public GuestScreenTest, public ::testing::WithParamInterface<::Testing::ScreenSize> {
 protected:
  void SetUp() override {
    GuestScreenTest::SetUp();
    // Set before a test opens a scene, so the scene is laid out at this size from the start.
    Engine::Screen::SetResolution(GetParam().width, GetParam().height);
  }
  std::string Name(const char* what) { return std::string(what) + "_" + GetParam().name; }
  ::testing::AssertionResult Matches(const char* what) {
    // Thirty rounds of a frame and a tick bring fades and entry animations to rest, so the picture
    // does not catch them midway.
    for (int i = 0; i < 30; ++i) {
      Frames(1);
      Tick(1);
    }
    Engine::Texture2D* drawn = ::Testing::DrawnFrame();
    // The screen's name is part of the picture's name, so the sizes are compared with separate
    // pictures.
    return ::Testing::ExpectPictureMatches(*drawn, {LUMEVA_UI_TESTDATA, LUMEVA_UI_ACTUAL}, Name(what));
  }
};

TEST_P(GuestPictureTest, GuestListSettingsAndSelect) {
  ASSERT_NE(Open<LiveGuestSelectScene>(SceneType::LiveGuestSelectScene, PureLive()), nullptr);
  // Pictures use EXPECT, so one mismatch does not keep the following screens from being compared;
  // the openings use ASSERT because nothing can be drawn without a scene.
  EXPECT_TRUE(Matches("guest_list"));
  ASSERT_NE(Open<GuestSettingScene>(SceneType::GuestSettingScene, {}), nullptr);
  EXPECT_TRUE(Matches("guest_settings"));
  auto* select = Open<GuestCardSelectScene>(SceneType::GuestCardSelectScene, GuestCardSelectScene::CreateMyInput(Tarsk::CARD_TYPE::PURE));
  ASSERT_NE(select, nullptr);
  // Picks a card other than the current pure guest, 1002, so the picture shows a changed
  // selection.
  select->Pick(Tarsk::MngCardData::GetCardDataById(1008));
  EXPECT_TRUE(Matches("guest_card_select"));
}

TEST_P(GuestPictureTest, SearchDialog) {
  // The guest list is opened first so that the dialog is drawn over a real screen.
  ASSERT_NE(Open<LiveGuestSelectScene>(SceneType::LiveGuestSelectScene, PureLive()), nullptr);
  auto* root = Engine::SceneTemplate::Load("friend/FriendSearchDialog")->Instantiate(Tarsk::UIController::Instance()->MainCanvas()->transform());
  auto* dialog = root->GetComponent<Tarsk::Scenes::FriendList::FriendSearchDialog>();
  ASSERT_NE(dialog, nullptr);
  dialog->Setup();
  // Needed here, unlike in the id test above, because the picture has to show the opened dialog.
  dialog->Open();
  dialog->Input()->SetValue("900003");
  EXPECT_TRUE(Matches("friend_search_dialog"));
}

// Runs both picture tests once for each listed screen size, with the size's name in the test name.
INSTANTIATE_TEST_SUITE_P(Screens, GuestPictureTest, ::Testing::UiPictureScreens(), ::Testing::UiPictureScreenName);

}  // namespace
