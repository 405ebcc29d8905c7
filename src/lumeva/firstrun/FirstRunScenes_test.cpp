/*
 * Drives the first-run screens and the end dialog as a player would, with simulated clicks, and
 * checks what is stored, played, sent and drawn. The band, member and dialog tests run on a
 * fixture that holds back the story scenario, and can hold back pictures, so a test picks the
 * moment each one ends. The accepted and failed name sends run on a separate fixture that records
 * requests, and the picture tests compare drawn screens. The fixtures share one content set-up,
 * which must run before a scene is loaded because the templates and master rows come from it.
 * Results arrive over several frames, so most checks first run frames until a condition holds.
 */
#include "lumeva/firstrun/FirstRunScenes.h"

#include <gtest/gtest.h>

#include "tarsk/ui/dialog/UIController.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "engine/Application.h"
#include "lumeva/tutorial/TutorialSettings.h"
#include "lumeva/tutorial/TutorialStory.h"
#include "lumeva/tutorial/testing/HeldStory.h"
#include "tarsk/data/managers/testing/ManagerTest.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/masterdata/ConstMstTable.h"
#include "tarsk/masterdata/ReleaseLabelMstTable.h"
#include "tarsk/mst/cards/CharacterGroupMstTable.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/dialog/SystemDialog.h"
#include "tarsk/ui/nodes/SpriteLoader.h"
#include "lumeva/title/testing/TitleTesting.h"
#include "tarsk/ui/testing/UiPictureTest.h"
#include "UiPictures.h"

namespace {

using namespace Lumeva;
using Tarsk::BAND_CATEGORY;
namespace fs = std::filesystem;

// The screens' templates and art, and the shipped rows they read.
void UseFirstRunContent() {
  // The volatile read keeps a real reference to RectMask2D, which no test names otherwise. Without
  // one, a linker may leave the class out when it comes from a static library.
  [[maybe_unused]] volatile auto keep = &Engine::RectMask2D::canvasRect;
  Testing::CopyArt(fs::path(LUMEVA_UI_BUILT) / "UI/FirstRun", "UI/FirstRun", ".png");
  Testing::CopyArt(fs::path(LUMEVA_UI_BUILT) / "UI/Decor", "UI/Decor", ".png");
  Testing::CopyArt(LUMEVA_UI_ART, "UI/Art", ".png");
  // A name without a slash is looked up among the scenes, one with a slash among the built
  // templates: "TitleNameInputScene" goes to the first folder, "UI/FirstRun/TutorialEndDialog" to
  // the second.
  Engine::SceneTemplate::SetSource([scenes = Engine::SceneTemplate::FolderSource(LUMEVA_UI_CONTENT "/scenes"),
                                    built = Engine::SceneTemplate::FolderSource(LUMEVA_UI_BUILT)](const std::string& path) {
    return path.find('/') == std::string::npos ? scenes(path) : built(path);
  });
  Tarsk::InputManager::Construct();
  // A failed assertion ends only this helper. The calling SetUp goes on, with the failure recorded
  // and the later tables not loaded.
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::ReleaseLabelMstTable>(Testing::ReadShipped("release_label.csv")));
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::TextMstTable>(Testing::ReadShipped("text.csv")));
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::CharacterMstTable>(Testing::ReadShipped("character.csv")));
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::CharacterGroupMstTable>(Testing::ReadShipped("character_group.csv")));
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::GroupMstTable>(Testing::ReadShipped("group.csv")));
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::ConstMstTable>(Testing::ReadShipped("const.csv")));
}

// Pictures from the built sample content, by asset path; `missing` paths answer none.
class BuiltSprites final : public Tarsk::ISpriteSource {
 public:
  // The path is recorded before anything is answered, so held requests are listed in `asked` too.
  // Without `later` the callback runs inside this call, before Load returns.
  void Load(const std::string& assetPath, System::Action<Engine::Sprite*> onLoaded) override {
    asked.push_back(assetPath);
    const auto file = fs::path(LUMEVA_UI_BUILT) / assetPath;
    if (later) return pending.push_back({file, onLoaded});
    Answer(file, onLoaded);
  }
  // The sprite covers the whole texture. A file that does not exist gives a null sprite, so the
  // callback runs in either case and a card can end its loading state.
  static void Answer(const fs::path& file, const System::Action<Engine::Sprite*>& onLoaded) {
    auto* texture = fs::exists(file) ? Engine::Texture2D::Load(file) : nullptr;
    onLoaded.Call(texture ? Engine::Sprite::Create(texture, {0, 0, static_cast<float>(texture->width()),
                                                              static_cast<float>(texture->height())})
                          : nullptr);
  }
  // While set, requests wait in `pending` until a test answers them itself. It has to be set
  // before the scene is loaded to catch the first pictures.
  bool later = false;
  std::vector<std::string> asked;
  std::vector<std::pair<fs::path, System::Action<Engine::Sprite*>>> pending;
};

