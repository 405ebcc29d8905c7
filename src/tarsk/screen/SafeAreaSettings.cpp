/*
 * Builds the settings object from two independent lists and answers lookups in them by device
 * type. A type may be in one list and not in the other, so each getter has its own fallback to the
 * current screen.
 */
#include "tarsk/screen/SafeAreaSettings.h"

#include "fenlow/layout/ScreenUtils.h"

namespace Tarsk {

SafeAreaSettings* SafeAreaSettings::Create(std::string name, bool isSimulatePortrait, std::vector<SimulateResolute> resolutions,
                                           std::vector<SimulateSafeArea> safeAreas) {
  // The private constructor rules out std::make_unique. The unique_ptr owns the object until
  // ObjectDB::Adopt takes it over, and callers get a plain pointer.
  auto settings = std::unique_ptr<SafeAreaSettings>(new SafeAreaSettings());
  settings->setName(std::move(name));
  settings->m_IsSimulatePortrait = isSimulatePortrait;
  settings->m_SimulateResoluteList.Load(std::move(resolutions));
  settings->m_SimulateSafeAreaList.Load(std::move(safeAreas));
  return static_cast<SafeAreaSettings*>(Engine::ObjectDB::Adopt(std::move(settings)));
}

Engine::Vector2Int SafeAreaSettings::GetSimulateResolution(SimulateType type) const {
  const auto& table = m_SimulateResoluteList.Table();
  if (auto it = table.find(type); it != table.end()) return it->second;
  return Fenlow::ScreenUtils::Resolution();
}

Engine::Rect SafeAreaSettings::GetSimulateSafeArea(SimulateType type, bool isPortrait) const {
  const auto& table = m_SimulateSafeAreaList.Table();
  if (auto it = table.find(type); it != table.end()) return it->second.GetSafeArea(isPortrait);
  return {0, 0, static_cast<float>(Fenlow::ScreenUtils::Width()), static_cast<float>(Fenlow::ScreenUtils::Height())};
}

SimulateType SafeAreaSettings::GetSimulateType(int width, int height) const {
  const auto& table = m_SimulateResoluteList.Table();
  for (SimulateType type : Fenlow::EnumTraits<SimulateType>::Values) {
    // None is the "no match" result, so an entry listed under it is skipped.
    if (type == SimulateType::None) continue;
    auto it = table.find(type);
    if (it == table.end()) continue;
    const Engine::Vector2Int r = it->second;
    // Either way round counts: 2436 x 1125 matches an entry of 1125 x 2436.
    if ((r.x == width && r.y == height) || (r.x == height && r.y == width)) return type;
  }
  return SimulateType::None;
}

}  // namespace Tarsk
