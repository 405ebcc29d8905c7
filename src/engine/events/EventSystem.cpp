/*
 * Turns each frame's touches and scrolling into handler calls on scene objects. Process acts only
 * for the first registered system: it updates the selected object, then sends every touch through
 * a raycast, press and release, hover and drag, in that order, and handles scrolling last. What
 * must survive between frames sits in one PointerEventData per pointer id, which these steps read
 * and write in turn. Handlers run in the middle of the steps and may destroy objects or change
 * lists, so targets are held by Ref and lists are copied or moved out before they are walked.
 */
#include "engine/events/EventSystem.h"

#include <algorithm>

#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/events/BaseRaycaster.h"
#include "engine/events/ExecuteEvents.h"
#include "engine/input/Input.h"
#include "engine/ui/Camera.h"
#include "system/Statics.h"

namespace Engine {

namespace {

std::vector<Ref<EventSystem>>& Systems() {
  static std::vector<Ref<EventSystem>> list;
  return list;
}
System::StaticReset s_eventSystemReset([] { Systems().clear(); });

constexpr float kReferenceDpi = 96.0f;

// Topmost first: raycasters by their cameras' depth and their priorities, then the hits'
// sorting layer, sorting order, draw depth (later drawn first), distance and index.
bool HitBefore(const RaycastResult& a, const RaycastResult& b) {
  BaseRaycaster* ma = a.module.Get();
  BaseRaycaster* mb = b.module.Get();
  if (ma != mb && ma != nullptr && mb != nullptr) {
    const Camera* ca = ma->eventCamera();
    const Camera* cb = mb->eventCamera();
    // Camera depth decides only when both raycasters have a camera; an overlay without one is
    // placed by the priorities below.
    if (ca != nullptr && cb != nullptr && ca->depth() != cb->depth()) return ca->depth() > cb->depth();
    if (ma->sortOrderPriority() != mb->sortOrderPriority()) return ma->sortOrderPriority() > mb->sortOrderPriority();
    if (ma->renderOrderPriority() != mb->renderOrderPriority()) return ma->renderOrderPriority() > mb->renderOrderPriority();
  }
  if (a.sortingLayer != b.sortingLayer) return a.sortingLayer > b.sortingLayer;
  if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
  if (a.depth != b.depth) return a.depth > b.depth;
  // From here the smaller value wins: the nearer hit, then the lower index.
  if (a.distance != b.distance) return a.distance < b.distance;
  return a.index < b.index;
}

bool Lifted(TouchPhase phase) { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }

}  // namespace

// The system enabled first is the current one; when it is disabled, the next in the list takes
// over.
EventSystem* EventSystem::current() {
  auto& list = Systems();
  std::erase_if(list, [](const Ref<EventSystem>& r) { return !r; });
  return list.empty() ? nullptr : list.front().Get();
}

float EventSystem::DragThresholdPixels() const {
  // The setting counts pixels at 96 dpi, so a threshold of 10 becomes 20 on a 192 dpi screen.
  return static_cast<float>(m_DragThreshold) * Screen::dpi() / kReferenceDpi;
}

void EventSystem::OnEnable() {
  Input::EnsureSampling();
  auto& list = Systems();
  if (std::find(list.begin(), list.end(), Ref<EventSystem>(this)) == list.end()) list.emplace_back(this);
}

void EventSystem::OnDisable() {
  // Presses and drags in progress end here, so no handler waits for a release that never comes.
  for (auto& p : m_Pointers) {
    PointerEventData& data = *p;
    data.Reset();
    data.pointerCurrentRaycast.Clear();
    if (data.pointerPress || data.pointerDrag || data.pointerEnter) Release(data, Ref<SceneObject>());
  }
  std::erase(Systems(), Ref<EventSystem>(this));
}

void EventSystem::Update() { Process(); }

void EventSystem::SetSelectedGameObject(SceneObject* selected, BaseEventData* pointer) {
  // Blocks nested calls: a select or deselect handler that selects something else would otherwise
  // change m_Selected halfway through this one.
  if (m_Selecting) {
    Log::Error("Attempting to select " + (selected != nullptr ? selected->name() : std::string("nothing")) +
               " while already selecting an object.");
    return;
  }
  if (selected == m_Selected.Get()) return;
  m_Selecting = true;
  BaseEventData plain(this);
  BaseEventData& data = pointer != nullptr ? *pointer : plain;
  ExecuteEvents::Execute(m_Selected.Get(), data, ExecuteEvents::deselectHandler);
  // Changed between the two events, so the deselect handler still sees the old selection and the
  // select handler sees the new one.
  m_Selected = selected;
  ExecuteEvents::Execute(selected, data, ExecuteEvents::selectHandler);
  m_Selecting = false;
}

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& raycastResults) {
  raycastResults.clear();
  // Raycasters may be enabled or disabled by what they hit: walk a copy (kept for reuse).
  std::vector<Ref<BaseRaycaster>> raycasters = std::move(m_Raycasters);
  raycasters.assign(BaseRaycaster::All().begin(), BaseRaycaster::All().end());
  for (const auto& r : raycasters) {
    BaseRaycaster* raycaster = r.Get();
    if (raycaster != nullptr && raycaster->isActiveAndEnabled()) raycaster->Raycast(eventData, raycastResults);
  }
  m_Raycasters = std::move(raycasters);
  // Clearing lets go of the references but keeps the capacity for the next call.
  m_Raycasters.clear();
  // Stable: equal hits keep the raycasters' order. Few hits are sorted in place.
  if (raycastResults.size() <= 32) {
    // An insertion sort that swaps only when a hit is strictly before its neighbour, so ties keep
    // their order. At 32 hits it needs at most 496 comparisons.
    for (std::size_t i = 1; i < raycastResults.size(); ++i)
      for (std::size_t j = i; j > 0 && HitBefore(raycastResults[j], raycastResults[j - 1]); --j)
        std::swap(raycastResults[j], raycastResults[j - 1]);
  } else {
    std::stable_sort(raycastResults.begin(), raycastResults.end(), HitBefore);
  }
}

