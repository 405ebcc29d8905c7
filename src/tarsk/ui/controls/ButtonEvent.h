#pragma once
// ButtonEvent: the button behaviour of every screen. Turns pointer events into press-down,
// click and long-press handlers (each an every-time and a once-only one). One press in the
// whole application at a time (the master press); a long press fires 1.0 s after the press
// and ends it, so no click follows. Each kind can play a button sound.
// ButtonEventArea forwards the pointer events of an extra touch area to a button; a dialog
// with one shown button slot points its area at that slot's button, so the slot a dialog row
// puts its one button in is the one the area presses;
// TextButton is a button with a label and a released event.

#include <optional>
#include <vector>

#include "engine/events/EventData.h"
#include "engine/events/EventHandlers.h"
#include "engine/templates/ComponentFields.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "tarsk/ui/controls/ButtonSeSettings.h"
#include "tarsk/ui/controls/TextMeshUI.h"

namespace Engine {
class Animator;
}

namespace Tarsk {

class ButtonEvent : public Fenlow::RectTransformBehaviour,
                    public Engine::IPointerClickHandler,
                    public Engine::IPointerDownHandler,
                    public Engine::IPointerUpHandler,
                    public Engine::IPointerExitHandler,
                    public Engine::IBeginDragHandler,
                    public Engine::IDragHandler,
                    public Engine::IEndDragHandler {
 public:
  static constexpr const char* MASTER_TRIGGER_NAME = "IsMaster";
  static constexpr const char* APPEAL_TRIGGER_NAME = "Appeal";
  static constexpr float LONG_PRESS_TIME_THRESHOLD = 1.0f;
  static constexpr int kSimulatedPointerId = -2147483647 - 1;

  using Action = System::Action<>;
  using Condition = System::Func<bool>;

  struct Callback {
    Action Every;
    Action Once;
    bool Any() const { return static_cast<bool>(Every) || static_cast<bool>(Once); }
    void Call();
    void Dispose() {
      Every = nullptr;
      Once = nullptr;
    }
  };

  ButtonEvent();
  ButtonEvent(const ButtonEvent& other);

  const Action& OnPressDown() const { return m_OnPressDown.Every; }
  void SetOnPressDown(Action a) { m_OnPressDown.Every = std::move(a); }
  void SetOnPressDownOnce(Action a) { m_OnPressDown.Once = std::move(a); }
  const Action& OnClick() const { return m_OnClick.Every; }
  void SetOnClick(Action a) { m_OnClick.Every = std::move(a); }
  const Action& OnClickOnce() const { return m_OnClick.Once; }
  void SetOnClickOnce(Action a) { m_OnClick.Once = std::move(a); }
  // Joins the one-time click handlers set so far: all of them run, in the order they were
  // added, on the next click.
  void AddOnClickOnce(Action a);
  const Action& OnLongPress() const { return m_OnLongPress.Every; }
  void SetOnLongPress(Action a) { m_OnLongPress.Every = std::move(a); }
  void SetOnLongPressOnce(Action a) { m_OnLongPress.Once = std::move(a); }

  // True when every function answers true; an empty function vetoes.
  void SetConditions(std::vector<Condition> conditions);
  // This component and the object's engine button.
  void SetEnable(bool value);
  void SetGrayout(bool value);
  void SetEnableAppealAnimation(bool value);
  // Press-down, release and click with a pointer id no finger has. In a test program it first
  // checks that a finger could press the button (FingerReach) and, when not, reports it as the
  // test's failure and clicks nothing.
  void SimulateClick();
  // The same for the client's own code (the back key, the first-run guide), which presses a
  // button the player cannot reach at that moment: never checked.
  void ClickFromCode();
  // Empty when a finger at the button's middle would press it: the button is outside a shown
  // screen (no canvas with a raycaster and no event system: nothing to check), or on the screen
  // and the topmost target there hands the press to this button. Otherwise what stops the
  // finger: outside the screen, or the object that takes the tap instead.
  std::string FingerReach() const;

  void SetPressDownSound(ButtonSeKey k) { m_PressDownSound = k; }
  void SetClickSound(ButtonSeKey k) { m_ClickSound = k; }
  ButtonSeKey ClickSound() const { return m_ClickSound; }
  void SetLongPressSound(ButtonSeKey k) { m_LongPressSound = k; }
  void SetForcePlaySe(bool v) { m_IsForcePlaySe = v; }

  // The pointer id of the press in progress anywhere; empty when no button is pressed.
  static std::optional<int> MasterPointerId();

  void OnPointerClick(Engine::PointerEventData& eventData) override { Click(eventData.pointerId); }
  void OnPointerDown(Engine::PointerEventData& eventData) override { PressDown(eventData.pointerId); }
  void OnPointerUp(Engine::PointerEventData& eventData) override { Release(eventData.pointerId); }
  void OnPointerExit(Engine::PointerEventData& eventData) override { EndPress(eventData.pointerId); }
  void OnBeginDrag(Engine::PointerEventData& eventData) override { EndPress(eventData.pointerId); }
  void OnDrag(Engine::PointerEventData&) override {}
  void OnEndDrag(Engine::PointerEventData&) override {}

  void PressDown(int pointerId);
  void Release(int pointerId);
  void Click(int pointerId);
  // Pointer exit and drag start: the press ends without a click.
  void EndPress(int pointerId);

 protected:
  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  bool Passes() const { return m_Condition.Call(); }
  void LongPress();
  bool CancelClick();
  void CancelLongPress();
  void PlaySe(ButtonSeKey key) const;
  void FetchAnimator();
  void SetAnimatorFlag(const char* name, bool value);

  ButtonSeKey m_PressDownSound = ButtonSeKey::None;
  ButtonSeKey m_ClickSound = ButtonSeKey::Decide00;
  ButtonSeKey m_LongPressSound = ButtonSeKey::Decide00;
  bool m_IsForcePlaySe = false;
  bool m_IsForcePlayAnime = false;
  Callback m_OnPressDown;
  Callback m_OnClick;
  Callback m_OnLongPress;
  Fenlow::CoroutineShell m_LongPressTimer;
  std::optional<int> m_PointerId;
  Condition m_Condition;
  Engine::Ref<Engine::Animator> m_ButtonAnimator;
  bool m_HasFetchedButtonAnimator = false;
  LUMEVA_COMPONENT_DECLARE(ButtonEvent);
};

class ButtonEventArea : public Fenlow::RectTransformBehaviour,
                        public Engine::IPointerClickHandler,
                        public Engine::IPointerDownHandler,
                        public Engine::IPointerUpHandler,
                        public Engine::IPointerExitHandler,
                        public Engine::IBeginDragHandler {
 public:
  void SetTargetButtonEvent(ButtonEvent* buttonEvent) { m_ButtonEvent = buttonEvent; }
  ButtonEvent* TargetButtonEvent() const { return m_ButtonEvent.Get(); }
  // The target becomes the button on the shown slot's object; a slot without one keeps the target.
  void TargetSlot(const Engine::Component* slot) {
    if (slot == nullptr) return;
    if (auto* button = slot->GetComponent<ButtonEvent>()) m_ButtonEvent = button;
  }

  void OnPointerClick(Engine::PointerEventData& e) override {
    if (m_ButtonEvent) m_ButtonEvent->OnPointerClick(e);
  }
  void OnPointerDown(Engine::PointerEventData& e) override {
    if (m_ButtonEvent) m_ButtonEvent->OnPointerDown(e);
  }
  void OnPointerUp(Engine::PointerEventData& e) override {
    if (m_ButtonEvent) m_ButtonEvent->OnPointerUp(e);
  }
  void OnPointerExit(Engine::PointerEventData& e) override {
    if (m_ButtonEvent) m_ButtonEvent->OnPointerExit(e);
  }
  void OnBeginDrag(Engine::PointerEventData& e) override {
    if (m_ButtonEvent) m_ButtonEvent->OnBeginDrag(e);
  }

 protected:
  void Start() override {
    if (!m_ButtonEvent) m_ButtonEvent = GetComponentInParent<ButtonEvent>(true);
  }

 private:
  Engine::Ref<ButtonEvent> m_ButtonEvent;
  LUMEVA_COMPONENT_DECLARE(ButtonEventArea);
};

class TextButton : public Fenlow::RectTransformBehaviour {
 public:
  System::Action<> OnReleased;
  void SetText(const std::string& text);
  void SetConditions(std::vector<ButtonEvent::Condition> conditions);
  ButtonEvent* Button() const { return m_button.Get(); }

 protected:
  void Awake() override;
  void OnDestroy() override { OnReleased = nullptr; }

 private:
  void Released() { OnReleased.Call(); }
  Engine::Ref<TextMeshUI> m_text;
  Engine::Ref<ButtonEvent> m_button;
  LUMEVA_COMPONENT_DECLARE(TextButton);
};

}  // namespace Tarsk
