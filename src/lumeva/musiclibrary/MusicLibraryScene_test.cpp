/*
 * Drives the music library scene against the shipped master tables and checks its list, save data,
 * dialogs, jacket loading and preview sound. The fixture loads the tables, unlocks the lives and
 * points the template and sprite sources at content folders; its Open() then takes a scene through
 * setup and entry the way a scene switch would. Tests act through the scene's accessors and
 * simulated clicks, advance frames by hand, and read the results from the scene, the save data or
 * the scene stack. Two sprite sources serve different needs: one answers a load at once, the other
 * holds the answer until a test releases it. Managers and save data are static, so what SetUp
 * prepares has to be in place before a scene is opened.
 */
#include "lumeva/musiclibrary/MusicLibraryScene.h"

#include <gtest/gtest.h>

#include "lumeva/musicselect/testing/FingerTap.h"
#include "tarsk/ui/menus/Dropdown.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "PictureTesting.h"
#include "UiPictures.h"
#include "engine/templates/SceneTemplate.h"
#include "engine/ui/Mask.h"
#include "fenlow/runtime/CoroutineManager.h"
#include "fenlow/runtime/RoutineManager.h"
#include "fenlow/time/GameTime.h"
#include "lumeva/musicselect/MusicSelectScene.h"
#include "lumeva/musicselect/MusicSelectUtil.h"
#include "lumeva/shop/scene/StaminaBoostDialogs.h"
#include "tarsk/data/managers/MngStaminaData.h"
#include "tarsk/data/managers/MngLiveData.h"
#include "tarsk/data/managers/testing/ManagerTest.h"
#include "tarsk/data/model/StaminaUtils.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/masterdata/ReleaseLabelMstTable.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/mst/cards/GroupMstTable.h"
#include "tarsk/mst/music/LiveBoostMstTable.h"
#include "tarsk/mst/music/LiveMstTable.h"
#include "tarsk/mst/music/MusicLevelMstTable.h"
#include "tarsk/mst/music/MusicMstTable.h"
#include "tarsk/sound/testing/OneBgmSoundManager.h"
#include "tarsk/scene/SceneController.h"
#include "tarsk/scene/testing/SceneTestSupport.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/nodes/SpriteLoader.h"

