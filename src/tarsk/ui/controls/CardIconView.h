#pragma once
// What dialogs and lists ask of a card icon placed on them: show a card (with its level) and
// answer a click and a long press.

#include "system/Delegate.h"

namespace Tarsk {

class CardData;

class ICardIconView {
 public:
  virtual ~ICardIconView() = default;
  virtual void Load(const CardData& cardData, System::Action<> onComplete) = 0;
  virtual void SetButtonAction(System::Action<> onClick, System::Action<> onLongPress) {}
};

}  // namespace Tarsk
