#pragma once
// Test support of the preset editor (tests and benchmarks): the server's record of an owned
// card, evolved once by card or not at all.

#include <cstdint>

#include "tarsk/records/ProtocolData.h"

namespace Testing {

inline Tarsk::ProtocolData::Card OwnedCardRecord(std::uint64_t id, std::uint32_t cardId, bool evolved) {
  Tarsk::ProtocolData::Card card;
  card.id = id;
  card.master_card_id = cardId;
  if (evolved) {
    Tarsk::ProtocolData::EvolveInfo once;
    once.SetType(Tarsk::EVOLVE_TYPE::CARD);
    once.count = 1;
    card.evolve.push_back(once);
  }
  return card;
}

}  // namespace Testing