namespace {

namespace fs = std::filesystem;
using namespace Lumeva::MusicLibrary;
using Tarsk::BAND_CATEGORY;

// Reads in binary mode, so line endings reach the table parser unchanged. A file that cannot be
// opened gives an empty string rather than an error here.
std::string ReadShipped(const char* table) {
  std::ifstream in(fs::path(LUMEVA_CONTENT_MST) / table, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// Pictures from the built sample content, by asset path.
class BuiltPictures final : public Tarsk::ISpriteSource {
 public:
  // Calls back before returning, so a jacket is in place as soon as the scene asks for it. A
  // missing picture still gets its callback, with null, so that a caller waiting for the answer is
  // not left hanging.
  void Load(const std::string& assetPath, System::Action<Engine::Sprite*> onLoaded) override {
    const auto file = fs::path(LUMEVA_UI_BUILT) / assetPath;
    auto* texture = fs::exists(file) ? Engine::Texture2D::Load(file) : nullptr;
    onLoaded.Call(texture ? Engine::Sprite::Create(texture, {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())})
                          : nullptr);
  }
};

// The library over the shipped songs and the built art.
class MusicLibrarySceneTest : public Tarsk::ManagerTesting::ManagerTest {
 protected:
  MusicLibrarySceneTest() : ManagerTest(GameClock::Held) {}
  // The order matters: managers first, then the art and template sources, then the tables, and
  // last the live data and filters that are built from those tables.
  void SetUp() override {
    ManagerTest::SetUp();
    Fenlow::RoutineManager::Construct();
    Fenlow::CoroutineManager::Construct();
    Tarsk::InputManager::Construct();
    // Taking a member's address into a volatile forces a real reference to RectMask2D, so the
    // linker keeps its code in the test binary even though no test names the class.
    [[maybe_unused]] volatile auto keep = &Engine::RectMask2D::canvasRect;
    ::Testing::CopyArt(fs::path(LUMEVA_UI_BUILT) / "UI/MusicSelect", "UI/MusicSelect", ".png");
    ::Testing::CopyArt(LUMEVA_UI_ART, "UI/Art", ".png");
    ::Testing::CopyArt(fs::path(LUMEVA_UI_BUILT) / "UI/Shop", "UI/Shop", ".png");  // the stamina lack window
    // One source serves two kinds of path. A bare name such as "MusicLibraryScene" has no slash
    // and is looked up in the scenes folder; a path with a slash is taken relative to the content
    // root.
    Engine::SceneTemplate::SetSource([scenes = Engine::SceneTemplate::FolderSource(LUMEVA_UI_CONTENT "/scenes"),
                                      content = Engine::SceneTemplate::FolderSource(LUMEVA_UI_CONTENT)](const std::string& path) {
      return path.find('/') == std::string::npos ? scenes(path) : content(path);
    });
    // The braced list is evaluated in full, left to right, before the loop body runs. All six
    // tables are therefore attempted before the first assertion, and a failure names the first
    // table that did not load.
    for (const auto& [ok, table] :
         {std::pair{Tarsk::MstTesting::WriteAndLoad<Tarsk::ReleaseLabelMstTable>(ReadShipped("release_label.csv")), "release_label"},
          {Tarsk::MstTesting::WriteAndLoad<Tarsk::TextMstTable>(ReadShipped("text.csv")), "text"},
          {Tarsk::MstTesting::WriteAndLoad<Tarsk::GroupMstTable>(ReadShipped("group.csv")), "group"},
          {Tarsk::MstTesting::WriteAndLoad<Tarsk::MusicMstTable>(ReadShipped("music.csv")), "music"},
          {Tarsk::MstTesting::WriteAndLoad<Tarsk::MusicLevelMstTable>(ReadShipped("music_level.csv")), "music_level"},
          {Tarsk::MstTesting::WriteAndLoad<Tarsk::LiveMstTable>(ReadShipped("live.csv")), "live"}})
      ASSERT_TRUE(ok) << table;
    Lumeva::MusicSelectUtil::Install();
    Tarsk::MngLiveData::Init();
    Tarsk::MngLiveData::CreateWithMst();
    // With the lives unlocked here, a song missing from the library is missing for a reason other
    // than a locked live.
    for (const auto& live : Tarsk::MngLiveData::LiveDataList()) live->SetUnlock();
    // Comes after the group table has been loaded, since the filter covers the groups.
    Tarsk::MngSaveData::MusicLibrarySaveData().InitMusicGroupFilter();
    Tarsk::SpriteLoader::SetSource(std::make_shared<BuiltPictures>());
  }
  // The sprite source is static and would outlive the test, so it is dropped before the managers
  // go down.
  void TearDown() override {
    Tarsk::SpriteLoader::SetSource(nullptr);
    ManagerTest::TearDown();
  }
  // Returns null when the template has no such component or when a stage does not finish, so
  // callers assert on the result before using it. EnterScene gets no completion callback; the wait
  // is on PostEnterScene, and a few more frames let the layout settle.
  MusicLibraryScene* Open() {
    auto* scene = Engine::SceneTemplate::Load("MusicLibraryScene")->Instantiate()->GetComponent<MusicLibraryScene>();
    if (!scene) return nullptr;
    scene->RequestPopScene = [this] { ++pops; };
    bool loaded = false;
    scene->Setup(true, [&] { loaded = true; });
    if (!RunUntil([&] { return loaded; })) return nullptr;
    scene->EnterScene(true, nullptr);
    bool entered = false;
    scene->PostEnterScene(true, [&] { entered = true; });
    if (!RunUntil([&] { return entered; })) return nullptr;
    Frames(3);
    return scene;
  }
  // Ids in the order shown, so comparing them checks sorting as well as content.
  static std::vector<std::uint32_t> Ids(const MusicLibraryScene& scene) {
    std::vector<std::uint32_t> ids;
    for (const auto& song : scene.Scroll()->Items()) ids.push_back(song->Id());
    return ids;
  }
  // Goes through the field and the button as a player would, so the submit handling is covered
  // along with the matching.
  void Search(MusicLibraryScene& scene, const std::string& text) {
    scene.SearchField()->setText(text);
    scene.SearchButton()->SimulateClick();
    Frames(2);
  }
  int pops = 0;
};

TEST_F(MusicLibrarySceneTest, TheListShowsEveryReleasedSongAndASearchNarrowsItOrSaysNothingMatches) {
  auto* scene = Open();
  ASSERT_NE(scene, nullptr);
  // Release order, ascending: song 5 (locked) is not in the library.
  EXPECT_EQ(Ids(*scene), (std::vector<std::uint32_t>{1, 2, 6, 3, 7, 4, 8, 9, 10, 11, 12}));
  EXPECT_EQ(scene->CountText(), "11/11曲");
  EXPECT_EQ(scene->Scroll()->SelectedIndex(), 0);
  // The query is typed in full-width letters, yet it finds songs as the plain word would. The save
  // keeps the text exactly as typed, not the form used for matching.
  Search(*scene, "ｌｉｇｈｔ");
  EXPECT_EQ(Ids(*scene), (std::vector<std::uint32_t>{1, 3}));  // a title and an author line
  EXPECT_EQ(Tarsk::MngSaveData::MusicLibrarySaveData().SearchText(), "ｌｉｇｈｔ");
  // A search without a match reports a message and leaves the previous result standing instead of
  // emptying the list.
  Search(*scene, "nothing like this");
  EXPECT_EQ(Ids(*scene), (std::vector<std::uint32_t>{1, 3}));  // a title and an author line
  // Exactly one message also shows that the successful search before it reported nothing.
  ASSERT_EQ(scene->ShownMessages().size(), 1u);
  EXPECT_EQ(scene->ShownMessages().back(), "該当する楽曲がありません");
  // Spaces only: the whole library again, stored as the empty text.
  Search(*scene, "   ");
  EXPECT_EQ(Ids(*scene).size(), 11u);
  EXPECT_EQ(Tarsk::MngSaveData::MusicLibrarySaveData().SearchText(), "");
}

TEST_F(MusicLibrarySceneTest, SortAndDirectionReorderTheShownListWithoutSearchingAgain) {
  auto* scene = Open();
  ASSERT_NE(scene, nullptr);
  Search(*scene, "Lyrics");  // every song with an author line
  const auto found = Ids(*scene);
  auto& save = Tarsk::MngSaveData::MusicLibrarySaveData();
  // Flipping the direction must mirror the found list exactly. Reversing the ids back and
  // comparing them with the earlier result also proves that the search still applies.
  scene->SortBar()->DirectionButton()->SimulateClick();
  EXPECT_FALSE(save.IsScrollAscending());
  auto reversed = Ids(*scene);
  std::reverse(reversed.begin(), reversed.end());
  EXPECT_EQ(reversed, found);
  // The key's dropdown holds the two sort texts in the order of the sort types.
  auto* dropdown = scene->SortBar()->SortDropDown();
  ASSERT_NE(dropdown, nullptr);
  // The dropdown's index is compared with the enum's value directly, so the order of the options
  // and of SortType must stay the same.
  EXPECT_EQ(dropdown->SelectedIndex(), static_cast<int>(SortType::ReleaseDate));
  // The option list is created by opening the dropdown, so it is fetched after the tap.
  Lumeva::Testing::TapAt(dropdown, [this](int n) { Frames(n); });
  auto* list = dropdown->DropdownText()->list();
  ASSERT_NE(list, nullptr);
  std::vector<std::string> options;
  Engine::Component* byName = nullptr;
  for (auto* item : list->GetComponentsInChildren<Lumeva::UI::DropDownText>()) {
    options.push_back(item->text()->text());
    // Keeps the second option, which is the name sort, to tap once the texts have been checked.
    if (options.size() == 2) byName = item;
  }
  EXPECT_EQ(options, (std::vector<std::string>{Tarsk::TextMstTable::GetText("MusicLibrary_SortReleaseTime"),
                                               Tarsk::TextMstTable::GetText("MusicLibrary_SortMusicName")}));
  ASSERT_NE(byName, nullptr);
  Lumeva::Testing::TapAt(byName, [this](int n) { Frames(n); });
  EXPECT_EQ(save.SortType(), SortType::MusicName);
  EXPECT_EQ(dropdown->SelectedIndex(), static_cast<int>(SortType::MusicName));
  // Compares the number of songs, not their order: the point is that a new key neither drops songs
  // nor brings back those the search had left out.
  EXPECT_EQ(Ids(*scene).size(), found.size());
}

// The bar, the list and the count come in with the screen's menu tween and go with it.
TEST_F(MusicLibrarySceneTest, TheScreenEntersAndLeavesThroughItsMenuTween) {
  // Does not use Open(), because the bar has to be looked at between setup and entry: transparent
  // after Setup, opaque after EnterScene, transparent again after ExitScene.
  auto* scene = Engine::SceneTemplate::Load("MusicLibraryScene")->Instantiate()->GetComponent<MusicLibraryScene>();
  ASSERT_NE(scene, nullptr);
  ASSERT_NE(scene->ScreenTween(), nullptr);
  bool loaded = false;
  scene->Setup(true, [&] { loaded = true; });
  ASSERT_TRUE(RunUntil([&] { return loaded; }));
  auto* bar = scene->SortBar()->sceneObject()->GetComponent<Engine::CanvasGroup>();
  ASSERT_NE(bar, nullptr);
  EXPECT_FLOAT_EQ(bar->alpha(), 0.0f);
  bool entered = false;
  scene->EnterScene(true, [&] { entered = true; });
  ASSERT_TRUE(RunUntil([&] { return entered; }));
  EXPECT_FLOAT_EQ(bar->alpha(), 1.0f);
  bool left = false;
  scene->ExitScene(true, [&] { left = true; });
  ASSERT_TRUE(RunUntil([&] { return left; }));
  EXPECT_FLOAT_EQ(bar->alpha(), 0.0f);
}

TEST_F(MusicLibrarySceneTest, TheFilterKeepsItsDialogOpenOnNothingAndStoresAChoiceThatLists) {
  auto* scene = Open();
  ASSERT_NE(scene, nullptr);
  scene->FilterButton()->SimulateClick();
  auto* dialog = scene->FilterDialog();
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(RunUntil([&] { return dialog->IsOpened(); }));
  // Null here means the dialog has no attribute section at all, as opposed to one with nothing
  // ticked.
  EXPECT_EQ(dialog->AttributeToggles(), nullptr);  // series and groups only
  dialog->Content(BAND_CATEGORY::PLOMRE)->CheckBox()->setIsOn(true);
  dialog->ApplyButton()->SimulateClick();
  // The dialog closes because the choice lists at least one song; the end of this test covers the
  // opposite case.
  ASSERT_TRUE(RunUntil([&] { return dialog->IsClosed(); }));
  // The filtered songs keep their release order: 7, 4, 9 is the full list 1, 2, 6, 3, 7, 4, 8, 9,
  // 10, 11, 12 with the others left out.
  EXPECT_EQ(Ids(*scene), (std::vector<std::uint32_t>{7, 4, 9}));
  EXPECT_TRUE(scene->IsFilterMarkShown());
  EXPECT_FALSE(Tarsk::MngSaveData::MusicLibrarySaveData().MusicCategoryFilter()[BAND_CATEGORY::TRUV]);
  // A search inside the filter that finds nothing, then a filter that lists nothing.
  Search(*scene, "Midnight");
  // The failed search leaves the filtered list, not the whole library.
  EXPECT_EQ(Ids(*scene), (std::vector<std::uint32_t>{7, 4, 9}));
  // Sets the search text that the next filter choice is combined with.
  Search(*scene, "Starlit");
  scene->FilterButton()->SimulateClick();
  ASSERT_TRUE(RunUntil([&] { return dialog->IsOpened(); }));
  dialog->Content(BAND_CATEGORY::PLOMRE)->CheckBox()->setIsOn(false);
  dialog->Content(BAND_CATEGORY::TRUV)->CheckBox()->setIsOn(true);
  dialog->ApplyButton()->SimulateClick();
  // A fixed number of frames, because the expected outcome is that nothing happens: there is no
  // event to wait for, and a dialog about to close gets time to start.
  Frames(5);
  EXPECT_TRUE(dialog->IsOpened());
  EXPECT_EQ(scene->ShownMessages().back(), "該当する楽曲がありません");
}

// Covers three links: the card wraps at both ends, its moves carry over to the list's selection,
// and starting a live stores the song's id in the scene's save.
TEST_F(MusicLibrarySceneTest, TheDetailCardWrapsAroundAndItsLiveButtonRemembersTheSong) {
  auto* scene = Open();
  ASSERT_NE(scene, nullptr);
  // A copy, not a reference, so the expected songs stay fixed even if the scroll rebuilds its
  // items.
  const auto songs = scene->Scroll()->Items();
  scene->OpenMusicDetailDialog(songs[0], 0);
  auto* dialog = scene->DetailDialog();
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(RunUntil([&] { return dialog->IsOpened(); }));
  // Previous from index 0 goes to the last song: with 11 songs, index 10. Next from there returns
  // to 0.
  dialog->PrevButton()->SimulateClick();
  EXPECT_EQ(dialog->Index(), static_cast<int>(songs.size()) - 1);
  EXPECT_EQ(dialog->TitleText(), songs.back()->Name());
  EXPECT_EQ(scene->Scroll()->SelectedIndex(), static_cast<int>(songs.size()) - 1);
  dialog->NextButton()->SimulateClick();
  EXPECT_EQ(dialog->Index(), 0);
  // The card stands on song 0 and the call passes song 2, so a saved id equal to song 2's must
  // come from the argument and not from the card or the selection.
  scene->LiveSelect(songs[2]);
  EXPECT_EQ(scene->Saved().MusicId, songs[2]->Id());
}

// Jacket pictures held until the test hands them over, one colour per path.
class HeldJackets final : public Tarsk::ISpriteSource {
 public:
  // Stores the request and returns without answering, which lets a test look at the scene while a
  // load is still open.
  void Load(const std::string& assetPath, System::Action<Engine::Sprite*> onLoaded) override {
    pending.emplace_back(assetPath, std::move(onLoaded));
  }
  // Hands over every picture asked for so far that ends with `suffix`.
  void Deliver(const std::string& suffix) {
    // The requests are moved out before any callback runs, because a callback may ask for another
    // picture and append to the list being walked. Requests that do not match are put back for a
    // later call.
    auto all = std::move(pending);
    for (auto& [path, done] : all) {
      if (!path.ends_with(suffix)) {
        pending.emplace_back(path, done);
        continue;
      }
      auto* texture = Engine::Texture2D::Create(4, 4);
      // Recorded before the callback, so a test can compare the image's sprite with the very
      // object handed over.
      sprites[path] = Engine::Sprite::Create(texture, {0, 0, 4, 4});
      done.Call(sprites[path]);
    }
  }
  std::vector<std::pair<std::string, System::Action<Engine::Sprite*>>> pending;
  std::map<std::string, Engine::Sprite*> sprites;
};

// The jacket shown stays in front of the list while the next one loads behind it, then fades
// out; a load the next selection overtakes is dropped.
TEST_F(MusicLibrarySceneTest, TheBackgroundJacketFadesFromTheOneShownToTheNewOneOnceItHasLoaded) {
  // Replaces the fixture's source before the scene opens, so the first jacket is held as well.
  auto jackets = std::make_shared<HeldJackets>();
  Tarsk::SpriteLoader::SetSource(jackets);
  auto* scene = Open();
  ASSERT_NE(scene, nullptr);
  const auto songs = scene->Scroll()->Items();
  const auto blur = [&](std::size_t i) { return "BundleObjects/Music/Jacket/" + songs[i]->JacketImageName() + "_blur.png"; };
  // With a shared jacket name, one delivery would answer both songs and the steps below could not
  // be told apart.
  ASSERT_NE(songs[0]->JacketImageName(), songs[1]->JacketImageName());
  // Opening the scene selects song 0, so its blurred jacket is already waiting here.
  jackets->Deliver(blur(0));
  // Indexing a map with an unknown path inserts null, so this fails if the scene asked for a
  // different path.
  ASSERT_NE(jackets->sprites[blur(0)], nullptr);
  auto* back = scene->BackJacket();
  auto* front = scene->FrontJacket();
  ASSERT_NE(front, nullptr);
  EXPECT_EQ(back->sprite(), jackets->sprites[blur(0)]);
  EXPECT_FALSE(front->sceneObject()->activeSelf());
  scene->Scroll()->UpdateSelection(1);
  // The first song's jacket moves to the front and stays while the second one loads.
  EXPECT_TRUE(front->sceneObject()->activeSelf());
  EXPECT_EQ(front->sprite(), jackets->sprites[blur(0)]);
  EXPECT_EQ(front->color(), back->color());
  // Nothing is delivered during these frames: the old jacket must stay for as long as the new one
  // is loading, and not fade on a timer of its own.
  Frames(30);
  EXPECT_TRUE(front->sceneObject()->activeSelf());
  // The starting alpha is read from the image because the jacket need not be fully opaque.
  const float shown = front->color().a;
  jackets->Deliver(blur(1));
  EXPECT_EQ(back->sprite(), jackets->sprites[blur(1)]);
  // Few enough frames to catch the fade midway, with the alpha below its start but above zero. The
  // 30 that follow let it finish, after which the front image is switched off.
  Frames(5);
  EXPECT_LT(front->color().a, shown) << "fading";
  EXPECT_GT(front->color().a, 0.0f);
  Frames(30);
  EXPECT_FALSE(front->sceneObject()->activeSelf());
  // A jacket still loading when the next song is chosen never shows.
  scene->Scroll()->UpdateSelection(2);
  scene->Scroll()->UpdateSelection(3);
  jackets->Deliver(blur(2));
  jackets->Deliver(blur(3));
  EXPECT_EQ(back->sprite(), jackets->sprites[blur(3)]);
  Tarsk::SpriteLoader::SetSource(nullptr);
}

// A selected song's preview plays, and once its preparation has ended nothing is left to cancel
// (a later selection cancels only a preparation still pending).
TEST_F(MusicLibrarySceneTest, ASelectedPreviewPlaysAndLeavesNoPreparationPending) {
  Tarsk::SoundTesting::OneBgmSoundManager sound;
  // A first scene serves to learn the song order and with it the second song's preview id, which
  // the sound bank needs. It is destroyed before the scene under test opens.
  auto* probe = Open();
  ASSERT_NE(probe, nullptr);
  const auto songs = probe->Scroll()->Items();
  Engine::Object::DestroyImmediate(probe->sceneObject());
  // Only the second song's preview has a sound.
  sound.Install(fs::path(::testing::TempDir()) / "library_bank", Tarsk::Sound::SoundId::Create(songs[1]->PreviewMasterBgmId()));
  auto* scene = Open();
  ASSERT_NE(scene, nullptr);
  scene->Scroll()->UpdateSelection(1);
  // Preparation takes an unknown number of frames, so this stops at the first one with sound and
  // gives up after 120; the expectation below then reports the failure.
  for (int i = 0; i < 120 && !sound.Plays(); ++i) Frames(1);
  EXPECT_TRUE(sound.Plays());
  EXPECT_FALSE(scene->IsPreviewPreparing());
  // Playback is stopped and the scene destroyed before the sound is uninstalled, so neither is
  // still using the bank when it goes.
  Tarsk::SoundManager::StopBgm();
  Engine::Object::DestroyImmediate(scene->sceneObject());
  sound.Uninstall();
}

// The detail card's live button runs the music selection's stamina check: short of the selected
// boost's cost with the healthy-boost option on, the lack window opens and alone decides whether
// the music select screen follows; otherwise the screen follows at once.
TEST_F(MusicLibrarySceneTest, AShortStaminaWithTheHealthyBoostOptionShowsTheLackWindowWhichDecides) {
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::LiveBoostMstTable>(ReadShipped("live_boost.csv")));
  ASSERT_GT(Tarsk::LiveBoostMstTable::Items().Count(), 0);
  // The cost is taken from the table's first row, matching the boost index 0 selected in each
  // case, so the cases stay valid when the shipped numbers change.
  const std::int32_t cost = Tarsk::LiveBoostMstTable::Items()[0]->Lp();
  ASSERT_GT(cost, 0);
  // Recording scenes stand in for the real ones, so a switch can be read from the stack without
  // loading those screens.
  for (auto type : {Tarsk::SceneType::HomeScene, Tarsk::SceneType::MusicSelectScene}) ::Testing::RegisterRecordingScene(type);
  using Tarsk::SceneController;
  // Waits until no switch is running and no input lock is held, since either could swallow the
  // next click. It gives up after 200 frames without failing; the checks that follow would show
  // it.
  const auto settle = [this] {
    for (int i = 0; i < 200 && (SceneController::IsSwitching() || Tarsk::InputManager::LockCount() > 0); ++i) Frames(1);
    Frames(2);
  };
  enum class Press { None, Enter, Cancel };
  // Stamina equal to the cost is enough and one less is short: at a cost of 10, 10 goes straight
  // on and 9 opens the window. With the option off even 0 goes on, so the option is what makes the
  // check apply.
  struct Case {
    const char* what;
    bool healthy;
    std::int32_t stamina;
    Press press;  // None: no window is expected
    bool pushed;
  } cases[] = {
      {"option off", false, 0, Press::None, true},
      {"enough stamina", true, cost, Press::None, true},
      {"short, goes on", true, cost - 1, Press::Enter, true},
      {"short, cancels", true, cost - 1, Press::Cancel, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    // The music select screen replaces the library: a library of its own for each case.
    SceneController::CleanPushSceneAdditive(Tarsk::SceneType::HomeScene);
    settle();
    auto* scene = Open();
    ASSERT_NE(scene, nullptr);
    const auto songs = scene->Scroll()->Items();
    ASSERT_FALSE(songs.empty());
    Tarsk::MngSaveData::OptionSaveData().OptionData().IsHealthyBoost(k.healthy);
    Tarsk::StaminaUtils::Settings::SelectStaminaBoost = 0;
    Tarsk::ProtocolData::Stamina record;
    record.stamina = k.stamina;
    // Stamped with the current game time, so no elapsed time counts towards recovery and the value
    // read back is the one set here.
    record.last_updated_time = Fenlow::GameTime::NowUnixTime();
    Tarsk::MngStaminaData::UpdateStaminaProtocolData(record);
    scene->OpenMusicDetailDialog(songs[0], 0);
    auto* dialog = scene->DetailDialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(RunUntil([&] { return dialog->IsOpened(); }));
    dialog->LiveButton()->SimulateClick();
    // Read right after the click without advancing a frame: the check decides within the click
    // whether to show the window, and null means it was not needed.
    auto* window = scene->LackWindow();
    if (k.press == Press::None) {
      EXPECT_EQ(window, nullptr);
    } else {
      ASSERT_NE(window, nullptr);
      ASSERT_TRUE(RunUntil([&] { return window->IsOpened(); }));
      EXPECT_EQ(window->StaminaValue(), k.stamina);
      // The window shows the row's Value(), a different column from the Lp() that the stamina is
      // measured against.
      EXPECT_EQ(window->SettingStaminaValue(), Tarsk::LiveBoostMstTable::Items()[0]->Value());
      settle();
      // Checked after settling, so a switch started too early would already have reached the
      // stack.
      EXPECT_EQ(SceneController::Stack().back().SceneType, Tarsk::SceneType::HomeScene) << "held until the window decides";
      (k.press == Press::Enter ? window->EnterButton() : window->CancelButton())->SimulateClick();
      ASSERT_TRUE(RunUntil([&] { return !window->IsOpened(); }));
    }
    settle();
    const auto& top = SceneController::Stack().back();
    ASSERT_EQ(top.SceneType, k.pushed ? Tarsk::SceneType::MusicSelectScene : Tarsk::SceneType::HomeScene);
    if (k.pushed) {
      // The pointer form of any_cast gives null for another type instead of throwing, so wrong
      // input data fails the assertion cleanly.
      const auto* input = std::any_cast<Lumeva::MusicSelectScene::MyInput>(&top.InputData);
      ASSERT_NE(input, nullptr);
      EXPECT_EQ(input->LiveType, Tarsk::LIVE_TYPE::FREE);
    }
    // After a cancel no switch has replaced the library, so it is destroyed here before the next
    // case opens its own.
    if (!k.pushed) Engine::Object::DestroyImmediate(scene->sceneObject());
  }
}

TEST_F(MusicLibrarySceneTest, Picture) {
  // Set before the scene opens, so its layout is built at the size of the reference picture.
  Engine::Screen::SetResolution(1920, 1080);
  auto* scene = Open();
  ASSERT_NE(scene, nullptr);
  // Moves off the song selected on opening, so the picture includes a changed selection; the
  // frames after it give the jacket fade time to end, as a half-faded image would not match
  // reliably.
  scene->Scroll()->UpdateSelection(1);
  Frames(30);
  EXPECT_TRUE(::Testing::ExpectPictureMatches(*::Testing::DrawnFrame(), {LUMEVA_UI_TESTDATA, LUMEVA_UI_ACTUAL},
                                              "music_library_1920x1080"));
}

}  // namespace
