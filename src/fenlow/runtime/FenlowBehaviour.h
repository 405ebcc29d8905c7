/*
 * Gives components short forms for transform, layout and timing work. The transform and rectangle
 * shortcuts go through transform() and rectTransform(), which look the target up once and again
 * after it is gone. Timing calls pass this component to CoroutineManager as the owner, so it needs
 * no bookkeeping here. The saved layout is separate from the live one: nothing in these classes
 * writes it back to the rectangle.
 */
#pragma once
// FenlowBehaviour: base of the client's own components. A cached transform, the routine
// contract (alive while not destroyed, runnable while active and enabled) and the
// scheduler's coroutine and delayed calls with this component as owner: they run only while
// it is active and enabled and end for good when it is destroyed.
// RectTransformBehaviour adds a cached rectangle transform, layout shortcuts and a one-time
// snapshot of the authored layout.

#include <memory>

#include "engine/Behaviour.h"
#include "engine/Transform.h"
#include "fenlow/runtime/CoroutineManager.h"
#include "fenlow/runtime/IRoutine.h"

namespace Fenlow {

class FenlowBehaviour : public Engine::Behaviour, public virtual IRoutine {
 public:
  using Action = System::Action<>;
  using Vector2 = Engine::Vector2;
  using Vector3 = Engine::Vector3;
  using Quaternion = Engine::Quaternion;

  // Hides Engine::Component::transform(). It may fill the cache, so neither it nor the shortcuts
  // built on it are const.
  Engine::Transform* transform();

  Vector3 worldPosition() { return transform()->position(); }
  void setWorldPosition(Vector3 v) { transform()->setPosition(v); }
  Quaternion worldRotation() { return transform()->rotation(); }
  void setWorldRotation(Quaternion q) { transform()->setRotation(q); }
  Vector3 worldEulerAngles() { return transform()->eulerAngles(); }
  void setWorldEulerAngles(Vector3 e) { transform()->setEulerAngles(e); }
  // World scale has no setter beside it; scale is written through setLocalScale(), relative to the
  // parent.
  Vector3 worldScale() { return transform()->lossyScale(); }
  Vector3 localPosition() { return transform()->localPosition(); }
  void setLocalPosition(Vector3 v) { transform()->setLocalPosition(v); }
  Quaternion localRotation() { return transform()->localRotation(); }
  void setLocalRotation(Quaternion q) { transform()->setLocalRotation(q); }
  Vector3 localEulerAngles() { return transform()->localEulerAngles(); }
  void setLocalEulerAngles(Vector3 e) { transform()->setLocalEulerAngles(e); }
  Vector3 localScale() { return transform()->localScale(); }
  void setLocalScale(Vector3 v) { transform()->setLocalScale(v); }
  int layer() const { return sceneObject()->layer(); }
  void setLayer(int layer) { sceneObject()->setLayer(layer); }

  // Both answers are final, so a derived component cannot change them. A disabled component is
  // alive but not runnable: RoutineManager skips it and keeps its entry, while a destroyed one
  // loses its entry.
  bool IsAlive() const final { return Engine::IsAlive(this); }
  bool IsRunnable() const final { return isActiveAndEnabled(); }