// False again once the finger lifts, because Release empties pointerEnter.
bool EventSystem::IsPointerOverGameObject(int pointerId) const {
  const PointerEventData* data = GetPointerEventData(pointerId);
  return data != nullptr && data->pointerEnter;
}

PointerEventData* EventSystem::GetPointerEventData(int pointerId) const {
  for (const auto& p : m_Pointers)
    if (p->pointerId == pointerId) return p.get();
  return nullptr;
}

PointerEventData& EventSystem::DataFor(int pointerId) {
  if (PointerEventData* data = GetPointerEventData(pointerId)) return *data;
  // Each entry is its own heap object, so references handed out earlier stay valid when the vector
  // grows.
  m_Pointers.push_back(std::make_unique<PointerEventData>(this));
  m_Pointers.back()->pointerId = pointerId;
  return *m_Pointers.back();
}

void EventSystem::FirstHit(PointerEventData& data) {
  RaycastAll(data, m_Hits);
  data.pointerCurrentRaycast.Clear();
  for (const auto& hit : m_Hits) {
    if (hit.gameObject) {
      // Copied out, since m_Hits is emptied below and refilled by the next raycast.
      data.pointerCurrentRaycast = hit;
      break;
    }
  }
  m_Hits.clear();
}

void EventSystem::Process() {
  if (!isActiveAndEnabled() || current() != this) return;
  if (SceneObject* selected = m_Selected.Get()) {
    BaseEventData data(this);
    ExecuteEvents::Execute(selected, data, ExecuteEvents::updateSelectedHandler);
  }
  // Handlers may change the touch list's owner state; copy this frame's touches.
  const std::vector<Touch> touches = Input::touches();
  for (const Touch& touch : touches) {
    // A handler of an earlier touch may have disabled this system, and OnDisable has then ended
    // all presses; going on would start new ones.
    if (!isActiveAndEnabled()) return;
    ProcessTouch(touch);
  }
  ProcessScroll();
}

void EventSystem::ProcessTouch(const Touch& touch) {
  PointerEventData& data = DataFor(touch.fingerId);
  data.Reset();
  const bool pressed = touch.phase == TouchPhase::Began;
  const bool released = Lifted(touch.phase);
  if (pressed) {
    // The stored position belongs to this id's previous touch. Lifted at (400, 300) and pressed
    // again at (50, 50), it would otherwise report a move of (-350, -250).
    data.delta = Vector2::zero();
  } else {
    data.delta = touch.position - data.position;
  }
  data.position = touch.position;
  data.button = PointerEventData::InputButton::Left;
  data.scrollDelta = Vector2::zero();
  if (touch.phase == TouchPhase::Canceled) {
    // A cancelled touch counts as released over nothing, so its press ends without a click.
    data.pointerCurrentRaycast.Clear();
  } else {
    FirstHit(data);
  }
  ProcessPress(data, pressed, released);
  // Release has already sent the exits and ended the drag, so a lifted finger skips both steps.
  if (!released) {
    ProcessMove(data);
    ProcessDrag(data);
  } else if (m_Pointers.size() > kKeptPointers) {
    // Platforms that number every new touch would grow the table without end: beyond the
    // first few pointers, a lifted one's data goes.
    std::erase_if(m_Pointers, [&](const std::unique_ptr<PointerEventData>& p) { return p.get() == &data; });
  }
}

