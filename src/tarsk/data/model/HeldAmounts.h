#pragma once
// What the player holds, as the game-state managers know it: the one place the data model
// asks for held amounts. Until a source is installed every amount reads 0.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "tarsk/enums/POINT_TYPE.h"

namespace Tarsk {

class CardData;
class DeckData;
class ItemData;

class IHeldAmounts {
 public:
  virtual ~IHeldAmounts() = default;
  virtual std::int64_t TotalGemAmount() const = 0;
  virtual std::int64_t ChargeGemAmount() const = 0;
  virtual std::int64_t GetCardSubAmount(std::uint32_t cardId) const = 0;
  virtual std::int64_t GetItemAmount(std::uint32_t itemId) const = 0;
  virtual std::int64_t GetPointAmount(POINT_TYPE type) const = 0;
  // None when the event is not held: 0.
  virtual std::int64_t GetEventPointAmount(std::uint32_t eventId) const = 0;

  // What the reward texts and counts ask; nothing is held unless a source says so.
  // The held card of a master id; none when not held.
  virtual const CardData* GetCardDataById(std::uint32_t) const { return nullptr; }
  virtual bool HasTitle(std::uint32_t) const { return false; }
  virtual bool IsMusicUnlocked(std::uint32_t) const { return false; }
  virtual bool HasStamp(std::uint32_t) const { return false; }
  virtual bool HasPresetForeground(std::uint32_t) const { return false; }
  virtual bool HasPresetBackground(std::uint32_t) const { return false; }
  virtual bool HasChatStamp(std::string_view) const { return false; }
  // The held items in the item manager's list order (one entry per item master id).
  virtual std::vector<const ItemData*> GetItemDataList() const { return {}; }
  // The event's stamina amount; 0 without event data.
  virtual std::int64_t GetEventStaminaAmount(std::uint32_t) const { return 0; }

  // Decks: the one stored at a slot (100 is the multiplayer-event deck), the one at a
  // position of the deck list, and the owned card of a unique id; none when missing.
  virtual const DeckData* GetDeckDataBySlot(std::uint32_t) const { return nullptr; }
  virtual const DeckData* GetDeckDataAt(std::int64_t) const { return nullptr; }
  virtual const CardData* GetCardDataByUniqueId(std::uint64_t) const { return nullptr; }
  // The user's main deck slot (its list position plus 1).
  virtual std::uint32_t MainDeckSlot() const { return 0; }
};

namespace HeldAmounts {
// Installs the source (none: every amount reads 0).
void Set(std::shared_ptr<const IHeldAmounts> source);
const IHeldAmounts* Get();
}  // namespace HeldAmounts

}  // namespace Tarsk
