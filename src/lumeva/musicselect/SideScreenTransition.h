#pragma once
// The entry and exit of the music selection's side screens (recommended lists, music library):
// the prepared wipe plays out, then the header is set up and enters while the screen fades in;
// leaving, the header exits and, going forward without a wipe showing, the default wipe is
// prepared.

#include "engine/Renderers.h"
#include "system/Delegate.h"

namespace Lumeva::SideScreenTransition {

void PostEnter(bool isForward, System::Action<> setHeader, Engine::CanvasGroup* canvasGroup, System::Action<> onComplete);
void PreExit(bool isForward, System::Action<> onComplete);

}  // namespace Lumeva::SideScreenTransition
