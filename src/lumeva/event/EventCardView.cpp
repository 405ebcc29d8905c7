/*
 * Shows one card with a normal and an evolved side and wires the buttons around it. Setup keeps
 * the card, creates a memoria controller and runs BuildView, which initialises the overlays, picks
 * the starting side, installs the handlers and ends in SetButtons. From then on the toggle drives
 * OnCardTypeChanged, which switches the illustration and trades the effect button for the
 * animation button. The handlers hold an Engine::Ref to the view and test it before use, as they
 * may be called after the view is gone.
 */
#include "lumeva/event/EventCardView.h"

#include "lumeva/cards/carddetail/MemoriaController.h"
#include "lumeva/home/HomePresetView.h"
#include "tarsk/data/managers/MngCardData.h"
#include "tarsk/sound/SoundManager.h"
#include "tarsk/ui/controls/ButtonSeSettings.h"

namespace Lumeva::Event {

namespace {
// Visibility and input change together, so a hidden button cannot stay enabled. A null button is
// ignored, which lets a template leave one out.
void SetButton(Tarsk::ButtonEvent* button, bool on) {
  if (!button) return;
  button->sceneObject()->SetActive(on);
  button->SetEnable(on);
}
}  // namespace

void EventCardView::Setup(const std::shared_ptr<const Tarsk::CardData>& cardData, System::Action<> onComplete) {
  m_CardData = cardData;
  m_MemoriaController = MemoriaController::Create();
  if (m_MemoriaController) {
    Engine::Ref<EventCardView> self(this);
    // Attached before BuildView, which sets the controller up with the card, so that a report made
    // during that call is not missed.
    m_MemoriaController->OnMemoriaLoaded = System::Action<bool>([self](bool loaded) {
      if (self) self->OnMemoriaLoaded(loaded);
    });
  }
  // Cleared before BuildView reads it, so here the evolved lock of a sample card depends on
  // m_IsForceShowEvolved alone.
  IsFriend = false;
  BuildView();
  onComplete.Call();
}

void EventCardView::BuildView() {
  const auto& card = m_CardData;
  if (m_CardDetailExpansionControll) m_CardDetailExpansionControll->Initialize();
  if (m_CardDetailEffectControll) m_CardDetailEffectControll->Initialize();
  if (m_CardAnimeControll) m_CardAnimeControll->Initialize(card);
  const bool sample = card && card->IsSampleCard();
  // Index 1 is the evolved side. An evolved held card starts at 1; an evolved sample card, an
  // unevolved card and a null card start at 0.
  const int start = card && card->IsEvolved() && !sample ? 1 : 0;
  Engine::Ref<EventCardView> self(this);
  if (auto* toggle = m_CardTypeToggle.Get()) {
    toggle->Initialize(start);
    // A card the player does not hold keeps its evolved side closed.
    if (sample && !IsFriend && !m_IsForceShowEvolved) toggle->SetLock({1});
    else toggle->SetLock({});
    toggle->OnToggleChanged = [self](int index) {
      if (self) self->OnCardTypeChanged(index);
    };
  }
  if (m_ExpansionButtonEvent) m_ExpansionButtonEvent->SetOnClick([self] { if (self) self->OnClickExpansion(); });
  if (m_CardAnimeEvent) m_CardAnimeEvent->SetOnClick([self] { if (self) self->OnClickCardAnime(); });
  if (m_CardEffectEvent) m_CardEffectEvent->SetOnClick([self] { if (self) self->OnClickEffect(); });
  if (auto* layout = m_IconLayout.Get()) {
    layout->OnClick = [self] {
      if (self) self->OnClickExpansion();
    };
    if (card) layout->Setup(card, start == 1);
    if (auto* info = layout->CardInfo()) info->sceneObject()->SetActive(m_IsEnableCardInfoLayout);
    // Keeps the memoria in step with the card the layout shows. It is installed after the layout's
    // Setup, so the first memoria set-up is made explicitly below.
    layout->OnCardChange = [self](CardPtr shown) {
      if (self && self->m_MemoriaController && shown) self->m_MemoriaController->Setup(shown);
    };
  }
  if (m_MemoriaController && card) m_MemoriaController->Setup(card);
  ShowFavorite(card && Tarsk::MngCardData::CheckFavoriteCardId(card->CardId()));
  if (m_FavoriteToggleButton) m_FavoriteToggleButton->SetOnClick([self] { if (self) self->OnClickFavorite(); });
  SetButtons();
}

void EventCardView::SetButtons() {
  const auto& card = m_CardData;
  if (m_ExpansionButtonEvent) {
    m_ExpansionButtonEvent->SetGrayout(!card);
    m_ExpansionButtonEvent->SetEnable(card != nullptr);
  }
  // For an evolved sample card this differs from the side BuildView starts on, but both setters
  // below hide their button for a sample card anyway.
  const bool evolved = card && card->IsEvolved();
  SetCardAnimeButton(evolved);
  SetEffectButton(evolved);
  const bool favorite = m_IsEnableFavorite && card && !card->IsSampleCard();
  if (m_FavoriteButtonRoot) m_FavoriteButtonRoot->SetActive(favorite);
  SetButton(m_FavoriteToggleButton.Get(), favorite);
}

void EventCardView::OnCardTypeChanged(int index) {
  if (m_IconLayout) m_IconLayout->SetCardType(index == 1 ? 1 : 0);
  if (m_CardTypeToggle) m_CardTypeToggle->Initialize(index);
  SetEffectButton(index == 1);
  SetCardAnimeButton(index == 1);
}

// Needs the evolved side, while SetEffectButton needs the normal one. Callers pass both the same
// value, so at most one of the two buttons shows.
void EventCardView::SetCardAnimeButton(bool evolved) {
  const auto& card = m_CardData;
  SetButton(m_CardAnimeEvent.Get(), m_CardAnimeControll && evolved && card && card->IsAnimationEvolveCard() && !card->IsSampleCard());
}

void EventCardView::SetEffectButton(bool evolved) {
  const auto& card = m_CardData;
  SetButton(m_CardEffectEvent.Get(), m_CardDetailEffectControll && !evolved && !(card && card->IsSampleCard()));
}

// The layout is told of a loaded memoria only while the evolved side is selected: loaded = true
// with toggle index 0 passes false.
void EventCardView::OnMemoriaLoaded(bool loaded) {
  if (m_IconLayout) m_IconLayout->SetMemoriaLoaded(loaded && m_CardTypeToggle && m_CardTypeToggle->SelectIndex() == 1);
}

void EventCardView::OnClickExpansion() {
  if (!m_CardData || !m_CardDetailExpansionControll) return;
  // Enlarges the side the layout shows at the moment, which the toggle may have moved away from
  // the card's own state.
  m_CardDetailExpansionControll->Open(m_CardData, m_IconLayout && m_IconLayout->IsEvolveCard());
}

void EventCardView::OnClickEffect() {
  if (!m_CardData || !m_CardDetailEffectControll) return;
  // Disabled before Open so that a second tap cannot start the effect again. The second callback
  // enables it again and undoes the music and layout changes of the first.
  if (m_CardEffectEvent) m_CardEffectEvent->SetEnable(false);
  Engine::Ref<EventCardView> self(this);
  m_CardDetailEffectControll->Open(
      m_CardData,
      [self] {
        if (!self) return;
        Tarsk::SoundManager::PlayBgm("GachaPlayScene_Bgm_Bgm01");
        if (self->m_IconLayout) self->m_IconLayout->sceneObject()->SetActive(false);
      },
      [self] {
        if (!self) return;
        Tarsk::SoundManager::PlaySceneBgm(LumevaBgmUtil::GetHomeBgmSoundKey());
        if (self->m_CardEffectEvent) self->m_CardEffectEvent->SetEnable(true);
        if (self->m_IconLayout) self->m_IconLayout->sceneObject()->SetActive(true);
      },
      false);
}

void EventCardView::OnClickCardAnime() {
  if (!m_CardAnimeControll) return;
  if (m_CardAnimeEvent) m_CardAnimeEvent->SetEnable(false);
  Engine::Ref<EventCardView> self(this);
  m_CardAnimeControll->Open([self] {
    if (self && self->m_CardAnimeEvent) self->m_CardAnimeEvent->SetEnable(true);
  });
}

void EventCardView::OnClickFavorite() {
  if (!m_CardData || m_CardData->IsSampleCard()) return;
  Tarsk::MngCardData::SaveFavoriteCardId(m_CardData->CardId());
  // Flips the shown state first, because the sound below is chosen from the new value: going from
  // unselected to selected plays Decide00, the other way Cancel00.
  ShowFavorite(!m_FavoriteSelected);
  Tarsk::SoundManager::PlaySe(Tarsk::ButtonSeSettings::GetSoundKey(m_FavoriteSelected ? Tarsk::ButtonSeKey::Decide00 : Tarsk::ButtonSeKey::Cancel00));
}

void EventCardView::ShowFavorite(bool selected) {
  m_FavoriteSelected = selected;
  if (m_FavoriteOnObject) m_FavoriteOnObject->SetActive(selected);
}

void EventCardView::OnDestroy() {
  // The memoria controller outlives the view: its report must not reach a destroyed view.
  if (m_MemoriaController) m_MemoriaController->OnMemoriaLoaded = nullptr;
  if (m_IconLayout) {
    m_IconLayout->OnClick = nullptr;
    m_IconLayout->OnCardChange = nullptr;
  }
}

LUMEVA_COMPONENT_DEFINE(EventCardView, "Lumeva.Event.EventCardView", m_CardTypeToggle, m_IconLayout, m_ExpansionButtonEvent,
                        m_CardAnimeEvent, m_CardEffectEvent, m_FavoriteButtonRoot, m_FavoriteToggleButton, m_FavoriteOnObject,
                        m_CardDetailExpansionControll, m_CardDetailEffectControll, m_CardAnimeControll, m_IsEnableFavorite,
                        m_IsEnableCardInfoLayout, m_IsForceShowEvolved);

}  // namespace Lumeva::Event
