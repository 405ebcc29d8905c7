/*
 * Tests the shop's list, confirmation, result and preview player from their built templates, with
 * tickets and songs set by hand and no server. SetUpShop prepares the same world for two fixtures:
 * one drives the components by clicks and frames and checks their state, the other draws them and
 * compares pictures at several screen shapes. Ticket counts, the tutorial's progress and the
 * picture source are shared state, so setup puts them in a known state before a test and teardown
 * clears the tickets and the source. Many checks need frames to pass first, as loads, entries and
 * dialog openings finish over time.
 */
#include "lumeva/areashop/MusicShop.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/Animator.h"
#include "engine/SceneObject.h"
#include "engine/templates/SceneTemplate.h"
#include "fenlow/runtime/CoroutineManager.h"
#include "fenlow/runtime/RoutineManager.h"
#include "lumeva/areashop/testing/ShopContent.h"
#include "lumeva/tutorial/TutorialController.h"
#include "tarsk/data/managers/MngItemData.h"
#include "tarsk/data/managers/MngMusicData.h"
#include "tarsk/data/save/LiveSaveData.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/sound/MoviePlayer.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/anim/AnimatorPlayer.h"
#include "tarsk/ui/controls/GrayoutUI.h"
#include "tarsk/ui/testing/UiPictureTest.h"
#include "tarsk/ui/widgets/SpriteNumber.h"

namespace {

namespace fs = std::filesystem;
using namespace Tarsk::Scenes::AreaShop;
using Tarsk::Scenes::AreaShop::Testing::Song;
using Tarsk::Scenes::AreaShop::Testing::kTicket;

void HoldTickets(std::int32_t amount) {
  Tarsk::MngItemData::Init();
  if (amount > 0) Tarsk::MngItemData::UpdateItemDataTable({Tarsk::ProtocolData::Item{1, kTicket, amount, 0}});
}

// Reads the object's own active flag, the one the shop's code switches, and not whether its
// parents are active. A missing object counts as not shown.
bool Shown(const Engine::SceneObject* o) { return o != nullptr && o->activeSelf(); }
bool Shown(const Tarsk::ButtonEvent* b) { return b != nullptr && b->sceneObject()->activeSelf(); }
// A button without a GrayoutUI reads as not grey.
bool Grey(const Tarsk::ButtonEvent* b) {
  const auto* g = b->GetComponent<Tarsk::GrayoutUI>();
  return g != nullptr && g->IsGrayout();
}

// The shop's world on either fixture: the routines and input it runs on, its tables, art and
// pictures (returned), five tickets held, songs 1 and 5 already seen in the shop, the tutorial
// done. TearDownShop takes the pictures and the tickets away again.
std::shared_ptr<Tarsk::Scenes::AreaShop::Testing::ShopPictures> SetUpShop() {
  Fenlow::RoutineManager::Construct();
  Fenlow::CoroutineManager::Construct();
  Tarsk::InputManager::Construct();
  Tarsk::Scenes::AreaShop::Testing::LoadShopTables();
  ::Testing::CopyArt(fs::path(LUMEVA_UI_BUILT) / "UI/AreaShop", "UI/AreaShop", ".png");
  auto pictures = std::make_shared<Tarsk::Scenes::AreaShop::Testing::ShopPictures>();
  // The counting picture source takes the place of the real one, so a test can tell how often a
  // jacket was asked for.
  Tarsk::SpriteLoader::SetSource(pictures);
  Tarsk::MngSaveData::ReloadSaveData();
  // Marked after the save data is reloaded, so the new mark is off for songs 1 and 5 and on for
  // the others.
  Tarsk::MngMusicData::SaveMusicShopRead({1, 5});
  HoldTickets(5);
  // Two tests set the tutorial running; putting it back here keeps that from reaching the test
  // after them.
  Tarsk::TutorialController::Agent().m_LocalTutorialProgress = Tarsk::LOCAL_TUTORIAL_PROGRESS::DONE;
  return pictures;
}
void TearDownShop() {
  Tarsk::SpriteLoader::SetSource(nullptr);
  Tarsk::MngItemData::Init();
}

// The shop's world on the dialog fixture, with its templates.
class MusicShopTest : public ::Testing::DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    // The shop is laid out for a full phone screen: on the fixture's small one its rows and
    // its player stand partly off the screen, where no finger reaches them.
    Engine::Screen::SetResolution(1920, 1080);
    // Runs after the base fixture's setup; TearDown goes the other way round and clears the shop
    // before the base.
    pictures = SetUpShop();
    ::Testing::UseTemplateFolder(LUMEVA_UI_BUILT);
  }
  void TearDown() override {
    TearDownShop();
    DialogTest::TearDown();
  }
  Engine::SceneObject* Shop() {
    auto* root = Engine::SceneTemplate::Load("UI/AreaShop/MusicShop")->Instantiate(canvas->transform());
    Frames(1);
    return root;
  }
  // Builds a list and checks that its completion came within two frames. The completion writes to
  // a local variable, so it has to arrive before this returns.
  MusicShopScroll* List(std::vector<SongRef> songs) {
    auto* scroll = Shop()->GetComponentInChildren<MusicShopScroll>(true);
    bool built = false;
    scroll->Create(std::move(songs), [&] { built = true; });
    Frames(2);
    EXPECT_TRUE(built);
    return scroll;
  }
  template <class T>
  T* Dialog(const char* name) {
    // The dialog is instantiated but not opened; each test opens it with its own song.
    auto* root = Engine::SceneTemplate::Load(std::string("UI/AreaShop/") + name)->Instantiate(canvas->transform());
    return root->GetComponent<T>();
  }
  std::shared_ptr<Tarsk::Scenes::AreaShop::Testing::ShopPictures> pictures;
};

