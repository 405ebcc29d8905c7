#pragma once
// The card detail's replay of a card's gacha reveal: the reveal screen's movie players and card
// flips (template "UI/Gacha/CardRevealReplay") placed over the card detail's host, played for
// the one card with the per-rarity movies. The client installs it at boot
// (InstallCardRevealReplay); the card detail hides its replay button without one. The growth
// pages' evolution effect stages its evolutions through the same parts, in the flip's
// awakening mode.

#include <memory>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "lumeva/cards/carddetail/CardDetailOverlays.h"
#include "lumeva/gacha/SoundContainer.h"
#include "lumeva/gacha/reveal/CardFlipEffectSequence.h"
#include "lumeva/gacha/reveal/GachaMovieAnimation.h"

namespace Lumeva::Scenes::Gacha {

class CardRevealReplayView : public Fenlow::FenlowBehaviour {
 public:
  // The flip of a rarity's effect index (R 0, SR 1, UR 2); none outside.
  CardFlipEffectSequence* Sequence(int index) const;
  GachaMovieAnimation* BgMovie() const { return m_bgMovie.Get(); }
  GachaMovieAnimation* SerifMovie() const { return m_serifMovie.Get(); }
  // The flips' sounds by event key, registered with each flip's receiver.
  void RegisterSounds();

 private:
  std::vector<Engine::Ref<CardFlipEffectSequence>> m_effectSequences;
  Engine::Ref<GachaMovieAnimation> m_bgMovie;
  Engine::Ref<GachaMovieAnimation> m_serifMovie;
  Engine::Ref<SoundContainer> m_soundContainer;

 public:
  LUMEVA_COMPONENT_DECLARE(CardRevealReplayView);
};

class GachaCardRevealReplay final : public ICardRevealReplay {
 public:
  static constexpr const char* kTemplatePath = "UI/Gacha/CardRevealReplay";
  // Pushes the background movie, fades out to white, plays the card's flip and ends: the white
  // fades back in when the movie starts (or at the end when none starts), and the background
  // movie comes back once.
  void Play(Engine::SceneObject* host, const CardPtr& card, bool isEvolveSequence, System::Action<> onPlayMovie,
            System::Action<> onComplete) override;
  // The growth pages' evolution: the same parts, the flip of the card's rarity in awakening
  // mode, with the evolution's movie chooser and the shared movie player as the spoken line's.
  std::shared_ptr<ICardEvolveReveal> CreateEvolveReveal(Engine::SceneObject* host, const CardPtr& card) override;
};

void InstallCardRevealReplay();

}  // namespace Lumeva::Scenes::Gacha
