#pragma once
// Test support: a card reveal replay that records what the card screens ask of it. Its replays
// and its evolution reveals keep their completions for the test to call; an evolution reveal
// records its steps in order ("prepare", "setup", "setup movie", "play", "hide").

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "lumeva/cards/carddetail/CardDetailOverlays.h"

namespace Lumeva::CardsTesting {

class RecordedReveal final : public ICardRevealReplay {
 public:
  class Evolve final : public ICardEvolveReveal {
   public:
    bool IsValidMovie() const override { return validMovie; }
    void PrepareMovies(System::Action<> onComplete) override {
      steps.push_back("prepare");
      onComplete.Call();
    }
    void Setup(bool isMovie, System::Action<> onPlay, System::Action<> onEnd, System::Action<> onComplete) override {
      steps.push_back(isMovie ? "setup movie" : "setup");
      onPlayMovie = std::move(onPlay);
      onEndMovie = std::move(onEnd);
      onComplete.Call();
    }
    void Play(System::Action<> onComplete) override {
      steps.push_back("play");
      played = std::move(onComplete);
    }
    void Hide() override { steps.push_back("hide"); }

    CardPtr card;
    bool validMovie = false;
    std::vector<std::string> steps;
    System::Action<> onPlayMovie, onEndMovie, played;
  };

  void Play(Engine::SceneObject*, const CardPtr& card, bool, System::Action<> onPlayMovie, System::Action<> onComplete) override {
    played.push_back(card->UniqueId());
    movie = std::move(onPlayMovie);
    done = std::move(onComplete);
  }
  std::shared_ptr<ICardEvolveReveal> CreateEvolveReveal(Engine::SceneObject*, const CardPtr& card) override {
    auto evolve = std::make_shared<Evolve>();
    evolve->card = card;
    evolve->validMovie = evolvedVoice;
    evolves.push_back(evolve);
    return evolve;
  }

  // Whether the evolution reveals report an evolved spoken line.
  bool evolvedVoice = false;
  std::vector<std::uint64_t> played;
  System::Action<> movie, done;
  std::vector<std::shared_ptr<Evolve>> evolves;
};

}  // namespace Lumeva::CardsTesting
