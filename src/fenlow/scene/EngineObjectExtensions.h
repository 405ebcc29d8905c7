#pragma once
// Destroying any engine object (scene object, component or asset) and keeping one alive
// across scene loads. Plain members need a live receiver (NullReferenceException for null,
// MissingReferenceException for a destroyed object); the Try twins do nothing without one.
//
// No client code calls these yet: client code destroys objects and keeps them across scene
// loads with Engine::Object's own members (the library's singletons too, Singleton.h). Only
// tests reach them.

#include "engine/Object.h"
#include "fenlow/scene/ObjectArg.h"

namespace Fenlow {

namespace EngineObjectExtensions {

using EngineObjectArg = ObjectArg<Engine::EngineObject>;

// Deferred destroy, carried out by the engine later in the frame.
void Destroy(EngineObjectArg self);
void TryDestroy(EngineObjectArg self);
void DestroyImmediate(EngineObjectArg self);
void TryDestroyImmediate(EngineObjectArg self);
// Marks the object (for a scene object or component: its root object) to survive the loading
// of other scenes.
void KeepAcrossSceneLoads(EngineObjectArg self);

}  // namespace EngineObjectExtensions

}  // namespace Fenlow
