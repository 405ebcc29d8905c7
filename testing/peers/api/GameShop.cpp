// Gacha lotteries and the shop's product lists (exchanges: GameExchange.cpp; buying and
// subscriptions: GameShopItems.cpp).
#include <algorithm>

#include "peers/api/GameHandlers.h"
#include "tarsk/enums/POINT_TYPE.h"
#include "tarsk/enums/REWARD_TYPE.h"

namespace Testing::Game {
namespace {

constexpr std::int64_t Day = 86400;

PD::Lottery& LotteryRecord(UserState& me, std::uint32_t lotteryId, std::uint32_t number) {
  for (auto& l : me.lotteries)
    if (l.master_lottery_id == lotteryId && l.master_lottery_price_number == number) return l;
  me.lotteries.push_back({lotteryId, number, 0, 0});
  return me.lotteries.back();
}

void PayForDraw(Context& c, const LotteryPriceRow& price, std::int32_t times, std::uint64_t itemStackId) {
  const std::int64_t cost = static_cast<std::int64_t>(price.price) * times;
  if (price.consumeType == "GEM" || price.consumeType == "CHARGE_GEM") {
    SpendGems(c.me, cost, price.consumeType == "CHARGE_GEM");
  } else if (price.consumeType == "ITEM") {
    if (itemStackId != 0) {
      const PD::Item& stack = HeldStack(c.me, itemStackId);
      if (stack.master_item_id != price.itemId) throw GameError(RESULT_CODE::ERROR_BAD_REQUEST, "the item does not pay for this draw");
      // A stack whose own expiry is this second or earlier pays for nothing.
      if (stack.expire_date_time != 0 && stack.expire_date_time <= c.now)
        throw GameError(RESULT_CODE::ERROR_ITEM_EXPIRED, "the item has expired");
    }
    TakeItemsByMaster(c.me, price.itemId, static_cast<std::int32_t>(cost));
  } else if (price.consumeType != "NONE") {
    throw GameError(RESULT_CODE::ERROR_NOT_IMPLEMENTED, "draws paid by " + price.consumeType);
  }
}

const LotteryItemRow& Pick(Context& c, const std::vector<const LotteryItemRow*>& pool) {
  std::int64_t total = 0;
  for (const auto* row : pool) total += row->weight;
  std::int64_t roll = std::uniform_int_distribution<std::int64_t>(0, total - 1)(c.world.random);
  for (const auto* row : pool) {
    if (roll < row->weight) return *row;
    roll -= row->weight;
  }
  return *pool.back();
}

}  // namespace

void AddShopCalls(Handlers& h) {
  ON(LotteryGet) { return Tarsk::RecvLotteryGetRData{}; });
  // The first run's lottery of the favourite member, each of its prices with the draws made so
  // far (a tutorial draw goes through the ordinary draw, which records them).
  ON(TutorialLotteryGet) {
    const std::uint32_t lotteryId = c.master().TutorialLotteryOf(in.master_character_id);
    if (lotteryId == 0)
      throw GameError(RESULT_CODE::ERROR_NOT_FOUND, "no tutorial lottery for member " + std::to_string(in.master_character_id));
    Tarsk::RecvTutorialLotteryGetRData out;
    out.lottery_list.emplace();
    for (const auto& price : c.master().lotteryPrices) {
      if (price.lotteryId != lotteryId) continue;
      PD::Lottery record{lotteryId, price.number, 0, 0};
      for (const auto& held : c.me.lotteries)
        if (held.master_lottery_id == lotteryId && held.master_lottery_price_number == price.number) record = held;
      out.lottery_list->push_back(record);
    }
    return out;
  });
  // A draw pays its price, then picks cards by weight; a card already held becomes a sub card.
  ON(LotteryDraw) {
    std::int32_t drawn = 0;
    for (const auto& l : c.me.lotteries)
      if (l.master_lottery_id == in.master_lottery_id && l.master_lottery_price_number == in.master_lottery_price_number)
        drawn = l.count;
    const LotteryPriceRow* price = c.master().DrawPrice(in.master_lottery_id, in.master_lottery_price_number, drawn);
    if (!price) throw GameError(RESULT_CODE::ERROR_NOT_FOUND, "no such lottery price");
    const auto pool = c.master().LotteryItems(in.master_lottery_id);
    if (pool.empty()) throw GameError(RESULT_CODE::ERROR_NOT_FOUND, "the lottery holds nothing");
    if (in.draw_count < 0) throw GameError(RESULT_CODE::ERROR_BAD_REQUEST, "a negative draw count");
    const std::int32_t times = std::max(1, in.draw_count);
    PD::Lottery& record = LotteryRecord(c.me, in.master_lottery_id, in.master_lottery_price_number);
    if (c.now / Day != c.me.counters["lottery_day"]) {
      c.me.counters["lottery_day"] = static_cast<std::int32_t>(c.now / Day);
      for (auto& l : c.me.lotteries) l.daily_count = 0;
    }
    if ((price->limitCount != 0 && record.count + times > price->limitCount) ||
        (price->dailyLimitCount != 0 && record.daily_count + times > price->dailyLimitCount))
      throw GameError(RESULT_CODE::ERROR_BAD_REQUEST, "the draw limit is reached");
    PayForDraw(c, *price, times, in.item_id);
    record.count += times;
    record.daily_count += times;

    Tarsk::RecvLotteryDrawRData out;
    out.lottery_item_list.emplace();
    for (std::int32_t i = 0; i < price->count * times; ++i) {
      const LotteryItemRow& row = Pick(c, pool);
      std::uint8_t isNew = 0;
      if (row.type == static_cast<std::int32_t>(Tarsk::REWARD_TYPE::CARD)) {
        const bool held = std::any_of(c.me.cards.begin(), c.me.cards.end(),
                                      [&](const PD::Card& card) { return card.master_card_id == row.value; });
        if (held) {
          auto sub = std::find_if(c.me.cardSubs.begin(), c.me.cardSubs.end(),
                                  [&](const PD::CardSub& s) { return s.master_card_id == row.value; });
          if (sub == c.me.cardSubs.end()) sub = c.me.cardSubs.insert(c.me.cardSubs.end(), {row.value, 0, c.now});
          sub->amount += std::max(1, row.amount);
        } else {
          AddCard(c, row.value);
          isNew = 1;
        }
      } else {
        Grant(c, {row.type, 2 /* DIRECT */, row.value, 0, row.amount}, "Gacha");
      }
      out.lottery_item_list->push_back({in.master_lottery_id, row.number, isNew, {row.value, row.amount}});
    }
    out.clear_mission_ids = Count(c, "GACHA_COUNT", times);
    out.draw_count_list = std::vector<PD::LotteryDrawCount>{PD::LotteryDrawCount{record.master_lottery_price_number, record.count}};
    return out;
  });
  ON(LotteryReset) {
    if (!c.master().FindPrice(in.master_lottery_id, 1) && c.master().LotteryItems(in.master_lottery_id).empty())
      throw GameError(RESULT_CODE::ERROR_NOT_FOUND, "no lottery " + std::to_string(in.master_lottery_id));
    for (auto& l : c.me.lotteries)
      if (l.master_lottery_id == in.master_lottery_id) l.count = l.daily_count = 0;
    return Tarsk::RecvLotteryResetRData{};
  });


  ON(Shop) {
    Tarsk::RecvShopRData out;
    out.shop_list = c.me.shop;
    return out;
  });
  ON(SubscriptionWallpaper) {
    if (in.master_membership_wallpaper_id <= 0) throw GameError(RESULT_CODE::ERROR_BAD_REQUEST, "no such wallpaper");
    c.me.membership.master_membership_wallpaper_id = static_cast<std::uint32_t>(in.master_membership_wallpaper_id);
    return Tarsk::RecvSubscriptionWallpaperRData{};
  });
}

}  // namespace Testing::Game