TEST_F(MusicShopTest, EachRowShowsSoldOutBuyOrLackByTheHeldTicketsAndNewUntilSeen) {
  // Five tickets: song 1 is held, 5 costs 3, 9 costs 8, 12 costs exactly 5, 3 has no price.
  auto* list = List({Song(1, true), Song(5), Song(9), Song(12), Song(3)});
  // The expected marks in list order. The first three flags exclude one another, as a row shows
  // one state; the name is short only where the sold-out mark stands beside it.
  struct Row {
    const char* what;
    bool soldOut, buy, lack, isNew;
    bool longName;
  } rows[] = {{"held", true, false, false, false, false},
              {"affordable", false, true, false, false, true},
              {"too dear", false, false, true, true, true},
              {"exactly the price", false, true, false, true, true},
              {"no price", false, false, true, true, true}};
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(rows[i].what);
    auto* item = list->ItemOf(i);
    ASSERT_NE(item, nullptr);
    // Index i must carry song i, or the expectations below would be checked against the wrong row.
    EXPECT_EQ(item->Song(), list->Songs()[static_cast<std::size_t>(i)]);
    EXPECT_EQ(Shown(item->SoldOutMark()), rows[i].soldOut);
    EXPECT_EQ(Shown(item->BuyButton()), rows[i].buy);
    EXPECT_EQ(Shown(item->LackMark()), rows[i].lack);
    EXPECT_EQ(Shown(item->NewMark()), rows[i].isNew);
    EXPECT_FLOAT_EQ(item->NameMask()->sizeDelta().x, rows[i].longName ? item->NameMaskWidthLong() : item->NameMaskWidthShort());
  }
  // Buy and detail requests come out of the list with the row's song.
  std::vector<std::pair<std::string, std::uint32_t>> requests;
  // Assigned after the rows were built: a row looks up the list's handler at the click, so a late
  // assignment still works.
  list->RequestBuy = [&](SongRef song) { requests.emplace_back("buy", song->MusicId()); };
  list->RequestDetail = [&](SongRef song) { requests.emplace_back("detail", song->MusicId()); };
  // Index 3 is song 12 and index 2 is song 9, so a row that reported its index or a neighbour's
  // song would show.
  list->ItemOf(3)->BuyButton()->SimulateClick();
  list->ItemOf(2)->DetailButton()->SimulateClick();
  EXPECT_EQ(requests, (std::vector<std::pair<std::string, std::uint32_t>>{{"buy", 12}, {"detail", 9}}));
  // More tickets: a refresh lets the dear song be bought.
  HoldTickets(8);
  // 8 tickets now meet the price of 8 for song 9. Rows do not watch the item table, so Refresh has
  // to be called.
  list->Refresh();
  EXPECT_TRUE(Shown(list->ItemOf(2)->BuyButton()));
  EXPECT_FALSE(Shown(list->ItemOf(2)->LackMark()));
  EXPECT_TRUE(Shown(list->ItemOf(4)->LackMark())) << "a song without a price is never for sale";
  // During the first-run tutorial the detail buttons are off.
  Tarsk::TutorialController::Agent().m_LocalTutorialProgress = static_cast<Tarsk::LOCAL_TUTORIAL_PROGRESS>(5);
  list->Refresh();
  // The button's enabled state is checked here, not whether it is shown.
  EXPECT_FALSE(list->ItemOf(0)->DetailButton()->enabled());
  // Gone with the list, the requests are dropped.
  Engine::Object::DestroyImmediate(list->sceneObject());
}

