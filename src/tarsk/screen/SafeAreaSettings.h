#pragma once
// A settings asset describing simulated devices for trying the safe area out: each
// simulated device's screen resolution and its portrait and landscape safe areas.

#include <string>

#include "engine/Math.h"
#include "engine/Object.h"
#include "system/EnumTraits.h"
#include "fenlow/serialization/SerializableDictionary.h"

namespace Tarsk {

FENLOW_ENUM(SimulateType, int, None = 0, iPhoneXAndXs = 1, iPhoneXR = 2, iPhoneXsMax = 3);

struct SimulateSafeAreaData {
  Engine::Rect m_PortraitSafeArea;
  Engine::Rect m_LandscapeSafeArea;
  Engine::Rect GetSafeArea(bool isPortrait) const { return isPortrait ? m_PortraitSafeArea : m_LandscapeSafeArea; }
};

struct SimulateResolute : SerializableKeyValuePair<SimulateType, Engine::Vector2Int> {
  using SerializableKeyValuePair::SerializableKeyValuePair;
};
struct SimulateSafeArea : SerializableKeyValuePair<SimulateType, SimulateSafeAreaData> {
  using SerializableKeyValuePair::SerializableKeyValuePair;
};

class SafeAreaSettings final : public Engine::EngineObject {
 public:
  using ResoluteDictionary = SerializableDictionary<SimulateType, Engine::Vector2Int, SimulateResolute>;
  using SafeAreaDictionary = SerializableDictionary<SimulateType, SimulateSafeAreaData, SimulateSafeArea>;

  static SafeAreaSettings* Create(std::string name, bool isSimulatePortrait, std::vector<SimulateResolute> resolutions,
                                  std::vector<SimulateSafeArea> safeAreas);

  bool isSimulatePortrait() const { return m_IsSimulatePortrait; }
  // The listed resolution; the current screen resolution when the type is not listed.
  Engine::Vector2Int GetSimulateResolution(SimulateType type) const;
  // The listed portrait or landscape safe area; (0, 0, screen width, screen height) when the
  // type is not listed.
  Engine::Rect GetSimulateSafeArea(SimulateType type, bool isPortrait) const;
  // The first type other than None, in declaration order, listed with (width, height) or
  // (height, width); None otherwise.
  SimulateType GetSimulateType(int width, int height) const;

 private:
  SafeAreaSettings() = default;
  bool m_IsSimulatePortrait = false;
  ResoluteDictionary m_SimulateResoluteList;
  SafeAreaDictionary m_SimulateSafeAreaList;
};

}  // namespace Tarsk
