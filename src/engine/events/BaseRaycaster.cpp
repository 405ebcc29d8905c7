/*
 * Keeps one shared list of enabled raycasters in the order they were enabled, each at most once.
 */
#include "engine/events/BaseRaycaster.h"

#include "engine/events/EventData.h"

#include <algorithm>

#include "system/Statics.h"

namespace Engine {

namespace {
std::vector<Ref<BaseRaycaster>>& Registered() {
  static std::vector<Ref<BaseRaycaster>> list;
  return list;
}
System::StaticReset s_baseRaycasterReset([] { Registered().clear(); });
}  // namespace

// Returns the live list, not a copy: enabling or disabling a raycaster while walking it changes
// the vector underneath the loop.
const std::vector<Ref<BaseRaycaster>>& BaseRaycaster::All() {
  auto& list = Registered();
  std::erase_if(list, [](const Ref<BaseRaycaster>& r) { return !r; });
  return list;
}

void BaseRaycaster::OnEnable() {
  auto& list = Registered();
  if (std::find(list.begin(), list.end(), Ref<BaseRaycaster>(this)) == list.end()) list.emplace_back(this);
}

void BaseRaycaster::OnDisable() { std::erase(Registered(), Ref<BaseRaycaster>(this)); }

}  // namespace Engine
