/*
 * Fills the main, support and combined card lists of a live from a given list, the player's deck
 * or sample cards, then takes the leader from the first main place. The lists hold plain pointers:
 * sample cards are owned here, the others must be kept alive elsewhere while the lists are in use.
 * A null entry is an empty place, so readers must check each card.
 */
#include "lumeva/live/LiveCharacterData.h"

#include <algorithm>

#include "tarsk/data/model/CardData.h"
#include "tarsk/data/model/DeckData.h"
#include "tarsk/data/model/HeldAmounts.h"
#include "tarsk/mst/cards/CardMstTable.h"

namespace Lumeva::Scenes::Live {

void LiveCharacterData::SetLiveCharacterData(const std::vector<const Tarsk::CardData*>* customDeck,
                                             std::uint32_t deckSlot, Tarsk::LIVE_TYPE) {
  // The lists are emptied before customDeck is read, so it must not point to this object's own
  // main list.
  m_MainCardDataList.clear();
  m_SupportCardDataList.clear();
  m_DeckCardDataList.clear();
  if (customDeck) {
    m_MainCardDataList = *customDeck;
    m_DeckCardDataList = m_MainCardDataList;
  } else {
    SetNormal(deckSlot);
    m_DeckCardDataList = m_MainCardDataList;
    m_DeckCardDataList.insert(m_DeckCardDataList.end(), m_SupportCardDataList.begin(), m_SupportCardDataList.end());
  }
  MyLeaderCardData = LeaderCardData();
  MyLeaderCharacterPosition = Tarsk::LIVE_POSITION::CENTER;
}

void LiveCharacterData::SetNormal(std::uint32_t deckSlot) {
  const Tarsk::IHeldAmounts* held = Tarsk::HeldAmounts::Get();
  const Tarsk::DeckData* deck = held ? held->GetDeckDataBySlot(deckSlot) : nullptr;
  if (!deck) {
    // No deck: sample cards of the first five card rows whose characters differ.
    m_SampleCards.clear();
    std::vector<std::uint32_t> characters;
    for (const auto& row : Tarsk::CardMstTable::Items()) {
      if (m_SampleCards.size() >= 5) break;
      // A repeated character skips the row without using up a place, so a short table can give
      // fewer than five cards.
      if (std::find(characters.begin(), characters.end(), row->MasterCharacterId()) != characters.end()) continue;
      auto card = Tarsk::CardData::CreateSampleCard(row->Id(), 0, false, 0);
      // The character is noted only once a card exists, so a later row of the same character can
      // still supply one.
      if (!card) continue;
      characters.push_back(row->MasterCharacterId());
      m_SampleCards.push_back(std::move(card));
    }
    for (const auto& card : m_SampleCards) m_MainCardDataList.push_back(card.get());
    return;
  }
  auto owned = [held](const std::vector<std::uint64_t>& ids, std::size_t i) -> const Tarsk::CardData* {
    // A position the deck lacks counts as 0, which names no card.
    const std::uint64_t id = i < ids.size() ? ids[i] : 0;
    return id == 0 ? nullptr : held->GetCardDataByUniqueId(id);
  };
  const auto& main = deck->MainCardIds();
  // Nulls are pushed too: the index in the list is the position, and the size stays nine whatever
  // the deck holds.
  for (std::size_t i = 0; i < kMainCount; ++i) m_MainCardDataList.push_back(owned(main, i));
  const auto support = deck->SupportCardIds();
  // The list index and the deck's index differ here: list position 0 takes support id 2, position
  // 1 takes id 0, position 2 takes id 4.
  for (std::size_t place : kSupportPlaces) m_SupportCardDataList.push_back(owned(support, place));
}

const Tarsk::CardData* LiveCharacterData::LeaderCardData() const {
  return m_MainCardDataList.empty() ? nullptr : m_MainCardDataList.front();
}

std::uint32_t LiveCharacterData::LeaderCharacterId() const {
  // The first place may be missing or empty; both give the id 0.
  const auto* leader = LeaderCardData();
  return leader ? leader->CharacterId() : 0;
}

std::uint32_t LiveCharacterData::MyLeaderCharacterId() const {
  return MyLeaderCardData ? MyLeaderCardData->CharacterId() : 0;
}

namespace {
bool HasCardId(const std::vector<const Tarsk::CardData*>& list, std::uint32_t cardId) {
  return std::any_of(list.begin(), list.end(), [cardId](const Tarsk::CardData* c) { return c && c->CardId() == cardId; });
}
const Tarsk::CardData* At(const std::vector<const Tarsk::CardData*>& list, int position) {
  // The sign is tested before the cast, since -1 as std::size_t would become a huge index.
  return position >= 0 && static_cast<std::size_t>(position) < list.size() ? list[static_cast<std::size_t>(position)]
                                                                           : nullptr;
}
}  // namespace

bool LiveCharacterData::IsDesignationMainCardId(std::uint32_t cardId) const { return HasCardId(m_MainCardDataList, cardId); }
bool LiveCharacterData::IsDesignationSupportCardId(std::uint32_t cardId) const {
  return HasCardId(m_SupportCardDataList, cardId);
}
const Tarsk::CardData* LiveCharacterData::GetMainCardData(int position) const { return At(m_MainCardDataList, position); }
const Tarsk::CardData* LiveCharacterData::GetSupportCardData(int position) const {
  return At(m_SupportCardDataList, position);
}

}  // namespace Lumeva::Scenes::Live
