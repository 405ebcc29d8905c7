/*
 * Holds an on/off state and keeps the graphic's alpha and the group in step with it. Clicks and
 * the public setters meet in Set, which settles the change with the group, then fades the graphic,
 * then raises onValueChanged. Group membership follows the enabled state: OnEnable registers with
 * the stored group, while OnDisable unregisters but leaves m_Group, so enabling again rejoins.
 */
#include "engine/controls/Toggle.h"

#include "engine/events/EventData.h"
#include "engine/ui/Graphic.h"

namespace Engine {

namespace {
constexpr float kFadeDuration = 0.1f;
}  // namespace

Graphic* Toggle::graphic() const { return m_Graphic.Get(); }

void Toggle::setGraphic(Graphic* graphic) {
  m_Graphic = graphic;
  PlayEffect(true);
}

ToggleGroup* Toggle::group() const { return m_Group.Get(); }

void Toggle::setGroup(ToggleGroup* group) {
  SetToggleGroup(group, true);
  PlayEffect(true);
}

void Toggle::SetToggleGroup(ToggleGroup* group, bool setMemberValue) {
  if (ToggleGroup* old = m_Group.Get()) old->UnregisterToggle(this);
  if (setMemberValue) m_Group = group;
  if (group != nullptr && isActiveAndEnabled()) {
    group->RegisterToggle(this);
    if (m_IsOn) group->NotifyToggleOn(this);
  }
}

void Toggle::Set(bool value, bool sendCallback) {
  if (m_IsOn == value) return;
  // The new state is stored before the group is asked, because AnyTogglesOn reads it. When B goes
  // on while A is on, NotifyToggleOn sets A off, and A's own Set finds B already on, so it is not
  // refused.
  m_IsOn = value;
  ToggleGroup* g = m_Group.Get();
  if (g != nullptr && g->isActiveAndEnabled() && isActiveAndEnabled()) {
    // The group keeps one toggle on unless it may be switched off: turning the last one off
    // changes nothing (and reports nothing).
    if (!m_IsOn && !g->AnyTogglesOn() && !g->allowSwitchOff()) {
      m_IsOn = true;
      return;
    }
    if (m_IsOn) g->NotifyToggleOn(this, sendCallback);
  }
  PlayEffect(m_ToggleTransition == ToggleTransition::None);
  if (sendCallback) onValueChanged.Call(m_IsOn);
}

void Toggle::PlayEffect(bool instant) {
  Graphic* g = m_Graphic.Get();
  if (g == nullptr) return;
  g->CrossFadeAlpha(m_IsOn ? 1.0f : 0.0f, instant ? 0.0f : kFadeDuration, true);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  setIsOn(!m_IsOn);
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  SetToggleGroup(m_Group.Get(), false);
  PlayEffect(true);
}

void Toggle::OnDisable() {
  SetToggleGroup(nullptr, false);
  Selectable::OnDisable();
}

LUMEVA_DERIVED_COMPONENT_DEFINE(Toggle, Selectable, "Toggle", m_IsOn, m_ToggleTransition, m_Graphic, m_Group);
LUMEVA_COMPONENT_DEFINE(ToggleGroup, "ToggleGroup", m_AllowSwitchOff);

}  // namespace Engine
