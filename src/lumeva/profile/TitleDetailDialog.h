#pragma once
// One title's master row shown in a dialog: its name and its detail text (or the no-detail
// text). The first dialog object to wake up is the one opened; a second destroys itself.

#include "engine/templates/ComponentFields.h"
#include "tarsk/data/model/nodes/DataNodes.h"
#include "tarsk/mst/home/TitleMstTable.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/dialog/DialogBase.h"

namespace Lumeva {

class TitleDetailDialog : public Tarsk::DialogBase {
 public:
  // Hides the registered dialog and opens it with the row; nothing without a dialog or a row.
  static void OpenScene(const Tarsk::MstPtr<Tarsk::TitleMst>& title);
  static TitleDetailDialog* Instance() { return ms_Instance.Get(); }
  const Tarsk::MstPtr<Tarsk::TitleMst>& Shown() const { return m_TitleMstNode ? m_TitleMstNode->Data() : m_Empty; }

 protected:
  void DoAwake() override;
  void DoOnDestroy() override;

 private:
  void Show(const Tarsk::MstPtr<Tarsk::TitleMst>& title);
  static inline Engine::Ref<TitleDetailDialog> ms_Instance;
  Engine::Ref<Tarsk::TitleMstNode> m_TitleMstNode;
  Engine::Ref<Tarsk::TextMeshUI> m_TitleName, m_TitleDetail;
  Tarsk::MstPtr<Tarsk::TitleMst> m_Empty;

 public:
  LUMEVA_COMPONENT_DECLARE(TitleDetailDialog);
};

}  // namespace Lumeva
