// The own profile on the scene stack against the game of the API test peer: its buttons open the
// card selection and the name input in scenes of their own; a new favourite card, a rename and
// a typed comment reach the server and show on the profile. The top bar opens the own
// high-score rate and the title plate the shown title's detail. The header's title opens the
// profile on its title list, whose back closes only the list; the screen enters on the home
// theme with its menu and animator, and another player's profile asks for his friend status
// again when it is come back to.
#include "engine/controls/ScrollRect.h"
#include "lumeva/profile/ProfileScene.h"
#include "lumeva/profile/ProfileRules.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/Animator.h"

#include "engine/Scenes.h"
#include "ScratchFolder.h"
#include "engine/input/Input.h"
#include "lumeva/home/HomePresetView.h"
#include "engine/events/EventSystem.h"
#include "lumeva/profile/TitleListScene.h"
#include "tarsk/data/managers/MngFriendData.h"
#include "tarsk/masterdata/SampleTablesTesting.h"
#include "tarsk/mst/story/SoundKeyTables.h"
#include "tarsk/sound/testing/OneBgmSoundManager.h"
#include "tarsk/ui/bgmovie/CommonBgMovieScene.h"
#include "tarsk/ui/dialog/SystemDialog.h"
#include "tarsk/ui/dialog/UIController.h"
#include "tarsk/ui/shell/MainHeader.h"
#include "tarsk/ui/shell/ShellPorts.h"
#include "tarsk/ui/shell/SubMenuDialog.h"
#include "lumeva/profile/NameInputScene.h"
#include "lumeva/profile/ShareManager.h"
#include "tarsk/data/save/MngSaveData.h"

#include "lumeva/cards/testing/CardScreenContent.h"
#include "lumeva/friend/GuestSetting.h"
#include "lumeva/profile/testing/ProfilePeerTest.h"
#include "tarsk/data/managers/MngCardData.h"
#include "tarsk/data/managers/testing/MemberManagerTest.h"
#include "tarsk/data/managers/MngLiveData.h"
#include "tarsk/masterdata/ConstMstTable.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/mst/music/LiveMstTable.h"
#include "tarsk/mst/music/MusicLevelMstTable.h"
#include "tarsk/mst/music/MusicMstTable.h"
#include "tarsk/mst/home/UserRankMstTable.h"
#include "tarsk/data/managers/MngTitleData.h"
#include "tarsk/data/managers/MngUserData.h"
#include "tarsk/network/Protocol.h"
#include "tarsk/records/recv/RecvUserGetR.h"
#include "tarsk/scene/SceneController.h"