// The story scene: scenarios over the screen are recorded and end when the test says.
using TutorialTesting::HeldStory;

// Null when the instantiated template has no T on its root object. The input is handed over here,
// before the caller runs Setup, so it is in place when the scene starts loading.
template <class T>
T* LoadScene(const char* name, std::any input) {
  auto* scene = Engine::SceneTemplate::Load(name)->Instantiate()->GetComponent<T>();
  if (scene) scene->SetInputData(std::move(input));
  return scene;
}

// The fixture for tests that need the system dialog and the story but no server. The dialog,
// story, picture source and tutorial settings are static hooks, so they are set anew for every
// test.
class FirstRunTest : public Testing::DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    UseFirstRunContent();
    Tarsk::MngSaveData::ReloadSaveData();
    ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::DialogButtonMstTable>(Testing::ReadShipped("dialog_button.csv")));
    ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::DialogMstTable>(Testing::ReadShipped("dialog.csv")));
    // The system dialog draws above the screens, as the system scene's canvas does.
    canvas->setSortingOrder(Tarsk::UIController::kFallbackSortingOrder);
    system = MakeDialog<Tarsk::SystemDialogObject>("System");
    Tarsk::SystemDialog::SetObject(system);
    story = std::make_shared<HeldStory>();
    Tarsk::TutorialStory::Set(story);
    sprites = std::make_shared<BuiltSprites>();
    Tarsk::SpriteLoader::SetSource(sprites);
    // The scenario names the tests look for in `story->played`: deciding PLOMRE must play
    // "group_plomre", and deciding a member "member_decided".
    auto settings = std::make_unique<Tarsk::TutorialSettings>();
    settings->m_Scenario_GroupDecision = {{BAND_CATEGORY::TRUV, "group_truv"}, {BAND_CATEGORY::PLOMRE, "group_plomre"}};
    settings->m_ScenarioList_MemberDecision = "member_decided";
    Tarsk::TutorialSettings::SetInstance(std::move(settings));
  }
  void TearDown() override {
    // The loader's source is static, so it is taken back before the base fixture comes down and no
    // later test asks this one's pictures.
    Tarsk::SpriteLoader::SetSource(nullptr);
    DialogTest::TearDown();
  }
  // Checks before the first frame and once more after the last one. A condition that already holds
  // costs no frame, so a wait placed right after a click can pass on the old state if that state
  // satisfies it.
  template <class F>
  bool RunUntil(F done, int frames = 300) {
    for (int i = 0; i < frames && !done(); ++i) Frames();
    return done();
  }
  // Loads the scene as the scene stack would and runs until it reports itself loaded.
  template <class T>
  T* Enter(const char* name, std::any input = {}) {
    T* scene = LoadScene<T>(name, std::move(input));
    if (!scene) return nullptr;
    bool loaded = false;
    // Loading ends through the callback, possibly some frames later, and EnterScene must not run
    // before it. A scene that has not reported within 300 frames gives null.
    scene->Setup(true, [&] { loaded = true; });
    if (!RunUntil([&] { return loaded; })) return nullptr;
    scene->EnterScene(true, nullptr);
    Frames(2);
    return scene;
  }
  // Confirm is the first append button and cancel is the escape button. Returning only once the
  // dialog has closed lets the caller check at once what the answer led to, and leaves the dialog
  // free for the next question.
  void AnswerSystemDialog(bool confirm) {
    ASSERT_TRUE(RunUntil([&] { return system->IsOpened(); }));
    Frames(2);
    if (confirm) system->AppendButton(0)->SimulateClick();
    else system->EscapeButton()->SimulateClick();
    ASSERT_TRUE(RunUntil([&] { return system->IsClosed(); }));
  }
  Tarsk::SystemDialogObject* system = nullptr;
  std::shared_ptr<HeldStory> story;
  std::shared_ptr<BuiltSprites> sprites;
};

// ---- name input ----