  CoroutineShell ProcessCoroutine(Engine::EnumeratorPtr coroutine) {
    return CoroutineManager::Process(this, std::move(coroutine));
  }
  // The same start, but with the caller's own shell, passed by pointer and handed on as it is.
  void ProcessCoroutine(CoroutineShell* coroutineShell, Engine::EnumeratorPtr coroutine) {
    CoroutineManager::Process(coroutineShell, this, std::move(coroutine));
  }
  // Takes an enumerator object instead of a pointer, for example
  // ProcessCoroutine(WaitForFrames(3)). remove_cvref_t is needed because E is deduced as a
  // reference for a named object, and a reference type would fail the base class test.
  template <class E>
    requires std::is_base_of_v<Engine::IEnumerator, std::remove_cvref_t<E>>
  CoroutineShell ProcessCoroutine(E&& coroutine) {
    return ProcessCoroutine(Engine::MakeEnumerator(std::forward<E>(coroutine)));
  }
  template <class E>
    requires std::is_base_of_v<Engine::IEnumerator, std::remove_cvref_t<E>>
  void ProcessCoroutine(CoroutineShell* coroutineShell, E&& coroutine) {
    ProcessCoroutine(coroutineShell, Engine::MakeEnumerator(std::forward<E>(coroutine)));
  }

// Writes two overloads per name: one returns a shell, the other takes the caller's shell as its
// first parameter. CallWaitForFrames becomes CallWaitForFrames(frames, action) and
// CallWaitForFrames(shell, frames, action). Args is pasted into both bodies, but each call runs
// just one of them, so a parameter is moved once.
#define FENLOW_OWNED_CALL(Name, Params, Args)                                               \
  CoroutineShell Name(Params) { return CoroutineManager::Name(this, Args); }                \
  void Name(CoroutineShell* coroutineShell, Params) { CoroutineManager::Name(coroutineShell, this, Args); }
// Lets a list with commas travel as one macro argument: without it, "int frames, Action action"
// would be split in two and the macro would get too many arguments.
#define FENLOW_P(...) __VA_ARGS__
  // One parameter has no comma to protect, so FENLOW_P is not needed.
  FENLOW_OWNED_CALL(CallWaitForOneFrame, Action action, std::move(action))
  FENLOW_OWNED_CALL(CallWaitForFrames, FENLOW_P(int frames, Action action), FENLOW_P(frames, std::move(action)))
  FENLOW_OWNED_CALL(CallWaitForSeconds, FENLOW_P(float seconds, Action action), FENLOW_P(seconds, std::move(action)))
  FENLOW_OWNED_CALL(CallWaitForSecondsRealtime, FENLOW_P(float seconds, Action action),
                    FENLOW_P(seconds, std::move(action)))
  FENLOW_OWNED_CALL(CallWaitForCondition, FENLOW_P(CoroutineManager::Condition condition, Action action),
                    FENLOW_P(std::move(condition), std::move(action)))
  FENLOW_OWNED_CALL(CallWaitForTask, FENLOW_P(CoroutineManager::Task task, Action action),
                    FENLOW_P(std::move(task), std::move(action)))
  FENLOW_OWNED_CALL(CallWaitForAsyncOperation, FENLOW_P(std::shared_ptr<Engine::AsyncOperation> operation, Action action),
                    FENLOW_P(std::move(operation), std::move(action)))
  FENLOW_OWNED_CALL(CallWaitForStableFps, FENLOW_P(float timeOutSeconds, Action action),
                    FENLOW_P(timeOutSeconds, std::move(action)))
  FENLOW_OWNED_CALL(CallPerFrames, FENLOW_P(int delayFrames, int intervalFrames, Action action),
                    FENLOW_P(delayFrames, intervalFrames, std::move(action)))
  FENLOW_OWNED_CALL(CallPerSeconds, FENLOW_P(float delaySeconds, float intervalSeconds, Action action),
                    FENLOW_P(delaySeconds, intervalSeconds, std::move(action)))
  FENLOW_OWNED_CALL(CallWaitForLateUpdate, Action action, std::move(action))
  FENLOW_OWNED_CALL(CallWaitForEndOfFrame, Action action, std::move(action))
#undef FENLOW_P
#undef FENLOW_OWNED_CALL

 protected:
  FenlowBehaviour() = default;
  // Leaves m_TransformCache out on purpose of the copy: the new component starts with an empty
  // cache and finds its own transform, not the one of the source.
  FenlowBehaviour(const FenlowBehaviour& other) : Engine::Behaviour(other) {}

 private:
  // Empty until transform() is first called.
  Engine::Ref<Engine::Transform> m_TransformCache;
};

class RectTransformBehaviour : public FenlowBehaviour {
 public:
  Engine::RectTransform* rectTransform();

  // The live layout; compare the saved getters below, which keep returning the snapshot after the
  // rectangle moves.
  Vector2 anchoredPosition() { return rectTransform()->anchoredPosition(); }
  void setAnchoredPosition(Vector2 v) { rectTransform()->setAnchoredPosition(v); }
  Vector2 sizeDelta() { return rectTransform()->sizeDelta(); }
  void setSizeDelta(Vector2 v) { rectTransform()->setSizeDelta(v); }
  Vector2 pivot() { return rectTransform()->pivot(); }
  void setPivot(Vector2 v) { rectTransform()->setPivot(v); }