namespace {

using Tarsk::MngUserData;
using Tarsk::SceneController;
using Tarsk::SceneType;

// Each test gets a player on the test peer, the built art and an initialised card list. PeerUser()
// reads what the peer holds, which lets a test tell a change that reached the server from one made
// just in the client's managers. The helpers below open the profile, wait for it to settle and
// press its buttons by path.
class ProfileSceneTest : public Lumeva::ProfileTesting::ProfilePeerTest {
 protected:
  void SetUp() override {
    ProfilePeerTest::SetUp();
    // Initialising a volatile variable can't be optimised away, so the reference to this layout
    // method stays in the test binary although nothing here calls it.
    [[maybe_unused]] volatile auto keep = &Engine::HorizontalLayoutGroup::setSpacing;
    Engine::Screen::SetResolution(1920, 1080);
    Lumeva::CardTesting::UseCardScreenContent({LUMEVA_NODES_ART, LUMEVA_CARD_VISUALS});
    for (const char* folder : {"UI/Profile", "UI/Book", "UI/Periphery", "UI/Home", "UI/Event", "UI/Shell/Art"})
      ::Testing::CopyArt(std::filesystem::path(LUMEVA_UI_BUILT) / folder, folder, ".png");
    ::Testing::CopyArt(std::filesystem::path(LUMEVA_UI_BUILT) / "UI/MusicSelect", "UI/MusicSelect", ".json");  // the title list's blur
    Tarsk::MngCardData::Init();
    // Stops a test early when the peer has no player or the player has no cards; the tests read
    // both without asking again.
    ASSERT_TRUE(PeerUser().has_value());
    ASSERT_FALSE(Tarsk::MngCardData::CardDataList().empty());
  }
  void TearDown() override {
    // The shell was marked to survive scene changes, so it has to be destroyed by hand or the next
    // test would find it. The shell state and sprite source below are global as well and are reset
    // for the same reason.
    if (m_Shell) Engine::Object::DestroyImmediate(m_Shell.Get());
    Tarsk::ShellPorts::SetState(nullptr);
    Tarsk::SpriteLoader::SetSource(nullptr);
    ManagerTest::TearDown();
  }
  // A scene switch and an input lock are separate signs of work in progress; a wipe or dialog can
  // hold a lock after the switch itself has ended.
  static bool Idle() { return !SceneController::IsSwitching() && Tarsk::InputManager::LockCount() == 0; }
  bool WaitIdle() { return RunUntil([] { return Idle(); }); }
  // Returns null on a timeout, so callers assert the result before using it. The wait has two
  // parts, since the scene can be on top of the stack while its entry still holds input.
  Lumeva::PlayerProfileScene* OpenOwnProfile() {
    SceneController::CleanPushSceneSingle(SceneType::PlayerProfileScene, Lumeva::PlayerProfileScene::CreateInput(false));
    if (!RunUntil([] { return SceneController::TopSceneType() == SceneType::PlayerProfileScene && Lumeva::PlayerProfileScene::Instance(); }) ||
        !WaitIdle())
      return nullptr;
    Tick(30);  // the menu comes in
    return Lumeva::PlayerProfileScene::Instance();
  }
  // Templates of the built content, then of the content folder (the shell and the scenes).
  static void UseContentTemplatesToo() {
    // Both folder sources are built once and moved into the lambda. The built content is asked
    // first, so it wins where both folders have a template of the same path.
    Engine::SceneTemplate::SetSource(
        [built = Engine::SceneTemplate::FolderSource(LUMEVA_UI_BUILT), content = Engine::SceneTemplate::FolderSource(LUMEVA_UI_CONTENT)](
            const std::string& path) {
          auto found = built(path);
          return found ? found : content(path);
        });
  }
  // The shell's header, as the client's main UI carries it.
  Tarsk::MainHeaderObject* LoadHeader() {
    // The template source has to be in place before the shell is loaded by name below.
    UseContentTemplatesToo();
    ::Testing::CopyArt(std::filesystem::path(LUMEVA_UI_BUILT) / "UI/Shell", "UI/Shell");
    auto* shell = Engine::SceneTemplate::Load("shell/MainUI");
    if (!shell) return nullptr;
    auto* controller = Tarsk::UIController::Instance();
    // Hangs the shell under the main canvas when a UI controller exists, and at the top level
    // otherwise.
    auto* ui = shell->Instantiate(controller && controller->MainCanvas() ? controller->MainCanvas()->transform() : nullptr);
    // It stays over the screen changes, as the client's does.
    Engine::Object::DontDestroyOnLoad(ui->transform()->root()->sceneObject());
    // Keeps the root, not the shell node itself, as the root is what was marked to survive and
    // what TearDown must destroy.
    m_Shell = ui->transform()->root()->sceneObject();
    auto* header = ui->GetComponentInChildren<Tarsk::MainHeaderObject>(true);
    if (header) header->Initialize();
    return header;
  }
  Engine::Ref<Engine::SceneObject> m_Shell;
  static bool Shown(Engine::Component* c) { return c && c->sceneObject()->activeInHierarchy(); }
  // A tap on a button of the profile's content.
  static void Tap(Lumeva::PlayerProfileScene* scene, const char* path) {
    auto* found = scene->Controller()->transform()->Find(path);
    ASSERT_NE(found, nullptr) << path;
    auto* button = found->GetComponent<Tarsk::ButtonEvent>();
    ASSERT_NE(button, nullptr) << path;
    button->SimulateClick();
  }
};

// Follows the card selection through three openings of its parts: the search filter, the choice of
// the current card, which sends nothing, and the choice of another card, which reaches the server.
// The profile's callback decides between the last two by comparing both card and look with what
// the selection opened on.
TEST_F(ProfileSceneTest, TheCardButtonOpensTheSelectionSceneWhoseNewChoiceReachesTheServer) {
  auto* scene = OpenOwnProfile();
  ASSERT_NE(scene, nullptr);
  // The id the server starts with. It can differ from the card marked in the grid when the player
  // doesn't own his favourite, which is why shown is read separately further down.
  const std::uint32_t before = MngUserData::FavoriteMasterCardId();
  Tap(scene, "UserInfo/CardChange");
  ASSERT_TRUE(RunUntil([] { return Lumeva::ProfileCardSelectScene::Instance() && Idle(); })) << "the card selection loads as a scene of its own";
  EXPECT_TRUE(Engine::SceneManager::GetSceneByName("ProfileCardSelectScene").IsValid());
  auto* select = Lumeva::ProfileCardSelectScene::Instance()->Controller();
  ASSERT_NE(select, nullptr) << "the scene makes the selection from its template";
  ASSERT_TRUE(select->sceneObject()->activeInHierarchy());
  // At least three cards are needed so that another card can be picked further down whichever one
  // is current.
  ASSERT_GT(select->Shown().size(), 2u);
  ASSERT_EQ(select->Items().size(), select->Shown().size());
  EXPECT_EQ(select->SelectedItemCount(), 1);
  // It opens over a blurred still of the profile, its side and contents in their opening state.
  ASSERT_NE(select->Blur(), nullptr);
  ASSERT_NE(select->SideAnimator(), nullptr);
  ASSERT_NE(select->ContentsAnimator(), nullptr);
  EXPECT_EQ(select->SideAnimator()->animator()->GetCurrentAnimatorStateInfo(0).name, "In");
  EXPECT_EQ(select->ContentsAnimator()->animator()->GetCurrentAnimatorStateInfo(0).name, "In");
  // The group stays transparent until the still is taken, so the captured texture is read after
  // this wait and not before.
  ASSERT_TRUE(RunUntil([select] { return select->GetComponent<Engine::CanvasGroup>()->alpha() == 1.0f; })) << "shown once the still is taken";
  EXPECT_NE(select->Blur()->capturedTexture(), nullptr);

  // The filter button opens the character search window; its choice narrows the grid and marks
  // the button until the search is emptied again.
  EXPECT_FALSE(select->FilterMarked());
  select->FilterButton()->SimulateClick();
  auto* search = select->SearchDialog();
  ASSERT_NE(search, nullptr);
  ASSERT_TRUE(RunUntil([search] { return search->IsOpened() && !search->IsBusy() && Idle(); }));
  // Its group panels stand in a scroll view, so groups past the first ones are reached.
  ASSERT_FALSE(search->Panels().empty());
  EXPECT_NE(search->Panels().back()->sceneObject()->GetComponentInParent<Engine::ScrollRect>(), nullptr)
      << "the search window's groups lie outside a scroll view";
  // Empties the pending choice first, so that the All button is seen to fill it. The search works
  // on a temporary list, and Decide is what applies it to the grid.
  search->UndoButton()->SimulateClick();
  ASSERT_TRUE(search->TempSearchList().empty());
  search->AllButton()->SimulateClick();
  ASSERT_FALSE(search->TempSearchList().empty());
  search->DecideButton()->SimulateClick();
  ASSERT_TRUE(RunUntil([search] { return search->IsClosed() && !search->IsBusy() && Idle(); }));
  EXPECT_TRUE(select->FilterMarked());
  // The count with every group chosen. It has to equal the count after the search is emptied,
  // since both searches let the same cards through.
  const std::size_t all = select->Shown().size();
  select->FilterButton()->SimulateClick();
  ASSERT_TRUE(RunUntil([search] { return search->IsOpened() && !search->IsBusy() && Idle(); }));
  search->UndoButton()->SimulateClick();
  search->DecideButton()->SimulateClick();
  ASSERT_TRUE(RunUntil([search] { return search->IsClosed() && !search->IsBusy() && Idle(); }));
  EXPECT_FALSE(select->FilterMarked()) << "an empty search is every card";
  EXPECT_EQ(select->Shown().size(), all);

  // The current card in its look again: nothing is sent, the overlay is hidden and stays loaded.
  std::size_t current = 0;
  while (current < select->Items().size() && !select->Items()[current]->IsSelected()) ++current;
  ASSERT_LT(current, select->Items().size());
  // Index 2, or index 1 when 2 is the current card, so the two always differ.
  const std::size_t other = current == 2 ? 1 : 2;
  const std::uint32_t chosen = select->Shown()[other]->CardId();
  // Without an owned favourite the first owned card stands for it.
  const std::uint32_t shown = select->Shown()[current]->CardId();
  ASSERT_NE(chosen, shown);
  select->Items()[current]->Button()->SimulateClick();
  ASSERT_TRUE(WaitIdle());
  // The server's value is compared with before and not with shown: had the marked card been sent,
  // an unowned favourite would have been replaced here.
  EXPECT_EQ(PeerUser()->favorite_master_card_id, before);
  ASSERT_NE(Lumeva::ProfileCardSelectScene::Instance(), nullptr);
  EXPECT_FALSE(select->sceneObject()->activeInHierarchy());

  // Opened again, the loaded scene is reused; another card reaches the server and the overlay
  // is unloaded.
  Tap(scene, "UserInfo/CardChange");
  ASSERT_TRUE(WaitIdle());
  // The same pointer proves that the hidden overlay was shown again instead of being made anew.
  ASSERT_EQ(Lumeva::ProfileCardSelectScene::Instance()->Controller(), select);
  EXPECT_TRUE(select->sceneObject()->activeInHierarchy());
  EXPECT_EQ(select->Items().size(), select->Shown().size());
  select->Items()[other]->Button()->SimulateClick();
  // Both conditions are needed: the manager takes the new favourite on the answer, and the overlay
  // is unloaded in the callback that follows the sending.
  ASSERT_TRUE(RunUntil([&] { return MngUserData::FavoriteMasterCardId() == chosen && !Lumeva::ProfileCardSelectScene::Instance(); }));
  ASSERT_TRUE(WaitIdle());
  EXPECT_EQ(PeerUser()->favorite_master_card_id, chosen);
  // The saved id is the card the selection opened on, which is the fallback card when the
  // favourite wasn't owned.
  EXPECT_EQ(Tarsk::MngSaveData::CardSaveData().BeforeRecommendId(), shown) << "the previous favourite is kept";
  EXPECT_FALSE(Engine::SceneManager::GetSceneByName("ProfileCardSelectScene").IsValid());
}

TEST_F(ProfileSceneTest, TheNameButtonOpensTheNameInputSceneWhoseOkRenamesAndWhoseEscapeSendsNothing) {
  auto* scene = OpenOwnProfile();
  ASSERT_NE(scene, nullptr);
  // Checks the whole chain, from the scene's instance to its dialog being open and idle, because
  // the scene exists for some frames before its dialog can take input.
  const auto dialogOpen = [] {
    auto* input = Lumeva::NameInputScene::Instance();
    return input && input->Dialog() && input->Dialog()->IsOpened() && !input->Dialog()->IsBusy() && Idle();
  };
  Tap(scene, "UserInfo/NameEdit");
  ASSERT_TRUE(RunUntil(dialogOpen)) << "the name input loads as a scene of its own";
  EXPECT_TRUE(Engine::SceneManager::GetSceneByName("NameInputScene").IsValid());
  auto* dialog = Lumeva::NameInputScene::Instance()->Dialog();
  EXPECT_EQ(dialog->FieldValue(), MngUserData::UserName());
  const std::string name = PeerUser()->name;
  // Typed and then cancelled, so that an unchanged name on the peer shows that the cancel button
  // discards the text.
  dialog->SetFieldValue("Somebody Else");
  dialog->transform()->Find("Panel/Cancel")->GetComponent<Tarsk::ButtonEvent>()->SimulateClick();
  ASSERT_TRUE(RunUntil([] { return !Lumeva::NameInputScene::Instance() && Idle(); })) << "escape closes and unloads";
  EXPECT_EQ(PeerUser()->name, name);

  Tap(scene, "UserInfo/NameEdit");
  ASSERT_TRUE(RunUntil(dialogOpen));
  // Fetched again, because cancelling unloaded the scene and the first dialog pointer went with
  // it.
  dialog = Lumeva::NameInputScene::Instance()->Dialog();
  EXPECT_EQ(dialog->FieldValue(), MngUserData::UserName()) << "every opening starts from the current name";
  // The blanks around the name must be gone both on the server and on the panel, while the one
  // between the words stays.
  dialog->SetFieldValue("  Mio Hoshino ");
  dialog->transform()->Find("Panel/Ok")->GetComponent<Tarsk::ButtonEvent>()->SimulateClick();
  ASSERT_TRUE(RunUntil([] { return !Lumeva::NameInputScene::Instance() && Idle(); }));
  EXPECT_FALSE(Engine::SceneManager::GetSceneByName("NameInputScene").IsValid());
  EXPECT_EQ(PeerUser()->name, "Mio Hoshino");
  EXPECT_EQ(scene->Controller()->UserInfo()->NameText()->GetText(), "Mio Hoshino");
}

TEST_F(ProfileSceneTest, TheUserPanelsNodesShowTheOwnNameRankAndExperience) {
  // The shipped ranks, and the user fetched again so that his rank is read from them.
  std::ifstream ranks(std::filesystem::path(LUMEVA_CONTENT_MST) / "user_rank.csv");
  std::stringstream rows;
  rows << ranks.rdbuf();
  // Loaded before the user data is built below, so that the rank is worked out from these rows.
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::UserRankMstTable>(rows.str()));
  auto held = PeerUser();
  ASSERT_TRUE(held.has_value());
  // The expected texts follow from this: 300 - 150 = 150 left to the next rank, and (150 - 100) /
  // (300 - 100) = 0.25 for the gauge.
  held->exp = 150;  // a quarter of the way from rank 2 (100) to rank 3 (300)
  MngUserData::UserData(Tarsk::UserData(*held));
  auto* scene = OpenOwnProfile();
  ASSERT_NE(scene, nullptr);
  auto* info = scene->Controller()->UserInfo();
  ASSERT_NE(info->UserNode(), nullptr);
  auto* panel = info->transform();
  // A missing node or text gives "(none)", so a wrong path shows up as a readable mismatch instead
  // of a crash.
  auto textAt = [panel](const char* path) {
    Engine::Transform* at = panel->Find(path);
    Tarsk::TextMeshUI* text = at != nullptr ? at->sceneObject()->GetComponent<Tarsk::TextMeshUI>() : nullptr;
    return text != nullptr ? text->GetText() : std::string("(none)");
  };
  const Tarsk::UserData& user = MngUserData::UserData();
  // At the highest rank there would be no next rank to count towards, so the checks of the Next
  // node need a player below it.
  ASSERT_FALSE(user.IsMaxRank());
  ASSERT_EQ(user.TotalExp(), 150);
  EXPECT_EQ(textAt("Name"), user.UserName());
  EXPECT_EQ(textAt("Rank/Value"), "2");
  EXPECT_EQ(textAt("Rank/Exp/Total/Value"), "150");
  EXPECT_EQ(textAt("Rank/Exp/Next/Value"), "150");
  Engine::Transform* next = panel->Find("Rank/Exp/Next");
  ASSERT_NE(next, nullptr);
  EXPECT_TRUE(next->sceneObject()->activeInHierarchy());
  Engine::Transform* gauge = panel->Find("Rank/Exp/Gauge");
  ASSERT_NE(gauge, nullptr);
  EXPECT_FLOAT_EQ(gauge->sceneObject()->GetComponent<Engine::Image>()->fillAmount(), 0.25f);
  // The rank gauge beside them stays the rank over the highest rank.
  EXPECT_FLOAT_EQ(info->GaugeFill(), Lumeva::Scenes::PlayerProfile::RankGaugeFill(user.Rank(), user.MaxRank()));
}