TEST_F(FirstRunTest, TheNameScreenWorksWithoutInputAndProposesTheDefaultName) {
  // No input is given, so the scene has no completion to call and must still load and offer a
  // name.
  auto* scene = Enter<TitleNameInputScene>("TitleNameInputScene");
  ASSERT_NE(scene, nullptr);
  auto* c = scene->Controller();
  EXPECT_EQ(c->Field()->text(), "マネージャー");
  EXPECT_TRUE(c->IsDecideEnabled());
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
  // Fifteen characters fit, a sixteenth does not.
  c->Field()->setText("あいうえおかきくけこさしすせそた");
  // The limit counts characters and not bytes: the fifteen kana kept here take 45 bytes in UTF-8.
  EXPECT_EQ(c->Field()->text(), "あいうえおかきくけこさしすせそ");
  // Emptying the field disables the buttons; any text enables them again.
  c->Field()->setText("");
  EXPECT_FALSE(c->IsDecideEnabled());
  c->Field()->setText("ユイ");
  EXPECT_TRUE(c->IsDecideEnabled());
}

TEST_F(FirstRunTest, AKeyboardSubmitTrimsTheNameAndRefusesABlankOne) {
  auto* c = Enter<TitleNameInputScene>("TitleNameInputScene")->Controller();
  // The text starts with an ideographic space (U+3000, written as its three UTF-8 bytes) and an
  // ordinary one, and ends with two ordinary ones. Trimming has to know both kinds. The handler is
  // called directly, as a submit from the keyboard would.
  c->Field()->onEndEdit("\xE3\x80\x80 ユイ  ");
  EXPECT_EQ(c->Field()->text(), "ユイ");
  EXPECT_TRUE(c->IsDecideEnabled());
  EXPECT_FALSE(system->IsOpened());
  // Three spaces trim to nothing, so this goes the way of an empty name: the field is cleared,
  // deciding is disabled and the dialog explains why.
  c->Field()->onEndEdit("   ");
  EXPECT_EQ(c->Field()->text(), "");
  EXPECT_FALSE(c->IsDecideEnabled());
  ASSERT_TRUE(RunUntil([&] { return system->IsOpened(); }));
  EXPECT_EQ(system->TitleText(), "名前の入力");
  EXPECT_EQ(system->MessageText(), "名前が入力されていません。");
}

TEST_F(FirstRunTest, AForbiddenNameIsRefusedAndTheProposedNameComesBack) {
  int completed = 0;
  auto* c = Enter<TitleNameInputScene>("TitleNameInputScene", TitleNameInputScene::CreateInput([&] { ++completed; }))->Controller();
  c->Field()->setText("NgWordさん");
  c->DecideButton()->SimulateClick();
  ASSERT_TRUE(RunUntil([&] { return system->IsOpened(); }));
  EXPECT_EQ(system->TitleText(), "名前の入力");
  // The refused decision must not keep its input lock while the dialog is up, or the dialog could
  // not be answered.
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
  Frames(2);
  // Its one button, whichever slot shows it.
  Tarsk::ButtonEvent* shown = system->EscapeButton()->sceneObject()->activeInHierarchy() ? system->EscapeButton() : system->AppendButton(0);
  shown->SimulateClick();
  ASSERT_TRUE(RunUntil([&] { return system->IsClosed(); }));
  Frames(2);
  EXPECT_EQ(c->Field()->text(), "マネージャー");
  EXPECT_FALSE(c->IsDecideEnabled());
  EXPECT_FALSE(c->IsStampShown());
  EXPECT_EQ(completed, 0);
  // A refused name leaves the user data uninitialised, so nothing counts as chosen yet.
  EXPECT_FALSE(Tarsk::MngSaveData::UserSaveData().IsInit());
}

// The end dialog's button asks for the close once; the dialog stays up until the close it
// was handed is called, then goes.
TEST_F(FirstRunTest, TheTutorialEndDialogStaysUpUntilItsCloseIsCalled) {
  // The close actions are kept here instead of being called, which is what holds the dialog open.
  // The size of the list is the number of times a close was asked for.
  std::vector<System::Action<>> closes;
  TutorialEndDialog::Show(BAND_CATEGORY::TRUV, System::Action<System::Action<>>([&](System::Action<> close) { closes.push_back(close); }));
  // Show returns nothing, so the dialog is looked up under the main canvas, inactive objects
  // included. The Ref turns false once the object is destroyed, which the wait near the end relies
  // on.
  Engine::Ref<TutorialEndDialog> dialog(Tarsk::UIController::Instance()->MainCanvas()->sceneObject()->GetComponentInChildren<TutorialEndDialog>(true));
  ASSERT_TRUE(dialog);
  ASSERT_TRUE(RunUntil([&] { return dialog->IsOpened(); }));
  Frames(2);
  ASSERT_NE(dialog->AppendButton(0), nullptr);
  dialog->AppendButton(0)->SimulateClick();
  // Thirty frames give a dialog that closed by itself the time to do so before IsClosed is
  // checked.
  Frames(30);
  ASSERT_EQ(closes.size(), 1u);
  EXPECT_FALSE(dialog->IsClosed());
  // Tapped again or left by the back key while it waits: nothing more is asked.
  dialog->AppendButton(0)->SimulateClick();
  dialog->OnClickEscapeButton();
  Frames(2);
  EXPECT_EQ(closes.size(), 1u);
  EXPECT_FALSE(dialog->IsClosed());
  closes[0].Call();
  ASSERT_TRUE(RunUntil([&] { return !dialog; }));
  closes[0].Call();  // a late second close finds nothing to do
}

