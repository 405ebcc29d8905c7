/*
 * Turns a list of cards and an event into bonus entries, then either sums their rates or leaves
 * the bonus on a single entry. Both paths start from CreateAllEventBonusDataList, so entry i
 * belongs to card i of the list.
 */
#include "tarsk/data/model/DeckEventBonus.h"

#include <algorithm>
#include <numeric>

#include "system/Int.h"
#include "tarsk/data/model/CardData.h"

namespace Tarsk::DeckUtils {

CardEventBonusData::CardEventBonusData(const Tarsk::CardData* card, const EventData* eventData) {
  // Returning early leaves the member defaults: no card, rate 0, no bonus.
  if (card == nullptr || eventData == nullptr) return;
  CardData = card;
  CardBonusPointRate = card->GetEventBonusValue(eventData);
  IsBonus = CardBonusPointRate > 0;
}

std::string CardEventBonusData::CharacterName() const { return CardData != nullptr ? CardData->CharacterMst().Name() : std::string(); }

std::vector<CardEventBonusData> CreateAllEventBonusDataList(const EventData* eventData, CardList list) {
  std::vector<CardEventBonusData> entries;
  entries.reserve(list.size());
  for (const Tarsk::CardData* card : list) entries.emplace_back(card, eventData);
  return entries;
}

std::int32_t CalcEventPointBonusRate(const EventData* eventData, CardList list) {
  if (eventData == nullptr || list.empty()) return 0;
  std::int32_t sum = 0;
  for (const CardEventBonusData& entry : CreateAllEventBonusDataList(eventData, list))
    sum = System::WrapAdd(sum, entry.GetTotalBonusPoint());
  return sum;
}

std::vector<CardEventBonusData> CreateEventBonusDataList(const EventData* eventData, CardList list) {
  std::vector<CardEventBonusData> entries = CreateAllEventBonusDataList(eventData, list);
  if (entries.empty()) return entries;
  // Indices are sorted instead of the entries, so the result keeps the list order.
  std::vector<std::size_t> order(entries.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  const auto idOf = [&](std::size_t i) { return entries[i].CardData != nullptr ? entries[i].CardData->CardId() : 0u; };
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return idOf(a) < idOf(b); });
  std::int32_t highest = entries[0].CardBonusPointRate;
  for (const CardEventBonusData& entry : entries) highest = std::max(highest, entry.CardBonusPointRate);
  // The search always succeeds, because highest was taken from these entries. With ids 7, 2, 3 and
  // rates 20, 10, 20 the id order is 2, 3, 7, so card 3 is kept.
  const auto kept = *std::find_if(order.begin(), order.end(), [&](std::size_t i) { return entries[i].CardBonusPointRate == highest; });
  for (std::size_t i = 0; i < entries.size(); ++i)
    if (i != kept) entries[i].ResetBonus(true);
  return entries;
}

}  // namespace Tarsk::DeckUtils