TEST_F(ProfileSceneTest, TheTopBarOpensTheOwnRateAndTheTitlePlateTheTitleDetail) {
  SceneController::CleanPushSceneSingle(SceneType::PlayerProfileScene, Lumeva::PlayerProfileScene::CreateInput(false));
  ASSERT_TRUE(RunUntil([] { return SceneController::TopSceneType() == SceneType::PlayerProfileScene && Lumeva::PlayerProfileScene::Instance(); }));
  ASSERT_TRUE(WaitIdle());
  auto* scene = Lumeva::PlayerProfileScene::Instance();
  // Calls the method the rate button is bound to, so the dialog is tested without depending on the
  // button's place in the layout.
  scene->OpenHighScoreRate();
  auto* rate = scene->HighScoreRate();
  ASSERT_NE(rate, nullptr);
  ASSERT_TRUE(RunUntil([rate] { return rate->IsOpened() && !rate->IsBusy(); }));
  // The helper takes pointers to const lives, a different vector type from the manager's list, so
  // they are copied one by one.
  std::vector<std::shared_ptr<const Tarsk::LiveData>> lives;
  for (const auto& live : Tarsk::MngLiveData::LiveDataList()) lives.push_back(live);
  EXPECT_EQ(rate->Entries().size(), Tarsk::HighScoreRateUtils::CreateHighScoreRateDataList(lives).size());
  EXPECT_EQ(rate->ListShown(), !rate->Entries().empty());
  // Exactly one of the two may show, the list or the text for an empty one.
  EXPECT_NE(rate->ListShown(), rate->EmptyTextShown());
  rate->OnClickEscapeButton();
  ASSERT_TRUE(RunUntil([rate] { return rate->IsClosed() && !rate->IsBusy(); }));

  auto* info = scene->Controller()->UserInfo();
  ASSERT_EQ(info->ShownTitleId(), MngUserData::TitleId());
  ASSERT_EQ(info->ShownTitleId(), 0u) << "the peer's player starts without a title";
  info->OnClickTitle();
  int frames = 0;
  // Lets a few frames pass by counting calls of the condition; it turns true on the fourth. A
  // dialog that opened late would be seen by the check after it.
  RunUntil([&] { return ++frames > 3; });
  EXPECT_EQ(Lumeva::TitleDetailDialog::Instance(), nullptr) << "no title, no detail";
  ASSERT_GT(Tarsk::TitleMstTable::Items().Count(), 0);
  const auto title = *Tarsk::TitleMstTable::Items().begin();
  // Opened directly with the table's first title, since a player without a title can't get here
  // through the plate.
  scene->OpenTitleDetail(title->Id());
  auto* detail = Lumeva::TitleDetailDialog::Instance();
  ASSERT_NE(detail, nullptr);
  ASSERT_TRUE(RunUntil([detail] { return detail->IsOpened() && !detail->IsBusy(); }));
  EXPECT_EQ(detail->Shown(), title);
  // An open detail must not leave input locked, or nothing on it could be pressed.
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
}

