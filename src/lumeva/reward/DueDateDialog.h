#pragma once
// DueDateDialog: tells the player once about presents that still hold an amount and expire
// within the configured hours. The ids of announced presents stay in the present-box save
// section (ids of presents that have left the box are forgotten at the next check). Presents
// already received are left out: they stay in the box's history with their amount, and there is
// nothing left to receive before they expire. The dialog is not placed in the main UI: it is
// made from its template on the dialog canvas at the first check that has something to show.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "system/Delegate.h"
#include "tarsk/data/model/PresentBoxData.h"
#include "tarsk/ui/controls/ScrollBase.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/dialog/DialogBase.h"
#include "tarsk/ui/dialog/TextDialog.h"

namespace Tarsk {

class DueDateDialog : public DialogBase, public IMainUI {
 public:
  using PresentList = std::vector<std::shared_ptr<PresentBoxData>>;

  // Shows the dialog when a present is to be announced, and calls onComplete once it has
  // closed; at once when there is nothing to announce or no dialog to show it with (the
  // presents are then not marked as announced).
  static void CheckPresentBox(System::Action<> onComplete);
  // The presents to announce now, earliest expiry first (the saved list is tidied in memory).
  static PresentList CollectExpiringPresents();
  static DueDateDialog* Instance();

  void Initialize() override;
  void Open(const PresentList& list);
  SimpleScroll* Scroll() const { return m_Scroll.Get(); }
  TextMeshUI* TitleText() const { return m_Title.Get(); }

 protected:
  void DoAwake() override;
  void DoOnDestroy() override;
  void DoOnClosed() override;

 private:
  Engine::Ref<SimpleScroll> m_Scroll;
  Engine::Ref<TextMeshUI> m_Title;
  Engine::Ref<TextMeshUI> m_Caution;
  PresentList m_List;

 public:
  LUMEVA_COMPONENT_DECLARE(DueDateDialog);
};

}  // namespace Tarsk
