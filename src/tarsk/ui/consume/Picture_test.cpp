// Pictures of the consume dialog's execute and shortage variants from its template and art,
// drawn by the software rasterizer at 1920 x 1080, 1440 x 1080 (4:3) and 2340 x 1080.
#include <gtest/gtest.h>

#include "tarsk/data/model/ShopItemData.h"
#include "tarsk/data/model/testing/HeldAmountsTesting.h"
#include "tarsk/ui/consume/ConsumeDialog.h"
#include "tarsk/ui/consume/testing/ConsumeDialogTesting.h"
#include "tarsk/ui/testing/UiPictureTest.h"

namespace {

using namespace Tarsk;

// The test parameter comes from UiPictureScreens, so each TEST_P below runs once per screen. The
// dialog object, the held amounts and the sprite source are set through static calls, so SetUp
// puts them in place again for each test.
class ConsumePictureTest : public Testing::UiPictureTest {
 protected:
  void SetUp() override {
    UiPictureTest::SetUp();
    // A failed ASSERT_TRUE leaves SetUp at once and gtest skips the test body, so no test uses
    // held while it is null. TearDown still runs.
    ASSERT_TRUE(Testing::LoadConsumeRows());
    Testing::UsePeripheryTemplates();
    SpriteLoader::SetSource(std::make_shared<Testing::PeripheryArtSource>());
    held = ModelTesting::SettableHeldAmounts::Install();
    auto* o = Engine::SceneTemplate::Load("periphery/ConsumeDialog")->Instantiate(screen->transform());
    o->SetActive(false);
    o->GetComponent<ConsumeDialogObject>()->Initialize();
  }
  void TearDown() override {
    // Both statics are cleared before the base class tears down, so neither refers to this test's
    // objects afterwards.
    ConsumeDialog::SetObject(nullptr);
    HeldAmounts::Set(nullptr);
    UiPictureTest::TearDown();
  }
  std::shared_ptr<ModelTesting::SettableHeldAmounts> held;
};

TEST_P(ConsumePictureTest, ExecuteVariant) {
  // 12500 held against a price of 3000 leaves 9500, so the payment is covered.
  held->totalGem = 12500;
  held->chargeGem = 2500;
  ConsumeDialog::Open("GachaConfirm", Testing::Payment(CONSUME_TYPE::GEM, 3000), nullptr, nullptr);
  Frames(4);
  EXPECT_TRUE(Matches(Name("consume_execute"), Drawn()));
}

TEST_P(ConsumePictureTest, ShortageVariant) {
  // 1300 held is 1700 short of the price of 3000.
  held->totalGem = 1300;
  held->chargeGem = 100;
  ConsumeDialog::Open("GachaConfirm", Testing::Payment(CONSUME_TYPE::GEM, 3000), nullptr, nullptr);
  Frames(4);
  EXPECT_TRUE(Matches(Name("consume_shortage"), Drawn()));
}

TEST_P(ConsumePictureTest, PackVariant) {
  held->totalGem = 5000;
  // Row 1 costs 3000 GEM, the same as the payment below, and its reward id 10 has three item rows.
  ShopItemData pack(ShopItemMstTable::Get(1u));
  ConsumeDialog::OpenFromPackItemDialog(Testing::Payment(CONSUME_TYPE::GEM, 3000), pack, nullptr, nullptr);
  Frames(4);
  EXPECT_TRUE(Matches(Name("consume_pack"), Drawn()));
}

INSTANTIATE_TEST_SUITE_P(Screens, ConsumePictureTest, Testing::UiPictureScreens(), Testing::UiPictureScreenName);

}  // namespace