// The fixture for names that really go out as requests. `peer` records the attempts, and the
// routine and coroutine managers are constructed here before any screen is opened.
class NameInputServerTest : public Tarsk::ManagerTesting::ManagerTest {
 protected:
  void SetUp() override {
    ManagerTest::SetUp();
    Fenlow::RoutineManager::Construct();
    Fenlow::CoroutineManager::Construct();
    UseFirstRunContent();
  }
  // Loads the scene up to the end of Setup and does not enter it. The completion reads `scene`,
  // which is assigned only when LoadScene returns, so it must not run during loading; it runs
  // after a decision.
  TitleNameInputController* Open() {
    scene = LoadScene<TitleNameInputScene>("TitleNameInputScene", TitleNameInputScene::CreateInput([this] {
      ++completed;
      stampAtCompletion = scene->Controller()->IsStampShown();
    }));
    bool loaded = false;
    scene->Setup(true, [&] { loaded = true; });
    EXPECT_TRUE(RunUntil([&] { return loaded; }));
    return scene->Controller();
  }
  // Counts attempts, failed ones included, so a send that failed and was repeated gives two
  // bodies.
  std::vector<std::string> NameRequests() const {
    std::vector<std::string> bodies;
    for (const auto& attempt : peer->Attempts())
      if (attempt.route == "tutorial_user_update_name") bodies.push_back(attempt.json);
    return bodies;
  }
  TitleNameInputScene* scene = nullptr;
  int completed = 0;
  bool stampAtCompletion = false;
};

TEST_F(NameInputServerTest, AnAcceptedNameIsSentOnceAndTheScreenCompletesAfterTheStamp) {
  auto* c = Open();
  c->Field()->setText("ユイ");
  c->DecideButton()->SimulateClick();
  c->DecideButton()->SimulateClick();  // a second tap falls into the running sequence
  ASSERT_TRUE(RunUntil([&] { return c->IsStampShown(); }));
  // Load reads the stored data back instead of asking the copy in memory, so this proves that the
  // name was saved and not just set.
  EXPECT_TRUE(Tarsk::Data::SaveData::UserSaveData::Load().IsInit());  // stored before the stamp
  EXPECT_EQ(completed, 0);
  Tick(40);
  EXPECT_EQ(completed, 0);  // the stamp waits 60 frames
  ASSERT_TRUE(RunUntil([&] { return completed == 1; }));
  const auto bodies = NameRequests();
  ASSERT_EQ(bodies.size(), 1u);
  // The body is searched as raw text: the name must go out as plain UTF-8, without escapes, and in
  // the trimmed JSON form with no space after the colon.
  EXPECT_NE(bodies[0].find("\"name\":\"ユイ\""), std::string::npos);
  EXPECT_NE(bodies[0].find("\"friend_request_disabled\":0"), std::string::npos);
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
}

TEST_F(NameInputServerTest, AFailedSendLeavesNothingStoredAndGivesTheScreenBack) {
  auto* c = Open();
  // The failure covers one send. The second decision below goes through without anything being
  // reset.
  Fail("tutorial_user_update_name");
  c->Field()->setText("ユイ");
  c->DecideButton()->SimulateClick();
  ASSERT_TRUE(Settle(1));
  // Ninety frames are more than the 60 the stamp waits, so a completion wrongly started by the
  // failed send would have arrived by now.
  Tick(90);
  EXPECT_EQ(completed, 0);
  EXPECT_FALSE(c->IsStampShown());
  EXPECT_FALSE(Tarsk::MngSaveData::UserSaveData().IsInit());
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
  EXPECT_TRUE(c->IsDecideEnabled());
  // Deciding again sends again and completes.
  c->DecideButton()->SimulateClick();
  ASSERT_TRUE(RunUntil([&] { return completed == 1; }));
  EXPECT_EQ(NameRequests().size(), 2u);
}

// ---- favourite band and member ----

