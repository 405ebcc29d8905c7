/*
 * Shows the purchase chain's dialogs and passes their outcomes back through the callbacks given.
 * The age and purchase confirmations are built from their templates on first request and kept in
 * the port, so later requests reopen the same objects with new callbacks. Text, system and short
 * messages go through shared dialog classes and leave nothing in the port.
 */
#include "lumeva/shop/purchase/PurchaseDialogPort.h"

#include "engine/Log.h"
#include "engine/templates/SceneTemplate.h"
#include "lumeva/shop/purchase/AgeConfirmDialog.h"
#include "lumeva/shop/purchase/PurchaseConfirmDialog.h"
#include "tarsk/ui/dialog/ShortMessageDialog.h"
#include "tarsk/ui/dialog/SystemDialog.h"
#include "tarsk/ui/dialog/TextDialog.h"
#include "tarsk/ui/dialog/UIController.h"

namespace Lumeva {
namespace {

constexpr float PurchaseDialogPortMessageSeconds = 1.8f;

template <class D>
D* PurchaseDialogPortPlace(const char* name) {
  // The controller must exist first, because its main canvas becomes the parent of the new dialog.
  if (Tarsk::UIController::Instance() == nullptr) Tarsk::UIController::Initialize();
  const auto tmpl = Engine::SceneTemplate::Load(name);
  if (!tmpl) return nullptr;
  auto* root = tmpl->Instantiate(Tarsk::UIController::Instance()->MainCanvas()->transform());
  return root ? root->GetComponentInChildren<D>() : nullptr;
}

}  // namespace

void PurchaseDialogPort::Install() { Tarsk::ShopUtils::SetPurchaseDialogPort(std::make_shared<PurchaseDialogPort>()); }

void PurchaseDialogPort::OpenTextDialog(const std::string& dialogId, System::Action<int> onClosed) {
  const System::Action<> close([] { Tarsk::TextDialog::Close(); });
  // All four button slots get the same closing action; the caller learns the outcome from the
  // result code, as an int.
  Tarsk::TextDialog::Create(nullptr, dialogId, {close, close, close, close});
  Tarsk::TextDialog::SetOnClosedOnce(
      Tarsk::DialogBase::ResultAction([onClosed](Tarsk::DialogResultCode code) { onClosed.Call(static_cast<int>(code)); }));
  Tarsk::TextDialog::Open();
}

void PurchaseDialogPort::OpenSystemDialog(const std::string& dialogId) {
  Tarsk::SystemDialog::Open(dialogId, {System::Action<>([] { Tarsk::SystemDialog::Close(); })});
}

void PurchaseDialogPort::OpenAgeRegistration(System::Action<const std::string&> onConfirm) {
  // A failed placement leaves the member empty, so the next request tries again.
  if (!m_Age) m_Age = PurchaseDialogPortPlace<AgeConfirmDialog>("shopbuy/AgeConfirmDialog");
  if (!m_Age) {
    Engine::Log::Error("shop: the age confirmation could not be made");
    return;
  }
  // The date leaves as text, such as 2012-03-03. Month and day convert only to unsigned, hence the
  // double casts. Without a cancel action, backing out reports nothing.
  m_Age->Open(AgeConfirmDialog::OnDate([onConfirm](std::chrono::year_month_day date) {
                onConfirm.Call(AgeBirth::BirthFormat(static_cast<int>(date.year()),
                                                     static_cast<int>(static_cast<unsigned>(date.month())),
                                                     static_cast<int>(static_cast<unsigned>(date.day()))));
              }),
              nullptr);
}

void PurchaseDialogPort::CloseAgeRegistration() {
  if (m_Age && m_Age->IsOpened()) m_Age->Close();
}

void PurchaseDialogPort::OpenPurchaseConfirm(const MirqGameLib::Product& product, System::Action<> onOk) {
  if (!m_Confirm) m_Confirm = PurchaseDialogPortPlace<PurchaseConfirmDialog>("shopbuy/PurchaseConfirmDialog");
  if (!m_Confirm) {
    Engine::Log::Error("shop: the purchase confirmation could not be made");
    return;
  }
  // Init runs on each request, since the kept dialog still holds the previous product and
  // callback.
  m_Confirm->Init(product, std::move(onOk), nullptr);
  m_Confirm->Open();
}

void PurchaseDialogPort::ShowShortMessage(const std::string& message) {
  if (Tarsk::UIController::Instance() == nullptr) Tarsk::UIController::Initialize();
  auto* toast = Tarsk::UIController::OpenUI<Tarsk::ShortMessageDialog>("", false);
  if (!toast) return;
  toast->Initialize(message, PurchaseDialogPortMessageSeconds);
  Tarsk::UIController::PushUI(toast, true);
}

}  // namespace Lumeva
