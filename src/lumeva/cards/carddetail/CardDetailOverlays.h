#pragma once
// The overlays the card detail layout opens over the card: the enlarged view (the card in a
// large card view on one side, closed in two taps; beside it, among the objects its first tap
// hides, the card's plate: its normal illustration, type icon, rarity stars, character name and
// title, a Tarsk::CardVisualCore loaded with the card's id at every opening), the card animation (the card's memoria
// full size until tapped) and the effect replay (the card's gacha reveal again, played by the
// replay the gacha module installs). Each is hidden until opened and reset at every card
// change.

#include <deque>
#include <memory>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "engine/ui/Image.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "lumeva/cards/CardScreenInputs.h"
#include "lumeva/cards/carddetail/CardDetailPanels.h"
#include "system/Delegate.h"
#include "tarsk/data/model/nodes/DataNodes.h"
#include "tarsk/ui/anim/AnimatorPlayer.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/icons/CardVisualCore.h"
#include "tarsk/ui/nodes/CardMemoria.h"

namespace Lumeva {

class CardDetailExpansionControll : public Fenlow::FenlowBehaviour {
 public:
  // Hidden, its close button not taking taps.
  void Initialize();
  void SetLayout(const CardPtr& cardData);
  // Opens on the evolved side (the card, or its full-status sample when not evolved) or on the
  // normal side (the card, or its unevolved sample when evolved).
  void Open(const CardPtr& cardData, bool isDisplayEvolved);
  // A tap on the close button: the first hides the frame, the second closes.
  void OnClickClose();
  bool IsOpen() const { return sceneObject()->activeSelf(); }
  Scenes::CardDetail::BigCardIconLayout* BigCard() const { return m_bigCardIconLayout.Get(); }
  Tarsk::CardVisualCore* CardPlate() const { return m_cardVisualCore.Get(); }
  Tarsk::ButtonEvent* CloseButton() const { return m_closeButton.Get(); }
  const std::vector<Engine::Ref<Engine::SceneObject>>& FrameObjects() const { return frameObjects; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Close(bool popBackKey);
  void SetCloseInteractable(bool on);

  Engine::Ref<Tarsk::AnimatorPlayerLite> m_animatorPlayerLite;
  std::vector<Engine::Ref<Engine::SceneObject>> frameObjects;
  Engine::Ref<Tarsk::ButtonEvent> m_closeButton;
  Engine::Ref<Scenes::CardDetail::BigCardIconLayout> m_bigCardIconLayout;
  Engine::Ref<Tarsk::CardVisualCore> m_cardVisualCore;
  std::deque<System::Action<>> m_CloseSteps;
  System::Action<> m_BackKeyAction;
  bool m_BackKeyPushed = false;

 public:
  LUMEVA_COMPONENT_DECLARE(CardDetailExpansionControll);
};

class CardAnimeControll : public Fenlow::FenlowBehaviour {
 public:
  // Hidden; keeps the card itself when evolved, else its full-status sample.
  void Initialize(const CardPtr& cardData);
  // Shows the memoria: the shared stage's texture when there is a stage, else its own
  // memoria node loads the card. `onComplete` runs when the opening has ended.
  void Open(System::Action<> onComplete);
  void OnClickClose();
  bool IsOpen() const { return sceneObject()->activeSelf(); }
  const CardPtr& AnimatedCard() const { return m_cardData; }
  Engine::RawImage* MemoriaObject() const { return m_memoriaObject.Get(); }
  Engine::SceneObject* RenderMemoriaRoot() const { return m_renderMemoriaRoot.Get(); }
  Tarsk::DataNode::CardMemoria* OwnMemoria() const { return m_cardMemoria.Get(); }
  Tarsk::ButtonEvent* CloseButton() const { return m_buttonEvent.Get(); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Engine::Ref<Tarsk::ButtonEvent> m_buttonEvent;
  Engine::Ref<Tarsk::AnimatorPlayerLite> m_animatorPlayerLite;
  Engine::Ref<Engine::SceneObject> m_renderMemoriaRoot;
  Engine::Ref<Engine::RawImage> m_memoriaObject;
  Engine::Ref<Tarsk::DataNode::CardMemoria> m_cardMemoria;
  Engine::Ref<Tarsk::CardDataNode> m_cardDataNode;
  CardPtr m_cardData;

 public:
  LUMEVA_COMPONENT_DECLARE(CardAnimeControll);
};

// The growth pages' evolution of one card through the gacha's card reveal in its awakening
// mode (the reveal's movie player and the flip of the card's rarity, placed over a host). The
// steps are the evolution effect's to run in order; each completion is called once.
class ICardEvolveReveal {
 public:
  virtual ~ICardEvolveReveal() = default;
  // Whether the card has its evolved spoken line.
  virtual bool IsValidMovie() const = 0;
  // The first evolution's movies: the movie player shown, and the flip prepared with the
  // evolution's iris-in and spoken-line movies of the card's rarity on that player.
  virtual void PrepareMovies(System::Action<> onComplete) = 0;
  // The card set up, not new, with its evolved voice, in awakening mode; `onPlayMovie` when a
  // movie starts, `onEndMovie` when the card comes after it (possibly twice).
  virtual void Setup(bool isMovie, System::Action<> onPlayMovie, System::Action<> onEndMovie, System::Action<> onComplete) = 0;
  // Plays it; the reveal takes the taps and ends by itself after the awakening.
  virtual void Play(System::Action<> onComplete) = 0;
  // Hides the movie player and the flip and takes them away.
  virtual void Hide() = 0;
};

// Plays a card's gacha reveal again over a host object: `onPlayMovie` when the reveal's movie
// starts, `onComplete` once when it has ended (also when it cannot play). The gacha module
// installs the one the client uses (at boot); without one the card detail hides its button.
// The same gives the growth pages' evolution reveal (none when it cannot be made).
class ICardRevealReplay {
 public:
  virtual ~ICardRevealReplay() = default;
  virtual void Play(Engine::SceneObject* host, const CardPtr& card, bool isEvolveSequence, System::Action<> onPlayMovie,
                    System::Action<> onComplete) = 0;
  virtual std::shared_ptr<ICardEvolveReveal> CreateEvolveReveal(Engine::SceneObject* host, const CardPtr& card) = 0;
};

namespace CardRevealReplay {
void Install(std::shared_ptr<ICardRevealReplay> replay);
ICardRevealReplay* Player();
}  // namespace CardRevealReplay

class CardDetailEffectControll : public Fenlow::FenlowBehaviour {
 public:
  void Initialize();
  // The replay: `onPlayMovie` when its movie starts, `onComplete` when it has ended and the
  // overlay is hidden (each once).
  void Open(const CardPtr& cardData, System::Action<> onPlayMovie, System::Action<> onComplete, bool isEvolveSequence);
  bool IsPlaying() const { return m_Playing; }

 private:
  bool m_Playing = false;

 public:
  LUMEVA_COMPONENT_DECLARE(CardDetailEffectControll);
};

}  // namespace Lumeva
