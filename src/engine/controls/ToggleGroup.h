#pragma once
// A group of toggles of which at most one is on; without allowSwitchOff exactly one is on
// (the group turns the first on when it starts with none, and refuses to turn the last off).

#include <vector>

#include "engine/Behaviour.h"

namespace Engine {

class Toggle;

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
};

}  // namespace Engine
