#pragma once
// The tutorial's story for a screen's tests: a scene scenario ends at once, a scenario played
// over the screen is recorded and ends when the test calls `end`, a guide's talk ends at once.

#include <cstdint>
#include <string>
#include <vector>

#include "lumeva/tutorial/TutorialStory.h"

namespace Lumeva::TutorialTesting {

class HeldStory final : public Tarsk::ITutorialStory {
 public:
  void PlayScene(const std::string&, Tarsk::TutorialStoryKind, Action onComplete) override { onComplete.Call(); }
  void PlayAdditive(const std::string& id, Action onEnd) override {
    played.push_back(id);
    end = onEnd;
  }
  void ReleaseAdditive() override {}
  void PlayTalk(std::uint32_t, Action onEnd) override { onEnd.Call(); }
  std::vector<std::string> played;
  Action end;
};

}  // namespace Lumeva::TutorialTesting
