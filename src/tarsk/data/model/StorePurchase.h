#pragma once
// The store-purchase chain of paid currency: sale time, age verification, parental consent,
// spending alert, confirmation, purchase, completion message and the restoring of pending
// orders. The store calls go through the gem-shop port and every dialog through the purchase
// dialog port; both are replaceable (scripted in tests) until the shop screens install theirs.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "mirqgamelib/PaymentRecords.h"
#include "system/Delegate.h"
#include "tarsk/mst/gacha/ShopTables.h"

namespace Tarsk {

// The store as the gem-shop controller reaches it. Each call answers exactly once, through
// one of its callbacks.
class IGemShopPort {
 public:
  virtual ~IGemShopPort() = default;
  // The product's limited date, else its end date, lies before now.
  virtual bool IsLimitTimeOver(const MirqGameLib::Product& product) = 0;
  virtual void VerifyAge(System::Action<const MirqGameLib::AgeVerification&> onSuccess, System::Action<> onError) = 0;
  virtual void SendPurchaseAlert(const MirqGameLib::Product& product,
                                 System::Action<const MirqGameLib::PurchaseAlert&> onSuccess, System::Action<> onError) = 0;
  // onSuccess; onSuccessWithAlert (a continuation to call); onError with the error index.
  virtual void BuyOrder(const MirqGameLib::Product& product, System::Action<> onSuccess,
                        System::Action<System::Action<>> onSuccessWithAlert, System::Action<int> onError) = 0;
  virtual void SendRegisterAge(const std::string& birthDate, System::Action<> onSuccess, System::Action<> onError) = 0;
  virtual void GetPurchasedPendingOrders(System::Action<const std::vector<MirqGameLib::Order>&> onSuccess,
                                         System::Action<> onFailure) = 0;
};

// The dialogs of the chain. A text dialog answers with the result of the button that closed
// it (1, 2, ... for the appended buttons; 0 for the escape button).
class IPurchaseDialogPort {
 public:
  virtual ~IPurchaseDialogPort() = default;
  virtual void OpenTextDialog(const std::string& dialogId, System::Action<int> onClosed) = 0;
  virtual void OpenSystemDialog(const std::string& dialogId) = 0;
  // Opens the age-confirmation dialog (reusing the open one); `onConfirm` gets the birth date
  // the player confirms.
  virtual void OpenAgeRegistration(System::Action<const std::string&> onConfirm) = 0;
  virtual void CloseAgeRegistration() = 0;
  virtual void OpenPurchaseConfirm(const MirqGameLib::Product& product, System::Action<> onOk) = 0;
  virtual void ShowShortMessage(const std::string& message) = 0;
};

namespace ShopUtils {

void SetGemShopPort(std::shared_ptr<IGemShopPort> port);
void SetPurchaseDialogPort(std::shared_ptr<IPurchaseDialogPort> port);

// Sale time, age, consent and spending alert; `onAlertPassed` once all passed.
void OnRequestBuyOrder(const MirqGameLib::Product& product, System::Action<> onAlertPassed);
// The age-confirmation dialog; once the store took the birth date and verifies the age, the
// age decision (with the spending limit for minors) as a short message.
void RegisterAge();
void ConsentByParents(const MirqGameLib::AgeVerification& verification, System::Action<> onConsent);
void CheckPurchaseAlert(const MirqGameLib::Product& product, System::Action<> onSuccess, System::Action<> onFailure);
void BuyOrderWithConfirm(const MirqGameLib::Product& product, System::Action<> onComplete);
void BuyOrder(const MirqGameLib::Product& product, System::Action<> onComplete);
// The completion message of the dialog row "GemBuyComplete" with the product's name.
void BuyOrderComplete(const MirqGameLib::Product& product);
void BuyOrderComplete(const std::string& productName);
// Only index 1 (a purchase still pending) shows a dialog.
void OpenErrorDialog(int index);
// One completion message for all pending orders; then the ids of the subscription products.
void RestoreUnfinishedOrders(System::Action<const std::vector<std::string>&> onComplete, System::Action<> onFailure);
// Buys an in-game shop offer through the shop-item manager's request. On success the short
// message is the one of the dialog row "GemBuyErrorExpired" (the game's own choice of row, kept
// as it is), then onComplete; on a failed request onFailure.
void BuyOrderItem(const MstPtr<ShopItemMst>& mst, System::Action<> onComplete, System::Action<> onFailure);

// The legal notices of purchase dialogs, by button index: the specified commercial
// transactions page, then the fund settlement page, each with its dialog title text.
struct CautionWebPage {
  std::string url;
  std::string title;
};
std::vector<CautionWebPage> GetCautionWebPages();
// Each given button below the number of pages that is not empty opens the web view of its
// page when clicked; further buttons are left alone. `Button` has SetOnClick(action) and
// `WebView` Open(url, title); the web view is held as given (a reference type).
template <class WebView, class Button>
void AddCautionWebPageButtonClick(const WebView& dialog, std::span<const Button> buttons) {
  const std::vector<CautionWebPage> pages = GetCautionWebPages();
  for (std::size_t i = 0; i < buttons.size() && i < pages.size(); ++i) {
    if (!buttons[i]) continue;
    buttons[i]->SetOnClick([dialog, page = pages[i]] {
      if (dialog) dialog->Open(page.url, page.title);
    });
  }
}

}  // namespace ShopUtils
}  // namespace Tarsk
