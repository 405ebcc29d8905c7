#pragma once
// The stamina (LP) cost of starting or skipping a live, boosted by the selected boost row.

#include <cstdint>
#include <string>

#include "system/Delegate.h"
#include "tarsk/enums/LIVE_TYPE.h"

namespace Tarsk {

class EventData;

namespace StaminaUtils {

// The live utilities' boost selections and campaign factor, and the player's current LP
// (installed by the stamina manager; 0 until then). Reset to 1, 1, 0.5 and no source.
struct Settings {
  static std::int32_t SelectStaminaBoost;
  static std::int32_t SelectMultiStaminaBoost;
  static float LpCampaignValue;
  static void SetStaminaSource(System::Func<std::int32_t> source);
  static bool IsStaminaSourceInstalled();
  static std::int32_t Stamina();
};

struct UseLp {
  bool lack = false;
  std::int32_t cost = 0;
  std::int32_t boost = 0;
  bool operator==(const UseLp&) const = default;
};

// Campaign factor times `stamina` in single precision, truncated.
std::int32_t GetCampaignStaminaValue(std::int32_t stamina);
// The LP of boost row `boost`; a missing row cannot be paid (lack, cost 0).
UseLp CalcUseLp(std::int32_t boost, bool isCampaign);
UseLp UseStaminaValue(LIVE_TYPE liveType, const EventData* eventData, bool isCampaign);
// Whether skipping with boost row `skipTicketValue` lacks stamina (a missing row lacks).
bool UseSkipTikectStaminaValue(LIVE_TYPE liveType, const EventData* eventData, std::int32_t skipTicketValue,
                               bool isCampaign);
std::int32_t GetLiveBoostFirstValue(LIVE_TYPE liveType, const EventData* eventData);

// Auto-play tickets: held items of category TICKET with effect LIVE_TICKET. The sum of their
// amounts (0 without any), and the name of the first one in the item list (empty without).
std::int32_t GetHasAutoTicket();
std::string GetAutoName();

}  // namespace StaminaUtils
}  // namespace Tarsk
