/*
 * Works out what a live or a skip costs and whether the player can pay it. The boost selections,
 * the campaign factor and the stamina source are shared static state, so results depend on what
 * was set before the call. UseStaminaValue picks a boost and passes it to CalcUseLp, while the
 * skip check does its own row lookup because event lives pay with icons there. The ticket
 * functions at the end filter the held items and use none of that state.
 */
#include "tarsk/data/model/StaminaUtils.h"

#include <algorithm>

#include "system/Int.h"
#include "system/Statics.h"
#include "tarsk/enums/LiveTypeExtensions.h"
#include "tarsk/data/model/EventData.h"
#include "tarsk/data/model/HeldAmounts.h"
#include "tarsk/data/model/ItemData.h"
#include "tarsk/data/model/ModelMath.h"
#include "tarsk/mst/music/LiveBoostMstTable.h"

namespace Tarsk::StaminaUtils {

std::int32_t Settings::SelectStaminaBoost = 1;
std::int32_t Settings::SelectMultiStaminaBoost = 1;
float Settings::LpCampaignValue = 0.5f;

namespace {

// A function-local static is built on first use, so it is ready whatever the order in which other
// statics are initialised.
System::Func<std::int32_t>& StaminaSource() {
  static System::Func<std::int32_t> source;
  return source;
}

// Repeats the initial values given at the top; change both together, or a reset will leave a
// different state from a fresh start.
const System::StaticReset s_staminaUtilsReset([] {
  Settings::SelectStaminaBoost = 1;
  Settings::SelectMultiStaminaBoost = 1;
  Settings::LpCampaignValue = 0.5f;
  StaminaSource() = nullptr;
});

bool IsFreeLive(LIVE_TYPE type) {
  return type == LIVE_TYPE::LIMITED || type == LIVE_TYPE::REHEARSAL || type == LIVE_TYPE::EVENT ||
         type == LIVE_TYPE::EVENT_HOMEWORK;
}

}  // namespace

void Settings::SetStaminaSource(System::Func<std::int32_t> source) { StaminaSource() = std::move(source); }
bool Settings::IsStaminaSourceInstalled() { return static_cast<bool>(StaminaSource()); }
std::int32_t Settings::Stamina() { return StaminaSource() ? StaminaSource().Invoke() : 0; }

std::int32_t GetCampaignStaminaValue(std::int32_t stamina) {
  // 25 at factor 0.5 gives 12.5 and so costs 12; 3 gives 1.5 and costs 1.
  return ModelMath::TruncateToInt(Settings::LpCampaignValue * static_cast<float>(stamina));
}

UseLp CalcUseLp(std::int32_t boost, bool isCampaign) {
  const auto row = LiveBoostMstTable::Get(boost);
  // The cost is 0 here although the boost cannot be paid, so callers must look at lack and not at
  // the cost.
  if (!row) return {true, 0, boost};
  const std::int32_t cost = isCampaign ? GetCampaignStaminaValue(row->Lp()) : row->Lp();
  // Stamina equal to the cost is enough.
  return {Settings::Stamina() < cost, cost, boost};
}

UseLp UseStaminaValue(LIVE_TYPE liveType, const EventData* eventData, bool isCampaign) {
  // Free lives report boost 1 whatever is selected.
  if (IsFreeLive(liveType)) return {false, 0, 1};
  // Both conditions must hold for the multiplayer selection to count; a null event falls through
  // to the normal one.
  if (eventData != nullptr && eventData->EventType() == EVENT_TYPE::MULTI_RANKING &&
      LiveTypeExtensions::IsMultiPlay(liveType))
    return CalcUseLp(Settings::SelectMultiStaminaBoost, isCampaign);
  return CalcUseLp(Settings::SelectStaminaBoost, isCampaign);
}

bool UseSkipTikectStaminaValue(LIVE_TYPE liveType, const EventData* eventData, std::int32_t skipTicketValue,
                               bool isCampaign) {
  // Narrower than IsFreeLive: event lives are free to start but cost icons to skip. Returning
  // before the lookup means a missing row does not matter for these two types.
  if (liveType == LIVE_TYPE::LIMITED || liveType == LIVE_TYPE::REHEARSAL) return false;
  const auto row = LiveBoostMstTable::Get(skipTicketValue);
  if (!row) return true;
  // Icons are compared at full price, as the campaign factor applies to LP only. A null event
  // counts as zero icons held.
  if (liveType == LIVE_TYPE::EVENT || liveType == LIVE_TYPE::EVENT_HOMEWORK)
    return (eventData ? eventData->EventStaminaAmount() : 0) < row->Icon();
  const std::int32_t cost = isCampaign ? GetCampaignStaminaValue(row->Lp()) : row->Lp();
  return Settings::Stamina() < cost;
}

// The first row's value, lowered to the current stamina and never below 0. With stamina 20 and row
// values 1, 2 and 3 the result is 1; with stamina 0 or -5 it is 0.
std::int32_t GetLiveBoostFirstValue(LIVE_TYPE liveType, const EventData* eventData) {
  if (liveType == LIVE_TYPE::LIMITED || liveType == LIVE_TYPE::EVENT || liveType == LIVE_TYPE::EVENT_HOMEWORK) return 0;
  const auto rows = LiveBoostMstTable::Items();
  // Guards the access to the first row below.
  if (rows.Count() == 0) return 0;
  std::int32_t largest = rows[0]->Value();
  for (const auto& row : rows) largest = std::max(largest, row->Value());
  const std::int32_t value = std::min({Settings::Stamina(), rows[0]->Value(), largest});
  return std::max(value, 0);
}

namespace {
// Keeps the order of the item list, which GetAutoName relies on when it takes the front entry. The
// pointers are borrowed from the held items, so use them at once and do not store them. Without
// held amounts the result is empty.
std::vector<const ItemData*> HeldLiveTickets() {
  std::vector<const ItemData*> tickets;
  const IHeldAmounts* held = HeldAmounts::Get();
  if (held == nullptr) return tickets;
  for (const ItemData* item : held->GetItemDataList())
    if (item != nullptr && item->ItemCategory() == ITEM_CATEGORY::TICKET && item->ItemEffectType() == ITEM_EFFECT_TYPE::LIVE_TICKET)
      tickets.push_back(item);
  return tickets;
}
}  // namespace

std::int32_t GetHasAutoTicket() {
  std::int32_t total = 0;
  for (const ItemData* ticket : HeldLiveTickets()) total = System::WrapAdd(total, ticket->Amount());
  return total;
}

std::string GetAutoName() {
  const auto tickets = HeldLiveTickets();
  return tickets.empty() ? std::string() : tickets.front()->Name();
}

}  // namespace Tarsk::StaminaUtils