void EventSystem::DeselectIfSelectionChanged(SceneObject* over, BaseEventData& data) {
  // The handler is looked up through the parents, so pressing a child of the selected object keeps
  // the selection, while pressing something with no select handler clears it.
  SceneObject* selectable = ExecuteEvents::GetEventHandler<ISelectHandler>(over);
  if (selectable != m_Selected.Get()) SetSelectedGameObject(nullptr, &data);
}

void EventSystem::ProcessPress(PointerEventData& data, bool pressed, bool released) {
  // Handlers may destroy what is under the pointer: keep it by reference.
  const Ref<SceneObject> over = data.pointerCurrentRaycast.gameObject;
  if (pressed) {
    data.eligibleForClick = true;
    data.delta = Vector2::zero();
    data.dragging = false;
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    DeselectIfSelectionChanged(over.Get(), data);
    // Sent before the down event, so an object is entered before it is pressed. ProcessMove later
    // in the frame then finds nothing new to enter.
    if (data.pointerEnter.Get() != over.Get()) HandleExitAndEnter(data, over.Get());

    SceneObject* newPressed = ExecuteEvents::ExecuteHierarchy(over.Get(), data, ExecuteEvents::pointerDownHandler);
    // An object that only handles clicks still becomes pointerPress, which Release compares with
    // the click handler it finds.
    if (newPressed == nullptr) newPressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over.Get());
    const float now = Time::unscaledTime();
    // clickTime moves with every press, so the interval runs from the previous press, not the
    // first: three quick presses on one object count 1, 2, 3.
    if (newPressed != nullptr && newPressed == data.lastPress.Get() && now - data.clickTime < kDoubleClickInterval) {
      ++data.clickCount;
    } else {
      data.clickCount = 1;
    }
    data.clickTime = now;
    data.pointerPress = newPressed;
    data.rawPointerPress = over;
    data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over.Get());
    if (data.pointerDrag) ExecuteEvents::Execute(data.pointerDrag.Get(), data, ExecuteEvents::initializePotentialDrag);
  }
  if (released) Release(data, over);
}

// Sends pointer up, then a click or a drop, then end drag, then the exits. A click needs the
// handler under the finger now to be the one pressed: press A and lift over B, and A gets its up
// event but no click.
void EventSystem::Release(PointerEventData& data, const Ref<SceneObject>& over) {
  ExecuteEvents::Execute(data.pointerPress.Get(), data, ExecuteEvents::pointerUpHandler);
  SceneObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over.Get());
  if (data.pointerPress && data.pointerPress.Get() == clickHandler && data.eligibleForClick) {
    ExecuteEvents::Execute(data.pointerPress.Get(), data, ExecuteEvents::pointerClickHandler);
  } else if (data.pointerDrag && data.dragging) {
    // Runs before the drag fields are cleared, so a drop handler can still read pointerDrag to
    // learn what was dropped.
    ExecuteEvents::ExecuteHierarchy(over.Get(), data, ExecuteEvents::dropHandler);
  }
  data.eligibleForClick = false;
  // Written only if a press is still held; one that a drag already ended was recorded in
  // ProcessDrag.
  if (data.pointerPress) data.lastPress = data.pointerPress;
  data.pointerPress = nullptr;
  data.rawPointerPress = nullptr;
  if (data.pointerDrag && data.dragging) ExecuteEvents::Execute(data.pointerDrag.Get(), data, ExecuteEvents::endDragHandler);
  data.dragging = false;
  data.pointerDrag = nullptr;
  // A finger that lifts leaves whatever it was over.
  HandleExitAndEnter(data, nullptr);
}

void EventSystem::ProcessMove(PointerEventData& data) {
  HandleExitAndEnter(data, data.pointerCurrentRaycast.gameObject.Get());
}

