// The buy road of the music shop against the game server: the confirmation's buy button, the
// music manager's request, the song unlocked and the tickets taken, and a song the player
// cannot afford refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Application.h"
#include "engine/SceneObject.h"
#include "engine/templates/SceneTemplate.h"
#include "fenlow/runtime/CoroutineManager.h"
#include "fenlow/runtime/RoutineManager.h"
#include "lumeva/areashop/MusicShop.h"
#include "lumeva/areashop/testing/ShopContent.h"
#include "tarsk/data/managers/MngItemData.h"
#include "tarsk/data/managers/MngLoginData.h"
#include "tarsk/data/managers/MngMusicData.h"
#include "tarsk/data/managers/testing/ManagerTest.h"
#include "tarsk/system/InputManager.h"

namespace {

namespace fs = std::filesystem;
using namespace Tarsk::Scenes::AreaShop;
using Tarsk::MngItemData;
using Tarsk::MngMusicData;
using Tarsk::Scenes::AreaShop::Testing::kTicket;

// The shipped game with one more song for sale: song 9 for 50 tickets (a new player has 10).
constexpr const char* kServerPrices = "master_music_id,consume_type,value,amount,priority,master_release_label_id\n"
                                      "5,ITEM,40,3,1,1\n9,ITEM,40,50,2,1\n";

// Gives the tests a server peer with its own content folder and a logged-in player, so a purchase
// runs through the request and its answer.
class MusicShopBuyTest : public Tarsk::ManagerTesting::ManagerTest {
 protected:
  void SetUp() override {
    ManagerTest::SetUp();
    // The managers for routines, coroutines and input come up before the tables and requests.
    Fenlow::RoutineManager::Construct();
    Fenlow::CoroutineManager::Construct();
    Tarsk::InputManager::Construct();
    Tarsk::Scenes::AreaShop::Testing::LoadShopTables();
    // The client's price table gets the same text that the server's folder gets below, so both
    // sides agree on what a song costs.
    ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::MusicShopPriceMstTable>(kServerPrices));
    ::Testing::UseTemplateFolder(LUMEVA_UI_BUILT);
    ::Testing::CopyArt(fs::path(LUMEVA_UI_BUILT) / "UI/AreaShop", "UI/AreaShop", ".png");
    // The server reads a copy under the test's data path, so the price file can be replaced
    // without touching the shipped content.
    const fs::path content = fs::path(Engine::Application::persistentDataPath()) / "shop_content";
    fs::create_directories(content / "mst");
    for (const auto& f : fs::directory_iterator(fs::path(LUMEVA_CONTENT_DIR) / "mst"))
      if (f.path().extension() == ".csv") fs::copy_file(f.path(), content / "mst" / f.path().filename(), fs::copy_options::overwrite_existing);
    // Written after the copy loop; written before it, a shipped file of the same name would
    // overwrite it.
    std::ofstream(content / "mst" / "music_shop_price.csv") << kServerPrices;
    UseContentPeer(content.string());
    MngMusicData::Init();
    MngMusicData::CreateWithMst();
    MngItemData::Init();
    bool loaded = false;
    // The player's items and songs come from the server's answer, so the tests may count on them
    // only after this wait.
    Tarsk::MngLoginData::SendGetUserData([&] { loaded = true; });
    ASSERT_TRUE(RunUntil([&] { return loaded; }));
    ASSERT_TRUE(Settle());
  }
  void TearDown() override {
    // The item manager is shared between tests; emptying it keeps these tickets out of the next
    // one.
    MngItemData::Init();
    ManagerTest::TearDown();
  }
  std::int32_t Tickets() const { return MngItemData::GetItemAmount(kTicket); }
};

TEST_F(MusicShopBuyTest, BuyingFromTheConfirmationUnlocksTheSongAndTakesItsPrice) {
  // The starting state is checked first: 10 tickets, song 5 still locked and song 1 already held,
  // so the later changes can only come from the purchase.
  ASSERT_EQ(Tickets(), 10);
  ASSERT_FALSE(MngMusicData::IsMusicUnlocked(5));
  ASSERT_TRUE(MngMusicData::IsMusicUnlocked(1));
  auto* canvas = Engine::SceneObject::CreateUI("Canvas");
  auto* dialog = Engine::SceneTemplate::Load("UI/AreaShop/MusicShopBuyConfirmDialog")
                     ->Instantiate(canvas->transform())
                     ->GetComponent<MusicShopBuyConfirmDialog>();
  ASSERT_NE(dialog, nullptr);
  const SongRef song = MngMusicData::GetMusicData(5);
  dialog->Open(song, nullptr);
  Frames(20);
  // 10 held less the price of 3; nothing has been bought yet, this is the dialog's forecast.
  EXPECT_EQ(dialog->RemainingText(), "7");
  // The host's answer to the buy button: the music manager's request.
  int bought = 0, failed = 0;
  // Stands in for BindBuyRequests, so the dialog and the request are tested without the list.
  dialog->OnClosedOnce = [&](Tarsk::DialogResultCode code) {
    if (code != Tarsk::DialogResultCode::Append_0) return;
    MngMusicData::SendMusicBuy(song->MusicId(), [&] { ++bought; }, [&](Tarsk::RESULT_CODE) { ++failed; });
  };
  dialog->AppendButton(0)->SimulateClick();
  // Waits for either outcome, so a refusal ends the wait at once and shows up in the counts below.
  ASSERT_TRUE(RunUntil([&] { return bought + failed > 0; }));
  ASSERT_TRUE(Settle());
  EXPECT_EQ(bought, 1);
  EXPECT_EQ(failed, 0);
  EXPECT_EQ(LastBody("music_buy"), R"({"master_music_id":5})");
  EXPECT_TRUE(MngMusicData::IsMusicUnlocked(5));
  // The server took the price: the player's items as it answers them next.
  bool loaded = false;
  // The data is fetched again so that the ticket count is the server's and not a local guess: 10 -
  // 3 = 7.
  Tarsk::MngLoginData::SendGetUserData([&] { loaded = true; });
  ASSERT_TRUE(RunUntil([&] { return loaded; }));
  EXPECT_EQ(Tickets(), 7);
  EXPECT_TRUE(MngMusicData::IsMusicUnlocked(5));
  // A song already held is not asked for again.
  const auto requests = Routes().size();
  // No frames run between this call and the checks: success is reported within the call itself,
  // and the unchanged route count shows that no request went out.
  MngMusicData::SendMusicBuy(5, [&] { ++bought; });
  EXPECT_EQ(bought, 2);
  EXPECT_EQ(Routes().size(), requests);
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
}

