/*
 * Gives the tutorial its story scene: the installed implementation if there is one, otherwise a
 * fallback that logs the request and calls the callback before returning. The installed story
 * lives in one shared pointer, replaced by Set and cleared by the static reset.
 */
#include "lumeva/tutorial/TutorialStory.h"

#include "engine/Log.h"
#include "system/Statics.h"

namespace Tarsk {

namespace {

class LoggedStory final : public ITutorialStory {
 public:
  void PlayScene(const std::string& scenarioId, TutorialStoryKind, Action onComplete) override {
    Skipped("scenario \"" + scenarioId + "\"");
    onComplete.Call();
  }
  void PlayAdditive(const std::string& scenarioId, Action onEnd) override {
    Skipped("scenario \"" + scenarioId + "\" over the screen");
    onEnd.Call();
  }
  void ReleaseAdditive() override {}
  void PlayTalk(std::uint32_t scenarioId, Action onEnd) override {
    Skipped("guide talk " + std::to_string(scenarioId));
    onEnd.Call();
  }

 private:
  static void Skipped(const std::string& what) {
    Engine::Log::Message("tutorial: the story scene is not in this client yet: " + what + " ends at once");
  }
};

std::shared_ptr<ITutorialStory>& Installed() {
  static std::shared_ptr<ITutorialStory> story;
  return story;
}

System::StaticReset s_tutorialStoryReset([] { Installed().reset(); });

}  // namespace

// The reference does not keep the story alive. Set or a static reset can destroy it, so call Get
// again instead of storing the result.
ITutorialStory& TutorialStory::Get() {
  static LoggedStory logged;
  return Installed() ? *Installed() : logged;
}
void TutorialStory::Set(std::shared_ptr<ITutorialStory> story) { Installed() = std::move(story); }
bool TutorialStory::IsInstalled() { return static_cast<bool>(Installed()); }

}  // namespace Tarsk
