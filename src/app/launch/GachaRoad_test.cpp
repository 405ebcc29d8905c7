// A returning player's gacha at the desktop window's default size (1280x720), headless against
// the test peers: the sample game's item lottery drawn from the gacha top, its window of the
// drawn items over the top, and the header the window takes while its icons come in (also
// through the top's reload under it) and gives back afterwards.
#include <gtest/gtest.h>

#include <string>

#include "app/launch/testing/ClientRoadTest.h"
#include "lumeva/gacha/GachaPlayDialog.h"
#include "lumeva/gacha/GachaScene.h"
#include "tarsk/data/managers/MngCurrencyData.h"
#include "tarsk/mst/gacha/LotteryTables.h"
#include "tarsk/network/Protocol.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/dialog/TextDialog.h"
#include "tarsk/ui/shell/MainHeader.h"
#include "tarsk/ui/shell/MainHeaderUserStatus.h"

namespace {

using App::Testing::ClientDriver;
using Lumeva::Scenes::Gacha::GachaPlayDialog;
using Tarsk::SceneType;

// The first component of that type active on the screen, in any loaded scene.
template <class T>
T* FindShown() {
  std::vector<Engine::Scene> all{Engine::SceneManager::KeptScene()};
  for (int i = 0; i < Engine::SceneManager::sceneCount(); ++i) all.push_back(Engine::SceneManager::GetSceneAt(i));
  T* found = nullptr;
  for (const Engine::Scene& scene : all) {
    if (!scene.IsValid()) continue;
    for (Engine::SceneObject* root : scene.GetRootGameObjects())
      root->ForEachInTree(
          [&found](Engine::SceneObject* o) {
            if (found == nullptr && o->activeInHierarchy()) found = o->GetComponent<T>();
          },
          false);
  }
  return found;
}

// What of the header a player can press: its back and menu buttons and the three buttons of
// the user status (stamina, gems, paid gems).
struct HeaderButtons {
  bool back = false, menu = false, stamina = false, gem = false, paidGem = false;
  bool operator==(const HeaderButtons&) const = default;
  static bool Pressable(const Tarsk::ButtonEvent* button) { return button != nullptr && button->isActiveAndEnabled(); }
  static HeaderButtons Now() {
    HeaderButtons now;
    now.back = Pressable(Tarsk::MainHeader::GetBackButton());
    now.menu = Pressable(Tarsk::MainHeader::GetSubMenuButton());
    if (const auto* status = Tarsk::MainHeader::UserStatus()) {
      now.stamina = status->IsLpButtonActiveAndEnabled();
      now.gem = status->IsGemButtonActiveAndEnabled();
      now.paidGem = status->IsPaidGemButtonActiveAndEnabled();
    }
    return now;
  }
};
std::ostream& operator<<(std::ostream& out, const HeaderButtons& h) {
  return out << "back " << h.back << ", menu " << h.menu << ", stamina " << h.stamina << ", gem " << h.gem << ", paid gem " << h.paidGem;
}

class GachaRoad : public App::Testing::WindowRoadTest {};

// The item lottery of the sample game is a player's: flicked to on the gacha top, its ten-draw
// confirmed, the drawn items come in their window (not the card reveal); the header is held
// while the icons come in, and once the window has closed the header is the top's again and
// its back button leads home.
TEST_F(GachaRoad, AnItemDrawShowsItsWindowAndGivesTheHeaderBack) {
  Boot(StartPeers());
  bool leftLoading = true;
  ASSERT_NO_FATAL_FAILURE(ReturningPlayerToHome(leftLoading));
  Tap("MainFooter/Gacha");
  ASSERT_TRUE(Until([] { return SettledOn(SceneType::GachaScene); }, 30)) << Trail();
  auto* topObject = ClientDriver::Find("GachaScene");
  auto* top = topObject ? topObject->GetComponent<Lumeva::GachaScene>() : nullptr;
  ASSERT_NE(top, nullptr);
  const auto itemLottery = [top] {
    const auto& offer = top->SelectedGacha();
    const auto row = offer ? Tarsk::LotteryMstTable::Get(offer->MasterLotteryId()) : nullptr;
    return row && row->Category() == 2;
  };
  for (int i = 0; i < 6 && !itemLottery(); ++i) {
    Tap("Banner/Right");
    ASSERT_TRUE(Until([] { return SettledOn(SceneType::GachaScene); }, 10)) << Trail();
    driver.Run(kSecond);
  }
  ASSERT_TRUE(itemLottery()) << "no item lottery on the gacha top";
  const HeaderButtons onTheTop = HeaderButtons::Now();
  EXPECT_TRUE(onTheTop.back && onTheTop.menu) << onTheTop;
  const auto gemsBefore = Tarsk::MngCurrencyData::TotalGemAmount();

  Tap("Prices/Buy");
  ASSERT_TRUE(Until([] { return ShownIdle("Buttons/Meet"); }, 10)) << Trail();
  const std::size_t userDataBefore = Calls("user_get");
  Tap("Buttons/Meet");
  GachaPlayDialog* dialog = nullptr;
  ASSERT_TRUE(Until([&dialog] { return (dialog = FindShown<GachaPlayDialog>()) != nullptr && dialog->IsOpened(); }, 30)) << Trail();
  Engine::Ref<GachaPlayDialog> window(dialog);
  EXPECT_EQ(Tarsk::SceneController::TopSceneType(), SceneType::GachaScene) << "an item draw plays no reveal";
  // The first price button is the ten-draw: ten items, one in each slot.
  EXPECT_EQ(Tarsk::MngCurrencyData::TotalGemAmount(), gemsBefore - 1000);
  ASSERT_EQ(dialog->DataLength(), 10);
  for (int i = 0; i < 10; ++i) EXPECT_TRUE(dialog->Items()[i]->sceneObject()->activeSelf()) << i;
  // The header is held while the icons come in (the stamina button is never greyed out).
  HeaderButtons held;
  held.stamina = onTheTop.stamina;
  if (!dialog->IsFinishAnimation()) EXPECT_EQ(HeaderButtons::Now(), held);
  // The window's opening reloads the top (its offers, then the user data); the answers come in
  // before the icons have, and the header stays held.
  ASSERT_TRUE(Until([&] { return Calls("user_get") > userDataBefore && Tarsk::Protocol::Engine().QueueCount() == 0; }, 10)) << Trail();
  driver.Run(2);
  ASSERT_TRUE(window && !window->IsFinishAnimation()) << "the reload was answered only after the icons came in";
  EXPECT_EQ(HeaderButtons::Now(), held);
  EXPECT_EQ(FindShown<Tarsk::TextDialogObject>(), nullptr) << "no dialog over the window";
  ASSERT_TRUE(Until([&window] { return window && window->IsFinishAnimation() && ClientDriver::Idle(); }, 10)) << Trail();
  EXPECT_EQ(HeaderButtons::Now(), onTheTop);

  Tap(window->CloseButton()->sceneObject(), "the item window's close button");
  ASSERT_TRUE(Until([&window] { return !window && SettledOn(SceneType::GachaScene); }, 10)) << Trail();
  EXPECT_EQ(HeaderButtons::Now(), onTheTop);
  Tap(Tarsk::MainHeader::GetBackButton()->sceneObject(), "the header's back button");
  ASSERT_TRUE(Until([] { return SettledOn(SceneType::HomeScene); }, 30)) << Trail();
  EXPECT_TRUE(peers->api->Problems().empty()) << Trail();
}

}  // namespace
