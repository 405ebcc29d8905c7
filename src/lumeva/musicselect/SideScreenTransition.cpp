#include "lumeva/musicselect/SideScreenTransition.h"

#include "fenlow/tasks/TaskSequence.h"
#include "tarsk/ui/anim/WipeSystem.h"
#include "tarsk/ui/shell/MainHeader.h"

namespace Lumeva::SideScreenTransition {

void PostEnter(bool isForward, System::Action<> setHeader, Engine::CanvasGroup* canvasGroup, System::Action<> onComplete) {
  Engine::Ref<Engine::CanvasGroup> group(canvasGroup);
  WipeSystem::Play(System::Action<>([isForward, setHeader, group, onComplete] {
    setHeader.Call();
    Tarsk::MainHeader::PlayEnter(isForward, System::Action<>([group, onComplete] {
                                   if (group) group->setAlpha(1.0f);
                                   onComplete.Call();
                                 }));
  }));
}

void PreExit(bool isForward, System::Action<> onComplete) {
  Tarsk::MainHeader::ClearBackButtonAction();
  Fenlow::ParallelTask tasks;
  tasks.Push(Fenlow::TaskSequence::Task([isForward](System::Action<> done) { Tarsk::MainHeader::PlayExit(isForward, done); }));
  if (isForward && !WipeSystem::IsActive())
    tasks.Push(Fenlow::TaskSequence::Task([](System::Action<> done) { WipeSystem::PreparePlay(1, done); }));
  tasks.Process(std::move(onComplete));
}

}  // namespace Lumeva::SideScreenTransition