TEST_F(FirstRunTest, TheBandIsStoredOnlyWhenConfirmedAndCompletionComesBeforeTheLockIsReleased) {
  int completed = 0;
  // A count is never negative, so -1 means the completion has not run. The check for at least 1
  // cannot pass on the starting value.
  int locksAtCompletion = -1;
  auto* scene = Enter<FavoriteBandSettingScene>("FavoriteBandSettingScene",
                                                std::any(Tarsk::FavoriteBandSettingInput{[&] {
                                                  ++completed;
                                                  locksAtCompletion = Tarsk::InputManager::LockCount();
                                                }}));
  ASSERT_NE(scene, nullptr);
  auto* c = scene->Controller();
  // Deciding takes the band in the middle, so the carousel has to stand still on an entry before
  // the button is clicked.
  ASSERT_TRUE(RunUntil([&] { return c->Scroll()->CurrentIndex() == 0 && !c->Scroll()->IsScroll(); }));
  // Only the bands with a group row in the master are offered: the sample has two.
  ASSERT_EQ(c->GroupList().size(), 2u);
  ASSERT_EQ(c->SettingList().size(), 2u);
  // A cancelled confirmation changes nothing.
  c->DecideButton()->SimulateClick();
  AnswerSystemDialog(false);
  EXPECT_EQ(Tarsk::MngSaveData::UserSaveData().FavoriteGroup(), BAND_CATEGORY::NONE);
  EXPECT_TRUE(story->played.empty());
  // Another band, confirmed: stored before its scenario starts.
  c->Scroll()->SelectCell(1);
  ASSERT_TRUE(RunUntil([&] { return c->Scroll()->CurrentIndex() == 1 && !c->Scroll()->IsScroll(); }));
  c->DecideButton()->SimulateClick();
  AnswerSystemDialog(true);
  ASSERT_EQ(story->played, std::vector<std::string>{"group_plomre"});
  // Checked while the scenario is still held, so the band was saved before the story ended.
  // Leaving during the story would not lose the choice.
  EXPECT_EQ(Tarsk::Data::SaveData::UserSaveData::Load().FavoriteGroup(), BAND_CATEGORY::PLOMRE);
  EXPECT_EQ(Tarsk::TutorialSettings::Instance()->m_FavoriteBand, BAND_CATEGORY::PLOMRE);
  EXPECT_EQ(completed, 0);
  // Ends the held scenario. Only this lets the screen complete, which is why `completed` is still
  // 0 just above.
  story->end.Call();
  ASSERT_TRUE(RunUntil([&] { return completed == 1; }));
  // Input is still locked while the completion runs, so no tap can reach this screen as the caller
  // moves on. Two frames later the lock must be gone.
  EXPECT_GE(locksAtCompletion, 1);
  Frames(2);
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
}

TEST_F(FirstRunTest, TheMemberScreenListsTheBandWithoutExcludedMembersAndStoresTheOneInTheMiddle) {
  int completed = 0;
  auto* scene = Enter<TitleFavoriteMemberSettingScene>(
      "TitleFavoriteMemberSettingScene", std::any(Tarsk::FavoriteMemberSettingInput(BAND_CATEGORY::TRUV, [&] { ++completed; })));
  ASSERT_NE(scene, nullptr);
  // Set up as soon as the screen has loaded, before any decision.
  EXPECT_TRUE(Tarsk::Data::SaveData::UserSaveData::Load().IsInit());
  auto* list = scene->Controller()->List();
  std::vector<std::uint32_t> ids;
  for (const auto& m : list->MemberList()) ids.push_back(m->Id());
  EXPECT_EQ(ids, (std::vector<std::uint32_t>{101, 102, 103, 104}));  // 105 is excluded
  ASSERT_TRUE(RunUntil([&] { return list->CurrentMember() != nullptr; }));
  // One step forward, from 101 to 102. The wait checks both the member and the end of the scroll,
  // since a decision during the move could take the wrong one.
  list->UpdatePage(true);
  ASSERT_TRUE(RunUntil([&] { return list->CurrentMember()->Id() == 102 && !list->Scroll()->IsScroll(); }));
  scene->Controller()->DecideButton()->SimulateClick();
  AnswerSystemDialog(false);
  // The cancelled 102 is not stored. The next step goes on from 102 to 103, so the cancel did not
  // move the list either.
  EXPECT_EQ(Tarsk::MngSaveData::UserSaveData().FavoriteMember(), 1001u);
  list->UpdatePage(true);
  ASSERT_TRUE(RunUntil([&] { return list->CurrentMember()->Id() == 103 && !list->Scroll()->IsScroll(); }));
  scene->Controller()->DecideButton()->SimulateClick();
  AnswerSystemDialog(true);
  ASSERT_EQ(story->played, std::vector<std::string>{"member_decided"});
  EXPECT_EQ(Tarsk::Data::SaveData::UserSaveData::Load().FavoriteMember(), 103u);
  EXPECT_EQ(Tarsk::TutorialSettings::Instance()->m_FavoriteChara, 103u);
  story->end.Call();
  ASSERT_TRUE(RunUntil([&] { return completed == 1; }));
}

