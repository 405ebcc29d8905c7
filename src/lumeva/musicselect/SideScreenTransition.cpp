/*
 * Runs the way in and out of a side screen, and readies the blurred still behind it. The calls
 * share state through the canvas group's alpha and the still's active flag: BeginLoad sets alpha 0
 * and shows the still, PostEnter restores alpha 1, and PreExit hides the still. Callbacks that run
 * later hold an Engine::Ref and test it first, since the screen may be gone by then.
 */
#include "lumeva/musicselect/SideScreenTransition.h"

#include "fenlow/runtime/CoroutineManager.h"
#include "tarsk/ui/anim/WipeSystem.h"
#include "tarsk/ui/shell/MainHeader.h"

namespace Lumeva::SideScreenTransition {

using Action = System::Action<>;

void PostEnter(bool isForward, Action setHeader, Engine::CanvasGroup* canvasGroup, Action onComplete,
               InOutAnimatorsController* animator) {
  Engine::Ref<Engine::CanvasGroup> group(canvasGroup);
  Engine::Ref<InOutAnimatorsController> animators(animator);
  WipeSystem::Play(Action([isForward, setHeader, group, animators, onComplete] {
    Fenlow::ParallelTask tasks;
    tasks.Push(Fenlow::TaskSequence::Task([isForward, setHeader, group](Action done) {
      setHeader.Call();
      Tarsk::MainHeader::PlayEnter(isForward, Action([group, done] {
                                     // Undoes the alpha 0 of BeginLoad; without it the screen
                                     // would stay invisible.
                                     if (group) group->setAlpha(1.0f);
                                     done.Call();
                                   }));
    }));
    if (animators)
      tasks.Push(Fenlow::TaskSequence::Task([isForward, animators](Action done) {
        // Tested again because the animators may vanish before the task runs; `done` must still be
        // called or the parallel group would never finish.
        if (!animators) return done.Call();
        isForward ? animators->PlayOpen(done) : animators->PlayReOpen(done);
      }));
    tasks.Process(onComplete);
  }));
}

void PreExit(bool isForward, Action onComplete, InOutAnimatorsController* animator, StaticBluredScreen* blur,
             bool onlyWithoutWipe) {
  // Cleared first, so that the back button cannot start the leaving screen's action during the
  // exit.
  Tarsk::MainHeader::ClearBackButtonAction();
  Engine::Ref<InOutAnimatorsController> animators(animator);
  Engine::Ref<StaticBluredScreen> still(blur);
  Fenlow::ParallelTask tasks;
  if (animators)
    tasks.Push(Fenlow::TaskSequence::Task([animators](Action done) {
      if (!animators) return done.Call();
      animators->PlayClose(done);
    }));
  tasks.Push(Fenlow::TaskSequence::Task([isForward](Action done) { Tarsk::MainHeader::PlayExit(isForward, done); }));
  // With the default `onlyWithoutWipe`, a wipe already showing is left alone; with false, going
  // forward prepares one regardless.
  if (isForward && (!onlyWithoutWipe || !WipeSystem::IsActive()))
    tasks.Push(Fenlow::TaskSequence::Task([](Action done) { WipeSystem::PreparePlay(1, done); }));
  tasks.Process(Action([still, onComplete] {
    if (still) still->sceneObject()->SetActive(false);
    onComplete.Call();
  }));
}

void BeginLoad(Engine::CanvasGroup* canvasGroup, StaticBluredScreen* blur) {
  if (canvasGroup) canvasGroup->setAlpha(0.0f);
  if (blur) blur->sceneObject()->SetActive(true);
}

Fenlow::TaskSequence::Task CaptureBackground(Fenlow::FenlowBehaviour* owner, StaticBluredScreen* blur, bool isForward) {
  Engine::Ref<Fenlow::FenlowBehaviour> self(owner);
  Engine::Ref<StaticBluredScreen> still(blur);
  return Fenlow::TaskSequence::Task([self, still, isForward](Action done) {
    // The wait is not the screen's own, so the task ends also when the screen goes meanwhile.
    Fenlow::CoroutineManager::CallWaitForOneFrame(Action([self, still, isForward, done] {
      if (self && still && isForward) {
        still->Release();
        still->setTexture(nullptr);
        still->Capture();
      }
      done.Call();
    }));
  });
}

}  // namespace Lumeva::SideScreenTransition
