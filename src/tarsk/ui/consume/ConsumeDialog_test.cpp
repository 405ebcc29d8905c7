/*
 * Drives the dialog through its static facade, the way a screen would, and reads the result from
 * the labels and active flags of the real template. The fixture loads the table rows, installs
 * settable holdings and registers a fresh dialog for each test, so no label or handler carries
 * over between tests. A typical test sets the holdings, opens a variant, runs a few frames so that
 * opening can finish, and then checks. Shortages and button presses are tables of cases, while the
 * remaining tests cover packs, reopening, web pages, button pictures and the facade without a
 * dialog.
 */
#include "tarsk/ui/consume/ConsumeDialog.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/layout/HorizontalOrVerticalLayoutGroup.h"
#include "tarsk/data/model/ShopItemData.h"
#include "tarsk/data/model/testing/HeldAmountsTesting.h"
#include "tarsk/masterdata/UrlMstTable.h"
#include "tarsk/ui/consume/testing/ConsumeDialogTesting.h"
#include "tarsk/ui/dialog/testing/DialogTest.h"

namespace {

using namespace Tarsk;
using Testing::Payment;

class ConsumeDialogTest : public Testing::DialogTest {
 protected:
  // Builds the dialog from its template under the test canvas. The rows and art source are in
  // place before the template is instantiated, and Initialize is called by hand to register the
  // dialog with the facade.
  void SetUp() override {
    DialogTest::SetUp();
    // Storing the address in a volatile is a use the optimiser must keep, so the layout group
    // stays referenced by the test binary.
    [[maybe_unused]] volatile auto keep = &Engine::HorizontalLayoutGroup::setSpacing;
    // A failed assertion here ends SetUp, and GoogleTest then skips the test body, so no test runs
    // with a null dialog.
    ASSERT_TRUE(Testing::LoadConsumeRows());
    Testing::UsePeripheryTemplates();
    SpriteLoader::SetSource(std::make_shared<Testing::PeripheryArtSource>());
    held = ModelTesting::SettableHeldAmounts::Install();
    auto* o = Engine::SceneTemplate::Load("periphery/ConsumeDialog")->Instantiate(canvas->transform());
    o->SetActive(false);
    dialog = o->GetComponent<ConsumeDialogObject>();
    dialog->Initialize();
  }
  void TearDown() override {
    // The facade's slot and the holdings are static and outlive the fixture. Both are emptied
    // before the base class tears down, so the next test starts without them.
    ConsumeDialog::SetObject(nullptr);
    HeldAmounts::Set(nullptr);
    DialogTest::TearDown();
  }
  // The total holds both kinds, because the dialog derives the free gems as total minus paid:
  // Gems(100, 50) stores 150 and 50.
  void Gems(std::int64_t free, std::int64_t paid) {
    held->totalGem = free + paid;
    held->chargeGem = paid;
  }
  // Reads the object's own flag and not its parents', so a label can count as shown under a hidden
  // root. An unbound reference counts as not shown.
  static bool Shown(const Engine::Ref<Engine::SceneObject>& o) { return o && o->activeSelf(); }
  template <class T>
  static bool Shown(const Engine::Ref<T>& c) {
    return c && c->sceneObject()->activeSelf();
  }
  static std::string Red(const std::string& text) { return "<color=#E0457B>" + text + "</color>"; }

