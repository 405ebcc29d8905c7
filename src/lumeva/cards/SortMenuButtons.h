#pragma once
// The sort bar's buttons on a card list screen, the same on every screen: the filter button
// opens the controller's filter dialog, the category button its sort dialog (neither without a
// controller), and the order button takes the bar's direction (without a bar the held one is
// turned) and hands it to the screen, which stores it and lists its cards again.
// MakeSortDialog gives a screen's controller the sort dialog made from the screen's template.

#include "engine/templates/SceneTemplate.h"
#include "lumeva/cards/MemberSortController.h"
#include "lumeva/cards/memberlist/MemberSortMenu.h"

namespace Lumeva {

// The controller's sort dialog, made from `dialogTemplate` under `root` (`fallback`, the screen
// itself, without one), unless the controller has its dialog already or there is no template.
inline void MakeSortDialog(MemberSortController* controller, const Engine::SceneTemplate* dialogTemplate, Engine::Transform* root,
                           Engine::Transform* fallback) {
  if (!controller || controller->Dialog() || !dialogTemplate) return;
  Engine::SceneObject* dialog = dialogTemplate->Instantiate(root ? root : fallback);
  controller->SetDialog(dialog->GetComponent<Tarsk::MemberSortDialog>());
}

template <class ApplyOrder>
void HandleSortMenuButton(MemberSortMenu::ButtonType type, MemberSortController* controller, const MemberSortMenu* menu,
                          bool& isAscendingOrder, ApplyOrder&& applyOrder) {
  switch (type) {
    case MemberSortMenu::ButtonType::Filter:
      if (controller) controller->OpenFilteringDialog();
      break;
    case MemberSortMenu::ButtonType::Category:
      if (controller) controller->OpenSortDialog();
      break;
    case MemberSortMenu::ButtonType::Order:
      isAscendingOrder = menu ? menu->IsAscend : !isAscendingOrder;
      applyOrder(isAscendingOrder);
      break;
  }
}

}  // namespace Lumeva
