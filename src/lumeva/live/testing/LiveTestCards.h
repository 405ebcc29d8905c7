#pragma once
// Owned cards for the live tests: each a card record of a master card id with its own
// unique id, kept for the test's life.

#include <cstdint>
#include <memory>
#include <vector>

#include "tarsk/data/model/CardData.h"

namespace Lumeva::Testing {

class OwnedCards {
 public:
  // Unique ids count up from `firstUniqueId`.
  explicit OwnedCards(std::uint64_t firstUniqueId = 100) : m_First(firstUniqueId) {}
  const Tarsk::CardData* Add(std::uint32_t cardId) {
    Tarsk::ProtocolData::Card record;
    record.id = m_First + m_Cards.size();
    record.master_card_id = cardId;
    m_Cards.push_back(std::make_unique<Tarsk::CardData>(record));
    return m_Cards.back().get();
  }

 private:
  std::uint64_t m_First;
  std::vector<std::unique_ptr<Tarsk::CardData>> m_Cards;
};

}  // namespace Lumeva::Testing
