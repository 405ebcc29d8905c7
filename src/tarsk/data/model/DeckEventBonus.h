#pragma once
// A deck's event point bonus: each card's bonus rate in the running event, their sum, and
// the list that keeps the bonus on one card only. A card's rate is its
// `CardData::GetEventBonusValue` in the event.

#include <cstdint>
#include <string>
#include <vector>

#include "tarsk/data/model/DeckStatus.h"

namespace Tarsk::DeckUtils {

struct CardEventBonusData {
  CardEventBonusData() = default;
  // Empty unless both are given.
  CardEventBonusData(const CardData* card, const EventData* eventData);

  const Tarsk::CardData* CardData = nullptr;
  std::int32_t CardBonusPointRate = 0;
  std::int32_t CardBonusItemValue = 0;
  bool IsBonus = false;

  std::string CharacterName() const;
  bool IsCardBonusPoint() const { return CardBonusPointRate > 0; }
  bool IsCardBonusItem() const { return CardBonusItemValue > 0; }
  void ResetBonus(bool reset) {
    if (!reset) return;
    CardBonusPointRate = 0;
    IsBonus = false;
  }
  std::int32_t GetTotalBonusPoint() const { return CardBonusPointRate; }
};

// One entry per list entry, in list order (null cards give empty entries).
std::vector<CardEventBonusData> CreateAllEventBonusDataList(const EventData* eventData, CardList deckCardDataList);
// The sum of the cards' rates; 0 without event or cards.
std::int32_t CalcEventPointBonusRate(const EventData* eventData, CardList cardDataList);
// The entries with the bonus kept on the card of the highest rate (the lowest card id, then
// list order, among equal rates; entries without card count as id 0).
std::vector<CardEventBonusData> CreateEventBonusDataList(const EventData* eventData, CardList deckCardDataList);
// Lives carry no bonus type of their own, so these are always 0.
inline std::int32_t GetLiveBonusTypeCharacterCount(const void*, CardList) { return 0; }
inline std::int32_t CalcLiveBonusTypeRate(const void*, CardList) { return 0; }

}  // namespace Tarsk::DeckUtils
