#pragma once
// An overlay kept in a micro scene of its own: one live root object, loaded under an input
// lock on first use and reused afterwards. A second object that wakes while one lives
// destroys itself.

#include "engine/Object.h"
#include "system/Delegate.h"
#include "system/Statics.h"
#include "tarsk/scene/SceneController.h"
#include "tarsk/system/InputManager.h"

namespace Tarsk {

template <class T>
class MicroSceneOverlay {
 public:
  static T* Instance() { return Live().Get(); }

  // Call from the root's Awake; false when the object gave way to the live one.
  static bool Claim(T* self) {
    if (Live() && Live().Get() != self) {
      Engine::Object::Destroy(self->sceneObject());
      return false;
    }
    Live() = self;
    return true;
  }
  static void Release(T* self) {
    if (Live().Get() == self) Live() = nullptr;
  }
  // onReady gets the live object, or none when the scene could not be loaded; it is called once.
  static void Load(SceneType type, System::Action<T*> onReady) {
    if (Instance()) return onReady.Call(Instance());
    auto lock = InputManager::Lock();
    SceneController::LoadMicroScene<T>(type, System::Action<T*>([lock, onReady](T* loaded) {
                                         InputManager::Unlock(lock);
                                         if (!Live() && Engine::IsAlive(loaded)) Live() = loaded;
                                         onReady.Call(Instance());
                                       }));
  }

 private:
  static Engine::Ref<T>& Live() {
    static Engine::Ref<T> instance;
    static System::StaticReset reset([] { instance = nullptr; });
    return instance;
  }
};

}  // namespace Tarsk
