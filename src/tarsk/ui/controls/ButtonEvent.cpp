/*
 * Runs a button press as a small state machine over two ids: one static id for the press in
 * progress in the whole application, and one per button for the pointer it answers to. PressDown
 * claims both and starts the long-press timer; Release frees the static id but keeps the button's
 * own, which Click then consumes. Exit, drag, disabling and a fired long press drop both, so no
 * click follows. Simulated clicks take the same path with a reserved id, after an optional check
 * that a finger could reach the button.
 */
#include "tarsk/ui/controls/ButtonEvent.h"

#include "engine/Animator.h"
#include "engine/controls/Button.h"
#include "system/Statics.h"
#include "system/TestChecks.h"
#include "engine/Screen.h"
#include "engine/events/EventSystem.h"
#include "engine/events/ExecuteEvents.h"
#include "engine/events/GraphicRaycaster.h"
#include "engine/ui/Canvas.h"
#include "tarsk/ui/controls/GrayoutUI.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/controls/UiSound.h"

namespace Tarsk {

namespace {
// Shared by all buttons. While it is set, PressDown refuses every new press, so each way a press
// can end has to clear it.
std::optional<int> sm_MasterPointerId;
System::StaticReset s_buttonEventReset([] { sm_MasterPointerId.reset(); });

// "Root/.../Name" of an object, for the reports of the finger check.
std::string PathOf(Engine::SceneObject* object) {
  if (object == nullptr) return "nothing";
  std::string path = object->name();
  for (Engine::Transform* t = object->transform()->parent(); t != nullptr; t = t->parent()) path = t->name() + "/" + path;
  return path;
}

// Both constructors copy this function, so a button without conditions of its own accepts presses
// instead of being vetoed by an empty function.
const ButtonEvent::Condition& AlwaysTrue() {
  static const ButtonEvent::Condition always([] { return true; });
  return always;
}
}  // namespace

// Once is moved out and cleared before it runs, so a handler that sets a new one-time handler
// keeps it for the next call. Every runs first, so a Once that it sets still runs in this same
// call.
void ButtonEvent::Callback::Call() {
  Every.Call();
  if (Once) {
    const Action once = std::move(Once);
    Once = nullptr;
    once.Invoke();
  }
}

void ButtonEvent::AddOnClickOnce(Action a) {
  if (!a) return;
  if (!m_OnClick.Once) {
    m_OnClick.Once = std::move(a);
    return;
  }
  // Each addition wraps the earlier chain: A, B, then C becomes ((A, B), C), which runs in that
  // order. SetOnClickOnce replaces the whole chain.
  m_OnClick.Once = Action([first = std::move(m_OnClick.Once), then = std::move(a)] {
    first.Invoke();
    then.Invoke();
  });
}

ButtonEvent::ButtonEvent() : m_Condition(AlwaysTrue()) {}

// A copy takes the sound and force settings only. Handlers, conditions, the press in progress, the
// timer and the animator stay with the source.
ButtonEvent::ButtonEvent(const ButtonEvent& other)
    : Fenlow::RectTransformBehaviour(other),
      m_PressDownSound(other.m_PressDownSound),
      m_ClickSound(other.m_ClickSound),
      m_LongPressSound(other.m_LongPressSound),
      m_IsForcePlaySe(other.m_IsForcePlaySe),
      m_IsForcePlayAnime(other.m_IsForcePlayAnime),
      m_Condition(AlwaysTrue()) {}

std::optional<int> ButtonEvent::MasterPointerId() { return sm_MasterPointerId; }

// Without the force flag the animator is looked up at the first accepted press.
void ButtonEvent::Awake() {
  if (m_IsForcePlayAnime && !m_HasFetchedButtonAnimator) FetchAnimator();
}

// A button hidden in mid-press gives up the static id here; otherwise it would block all other
// buttons.
void ButtonEvent::OnDisable() {
  CancelClick();
  CancelLongPress();
}

// The press is cancelled first because CancelClick still needs the animator to lower its flag.
// Dropping the handlers also releases whatever they captured.
void ButtonEvent::OnDestroy() {
  CancelClick();
  CancelLongPress();
  m_ButtonAnimator = nullptr;
  m_OnPressDown.Dispose();
  m_OnClick.Dispose();
  m_OnLongPress.Dispose();
  m_Condition = nullptr;
}

void ButtonEvent::SetConditions(std::vector<Condition> conditions) {
  // The new list replaces the old one and is checked in order up to the first false. An empty list
  // accepts everything.
  m_Condition = Condition([list = std::move(conditions)] {
    for (const auto& c : list) {
      if (!c.Call()) return false;  // an empty function answers false
    }
    return true;
  });
}

void ButtonEvent::SetEnable(bool value) {
  setEnabled(value);
  if (auto* button = GetComponent<Engine::Button>()) button->setEnabled(value);
}

void ButtonEvent::SetGrayout(bool value) {
  auto* grayout = GetComponent<GrayoutUI>();
  if (grayout == nullptr) grayout = sceneObject()->AddComponent<GrayoutUI>();
  grayout->SetGrayout(value);
}

void ButtonEvent::SetEnableAppealAnimation(bool value) {
  if (GetComponent<Engine::Button>() == nullptr) return;
  if (auto* animator = GetComponent<Engine::Animator>()) animator->SetBool(APPEAL_TRIGGER_NAME, value);
}

void ButtonEvent::SimulateClick() {
  if (!isActiveAndEnabled() || m_PointerId) return;
  // A button whose conditions refuse the press is not checked for reach; ClickFromCode then does
  // nothing, because PressDown turns it away.
  if (System::TestChecks::On() && Passes()) {
    const std::string why = FingerReach();
    if (!why.empty()) {
      System::TestChecks::Report("no finger can press " + PathOf(sceneObject()) + ": " + why);
      return;
    }
  }
  ClickFromCode();
}

void ButtonEvent::ClickFromCode() {
  if (!isActiveAndEnabled() || m_PointerId) return;
  // If PressDown is refused, the button's id stays empty and the next two calls return without
  // effect. The same happens when a press-down handler disables the button.
  PressDown(kSimulatedPointerId);
  Release(kSimulatedPointerId);
  Click(kSimulatedPointerId);
}

std::string ButtonEvent::FingerReach() const {
  auto* rect = dynamic_cast<Engine::RectTransform*>(const_cast<ButtonEvent*>(this)->transform());
  Engine::Canvas* canvas = rect != nullptr ? Engine::Canvas::Of(rect) : nullptr;
  Engine::Canvas* root = canvas != nullptr ? canvas->rootCanvas() : nullptr;
  Engine::EventSystem* events = Engine::EventSystem::current();
  if (root == nullptr || events == nullptr || root->GetComponent<Engine::GraphicRaycaster>() == nullptr) return {};
  // A finger taps what a frame has laid out and drawn: a screen just shown or changed gets
  // that frame's UI step first (raycasts hit only what the last step drew).
  Engine::Canvas::ForceUpdateCanvases();
  Engine::Vector3 corners[4];
  rect->GetWorldCorners(corners);
  // Corners 0 and 2 are diagonal, so half their sum is the middle: (100, 200) and (300, 260) give
  // (200, 230).
  const Engine::Vector2 at = root->WorldToScreenPoint((corners[0] + corners[2]) * 0.5f);
  const std::string where = "(" + std::to_string(static_cast<int>(at.x)) + ", " + std::to_string(static_cast<int>(at.y)) + ")";
  // The far edges are exclusive: on a screen 1920 wide, x = 1919 is inside and x = 1920 is
  // outside.
  if (at.x < 0 || at.y < 0 || at.x >= static_cast<float>(Engine::Screen::width()) || at.y >= static_cast<float>(Engine::Screen::height()))
    return "its middle " + where + " is outside the screen";
  Engine::PointerEventData data(events);
  data.position = at;
  std::vector<Engine::RaycastResult> hits;
  events->RaycastAll(data, hits);
  if (hits.empty()) return "nothing takes a tap at " + where;
  // As the event system hands a touch on: the first hit with an object; the press goes to the
  // first press handler from it up (else its click handler), and the click follows only when
  // that is also the click handler there.
  Engine::SceneObject* top = nullptr;
  for (const auto& hit : hits)
    if ((top = hit.gameObject.Get()) != nullptr) break;
  if (top == nullptr) return "nothing takes a tap at " + where;
  Engine::SceneObject* handler = Engine::ExecuteEvents::GetEventHandler<Engine::IPointerClickHandler>(top);
  Engine::SceneObject* pressed = Engine::ExecuteEvents::GetEventHandler<Engine::IPointerDownHandler>(top);
  if (pressed == nullptr) pressed = handler;
  if (pressed != handler) return "at " + where + " a press goes to " + PathOf(pressed) + " and no click follows";
  if (handler == sceneObject()) return {};
  // A tap taken by another object still counts when that object is an area that forwards to this
  // button.
  if (handler != nullptr)
    if (auto* area = handler->GetComponent<ButtonEventArea>(); area != nullptr) {
      // An area not started yet finds its button as its start will, before the frame's tap.
      const ButtonEvent* target = area->TargetButtonEvent();
      if (target == nullptr) target = area->GetComponentInParent<ButtonEvent>(true);
      if (target == this) return {};
    }
  return "at " + where + " a tap goes to " + PathOf(handler != nullptr ? handler : top);
}

void ButtonEvent::FetchAnimator() {
  // Set even when no animator is found, so the lookup is not repeated on each press.
  m_HasFetchedButtonAnimator = true;
  if (GetComponent<Engine::Button>() != nullptr) m_ButtonAnimator = GetComponent<Engine::Animator>();
}

void ButtonEvent::SetAnimatorFlag(const char* name, bool value) {
  if (m_ButtonAnimator) m_ButtonAnimator->SetBool(name, value);
}

void ButtonEvent::PressDown(int pointerId) {
  if (!Passes()) return;
  if (sm_MasterPointerId) return;  // a press is in progress somewhere
  if (!m_HasFetchedButtonAnimator) FetchAnimator();
  SetAnimatorFlag(MASTER_TRIGGER_NAME, true);
  // Both ids are set before the press-down handler runs, so a handler that tries to press another
  // button is refused, and one that disables this button cancels the press properly.
  sm_MasterPointerId = pointerId;
  m_PointerId = pointerId;
  CancelLongPress();
  CallWaitForSeconds(&m_LongPressTimer, LONG_PRESS_TIME_THRESHOLD, Action::Bind(this, &ButtonEvent::LongPress));
  m_OnPressDown.Call();
  PlaySe(m_PressDownSound);
}

void ButtonEvent::Release(int pointerId) {
  if (!m_PointerId || *m_PointerId != pointerId) return;
  // CancelClick empties the button's id, so it is put back for Click to match. For pointer 0 the
  // static id becomes empty while m_PointerId is 0 again.
  if (CancelClick()) m_PointerId = pointerId;  // the click that follows the release still matches
  CancelLongPress();
}

void ButtonEvent::Click(int pointerId) {
  if (!m_PointerId || *m_PointerId != pointerId) return;
  // Cleared before the handlers run, so one release gives at most one click and a handler may
  // press this button again.
  m_PointerId.reset();
  // Conditions are asked again because they may have changed since the press.
  if (!enabled() || !Passes()) return;
  if (m_OnClick.Any()) {
    m_OnClick.Call();
    PlaySe(m_ClickSound);
  } else if (m_IsForcePlaySe) {
    PlaySe(m_ClickSound);
  }
}

// Unlike Release, this does not restore the id, so a later Click finds no match. That also holds
// for an exit that arrives between release and click.
void ButtonEvent::EndPress(int pointerId) {
  if (!m_PointerId || *m_PointerId != pointerId) return;
  CancelClick();
  CancelLongPress();
}

void ButtonEvent::LongPress() {
  if (enabled() && sm_MasterPointerId && sm_MasterPointerId == m_PointerId && Passes() && m_OnLongPress.Any()) {
    m_OnLongPress.Call();
    PlaySe(m_LongPressSound);
  }
  // The press ends here even when no long-press handler is set or the conditions refuse, so
  // holding for the full 1.0 s never ends in a click.
  CancelClick();
  CancelLongPress();
}

bool ButtonEvent::CancelClick() {
  if (!m_PointerId) return false;
  const int id = *m_PointerId;
  m_PointerId.reset();
  // After a release the button may keep an id while the static one is empty or belongs to another
  // pointer; the comparison leaves that other press alone.
  if (sm_MasterPointerId && *sm_MasterPointerId == id) {
    sm_MasterPointerId.reset();
    SetAnimatorFlag(MASTER_TRIGGER_NAME, false);
    return true;
  }
  return false;
}

void ButtonEvent::CancelLongPress() { m_LongPressTimer.Dispose(); }

void ButtonEvent::PlaySe(ButtonSeKey key) const {
  if (key == ButtonSeKey::None) return;
  UiSound::PlaySe(ButtonSeSettings::GetSoundKey(key));
}

void TextButton::Awake() {
  // References already set in the template win; the child search, which includes inactive objects,
  // only fills the gaps.
  if (!m_text) m_text = GetComponentInChildren<TextMeshUI>(true);
  if (!m_button) m_button = GetComponentInChildren<ButtonEvent>(true);
  // Binding to Released rather than to OnReleased itself means a handler assigned later is still
  // found at click time.
  if (m_button) m_button->SetOnClick(System::Action<>::Bind(this, &TextButton::Released));
}

void TextButton::SetText(const std::string& text) {
  if (m_text) m_text->SetText(text);
}

void TextButton::SetConditions(std::vector<ButtonEvent::Condition> conditions) {
  if (m_button) m_button->SetConditions(std::move(conditions));
}

// These are the same five settings that the copy constructor carries over.
LUMEVA_COMPONENT_DEFINE(ButtonEvent, "Tarsk.ButtonEvent", m_PressDownSound, m_ClickSound, m_LongPressSound,
                        m_IsForcePlaySe, m_IsForcePlayAnime);
LUMEVA_COMPONENT_DEFINE(ButtonEventArea, "Tarsk.ButtonEventArea", m_ButtonEvent);
LUMEVA_COMPONENT_DEFINE(TextButton, "Tarsk.TextButton", m_text, m_button);

}  // namespace Tarsk