// The characters a sprite number draws, leftmost first: a digit picture's digit, '.' for the point.
std::string DrawnNumber(const Tarsk::SpriteNumber* number) {
  std::string drawn;
  if (!number) return drawn;
  // The list holds the rightmost digit first, so each character is put at the front: 0, 0, point,
  // 5 read back as "5.00".
  for (const auto& digit : number->NumberList()) {
    // Unused digit places may stay in the list switched off or without a sprite, and they don't
    // belong to the number.
    if (!digit || !digit->sceneObject()->activeSelf() || !digit->sprite()) continue;
    // The digit is read from the last character of the sprite's name; any other ending is taken
    // for the decimal point.
    const char c = digit->sprite()->name().back();
    drawn.insert(drawn.begin(), c >= '0' && c <= '9' ? c : '.');
  }
  return drawn;
}

// The top bar's rate button carries the shown player's total high-score rate in digit sprites
// with two decimals: the own one summed from the best rates of the own lives, another player's
// from the record the server gave for him.
TEST_F(ProfileSceneTest, TheRateButtonShowsTheShownPlayersTotalHighScoreRateWithItsDecimals) {
  using Tarsk::MstTesting::WriteAndLoad;
  using Tarsk::SampleTesting::ReadSource;
  ASSERT_TRUE(WriteAndLoad<Tarsk::MusicMstTable>(ReadSource("Mst/music")));
  ASSERT_TRUE(WriteAndLoad<Tarsk::MusicLevelMstTable>(ReadSource("Mst/music_level")));
  ASSERT_TRUE(WriteAndLoad<Tarsk::LiveMstTable>(ReadSource("Mst/live")));
  ASSERT_TRUE(WriteAndLoad<Tarsk::ConstMstTable>(ReadSource("Mst/const")));  // a rate is the high score / 100
  Tarsk::MngLiveData::CreateWithMst();
  std::vector<std::uint32_t> music;
  for (const auto& row : Tarsk::LiveMstTable::Items()) music.push_back(row->MasterMusicId());
  // Unlocks the music of each live in the table, so that the records below don't fall on locked
  // music.
  Tarsk::MngLiveData::UpdateUnlockMusic(music);
  // Builds a server record of a cleared live with the given score; the remaining fields keep their
  // defaults.
  const auto record = [](std::uint32_t liveId, Tarsk::LIVE_LEVEL level, std::int32_t score) {
    Tarsk::ProtocolData::Live r;
    r.master_live_id = liveId;
    r.level = static_cast<std::int32_t>(level);
    r.clear_count = 1;
    r.high_score = score;
    return r;
  };
  // Rates 610, 420, 300 and 90: 1420 together.
  Tarsk::MngLiveData::UpdateLiveProtocolData({record(11, Tarsk::LIVE_LEVEL::MASTER, 61000), record(31, Tarsk::LIVE_LEVEL::HARD, 42000),
                                              record(51, Tarsk::LIVE_LEVEL::NORMAL, 30000), record(41, Tarsk::LIVE_LEVEL::NORMAL, 9000)});
  auto* own = OpenOwnProfile();
  ASSERT_NE(own, nullptr);
  auto* number = own->Controller()->HighScoreRateNumber();
  ASSERT_NE(number, nullptr) << "the template binds the rate's number";
  EXPECT_TRUE(Shown(number));
  // 61000, 42000, 30000 and 9000 divided by 100 give 610 + 420 + 300 + 90 = 1420, drawn with its
  // two decimals.
  EXPECT_EQ(DrawnNumber(number), "1420.00");
  EXPECT_EQ(number->transform()->parent(), own->Controller()->transform()->Find("HighScoreRate")) << "on the rate button";

  Tarsk::ProtocolData::UserDetail someone;
  someone.user = *PeerUser();
  someone.user.id = 200002;
  // Chosen to differ from the own total of 1420, so a profile that computed the rate from the
  // local lives would be noticed.
  someone.live_data_summary.high_score_rate.rate = 875;
  SceneController::CleanPushSceneSingle(SceneType::FriendProfileScene, Lumeva::PlayerProfileInput::OfAnotherPlayer(someone, Tarsk::FRIEND_STATUS::NONE));
  // FriendProfileScene derives from PlayerProfileScene and sets the same static instance, so
  // Instance() returns the other player's screen here.
  ASSERT_TRUE(RunUntil([] { return SceneController::TopSceneType() == SceneType::FriendProfileScene && Lumeva::PlayerProfileScene::Instance(); }));
  ASSERT_TRUE(WaitIdle());
  EXPECT_EQ(DrawnNumber(Lumeva::PlayerProfileScene::Instance()->Controller()->HighScoreRateNumber()), "875.00")
      << "his record's rate, not the own lives' total";
}

TEST_F(ProfileSceneTest, TheFavouriteCardOpensTheDetailOfTheOwnedCardOnTheOwnProfileOnly) {
  SceneController::CleanPushSceneSingle(SceneType::PlayerProfileScene, Lumeva::PlayerProfileScene::CreateInput(false));
  ASSERT_TRUE(RunUntil([] { return SceneController::TopSceneType() == SceneType::PlayerProfileScene && Lumeva::PlayerProfileScene::Instance(); }));
  ASSERT_TRUE(WaitIdle());
  auto* scene = Lumeva::PlayerProfileScene::Instance();
  std::vector<std::pair<SceneType, std::any>> additive;
  // Replaces the push with a recorder, so the test reads the requested scene and its input without
  // loading a card detail.
  scene->RequestPushSceneAdditive = [&](SceneType type, std::any input) { additive.emplace_back(type, std::move(input)); };
  auto* info = scene->Controller()->UserInfo();
  ASSERT_NE(info->CardIconButton(), nullptr);
  const auto shown = Lumeva::Scenes::PlayerProfile::PlayerProfileUIController::FavoriteCard();
  ASSERT_NE(shown, nullptr);
  std::shared_ptr<Tarsk::CardData> owned;
  // Finds the owned object with the shown card's id. The comparison below is between pointers, so
  // a sample made from the same id would fail it.
  for (const auto& c : Tarsk::MngCardData::CardDataList())
    if (c && c->CardId() == shown->CardId()) {
      owned = c;
      break;
    }
  info->CardIconButton()->SimulateClick();
  info->CardIconButton()->OnLongPress().Call();  // the action a held press runs
  ASSERT_EQ(additive.size(), 2u) << "tap and long press";
  for (const auto& [type, input] : additive) {
    EXPECT_EQ(type, SceneType::CardDetailScene);
    // The pointer form of any_cast gives null for another type, which the next assertion reports
    // instead of throwing.
    const auto* detail = std::any_cast<Lumeva::CardDetailSceneInput>(&input);
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->MemberList.GetCurrent(), owned) << "the owned card, not a sample shown in its place";
  }
  // Another player's favourite card is shown only.
  Tarsk::ProtocolData::User rival = *PeerUser();
  rival.id = 200002;
  const Tarsk::UserData other(rival);
  // Turns the same panel over to another player. The bound callbacks are still there, so it is the
  // disabled button that must keep the click from pushing a third scene.
  info->InitFriend(other, shown, Tarsk::FRIEND_STATUS::FRIEND);
  EXPECT_FALSE(info->CardIconButton()->enabled());
  info->CardIconButton()->SimulateClick();
  EXPECT_EQ(additive.size(), 2u);
}