TEST_F(FirstRunTest, TheCarouselMovesOneMemberPerMoveAndIgnoresVerticalFlicks) {
  auto* scene = Enter<TitleFavoriteMemberSettingScene>("TitleFavoriteMemberSettingScene");
  auto* list = scene->Controller()->List();
  auto* scroll = list->Scroll();
  ASSERT_TRUE(RunUntil([&] { return scroll->CurrentIndex() == 0; }));
  // Drops the sounds of opening the screen, so the list compared below holds those of the move
  // alone.
  sounds.clear();
  scroll->RightArrow()->SimulateClick();
  scroll->RightArrow()->SimulateClick();  // falls into the running move
  ASSERT_TRUE(RunUntil([&] { return !scroll->IsScroll(); }));
  EXPECT_EQ(scroll->CurrentIndex(), 1);
  EXPECT_EQ(sounds, std::vector<std::string>{"Download_Se_Swipe"});
  // The vertical part is the larger one (300 against 20), so this is no swipe. The flick below has
  // the same sizes the other way round and moves from index 1 to 2; a leftward flick goes forward.
  scroll->OnFlick(20, -300);
  Frames(5);
  EXPECT_FALSE(scroll->IsScroll());
  scroll->OnFlick(-300, 20);
  ASSERT_TRUE(RunUntil([&] { return !scroll->IsScroll() && scroll->CurrentIndex() == 2; }));
}

TEST_F(FirstRunTest, ACardShowsOnlyItsOwnMembersPicturesAndNoGradeForUlvena) {
  // Set before the scene loads so that its first picture requests are held. The screen reports
  // itself loaded without them, and its cards show the loading mark.
  sprites->later = true;
  auto* scene = Enter<TitleFavoriteMemberSettingScene>("TitleFavoriteMemberSettingScene");
  auto* scroll = scene->Controller()->List()->Scroll();
  ASSERT_FALSE(scroll->Cells().empty());
  auto* cell = scroll->Cells()[0].Get();
  EXPECT_TRUE(cell->IsLoading());
  // A late answer for another member is dropped; the missing picture hides the image and the
  // loading mark.
  MemberProfileListItem other = *cell->CurrentItem();
  other.Index = 99;
  // The first requests are copied out and the list is cleared, so that after UpdateContent
  // `pending` holds only those for the new content. The two groups can then be answered apart, the
  // old one first.
  const auto answers = sprites->pending;
  sprites->pending.clear();
  cell->UpdateContent(other);
  for (const auto& [file, onLoaded] : answers) BuiltSprites::Answer(file, onLoaded);
  EXPECT_TRUE(cell->IsLoading());
  // The path names no existing file, so each request is answered with a null sprite.
  for (const auto& [file, onLoaded] : sprites->pending) BuiltSprites::Answer(fs::path("missing.png"), onLoaded);
  EXPECT_FALSE(cell->IsLoading());
  EXPECT_FALSE(cell->CharaImage()->sceneObject()->activeSelf());
  // Takes the shipped header with its line break and puts one made-up row under it, so the columns
  // are read by the shipped names. The sample has no ULVENA member to use instead.
  const std::string header = Testing::ReadShipped("character.csv").substr(0, Testing::ReadShipped("character.csv").find('\n') + 1);
  auto rows = Tarsk::CharacterMstTable::ParseCsvToObjects(
      header + "401,Mio Aoba,あおば みお,A forest singer.,ULVENA,0,1,4,chara_401,1,150cm,B,1/1,Ai Mori,8FE3B0,30B070,Mio,1\n");
  ASSERT_EQ(rows.size(), 1u);
  other.charaMst = std::make_shared<Tarsk::CharacterMst>(rows[0]);
  cell->UpdateContent(other);
  EXPECT_FALSE(cell->GradeRow()->activeSelf());
}

