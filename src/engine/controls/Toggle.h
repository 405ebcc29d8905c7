#pragma once
// A toggle: a selectable with an on/off state switched by a click, shown by a graphic (the
// check mark, faded in and out), optionally one of a group in which one toggle at most is on.
// A toggle group: at most one of its toggles is on; without allowSwitchOff exactly one is on
// (the group turns the first on when it starts with none, and refuses to turn the last off).

#include <vector>

#include "engine/controls/Selectable.h"
#include "system/Event.h"
#include "engine/templates/ComponentFields.h"

namespace Engine {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
 public:
  enum class ToggleTransition { None = 0, Fade = 1 };

  // Raised with the new state whenever it changes (not by SetIsOnWithoutNotify).
  System::Event<bool> onValueChanged;

  bool isOn() const { return m_IsOn; }
  void setIsOn(bool value) { Set(value, true); }
  void SetIsOnWithoutNotify(bool value) { Set(value, false); }
  ToggleTransition toggleTransition() const { return m_ToggleTransition; }
  void setToggleTransition(ToggleTransition t) { m_ToggleTransition = t; }
  Graphic* graphic() const;
  void setGraphic(Graphic* graphic);
  ToggleGroup* group() const;
  void setGroup(ToggleGroup* group);

  void OnPointerClick(PointerEventData& eventData) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

  bool m_IsOn = false;
  ToggleTransition m_ToggleTransition = ToggleTransition::Fade;
  Ref<Graphic> m_Graphic;
  Ref<ToggleGroup> m_Group;

 private:
  friend class ToggleGroup;
  void Set(bool value, bool sendCallback);
  void SetToggleGroup(ToggleGroup* group, bool setMemberValue);
  void PlayEffect(bool instant);
  LUMEVA_COMPONENT_DECLARE(Toggle);
};

class ToggleGroup : public Behaviour {
 public:
  bool allowSwitchOff() const { return m_AllowSwitchOff; }
  void setAllowSwitchOff(bool v) { m_AllowSwitchOff = v; }

  // Turns every other toggle of the group off (raising their events when sendCallback).
  // A toggle that is not in the group is an ArgumentException.
  void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
  void RegisterToggle(Toggle* toggle);
  void UnregisterToggle(Toggle* toggle);
  bool AnyTogglesOn() const;
  std::vector<Toggle*> ActiveToggles() const;
  Toggle* GetFirstActiveToggle() const;
  void SetAllTogglesOff(bool sendCallback = true);
  // Without allowSwitchOff: turns the first toggle on when none is, and all but one off
  // when several are.
  void EnsureValidState();
  const std::vector<Ref<Toggle>>& toggles() const { return m_Toggles; }

 protected:
  void Start() override { EnsureValidState(); }
  void OnEnable() override { EnsureValidState(); }

  bool m_AllowSwitchOff = false;

 private:
  std::vector<Ref<Toggle>> m_Toggles;
  LUMEVA_COMPONENT_DECLARE(ToggleGroup);
};

}  // namespace Engine
