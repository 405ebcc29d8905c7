#pragma once
// Destroying any engine object (scene object, component or asset) and keeping one alive
// across scene loads. Plain members need a live receiver (NullReferenceException for null,
// MissingReferenceException for a destroyed object); the Try twins do nothing without one.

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