  std::shared_ptr<ModelTesting::SettableHeldAmounts> held;
  ConsumeDialogObject* dialog = nullptr;
};

// The price of 120 is more than the 100 free gems but within the 150 held in total, so no shortage
// is reported and 30 remain.
TEST_F(ConsumeDialogTest, EnoughGemsOpenTheExecuteVariant) {
  Gems(100, 50);
  ConsumeDialog::Open("GachaConfirm", Payment(CONSUME_TYPE::GEM, 120), nullptr, nullptr);
  Frames(3);
  ASSERT_TRUE(dialog->IsOpened());
  EXPECT_EQ(dialog->m_title->GetText(), "ガチャ確認");
  EXPECT_EQ(dialog->m_mainText->GetText(), "ジュエルを120個使って\nスターガチャを10回引きますか？");
  EXPECT_EQ(dialog->m_beforeValueText->GetText(), "150");
  EXPECT_EQ(dialog->m_afterValueText->GetText(), "30");
  EXPECT_EQ(dialog->m_name->GetText(), "ジュエル");
  EXPECT_TRUE(Shown(dialog->m_executeRoot));
  EXPECT_FALSE(Shown(dialog->m_PackItemUI));
  EXPECT_TRUE(Shown(dialog->m_medalText));
  EXPECT_EQ(dialog->m_medalText->GetText(), "※無償ジュエルから優先して消費されます");
  EXPECT_EQ(dialog->m_buttonTexts[0]->GetText(), "キャンセル");
  EXPECT_EQ(dialog->m_buttonTexts[1]->GetText(), "OK");
  for (const auto& caution : dialog->m_cautionButtons) EXPECT_TRUE(Shown(caution));
}

// One shortage: holdings and price, then the expected title, blocks and four gem labels. An empty
// string means that the dialog does not write that label, which is still blank because the
// template is new.
struct LackCase {
  const char* name;
  CONSUME_TYPE type;
  std::int64_t free, paid, price;
  const char* title;
  bool gemBlock, chargeBlock;
  const char* freeBefore;
  const char* freeAfter;
  const char* paidBefore;
  const char* paidAfter;
};

class ConsumeLackTest : public ConsumeDialogTest, public testing::WithParamInterface<LackCase> {};

TEST_P(ConsumeLackTest, ShortageShowsTheSplitOverFreeAndPaidGems) {
  const auto& c = GetParam();
  Gems(c.free, c.paid);
  // The free column doubles as the item count, which matters to the ITEM case alone: 2 held
  // against a price of 5.
  held->items[1] = c.free;
  // The id given here does not decide the texts. On a shortage Open switches to a shortage row,
  // which is why the titles below speak of too few and button 1 leads to the shop.
  ConsumeDialog::Open("GachaConfirm", Payment(c.type, c.price, 1), nullptr, nullptr);
  Frames(3);
  ASSERT_TRUE(dialog->IsOpened());
  EXPECT_EQ(dialog->m_title->GetText(), c.title);
  EXPECT_FALSE(Shown(dialog->m_executeRoot));
  EXPECT_TRUE(Shown(dialog->m_mainText));
  EXPECT_EQ(Shown(dialog->m_HaveValueObj), c.gemBlock);
  EXPECT_EQ(Shown(dialog->m_ChargeValueObj), c.chargeBlock);
  EXPECT_EQ(dialog->m_FreeHaveBeforeNumText->GetText(), c.freeBefore);
  EXPECT_EQ(dialog->m_FreeHaveAfterNumText->GetText(), c.freeAfter);
  EXPECT_EQ(dialog->m_ChargeHaveBeforeNumText->GetText(), c.paidBefore);
  EXPECT_EQ(dialog->m_ChargHaveAfterNumText->GetText(), c.paidAfter);
  EXPECT_EQ(dialog->m_buttonTexts[1]->GetText(), "ショップへ");
}

// In the first case 110 gems face a price of 120, so free ends at -10 and paid at 0. The second
// does the same with 2,200 against 3,000 to bring in the separators. In the third, 5000 free gems
// do not help a price in paid gems: 1200 - 1500 is -300, written without separators. The item case
// leaves all four gem labels blank.
INSTANTIATE_TEST_SUITE_P(
    Shortages, ConsumeLackTest,
    testing::Values(
        LackCase{"FreeAndPaidRunOut", CONSUME_TYPE::GEM, 100, 10, 120, "ジュエルが足りません", true, false, "100",
                 "<color=#E0457B>-10</color>", "10", "<color=#E0457B>0</color>"},
        LackCase{"Separators", CONSUME_TYPE::GEM, 1200, 1000, 3000, "ジュエルが足りません", true, false, "1,200",
                 "<color=#E0457B>-800</color>", "1,000", "<color=#E0457B>0</color>"},
        LackCase{"PaidOnlyPlainNumbers", CONSUME_TYPE::CHARGE_GEM, 5000, 1200, 1500, "有償ジュエルが足りません", false,
                 true, "", "", "1200", "<color=#E0457B>-300</color>"},
        LackCase{"Item", CONSUME_TYPE::ITEM, 2, 0, 5, "スタミナドリンクが足りません", false, false, "", "", "", ""}),
    [](const testing::TestParamInfo<LackCase>& info) { return std::string(info.param.name); });

// The gem notice and the caution buttons depend on the type of the price alone, so an item price
// hides them in the shortage layout too.
TEST_F(ConsumeDialogTest, ItemShortageNamesTheItemAndHasNoGemNotes) {
  held->items[1] = 2;
  ConsumeDialog::Open("GachaConfirm", Payment(CONSUME_TYPE::ITEM, 5, 1), nullptr, nullptr);
  Frames(3);
  EXPECT_EQ(dialog->m_mainText->GetText(), "スタミナドリンクが不足しています。");
  EXPECT_FALSE(Shown(dialog->m_medalText));
  for (const auto& caution : dialog->m_cautionButtons) EXPECT_FALSE(Shown(caution));
}

// A way of closing the dialog and how often each callback should run. In each case exactly one of
// the three counters ends at 1.
struct ButtonCase {
  const char* name;
  bool lack;
  int button;  // 0, 1, or -1 for the back key
  int clicks;
  int executed, cancelled, callerClosed;
};

class ConsumeButtonTest : public ConsumeDialogTest, public testing::WithParamInterface<ButtonCase> {};

TEST_P(ConsumeButtonTest, CallbackRunsOnceAfterTheCloseAnimation) {
  const auto& c = GetParam();
  // 10 gems are short of the price of 120 and lead to the shortage layout; 1000 are enough for the
  // ordinary one.
  Gems(c.lack ? 10 : 1000, 0);
  int executed = 0, cancelled = 0, callerClosed = 0;
  ConsumeDialog::Open("GachaConfirm", Payment(CONSUME_TYPE::GEM, 120), [&] { ++executed; }, [&] { ++cancelled; });
  // Set after Open and before any press. A button press replaces it with its own callback, so it
  // survives for the back key alone.
  ConsumeDialog::OnClosedOnce([&](DialogResultCode) { ++callerClosed; });
  Frames(3);
  ASSERT_TRUE(dialog->IsOpened());
  // No frame runs between the clicks, so the second one arrives while the dialog is still closing.
  for (int i = 0; i < c.clicks; ++i) {
    if (c.button < 0) shell->OnBackKey();
    else dialog->m_buttons[static_cast<std::size_t>(c.button)]->SimulateClick();
  }
  Frames(3);
  EXPECT_TRUE(dialog->IsClosed());
  EXPECT_EQ(executed, c.executed);
  EXPECT_EQ(cancelled, c.cancelled);
  EXPECT_EQ(callerClosed, c.callerClosed);
}

// The double clicks check that confirming works once per opening. In the shortage cases the caller
// supplies its own action, so the step to the shop scene is not used.
INSTANTIATE_TEST_SUITE_P(Buttons, ConsumeButtonTest,
                         testing::Values(ButtonCase{"Execute", false, 1, 1, 1, 0, 0},
                                         ButtonCase{"ExecuteTwice", false, 1, 2, 1, 0, 0},
                                         ButtonCase{"Cancel", false, 0, 1, 0, 1, 0},
                                         ButtonCase{"BackKey", false, -1, 1, 0, 0, 1},
                                         ButtonCase{"LackYesRunsTheCallersAction", true, 1, 2, 1, 0, 0},
                                         ButtonCase{"LackCancel", true, 0, 1, 0, 1, 0}),
                         [](const testing::TestParamInfo<ButtonCase>& info) { return std::string(info.param.name); });

// A row of one button: a tap anywhere on the panel presses it. With two buttons the touch
// area is hidden and a tap beside the buttons does nothing.
TEST_F(ConsumeDialogTest, AOneButtonRowClosesOnAPanelTap) {
  Gems(1000, 0);
  int executed = 0, cancelled = 0;
  ConsumeDialog::Open("GachaConfirm", Payment(CONSUME_TYPE::GEM, 120), [&] { ++executed; }, [&] { ++cancelled; });
  Frames(3);
  ASSERT_TRUE(dialog->IsOpened());
  // The middle of the message is a point on the panel away from the buttons.
  TapAt(ScreenMiddle(dialog->m_mainText.Get()));
  Frames(3);
  EXPECT_TRUE(dialog->IsOpened());
  // Neither counter can go below zero, so a sum of zero proves that neither callback ran.
  EXPECT_EQ(executed + cancelled, 0);
  dialog->m_buttons[0]->SimulateClick();
  Frames(3);
  ASSERT_TRUE(dialog->IsClosed());
  // The press on slot 0 above has already counted one cancel; starting from zero makes the next
  // check exact.
  cancelled = 0;
  ConsumeDialog::Open("ConsumeNotice", Payment(CONSUME_TYPE::GEM, 120), [&] { ++executed; }, [&] { ++cancelled; });
  Frames(3);
  ASSERT_TRUE(dialog->IsOpened());
  // The dialog hides the slot through m_buttonImages. Looking at it through m_buttons also checks
  // that the two lists refer to the same button.
  EXPECT_FALSE(Shown(dialog->m_buttons[1]));
  // The same tap as before now closes the dialog. Slot 0 is the visible one, so the tap counts as
  // cancel and not as confirm.
  TapAt(ScreenMiddle(dialog->m_mainText.Get()));
  Frames(3);
  EXPECT_TRUE(dialog->IsClosed());
  EXPECT_EQ(cancelled, 1);
  EXPECT_EQ(executed, 0);
}

TEST_F(ConsumeDialogTest, PackListsItsRewardsAndACopyOfTheHoldings) {
  Gems(5000, 0);
  ShopItemData pack(ShopItemMstTable::Get(1u));
  ConsumeDialog::OpenFromPackItemDialog(Payment(CONSUME_TYPE::GEM, 3000), pack, nullptr, nullptr);
  Frames(3);
  ASSERT_TRUE(dialog->IsOpened());
  EXPECT_EQ(dialog->m_title->GetText(), "スタートダッシュパック");
  EXPECT_EQ(dialog->m_PackItemText->GetText(), "ジュエルを3000個使って購入しますか？");
  EXPECT_TRUE(Shown(dialog->m_PackItemUI));
  EXPECT_FALSE(Shown(dialog->m_mainText));
  // Hidden even though the price is in gems: the pack layout turns the notice off again after the
  // shared setup has shown it.
  EXPECT_FALSE(Shown(dialog->m_medalText));
  ASSERT_EQ(dialog->m_ItemListParent->childCount(), 3);
  const char* labels[] = {"スタミナドリンク ×5", "ライブチケット ×3", "ガチャチケット ×10"};
  for (int i = 0; i < 3; ++i) {
    auto* row = dialog->m_ItemListParent->GetChild(i)->sceneObject();
    EXPECT_TRUE(row->activeSelf());
    EXPECT_EQ(row->GetComponent<ConsumeDialogPackItem>()->Label()->GetText(), labels[i]);
  }
  // The copy is made once the icon has loaded, so this also shows that the load finished within
  // the frames above.
  ASSERT_EQ(dialog->m_PackRunMedalParent->childCount(), 1);
  EXPECT_TRUE(dialog->m_PackRunMedalParent->GetChild(0)->sceneObject()->activeSelf());
  for (const auto& caution : dialog->m_cautionButtons) EXPECT_TRUE(Shown(caution));
  ConsumeDialog::Close();
  Frames(3);
  ShopItemData single(ShopItemMstTable::Get(2u));
  ConsumeDialog::OpenFromPackItemDialog(Payment(CONSUME_TYPE::GEM, 500), single, nullptr, nullptr);
  Frames(3);
  // One row and not four: the three rows of the first pack were destroyed before the second pack
  // was filled in. The holdings copy is replaced in the same way.
  EXPECT_EQ(dialog->m_ItemListParent->childCount(), 1);
  EXPECT_EQ(dialog->m_PackRunMedalParent->childCount(), 1);
}

// Goes from the pack layout to the ordinary one, which must remove the cloned rows and swap the
// visible roots.
TEST_F(ConsumeDialogTest, ReopeningClearsTheEarlierVariant) {
  Gems(5000, 0);
  ShopItemData pack(ShopItemMstTable::Get(1u));
  ConsumeDialog::OpenFromPackItemDialog(Payment(CONSUME_TYPE::GEM, 3000), pack, nullptr, nullptr);
  Frames(3);
  ConsumeDialog::Close();
  Frames(3);
  int executed = 0;
  ConsumeDialog::Open("GachaConfirm", Payment(CONSUME_TYPE::GEM, 120), [&] { ++executed; }, nullptr);
  Frames(3);
  EXPECT_EQ(dialog->m_ItemListParent->childCount(), 0);
  EXPECT_EQ(dialog->m_PackRunMedalParent->childCount(), 0);
  EXPECT_FALSE(Shown(dialog->m_PackItemUI));
  EXPECT_TRUE(Shown(dialog->m_executeRoot));
  // The pack set its own handlers on this button with empty callbacks. A count of 1 shows that the
  // second opening replaced them and that the one-time click is armed again.
  dialog->m_buttons[1]->SimulateClick();
  Frames(3);
  EXPECT_EQ(executed, 1);
}

// A paid price's caution buttons open the shop's note pages in the dialog's own web view, each
// under its title.
TEST_F(ConsumeDialogTest, TheCautionButtonsOpenTheNotePagesUnderTheirTitles) {
  ASSERT_TRUE(MstTesting::WriteAndLoad<UrlMstTable>(
      "id,url,master_release_label_id\nGemShop_SpecifiedCommercialTransactions,https://notes.example/sct,1\n"
      "GemShop_FundSettlement,https://notes.example/fund,1\n"));
  ASSERT_TRUE(MstTesting::WriteAndLoad<TextMstTable>(
      "id,text_ja,text_en,master_release_label_id\nGemShop_SpecifiedCommercialTransactions_DialogTitle,特定商取引法,Notice,1\n"
      "GemShop_FundSettlement_DialogTitle,資金決済法,Fund,1\n"));
  Gems(100, 50);
  const struct {
    std::size_t button;
    const char *url, *title;
  } cases[] = {{0, "https://notes.example/sct", "特定商取引法"}, {1, "https://notes.example/fund", "資金決済法"}};
  // Each page gets a new opening of the dialog, so the second case does not depend on what the
  // first left open.
  for (const auto& c : cases) {
    ConsumeDialog::Open("GachaConfirm", Payment(CONSUME_TYPE::GEM, 120), nullptr, nullptr);
    Frames(3);
    ASSERT_TRUE(dialog->IsOpened());
    WebViewDialog* web = dialog->m_WebViewDialog.Get();
    ASSERT_NE(web, nullptr) << "the template binds its web view";
    dialog->m_cautionButtons[c.button]->SimulateClick();
    Frames(3);
    EXPECT_TRUE(web->IsOpened()) << c.button;
    EXPECT_EQ(web->Url(), c.url);
    // Found by its path inside the template, so renaming either node there fails the check below.
    Engine::Transform* title = web->transform()->Find("Panel/Title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->sceneObject()->GetComponent<TextMeshUI>()->GetText(), c.title);
    // The web view is closed before the dialog that owns the button, and the frames let both
    // finish before the next opening.
    web->Close();
    ConsumeDialog::Close();
    Frames(30);
  }
}

// The shipped dialog's buttons take their looks from its caching atlas of the button pictures by
// the button rows' sprite names, slot by slot as the row orders them, once per name.
TEST_F(ConsumeDialogTest, TheButtonLooksComeFromTheShippedButtonAtlasByTheRowsSpriteNames) {
  auto* cache = dialog->sceneObject()->GetComponent<CachingSpriteAtlas>();
  ASSERT_NE(cache, nullptr);
  // Two rows with the same buttons in opposite order. If the pictures were tied to the slot and
  // not to the row, the second one would fail.
  ASSERT_TRUE(MstTesting::WriteAndLoad<DialogMstTable>("id,title,message,button_id,master_release_label_id\n"
                                                      "GachaConfirm,確認,使いますか？,[CancelButton/OkButton],1\n"
                                                      "Swapped,確認,使いますか？,[OkButton/CancelButton],1\n"));
  Gems(1000, 0);
  struct Case {
    const char* dialogId;
    const char* slot0;
    const char* slot1;
  };
  for (const Case c : {Case{"GachaConfirm", "btn_gray", "btn_pink"}, Case{"Swapped", "btn_pink", "btn_gray"}}) {
    ConsumeDialog::Open(c.dialogId, Payment(CONSUME_TYPE::GEM, 120), nullptr, nullptr);
    Frames(3);
    ASSERT_TRUE(dialog->IsOpened()) << c.dialogId;
    for (const auto& [slot, name] : {std::pair{0, c.slot0}, std::pair{1, c.slot1}}) {
      Engine::Sprite* look = dialog->m_buttonImages[static_cast<std::size_t>(slot)]->sprite();
      ASSERT_NE(look, nullptr) << c.dialogId << " " << slot;
      // Compares pointers, not just names: the button must show the very sprite that the dialog's
      // own atlas hands out.
      EXPECT_EQ(look, cache->GetSprite(name)) << c.dialogId << " " << slot;
      EXPECT_EQ(look->name(), name);
      EXPECT_GT(look->rect().width, 4.0f) << "the shipped picture";
    }
    dialog->m_buttons[0]->SimulateClick();
    Frames(30);
  }
  // One atlas request per sprite name, kept for the dialog's life.
  EXPECT_EQ(cache->AtlasRequests(), 2);
}

// With no object registered, the setters drop their callbacks, Open returns before it looks at the
// holdings, and Close does nothing. The dialog itself still exists under the canvas, so its state
// can be read at the end.
TEST_F(ConsumeDialogTest, FacadeWithoutAnObjectDoesNothing) {
  ConsumeDialog::SetObject(nullptr);
  int calls = 0;
  ConsumeDialog::OnClosedOnce([&](DialogResultCode) { ++calls; });
  ConsumeDialog::OnOpen([&] { ++calls; });
  ConsumeDialog::Open("GachaConfirm", Payment(CONSUME_TYPE::GEM, 1), [&] { ++calls; }, nullptr);
  ConsumeDialog::Close();
  Frames(3);
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(dialog->IsClosed());
}

}  // namespace
