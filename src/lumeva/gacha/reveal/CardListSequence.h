#pragma once
// All drawn cards at once: a row of face-down strips, each coloured by the rarity of the card
// at its place, flipping one after another over the group's background.

#include <functional>
#include <deque>
#include <memory>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "engine/ui/Image.h"
#include "fenlow/tasks/TaskSequence.h"
#include "lumeva/gacha/GachaSceneData.h"
#include "lumeva/gacha/reveal/GachaEffectSequenceBase.h"
#include "tarsk/enums/BAND_CATEGORY.h"
#include "tarsk/enums/RARITY.h"
#include "tarsk/ui/anim/AnimatorPlayer.h"
#include "tarsk/ui/controls/ButtonEvent.h"

namespace Lumeva::Scenes::Gacha {

// One strip: flip state 0, 1 or 2 for R, SR and UR.
class GachaEffectCardFlip final : public Fenlow::FenlowBehaviour {
 public:
  void Init(Tarsk::RARITY rarity, Engine::Sprite* sprite);
  void Play(System::Action<> onComplete);
  void SetAnimIndexForRarity(Tarsk::RARITY rarity);
  int AnimIndex() const { return m_animIndex; }
  Engine::Image* Strip() const { return m_cardStrip.Get(); }

 private:
  Engine::Ref<Tarsk::AnimatorPlayer> m_flipAnimation;
  Engine::Ref<Engine::Image> m_cardStrip, m_cardStripLight;
  int m_animIndex = 0;

 public:
  LUMEVA_COMPONENT_DECLARE(GachaEffectCardFlip);
};

class CardListSequence final : public GachaEffectSequenceBase {
 public:
  struct RarityCardCache {
    Tarsk::RARITY m_rarity = Tarsk::RARITY::NONE;
    Engine::Ref<Engine::Sprite> m_sprite;
    Tarsk::RARITY Rarity() const { return m_rarity; }
    Engine::Sprite* Sprite() const { return m_sprite.Get(); }
    LUMEVA_STRUCT_FIELDS(RarityCardCache, m_rarity, m_sprite);
  };
  using PickIndex = std::function<std::size_t(std::size_t)>;

  // Strips for the drawn cards and the group's background; onComplete when the background
  // has loaded.
  void Prepare(const GachaSceneData::GachaPlaySceneData& data, Tarsk::BAND_CATEGORY category, Action onComplete);
  // Completes once; at once (hidden) when `isSkip` or marked skipped.
  void Play(bool isSkip, Action onCompleted);
  // The random pick among strip pictures of a rarity (the shared generator by default).
  void SetPick(PickIndex pick) { m_pick = std::move(pick); }

  const std::vector<Engine::Ref<GachaEffectCardFlip>>& ActiveObjects() const { return m_activeObject; }
  const std::vector<Engine::Ref<GachaEffectCardFlip>>& Slots() const { return m_cardItems; }
  Engine::SceneObject* BgImage() const { return m_bgImage.Get(); }

 protected:
  void Awake() override;

 protected:
  void OnDestroy() override;

 private:
  void CompleteAction(Action action);

  std::vector<Engine::Ref<GachaEffectCardFlip>> m_cardItems;
  std::vector<RarityCardCache> m_spriteCaches;
  Engine::Ref<Engine::SceneObject> m_bgImage;
  Engine::Ref<Tarsk::AnimatorPlayer> m_animatorPlayer;
  Engine::Ref<Tarsk::ButtonEvent> m_tapEvent;
  float m_duration = 0.2f;
  std::vector<Engine::Ref<GachaEffectCardFlip>> m_activeObject;
  PickIndex m_pick;
  // The running groups of one Play, emptied by a skip.
  std::shared_ptr<Fenlow::StepTask> m_stepChain;
  std::shared_ptr<Fenlow::ParallelTask> m_animationGroup, m_completionGroup;
  // The animation ends waiting for their turn; they hold the groups that hold this queue, so a
  // sequence cut short lets go of them when it goes.
  std::shared_ptr<std::deque<System::Action<>>> m_pendingEnds;

 public:
  LUMEVA_COMPONENT_DECLARE(CardListSequence);
};

}  // namespace Lumeva::Scenes::Gacha
