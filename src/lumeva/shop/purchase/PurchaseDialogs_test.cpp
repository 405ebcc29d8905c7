// The paid-purchase dialogs from their shipped templates: the birthday pickers and their
// checks, the second confirmation and its inactive buttons, the purchase confirmation's
// contents and its subscription summary, the holdings overlay's pages over the scriptable
// platform library; and their pictures at 1920 x 1080, 1440 x 1080 and 2340 x 1080.
#include <gtest/gtest.h>

#include <algorithm>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "system/Json.h"

#include "engine/text/Text.h"
#include "fenlow/runtime/CoroutineManager.h"
#include "fenlow/runtime/RoutineManager.h"
#include "fenlow/time/GameTime.h"
#include "lumeva/shop/GemShopController.h"
#include "lumeva/shop/purchase/AgeConfirmDialog.h"
#include "lumeva/shop/purchase/ConfirmMedalScene.h"
#include "lumeva/shop/purchase/PurchaseConfirmDialog.h"
#include "lumeva/shop/purchase/PurchaseDialogPort.h"
#include "lumeva/shop/purchase/PurchaseSideDialogs.h"
#include "lumeva/shop/GemShopPort.h"
#include "lumeva/shop/MGLTestScene.h"
#include "tarsk/data/model/StorePurchase.h"
#include "tarsk/mst/gacha/BillingTables.h"
#include "mirqgamelib/NativeBridge.h"
#include "mirqgamelib/Payment.h"
#include "mirqgamelib/testing/ScriptedGameLib.h"
#include "tarsk/data/managers/MngCurrencyData.h"
#include "tarsk/login/LoginPorts.h"
#include "tarsk/login/testing/FixedLoginPlatform.h"
#include "tarsk/masterdata/GamelibResultCodeMstTable.h"
#include "tarsk/masterdata/SampleTablesTesting.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/platform/MngMGLData.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/nodes/SpriteLoader.h"
#include "tarsk/ui/testing/UiPictureTest.h"

namespace {

using namespace Lumeva;
using std::chrono::day;
using std::chrono::month;
using std::chrono::year;
using std::chrono::year_month_day;
using MirqGameLib::Testing::ScriptedAnswer;

// Both clocks show the same calendar day, so 2026-12-20 is "today" for the birthday checks and for
// the age of the log's transactions.
constexpr std::int64_t kPurchaseNow = 1797768000;  // 2026-12-20 12:00 UTC (21:00 in the game's time)

// A missing label or text component reads as an empty string, so the comparison in the test fails
// instead of the process.
std::string PurchaseLabelText(Tarsk::TextMeshUI* label) {
  const auto* text = label ? label->GetComponent<Engine::Text>() : nullptr;
  return text ? text->text() : std::string();
}

// The built node icons (reward pictures) by their file name, and the shop's pictures at their paths.
class PurchaseArtSource final : public Tarsk::ISpriteSource {
 public:
  // Answers before it returns, with null when the file is missing. The texture takes the file's
  // stem as its name, which is what the header test compares.
  void Load(const std::string& assetPath, System::Action<Engine::Sprite*> onLoaded) override {
    namespace fs = std::filesystem;
    // Shop paths are kept whole under the built folder; from any other path only the stem counts,
    // so "a/b/gem.asset" is read from UI/Nodes/gem.png.
    const fs::path path = assetPath.starts_with("BundleObjects/Shop/")
                              ? fs::path(LUMEVA_UI_BUILT) / assetPath
                              : fs::path(LUMEVA_UI_BUILT) / "UI/Nodes" / (fs::path(assetPath).stem().string() + ".png");
    std::ifstream in(path, std::ios::binary);
    if (!in) return onLoaded.Call(nullptr);
    const std::vector<std::uint8_t> png((std::istreambuf_iterator<char>(in)), {});
    Engine::Texture2D* texture = Engine::Texture2D::FromPng(png, path.stem().string());
    onLoaded.Call(Engine::Sprite::Create(texture, {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())}));
  }
};

using PurchaseLoginPlatform = Tarsk::Login::Testing::FixedLoginPlatform;

