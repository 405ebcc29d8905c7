#pragma once
// Loading of the transfer overlays' micro scenes, and the renewed-account login the take-over
// runs after a transfer (the login flow by default; tests put their own in).

#include <functional>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "system/Delegate.h"
#include "tarsk/scene/SceneController.h"
#include "tarsk/system/InputManager.h"

namespace Lumeva::Transfer {

// Loads the micro scene under an input lock and calls back once with its root (null when the
// scene has none), the lock released first.
template <class T>
void LoadOverlay(Tarsk::SceneType type, System::Action<T*> onLoaded) {
  auto lock = Tarsk::InputManager::Lock();
  Tarsk::SceneController::LoadMicroScene<T>(type, System::Action<T*>([lock, onLoaded](T* loaded) {
                                              Tarsk::InputManager::Unlock(lock);
                                              if (loaded == nullptr) Engine::Log::Error("Transfer: the overlay scene has no root");
                                              onLoaded.Call(loaded);
                                            }));
}

// Shows the registered overlay, or loads its scene first; `onMissing` when the scene has no root.
template <class T>
void OpenOverlay(Tarsk::SceneType type, Engine::Ref<T>& instance, System::Action<> onMissing) {
  if (instance) return instance->OpenDialog(true);
  LoadOverlay<T>(type, System::Action<T*>([&instance, onMissing](T* loaded) {
                   if (!instance) instance = loaded;
                   if (!instance) return onMissing.Call();
                   instance->OpenDialog(true);
                 }));
}

// Registers `self` as the single instance; a second root destroys itself (false).
template <class T>
bool RegisterSingle(Engine::Ref<T>& instance, T* self) {
  if (instance && instance.Get() != self) {
    Engine::Object::Destroy(self->sceneObject());
    return false;
  }
  instance = self;
  return true;
}

using RenewLogin = std::function<void(System::Action<> onComplete, System::Action<> onCancel)>;
// Runs the renewed-account login; exactly one of the two callbacks runs, once.
void RunRenewLogin(System::Action<> onComplete, System::Action<> onCancel);
// Null puts back the login flow.
void SetRenewLogin(RenewLogin login);

}  // namespace Lumeva::Transfer
