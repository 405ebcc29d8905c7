// Exchanges: how often each offer was taken in its reset period, its limit, and what it costs
// (an item, or the points of the offer's event); the rewards come from the reward table once
// per exchange.
#include <algorithm>
#include <ctime>
#include <limits>

#include "peers/api/GameHandlers.h"

namespace Testing::Game {
namespace {

constexpr std::int64_t kExchangeDay = 86400;
// The most exchanges one request may ask for.
constexpr std::int32_t kExchangeMaxCount = 999;

// The reset period an instant falls in (UTC): the day, the week from Monday, or the month.
std::int64_t ExchangePeriodOf(const std::string& resetType, std::int64_t time) {
  if (resetType == "DAILY") return time / kExchangeDay;
  if (resetType == "WEEKLY") return (time / kExchangeDay + 3) / 7;  // 1970-01-01 was a Thursday
  if (resetType == "MONTHLY") {
    const std::time_t t = static_cast<std::time_t>(time);
    std::tm tm{};
    gmtime_r(&t, &tm);
    return static_cast<std::int64_t>(tm.tm_year) * 12 + tm.tm_mon;
  }
  return 0;
}

// Puts a count back to 0 once its reset period has passed.
void ExchangeResetIfDue(Context& c, PD::Exchange& record) {
  const auto row = c.master().exchangeItems.find(record.master_exchange_item_id);
  if (row == c.master().exchangeItems.end() || row->second.timeResetType == "NONE" || row->second.timeResetType.empty()) return;
  const auto at = c.me.exchangedAt.find(record.master_exchange_item_id);
  if (at == c.me.exchangedAt.end()) return;
  if (ExchangePeriodOf(row->second.timeResetType, at->second) != ExchangePeriodOf(row->second.timeResetType, c.now)) record.count = 0;
}

PD::EventPoint* ExchangeEventPoints(UserState& me, std::uint32_t eventId) {
  for (auto& p : me.eventPoints)
    if (p.master_event_id == eventId && p.type == 1) return &p;
  return nullptr;
}

}  // namespace

void AddExchangeCalls(Handlers& h) {
  ON(ExchangeGet) {
    for (auto& record : c.me.exchanges) ExchangeResetIfDue(c, record);
    Tarsk::RecvExchangeGetRData out;
    out.exchange_list = c.me.exchanges;
    return out;
  });
  ON(Exchange) {
    const ExchangeItemRow& row = RowOf(c.master().exchangeItems, in.master_exchange_item_id, RESULT_CODE::ERROR_NOT_FOUND, "exchange");
    if (in.count < 1) throw GameError(RESULT_CODE::ERROR_BAD_REQUEST, "a count below 1");
    if (in.count > kExchangeMaxCount) throw GameError(RESULT_CODE::ERROR_BAD_REQUEST, "more exchanges than one request takes");
    auto it = std::find_if(c.me.exchanges.begin(), c.me.exchanges.end(),
                           [&](const PD::Exchange& e) { return e.master_exchange_item_id == row.id; });
    if (it == c.me.exchanges.end()) it = c.me.exchanges.insert(c.me.exchanges.end(), {row.id, 0});
    ExchangeResetIfDue(c, *it);
    if (row.limit != 0 && static_cast<std::int64_t>(it->count) + in.count > row.limit)
      throw GameError(RESULT_CODE::ERROR_BAD_REQUEST, "the exchange limit is reached");
    const std::int64_t cost = static_cast<std::int64_t>(row.amount) * in.count;
    if (cost > std::numeric_limits<std::int32_t>::max()) throw GameError(RESULT_CODE::ERROR_BAD_REQUEST, "a cost past the counter");
    if (row.consumeType == "ITEM") {
      TakeItemsByMaster(c.me, row.value, static_cast<std::int32_t>(cost));
    } else if (row.consumeType == "EVENT_POINT") {
      PD::EventPoint* points = ExchangeEventPoints(c.me, row.eventId);
      if (!points || points->amount < cost) throw GameError(RESULT_CODE::ERROR_BAD_REQUEST, "not enough event points");
      points->amount -= static_cast<std::int32_t>(cost);
    } else {
      throw GameError(RESULT_CODE::ERROR_NOT_IMPLEMENTED, "exchanges for " + row.consumeType);
    }
    it->count += in.count;
    c.me.exchangedAt[row.id] = c.now;
    for (std::int32_t i = 0; i < in.count; ++i) GrantAll(c, c.master().exchangeRewards, row.rewardId, "Exchange");
    Tarsk::RecvExchangeRData out;
    out.exchange = *it;
    out.clear_mission_ids = Count(c, "EXCHANGE_COUNT", in.count);
    return out;
  });
}

}  // namespace Testing::Game
