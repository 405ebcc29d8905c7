#pragma once
// ClientShell::Install: the screen shell of the client in one call. Makes the persistent
// root canvas (event system, notice layer, the system dialog) and the persistent layers
// (fade, wipe, tap effects), registers every scene type's
// screen, makes each activated screen build a fresh dialog stack, loads the UI database and
// then clean-pushes the first scene.

#include <any>
#include <filesystem>
#include <string>

#include "system/Delegate.h"
#include "tarsk/enums/SceneType.h"

namespace Engine {
class Canvas;
}

namespace Tarsk {

class SceneBase;

struct ClientShellSettings {
  // Templates are read as "<templateFolder>/<path>.json"; empty keeps the current source.
  std::filesystem::path templateFolder;
  // Scene templates "<sceneFolder>/<SceneName>.json"; a scene without one is an empty screen.
  std::filesystem::path sceneFolder;
  // SceneType::SizeOf pushes none and leaves the UI database to the title (the boot loads its
  // scenes itself); the callback then runs at once with null.
  SceneType firstScene = SceneType::TitleScene;
  std::any firstSceneInput;
  // The system dialog's template on the root canvas; empty for none.
  std::string systemDialogTemplate = "UI/Dialogs/SystemDialog";
  // The screen-wide fade and the transition wipe, each an object of its own that outlives the
  // screens (without them every fade and wipe ends at once); empty for none.
  std::string fadeTemplate;
  std::string wipeTemplate;
  // The tap effects (a burst under every finger that comes down, a trail behind a moving
  // one), one manager beside the fade and the wipe that the screens switch on and off;
  // empty for none.
  std::string tapEffectTemplate;
  // The root canvas's reference size, matched by expansion: the dialog area, as on the
  // dialog canvas, so that dialogs and notices read well on tall screens too.
  float referenceWidth = 1320;
  float referenceHeight = 1080;
};

class ClientShell {
 public:
  static constexpr const char* kRootName = "ShellRoot";
  static constexpr int kRootSortingOrder = 200;

  // Calls back once the first scene has been pushed (with its root), or with null when the
  // push could not be made; a second call while installed only calls back with the top scene.
  static void Install(const ClientShellSettings& settings, System::Action<SceneBase*> onFirstScene);
  static bool IsInstalled();
  // The persistent canvas that holds the notice layer; null before Install.
  static Engine::Canvas* RootCanvas();
};

}  // namespace Tarsk