// The share button sends through the share manager the profile screen carries (without one a
// share fails at once and logs an error).
// The screenshot shows neither the share buttons nor the header's back, menu and title.
TEST_F(ProfileSceneTest, TheShareButtonSendsThroughTheScreensOwnShareManager) {
  // The header has to exist before the profile opens, because the profile sets up its title and
  // back button while entering.
  auto* header = LoadHeader();
  ASSERT_NE(header, nullptr);
  auto* scene = OpenOwnProfile();
  ASSERT_NE(scene, nullptr);
  ASSERT_NE(Lumeva::ShareManager::Instance(), nullptr);
  auto* title = header->transform()->Find("TitleMask");
  ASSERT_NE(title, nullptr);
  // Looks the three parts up afresh at each call, so one lambda serves before, during and after
  // the share.
  const auto headerShown = [&] {
    return std::vector<bool>{Shown(header->BackButton()), Shown(header->SubMenuButton()), Shown(title)};
  };
  ASSERT_EQ(headerShown(), (std::vector<bool>{true, true, true}));
  // Sends the share to a desktop sheet working in the temporary folder, so that no system dialog
  // is needed.
  Lumeva::ShareManager::SetSheet(std::make_shared<Lumeva::DesktopShareSheet>(std::filesystem::temp_directory_path()));
  Tap(scene, "Share");
  // Checked straight after the tap, with no frame in between: the parts must be hidden before the
  // screenshot is taken.
  EXPECT_FALSE(scene->Controller()->ShareButtonsShown()) << "the share runs: its header parts are put away";
  EXPECT_EQ(headerShown(), (std::vector<bool>{false, false, false})) << "back, menu, title";
  EXPECT_TRUE(RunUntil([scene] { return scene->Controller()->ShareButtonsShown(); })) << "and come back when it has ended";
  EXPECT_EQ(headerShown(), (std::vector<bool>{true, true, true}));
  // The sheet is static and would otherwise stay in force for later tests.
  Lumeva::ShareManager::SetSheet(nullptr);
}

// The header's title (the emblem) opens the own profile, which moves on to its title list once
// entered; the header's back then closes only the list, and once more leaves the profile.
TEST_F(ProfileSceneTest, TheHeadersTitleOpensTheProfileOnItsTitleListWhoseBackClosesOnlyTheList) {
  auto* header = LoadHeader();
  ASSERT_NE(header, nullptr);
  // The emblem shows for a player with a title.
  Tarsk::MngTitleData::SetTitleDataList({1, 2, 3, 5});
  const auto owned = Tarsk::MngTitleData::TitleDataList();
  ASSERT_FALSE(owned.empty());
  Tarsk::ProtocolData::User user = *PeerUser();
  // Wears the first owned title, so that the emblem has something to show and can be tapped.
  user.master_title_ids = {(*owned.begin())->TitleId()};
  Tarsk::UserData titled(user);
  titled.SetTitleProtocolData(user.master_title_ids);
  MngUserData::UserData(std::move(titled));
  // The header shows the player of the user manager, as the client's state port gives it.
  struct ManagerUser final : Tarsk::IShellState {
    const Tarsk::UserData* User() const override { return &MngUserData::UserData(); }
  };
  Tarsk::ShellPorts::SetState(std::make_shared<ManagerUser>());
  // An empty scene goes beneath the profile, so the last back press has a screen to return to.
  SceneController::CleanPushSceneSingle(SceneType::EmptyScene);
  ASSERT_TRUE(RunUntil([] { return SceneController::TopSceneType() == SceneType::EmptyScene; }) && WaitIdle());
  Tarsk::MainHeader::SetupByTitleId(false, "Home", true, true, false, false, SceneType::HomeScene);  // as the home shows it
  // The header was created before the title was given to the player, so its user panel is
  // refreshed by hand.
  header->UserStatus()->UpdateUserStatus();
  auto* emblem = header->UserStatus()->transform()->Find("UserInfoPanel/Emblem");
  ASSERT_TRUE(emblem && emblem->sceneObject()->activeInHierarchy());
  emblem->GetComponent<Tarsk::ButtonEvent>()->SimulateClick();
  // TitleList() answers once the list's controller exists and is active. Waiting for the profile
  // on top would be too early, because it opens the list after its own entry.
  ASSERT_TRUE(RunUntil([] {
    auto* scene = Lumeva::PlayerProfileScene::Instance();
    return SceneController::TopSceneType() == SceneType::PlayerProfileScene && scene && scene->TitleList() && Idle();
  })) << "the profile opens on its title list";
  auto* scene = Lumeva::PlayerProfileScene::Instance();
  EXPECT_TRUE(Lumeva::TitleListScene::IsExists()) << "in the list's own scene";
  // While the list is open the back button carries the list's action, which runs
  // CloseTitleListScene.
  header->BackButton()->SimulateClick();
  ASSERT_TRUE(RunUntil([] { return !Lumeva::TitleListScene::IsExists() && Idle(); }));
  EXPECT_EQ(SceneController::TopSceneType(), SceneType::PlayerProfileScene) << "back closed the list, not the profile";
  EXPECT_EQ(Lumeva::PlayerProfileScene::Instance(), scene);
  EXPECT_EQ(scene->TitleList(), nullptr);
  // Closing the list called SetMainHeader again, so the same button now carries the profile's own
  // action and pops the scene.
  header->BackButton()->SimulateClick();
  EXPECT_TRUE(RunUntil([] { return SceneController::TopSceneType() == SceneType::EmptyScene && Idle(); })) << "and then the profile";
}

