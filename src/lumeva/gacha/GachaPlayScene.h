#pragma once
// The stage of a card draw the server has already made: an introduction movie, all drawn
// cards together as a list of flipping strips, then every card revealed one after another by
// the flip sequence of its rarity class. The skip button (and, after the first-run tutorial,
// the back key) jumps over what is left; with the option that keeps UR effects, UR cards still
// play. Then the cards go to the result screen, or the stack returns to the scene named in the
// input.

#include <memory>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "fenlow/tasks/TaskSequence.h"
#include "engine/templates/SceneTemplate.h"
#include "lumeva/gacha/EffLotteryCalclator.h"
#include "lumeva/gacha/GachaSceneData.h"
#include "lumeva/gacha/SoundContainer.h"
#include "lumeva/gacha/reveal/CardFlipEffectSequence.h"
#include "lumeva/gacha/reveal/CardListSequence.h"
#include "lumeva/gacha/reveal/GachaMovieAnimation.h"
#include "tarsk/scene/SceneBase.h"
#include "tarsk/ui/controls/ButtonEvent.h"

namespace Lumeva {

class GachaPlayScene final : public Tarsk::SceneBase, public Tarsk::ISceneType {
 public:
  using GachaPlaySceneData = GachaSceneData::GachaPlaySceneData;
  using CardFlip = Scenes::Gacha::CardFlipEffectSequence;

  Tarsk::SceneType SceneType() const override { return Tarsk::SceneType::GachaPlayScene; }
  bool IsCachable() const override { return false; }
  static GachaPlayScene* Instance() { return ms_Instance.Get(); }

  void SetMainHeader() override;
  void LoadScene(bool isForward, Action onComplete) override { ReloadScene(isForward, std::move(onComplete)); }
  void ReloadScene(bool isForward, Action onComplete) override;
  void PostEnterScene(bool isForward, Action onComplete) override;
  void ExitScene(bool isForward, Action onComplete) override;

  // UR 2, SR 1, every other rarity 0.
  static int GetEffectIndex(Tarsk::RARITY rarity);
  void OnSkip();

  const GachaPlaySceneData& Data() const { return m_Data; }
  Scenes::Gacha::MoviePlayEffectSequence* Introduction() const { return m_1stEffectSequence.Get(); }
  Scenes::Gacha::CardListSequence* CardList() const { return m_2ndEffectSequence.Get(); }
  CardFlip* Flip(int index) const;
  Scenes::Gacha::SoundContainer* Sounds() const { return m_soundContainer.Get(); }
  Tarsk::ButtonEvent* SkipButton() const { return m_skipEvent.Get(); }
  // The card whose reveal plays now (-1 before the first and after the last).
  int RevealIndex() const { return m_RevealIndex; }
  // The flip sequence revealing now, if any.
  CardFlip* CurrentFlip() const;
  // 1: the introduction, 2: the card list, 3: the reveals, 4: done.
  int Step() const { return m_Step; }
  const Scenes::Gacha::IEffLotteryCalclator* EffCalclator() const { return m_effCalclator.get(); }

 protected:
  void DoAwake() override { ms_Instance = this; }
  void DoOnDestroy() override;

 private:
  void DoCompleteGachaPlay();

  static inline Engine::Ref<GachaPlayScene> ms_Instance;
  Engine::Ref<Scenes::Gacha::MoviePlayEffectSequence> m_1stEffectSequence;
  Engine::Ref<Scenes::Gacha::CardListSequence> m_2ndEffectSequence;
  std::vector<Engine::Ref<CardFlip>> m_4thEffectSequences;
  Engine::Ref<Scenes::Gacha::GachaMovieAnimation> m_sharedAnimation, m_serifMovieAnimation;
  Engine::Ref<Tarsk::ButtonEvent> m_skipEvent;
  Engine::Ref<Engine::SceneObject> m_whiteBgImage;
  // The card fronts' sounds by event key.
  Engine::Ref<Scenes::Gacha::SoundContainer> m_soundContainer;

  std::unique_ptr<Scenes::Gacha::IEffLotteryCalclator> m_effCalclator;
  // The staged reveal running now (steps from the draw to the result).
  std::shared_ptr<Fenlow::StepTask> m_RevealChain;
  GachaPlaySceneData m_Data;
  System::Action<> m_BackKeyAction;
  int m_RevealIndex = -1;
  int m_Step = 0;
  bool m_Completed = false;

 public:
  LUMEVA_COMPONENT_DECLARE(GachaPlayScene);
};

}  // namespace Lumeva
