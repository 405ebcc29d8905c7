#pragma once
// What the wipe needs of parts a floor up, installed at boot: the service phase (after the
// service end the wipe passes every call straight through) and the comic view that fills the
// cover's comic panel. Without them the wipe runs in service and the panel stays empty.

#include "system/Delegate.h"

namespace Engine {
class SceneObject;
}

namespace Lumeva {

class WipePorts {
 public:
  // Shows a randomly chosen comic in `panel` (the cover's comic panel object) and calls
  // `onComplete` once, when its picture has answered.
  using ComicSetup = System::Action<Engine::SceneObject*, System::Action<>>;

  static void SetIsGameClosedSource(System::Func<bool> source);
  static bool IsGameClosedSourceInstalled();
  static bool IsGameClosed();

  static void SetComicSetup(ComicSetup setup);
  static bool IsComicSetupInstalled();
  // Through the installed setup; at once without one.
  static void SetupComic(Engine::SceneObject* panel, System::Action<> onComplete);
};

}  // namespace Lumeva