// The comment takes typing only after the comment button; its submit sends it, cut to 20
// characters, and the player's text is shown as it is.
TEST_F(ProfileSceneTest, TheCommentIsTypedAfterTheCommentButtonAndItsSubmitReachesTheServer) {
  auto* scene = OpenOwnProfile();
  ASSERT_NE(scene, nullptr);
  auto* info = scene->Controller()->UserInfo();
  auto* field = info->CommentField();
  ASSERT_NE(field, nullptr);
  // The comment in force at the start. It is the value that must survive the typing before the
  // button, and its length says how much to delete later.
  const std::string before = info->CommentInput();
  // Typed keys reach a field through the event system. It is created where none exists and
  // survives scene changes.
  if (!Engine::EventSystem::current())
    Engine::Object::DontDestroyOnLoad(Engine::SceneObject::Create("EventSystem")->AddComponent<Engine::EventSystem>()->sceneObject());
  Tick(1);
  const auto type = [&](const std::string& text) {
    Engine::Input::queue().PushText(text);
    Tick(2);
  };
  // Press and release go into separate frames, so each is seen as an event of its own.
  const auto key = [&](Engine::KeyCode code) {
    Engine::Input::queue().PushKey(code, true);
    Tick(1);
    Engine::Input::queue().PushKey(code, false);
    Tick(1);
  };
  type("ignored");
  EXPECT_EQ(info->CommentInput(), before) << "the comment takes no typing before its button";
  Tap(scene, "UserInfo/Note/Comment");
  ASSERT_TRUE(field->Field()->isFocused()) << "the comment button opens the field for typing";
  // Counts bytes, which is never fewer than the characters, so the field is surely emptied; the
  // assertion after it confirms that.
  for (std::size_t i = 0; i < before.size(); ++i) key(Engine::KeyCode::Backspace);
  ASSERT_EQ(info->CommentInput(), "");
  type("<b>Let's sing</b> together every day");
  key(Engine::KeyCode::Return);
  // The tags count as ordinary characters: 17 up to the end of the closing tag, then a blank and
  // "to" make 20.
  const std::string sent = "<b>Let's sing</b> to";  // its first 20 characters
  ASSERT_TRUE(RunUntil([&] { return MngUserData::Comment() == sent && Idle(); })) << MngUserData::Comment();
  EXPECT_EQ(PeerUser()->comment, sent);
  EXPECT_EQ(info->CurrentComment(), sent);
  EXPECT_EQ(info->CommentText()->GetText(), sent);
  // With rich text off the tags are shown as typed and can't change the look of the profile.
  EXPECT_FALSE(info->CommentText()->TextMesh()->richText());
  EXPECT_FALSE(field->Field()->isFocused());
  // Typed without pressing the button again, to show that the field closed with the submit.
  type("more");
  EXPECT_EQ(info->CommentInput(), sent) << "closed again after the save";
}

// An NG word in the comment: the refusal shows over the typed text, and only its button puts
// the comment in force back and ends the save; nothing reaches the server.
TEST_F(ProfileSceneTest, AnNgCommentComesBackOnlyWhenTheRefusalsButtonIsPressed) {
  auto* scene = OpenOwnProfile();
  ASSERT_NE(scene, nullptr);
  // The refusal is a system dialog, which needs the controller's main canvas as its parent. An
  // earlier test may already have created the controller.
  if (!Tarsk::UIController::Instance()) Tarsk::UIController::Initialize();
  auto* system = Engine::SceneTemplate::Load("UI/Dialogs/SystemDialog")->Instantiate(Tarsk::UIController::Instance()->MainCanvas()->transform());
  system->SetActive(false);
  system->GetComponent<Tarsk::SystemDialogObject>()->InitializeSystemDialog();
  auto* info = scene->Controller()->UserInfo();
  const std::string before = info->CurrentComment();
  Tap(scene, "UserInfo/Note/Comment");
  // Sets the text directly, since the typing itself is covered by the test before this one.
  info->CommentField()->SetValue("hello NgWord");
  bool done = false;
  // The same call ExitScene makes on leaving, so done stands for the moment at which the screen
  // would be allowed to go.
  info->UpdateComment([&] { done = true; });
  ASSERT_TRUE(RunUntil([] { return Tarsk::SystemDialog::Object()->IsOpened(); }));
  // Some frames with the dialog open, so that a save ending on its own a little later would be
  // caught by the next check.
  Tick(10);
  EXPECT_FALSE(done) << "the save waits for the refusal's button";
  EXPECT_EQ(info->CommentInput(), "hello NgWord");
  // The refusal's one button, in whichever slot the dialog shows it.
  Tarsk::ButtonEvent* ok = nullptr;
  for (const char* slot : {"Panel/Buttons/Slot0", "Panel/Buttons/Slot1"})
    if (auto* t = Tarsk::SystemDialog::Object()->transform()->Find(slot); t && t->sceneObject()->activeInHierarchy())
      ok = t->GetComponent<Tarsk::ButtonEvent>();
  ASSERT_NE(ok, nullptr);
  ok->SimulateClick();
  ASSERT_TRUE(RunUntil([&] { return done; }));
  EXPECT_EQ(info->CommentInput(), before);
  EXPECT_EQ(info->CommentText()->GetText(), before);
  // The peer and the manager still agree on the comment, so the refused text went into neither.
  EXPECT_EQ(PeerUser()->comment, MngUserData::Comment()) << "nothing sent";
  EXPECT_TRUE(RunUntil([] { return !Tarsk::SystemDialog::Object()->IsOpened() && Idle(); }));
  // The dialog was made by this test under the main canvas, so the test removes it once it has
  // closed.
  Engine::Object::DestroyImmediate(system);
}

// Coming back to another player's profile asks the friend data for his status again: a
// friendship made on a screen over the profile shows the favourite-friend mark.
TEST_F(ProfileSceneTest, AnotherPlayersProfileAsksForHisFriendStatusAgainWhenComeBackTo) {
  Tarsk::MngFriendData::Init();
  Tarsk::ProtocolData::UserDetail someone;
  someone.user = *PeerUser();
  // Another player is made from the own record by giving it a different id; the same id goes into
  // the friend list further down.
  someone.user.id = 200002;
  SceneController::CleanPushSceneSingle(SceneType::FriendProfileScene, Lumeva::PlayerProfileInput::OfAnotherPlayer(someone, Tarsk::FRIEND_STATUS::NONE));
  ASSERT_TRUE(RunUntil([] { return SceneController::TopSceneType() == SceneType::FriendProfileScene && Lumeva::PlayerProfileScene::Instance(); }));
  ASSERT_TRUE(WaitIdle());
  // Goes through Instance() on each call and keeps no pointer across the push and pop.
  const auto mark = [] {
    return Lumeva::PlayerProfileScene::Instance()->Controller()->transform()->Find("UserInfo/FriendMark")->sceneObject()->activeSelf();
  };
  EXPECT_FALSE(mark());
  // Covers the profile with another screen. The friend list changes while it is covered, so
  // nothing on the profile itself can have reacted to the change.
  SceneController::PushSceneAdditive(SceneType::EmptyScene);
  ASSERT_TRUE(RunUntil([] { return SceneController::TopSceneType() == SceneType::EmptyScene && Idle(); }));
  Tarsk::RecvFriendGetUserIdsRData ids;
  ids.friend_user_id_list = {200002};
  Tarsk::MngFriendData::SetFriendIdDataTable(ids);
  // Popping reloads the profile with isForward false. The saved input still says NONE, so FRIEND
  // can come just from the question ReloadScene puts to the friend data.
  SceneController::PopScene();
  ASSERT_TRUE(RunUntil([] { return SceneController::TopSceneType() == SceneType::FriendProfileScene && Lumeva::PlayerProfileScene::Instance() && Idle(); }));
  EXPECT_EQ(Lumeva::PlayerProfileScene::Instance()->FriendStatus(), Tarsk::FRIEND_STATUS::FRIEND);
  EXPECT_TRUE(mark()) << "the same player, now a friend";
  EXPECT_EQ(Lumeva::PlayerProfileScene::Instance()->Controller()->UserInfo()->IsFriend(), true);
}

