/*
 * Keeps one registered dialog, refills it with a title's master row on each OpenScene() and opens
 * it again.
 */
#include "lumeva/profile/TitleDetailDialog.h"

#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "tarsk/masterdata/TextMstTable.h"

namespace Lumeva {

void TitleDetailDialog::DoAwake() {
  if (ms_Instance && ms_Instance.Get() != this) {
    // The duplicate returns before it registers or sets up its button, so the first dialog stays
    // the one OpenScene() uses.
    Engine::Object::Destroy(sceneObject());
    return;
  }
  ms_Instance = this;
  SetAppendButtonAction(0, Action([this] { Close(); }));
}

void TitleDetailDialog::DoOnDestroy() {
  // The check matters when a duplicate is destroyed: it must not clear the registration of the
  // dialog still in use.
  if (ms_Instance.Get() == this) ms_Instance = nullptr;
}

void TitleDetailDialog::OpenScene(const Tarsk::MstPtr<Tarsk::TitleMst>& title) {
  auto* dialog = ms_Instance.Get();
  if (!dialog || !title) return;
  dialog->sceneObject()->SetActive(false);
  dialog->sceneObject()->SetActive(true);
  // The texts are filled before Open(), so the dialog does not open with the previous title.
  dialog->Show(title);
  dialog->Open();
}

void TitleDetailDialog::Show(const Tarsk::MstPtr<Tarsk::TitleMst>& title) {
  if (m_TitleMstNode) m_TitleMstNode->Broadcast(title, nullptr);
  if (m_TitleName) m_TitleName->SetText(title->Name());
  if (m_TitleDetail)
    m_TitleDetail->SetText(title->DetailText().empty() ? Tarsk::TextMstTable::GetText("TitleList_TitleNoDetailText") : title->DetailText());
}

LUMEVA_DERIVED_COMPONENT_DEFINE(TitleDetailDialog, Tarsk::DialogBase, "Lumeva.TitleDetailDialog", m_TitleMstNode, m_TitleName, m_TitleDetail);

}  // namespace Lumeva
