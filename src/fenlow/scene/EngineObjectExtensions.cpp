/*
 * Forwards destroy and keep-alive requests to Engine::Object once the argument is resolved,
 * through Demand where a missing object must throw and through Get where it is ignored.
 */
#include "fenlow/scene/EngineObjectExtensions.h"

namespace Fenlow {

namespace EngineObjectExtensions {

void Destroy(EngineObjectArg self) { Engine::Object::Destroy(self.Demand()); }

// An object with a pending deferred destroy still counts as alive here.
void TryDestroy(EngineObjectArg self) {
  if (Engine::EngineObject* object = self.Get()) Engine::Object::Destroy(object);
}

void DestroyImmediate(EngineObjectArg self) { Engine::Object::DestroyImmediate(self.Demand()); }

void TryDestroyImmediate(EngineObjectArg self) {
  if (Engine::EngineObject* object = self.Get()) Engine::Object::DestroyImmediate(object);
}

void KeepAcrossSceneLoads(EngineObjectArg self) { Engine::Object::DontDestroyOnLoad(self.Demand()); }

}  // namespace EngineObjectExtensions

}  // namespace Fenlow