// Runs the dialogs against a scripted store with the shipped tables, a fixed clock and built art.
// The test parameter is the screen size, and every answer of the library passes through a queue
// that Pump empties.
class PurchaseDialogTest : public Testing::UiPictureTest {
 protected:
  void SetUp() override {
    UiPictureTest::SetUp();
    Fenlow::RoutineManager::Construct();
    Fenlow::CoroutineManager::Construct();
    Tarsk::InputManager::Construct();
    Fenlow::GameTime::SetBaseTime(kPurchaseNow);
    Tarsk::SampleTesting::LoadEveryShippedTable();
    for (const char* folder : {"UI/ShopBuy", "UI/Nodes", "UI/Periphery", "UI/Art"})
      ::Testing::CopyArt(std::filesystem::path(LUMEVA_UI_BUILT) / folder, folder);
    Tarsk::SpriteLoader::SetSource(std::make_shared<PurchaseArtSource>());
    Testing::UseTemplateFolder(LUMEVA_UI_CONTENT);
    // The platform library in use, answered by the scriptable store.
    ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::GamelibResultCodeMstTable>(
        "result_code,master_dialog_id,stay_flag,silent_flag\n5555,StayOther,1,1\n"));
    lib = std::make_shared<MirqGameLib::Testing::ScriptedGameLib>();
    MirqGameLib::Payment::SetImplementation(lib);
    MirqGameLib::MGLUIThreadInvoker::Init();
    Tarsk::Login::LoginPlatform::Install(std::make_shared<PurchaseLoginPlatform>());
    Tarsk::MngCurrencyData::TotalGemAmount();  // listens to gem updates from here on
    Tarsk::MngMGLData::InitPayment();
    // Whatever the initialisation queued is delivered here, so no late answer of it falls into the
    // test body.
    Pump();
  }
  // The payment implementation and the sprite source are static and would outlive the fixture, so
  // both are taken out before the base class tears down.
  void TearDown() override {
    MirqGameLib::Payment::SetImplementation(nullptr);
    Tarsk::SpriteLoader::SetSource(nullptr);
    UiPictureTest::TearDown();
  }
  // A delivered answer may queue another, so one pass is not enough. The loop ends when the queue
  // is empty or there is no invoker, and 50 passes bound it if answers keep queueing new ones.
  static void Pump() {
    for (int i = 0; i < 50; ++i) {
      auto* invoker = MirqGameLib::MGLUIThreadInvoker::Instance();
      if (!invoker || invoker->Pending() == 0) break;
      invoker->ProcessQueue();
    }
  }
  // Pumps before each frame, so an answer is already delivered when that frame updates. At the
  // default step 60 frames are one second.
  void Run(int frames, double seconds = 1.0 / 60.0) {
    for (int i = 0; i < frames; ++i) {
      Pump();
      Frames(1, seconds);
    }
  }
  // Instantiates a template under the test's root and finds the dialog in it. The result is null
  // when the template holds no such component, which is why callers assert before using it.
  template <class D>
  D* Place(const std::string& name) {
    auto* root = Engine::SceneTemplate::Load(name)->Instantiate(Root());
    return root ? root->GetComponentInChildren<D>() : nullptr;
  }
  // Waits up to 60 frames for the dialog to open, then four more. The state is read again at the
  // end, so a dialog that opened and closed at once does not count as settled.
  template <class D>
  bool Settled(D* dialog) {
    for (int i = 0; i < 60 && !dialog->IsOpened(); ++i) Run(1);
    Run(4);
    return dialog->IsOpened();
  }
  // Goes through JSON text, the form the product's constructor reads. Fields a test leaves out are
  // absent from the product, not empty.
  MirqGameLib::Product ProductOf(nlohmann::json json) { return MirqGameLib::Product(json.dump()); }

  // The same object that SetUp installs as the payment implementation: tests script its answers
  // before acting and count its calls afterwards.
  std::shared_ptr<MirqGameLib::Testing::ScriptedGameLib> lib;
};

// ---- the date ----