  // The saved getters are not const because the first call may take the snapshot. Call one, or
  // SaveValue, before moving the rectangle; otherwise the moved layout is what gets saved.
  Vector2 savedAnchoredPosition();
  Vector2 savedSizeDelta();
  Vector2 savedPivot();
  Vector3 savedScale();
  // Takes the snapshot unless one exists and forceOverwrite is false.
  void SaveValue(bool forceOverwrite);

  void ResetAnchoredPosition() { setAnchoredPosition({0, 0}); }
  float GetAnchoredPositionX() { return anchoredPosition().x; }
  float GetAnchoredPositionY() { return anchoredPosition().y; }
  // The single-axis setters read the pair, replace one number and write both back: x = 5 on (10,
  // 20) gives (5, 20).
  void SetAnchoredPositionX(float x) { setAnchoredPosition({x, anchoredPosition().y}); }
  void SetAnchoredPositionY(float y) { setAnchoredPosition({anchoredPosition().x, y}); }
  void SetAnchoredPosition(float x, float y) { setAnchoredPosition({x, y}); }
  void SetAnchoredPosition(Vector2 position) { setAnchoredPosition(position); }
  // Adds to the live value, not the saved one: 5 on (10, 20) gives (15, 20).
  void AddAnchoredPositionX(float x) { SetAnchoredPositionX(GetAnchoredPositionX() + x); }
  void AddAnchoredPositionY(float y) { SetAnchoredPositionY(GetAnchoredPositionY() + y); }
  // Changes both axes with one read and one write.
  void AddAnchoredPosition(float x, float y) { setAnchoredPosition(anchoredPosition() + Vector2{x, y}); }
  void AddAnchoredPosition(Vector2 v) { setAnchoredPosition(anchoredPosition() + v); }

  Vector2 GetSizeDelta() { return sizeDelta(); }
  float GetSizeDeltaX() { return sizeDelta().x; }
  float GetSizeDeltaY() { return sizeDelta().y; }
  void SetSizeDeltaX(float x) { setSizeDelta({x, sizeDelta().y}); }
  void SetSizeDeltaY(float y) { setSizeDelta({sizeDelta().x, y}); }
  void SetSizeDelta(float x, float y) { setSizeDelta({x, y}); }
  void SetSizeDelta(Vector2 v) { setSizeDelta(v); }

  Vector2 GetPivot() { return pivot(); }
  float GetPivotX() { return pivot().x; }
  float GetPivotY() { return pivot().y; }
  void SetPivotX(float x) { setPivot({x, pivot().y}); }
  void SetPivotY(float y) { setPivot({pivot().x, y}); }
  void SetPivot(float x, float y) { setPivot({x, y}); }
  void SetPivot(Vector2 v) { setPivot(v); }

  // Copies both anchors of rt; position and size are not touched here. Throws
  // ArgumentNullException on null before anything is written.
  void AdaptAnchor(const Engine::RectTransform* rt);
  void SetAnchorMin(Vector2 anchorMin) { rectTransform()->setAnchorMin(anchorMin); }
  void SetAnchorMax(Vector2 anchorMax) { rectTransform()->setAnchorMax(anchorMax); }
  // Two separate writes, so between them the rectangle has the new minimum with the old maximum.
  void SetAnchor(Vector2 anchorMin, Vector2 anchorMax) {
    SetAnchorMin(anchorMin);
    SetAnchorMax(anchorMax);
  }
  // Equal minimum and maximum make the anchor a single point, here the middle of the parent.
  void SetAnchorCenter() { SetAnchor({0.5f, 0.5f}, {0.5f, 0.5f}); }

 protected:
  RectTransformBehaviour() = default;
  RectTransformBehaviour(const RectTransformBehaviour& other) = default;

 private:
  Engine::Ref<Engine::RectTransform> m_RectTransformCache;
  // Tells whether the four fields below hold a snapshot. Once set it is not cleared; a forced save
  // just overwrites them.
  bool m_SaveValueFlag = false;
  Vector2 m_SavedAnchoredPosition;
  Vector2 m_SavedSizeDelta;
  Vector2 m_SavedPivot;
  // This zero is not seen through savedScale(), which fills the snapshot before reading it.
  Vector3 m_SavedScale{0, 0, 0};
};

}  // namespace Fenlow