// The list's buy button, bound as the host binds it: the confirmation, the request, the result,
// and the row sold out, with no input lock left.
TEST_F(MusicShopBuyTest, TheListsBuyButtonLeadsThroughTheConfirmationToTheBoughtSong) {
  // The list, the confirmation and the result stand under one canvas as separate templates, joined
  // only by BindBuyRequests.
  auto* canvas = Engine::SceneObject::CreateUI("Canvas");
  auto* list = Engine::SceneTemplate::Load("UI/AreaShop/MusicShop")
                   ->Instantiate(canvas->transform())
                   ->GetComponentInChildren<MusicShopScroll>(true);
  auto* confirm = Engine::SceneTemplate::Load("UI/AreaShop/MusicShopBuyConfirmDialog")
                      ->Instantiate(canvas->transform())
                      ->GetComponent<MusicShopBuyConfirmDialog>();
  auto* result = Engine::SceneTemplate::Load("UI/AreaShop/MusicShopBuyResultDialog")
                     ->Instantiate(canvas->transform())
                     ->GetComponent<MusicShopBuyResultDialog>();
  ASSERT_TRUE(list && confirm && result);
  BindBuyRequests(*list, *confirm, *result);
  // Song 5 is second, so its row is at index 1; song 1 is already held.
  list->Create({MngMusicData::GetMusicData(1), MngMusicData::GetMusicData(5)}, nullptr);
  Frames(5);
  auto* row = list->ItemOf(1);
  ASSERT_NE(row, nullptr);
  // The button has to be showing before the click, since 10 tickets cover the price of 3.
  ASSERT_TRUE(row->BuyButton()->sceneObject()->activeSelf());
  row->BuyButton()->SimulateClick();
  Frames(20);
  ASSERT_TRUE(confirm->IsOpened());
  EXPECT_EQ(confirm->RemainingText(), "7");
  EXPECT_EQ(LastBody("music_buy"), "");  // nothing is asked before the confirmation
  confirm->AppendButton(0)->SimulateClick();
  // The result opens from the success handler alone, so waiting for it also proves that the
  // request was answered.
  ASSERT_TRUE(RunUntil([&] { return result->IsOpened(); }));
  ASSERT_TRUE(Settle());
  EXPECT_EQ(LastBody("music_buy"), R"({"master_music_id":5})");
  EXPECT_TRUE(MngMusicData::IsMusicUnlocked(5));
  EXPECT_FALSE(row->BuyButton()->sceneObject()->activeSelf());  // the row is sold out now
  // Counts the lock BindBuyRequests took for the request; a path that kept it would leave the
  // screen blocked.
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
}

TEST_F(MusicShopBuyTest, ASongThePlayerCannotAffordIsRefusedAndNothingIsTaken) {
  int bought = 0;
  std::vector<Tarsk::RESULT_CODE> errors;
  // Sent directly, because the confirmation would keep its buy button off: song 9 costs 50 and the
  // player holds 10.
  MngMusicData::SendMusicBuy(9, [&] { ++bought; }, [&](Tarsk::RESULT_CODE code) { errors.push_back(code); });
  ASSERT_TRUE(RunUntil([&] { return !errors.empty() || bought > 0; }));
  ASSERT_TRUE(Settle());
  EXPECT_EQ(bought, 0);
  // The codes are collected in a list, so a second call of the error handler would fail this check
  // too.
  EXPECT_EQ(errors, std::vector<Tarsk::RESULT_CODE>{Tarsk::RESULT_CODE::ERROR_ITEM_SHORTAGE});
  EXPECT_FALSE(MngMusicData::IsMusicUnlocked(9));
  bool loaded = false;
  // Fetched again to show that the refusal left the server's count at 10 as well.
  Tarsk::MngLoginData::SendGetUserData([&] { loaded = true; });
  ASSERT_TRUE(RunUntil([&] { return loaded; }));
  EXPECT_EQ(Tickets(), 10);
}

}  // namespace
