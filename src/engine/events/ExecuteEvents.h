#pragma once
// Delivering events to the handlers on an object.
//
//   ExecuteEvents::Execute(object, data, ExecuteEvents::pointerClickHandler);
//
// Execute calls every handler of the kind on the object (behaviours only while active and
// enabled) and answers whether there was one; an exception escaping a handler is logged and
// the other handlers still run. ExecuteHierarchy does the same on the first object, from the
// given one up to the root, that has such a handler, and returns it.

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Log.h"
#include "engine/events/EventData.h"
#include "engine/events/EventHandlers.h"

namespace Engine {

template <class H>
using EventFunction = void (*)(H& handler, BaseEventData& eventData);

class ExecuteEvents {
 public:
  static void pointerEnterHandler(IPointerEnterHandler& h, BaseEventData& e) { h.OnPointerEnter(Pointer(e)); }
  static void pointerExitHandler(IPointerExitHandler& h, BaseEventData& e) { h.OnPointerExit(Pointer(e)); }
  static void pointerDownHandler(IPointerDownHandler& h, BaseEventData& e) { h.OnPointerDown(Pointer(e)); }
  static void pointerUpHandler(IPointerUpHandler& h, BaseEventData& e) { h.OnPointerUp(Pointer(e)); }
  static void pointerClickHandler(IPointerClickHandler& h, BaseEventData& e) { h.OnPointerClick(Pointer(e)); }
  static void initializePotentialDrag(IInitializePotentialDragHandler& h, BaseEventData& e) {
    h.OnInitializePotentialDrag(Pointer(e));
  }
  static void beginDragHandler(IBeginDragHandler& h, BaseEventData& e) { h.OnBeginDrag(Pointer(e)); }
  static void dragHandler(IDragHandler& h, BaseEventData& e) { h.OnDrag(Pointer(e)); }
  static void endDragHandler(IEndDragHandler& h, BaseEventData& e) { h.OnEndDrag(Pointer(e)); }
  static void dropHandler(IDropHandler& h, BaseEventData& e) { h.OnDrop(Pointer(e)); }
  static void scrollHandler(IScrollHandler& h, BaseEventData& e) { h.OnScroll(Pointer(e)); }
  static void selectHandler(ISelectHandler& h, BaseEventData& e) { h.OnSelect(e); }
  static void deselectHandler(IDeselectHandler& h, BaseEventData& e) { h.OnDeselect(e); }
  static void updateSelectedHandler(IUpdateSelectedHandler& h, BaseEventData& e) { h.OnUpdateSelected(e); }

  template <class H>
  static bool Execute(SceneObject* target, BaseEventData& eventData, EventFunction<H> function);
  template <class H>
  static SceneObject* ExecuteHierarchy(SceneObject* root, BaseEventData& eventData, EventFunction<H> function);
  // Whether the object itself has a handler of the kind that would receive events.
  template <class H>
  static bool CanHandleEvent(const SceneObject* object);
  // The object or its first parent that can handle the kind; null when none does.
  template <class H>
  static SceneObject* GetEventHandler(SceneObject* object);

 private:
  // Pointer handlers take pointer data; anything else is a programming error.
  static PointerEventData& Pointer(BaseEventData& e);
  static bool ShouldSend(const Component* c) {
    const auto* b = dynamic_cast<const Behaviour*>(c);
    return b == nullptr || b->isActiveAndEnabled();
  }
};

template <class H>
bool ExecuteEvents::Execute(SceneObject* target, BaseEventData& eventData, EventFunction<H> function) {
  if (!IsAlive(target)) return false;
  // Handlers may add or destroy components: take the list first and check each before calling.
  std::vector<Ref<Component>> handlers;
  for (Component* c : target->components())
    if (dynamic_cast<H*>(c) != nullptr && ShouldSend(c)) handlers.emplace_back(c);
  for (const auto& ref : handlers) {
    Component* c = ref.Get();
    if (c == nullptr) continue;
    try {
      function(*dynamic_cast<H*>(c), eventData);
    } catch (const std::exception& e) {
      Log::Exception(e, c);
    }
  }
  return !handlers.empty();
}

template <class H>
bool ExecuteEvents::CanHandleEvent(const SceneObject* object) {
  if (!IsAlive(object)) return false;
  for (const Component* c : object->components())
    if (dynamic_cast<const H*>(c) != nullptr && ShouldSend(c)) return true;
  return false;
}

template <class H>
SceneObject* ExecuteEvents::GetEventHandler(SceneObject* object) {
  if (!IsAlive(object)) return nullptr;
  for (Transform* t = object->transform(); t != nullptr; t = t->parent())
    if (CanHandleEvent<H>(t->sceneObject())) return t->sceneObject();
  return nullptr;
}

template <class H>
SceneObject* ExecuteEvents::ExecuteHierarchy(SceneObject* root, BaseEventData& eventData, EventFunction<H> function) {
  // A handler may destroy its own object: answer null then.
  const Ref<SceneObject> handler = GetEventHandler<H>(root);
  if (!handler) return nullptr;
  Execute<H>(handler.Get(), eventData, function);
  return handler.Get();
}

}  // namespace Engine
