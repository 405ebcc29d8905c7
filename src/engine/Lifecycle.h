#pragma once
// Internal: the lifecycle machinery shared by scene objects, behaviours, scenes and the
// frame loop. Not for client code.

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Transform.h"

namespace Engine {

// Internal access to the hierarchy for copying and transform replacement.
struct TransformAccess {
  static std::unique_ptr<Transform> CopyLocal(const Transform& source);
  static void Attach(Transform* child, Transform* parent);
  static RectTransform* ReplaceWithRect(SceneObject* object);
};

struct Lifecycle {
  struct Entry {
    ObjectId id;
    Behaviour* behaviour;
    Behaviour* Get() const { return ObjectDB::Resolve(id) != nullptr ? behaviour : nullptr; }
  };

  // Every behaviour in creation order (entries of destroyed ones are dropped lazily).
  static std::vector<Entry>& Behaviours();
  static void Register(Behaviour* b);

  // Runs a callback; an escaping exception is logged at the exception level.
  template <class F>
  static void Guard(F&& f);

  static void AwakeAndEnable(Behaviour* b);  // object active in hierarchy
  static void Disable(Behaviour* b);

  // Recomputes active-in-hierarchy below `root` and runs the callbacks of what changed.
  static void RefreshActive(SceneObject* root);
  static void CollectTree(SceneObject* root, std::vector<ObjectId>& out);

  static void DestroyObjectNow(SceneObject* object);
  static void DestroyComponentNow(Component* component);

  // Frame passes.
  static void RunStarts();
  static void RunFixedUpdate();
  static void RunUpdate();
  static void RunLateUpdate();
  static void SendFocus(bool focus);
  static void SendPause(bool pause);
  static void SendQuit();
  // Calls `callback` on every awoken, active and enabled behaviour in creation order; those
  // created meanwhile wait for the next event.
  template <class F>
  static void SendToActive(F callback);
  static void RunPass(std::size_t pass, void (Behaviour::*callback)());
  static void Compact();

  static void Reset();
};

}  // namespace Engine

#include "engine/Log.h"

namespace Engine {
template <class F>
void Lifecycle::Guard(F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    Log::Exception(e);
  } catch (...) {
    Log::Exception(std::current_exception());
  }
}
}  // namespace Engine
