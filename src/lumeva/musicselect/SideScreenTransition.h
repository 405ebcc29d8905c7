#pragma once
// The entry and exit of the music selection's side screens (ranking, recommended lists; the
// music library leaves through it): the prepared wipe plays out, then, side by side, the header is set up and enters
// while the screen fades in, and the screen's in-out animators play their open (forward) or
// reopen (back) animation; leaving, side by side, the animators close, the header exits and,
// going forward, the wipe is prepared (only while none shows, for the screens that ask so);
// then the blurred background hides. Loading, a screen over a blurred still of the screen below
// hides itself, shows the still and, a frame later, captures it anew when it comes in forward
// (coming back it keeps the still it had).

#include "engine/Renderers.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "fenlow/tasks/TaskSequence.h"
#include "system/Delegate.h"
#include "tarsk/ui/anim/InOutAnimatorsController.h"
#include "tarsk/ui/controls/StaticBluredScreen.h"

namespace Lumeva::SideScreenTransition {

void PostEnter(bool isForward, System::Action<> setHeader, Engine::CanvasGroup* canvasGroup, System::Action<> onComplete,
               InOutAnimatorsController* animator = nullptr);
void PreExit(bool isForward, System::Action<> onComplete, InOutAnimatorsController* animator = nullptr,
             StaticBluredScreen* blur = nullptr, bool onlyWithoutWipe = true);

// The screen hidden and its blurred still shown, at the start of a load.
void BeginLoad(Engine::CanvasGroup* canvasGroup, StaticBluredScreen* blur);
// A load task: one frame later, forward, the still is taken again.
Fenlow::TaskSequence::Task CaptureBackground(Fenlow::FenlowBehaviour* owner, StaticBluredScreen* blur, bool isForward);

}  // namespace Lumeva::SideScreenTransition
