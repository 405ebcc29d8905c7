/*
 * Opens, plays and closes three overlays above the card: an enlarged view, a card animation and a
 * reveal replay. Initialize puts an overlay into its hidden state, and Open activates the scene
 * object and starts a timeline or the installed replay. The first two keep their close button
 * disabled until the opening has ended, and their closing timeline hides the object at its end.
 * Callbacks hold a Ref to their component and test it before use, since they can run after Open
 * has returned. The replay is shared through a single slot that must be filled before the third
 * overlay can play.
 */
#include "lumeva/cards/carddetail/CardDetailOverlays.h"

#include <utility>

#include "engine/SceneObject.h"
#include "lumeva/cards/CardScreenTimeline.h"
#include "lumeva/cards/carddetail/MemoriaController.h"
#include "system/Statics.h"
#include "tarsk/system/BackKeyManager.h"

namespace Lumeva {

// --- enlarged view ---------------------------------------------------------------------------

void CardDetailExpansionControll::Initialize() {
  m_CloseSteps.clear();
  sceneObject()->SetActive(false);
  SetCloseInteractable(false);
}

void CardDetailExpansionControll::SetCloseInteractable(bool on) {
  if (m_closeButton) m_closeButton->SetEnable(on);
}

// Removes the tap handler, so the button does nothing until Open installs it again.
void CardDetailExpansionControll::SetLayout(const CardPtr& cardData) {
  if (m_bigCardIconLayout) m_bigCardIconLayout->Setup(cardData);
  if (m_closeButton) m_closeButton->SetOnClick(nullptr);
}

void CardDetailExpansionControll::Open(const CardPtr& cardData, bool isDisplayEvolved) {
  if (!cardData) return;
  // Steps left from an earlier opening would otherwise run before the two queued below.
  m_CloseSteps.clear();
  Engine::Ref<CardDetailExpansionControll> self(this);
  if (m_closeButton)
    m_closeButton->SetOnClick([self] {
      if (self) self->OnClickClose();
    });
  sceneObject()->SetActive(true);
  // The first close step hides these objects, so a reopened view has to show them again.
  for (const auto& frame : frameObjects)
    if (Engine::SceneObject* o = frame.Get()) o->SetActive(true);
  CardPtr shown = cardData;
  // At most one of these two swaps applies. An unevolved card opened with isDisplayEvolved true
  // shows the full-status sample of the same CardId; an evolved card opened with true is shown as
  // it is, keeping its own status.
  if (isDisplayEvolved && !cardData->IsEvolved()) shown = CardPtr(Tarsk::CardData::CreateFullStatusSampleCard(cardData->CardId()));
  if (!isDisplayEvolved && cardData->IsEvolved()) shown = CardPtr(Tarsk::CardData::CreateSampleCard(cardData->CardId(), 0, false, 0));
  if (m_bigCardIconLayout) m_bigCardIconLayout->Setup(shown);
  if (m_cardVisualCore) m_cardVisualCore->Load(cardData->CardId(), nullptr);
  m_CloseSteps.emplace_back([self] {
    if (!self) return;
    for (const auto& frame : self->frameObjects)
      if (Engine::SceneObject* o = frame.Get()) o->SetActive(false);
  });
  // Runs on the second tap, because OnClickClose takes steps from the front of the queue.
  m_CloseSteps.emplace_back([self] {
    if (self) self->Close(true);
  });
  SetCloseInteractable(false);
  CardScreenTimeline::Play(m_animatorPlayerLite.Get(), 0, [self] {
    if (self) self->SetCloseInteractable(true);
  });
}

void CardDetailExpansionControll::Close(bool popBackKey) {
  Engine::Ref<CardDetailExpansionControll> self(this);
  SetCloseInteractable(false);
  // The back action goes before the closing timeline starts, so the back key cannot start a second
  // close meanwhile. Clearing the flag also keeps OnDisable from popping it again once the object
  // is hidden.
  if (popBackKey && m_BackKeyPushed) {
    Tarsk::BackKeyManager::PopAction(m_BackKeyAction);
    m_BackKeyPushed = false;
  }
  CardScreenTimeline::Play(m_animatorPlayerLite.Get(), 1, [self] {
    if (self) self->sceneObject()->SetActive(false);
  });
}

void CardDetailExpansionControll::OnClickClose() {
  if (!m_CloseSteps.empty()) {
    // The step leaves the queue before it runs, so it runs once; a further tap on an empty queue
    // does nothing.
    System::Action<> step = std::move(m_CloseSteps.front());
    m_CloseSteps.pop_front();
    step.Call();
  }
  // Closed: the header's back button keeps the action its screen set, so back still leads
  // where the screen says (clearing it here would make it pop plainly).
}

void CardDetailExpansionControll::OnEnable() {
  // The flag pairs one push with one pop, however the overlay is left.
  if (m_BackKeyPushed) return;
  Engine::Ref<CardDetailExpansionControll> self(this);
  // The back key closes in one step; the frame is not hidden first.
  m_BackKeyAction = [self] {
    if (!self) return;
    self->m_CloseSteps.clear();
    self->Close(true);
  };
  Tarsk::BackKeyManager::PushAction(m_BackKeyAction, false);
  m_BackKeyPushed = true;
}

void CardDetailExpansionControll::OnDisable() {
  if (!m_BackKeyPushed) return;
  Tarsk::BackKeyManager::PopAction(m_BackKeyAction);
  m_BackKeyPushed = false;
}

void CardDetailExpansionControll::OnDestroy() {
  // Must come first: the pop needs m_BackKeyAction, which is cleared below.
  OnDisable();
  m_CloseSteps.clear();
  m_BackKeyAction = nullptr;
}

// --- card animation --------------------------------------------------------------------------

void CardAnimeControll::Awake() {
  Engine::Ref<CardAnimeControll> self(this);
  if (m_buttonEvent)
    m_buttonEvent->SetOnClick([self] {
      if (self) self->OnClickClose();
    });
}

void CardAnimeControll::Initialize(const CardPtr& cardData) {
  sceneObject()->SetActive(false);
  if (!cardData) {
    m_cardData = nullptr;
    return;
  }
  // The animation is thus given an evolved card or a full-status sample, whichever side the screen
  // shows.
  m_cardData = cardData->IsEvolved() ? cardData : CardPtr(Tarsk::CardData::CreateFullStatusSampleCard(cardData->CardId()));
}

void CardAnimeControll::Open(System::Action<> onComplete) {
  Engine::Ref<CardAnimeControll> self(this);
  sceneObject()->SetActive(true);
  if (m_buttonEvent) m_buttonEvent->SetEnable(false);
  // Exactly one source is shown: the stage's texture, or this overlay's own memoria, which gets
  // the card through the data node.
  const bool shared = MemoriaController::Instance() != nullptr;
  if (m_renderMemoriaRoot) m_renderMemoriaRoot->SetActive(shared);
  if (m_cardMemoria) m_cardMemoria->sceneObject()->SetActive(!shared);
  if (shared) {
    if (m_memoriaObject) m_memoriaObject->setTexture(MemoriaController::Texture());
  } else if (Tarsk::CardDataNode* node = m_cardDataNode.Get()) {
    node->Broadcast(m_cardData, nullptr);
  }
  auto opened = [self, onComplete] {
    if (self && self->m_buttonEvent) self->m_buttonEvent->SetEnable(true);
    onComplete.Call();
  };
  // NotifyEnd is set before Play so the end event finds it. A clip that does not send the event
  // would leave the button disabled and the caller waiting, so the opening then completes at once.
  if (m_animatorPlayerLite && CardScreenTimeline::Sends(m_animatorPlayerLite.Get(), 0, "AnimationEvent_NotifyEnd")) {
    // Kept until the close replaces it.
    m_animatorPlayerLite->NotifyEnd = opened;
    m_animatorPlayerLite->Play(0);
  } else {
    opened();
  }
}

void CardAnimeControll::OnClickClose() {
  Engine::Ref<CardAnimeControll> self(this);
  if (m_buttonEvent) m_buttonEvent->SetEnable(false);
  // Otherwise an end event during closing could enable the button and run the opening's completion
  // again.
  if (m_animatorPlayerLite) m_animatorPlayerLite->NotifyEnd = nullptr;
  CardScreenTimeline::Play(m_animatorPlayerLite.Get(), 1, [self] {
    if (!self) return;
    // The texture may come from the shared stage, so the image lets go of it when closed.
    if (self->m_memoriaObject) self->m_memoriaObject->setTexture(nullptr);
    self->sceneObject()->SetActive(false);
  });
}

void CardAnimeControll::OnDestroy() {
  if (m_memoriaObject) m_memoriaObject->setTexture(nullptr);
  m_cardData = nullptr;
}

// --- effect replay ---------------------------------------------------------------------------

namespace {
std::shared_ptr<ICardRevealReplay>& ReplaySlot() {
  // Created on first use, so an Install during static initialization finds it ready.
  static std::shared_ptr<ICardRevealReplay> slot;
  return slot;
}
System::StaticReset s_cardRevealReplayReset([] { ReplaySlot().reset(); });
}  // namespace

namespace CardRevealReplay {
void Install(std::shared_ptr<ICardRevealReplay> replay) { ReplaySlot() = std::move(replay); }
// The slot keeps ownership; the pointer holds only until the next Install or reset.
ICardRevealReplay* Player() { return ReplaySlot().get(); }
}  // namespace CardRevealReplay

void CardDetailEffectControll::Initialize() {
  // A replay under way keeps its overlay until it ends (its completion frees the screen).
  if (!m_Playing) sceneObject()->SetActive(false);
}

// When it cannot start, onComplete still runs, immediately and without onPlayMovie, so a caller
// waiting on it is released. A request during a running replay ends this way too and leaves that
// replay alone.
void CardDetailEffectControll::Open(const CardPtr& cardData, System::Action<> onPlayMovie, System::Action<> onComplete,
                                    bool isEvolveSequence) {
  ICardRevealReplay* replay = CardRevealReplay::Player();
  if (!cardData || replay == nullptr || m_Playing) {
    onComplete.Call();
    return;
  }
  // Belongs to this one opening: once it is false, late callbacks from its replay are ignored,
  // even if a newer replay is running.
  auto run = std::make_shared<bool>(true);
  // Set before Play, since a replay that completes inside the call would otherwise leave the flag
  // stuck at true.
  m_Playing = true;
  sceneObject()->SetActive(true);
  Engine::Ref<CardDetailEffectControll> self(this);
  auto movieOnce = std::make_shared<System::Action<>>(std::move(onPlayMovie));
  auto doneOnce = std::make_shared<System::Action<>>(std::move(onComplete));
  replay->Play(
      sceneObject(), cardData, isEvolveSequence,
      [run, movieOnce] {
        if (*run) std::exchange(*movieOnce, nullptr).Call();
      },
      [self, run, doneOnce] {
        if (!*run) return;
        *run = false;
        // Playing ends before the completion runs, so the completion may open the overlay again.
        // The completion runs even when the overlay is gone.
        if (CardDetailEffectControll* overlay = self.Get()) {
          overlay->m_Playing = false;
          overlay->sceneObject()->SetActive(false);
        }
        std::exchange(*doneOnce, nullptr).Call();
      });
}

LUMEVA_COMPONENT_DEFINE(CardDetailExpansionControll, "Lumeva.CardDetailExpansionControll", m_animatorPlayerLite, frameObjects,
                        m_closeButton, m_bigCardIconLayout, m_cardVisualCore);
LUMEVA_COMPONENT_DEFINE(CardAnimeControll, "Lumeva.CardAnimeControll", m_buttonEvent, m_animatorPlayerLite, m_renderMemoriaRoot,
                        m_memoriaObject, m_cardMemoria, m_cardDataNode);
LUMEVA_COMPONENT_DEFINE(CardDetailEffectControll, "Lumeva.CardDetailEffectControll");

}  // namespace Lumeva
