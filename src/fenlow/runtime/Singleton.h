#pragma once
// The rule of the library's singleton behaviours: the first live one becomes the instance; a
// later one removes itself (only the component when it sits on the instance's object, else
// its whole object).

#include "engine/Object.h"
#include "engine/SceneObject.h"

namespace Fenlow {

// Makes `self` the instance unless another live one exists; false when `self` was removed.
template <class T>
bool ClaimSingleton(Engine::Ref<T>& instance, T* self) {
  if (T* existing = instance.Get(); existing != nullptr && existing != self) {
    if (existing->sceneObject() == self->sceneObject()) {
      Engine::Object::Destroy(self);
    } else {
      Engine::Object::Destroy(self->sceneObject());
    }
    return false;
  }
  instance = self;
  return true;
}

}  // namespace Fenlow