TEST_F(MusicShopTest, ARowEntersOnceAfterItsPositionTimesTheStep) {
  auto* list = List({Song(1, true), Song(5), Song(9), Song(12), Song(3)});
  // The speed of the row's animator tells the two states apart: 0 while it is held, above 0 once
  // it has been let go.
  auto speed = [&](int i) { return list->ItemOf(i)->GetComponent<Tarsk::AnimatorPlayerLite>()->animator()->speed(); };
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(list->ItemOf(i)->IsPrepared());
  // The rows were entered at most a frame ago: at about 0.12 s the third row (0.1 s) runs, the
  // fourth (0.15 s) still waits.
  Frames(7);
  EXPECT_GT(speed(0), 0.0f);
  EXPECT_GT(speed(2), 0.0f);
  EXPECT_EQ(speed(3), 0.0f);
  // At the same rate, 12 frames make about 0.2 s, past the fourth row's 0.15 s.
  Frames(5);
  EXPECT_GT(speed(3), 0.0f);
  // A second entry of the same row does not hold it again.
  list->ItemOf(3)->ItemEnter(3);
  EXPECT_GT(speed(3), 0.0f);
}

TEST_F(MusicShopTest, SettingUpTheSameSongOnlyRefreshesTheRow) {
  auto* list = List({Song(9)});
  auto* item = list->ItemOf(0);
  // One jacket for one row is the base against which the next two setups are measured.
  const int jackets = pictures->CountOf("Tarsk/Textures/Jacket/");
  EXPECT_EQ(jackets, 1);
  HoldTickets(8);
  int done = 0;
  // Passes the row's own reference, which takes the short path in Setup; the completion must still
  // be called.
  item->Setup(item->Song(), [&] { ++done; });
  EXPECT_EQ(done, 1);
  EXPECT_EQ(pictures->CountOf("Tarsk/Textures/Jacket/"), jackets) << "the song node is not asked again";
  // 8 tickets now cover song 9, although the row was built while only 5 were held.
  EXPECT_TRUE(Shown(item->BuyButton())) << "but the row follows the tickets";
  // Another song takes the full path, which asks for exactly one more jacket.
  item->Setup(Song(12), [&] { ++done; });
  EXPECT_EQ(done, 2);
  EXPECT_EQ(pictures->CountOf("Tarsk/Textures/Jacket/"), jackets + 1);
}