// Each card tints its band images in the first colour of the member's band, and the card that
// becomes the selected one plays its content animation from the start.
TEST_F(FirstRunTest, TheSelectedCardPlaysItsContentAnimationAndCardsTakeTheirBandsColour) {
  auto* scene = Enter<TitleFavoriteMemberSettingScene>("TitleFavoriteMemberSettingScene");
  auto* scroll = scene->Controller()->List()->Scroll();
  ASSERT_TRUE(RunUntil([&] { return scroll->CurrentIndex() == 0; }));
  ASSERT_GE(scroll->Cells().size(), 2u);
  // A controller of the test's own, with a looping Idle and the content animation, so each card's
  // state can be read by name. Idle comes first and is the state a card stays in until it is told
  // to play.
  auto controller = std::make_shared<Engine::AnimatorController>();
  controller->AddState(0, "Idle", 1.0f, true);
  controller->AddState(0, MemberProfileListElement::kContentControlIn, 1.0f);
  const Engine::Color blue(0, 0, 1, 1), green(0, 1, 0, 1), red(1, 0, 0, 1);
  std::vector<Engine::Animator*> animators;
  std::vector<Engine::Image*> tinted;
  for (int i = 0; i < 2; ++i) {
    auto* cell = scroll->Cells()[static_cast<std::size_t>(i)].Get();
    auto* object = Engine::SceneObject::CreateUI("Tinted");
    object->transform()->SetParent(cell->transform(), false);
    auto* animator = object->AddComponent<Engine::Animator>();
    animator->setController(controller);
    cell->SetContentAnimator(animator);
    tinted.push_back(object->AddComponent<Engine::Image>());
    const auto band = cell->CurrentItem()->charaMst->Category();
    const auto other = band == Tarsk::BAND_CATEGORY::TRUV ? Tarsk::BAND_CATEGORY::PLOMRE : Tarsk::BAND_CATEGORY::TRUV;
    // Three pairs show which one is taken: red belongs to another band, blue and green both to the
    // card's own. Blue must win, so the first pair matching the band counts, not the first or last
    // in the list.
    cell->GroupColorSettings().push_back({{{other, red}, {band, blue}, {band, green}}, tinted.back()});
    animators.push_back(animator);
  }
  // The animators and colours were added after the cards had been filled and card 0 selected. The
  // move is therefore what must apply the tint to both cards and start the animation on card 1
  // alone.
  scroll->RightArrow()->SimulateClick();
  ASSERT_TRUE(RunUntil([&] { return scroll->CurrentIndex() == 1; }));
  EXPECT_TRUE(animators[1]->GetCurrentAnimatorStateInfo(0).IsName(MemberProfileListElement::kContentControlIn));
  EXPECT_TRUE(animators[0]->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
  EXPECT_EQ(tinted[0]->color(), blue);
  EXPECT_EQ(tinted[1]->color(), blue);
}

// The shipped cards carry both: the stripe under the name in the band's colour and the card's
// own content animation, played from its start by the card that becomes the selected one.
TEST_F(FirstRunTest, TheShippedCardsTintTheirStripeByBandAndAnimateTheSelectedOne) {
  auto* scene = Enter<TitleFavoriteMemberSettingScene>("TitleFavoriteMemberSettingScene");
  auto* scroll = scene->Controller()->List()->Scroll();
  ASSERT_TRUE(RunUntil([&] { return scroll->CurrentIndex() == 0; }));
  ASSERT_GE(scroll->Cells().size(), 2u);
  const auto barOf = [&](std::size_t i) {
    return scroll->Cells()[i]->transform()->Find("Card/BandStripe")->sceneObject()->GetComponent<Engine::Image>();
  };
  const auto animatorOf = [&](std::size_t i) {
    return scroll->Cells()[i]->transform()->Find("Card")->sceneObject()->GetComponent<Engine::Animator>();
  };
  ASSERT_NE(animatorOf(1), nullptr);
  for (std::size_t i = 0; i < scroll->Cells().size(); ++i) {
    const auto band = scroll->Cells()[i]->CurrentItem()->charaMst->Category();
    const Engine::Color c = barOf(i)->color();
    // The colours are 8-bit channels scaled to 0..1, so 0x5F is 95 / 255, about 0.37. The bands
    // are checked one by one because which card shows which band depends on the list.
    if (band == Tarsk::BAND_CATEGORY::PLOMRE) EXPECT_EQ(c, Engine::Color(0x5F / 255.0f, 0x9C / 255.0f, 0xF0 / 255.0f, 1)) << i;
    if (band == Tarsk::BAND_CATEGORY::TRUV) EXPECT_EQ(c, Engine::Color(1, 0x6F / 255.0f, 0xA8 / 255.0f, 1)) << i;
  }
  scroll->RightArrow()->SimulateClick();
  ASSERT_TRUE(RunUntil([&] { return scroll->CurrentIndex() == 1; }));
  const auto state = animatorOf(1)->GetCurrentAnimatorStateInfo(0);
  EXPECT_TRUE(state.IsName(MemberProfileListElement::kContentControlIn));
  // Below 1 the animation is still in its first run. One played when the card was built, before it
  // was selected, would have had time to finish.
  EXPECT_LT(state.normalizedTime, 1.0f);
}

TEST(MemberProfileListRules, TheExclusionConstantListsIdsInBracketsSplitBySlashes) {
  // The brackets only enclose the list and do not belong to the numbers: "[105/205]" gives 105 and
  // 205.
  EXPECT_EQ(MemberProfileListParent::ParseExcludeList("[105/205]"), (std::vector<std::uint32_t>{105, 205}));
  // Brackets may also stand around single ids, and the empty piece between two slashes is skipped
  // instead of being read as 0.
  EXPECT_EQ(MemberProfileListParent::ParseExcludeList("[1001]//[1002]"), (std::vector<std::uint32_t>{1001, 1002}));
  EXPECT_TRUE(MemberProfileListParent::ParseExcludeList("").empty());
  // A piece that is no number is dropped, so this gives an empty list and excludes nobody.
  EXPECT_TRUE(MemberProfileListParent::ParseExcludeList("[abc/]").empty());
}

// ---- pictures ----

class FirstRunPictureTest : public Testing::UiPictureTest {
 protected:
  void SetUp() override {
    UiPictureTest::SetUp();
    UseFirstRunContent();
    sprites = std::make_shared<BuiltSprites>();
    Tarsk::SpriteLoader::SetSource(sprites);
    ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::DialogMstTable>(Testing::ReadShipped("dialog.csv")));
  }
  void TearDown() override {
    Tarsk::SpriteLoader::SetSource(nullptr);
    UiPictureTest::TearDown();
  }
  template <class T>
  T* Show(const char* name, std::any input = {}) {
    // The `template` keyword further down is needed because the type of `scene` depends on T;
    // without it the `<` would be read as a comparison.
    T* scene = LoadScene<T>(name, std::move(input));
    // Over the fixture's screen, as the stack shows it.
    scene->sceneObject()->template GetComponent<Engine::Canvas>()->setSortingOrder(30);
    bool loaded = false;
    scene->Setup(true, [&] { loaded = true; });
    for (int i = 0; i < 200 && !loaded; ++i) Frames();
    // Sixty more frames after loading, so that pictures and opening movements are in the same
    // state on every run when the screen is drawn.
    Frames(60);
    return scene;
  }
  std::shared_ptr<BuiltSprites> sprites;
};