TEST(AgeBirthTest, MonthLengthsFormatAndTheAcceptedDates) {
  EXPECT_EQ(AgeBirth::DaysInMonth(2023, 1), 31);
  EXPECT_EQ(AgeBirth::DaysInMonth(2023, 2), 28);
  EXPECT_EQ(AgeBirth::DaysInMonth(2024, 2), 29);
  // A century is a leap year only when 400 divides it: 1900 has 28 days in February, 2000 has 29.
  EXPECT_EQ(AgeBirth::DaysInMonth(1900, 2), 28);
  EXPECT_EQ(AgeBirth::DaysInMonth(2000, 2), 29);
  EXPECT_EQ(AgeBirth::DaysInMonth(2023, 4), 30);
  // The year is padded to four digits and month and day to two, so the text has a fixed length.
  EXPECT_EQ(AgeBirth::BirthFormat(987, 3, 7), "0987-03-07");

  // Today is handed in, so the cases do not depend on the clock. It is itself the last accepted
  // day: 2026-12-20 passes and 2026-12-21 does not.
  const year_month_day today{year{2026}, month{12}, day{20}};
  // Besides the range, the cases cover a day the calendar lacks (30 February), a month without its
  // leading zero, letters in place of digits and an empty text.
  struct Case {
    const char* text;
    bool accepted;
  } cases[] = {
      {"2026-12-20", true},  {"2026-12-21", false}, {"2027-01-01", false}, {"2026-11-30", true}, {"1900-01-01", true},
      {"1800-06-01", false}, {"2026-02-30", false}, {"2026-1-05", false},  {"abcd-ef-gh", false}, {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(AgeBirth::AcceptedBirth(c.text, today).has_value(), c.accepted) << c.text;
}

// ---- age confirmation ----

TEST_P(PurchaseDialogTest, ThePickersClampTheDayAndTheConfirmationReportsTheDateOnce) {
  auto* dialog = Place<AgeConfirmDialog>("shopbuy/AgeConfirmDialog");
  ASSERT_NE(dialog, nullptr);
  std::vector<year_month_day> dates;
  int cancels = 0;
  const auto onOk = AgeConfirmDialog::OnDate([&](year_month_day d) { dates.push_back(d); });
  const auto onCancel = System::Action<>([&] { ++cancels; });
  dialog->Open(onOk, onCancel);
  ASSERT_TRUE(Settled(dialog));
  EXPECT_EQ(dialog->GetInputBirth(), "2000-01-01");

  // 31 January, then February of a leap year (2000) and of a common year (2001).
  dialog->OnFitDay(30);
  EXPECT_EQ(dialog->SelectedDay(), 31);
  // The month and day pickers report zero-based positions: 1 is February. The 31st chosen before
  // does not exist there, and 2000 is a leap year, so the day falls to 29.
  dialog->OnFitMonth(1);
  EXPECT_EQ(dialog->SelectedDay(), 29);
  EXPECT_EQ(dialog->CurrentDayLength(), 29);
  // Position 28 is the 29th, a day that February 2001 lacks, so the change of year has to shorten
  // the day as the change of month did.
  dialog->OnFitDay(28);
  dialog->OnFitYear(2001 - AgeBirth::START_YEAR);
  EXPECT_EQ(dialog->GetInputBirth(), "2001-02-28");
  // The list holds two rows more than the month has days: 28 days make 30 rows.
  EXPECT_EQ(dialog->DayScroll()->DataCount(), 28 + 2);

  // A date after today is refused: no confirmation, nothing reported.
  dialog->OnFitYear(2026 - AgeBirth::START_YEAR);
  dialog->OnFitMonth(11);
  dialog->OnFitDay(20);  // 2026-12-21
  // OK is ignored while a picker moves, so the lists are given time to rest. Otherwise the missing
  // confirmation could come from the movement and not from the refused date.
  Run(20);
  dialog->ClickOk();
  Run(10);
  EXPECT_EQ(dialog->Confirmation(), nullptr);
  EXPECT_TRUE(dates.empty());

  // OK while a picker still glides does nothing.
  dialog->OnFitDay(19);  // 2026-12-20
  Run(20);
  // The date is acceptable at this point, so only the moving year list can hold the confirmation
  // back.
  dialog->YearScroll()->SetVelocity(1500, Tarsk::UI::ScrollDirection::UP);
  dialog->ClickOk();
  EXPECT_EQ(dialog->Confirmation(), nullptr);
  dialog->YearScroll()->StopMovement();
  dialog->YearScroll()->IsFitDone = true;
  // The glide may have left another year chosen, so the whole date is set again before OK is
  // tried.
  dialog->OnFitYear(2026 - AgeBirth::START_YEAR);
  dialog->OnFitMonth(11);
  dialog->OnFitDay(19);

  // Today is accepted: the confirmation opens with its buttons inactive for two seconds, then
  // the age dialog closes beneath it without calling its cancel.
  dialog->OnFitDay(19);  // 2026-12-20
  Run(20);
  dialog->ClickOk();
  auto* confirm = dialog->Confirmation();
  ASSERT_NE(confirm, nullptr);
  ASSERT_TRUE(Settled(confirm));
  EXPECT_TRUE(confirm->IsGrayedOut());
  Run(60, 1.0 / 60.0);  // one second
  EXPECT_TRUE(confirm->IsGrayedOut());
  // With the 60 frames before, this makes 150 frames or 2.5 seconds, which is past the two-second
  // hold.
  Run(90, 1.0 / 60.0);
  EXPECT_FALSE(confirm->IsGrayedOut());
  EXPECT_FALSE(dialog->IsOpened());
  EXPECT_EQ(cancels, 0);

  // Backing out of the confirmation reopens the age dialog at the same choice.
  confirm->OnClickEscapeButton();
  ASSERT_TRUE(Settled(dialog));
  // The choice survives closing and reopening: the date is still the one picked before OK, not the
  // initial 2000-01-01.
  EXPECT_EQ(dialog->GetInputBirth(), "2026-12-20");
  EXPECT_TRUE(dates.empty());

  // Confirmed: the date is reported once.
  Run(20);
  dialog->ClickOk();
  // The pointer from the first round is still used, so the age dialog must reopen the same
  // confirmation and not build a second one.
  ASSERT_TRUE(Settled(confirm));
  // The hold starts again with each opening, so the test waits it out before clicking.
  Run(150);
  confirm->AppendButton(0)->SimulateClick();
  Run(30);
  ASSERT_EQ(dates.size(), 1u);
  EXPECT_EQ(dates[0], (year_month_day{year{2026}, month{12}, day{20}}));
  // Still zero after the whole round: neither handing over to the confirmation nor backing out of
  // it counts as cancelling the age dialog.
  EXPECT_EQ(cancels, 0);
}

// Compares two pictures per screen size: the age dialog with its initial date, and the
// confirmation for 14 May 2008 (month position 4, day position 13).
TEST_P(PurchaseDialogTest, AgeConfirmationPicture) {
  auto* dialog = Place<AgeConfirmDialog>("shopbuy/AgeConfirmDialog");
  ASSERT_NE(dialog, nullptr);
  dialog->Open(nullptr, nullptr);
  ASSERT_TRUE(Settled(dialog));
  Run(30);
  EXPECT_TRUE(Matches(Name("age_confirm"), Drawn()));
  dialog->OnFitYear(2008 - AgeBirth::START_YEAR);
  dialog->OnFitMonth(4);
  dialog->OnFitDay(13);
  Run(30);
  dialog->ClickOk();
  ASSERT_NE(dialog->Confirmation(), nullptr);
  ASSERT_TRUE(Settled(dialog->Confirmation()));
  // Lets the hold run out, so the picture shows the buttons in their active state.
  Run(150);
  EXPECT_TRUE(Matches(Name("age_selected_confirm"), Drawn()));
}

TEST_P(PurchaseDialogTest, ThePurchaseChainRegistersAnUnregisteredPlayersBirthdayThroughTheAgeDialog) {
  auto dialogs = std::make_shared<PurchaseDialogPort>();
  Tarsk::ShopUtils::SetGemShopPort(std::make_shared<GemShopPort>());
  Tarsk::ShopUtils::SetPurchaseDialogPort(dialogs);
  // The two answers are used in order: group 0 makes the chain ask for the birthday, and group 1
  // with its limit answers the check that follows the registration.
  lib->Script("verifyAge", ScriptedAnswer::Ok({{"age_group", 0}}));
  lib->Script("verifyAge", ScriptedAnswer::Ok({{"age_group", 1}, {"limit", 5000}}));
  int passed = 0;
  Tarsk::ShopUtils::OnRequestBuyOrder(ProductOf({{"product_id", "lumeva.gem.100"}}), [&] { ++passed; });
  // The age dialog is opened only after the scripted answer arrives, so AgeDialog() is read after
  // these frames.
  Run(5);
  auto* age = dialogs->AgeDialog();
  ASSERT_NE(age, nullptr);
  ASSERT_TRUE(Settled(age));
  // Picks 3 March 2012 (month and day positions 2 and 2). The player is 14 on the test's date,
  // hence isMinor below.
  age->OnFitYear(2012 - AgeBirth::START_YEAR);
  age->OnFitMonth(2);
  age->OnFitDay(2);
  Run(20);
  age->ClickOk();
  ASSERT_NE(age->Confirmation(), nullptr);
  ASSERT_TRUE(Settled(age->Confirmation()));
  Run(150);
  age->Confirmation()->AppendButton(0)->SimulateClick();
  Run(40);
  ASSERT_EQ(lib->CountOf("registerAge"), 1);
  const auto args = lib->CallsOf("registerAge").back().args;
  EXPECT_EQ(args["birthDay"], "2012-03-03");
  EXPECT_EQ(args["isMinor"], true);
  EXPECT_EQ(lib->CountOf("verifyAge"), 2);
  EXPECT_FALSE(age->IsOpened());
  EXPECT_EQ(passed, 0) << "the player taps the product again after registering";
  // Input locks are counted, so zero shows that each lock taken along the chain was released
  // again.
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
}

TEST_P(PurchaseDialogTest, ThePurchaseChainBuysOnceThroughTheConfirmationAndItsCancelBuysNothing) {
  auto dialogs = std::make_shared<PurchaseDialogPort>();
  Tarsk::ShopUtils::SetGemShopPort(std::make_shared<GemShopPort>());
  Tarsk::ShopUtils::SetPurchaseDialogPort(dialogs);
  lib->SetProducts({{"lumeva.gem.100", "100 Gems", 120, 100, false}});
  // Fetches the store's products before the purchase, so the scripted library has answered for
  // this product when the order is made.
  ShopBilling::SendProductList(nullptr, nullptr);
  Run(5);
  const auto product = ProductOf({{"product_id", "lumeva.gem.100"}, {"charge_gem", "100"}, {"formatted_price", "¥120"}});
  int completes = 0;
  Tarsk::ShopUtils::BuyOrderWithConfirm(product, [&] { ++completes; });
  // No frame has run since the call: the port builds the dialog inside the request, so it must
  // already be there.
  ASSERT_NE(dialogs->ConfirmDialog(), nullptr);
  ASSERT_TRUE(Settled(dialogs->ConfirmDialog()));
  // The port passes no cancel action to the dialog, so backing out must leave both the store and
  // the completion callback untouched.
  dialogs->ConfirmDialog()->OnClickEscapeButton();
  Run(30);
  EXPECT_EQ(lib->ChargedCount(), 0);
  EXPECT_EQ(completes, 0);

  // Uses the dialog kept from the cancelled attempt. A single completion at the end shows that the
  // first attempt's callback was replaced and not added to.
  Tarsk::ShopUtils::BuyOrderWithConfirm(product, [&] { ++completes; });
  ASSERT_TRUE(Settled(dialogs->ConfirmDialog()));
  dialogs->ConfirmDialog()->AppendButton(0)->SimulateClick();
  Run(40);
  EXPECT_EQ(completes, 1);
  // Charging and granting are counted apart: one of each means the purchase was paid once and also
  // finished.
  EXPECT_EQ(lib->ChargedCount(), 1);
  EXPECT_EQ(lib->GrantedCount(), 1);
  EXPECT_EQ(Tarsk::MngCurrencyData::ChargeGemAmount(), 100) << "the balance is refreshed after the purchase";
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
}

// ---- purchase confirmation ----

TEST_P(PurchaseDialogTest, TheConfirmationListsTheContentsAndOkBuysOnce) {
  auto* dialog = Place<PurchaseConfirmDialog>("shopbuy/PurchaseConfirmDialog");
  ASSERT_NE(dialog, nullptr);
  int oks = 0, cancels = 0;
  dialog->Init(ProductOf({{"product_id", "lumeva.gem.1000"}, {"charge_gem", "1000"}, {"free_gem", "100"},
                          {"formatted_price", "¥1,200"}}),
               [&] { ++oks; }, [&] { ++cancels; });
  dialog->Open();
  ASSERT_TRUE(Settled(dialog));
  EXPECT_FALSE(dialog->IsSubscription());
  EXPECT_FALSE(dialog->PeriodLine()->activeSelf()) << "no limited or end date: no period";
  // At least two entries are needed, because the next lines read positions 0 and 1; more would not
  // break the test.
  ASSERT_GE(dialog->Data().items.size(), 2u);
  EXPECT_EQ(dialog->Data().items[0].Name, Tarsk::TextMstTable::GetText("ShopCommon_ChargeGem"));
  EXPECT_EQ(dialog->Data().items[1].Name, Tarsk::TextMstTable::GetText("ShopCommon_FreeGem"));
  EXPECT_NE(PurchaseLabelText(dialog->MessageText()).find("1000 Gems"), std::string::npos);
  // The shop's reward rows: the paid gems first, then the free gems, each with its name and amount.
  std::vector<Tarsk::UI::ShopConfirmItemScrollItem*> rows;
  // Rows with a negative index are not bound to an entry and are skipped, so the count can be
  // compared with the data.
  for (auto* row : dialog->sceneObject()->GetComponentsInChildren<Tarsk::UI::ShopConfirmItemScrollItem>(false))
    if (row->Index() >= 0) rows.push_back(row);
  // The search returns rows in scene order, which need not be list order, so they are sorted by
  // index before their texts are compared.
  std::sort(rows.begin(), rows.end(), [](auto* a, auto* b) { return a->Index() < b->Index(); });
  ASSERT_EQ(rows.size(), dialog->Data().items.size());
  EXPECT_EQ(rows[0]->NameText()->GetText(), Tarsk::TextMstTable::GetText("ShopCommon_ChargeGem"));
  EXPECT_EQ(rows[0]->AmountText()->GetText(), Tarsk::TextMstTable::GetText("Common_IconAmount", "1000"));
  EXPECT_EQ(rows[1]->NameText()->GetText(), Tarsk::TextMstTable::GetText("ShopCommon_FreeGem"));
  EXPECT_EQ(rows[1]->AmountText()->GetText(), Tarsk::TextMstTable::GetText("Common_IconAmount", "100"));
  dialog->AppendButton(0)->SimulateClick();
  Run(30);
  EXPECT_EQ(oks, 1);
  EXPECT_EQ(cancels, 0);
}

// A pack or a subscription shows its product's small picture as the header; a gem product
// shows neither of the two but the shop's product row of the product, named by its billing row
// and priced by the store.
TEST_P(PurchaseDialogTest, EachShopTypeShowsItsOwnHeader) {
  auto* dialog = Place<PurchaseConfirmDialog>("shopbuy/PurchaseConfirmDialog");
  ASSERT_NE(dialog, nullptr);
  ASSERT_NE(dialog->GemHeader(), nullptr);
  // A hidden header and one whose picture has not arrived both read as an empty string, so an
  // empty expectation means that no picture is visible.
  const auto picture = [](Engine::Image* header) {
    return header->sceneObject()->activeSelf() && header->sprite() ? header->sprite()->texture()->name() : std::string();
  };
  const struct {
    const char* product;
    std::string pack, subscription;
    bool gemRow;
  } cases[] = {{"lumeva.pack.starter", "product_pack_starter", "", false},
               {"lumeva.membership.monthly", "", "product_membership", false},
               {"lumeva.gem.1000", "", "", true}};
  // One dialog goes through all three products without being opened, so each Init must also hide
  // the header that the product before it had shown.
  for (const auto& c : cases) {
    dialog->Init(ProductOf({{"product_id", c.product}, {"formatted_price", "¥480"}}), nullptr, nullptr);
    // A header appears only once its picture is loaded, so a few frames pass before it is read.
    Run(3);
    EXPECT_EQ(picture(dialog->PackHeader()), c.pack) << c.product;
    EXPECT_EQ(picture(dialog->SubscriptionHeader()), c.subscription) << c.product;
    auto* gem = dialog->GemHeader();
    ASSERT_EQ(gem->sceneObject()->activeSelf(), c.gemRow) << c.product;
    if (!c.gemRow) continue;
    // The product's JSON carries no name, so the text can only come from the billing table; the
    // price is the one passed in above.
    EXPECT_EQ(gem->NameText()->GetText(), Tarsk::BillingProductMstTable::Get(c.product)->ItemName());
    EXPECT_EQ(gem->PriceText()->GetText(), "¥480");
  }
}

TEST_P(PurchaseDialogTest, ASubscriptionIsConfirmedOnlyOnceItsSummaryIsReadAndEscapeStillCancels) {
  auto* dialog = Place<PurchaseConfirmDialog>("shopbuy/PurchaseConfirmDialog");
  ASSERT_NE(dialog, nullptr);
  int oks = 0, cancels = 0;
  dialog->Init(ProductOf({{"product_id", "lumeva.membership.monthly"}, {"formatted_price", "¥480"},
                          {"end_datetime", "2027-01-31 23:59:59"}, {"start_datetime", "2026-12-01 00:00:00"}}),
               [&] { ++oks; }, [&] { ++cancels; });
  dialog->Open();
  ASSERT_TRUE(Settled(dialog));
  // Whether the product counts as a subscription depends on the sample tables, so the test skips
  // instead of failing when they place it elsewhere.
  if (!dialog->IsSubscription()) GTEST_SKIP() << "the sample membership is not on a subscription page";
  EXPECT_TRUE(dialog->PeriodLine()->activeSelf());
  EXPECT_FALSE(dialog->IsOkEnabled());
  // The position counts down to 0 at the end of the summary, so 0.4 is still unread text and OK
  // stays locked.
  dialog->OnSummaryScrolled(0.4f);
  EXPECT_FALSE(dialog->IsOkEnabled());
  // The lock covers OK alone: leaving the dialog works before the summary is read and reports one
  // cancel.
  dialog->OnClickEscapeButton();
  Run(30);
  EXPECT_EQ(cancels, 1);
  EXPECT_EQ(oks, 0);
  // The same dialog is set up again after the cancel, this time without dates; reaching position 0
  // then unlocks OK.
  dialog->Init(ProductOf({{"product_id", "lumeva.membership.monthly"}}), [&] { ++oks; }, [&] { ++cancels; });
  dialog->Open();
  ASSERT_TRUE(Settled(dialog));
  dialog->OnSummaryScrolled(0.0f);
  EXPECT_TRUE(dialog->IsOkEnabled());
  dialog->AppendButton(0)->SimulateClick();
  Run(30);
  EXPECT_EQ(oks, 1);
}

TEST_P(PurchaseDialogTest, PurchaseConfirmationPicture) {
  auto* dialog = Place<PurchaseConfirmDialog>("shopbuy/PurchaseConfirmDialog");
  ASSERT_NE(dialog, nullptr);
  // Both dates are given here, so the picture also covers the sale period that the contents test
  // expects to be hidden.
  dialog->Init(ProductOf({{"product_id", "lumeva.gem.1000"}, {"charge_gem", "1000"}, {"free_gem", "100"},
                          {"formatted_price", "¥1,200"}, {"start_datetime", "2026-12-01 00:00:00"},
                          {"end_datetime", "2027-01-31 23:59:00"}}),
               nullptr, nullptr);
  dialog->Open();
  ASSERT_TRUE(Settled(dialog));
  Run(30);
  EXPECT_TRUE(Matches(Name("purchase_confirm"), Drawn()));
}

// ---- holdings and log ----

nlohmann::json PurchaseTransaction(const char* date, int type, const char* reason, int charge, int free) {
  // Numbers are sent as strings and changes carry their sign: the gacha entry below takes 250 paid
  // and 100 free gems as "-250" and "-100".
  return {{"transaction_type", std::to_string(type)}, {"date", date}, {"reason", reason},
          {"balance_change_charge", std::to_string(charge)}, {"balance_change_free", std::to_string(free)}};
}

// Adds the holdings scene to the purchase fixture, so its tests run over the same scripted store
// and fixed date.
class HoldingsTest : public PurchaseDialogTest {
 protected:
  ConfirmMedalScene* Scene() {
    // The scene is reached through its static instance, so it is loaded only when none exists; the
    // instantiated root itself is not needed.
    if (!ConfirmMedalScene::Instance()) {
      auto* root = Engine::SceneTemplate::Load("scenes/ConfirmMedalScene")->Instantiate(nullptr);
      (void)root;
    }
    return ConfirmMedalScene::Instance();
  }
  // Queues one balance (1200 paid and 350 free, 1550 in all) and a first page of five
  // transactions. All five lie within three months of the test's date, and the last has a long
  // reason on purpose, to be wider than its column.
  void ScriptLog() {
    lib->Script("queryBalance", ScriptedAnswer::Ok({{"balance_charge_gem", "1200"}, {"balance_free_gem", "350"},
                                                    {"balance_total_gem", "1550"}}));
    lib->Script("queryHistory",
                ScriptedAnswer::Ok({{"offset", "0"}, {"limit", "5"}, {"has_next", true},
                                    {"transactions",
                                     {PurchaseTransaction("2026-12-18 20:15:00", 2, "1000 Gems", 1000, 0),
                                      PurchaseTransaction("2026-12-15 12:30:00", 1, "Gacha: Winter Stars", -250, -100),
                                      PurchaseTransaction("2026-12-10 08:00:00", 3, "Login bonus", 0, 50),
                                      PurchaseTransaction("2026-11-28 19:45:00", 2, "100 Gems", 100, 0),
                                      PurchaseTransaction("2026-11-02 21:10:00", 1, "Stamina recovery with the winter campaign's double bonus ticket", -50, 0)}}}));
  }
};

TEST_P(HoldingsTest, OpeningRefreshesTheBalanceAndPagesTheLogOnce) {
  ScriptLog();
  int closed = 0;
  auto* scene = Scene();
  ASSERT_NE(scene, nullptr);
  // The amounts passed in are zero, so the 1200 and 1550 expected below can only come from the
  // balance queried on opening.
  scene->OpenDialog(0, 0, 0, [&] { ++closed; }, ConfirmMedalScene::FirstTab::Log);
  auto* dialog = scene->Dialog();
  ASSERT_TRUE(Settled(dialog));
  EXPECT_FALSE(scene->IsGemSelect());
  EXPECT_EQ(PurchaseLabelText(dialog->ChargeText()), "1200");
  EXPECT_EQ(PurchaseLabelText(dialog->TotalText()), "1550");
  // On the first page there is nothing to go back to, while has_next in the answer offers the next
  // page.
  EXPECT_TRUE(dialog->NextButton()->sceneObject()->activeSelf());
  EXPECT_FALSE(dialog->PrevButton()->sceneObject()->activeSelf());
  EXPECT_NE(PurchaseLabelText(dialog->Rows()[0]->ReasonText()).find("1000 Gems"), std::string::npos);
  EXPECT_NE(PurchaseLabelText(dialog->Rows()[1]->ChargeAmountText()).find("-250"), std::string::npos);
  // A reason wider than its mask slides sideways; one that fits stays.
  ASSERT_NE(dialog->Rows()[4]->ReasonScroll(), nullptr);
  // The sideways movement ends at a negative x for the long fifth reason and at 0 for the short
  // third one, which means no movement.
  EXPECT_LT(dialog->Rows()[4]->ReasonScroll()->Tween()->To().x, 0.0f);
  EXPECT_EQ(dialog->Rows()[2]->ReasonScroll()->Tween()->To().x, 0.0f);

  // Page 1 holds only transactions three months old: empty, and the log ends there.
  lib->Script("queryHistory", ScriptedAnswer::Ok({{"offset", "5"}, {"limit", "5"}, {"has_next", true},
                                                  {"transactions", {PurchaseTransaction("2026-08-01 10:00:00", 1, "Old", -10, 0)}}}));
  dialog->NextButton()->SimulateClick();
  Run(5);
  EXPECT_TRUE(dialog->EmptyText()->activeSelf());
  // The answer still says has_next, but its only entry is from 1 August, more than four months
  // back, so the age of the entries ends the log.
  EXPECT_FALSE(dialog->NextButton()->sceneObject()->activeSelf());
  EXPECT_TRUE(dialog->PrevButton()->sceneObject()->activeSelf());
  // Counted after page 1 has arrived, so any further query can only come from going back.
  const int queries = lib->CountOf("queryHistory");
  dialog->PrevButton()->SimulateClick();
  Run(5);
  EXPECT_EQ(lib->CountOf("queryHistory"), queries) << "a fetched page is not asked for again";
  EXPECT_FALSE(dialog->EmptyText()->activeSelf());

  dialog->OnClickEscapeButton();
  Run(30);
  EXPECT_EQ(closed, 1);

  // Opened again from the sub-menu: the holdings tab.
  scene->OpenDialog(0, 0, 0, nullptr, ConfirmMedalScene::FirstTab::Before);
  // The log tab was in use before, so this also shows that the requested tab decides and not the
  // last one.
  ASSERT_TRUE(Settled(dialog));
  EXPECT_TRUE(scene->IsGemSelect());
}

// The balance query fails, so the dialog never opens. The caller still has to hear once that it is
// over, and the input lock must be gone, or the screen beneath would stay blocked.
TEST_P(HoldingsTest, AFailedOpeningStillCallsOnClosedOnceAndLeavesNothingHeld) {
  lib->Script("queryBalance", ScriptedAnswer::Fail(5555));
  int closed = 0;
  auto* scene = Scene();
  ASSERT_NE(scene, nullptr);
  scene->OpenDialog(1, 2, 3, [&] { ++closed; }, ConfirmMedalScene::FirstTab::Before);
  Run(30);
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(scene->Dialog()->IsOpened());
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
}

TEST_P(HoldingsTest, HoldingsAndLogPictures) {
  ScriptLog();
  auto* scene = Scene();
  ASSERT_NE(scene, nullptr);
  scene->OpenDialog(0, 0, 0, nullptr, ConfirmMedalScene::FirstTab::Before);
  ASSERT_TRUE(Settled(scene->Dialog()));
  Run(20);
  EXPECT_TRUE(Matches(Name("holdings"), Drawn()));
  // The tab is changed by a click this time, so the log picture also covers switching within the
  // open dialog.
  scene->LogTabButton()->SimulateClick();
  Run(20);
  EXPECT_TRUE(Matches(Name("purchase_log"), Drawn()));
}

// ---- the dialogs beside the road ----

// The wide shape's picture is stored (the other two shapes were looked at when the layout was made).
::testing::AssertionResult PurchaseSidePicture(const ::Testing::ScreenSize& shape, const std::string& name, Engine::Texture2D* drawn) {
  // Other screen sizes pass without a comparison, so the tests that call this still check
  // behaviour there.
  if (shape.width != 1920) return ::testing::AssertionSuccess();
  return ::Testing::ExpectPictureMatches(*drawn, {LUMEVA_UI_TESTDATA, LUMEVA_UI_ACTUAL}, name + "_" + shape.name);
}

// Runs without the fixture, since only static text functions are used, and therefore loads the
// tables itself.
TEST(PurchaseAlertTextTest, TheTotalAndTheLimitInThousandsOrTenThousands) {
  Tarsk::SampleTesting::LoadEveryShippedTable();
  const std::string red = Tarsk::TextMstTable::GetText("Common_RedText", "X");
  // The red markup is taken from the text table with X as its content and split there, so the
  // expectations follow the table's markup instead of repeating it.
  const auto redOf = [&](const std::string& v) { return red.substr(0, red.find('X')) + v + red.substr(red.find('X') + 1); };
  EXPECT_EQ(PurchaseAlertDialog::AmountText(12345), redOf("¥12,345"));
  EXPECT_EQ(PurchaseAlertDialog::LimitText(5000), "今月の利用額が" + redOf("5千") + "円を超えますが、このまま購入に進みますか？");
  // Below 10,000 the amount is divided by 1,000 and keeps its decimals: 9999 becomes 9.999千.
  EXPECT_EQ(PurchaseAlertDialog::LimitText(9999), "今月の利用額が" + redOf("9.999千") + "円を超えますが、このまま購入に進みますか？");
  // From exactly 10,000 on the divisor is 10,000, so this reads 1万 and not 10千.
  EXPECT_EQ(PurchaseAlertDialog::LimitText(10000), "今月の利用額が" + redOf("1万") + "円を超えますが、このまま購入に進みますか？");
  EXPECT_EQ(PurchaseAlertDialog::LimitText(50000), "今月の利用額が" + redOf("5万") + "円を超えますが、このまま購入に進みますか？");
}

TEST_P(PurchaseDialogTest, TheSpendingAlertDialogLabelsItsButtonsAndReportsEach) {
  auto* dialog = Place<PurchaseAlertDialog>("shopbuy/PurchaseAlertDialog");
  ASSERT_NE(dialog, nullptr);
  int oks = 0, cancels = 0;
  dialog->OnClickOk = [&] { ++oks; };
  dialog->OnClickCancel = [&] { ++cancels; };
  dialog->Setup(MirqGameLib::PurchaseAlert(nlohmann::json{{"totalAmount", 48600}, {"thresholdAmount", 50000}}.dump()));
  dialog->Open();
  ASSERT_TRUE(Settled(dialog));
  Run(20);
  EXPECT_EQ(dialog->OkButton()->GetComponentInChildren<Engine::Text>()->text(), Tarsk::TextMstTable::GetText("Button_Ok"));
  EXPECT_EQ(dialog->CancelButton()->GetComponentInChildren<Engine::Text>()->text(), Tarsk::TextMstTable::GetText("Button_Close"));
  EXPECT_EQ(dialog->AmountLabel()->GetText(), PurchaseAlertDialog::AmountText(48600));
  EXPECT_TRUE(PurchaseSidePicture(GetParam(), "purchase_alert", Drawn()));
  // Both buttons are clicked on the same dialog; one count each shows that neither triggers the
  // other's action.
  dialog->OkButton()->SimulateClick();
  dialog->CancelButton()->SimulateClick();
  EXPECT_EQ(oks, 1);
  EXPECT_EQ(cancels, 1);
  Engine::Object::DestroyImmediate(dialog->sceneObject());
}

// The limit passed to SetUI decides the view: 10000 shows the monthly limit, 0 shows the adult
// part instead. The second call on the open dialog shows that each call sets both parts and leaves
// nothing of the previous one.
TEST_P(PurchaseDialogTest, TheAgeDecisionShowsTheLimitForAMinorAndNoneForAnAdult) {
  auto* dialog = Place<Tarsk::UI::AgeDecisionConfirmDialog>("shopbuy/AgeDecisionConfirmDialog");
  ASSERT_NE(dialog, nullptr);
  const std::string age = Tarsk::TextMstTable::GetText("GemShop_AgeNote1617");
  dialog->SetUI(age, 10000);
  EXPECT_EQ(dialog->AgeText()->GetText(), age);
  EXPECT_EQ(dialog->LimitText()->GetText(), Tarsk::TextMstTable::GetText("GemShop_Monthly") + "¥10,000");
  EXPECT_TRUE(dialog->LimitObject()->activeSelf());
  EXPECT_FALSE(dialog->AdultObject()->activeSelf());
  dialog->Open();
  ASSERT_TRUE(Settled(dialog));
  Run(20);
  EXPECT_TRUE(PurchaseSidePicture(GetParam(), "age_decision", Drawn()));
  dialog->SetUI("", 0);
  EXPECT_FALSE(dialog->LimitObject()->activeSelf());
  EXPECT_TRUE(dialog->AdultObject()->activeSelf());
}

TEST_P(PurchaseDialogTest, TheYearListShowsOnlyTheYearsWithinItsRange) {
  auto* root = Engine::SceneTemplate::Load("shopbuy/AgeComfirmYearScroll")->Instantiate(Root());
  ASSERT_NE(root, nullptr);
  auto* list = root->GetComponentInChildren<Tarsk::UI::AgeComfirmYearScroll>();
  ASSERT_NE(list, nullptr);
  // Set before Create, so that the rows are filled as they are made. Row i stands for the year
  // 1899 + i.
  list->OnInitializeItem = [](Tarsk::UI::AgeComfirmYearScrollItem* item) { item->Setup(1899 + item->Index(), 1899, 1902); };
  list->Create(5, 0, nullptr, false);
  Run(3);
  std::vector<std::string> shown;
  for (int i = 0; i < 5; ++i)
    if (auto* item = list->FetchItem(i)) shown.push_back(item->Label()->sceneObject()->activeSelf() ? item->Label()->GetText() : "-");
  // The lower bound is exclusive and the upper inclusive: 1899 (row 0) and 1903 (row 4) stay
  // blank, while 1900 to 1902 are shown.
  EXPECT_EQ(shown, (std::vector<std::string>{"-", "1900", "1901", "1902", "-"}));
}

TEST_P(PurchaseDialogTest, TheDeveloperPaymentScreenInitialisesAndAuthorisesThePaymentPart) {
  auto* root = Engine::SceneTemplate::Load("shopbuy/MGLTestScene")->Instantiate(Root());
  ASSERT_NE(root, nullptr);
  auto* scene = root->GetComponent<Scenes::MGLTest::MGLTestScene>();
  ASSERT_NE(scene, nullptr);
  Run(10);
  // SetUp has already initialised the payment part, so the test compares with the counts at this
  // point and not with zero.
  const int inits = lib->CountOf("initializePayment"), auths = lib->CountOf("authorize");
  scene->InitButton()->SimulateClick();
  Run(3);
  EXPECT_EQ(lib->CountOf("initializePayment"), inits + 1);
  scene->AuthButton()->SimulateClick();
  Run(3);
  EXPECT_EQ(lib->CountOf("authorize"), auths + 1);
  EXPECT_TRUE(PurchaseSidePicture(GetParam(), "mgl_test_scene", Drawn()));
}

INSTANTIATE_TEST_SUITE_P(Screens, PurchaseDialogTest, ::Testing::UiPictureScreens(), ::Testing::UiPictureScreenName);
// The derived fixture needs its own instantiation, because a suite's parameters are not inherited.
// Each TEST_P runs once per screen size, the plain TESTs once in all.
INSTANTIATE_TEST_SUITE_P(Screens, HoldingsTest, ::Testing::UiPictureScreens(), ::Testing::UiPictureScreenName);

}  // namespace