TEST_F(MusicShopTest, TheConfirmationShowsLevelsPriceAndWhatRemainsAndOnlyAnAffordableSongCanBeBought) {
  auto* dialog = Dialog<MusicShopBuyConfirmDialog>("MusicShopBuyConfirmDialog");
  ASSERT_NE(dialog, nullptr);
  struct Case {
    const char* what;
    std::uint32_t musicId;
    std::int32_t held;
    const char* remaining;
    bool canBuy;
    std::int32_t itemShown;  // the amount on the price item
  } cases[] = {{"more than the price", 5, 5, "2", true, 5},
               {"exactly the price", 12, 5, "0", true, 5},
               {"short", 9, 5, "0", false, 5},
               {"no price row: the first music price item, empty", 3, 5, "0", false, 0}};
  // One dialog serves all the cases, so a state that Open failed to set again would carry over
  // from the case before.
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    HoldTickets(k.held);
    const auto song = Song(k.musicId);
    dialog->Open(song, nullptr);
    Frames(20);
    EXPECT_TRUE(dialog->IsOpened());
    EXPECT_EQ(dialog->RemainingText(), k.remaining);
    EXPECT_EQ(dialog->AppendButton(0)->enabled(), k.canBuy);
    EXPECT_EQ(Grey(dialog->AppendButton(0)), !k.canBuy);
    EXPECT_EQ(dialog->MessageText(), "「" + song->MusicName() + "」と交換しますか？");
    // Stops here if the count differs, since the loop below indexes four entries.
    ASSERT_EQ(dialog->LevelNumbers().size(), 4u);
    for (int i = 0; i < 4; ++i) {
      const auto row = Tarsk::MusicLevelMstTable::Get(k.musicId, static_cast<Tarsk::LIVE_LEVEL>(i + 1));
      const auto& digits = dialog->LevelNumbers()[static_cast<std::size_t>(i)]->NumberList();
      int shown = 0;
      for (const auto& d : digits) shown += d && d->sceneObject()->activeSelf() ? 1 : 0;
      // The number of digits showing must match the decimal length: a level of 12 needs two, and a
      // missing row shows 0 with one.
      EXPECT_EQ(shown, static_cast<int>(std::to_string(row ? row->LevelNumber() : 0).size())) << "level " << i + 1;
    }
    const auto& item = dialog->PriceItemNode()->Data();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->ItemId(), kTicket);
    // The item shows the tickets held, not the price: 5 in the first three cases.
    EXPECT_EQ(item->Amount(), k.itemShown);
    dialog->Close();
    Frames(20);
  }
  // Holding no ticket at all: the price item shown is the first music price item, empty.
  HoldTickets(0);
  dialog->Open(Song(5), nullptr);
  Frames(20);
  EXPECT_EQ(dialog->PriceItemNode()->Data()->ItemId(), kTicket);
  EXPECT_EQ(dialog->PriceItemNode()->Data()->Amount(), 0);
  EXPECT_FALSE(dialog->AppendButton(0)->enabled());
  dialog->Close();
  Frames(20);
  // The buy button closes the dialog with its result; in the tutorial it cannot be left.
  HoldTickets(5);
  Tarsk::TutorialController::Agent().m_LocalTutorialProgress = static_cast<Tarsk::LOCAL_TUTORIAL_PROGRESS>(5);
  dialog->Open(Song(5), nullptr);
  Frames(20);
  EXPECT_FALSE(dialog->EscapeButton()->enabled());
  EXPECT_TRUE(Grey(dialog->EscapeButton()));
  std::vector<Tarsk::DialogResultCode> closed;
  // Set after Open and before the click, which is early enough because it is used on closing.
  dialog->OnClosedOnce = [&](Tarsk::DialogResultCode code) { closed.push_back(code); };
  dialog->AppendButton(0)->SimulateClick();
  Frames(20);
  EXPECT_TRUE(dialog->IsClosed());
  EXPECT_EQ(closed, std::vector<Tarsk::DialogResultCode>{Tarsk::DialogResultCode::Append_0});
  // Opening and closing the dialog must not leave an input lock behind.
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
}

TEST_F(MusicShopTest, TheResultSelectsTheSongsLiveAndPlaysTheBuySoundOnceOpened) {
  auto* dialog = Dialog<MusicShopBuyResultDialog>("MusicShopBuyResultDialog");
  ASSERT_NE(dialog, nullptr);
  const auto song = Song(5, true);
  // If this id were 0, the check below could pass without a live having been stored.
  ASSERT_NE(song->DefaultLiveId(), 0u);
  dialog->Open(song);
  // Loaded afresh and before a frame has passed, so Open itself must have written the save.
  EXPECT_EQ(Tarsk::Data::SaveData::LiveSaveData::Load().SelectLiveIdOffline, song->DefaultLiveId()) << "stored on the device";
  // The sound belongs to the end of the opening, which needs the frames that follow.
  EXPECT_TRUE(sounds.empty());
  Frames(20);
  EXPECT_TRUE(dialog->IsOpened());
  EXPECT_EQ(sounds, std::vector<std::string>{"Shop_Se_Buy"});
}

