/*
 * Gathers the tweens under an object as weak references and passes each call on to those still
 * alive. Reset fills the list and makes the collection usable, Dispose empties it and blocks
 * further calls, and Begin joins the separate runs into one completion.
 */
#include "fenlow/tween/TweenCollection.h"

#include "fenlow/tasks/TaskSequence.h"
#include "system/Exceptions.h"

namespace Fenlow {

void TweenCollection::Reset(Engine::SceneObject* gameObject) {
  // Checked before the list is cleared, so a bad argument leaves the collection as it was.
  if (!Engine::IsAlive(gameObject)) throw System::ArgumentNullException("gameObject");
  m_Tweens.clear();
  for (TweenBase* tween : gameObject->GetComponentsInChildren<TweenBase>(false)) m_Tweens.emplace_back(tween);
  m_Disposed = false;
}

void TweenCollection::Reset(Engine::Component* component) {
  if (!Engine::IsAlive(component)) throw System::ArgumentNullException("component");
  Reset(component->sceneObject());
}

void TweenCollection::CheckUsable() const {
  if (m_Disposed) throw System::InvalidOperationException("The tween collection has been disposed");
}

template <class F>
void TweenCollection::ForEach(F&& f) {
  // Checked once, before the walk: a handler that disposes the collection empties the list, and
  // the loop simply ends without throwing.
  CheckUsable();
  // Index walk: a tween's handler may Reset or Dispose the collection.
  for (std::size_t i = 0; i < m_Tweens.size(); ++i)
    if (TweenBase* tween = m_Tweens[i].Get()) f(*tween);
}

float TweenCollection::Factor() const {
  CheckUsable();
  if (m_Tweens.empty()) throw System::InvalidOperationException("The tween collection is empty");
  return m_Tweens.front()->Factor();
}

void TweenCollection::setFactor(float factor) {
  ForEach([factor](TweenBase& t) { t.setFactor(factor); });
}

void TweenCollection::Begin(bool isForward, System::Action<> onComplete) {
  CheckUsable();
  ParallelTask task;
  for (const Engine::Ref<TweenBase>& ref : m_Tweens) {
    if (!ref) continue;
    // The task holds a reference, not a pointer, because an earlier tween's begin may destroy this
    // one.
    task.Push(TaskSequence::Task([ref, isForward](System::Action<> next) {
      if (TweenBase* tween = ref.Get()) {
        // next becomes the tween's stored completion, so beginning that tween again elsewhere
        // discards it and onComplete never runs.
        tween->Begin(isForward, std::move(next));
      } else {
        next.Call();  // destroyed by an earlier tween's begin
      }
    }));
  }
  task.Process(std::move(onComplete));
}

void TweenCollection::ResetToBeginning() {
  ForEach([](TweenBase& t) { t.ResetToBeginning(); });
}
void TweenCollection::Sample() {
  ForEach([](TweenBase& t) { t.Sample(); });
}
void TweenCollection::Skip() {
  ForEach([](TweenBase& t) { t.Skip(); });
}
void TweenCollection::Pause() {
  ForEach([](TweenBase& t) { t.Pause(); });
}
void TweenCollection::Resume() {
  ForEach([](TweenBase& t) { t.Resume(); });
}

// Only the references are dropped; tweens already running carry on.
void TweenCollection::Dispose() {
  m_Tweens.clear();
  m_Disposed = true;
}

}  // namespace Fenlow
