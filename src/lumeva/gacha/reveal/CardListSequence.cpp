/*
 * Shows the drawn cards as a row of strips that flip in turn over the band category's background.
 * Prepare gives each slot a strip picture of its card's rarity, hides slots without one and loads
 * the background; Play then runs over the strips collected there, so it has to come second. Play
 * ties three task groups together through one queue of waiting ends: every finished animation
 * takes one end from it, and the sequence completes when all are taken. A skip empties the groups
 * and completes through the same one-time action.
 */
#include "lumeva/gacha/reveal/CardListSequence.h"

#include <deque>
#include <utility>

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/templates/SceneTemplate.h"
#include "lumeva/gacha/EffLotteryCalclator.h"
#include "tarsk/sound/SoundKey.h"
#include "tarsk/sound/SoundManager.h"
#include "tarsk/ui/nodes/AssetPathLoaders.h"
#include "tarsk/ui/nodes/SpriteLoader.h"

namespace Lumeva::Scenes::Gacha {

using Tarsk::RARITY;

namespace {
// Any other rarity, NONE included, flips as state 0.
int CardListAnimIndexOf(RARITY rarity) {
  switch (rarity) {
    case RARITY::SR: return 1;
    case RARITY::UR: return 2;
    default: return 0;
  }
}
}  // namespace

void GachaEffectCardFlip::Init(RARITY rarity, Engine::Sprite* sprite) {
  if (m_cardStrip) {
    // Hidden until Play shows it, so a prepared strip is not seen before its turn.
    m_cardStrip->sceneObject()->SetActive(false);
    m_cardStrip->setSprite(sprite);
  }
  if (m_cardStripLight) m_cardStripLight->setSprite(sprite);
  SetAnimIndexForRarity(rarity);
}

void GachaEffectCardFlip::SetAnimIndexForRarity(RARITY rarity) { m_animIndex = CardListAnimIndexOf(rarity); }

void GachaEffectCardFlip::Play(System::Action<> onComplete) {
  if (m_cardStrip) m_cardStrip->sceneObject()->SetActive(true);
  if (!m_flipAnimation) return onComplete.Call();
  // The requested key is ignored: whatever the flip animation asks for, the list sound plays.
  m_flipAnimation->RequestPlaySoundKey = [](const std::string&) {
    Tarsk::SoundManager::PlaySe(std::string(Tarsk::SoundKey::GachaPlayScene::Se::List));
  };
  m_flipAnimation->Play(m_animIndex, std::move(onComplete));
}

LUMEVA_COMPONENT_DEFINE(GachaEffectCardFlip, "Lumeva.Scenes.Gacha.GachaEffectCardFlip", m_flipAnimation, m_cardStrip,
                        m_cardStripLight, m_animIndex);

void CardListSequence::Awake() {
  Engine::Ref<CardListSequence> self(this);
  OnDisposeAction = [self] {
    if (self && self->m_tapEvent) self->m_tapEvent->SetOnClickOnce(nullptr);
  };
}

void CardListSequence::Prepare(const GachaSceneData::GachaPlaySceneData& data, Tarsk::BAND_CATEGORY category, Action onComplete) {
  if (m_bgImage) m_bgImage->SetActive(false);
  const PickIndex pick = m_pick ? m_pick : PickIndex(PickSharedIndex);
  for (std::size_t i = 0; i < m_cardItems.size(); ++i) {
    auto& slot = m_cardItems[i];
    if (!slot) continue;
    // A slot past the end of the list gets no card and so rarity NONE. With 10 slots and one
    // result, slots 1 to 9 look for a NONE picture and are hidden if the caches have none.
    const auto& result = i < data.List.size() ? data.List[i] : nullptr;
    const auto card = result ? result->CardData() : nullptr;
    const RARITY rarity = card ? card->Rarity() : RARITY::NONE;
    std::vector<const RarityCardCache*> candidates;
    for (const auto& cache : m_spriteCaches)
      if (cache.Rarity() == rarity) candidates.push_back(&cache);
    // The pick is clamped to the last candidate, so a custom picker that returns 3 for 3
    // candidates gets index 2 instead of reading past the end.
    const RarityCardCache* chosen = candidates.empty() ? nullptr : candidates[std::min(pick(candidates.size()), candidates.size() - 1)];
    if (!chosen || !chosen->Sprite()) {
      slot->sceneObject()->SetActive(false);
      continue;
    }
    slot->Init(chosen->Rarity(), chosen->Sprite());
    slot->sceneObject()->SetActive(true);
    m_activeObject.push_back(slot);
  }
  Engine::Ref<CardListSequence> self(this);
  char number[8];
  // Padded to three digits: a category of value 1 gives "GachaPlayBg_001".
  std::snprintf(number, sizeof(number), "%03d", static_cast<int>(category));
  Tarsk::PrefabLoader::TryLoadPrefab(this, std::string("BundleObjects/GachaPlay/Prefab/Bg/GachaPlayBg_") + number,
                                     [self, onComplete = std::move(onComplete)](Engine::SceneTemplate* prefab) mutable {
                                       // The background goes under m_bgImage, which stays inactive
                                       // until the first step of Play. A failed load still
                                       // completes, only without a background.
                                       if (self && prefab && self->m_bgImage) prefab->Instantiate(self->m_bgImage->transform());
                                       onComplete.Call();
                                     });
}

void CardListSequence::Play(bool isSkip, Action onCompleted) {
  if (isSkip || IsSkiped) {
    sceneObject()->SetActive(false);
    return CompleteAction(std::move(onCompleted));
  }
  sceneObject()->SetActive(true);
  Engine::Ref<CardListSequence> self(this);
  auto done = std::make_shared<Action>(std::move(onCompleted));
  // Shared by the skip and the normal end; whichever comes first empties `done`, so the other does
  // nothing. If the sequence is gone, the action still runs but no member is touched.
  const auto complete = [self, done] {
    if (!*done) return;
    if (!self) return std::exchange(*done, nullptr).Call();
    self->CompleteAction(std::exchange(*done, nullptr));
  };
  // The completions of the list animation and of every strip, taken one per animation end.
  auto queue = std::make_shared<std::deque<System::Action<>>>();
  m_pendingEnds = queue;
  // The end leaves the queue before it is called, so a call that comes back to the queue cannot
  // take the same one twice.
  const auto takeOne = [queue] {
    if (queue->empty()) return;
    auto next = std::move(queue->front());
    queue->pop_front();
    next.Call();
  };
  m_animationGroup = std::make_shared<Fenlow::ParallelTask>();
  // One end for the list animation and one per strip: 10 strips make 11. Each path through the
  // steps below must take exactly one, or the group never finishes.
  for (std::size_t i = 0; i < m_activeObject.size() + 1; ++i)
    m_animationGroup->Push(Fenlow::TaskSequence::Task([queue](System::Action<> next) { queue->push_back(std::move(next)); }));
  m_stepChain = std::make_shared<Fenlow::StepTask>();
  // This step has no `next`, so the first strip does not wait for the list animation to end.
  m_stepChain->Push(System::Action<>([self, takeOne] {
    if (!self) return takeOne();
    self->SetSoundCallback(self->m_animatorPlayer.Get());
    if (self->m_bgImage) self->m_bgImage->SetActive(true);
    if (self->IsSkiped || !self->m_animatorPlayer) return takeOne();
    self->m_animatorPlayer->Play(0, takeOne);
  }));
  for (const auto& strip : m_activeObject) {
    Engine::Ref<GachaEffectCardFlip> ref = strip;
    m_stepChain->Push(Fenlow::TaskSequence::Task([self, ref, takeOne](System::Action<> next) {
      if (!self || self->IsSkiped || !ref) {
        // A strip that is not played still takes its end, which keeps the count even.
        takeOne();
        return next.Call();
      }
      ref->Play(takeOne);
      // The wait runs from the start of the flip, not its end, so flips overlap when they last
      // longer than m_duration. At 0.2 seconds, the tenth strip starts about 1.8 seconds after the
      // first.
      self->CallWaitForSeconds(self->m_duration, std::move(next));
    }));
  }
  m_completionGroup = std::make_shared<Fenlow::ParallelTask>();
  auto animation = m_animationGroup;
  auto chain = m_stepChain;
  // Pushed ahead of the chain because this group fills the queue. An animation end that found the
  // queue still empty would be lost.
  m_completionGroup->Push(Fenlow::TaskSequence::Task([animation](System::Action<> next) { animation->Process(std::move(next)); }));
  m_completionGroup->Push(Fenlow::TaskSequence::Task([chain](System::Action<> next) { chain->Process(std::move(next)); }));
  OnSkipAction = [self, complete] {
    if (self) {
      if (self->m_stepChain) self->m_stepChain->Clear();
      if (self->m_animationGroup) self->m_animationGroup->Clear();
      if (self->m_completionGroup) self->m_completionGroup->Clear();
    }
    complete();
  };
  OnDisposeAction = [self] {
    if (self && self->m_tapEvent) self->m_tapEvent->SetOnClickOnce(nullptr);
  };
  // The queue is the sequence's own (m_pendingEnds): the group's end holds it weakly, as the
  // queue's waiting ends hold the groups.
  m_completionGroup->Process([self, weak = std::weak_ptr(queue), complete] {
    if (!self) return complete();
    self->CallWaitForCondition([weak] {
      const auto queue = weak.lock();
      return !queue || queue->empty();
    }, complete);
  });
}

void CardListSequence::OnDestroy() {
  // The waiting ends hold the groups and the groups' tasks hold the queue; clearing both sides
  // breaks that cycle, which would otherwise outlive the sequence.
  if (m_pendingEnds) m_pendingEnds->clear();
  for (auto* group : {m_animationGroup.get(), m_completionGroup.get()})
    if (group) group->Clear();
  if (m_stepChain) m_stepChain->Clear();
  m_pendingEnds.reset();
  m_animationGroup.reset();
  m_completionGroup.reset();
  m_stepChain.reset();
  GachaEffectSequenceBase::OnDestroy();
}

void CardListSequence::CompleteAction(Action action) {
  // Cleared before the call, so that a skip action set by `action` itself is not wiped.
  OnSkipAction = nullptr;
  action.Call();
}

LUMEVA_COMPONENT_DEFINE(CardListSequence, "Lumeva.Scenes.Gacha.CardListSequence", m_cardItems, m_spriteCaches, m_bgImage,
                        m_animatorPlayer, m_tapEvent, m_duration);

}  // namespace Lumeva::Scenes::Gacha
