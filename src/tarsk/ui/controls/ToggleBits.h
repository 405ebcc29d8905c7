#pragma once
// Check boxes that stand for the bits of a flag set: toggle i is bit i (1 << i).

#include <cstdint>

#include "engine/Object.h"
#include "tarsk/ui/controls/ToggleBase.h"

namespace Tarsk::ToggleBits {

// `value` with bit `index` set or cleared.
template <class E>
E With(E value, int index, bool on) {
  const auto bit = static_cast<std::int32_t>(1) << index;
  const auto v = static_cast<std::int32_t>(value);
  return static_cast<E>(on ? (v | bit) : (v & ~bit));
}

// Selects exactly the toggles whose bits are set in `value`.
template <class E>
void Show(ToggleCheckBox* boxes, E value) {
  if (boxes == nullptr) return;
  for (int i = 0; i < boxes->ToggleCount(); ++i)
    if (auto* toggle = boxes->GetToggle(i)) toggle->SetSelect((static_cast<std::int32_t>(value) & (1 << i)) != 0);
}

// Each toggle of `boxes` sets (selected) or clears (unselected) its bit of `owner`'s set
// while the owner lives.
template <class Owner, class E>
void Bind(ToggleCheckBox* boxes, Owner* owner, E Owner::*set) {
  if (boxes == nullptr) return;
  Engine::Ref<Owner> self(owner);
  boxes->OnSelected = System::Action<int>([self, set](int i) {
    if (self) self.Get()->*set = With(self.Get()->*set, i, true);
  });
  boxes->OnUnselected = System::Action<int>([self, set](int i) {
    if (self) self.Get()->*set = With(self.Get()->*set, i, false);
  });
}

}  // namespace Tarsk::ToggleBits