// The profile enters on the home theme and stops the shared background movie; its menu comes in
// (the card from below, the buttons fading in) with the header, its animator plays its entry,
// and leaving plays its exit.
TEST_F(ProfileSceneTest, TheProfileEntersOnTheHomeThemeWithItsMenuAndAnimatorAndStopsTheBackgroundMovie) {
  Tarsk::SampleTesting::Load<Tarsk::SoundKeyMstTable>();
  const auto home = Tarsk::SoundKeyMstTable::Get(Lumeva::LumevaBgmUtil::GetHomeBgmSoundKey());
  ASSERT_NE(home, nullptr);
  Tarsk::SoundTesting::OneBgmSoundManager sound;
  // Installs a sound manager that knows the home theme's sound id, so Plays() further down answers
  // for that theme.
  sound.Install(::Testing::ScratchFolder("lumeva-profile-banks"), home->SoundId());
  Engine::Object::DontDestroyOnLoad(Tarsk::SoundManager::Instance()->sceneObject());
  // Silences whatever was playing, so that the theme heard later was started by the profile.
  Tarsk::SoundManager::StopBgm();
  UseContentTemplatesToo();
  Engine::SceneTemplate::Load("scenes/CommonBgMovieScene")->Instantiate(nullptr);
  ASSERT_NE(Lumeva::CommonBgMovieScene::Instance(), nullptr);
  // Gives the profile a movie to stop. The id 13 differs from the default one, so the reset after
  // the stop can be seen.
  Lumeva::CommonBgMovieScene::Play(13);
  ASSERT_EQ(Lumeva::CommonBgMovieScene::GetPrevMovieId(), 13u);

  SceneController::CleanPushSceneSingle(SceneType::PlayerProfileScene, Lumeva::PlayerProfileScene::CreateInput(false));
  // Start values beyond the range to be measured, so the first sample replaces the position.
  float lowestCard = 1e9f, faintestShare = 1.0f;
  // The condition doubles as a probe: it runs on each poll during the entry and records the
  // extremes, which can no longer be read once the menu stands in place.
  ASSERT_TRUE(RunUntil([&] {
    if (auto* s = Lumeva::PlayerProfileScene::Instance(); s && s->Controller()) {
      auto* card = static_cast<Engine::RectTransform*>(s->Controller()->transform()->Find("UserInfo"));
      lowestCard = std::min(lowestCard, card->anchoredPosition().y);
      if (auto* group = s->Controller()->transform()->Find("Share")->GetComponent<Engine::CanvasGroup>()) faintestShare = std::min(faintestShare, group->alpha());
    }
    return SceneController::TopSceneType() == SceneType::PlayerProfileScene && Lumeva::PlayerProfileScene::Instance() && Idle();
  }));
  Tick(30);
  auto* scene = Lumeva::PlayerProfileScene::Instance();
  EXPECT_TRUE(RunUntil([&] { return sound.Plays(); })) << "the home theme";
  EXPECT_EQ(Lumeva::CommonBgMovieScene::GetPrevMovieId(), Lumeva::CommonBgMovieScene::DefaultMovieId) << "the movie was stopped";
  EXPECT_FALSE(Lumeva::CommonBgMovieScene::Instance()->MovieTransform()->sceneObject()->activeSelf());
  ASSERT_NE(scene->MenuTween(), nullptr) << "the content's menu tween";
  ASSERT_NE(scene->AnimatorPlayer(), nullptr);
  auto* card = static_cast<Engine::RectTransform*>(scene->Controller()->transform()->Find("UserInfo"));
  // Compares the lowest sampled position with the final one; a card that merely appeared in place
  // would show no difference.
  EXPECT_LT(lowestCard, card->anchoredPosition().y - 300.0f) << "the card comes in from below";
  EXPECT_LT(faintestShare, 0.5f) << "the buttons fade in";
  const auto stateOf = [](Tarsk::AnimatorPlayerLite* a) { return a->animator() ? a->animator()->GetCurrentAnimatorStateInfo(0).name : std::string(); };
  EXPECT_EQ(stateOf(scene->AnimatorPlayer()), "In");
  // A normalised time of 1 is one full run of the state, so the entry was resumed after
  // ReloadScene paused it.
  EXPECT_GE(scene->AnimatorPlayer()->CurrentNormalizedTime(), 1.0f) << "the entry has run";
  scene->ExitScene(true, nullptr);
  // Read with no frame in between, as ExitScene switches the animator before it starts the comment
  // save.
  EXPECT_EQ(stateOf(scene->AnimatorPlayer()), "Out");
  Lumeva::CommonBgMovieScene::Destroy();
  Tick(1);
  // Taken down last, after the movie scene is gone and a frame has passed.
  sound.Uninstall();
}

// The favourite card shows its animated illustration in place of its still picture when the
// card has one (an evolved card of an animation master row), and its still picture otherwise.
TEST_F(ProfileSceneTest, AnAnimatedFavouriteCardShowsItsMemoriaInPlaceOfItsPicture) {
  auto* scene = OpenOwnProfile();
  ASSERT_NE(scene, nullptr);
  // Three records separate the two conditions: 901 is an evolved card 1020, 902 an evolved card of
  // another id, and 903 the same card 1020 not evolved. Animation is expected for the first alone.
  auto animated = Tarsk::ManagerTesting::CardRecord(901, 1020, 60000);
  animated.evolve = {Tarsk::ProtocolData::EvolveInfo{1, 1}};
  auto plain = Tarsk::ManagerTesting::CardRecord(902, 1018, 60000);
  plain.evolve = {Tarsk::ProtocolData::EvolveInfo{1, 1}};
  auto unevolved = Tarsk::ManagerTesting::CardRecord(903, 1020, 0);
  Tarsk::MngCardData::SetCardDataList({animated, plain, unevolved});
  Tarsk::ProtocolData::User rival = *PeerUser();
  rival.id = 200002;
  // Without this flag his cards would show unevolved, and the animated case could not occur.
  rival.favorite_card_evolve = 1;  // he shows his evolved cards evolved
  const Tarsk::UserData other(rival);
  auto* controller = scene->Controller();
  auto* big = controller->UserInfo()->RecommenderCardIcon();
  ASSERT_NE(big, nullptr);
  // The still picture's node. It is looked up once, as the same icon serves each case below.
  auto* still = big->sceneObject()->transform()->Find("Core/Visual")->sceneObject();
  struct Case {
    std::uint64_t uniqueId;
    std::uint32_t cardId;
    bool memoria;
  };
  // The animated card comes first and again last, so the change is tested both ways: animation to
  // still and still back to animation.
  for (const Case& c : {Case{901, 1020, true}, Case{902, 1018, false}, Case{903, 1020, false}, Case{901, 1020, true}}) {
    SCOPED_TRACE(c.uniqueId);
    controller->Init(&other, Tarsk::MngCardData::GetCardDataByUniqueId(c.uniqueId), Tarsk::FRIEND_STATUS::FRIEND);
    ASSERT_NE(controller->Memoria(), nullptr);
    ASSERT_NE(big->ShownCard(), nullptr);
    EXPECT_EQ(big->ShownCard()->CardId(), c.cardId);
    EXPECT_EQ(big->IsMemoriaShown(), c.memoria);
    // The still picture appears after loading, hence the wait; hiding it for the animated card is
    // expected at once.
    if (!c.memoria) EXPECT_TRUE(RunUntil([&] { return still->activeSelf(); })) << "the still picture once loaded";
    else EXPECT_FALSE(still->activeSelf());
    // The icon shows the very texture the memoria controller draws into, not a copy.
    if (c.memoria) EXPECT_EQ(big->MemoriaObject()->texture(), Lumeva::MemoriaController::Texture());
  }
}

