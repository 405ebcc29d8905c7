/*
 * Answers the model's held-amount queries from public containers that a test fills. Install shares
 * one object between the test and HeldAmounts, so amounts changed after installing are seen by
 * later queries. Ids that were not filled in read as 0 or null.
 */
#pragma once
// Test support: a held-amount source with settable amounts, installed for one test.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "tarsk/data/model/CardData.h"
#include "tarsk/data/model/DeckData.h"
#include "tarsk/data/model/HeldAmounts.h"

namespace Tarsk::ModelTesting {

struct SettableHeldAmounts final : IHeldAmounts {
  std::int64_t totalGem = 0;
  std::int64_t chargeGem = 0;
  std::map<std::uint32_t, std::int64_t> items;
  // Cards and items are held as raw pointers, so the test must keep the objects alive while they
  // are listed here.
  std::map<std::uint32_t, const CardData*> cards;  // by card master id
  std::vector<const ItemData*> itemList;
  std::vector<const CardData*> owned;           // found by unique id
  std::map<std::uint32_t, DeckData> decks;      // by slot

  std::int64_t TotalGemAmount() const override { return totalGem; }
  std::int64_t ChargeGemAmount() const override { return chargeGem; }
  std::int64_t GetCardSubAmount(std::uint32_t) const override { return 0; }
  std::int64_t GetItemAmount(std::uint32_t itemId) const override {
    // Uses find because operator[] would insert a missing id and cannot be called in a const
    // method.
    const auto it = items.find(itemId);
    return it == items.end() ? 0 : it->second;
  }
  std::int64_t GetPointAmount(POINT_TYPE) const override { return 0; }
  std::int64_t GetEventPointAmount(std::uint32_t) const override { return 0; }
  const CardData* GetCardDataById(std::uint32_t cardId) const override {
    const auto it = cards.find(cardId);
    return it == cards.end() ? nullptr : it->second;
  }

  std::vector<const ItemData*> GetItemDataList() const override { return itemList; }
  // Scans in list order, skipping null entries; with duplicate ids the first wins.
  const CardData* GetCardDataByUniqueId(std::uint64_t id) const override {
    for (const auto* card : owned)
      if (card != nullptr && card->UniqueId() == id) return card;
    return nullptr;
  }
  const DeckData* GetDeckDataBySlot(std::uint32_t slot) const override {
    const auto it = decks.find(slot);
    // Points into the map itself, so it holds until that slot is erased.
    return it == decks.end() ? nullptr : &it->second;
  }

  // Installs a new source and returns it for the test to fill.
  static std::shared_ptr<SettableHeldAmounts> Install() {
    auto held = std::make_shared<SettableHeldAmounts>();
    HeldAmounts::Set(held);
    return held;
  }
};

}  // namespace Tarsk::ModelTesting
