/*
 * Keeps the list of member toggles and limits how many are on by calling back into their setters.
 * A toggle that goes on calls NotifyToggleOn, which switches the others off; each of those asks
 * AnyTogglesOn here before it gives way. EnsureValidState repairs the list when the group starts
 * or is enabled.
 */
#include "engine/controls/Toggle.h"

#include <algorithm>

#include "system/Exceptions.h"

namespace Engine {

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
  if (toggle == nullptr || std::find(m_Toggles.begin(), m_Toggles.end(), Ref<Toggle>(toggle)) == m_Toggles.end())
    throw System::ArgumentException("Toggle " + (toggle != nullptr ? toggle->name() : std::string("(none)")) +
                                    " is not part of ToggleGroup " + name());
  const auto toggles = m_Toggles;  // handlers may change the group
  for (const auto& ref : toggles) {
    Toggle* t = ref.Get();
    if (t == nullptr || t == toggle) continue;
    if (sendCallback) t->setIsOn(false);
    else t->SetIsOnWithoutNotify(false);
  }
}

void ToggleGroup::RegisterToggle(Toggle* toggle) {
  if (toggle == nullptr) return;
  if (std::find(m_Toggles.begin(), m_Toggles.end(), Ref<Toggle>(toggle)) == m_Toggles.end()) m_Toggles.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
  std::erase_if(m_Toggles, [&](const Ref<Toggle>& r) { return !r || r.Get() == toggle; });
}

bool ToggleGroup::AnyTogglesOn() const { return GetFirstActiveToggle() != nullptr; }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> on;
  for (const auto& r : m_Toggles)
    if (Toggle* t = r.Get(); t != nullptr && t->isOn()) on.push_back(t);
  return on;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
  for (const auto& r : m_Toggles)
    if (Toggle* t = r.Get(); t != nullptr && t->isOn()) return t;
  return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
  const bool old = m_AllowSwitchOff;
  // Toggle::Set refuses to turn the last toggle off while switching off is disallowed, so the flag
  // is raised for the loop and put back after it.
  m_AllowSwitchOff = true;
  const auto toggles = m_Toggles;
  for (const auto& r : toggles) {
    Toggle* t = r.Get();
    if (t == nullptr) continue;
    if (sendCallback) t->setIsOn(false);
    else t->SetIsOnWithoutNotify(false);
  }
  m_AllowSwitchOff = old;
}

void ToggleGroup::EnsureValidState() {
  std::erase_if(m_Toggles, [](const Ref<Toggle>& r) { return !r; });
  if (!m_AllowSwitchOff && !AnyTogglesOn() && !m_Toggles.empty()) {
    Toggle* first = m_Toggles.front().Get();
    first->setIsOn(true);
    // Set skips the group while either side is inactive; this call covers that case. Toggles
    // already off return early, so no event is repeated.
    NotifyToggleOn(first);
  }
  const auto on = ActiveToggles();
  // With A off and B and C on, in that order, B stays on.
  if (on.size() > 1) NotifyToggleOn(GetFirstActiveToggle());
}

}  // namespace Engine
