#pragma once
// Small shared helpers of the adventure player: the folder and name of each scenario type,
// the production word of a fade, colour columns, talk font sizes and shake offsets.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Math.h"
#include "lumeva/adventure/AdventureDefine.h"
#include "tarsk/enums/ADV_SCENARIO_TYPE.h"

namespace Tarsk::Scenes::Adventure {

class AdventureUtils {
 public:
  struct ScenarioInfo {
    std::string Name;
    std::string Directory;
  };

  // The folder below the script root ("MainStory/", ...); empty for a type without one.
  static std::string ToSubDirectory(ADV_SCENARIO_TYPE type);
  static std::string ToName(ADV_SCENARIO_TYPE type);
  // MAIN, SUB, EVENT, TUTORIAL and DEBUG: the types with a folder, in that order.
  static std::vector<ADV_SCENARIO_TYPE> GetUseAdvScenarioTypes();
  // The first of those types whose folder occurs in the path; DEBUG when none does.
  static ADV_SCENARIO_TYPE ToScenarioType(std::string_view path);

  static AdventureDefine::PRODUCTION_TYPE GetProductionType(std::string_view text);
  // A decimal 0xRRGGBB number; "BLACK"; white for any other text; none for an empty text.
  static std::optional<Engine::Color> GetColor(const std::string* text);
  static int GetTalkFontSize(AdventureDefine::TALK_VOLUME volume);
  // 15 offsets a second within [-strength, strength] on the direction's axes, and the seconds
  // each lasts; one zero offset and 0 s for no direction or less than one step.
  static std::pair<std::vector<Engine::Vector2>, float> ShakeAction(AdventureDefine::SHAKE_DIRECTION direction, float strength,
                                                                    float duration);
};

}  // namespace Tarsk::Scenes::Adventure