TEST_P(FirstRunPictureTest, NameInput) {
  Show<TitleNameInputScene>("TitleNameInputScene");
  EXPECT_TRUE(Matches(Name("name_input"), Drawn()));
}

TEST_P(FirstRunPictureTest, FavoriteBand) {
  Show<FavoriteBandSettingScene>("FavoriteBandSettingScene");
  EXPECT_TRUE(Matches(Name("favorite_band"), Drawn()));
}

TEST_P(FirstRunPictureTest, FavoriteMember) {
  // The completion is null because nothing is decided here; only the band matters for the picture.
  Show<TitleFavoriteMemberSettingScene>("TitleFavoriteMemberSettingScene",
                                        std::any(Tarsk::FavoriteMemberSettingInput(BAND_CATEGORY::TRUV, nullptr)));
  EXPECT_TRUE(Matches(Name("favorite_member"), Drawn()));
}

TEST_P(FirstRunPictureTest, TutorialEndDialog) {
  // Built straight from the template and not through Show, so it lands under the fixture's root
  // and the test does Show's work itself: Initialize, Create, then Open. The action list is empty
  // since no button is tapped.
  auto* dialog = Engine::SceneTemplate::Load("UI/FirstRun/TutorialEndDialog")->Instantiate(Root())->GetComponent<TutorialEndDialog>();
  ASSERT_NE(dialog, nullptr);
  dialog->Initialize();
  dialog->Create(BAND_CATEGORY::PLOMRE, "Tutorial_Complete", {});
  dialog->Open();
  Frames(30);
  EXPECT_TRUE(Matches(Name("tutorial_end"), Drawn()));
}

// Runs the picture tests above once for each of the fixture's screens. Without this line they
// would have no parameters and would not run.
INSTANTIATE_TEST_SUITE_P(Screens, FirstRunPictureTest, Testing::UiPictureScreens(), Testing::UiPictureScreenName);

}  // namespace