TEST_F(MusicShopTest, ThePlayerLocksUntilThePreviewIsReadyAndStopsOnItsButton) {
  auto* player = Shop()->GetComponentInChildren<MusicShopMusicPlayer>(true);
  ASSERT_NE(player, nullptr);
  EXPECT_TRUE(player->BgmPlayOption().isLoop);
  EXPECT_TRUE(player->BgmPlayOption().isCrossFade);
  EXPECT_EQ(player->BgmPlayOption().loopOption, Tarsk::SoundOptions::LoopOption::ForceLoop);
  int done = 0, stopped = 0;
  // No song: only the completion.
  player->Setup(nullptr, true, [&] { ++stopped; }, [&] { ++done; });
  EXPECT_EQ(done, 1);
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
  // Not in play mode neither button shows.
  player->Setup(Song(5), false, [&] { ++stopped; }, [&] { ++done; });
  // Two frames are enough for the preview to load and for its lock to be released.
  Frames(2);
  EXPECT_EQ(done, 2);
  EXPECT_FALSE(Shown(player->PlayButton()));
  EXPECT_FALSE(Shown(player->StopButton()));
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0) << "the lock ends with the preview's load";
  // The same song again: unlike a list row, the player goes through its whole setup, and now the
  // play button shows.
  player->Setup(Song(5), true, [&] { ++stopped; }, [&] { ++done; });
  Frames(2);
  EXPECT_TRUE(Shown(player->PlayButton()));
  EXPECT_FALSE(Shown(player->StopButton()));
  EXPECT_FALSE(player->Movie()->IsVisible());
  // Play: the movie starts, the stop button follows half a second later.
  player->PlayButton()->SimulateClick();
  // Checked without a frame in between, as the click itself hides the button.
  EXPECT_FALSE(Shown(player->PlayButton()));
  // At 60 frames a second, 20 frames are about 0.33 s, short of the 0.5 s delay; another 20 make
  // about 0.67 s, past it.
  Frames(20);
  EXPECT_FALSE(Shown(player->StopButton()));
  Frames(20);
  ASSERT_TRUE(Shown(player->StopButton()));
  player->StopButton()->SimulateClick();
  // The handler given to the latest Setup runs once for the click.
  EXPECT_EQ(stopped, 1);
  EXPECT_TRUE(Shown(player->PlayButton()));
  EXPECT_FALSE(Shown(player->StopButton()));
  EXPECT_FALSE(player->Movie()->IsVisible());
  // A stop before the stop button came keeps it away.
  player->PlayButton()->SimulateClick();
  Frames(10);
  // Called directly because the stop button is not up yet. The 40 frames after it go well past the
  // half second, so only the changed run number can have held the button back.
  player->StopMovie();
  Frames(40);
  EXPECT_FALSE(Shown(player->StopButton()));
}

// ---- pictures ----

class MusicShopPictureTest : public ::Testing::UiPictureTest {
 protected:
  void SetUp() override {
    UiPictureTest::SetUp();
    SetUpShop();
  }
  void TearDown() override {
    TearDownShop();
    UiPictureTest::TearDown();
  }
  // The 40 frames let the rows' staggered entries begin, the fourth after 0.15 s, and the pictures
  // load before anything is drawn.
  Engine::SceneObject* Shop() {
    auto* root = Engine::SceneTemplate::Load("UI/AreaShop/MusicShop")->Instantiate(screen->transform());
    root->GetComponentInChildren<MusicShopScroll>(true)->Create({Song(1, true), Song(5), Song(9), Song(12)}, nullptr);
    root->GetComponentInChildren<MusicShopMusicPlayer>(true)->Setup(Song(5), true, nullptr, nullptr);
    Frames(40);
    return root;
  }
  template <class T>
  T* Dialog(const char* name) {
    // Instantiated under Root() while the shop goes under the screen's transform, so the two can
    // be drawn together.
    return Engine::SceneTemplate::Load(std::string("UI/AreaShop/") + name)->Instantiate(Root())->GetComponent<T>();
  }
};

TEST_P(MusicShopPictureTest, List) {
  Shop();
  EXPECT_TRUE(Matches(Name("music_shop"), Drawn()));
}

TEST_P(MusicShopPictureTest, BuyConfirmation) {
  // Leaves out one shape, so this picture is still compared on the others.
  if (GetParam().name == std::string("tall_2340x1080")) GTEST_SKIP() << "a centred dialog: the wide and 4:3 shapes cover it";
  Shop();
  Dialog<MusicShopBuyConfirmDialog>("MusicShopBuyConfirmDialog")->Open(Song(5), nullptr);
  // Frames for the dialog's opening, so that the picture is not taken halfway through it.
  Frames(30);
  EXPECT_TRUE(Matches(Name("music_shop_confirm"), Drawn()));
}

TEST_P(MusicShopPictureTest, BuyResult) {
  // Runs on a single shape and skips the rest.
  if (GetParam().name != std::string("1920x1080")) GTEST_SKIP() << "a centred dialog: the wide shape covers it";
  Shop();
  Dialog<MusicShopBuyResultDialog>("MusicShopBuyResultDialog")->Open(Song(5, true));
  Frames(30);
  EXPECT_TRUE(Matches(Name("music_shop_result"), Drawn()));
}

// The three picture tests above run once for each screen shape, less the shapes they skip
// themselves.
INSTANTIATE_TEST_SUITE_P(Screens, MusicShopPictureTest, ::Testing::UiPictureScreens(), ::Testing::UiPictureScreenName);

}  // namespace