void EventSystem::ProcessDrag(PointerEventData& data) {
  if (!data.IsPointerMoving() || !data.pointerDrag) return;
  if (!data.dragging) {
    const Vector2 moved = data.pressPosition - data.position;
    const float threshold = DragThresholdPixels();
    // Both sides are squared, which saves the root: with a threshold of 10, a move of (6, 8) gives
    // 100 against 100 and starts the drag.
    if (!data.useDragThreshold || moved.x * moved.x + moved.y * moved.y >= threshold * threshold) {
      ExecuteEvents::Execute(data.pointerDrag.Get(), data, ExecuteEvents::beginDragHandler);
      data.dragging = true;
    }
  }
  if (!data.dragging) return;
  // When another object takes the drag, as when a list scrolls under a pressed button, the pressed
  // one gets its up event now and loses its click. An object that takes both keeps the press and
  // can still be clicked at release.
  if (data.pointerPress.Get() != data.pointerDrag.Get()) {
    ExecuteEvents::Execute(data.pointerPress.Get(), data, ExecuteEvents::pointerUpHandler);
    data.eligibleForClick = false;
    if (data.pointerPress) data.lastPress = data.pointerPress;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
  }
  ExecuteEvents::Execute(data.pointerDrag.Get(), data, ExecuteEvents::dragHandler);
}

void EventSystem::ProcessScroll() {
  const Vector2 scroll = Input::mouseScrollDelta();
  if (scroll == Vector2::zero()) return;
  // Scrolling has its own pointer id, so its position and hit do not disturb a finger's press or
  // drag.
  PointerEventData& data = DataFor(kScrollPointerId);
  data.Reset();
  data.delta = Input::mousePosition() - data.position;
  data.position = Input::mousePosition();
  data.scrollDelta = scroll;
  FirstHit(data);
  SceneObject* target = ExecuteEvents::GetEventHandler<IScrollHandler>(data.pointerCurrentRaycast.gameObject.Get());
  ExecuteEvents::ExecuteHierarchy(target, data, ExecuteEvents::scrollHandler);
}

void EventSystem::HandleExitAndEnter(PointerEventData& data, SceneObject* newEnter) {
  // Also taken when the entered object has been destroyed: its surviving parents get their exits
  // here, and the new chain is then entered from scratch.
  if (newEnter == nullptr || !data.pointerEnter) {
    // Leave everything: exits go child first, as the objects were entered.
    const auto hovered = std::move(data.hovered);
    data.hovered.clear();
    for (const auto& h : hovered) ExecuteEvents::Execute(h.Get(), data, ExecuteEvents::pointerExitHandler);
    if (newEnter == nullptr) {
      data.pointerEnter = nullptr;
      return;
    }
  }
  if (data.pointerEnter.Get() == newEnter) return;

  // Both chains are taken before any handler runs (handlers may destroy objects). The deepest
  // object that stays under the pointer, and its parents, get nothing.
  const Ref<SceneObject> target(newEnter);
  std::vector<Ref<SceneObject>> leaving;
  std::vector<Ref<SceneObject>> entering;
  for (Transform* t = newEnter->transform(); t != nullptr; t = t->parent()) entering.emplace_back(t->sceneObject());
  if (SceneObject* old = data.pointerEnter.Get()) {
    for (Transform* t = old->transform(); t != nullptr; t = t->parent()) {
      const auto common = std::find(entering.begin(), entering.end(), Ref<SceneObject>(t->sceneObject()));
      // The first shared parent cuts both lists. Moving from Icon in PanelA to Label in PanelB,
      // both under Canvas, leaves Icon and PanelA and enters Label and PanelB; Canvas hears
      // nothing.
      if (common != entering.end()) {
        entering.erase(common, entering.end());
        break;
      }
      leaving.emplace_back(t->sceneObject());
    }
  }
  for (const auto& o : leaving) {
    ExecuteEvents::Execute(o.Get(), data, ExecuteEvents::pointerExitHandler);
    std::erase(data.hovered, o);
  }
  data.pointerEnter = target;
  for (const auto& o : entering) {
    // Destroyed by a handler that ran earlier in this call, so it is neither entered nor recorded
    // as hovered.
    if (!o) continue;
    ExecuteEvents::Execute(o.Get(), data, ExecuteEvents::pointerEnterHandler);
    data.hovered.push_back(o);
  }
}

LUMEVA_COMPONENT_DEFINE(EventSystem, "EventSystem", m_DragThreshold);

}  // namespace Engine
