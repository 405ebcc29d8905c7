/*
 * Runs each mode's way in and out as a list of asynchronous steps. Create picks the style, its
 * owner binds the requests, and Enter or Exit then hands a list to Run, where every step gets a
 * completion that starts the next one. The builders copy a request when the list is built, so the
 * requests must be bound before Exit. The caller's completion follows the last step, and a step
 * that never calls its own holds up the rest.
 */
#include "lumeva/adventure/AdventureStyle.h"

#include "tarsk/loader/Loader.h"
#include "tarsk/sound/SoundManager.h"
#include "tarsk/ui/anim/Fade.h"
#include "tarsk/ui/anim/WipeSystem.h"

namespace Tarsk::Scenes::Adventure {

namespace {

using AdventureDefine::AdventureMode;

class NormalStyle final : public AdventureStyle {
  void DoEnter(Done d) override { Run({StopBgm(), PlayWipe()}, d); }
  void DoExit(Done d) override {
    // The scene change lies between PrepareWipe and PlayWipe: the pop, the unload and the asset
    // release are all done before the wipe plays.
    Run({StopBgm(), PrepareWipe(), EndCommand(), PopScene(), UnloadScene(), ReleaseAssets(), PlayWipe()}, d);
  }
};
class TalkStyle final : public AdventureStyle {
  // Without a DoEnter here the base one applies, which completes at once.
  void DoExit(Done d) override { Run({EndCommand(), PopScene(), UnloadScene(), ReleaseAssets()}, d); }
};
class ResultStyle final : public AdventureStyle {
  void DoEnter(Done d) override { Run({FadeIn()}, d); }
  void DoExit(Done d) override {
    Run({EndCommand(), PopToFirstSceneSingle(SceneType::HomeScene), UnloadScene(), ReleaseAssets()}, d);
  }
};
class TutorialStyle final : public AdventureStyle {
 public:
  explicit TutorialStyle(Done onComplete) : m_OnComplete(std::move(onComplete)) {}

 private:
  void DoEnter(Done d) override { Run({FadeIn()}, d); }
  void DoExit(Done d) override {
    // Copied to a local so that the step holds the completion itself and not the style. An empty
    // completion does nothing when called, and the steps go on.
    Done complete = m_OnComplete;
    Step first = [complete](Done next) {
      complete.Call();
      next.Call();
    };
    Run({first, EndCommand(), UnloadScene(), ReleaseAssets()}, d);
  }
  Done m_OnComplete;
};
class NoticeStyle final : public AdventureStyle {
  void DoEnter(Done d) override { Run({StopBgm(), FadeIn()}, d); }
  void DoExit(Done d) override { Run({EndCommand(), PopScene(), UnloadScene(), ReleaseAssets()}, d); }
};
class EpisodeStyle final : public AdventureStyle {
  void DoEnter(Done d) override { Run({StopBgm()}, d); }
  void DoExit(Done d) override { Run({StopBgm(), EndCommand(), PopScene(), UnloadScene(), ReleaseAssets(), FadeIn()}, d); }
};

// The list is shared because a step may complete long after Run has returned; each completion
// keeps it alive. With two steps, indexes 0 and 1 run them and index 2 equals the size, which
// calls onEnded. An empty list ends at once.
void RunFrom(std::shared_ptr<std::vector<AdventureStyle::Step>> steps, std::size_t index, AdventureStyle::Done onEnded) {
  if (index >= steps->size()) return onEnded.Call();
  (*steps)[index].Call(AdventureStyle::Done([steps, index, onEnded] { RunFrom(steps, index + 1, onEnded); }));
}

}  // namespace

std::unique_ptr<AdventureStyle> AdventureStyle::Create(AdventureMode mode, Done onComplete) {
  switch (mode) {
    case AdventureMode::Talk: return std::make_unique<TalkStyle>();
    case AdventureMode::Result: return std::make_unique<ResultStyle>();
    case AdventureMode::Tutorial: return std::make_unique<TutorialStyle>(std::move(onComplete));
    case AdventureMode::Notice: return std::make_unique<NoticeStyle>();
    case AdventureMode::Episode: return std::make_unique<EpisodeStyle>();
    // Also takes values outside the enum, such as 9 or -1. Only the tutorial keeps onComplete; the
    // other modes drop it.
    default: return std::make_unique<NormalStyle>();
  }
}

void AdventureStyle::Run(std::vector<Step> steps, Done onEnded) {
  RunFrom(std::make_shared<std::vector<Step>>(std::move(steps)), 0, std::move(onEnded));
}

// The requests are copied into the steps: a step still runs after the style is gone.
AdventureStyle::Step AdventureStyle::EndCommand() {
  // Dispose empties this request, so a list built afterwards skips the end work and continues,
  // while a list built earlier still holds its copy.
  auto end = OnEndCommand;
  return [end](Done next) {
    if (end) end.Call(next);
    else next.Call();
  };
}
AdventureStyle::Step AdventureStyle::PopScene() {
  auto pop = RequestPopScene;
  return [pop](Done next) {
    pop.Call();
    next.Call();
  };
}
AdventureStyle::Step AdventureStyle::PopToFirstSceneSingle(SceneType type) {
  auto pop = RequestPopToFirstSceneSingle;
  return [pop, type](Done next) {
    pop.Call(type, std::any());
    next.Call();
  };
}
AdventureStyle::Step AdventureStyle::UnloadScene() {
  auto unload = RequestUnloadScene;
  return [unload](Done next) {
    if (unload) unload.Call(next);
    else next.Call();
  };
}
AdventureStyle::Step AdventureStyle::StopBgm() {
  return [](Done next) {
    if (SoundManager::IsInitialize()) SoundManager::StopBgm();
    next.Call();
  };
}
AdventureStyle::Step AdventureStyle::PlayWipe() {
  return [](Done next) { Lumeva::WipeSystem::Play(next); };
}
AdventureStyle::Step AdventureStyle::PrepareWipe() {
  return [](Done next) { Lumeva::WipeSystem::PreparePlay(next); };
}
AdventureStyle::Step AdventureStyle::FadeIn() {
  return [](Done next) { Fade::FadeIn(next); };
}
AdventureStyle::Step AdventureStyle::ReleaseAssets() {
  return [](Done next) { Loader::UnloadUnusedAssets(next); };
}

}  // namespace Tarsk::Scenes::Adventure
