#pragma once
// TweenCollection: the tweens under an object, started, reset and skipped together, with
// one completion when all of them have ended.
//
// Tweens destroyed since the last Reset are passed over by every member. After Dispose the
// collection must not be used until the next Reset (InvalidOperationException).
//
// No screen uses a collection yet: the client adds its tweens and starts them one by one
// from code (menu tweens, fades, marquees); templates place no Fenlow tween. Only tests
// reach it.

#include <vector>

#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "fenlow/tween/TweenBase.h"
#include "system/Delegate.h"

namespace Fenlow {

class TweenCollection {
 public:
  TweenCollection() = default;

  // Every tween on the object and its descendants in hierarchy order, leaving out objects
  // that are not active (a disabled tween on an active object is included).
  // ArgumentNullException for a missing object.
  void Reset(Engine::SceneObject* gameObject);
  void Reset(Engine::Component* component);

  // The first tween's factor; InvalidOperationException when the collection is empty.
  float Factor() const;
  // Every tween's factor, clamped to 0..1 (nothing applied).
  void setFactor(float factor);

  // Begins every tween; onComplete runs once all of them have ended a Once run (at once
  // for an empty collection). A looping, stopped or restarted tween keeps it from running.
  void Begin(bool isForward, System::Action<> onComplete);
  void BeginForward(System::Action<> onComplete) { Begin(true, std::move(onComplete)); }
  void BeginReverse(System::Action<> onComplete) { Begin(false, std::move(onComplete)); }

  void ResetToBeginning();
  void Sample();
  void Skip();
  void Pause();
  void Resume();

  void Dispose();

 private:
  template <class F>
  void ForEach(F&& f);
  void CheckUsable() const;

  std::vector<Engine::Ref<TweenBase>> m_Tweens;
  bool m_Disposed = false;
};

}  // namespace Fenlow
