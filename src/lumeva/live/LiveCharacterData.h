#pragma once
// The deck of a live by position: the main cards (nine places, empty where the deck has no
// card), the support cards (five places) and the leader, from a given card list or from the
// player's deck of a slot as the card and deck managers hold them.
// The live scene builds one for every live and hands it to the live's systems: its main cards
// play (skills, parameter, lane bonuses, members at the lanes, cut-ins), the deck list (main
// then support) gives the parameter and the voices, the leader the leader's voice.

#include <cstdint>
#include <memory>
#include <vector>

#include "tarsk/enums/LIVE_POSITION.h"
#include "tarsk/enums/LIVE_TYPE.h"

namespace Tarsk {
class CardData;
}

namespace Lumeva::Scenes::Live {

class LiveCharacterData {
 public:
  static constexpr std::size_t kMainCount = 9;
  // Support places filled from the deck's support ids 0..4, in this order of places.
  static constexpr std::size_t kSupportPlaces[5] = {2, 0, 4, 1, 3};

  LiveCharacterData() = default;
  LiveCharacterData(const LiveCharacterData&) = delete;
  LiveCharacterData& operator=(const LiveCharacterData&) = delete;

  // With `customDeck` (a live started with its own cards): those cards, the first the leader
  // at the centre. Otherwise the player's deck of `deckSlot`; without one, sample cards of the
  // first five card rows of distinct characters.
  void SetLiveCharacterData(const std::vector<const Tarsk::CardData*>* customDeck, std::uint32_t deckSlot,
                            Tarsk::LIVE_TYPE liveType);

  const std::vector<const Tarsk::CardData*>& MainCardList() const { return m_MainCardDataList; }
  const std::vector<const Tarsk::CardData*>& SupportCardList() const { return m_SupportCardDataList; }
  // Main then support.
  const std::vector<const Tarsk::CardData*>& ConnectMainAndSupport() const { return m_DeckCardDataList; }
  const Tarsk::CardData* LeaderCardData() const;
  std::uint32_t LeaderCharacterId() const;
  const Tarsk::CardData* MyLeaderCardData = nullptr;
  Tarsk::LIVE_POSITION MyLeaderCharacterPosition = Tarsk::LIVE_POSITION::CENTER;
  std::uint32_t MyLeaderCharacterId() const;
  bool IsDesignationMainCardId(std::uint32_t cardId) const;
  bool IsDesignationSupportCardId(std::uint32_t cardId) const;
  // Null out of range.
  const Tarsk::CardData* GetMainCardData(int position) const;
  const Tarsk::CardData* GetSupportCardData(int position) const;

 private:
  void SetNormal(std::uint32_t deckSlot);

  std::vector<const Tarsk::CardData*> m_MainCardDataList;
  std::vector<const Tarsk::CardData*> m_SupportCardDataList;
  std::vector<const Tarsk::CardData*> m_DeckCardDataList;
  // The sample cards of a live without a deck.
  std::vector<std::unique_ptr<Tarsk::CardData>> m_SampleCards;
};

}  // namespace Lumeva::Scenes::Live
