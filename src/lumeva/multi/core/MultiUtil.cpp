/*
 * Works out the miss penalty, the halving, the event deck's power and the penalty time text. For
 * the two rules, the forms taking a result record fetch the chart's full-combo count and a
 * percentage through MultiUtilRule, then pass plain numbers to the overloads that decide. If
 * either value cannot be found, the rule does not apply.
 */
#include "lumeva/multi/core/MultiUtil.h"

#include <charconv>
#include <cstdio>

#include "system/Statics.h"
#include "tarsk/data/managers/MngCardData.h"
#include "tarsk/data/managers/MngDeckData.h"
#include "tarsk/data/model/CardData.h"
#include "tarsk/data/model/DeckData.h"
#include "tarsk/data/model/DeckStatus.h"
#include "tarsk/masterdata/ConstId.h"
#include "tarsk/masterdata/ConstMstTable.h"
#include "tarsk/mst/music/MusicLevelMstTable.h"

namespace Lumeva {

bool MultiUtil::IsPrivateRoom = false;

namespace {

// Registers a reset for the flag, which is static and would otherwise keep its value from one use
// to the next.
System::StaticReset s_multiUtilReset([] { MultiUtil::IsPrivateRoom = false; });

// The full-combo count of the song's level and the constant as a whole number; none when either
// is missing.
std::optional<std::pair<std::int32_t, std::int32_t>> MultiUtilRule(Tarsk::LIVE_LEVEL level, std::uint32_t musicId,
                                                                  std::string_view constId) {
  Tarsk::MstPtr<Tarsk::MusicLevelMst> row;
  // Song and level together pick the row, and the first match wins.
  for (const auto& r : Tarsk::MusicLevelMstTable::Items())
    if (r->MasterMusicId() == musicId && r->Level() == level) {
      row = r;
      break;
    }
  const auto constant = Tarsk::ConstMstTable::Get(constId);
  if (!row || !constant) return std::nullopt;
  std::int32_t ratio = 0;
  if (const auto& text = constant->Value()) {
    // from_chars takes the leading digits and stops at the first other character, so "40" and
    // "40.5" both give 40. It works on a pointer range and needs no terminator.
    const auto r = std::from_chars(text->data(), text->data() + text->size(), ratio);
    if (r.ec != std::errc()) ratio = 0;
  }
  return std::make_pair(row->FullCombo(), ratio);
}

}  // namespace

// Reaching the threshold is enough: with 200 notes and 30 percent, 60 misses are penalised and 59
// are not.
bool MultiUtil::IsPenalty(std::int32_t miss, std::int32_t fullCombo, std::int32_t ratioPercent) {
  // A chart without notes penalises nobody (0 misses would reach a threshold of 0).
  if (fullCombo <= 0) return false;
  // The product first: 30 % of 200 is exactly 60 in single precision.
  return static_cast<float>(miss) >= static_cast<float>(ratioPercent) * static_cast<float>(fullCombo) / 100.0f;
}

bool MultiUtil::IsPenalty(const Scenes::Live::MultiLiveResultProtocolData* resultData, Tarsk::LIVE_LEVEL level,
                          std::uint32_t musicId) {
  const auto rule = MultiUtilRule(level, musicId, Tarsk::ConstId::MULTI_PENALTY_MISS_RATIO);
  if (!rule) return false;
  // A null result counts as 0 misses.
  return IsPenalty(resultData ? resultData->Miss : 0, rule->first, rule->second);
}

bool MultiUtil::IsHalved(std::int32_t perfectPlusGood, std::int32_t fullCombo, std::int32_t ratioPercent, Tarsk::LIVE_LEVEL level) {
  if (level == Tarsk::LIVE_LEVEL::NORMAL) return false;
  // Strictly greater, so a count exactly on the threshold is not halved: at 50 percent of 100
  // notes, 49 is halved and 50 is not.
  return static_cast<float>(ratioPercent) * static_cast<float>(fullCombo) / 100.0f > static_cast<float>(perfectPlusGood);
}

bool MultiUtil::IsHalved(const Scenes::Live::MultiLiveResultProtocolData* resultData, Tarsk::LIVE_LEVEL level,
                         std::uint32_t musicId) {
  // Tested before the lookup, so NORMAL does not search the tables.
  if (level == Tarsk::LIVE_LEVEL::NORMAL) return false;
  const auto rule = MultiUtilRule(level, musicId, Tarsk::ConstId::MULTI_EVENT_LIVE_GREAT_PERFECT_NOTES_MIN_RATIO);
  if (!rule) return false;
  // A null result counts as 0 notes hit, which falls below any positive threshold and is therefore
  // halved.
  return IsHalved(resultData ? resultData->Perfect + resultData->Good : 0, rule->first, rule->second, level);
}

std::int32_t MultiUtil::GetMultiDeckPower(Tarsk::CARD_TYPE targetType) {
  const auto& deck = Tarsk::MngDeckData::MultiEventDeckData();
  if (!deck) return 0;
  // `copies` owns the cards and `cards` holds plain pointers to them for the calculation. The
  // pointers stay valid while `copies` grows because each card is its own heap object, but
  // `copies` must outlive the call below.
  std::vector<std::unique_ptr<Tarsk::CardData>> copies;
  std::vector<const Tarsk::CardData*> cards;
  for (const auto uniqueId : deck->MainCardIds()) {
    const auto card = Tarsk::MngCardData::GetCardDataByUniqueId(uniqueId);
    // A card that is not found leaves a null entry, so the later cards keep their positions in the
    // deck.
    copies.push_back(card ? std::make_unique<Tarsk::CardData>(*card) : nullptr);
    cards.push_back(copies.back().get());
  }
  const auto status = Tarsk::DeckUtils::CalcTotalDeckStatus(cards, nullptr, 0, nullptr, {});
  switch (targetType) {
    case Tarsk::CARD_TYPE::SMILE: return Tarsk::DeckUtils::CalcSmileStatusParam(status, true);
    case Tarsk::CARD_TYPE::PURE: return Tarsk::DeckUtils::CalcPureStatusParam(status, true);
    case Tarsk::CARD_TYPE::COOL: return Tarsk::DeckUtils::CalcCoolStatusParam(status, true);
    default: return 0;
  }
}

// Each unit is divided out and reduced by the next larger one. 93784 seconds is 1 day (86400), 2
// hours (7200), 3 minutes (180) and 4 seconds, giving "1.02:03:04".
std::string MultiUtil::PenaltyRemainText(std::int64_t remainSeconds) {
  // Clamped first, since division and remainder of a negative number would put minus signs into
  // the fields.
  if (remainSeconds < 0) remainSeconds = 0;
  const std::int64_t days = remainSeconds / 86400;
  const auto h = static_cast<int>(remainSeconds / 3600 % 24);
  const auto m = static_cast<int>(remainSeconds / 60 % 60);
  const auto s = static_cast<int>(remainSeconds % 60);
  char buffer[64];
  if (days > 0)
    std::snprintf(buffer, sizeof buffer, "%lld.%02d:%02d:%02d", static_cast<long long>(days), h, m, s);
  else
    std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d", h, m, s);
  return buffer;
}

}  // namespace Lumeva