// Another player's favourite card shows in the look he chose: an evolved card unevolved while
// his evolve flag is off, evolved while it is on.
TEST_F(ProfileSceneTest, AnotherPlayersEvolvedFavouriteShowsUnevolvedWhileHisEvolveFlagIsOff) {
  Tarsk::ProtocolData::UserDetail someone;
  someone.user = *PeerUser();
  someone.user.id = 200002;
  someone.user.favorite_card_evolve = 0;
  someone.favorite_card = Tarsk::ManagerTesting::CardRecord(901, 1020, 60000);
  someone.favorite_card.evolve = {Tarsk::ProtocolData::EvolveInfo{1, 1}};
  const auto input = Lumeva::PlayerProfileInput::OfAnotherPlayer(someone, Tarsk::FRIEND_STATUS::FRIEND);
  // Makes sure the card itself is evolved, so the unevolved look below must come from the player's
  // flag.
  ASSERT_TRUE(input.FriendCard->IsEvolved());
  SceneController::CleanPushSceneSingle(SceneType::FriendProfileScene, input);
  ASSERT_TRUE(RunUntil([] { return SceneController::TopSceneType() == SceneType::FriendProfileScene && Lumeva::PlayerProfileScene::Instance() && Idle(); }));
  auto* controller = Lumeva::PlayerProfileScene::Instance()->Controller();
  auto* big = controller->UserInfo()->RecommenderCardIcon();
  ASSERT_NE(big, nullptr);
  ASSERT_NE(big->ShownCard(), nullptr);
  EXPECT_EQ(big->ShownCard()->CardId(), 1020u);
  EXPECT_FALSE(big->ShownCard()->IsEvolved()) << "his evolve flag is off";
  someone.user.favorite_card_evolve = 1;
  // Built anew from the changed record, because the user data made earlier was built while the
  // flag was off.
  const Tarsk::UserData evolvedLook(someone.user);
  // The same card as before is passed in, so the flag is the one thing that differs.
  controller->Init(&evolvedLook, input.FriendCard, Tarsk::FRIEND_STATUS::FRIEND);
  ASSERT_NE(big->ShownCard(), nullptr);
  EXPECT_TRUE(big->ShownCard()->IsEvolved()) << "his evolve flag is on";
}

// Leaving the profile ends its panels: once the menu has gone they hold none of the screen's
// callbacks; coming back binds them again.
TEST_F(ProfileSceneTest, LeavingTheProfileDropsTheScreensCallbacksFromItsPanels) {
  auto* scene = OpenOwnProfile();
  ASSERT_NE(scene, nullptr);
  auto* controller = scene->Controller();
  auto* info = controller->UserInfo();
  // Reads the eleven callbacks that InitPanels binds on an own profile. For another player it
  // stops after the title detail, so this list fits the own profile alone.
  const auto bound = [&] {
    return std::vector<bool>{static_cast<bool>(info->OnRecommenderSelect), static_cast<bool>(info->OnTitleSelect),
                             static_cast<bool>(info->OnTitleDetail), static_cast<bool>(info->OnCardIconClick),
                             static_cast<bool>(info->OnCardIconLongPress), static_cast<bool>(info->OnNameChange),
                             static_cast<bool>(info->OnBirthday), static_cast<bool>(controller->OnOpenSetting),
                             static_cast<bool>(controller->OnOpenHighScoreRate), static_cast<bool>(controller->Guests()->OnCardDetail),
                             static_cast<bool>(controller->Guests()->OnEdit)};
  };
  EXPECT_EQ(bound(), std::vector<bool>(11, true));
  bool left = false;
  // Called directly and not through the scene stack, so the screen stays alive and its panels can
  // be read after the exit.
  scene->ExitScene(true, Tarsk::SceneBase::Action([&left] { left = true; }));
  // The end of the panels comes before onComplete, so the callbacks are already dropped when left
  // turns true.
  ASSERT_TRUE(RunUntil([&] { return left; }));
  EXPECT_EQ(bound(), std::vector<bool>(11, false));
  bool back = false;
  // Coming back doesn't create the content again; the reload reaches InitPanels, which binds the
  // callbacks on the same panels.
  scene->ReloadScene(false, Tarsk::SceneBase::Action([&back] { back = true; }));
  ASSERT_TRUE(RunUntil([&] { return back; }));
  EXPECT_EQ(bound(), std::vector<bool>(11, true));
}

TEST_F(ProfileSceneTest, TheGuestPageOpensTheOwnGuestSettingsAndACardItsDetail) {
  Tarsk::ProtocolData::User user = *PeerUser();
  // Puts the first owned card in a guest place, so the loop below finds at least one card to
  // press.
  user.guest_pure_master_card_id = (*Tarsk::MngCardData::CardDataList().begin())->CardId();
  MngUserData::UserData(Tarsk::UserData(user));
  SceneController::CleanPushSceneSingle(SceneType::PlayerProfileScene, Lumeva::PlayerProfileScene::CreateInput(false));
  ASSERT_TRUE(RunUntil([] { return SceneController::TopSceneType() == SceneType::PlayerProfileScene && Lumeva::PlayerProfileScene::Instance(); }));
  ASSERT_TRUE(WaitIdle());
  auto* scene = Lumeva::PlayerProfileScene::Instance();
  auto* guests = scene->Controller()->Guests();
  ASSERT_NE(guests, nullptr);
  std::vector<std::pair<SceneType, std::any>> additive, single;
  // Both kinds of push are recorded separately: the guest settings are expected as an additive
  // scene, a guest card's detail as a single one.
  scene->RequestPushSceneAdditive = [&](SceneType type, std::any input) { additive.emplace_back(type, std::move(input)); };
  scene->RequestPushSceneSingle = [&](SceneType type, std::any input) { single.emplace_back(type, std::move(input)); };
  // Turns to the next slide, where the guest page with its edit button is shown.
  scene->Controller()->Slides()->OnNextSlide();
  ASSERT_TRUE(guests->EditShown());
  guests->transform()->Find("Edit")->GetComponent<Tarsk::ButtonEvent>()->SimulateClick();
  ASSERT_EQ(additive.size(), 1u);
  EXPECT_EQ(additive[0].first, SceneType::GuestSettingScene);
  // An empty input is what tells the own settings apart from another player's, which are pushed
  // with his cards.
  EXPECT_FALSE(additive[0].second.has_value()) << "the own guest settings take no input";
  // Presses the first filled place and stops there; empty places have no card to open.
  for (int i = 0; i < 3; ++i) {
    if (!guests->Cards()[static_cast<std::size_t>(i)]) continue;
    guests->CardButton(i)->SimulateClick();
    ASSERT_EQ(single.size(), 1u);
    EXPECT_EQ(single[0].first, SceneType::CardDetailScene);
    const auto* input = std::any_cast<Lumeva::CardDetailSceneInput>(&single[0].second);
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->MemberList.GetCurrent(), guests->Cards()[static_cast<std::size_t>(i)]);
    break;
  }
  // Repeated after the loop, because with three empty places nothing would have been pressed and
  // the checks inside would never have run.
  EXPECT_EQ(single.size(), 1u) << "the peer's player has a guest card";
}

}  // namespace
