/*
 * Looks up what event data refers to: its event system, the current selection and the cameras
 * behind its hits. The system is held as an id and resolved on each call; when that gives null,
 * there is no selection and setting one does nothing.
 */
#include "engine/events/EventData.h"

#include "engine/events/BaseRaycaster.h"
#include "engine/events/EventSystem.h"
#include "engine/events/ExecuteEvents.h"

namespace Engine {

BaseEventData::BaseEventData(EventSystem* eventSystem) : m_EventSystem(eventSystem != nullptr ? eventSystem->WeakId() : ObjectId{}) {}

EventSystem* BaseEventData::eventSystem() const { return static_cast<EventSystem*>(ObjectDB::Resolve(m_EventSystem)); }

SceneObject* BaseEventData::selectedObject() const {
  EventSystem* es = eventSystem();
  return es != nullptr ? es->currentSelectedGameObject() : nullptr;
}

// Passes this event along, so the deselect and select handlers receive the same data object.
void BaseEventData::setSelectedObject(SceneObject* object) {
  if (EventSystem* es = eventSystem()) es->SetSelectedGameObject(object, this);
}

Camera* PointerEventData::enterEventCamera() const {
  return pointerCurrentRaycast.module ? pointerCurrentRaycast.module->eventCamera() : nullptr;
}

Camera* PointerEventData::pressEventCamera() const {
  return pointerPressRaycast.module ? pointerPressRaycast.module->eventCamera() : nullptr;
}

PointerEventData& ExecuteEvents::Pointer(BaseEventData& e) {
  auto* p = dynamic_cast<PointerEventData*>(&e);
  if (p == nullptr) throw System::ArgumentException("Invalid type: BaseEventData passed to a pointer event handler");
  return *p;
}

}  // namespace Engine
