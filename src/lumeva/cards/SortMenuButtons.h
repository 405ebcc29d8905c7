#pragma once
// The sort bar's buttons on a card list screen, the same on every screen: the filter button
// opens the controller's filter dialog, the category button its sort dialog (neither without a
// controller), and the order button takes the bar's direction (without a bar the held one is
// turned) and hands it to the screen, which stores it and lists its cards again.

#include "lumeva/cards/MemberSortController.h"
#include "lumeva/cards/memberlist/MemberSortMenu.h"

namespace Lumeva {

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
