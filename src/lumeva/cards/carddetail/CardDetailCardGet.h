#pragma once
// The acquisition button of the card detail screen: for the first of the card's ways of
// acquisition whose release label is open, a button labelled with the way's category and a
// balloon with its detail sentence. A tap leads to the way's source: the gacha of the lottery,
// the top of the event, the exchange's item list, the story top or the daily missions. A card
// without an open way shows neither.
//
// An event that is no longer in session cannot be entered; the tap then says so in a dialog
// instead of opening an event top without its event.

#include "engine/templates/ComponentFields.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "lumeva/cards/CardScreenInputs.h"
#include "tarsk/masterdata/GameMstTable.h"
#include "tarsk/mst/cards/CardGetMstTable.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/controls/TextMeshUI.h"

namespace Lumeva {

class CardDetailCardGet : public Fenlow::FenlowBehaviour {
 public:
  // The first row of the card whose label is open, or none.
  static Tarsk::MstPtr<Tarsk::CardGetMst> ShownRow(const CardPtr& card);
  // Shows the button and balloon for the card's first open way, or hides them.
  void Setup(const CardPtr& card);
  // A tap on the button: to the row's source.
  void OnClick();

  const Tarsk::MstPtr<Tarsk::CardGetMst>& Row() const { return m_Row; }
  Tarsk::ButtonEvent* Button() const { return m_button.Get(); }
  Tarsk::TextMeshUI* Label() const { return m_label.Get(); }
  Tarsk::TextMeshUI* Balloon() const { return m_balloonText.Get(); }

 protected:
  void Awake() override;

 private:
  Engine::Ref<Tarsk::ButtonEvent> m_button;
  Engine::Ref<Tarsk::TextMeshUI> m_label;
  Engine::Ref<Tarsk::TextMeshUI> m_balloonText;
  Tarsk::MstPtr<Tarsk::CardGetMst> m_Row;

 public:
  LUMEVA_COMPONENT_DECLARE(CardDetailCardGet);
};

}  // namespace Lumeva
