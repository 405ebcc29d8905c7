#pragma once
// Keeps an integer between a minimum and a maximum and changes it with up to eight buttons:
// to the minimum, two steps down, two steps up, to the maximum, and two long-press buttons
// repeating a step every 0.1 s while held. Bounded ranges stop (and may lock the buttons
// towards an end); circular ranges jump to the other end.

#include <cstdint>
#include <optional>

#include "engine/events/EventHandlers.h"
#include "engine/templates/ComponentFields.h"
#include "fenlow/runtime/CoroutineShell.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "system/Delegate.h"
#include "tarsk/ui/controls/ButtonEvent.h"

namespace Tarsk {

class ButtonValueRegulator : public Fenlow::RectTransformBehaviour {
 public:
  struct Settings {
    int MinValue = 0;
    int DeltaValue = 1;
    int DeltaDeltaValue = 10;
    int MaxValue = 0;
    bool IsCircularRange = false;
    bool LocksButtonOnLimit = false;
    bool LocksButtonWithGrayout = false;
    int LongPressDeltaValue = 1;
    LUMEVA_STRUCT_FIELDS(Settings, MinValue, DeltaValue, DeltaDeltaValue, MaxValue, IsCircularRange, LocksButtonOnLimit,
                         LocksButtonWithGrayout, LongPressDeltaValue);
  };
  static constexpr float kRepeatInterval = 0.1f;

  System::Action<int> OnChangeValue;
  System::Action<> OnTouchMinValue;
  System::Action<> OnTouchMaxValue;
  System::Action<> OnTouchChangeValue;

  int Value() const { return m_Value; }
  const Settings& CurrentSettings() const { return m_Settings; }
  void Setup(const Settings& settings, std::optional<int> initValue, bool withNotifies);
  void SetValue(int value, bool withNotifies);
  // Stops the repeat; the long-press buttons' pointer-up events call it.
  void OnPointerUp();
  ButtonEvent* MinusLongPressButton() const { return m_MinusLongPressButton.Get(); }
  ButtonEvent* PlusLongPressButton() const { return m_PlusLongPressButton.Get(); }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void UpdateValue(std::int64_t delta, bool withNotifies, bool forceUpdate);
  void Touch(std::int64_t delta);
  void StartLongPress(int deltaValue);
  void Repeat(int deltaValue);
  void Lock(ButtonEvent* button, bool locked) const;

  Engine::Ref<ButtonEvent> m_MinButton;
  Engine::Ref<ButtonEvent> m_MinusMinusButton;
  Engine::Ref<ButtonEvent> m_MinusButton;
  Engine::Ref<ButtonEvent> m_PlusButton;
  Engine::Ref<ButtonEvent> m_PlusPlusButton;
  Engine::Ref<ButtonEvent> m_MaxButton;
  Engine::Ref<ButtonEvent> m_MinusLongPressButton;
  Engine::Ref<ButtonEvent> m_PlusLongPressButton;
  Settings m_Settings;
  int m_Value = 0;
  Fenlow::CoroutineShell m_coroutine;

 public:
  LUMEVA_COMPONENT_DECLARE(ButtonValueRegulator);
};

// The pointer-up of a long-press button: stops its regulator's repeat. Without a regulator set
// it takes the nearest one on the object or its parents when it starts.
class ButtonValueRegulatorRelease : public Fenlow::RectTransformBehaviour, public Engine::IPointerUpHandler {
 public:
  ButtonValueRegulator* Regulator() const { return m_Regulator.Get(); }
  void OnPointerUp(Engine::PointerEventData&) override {
    if (m_Regulator) m_Regulator->OnPointerUp();
  }

 protected:
  void Start() override {
    if (!m_Regulator) m_Regulator = GetComponentInParent<ButtonValueRegulator>(true);
  }

 private:
  Engine::Ref<ButtonValueRegulator> m_Regulator;
  LUMEVA_COMPONENT_DECLARE(ButtonValueRegulatorRelease);
};

}  // namespace Tarsk
