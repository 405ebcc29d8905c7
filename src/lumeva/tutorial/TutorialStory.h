#pragma once
// What the tutorial asks of the story (adventure) scene: a scenario as its own screen, a
// scenario over the current screen and its release, and a guide's talk scenario over the
// current screen. Each play ends by calling its callback once. The adventure scene installs
// its implementation; until then the tutorial's own form logs each scenario it was asked
// for and ends it at once, so the first run still goes from choice to choice.

#include <cstdint>
#include <memory>
#include <string>

#include "system/Delegate.h"

namespace Tarsk {

enum class TutorialStoryKind { Tutorial, Sub };

class ITutorialStory {
 public:
  using Action = System::Action<>;
  virtual ~ITutorialStory() = default;
  // Clears the scene stack and shows the scenario as a single screen; onComplete when it ends.
  virtual void PlayScene(const std::string& scenarioId, TutorialStoryKind kind, Action onComplete) = 0;
  // Plays the scenario over the current screen in tutorial mode; onEnd when it has ended.
  virtual void PlayAdditive(const std::string& scenarioId, Action onEnd) = 0;
  // Lets go of the scenario played over the screen.
  virtual void ReleaseAdditive() = 0;
  // A guide's talk scenario over the current screen; onEnd when it asks to be closed.
  virtual void PlayTalk(std::uint32_t scenarioId, Action onEnd) = 0;
};

class TutorialStory {
 public:
  static ITutorialStory& Get();
  static void Set(std::shared_ptr<ITutorialStory> story);
  static bool IsInstalled();
};

}  // namespace Tarsk
