#pragma once
// The client's composition root calls InstallDesktop() once at boot: the desktop form of the
// platform library (its state under <persistent>/MirqGameLib), and the library's main-thread
// invoker run every frame by the frame routines, so that every answer of the library reaches
// its caller on the main thread; the gem shop's store port over the platform facade. `gems`
// gives the desktop form the gems the game's server holds, which its balance answers.

#include "mirqgamelib/DesktopGameLib.h"

namespace Tarsk::Platform {

void InstallDesktop(MirqGameLib::DesktopGameLib::GemSource gems = {});
bool IsDesktopInstalled();

}  // namespace Tarsk::Platform
