#pragma once
// The dialogs of the purchase chain (Tarsk::ShopUtils): text and system dialogs by their ids,
// the age confirmation, the purchase confirmation and short messages. The client installs it
// at boot; every dialog it opens ends in the callback given, once.

#include <memory>
#include <string>

#include "engine/Object.h"
#include "tarsk/data/model/StorePurchase.h"

namespace Lumeva {

class AgeConfirmDialog;
class PurchaseConfirmDialog;

class PurchaseDialogPort final : public Tarsk::IPurchaseDialogPort {
 public:
  static void Install();

  void OpenTextDialog(const std::string& dialogId, System::Action<int> onClosed) override;
  void OpenSystemDialog(const std::string& dialogId) override;
  void OpenAgeRegistration(System::Action<const std::string&> onConfirm) override;
  void CloseAgeRegistration() override;
  void OpenPurchaseConfirm(const MirqGameLib::Product& product, System::Action<> onOk) override;
  void ShowShortMessage(const std::string& message) override;

  AgeConfirmDialog* AgeDialog() const { return m_Age.Get(); }
  PurchaseConfirmDialog* ConfirmDialog() const { return m_Confirm.Get(); }

 private:
  Engine::Ref<AgeConfirmDialog> m_Age;
  Engine::Ref<PurchaseConfirmDialog> m_Confirm;
};

}  // namespace Lumeva
