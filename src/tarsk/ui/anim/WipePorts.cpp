/*
 * Keeps the installed callbacks in one static struct, which the setters fill, the queries read and
 * the reset empties.
 */
#include "tarsk/ui/anim/WipePorts.h"

#include "system/Statics.h"

namespace Lumeva {

namespace {
struct WipeSources {
  System::Func<bool> isGameClosed;
  WipePorts::ComicSetup comic;
};
// Built on first use, so a setter called during static initialization still finds it constructed.
WipeSources& Sources() {
  static WipeSources sources;
  return sources;
}
const System::StaticReset s_WipePortsReset([] { Sources() = WipeSources(); });
}  // namespace

void WipePorts::SetIsGameClosedSource(System::Func<bool> source) { Sources().isGameClosed = std::move(source); }
bool WipePorts::IsGameClosedSourceInstalled() { return static_cast<bool>(Sources().isGameClosed); }
bool WipePorts::IsGameClosed() { return Sources().isGameClosed && Sources().isGameClosed.Invoke(); }

void WipePorts::SetComicSetup(ComicSetup setup) { Sources().comic = std::move(setup); }
bool WipePorts::IsComicSetupInstalled() { return static_cast<bool>(Sources().comic); }

// The installed setup takes over the duty to call onComplete; WipeController's preparation waits
// for that call before closing the cover.
void WipePorts::SetupComic(Engine::SceneObject* panel, System::Action<> onComplete) {
  if (panel != nullptr && Sources().comic) {
    Sources().comic.Invoke(panel, std::move(onComplete));
    return;
  }
  onComplete.Call();
}

}  // namespace Lumeva
