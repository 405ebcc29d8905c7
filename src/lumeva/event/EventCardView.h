#pragma once
// One reward card of an event shown as on the card detail screen: its normal and evolved
// illustrations behind a two-toggle selector (a card the player does not hold keeps its
// evolved side locked), the enlarged view, the card animation and reveal effect buttons, and
// the favourite-card toggle for a held card.

#include <memory>

#include "engine/templates/ComponentFields.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "lumeva/cards/carddetail/CardDetailLayout.h"
#include "lumeva/cards/carddetail/CardDetailOverlays.h"
#include "lumeva/cards/carddetail/CardDetailPanels.h"
#include "system/Delegate.h"
#include "tarsk/data/model/CardData.h"
#include "tarsk/ui/controls/ButtonEvent.h"

namespace Lumeva::Event {

class EventCardView : public Fenlow::FenlowBehaviour {
 public:
  bool IsFriend = false;

  // Keeps the card, builds the view and calls onComplete.
  void Setup(const std::shared_ptr<const Tarsk::CardData>& cardData, System::Action<> onComplete);

  const std::shared_ptr<const Tarsk::CardData>& CardData() const { return m_CardData; }
  Scenes::CardDetail::CardDetailToggleSelector* CardTypeToggle() const { return m_CardTypeToggle.Get(); }
  Scenes::CardDetail::CardDetailIconLayout* IconLayout() const { return m_IconLayout.Get(); }
  Tarsk::ButtonEvent* ExpansionButton() const { return m_ExpansionButtonEvent.Get(); }
  Tarsk::ButtonEvent* CardAnimeButton() const { return m_CardAnimeEvent.Get(); }
  Tarsk::ButtonEvent* CardEffectButton() const { return m_CardEffectEvent.Get(); }
  Engine::SceneObject* FavoriteRoot() const { return m_FavoriteButtonRoot.Get(); }
  Tarsk::ButtonEvent* FavoriteToggle() const { return m_FavoriteToggleButton.Get(); }
  bool IsFavoriteSelected() const { return m_FavoriteSelected; }
  CardDetailExpansionControll* Expansion() const { return m_CardDetailExpansionControll.Get(); }

 protected:
  void OnDestroy() override;

 private:
  void BuildView();
  void OnCardTypeChanged(int index);
  void SetButtons();
  void SetCardAnimeButton(bool evolved);
  void SetEffectButton(bool evolved);
  void OnMemoriaLoaded(bool loaded);
  void OnClickExpansion();
  void OnClickEffect();
  void OnClickCardAnime();
  void OnClickFavorite();
  void ShowFavorite(bool selected);

  Engine::Ref<Scenes::CardDetail::CardDetailToggleSelector> m_CardTypeToggle;
  Engine::Ref<Scenes::CardDetail::CardDetailIconLayout> m_IconLayout;
  Engine::Ref<Tarsk::ButtonEvent> m_ExpansionButtonEvent;
  Engine::Ref<Tarsk::ButtonEvent> m_CardAnimeEvent;
  Engine::Ref<Tarsk::ButtonEvent> m_CardEffectEvent;
  Engine::Ref<Engine::SceneObject> m_FavoriteButtonRoot;
  Engine::Ref<Tarsk::ButtonEvent> m_FavoriteToggleButton;
  Engine::Ref<Engine::SceneObject> m_FavoriteOnObject;
  Engine::Ref<CardDetailExpansionControll> m_CardDetailExpansionControll;
  Engine::Ref<CardDetailEffectControll> m_CardDetailEffectControll;
  Engine::Ref<CardAnimeControll> m_CardAnimeControll;
  bool m_IsEnableFavorite = true;
  bool m_IsEnableCardInfoLayout = true;
  bool m_IsForceShowEvolved = false;
  std::shared_ptr<const Tarsk::CardData> m_CardData;
  Engine::Ref<MemoriaController> m_MemoriaController;
  bool m_FavoriteSelected = false;

 public:
  LUMEVA_COMPONENT_DECLARE(EventCardView);
};

}  // namespace Lumeva::Event
