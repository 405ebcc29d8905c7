#pragma once
// One deck of a player: the server's deck record and the deck's name.

#include <cstdint>
#include <string>
#include <vector>

#include "tarsk/data/model/DeckNamePort.h"
#include "tarsk/records/ProtocolData.h"

namespace Tarsk {

class DeckData {
 public:
  static constexpr int LeaderPos = 4;

  DeckData() = default;
  explicit DeckData(const ProtocolData::Deck& deck) { SetDeckData(deck); }

  // Keeps a copy of the record and takes the name of its slot anew from the deck manager
  // (the player's saved name, else the default band name with the slot number).
  void SetDeckData(const ProtocolData::Deck& deck) {
    m_deckData = deck;
    m_name = DeckNamePort::FindDeckName(deck.slot);
  }
  void SetName(std::string name) { m_name = std::move(name); }

  std::uint8_t Slot() const { return m_deckData.slot; }
  const std::vector<std::uint64_t>& MainCardIds() const { return m_deckData.main_card_ids; }
  static std::vector<std::uint64_t> SupportCardIds() { return {}; }
  std::uint64_t LeaderMainCardUniqueId() const {
    return m_deckData.main_card_ids.size() > LeaderPos ? m_deckData.main_card_ids[LeaderPos] : 0;
  }
  const std::string& Name() const { return m_name; }
  // Some position is empty (0); an empty id list is not.
  bool IsEmpty() const {
    for (const std::uint64_t id : m_deckData.main_card_ids)
      if (id == 0) return true;
    return false;
  }
  const ProtocolData::Deck& Deck() const { return m_deckData; }

 private:
  ProtocolData::Deck m_deckData;
  std::string m_name;
};

}  // namespace Tarsk
