/*
 * Runs a purchase as a chain of callbacks between a store port and a dialog port.
 * OnRequestBuyOrder leads through sale time, age, consent and spending alert, and then hands
 * control back through onAlertPassed. Buying is a separate step that starts at BuyOrderWithConfirm
 * or BuyOrder. Both ports live in one shared state and must be installed first, since most steps
 * simply stop when the port they need is absent. Callbacks that need a port look it up again when
 * they run, so they use the one installed at that moment.
 */
#include "tarsk/data/model/StorePurchase.h"

#include "fenlow/text/Format.h"
#include "system/Statics.h"
#include "tarsk/data/model/ShopBuyPort.h"
#include "tarsk/masterdata/DialogMstTable.h"
#include "tarsk/masterdata/TextId.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/masterdata/UrlMstTable.h"
#include "tarsk/mst/gacha/BillingTables.h"
#include "tarsk/mst/gacha/SubscriptionTables.h"

namespace Tarsk::ShopUtils {

namespace {

struct Ports {
  std::shared_ptr<IGemShopPort> store;
  std::shared_ptr<IPurchaseDialogPort> dialogs;
};

// Built on first use, so it does not depend on the initialisation order of other statics.
Ports& State() {
  static Ports ports;
  return ports;
}

// Drops both ports, releasing this code's share of them.
const System::StaticReset s_storePurchaseReset([] { State() = Ports{}; });

void ShowShortMessage(const std::string& message) {
  if (State().dialogs) State().dialogs->ShowShortMessage(message);
}

}  // namespace

void SetGemShopPort(std::shared_ptr<IGemShopPort> port) { State().store = std::move(port); }
void SetPurchaseDialogPort(std::shared_ptr<IPurchaseDialogPort> port) { State().dialogs = std::move(port); }

void OnRequestBuyOrder(const MirqGameLib::Product& product, System::Action<> onAlertPassed) {
  // The local copy keeps the store alive during the call, even if a callback replaces the port.
  const auto store = State().store;
  if (!store) return;
  // Checked first, so a product no longer on sale ends here without an age request or a consent
  // dialog.
  if (store->IsLimitTimeOver(product)) {
    if (State().dialogs) State().dialogs->OpenTextDialog("GemShopError", nullptr);
    return;
  }
  // The lambda copies the product and the action because the reference may be gone by the time the
  // answer arrives.
  store->VerifyAge(
      [product, onAlertPassed](const MirqGameLib::AgeVerification& verification) {
        // Registration does not lead back into the purchase: onAlertPassed is not called, and the
        // player has to request the product again.
        if (verification.mAgeGroup == MirqGameLib::AgeGroup::AGE_GROUP_UNSUBMITTED) {
          RegisterAge();
          return;
        }
        ConsentByParents(verification, [product, onAlertPassed] { CheckPurchaseAlert(product, onAlertPassed, nullptr); });
      },
      nullptr);
}

// Three steps, each started by the answer to the one before: the dialog gives a birth date, the
// store registers it, and a new age check reads the resulting group. The dialog stays open until
// that last answer arrives.
void RegisterAge() {
  if (!State().dialogs) return;
  State().dialogs->OpenAgeRegistration([](const std::string& birthDate) {
    const auto store = State().store;
    if (!store) return;
    store->SendRegisterAge(
        birthDate,
        [] {
          const auto store = State().store;
          if (!store) return;
          store->VerifyAge(
              [](const MirqGameLib::AgeVerification& verification) {
                const auto dialogs = State().dialogs;
                if (!dialogs) return;
                // If the group is still unsubmitted, no message is shown, but the dialog closes
                // all the same.
                if (verification.mAgeGroup != MirqGameLib::AgeGroup::AGE_GROUP_UNSUBMITTED) {
                  std::string message = TextMstTable::GetText("GemShop_AgeDecision");
                  // Only the two minor groups get a note. For other groups it stays null and the
                  // message is the plain decision, without a spending limit.
                  const char* note = verification.mAgeGroup == MirqGameLib::AgeGroup::AGE_GROUP_MINOR_SENIOR ? "GemShop_AgeNote1617"
                                     : verification.mAgeGroup == MirqGameLib::AgeGroup::AGE_GROUP_MINOR_JUNIOR ? "GemShop_AgeNote16"
                                                                                                               : nullptr;
                  if (note != nullptr)
                    message += TextMstTable::GetText("GemShop_AgeDecisionLimitLabel", TextMstTable::GetText(note),
                                                     verification.mLimit);
                  dialogs->ShowShortMessage(message);
                }
                dialogs->CloseAgeRegistration();
              },
              nullptr);
        },
        nullptr);
  });
}

void ConsentByParents(const MirqGameLib::AgeVerification& verification, System::Action<> onConsent) {
  // Adults go on without a dialog; every other group has to confirm.
  if (verification.mAgeGroup == MirqGameLib::AgeGroup::AGE_GROUP_ADULT) {
    onConsent.Call();
    return;
  }
  if (!State().dialogs) return;
  State().dialogs->OpenTextDialog("GemAskToBuy", [onConsent](int result) {
    // Any button but escape (0) counts as consent. On escape nothing is called and the chain ends
    // here.
    if (result != 0) onConsent.Call();
  });
}

void CheckPurchaseAlert(const MirqGameLib::Product& product, System::Action<> onSuccess, System::Action<> onFailure) {
  const auto store = State().store;
  if (!store) return;
  store->SendPurchaseAlert(
      product,
      [onSuccess, onFailure](const MirqGameLib::PurchaseAlert& alert) {
        // The dialog appears only if both flags are set; if either is missing, the purchase goes
        // on at once.
        if (!(alert.DisplayAlert() && alert.AlertPurchase())) {
          onSuccess.Call();
          return;
        }
        if (!State().dialogs) return;
        // Only button 1 continues. Every other result, escape included, goes to onFailure.
        State().dialogs->OpenTextDialog("GemBuyLimitAlertConfirm", [onSuccess, onFailure](int result) {
          (result == 1 ? onSuccess : onFailure).Call();
        });
      },
      nullptr);
}

void BuyOrderWithConfirm(const MirqGameLib::Product& product, System::Action<> onComplete) {
  if (!State().dialogs) return;
  State().dialogs->OpenPurchaseConfirm(product, [product, onComplete] { BuyOrder(product, onComplete); });
}

void BuyOrder(const MirqGameLib::Product& product, System::Action<> onComplete) {
  const auto store = State().store;
  if (!store) return;
  // The completion message is requested before onComplete runs. The alert callback calls its
  // continuation at once, so that path goes on without asking the player. Errors go to
  // OpenErrorDialog and do not reach onComplete.
  store->BuyOrder(
      product,
      [product, onComplete] {
        BuyOrderComplete(product);
        onComplete.Call();
      },
      [](System::Action<> continuation) { continuation.Call(); }, [](int index) { OpenErrorDialog(index); });
}

void BuyOrderComplete(const MirqGameLib::Product& product) {
  const auto row = BillingProductMstTable::Get(product.mProductId);
  // A product without a billing row still gets its message, with an empty name.
  BuyOrderComplete(row ? row->ItemName() : std::string());
}

void BuyOrderComplete(const std::string& productName) {
  const auto row = DialogMstTable::Get("GemBuyComplete");
  // Without the dialog row there is no template, so no message is shown.
  if (!row) return;
  ShowShortMessage(Fenlow::StringExtensions::AsFormat(row->Message(), productName));
}

void OpenErrorDialog(int index) {
  if (index == 1 && State().dialogs) State().dialogs->OpenSystemDialog("GameLibOrder_IsPending");
}

void RestoreUnfinishedOrders(System::Action<const std::vector<std::string>&> onComplete, System::Action<> onFailure) {
  const auto store = State().store;
  // A missing store is reported as a failure here, so the caller gets an answer.
  if (!store) {
    onFailure.Call();
    return;
  }
  store->GetPurchasedPendingOrders(
      [onComplete](const std::vector<MirqGameLib::Order>& orders) {
        // With nothing pending, no message is shown and neither callback runs.
        if (orders.empty()) return;
        std::string names;
        std::vector<std::string> subscriptions;
        for (const auto& order : orders) {
          // Each name ends with a line break, so orders A and B give "A\nB\n", which fills the
          // name's place in one message.
          names += order.mProductName + "\n";
          // Every order is named in the message, but only subscription ids are passed on to the
          // caller.
          if (BillingSubscriptionMstTable::IsSubscriptionProduct(order.mProductId)) subscriptions.push_back(order.mProductId);
        }
        BuyOrderComplete(names);
        onComplete.Call(subscriptions);
      },
      onFailure);
}

void BuyOrderItem(const MstPtr<ShopItemMst>& mst, System::Action<> onComplete, System::Action<> onFailure) {
  ShopBuyPort::RequestShopBuy(
      mst,
      [onComplete] {
        if (const auto row = DialogMstTable::Get("GemBuyErrorExpired")) ShowShortMessage(row->Message());
        onComplete.Call();
      },
      std::move(onFailure));
}

// The order matters: AddCautionWebPageButtonClick pairs pages and buttons by index. The texts are
// looked up on each call and not cached.
std::vector<CautionWebPage> GetCautionWebPages() {
  return {
      {UrlMstTable::GetUrl("GemShop_SpecifiedCommercialTransactions"),
       TextMstTable::GetText(TextId::GemShop_SpecifiedCommercialTransactions_DialogTitle)},
      {UrlMstTable::GetUrl("GemShop_FundSettlement"), TextMstTable::GetText(TextId::GemShop_FundSettlement_DialogTitle)},
  };
}

}  // namespace Tarsk::ShopUtils
