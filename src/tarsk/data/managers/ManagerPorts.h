#pragma once
// The game-state managers as the rest of the client reads them: one held-amounts source over
// every manager, the data model's ports, and the hand-offs between managers. The client
// installs them once at boot, after the managers were constructed in their reset order.

#include "tarsk/data/model/HeldAmounts.h"

namespace Tarsk {

// What the player holds, each answer from the manager that keeps it. The chat stamps are the
// chat state's, above these managers: the client's source adds them.
class ManagerHeldAmounts : public IHeldAmounts {
 public:
  std::int64_t TotalGemAmount() const override;
  std::int64_t ChargeGemAmount() const override;
  std::int64_t GetCardSubAmount(std::uint32_t cardId) const override;
  std::int64_t GetItemAmount(std::uint32_t itemId) const override;
  std::int64_t GetPointAmount(POINT_TYPE type) const override;
  std::int64_t GetEventPointAmount(std::uint32_t eventId) const override;
  const CardData* GetCardDataById(std::uint32_t cardId) const override;
  bool HasTitle(std::uint32_t titleId) const override;
  bool IsMusicUnlocked(std::uint32_t musicId) const override;
  bool HasStamp(std::uint32_t stampId) const override;
  bool HasPresetForeground(std::uint32_t id) const override;
  bool HasPresetBackground(std::uint32_t id) const override;
  std::vector<const ItemData*> GetItemDataList() const override;
  std::int64_t GetEventStaminaAmount(std::uint32_t eventId) const override;
  const DeckData* GetDeckDataBySlot(std::uint32_t slot) const override;
  const DeckData* GetDeckDataAt(std::int64_t index) const override;
  const CardData* GetCardDataByUniqueId(std::uint64_t uniqueId) const override;
  std::uint32_t MainDeckSlot() const override;
};

struct ManagerPorts {
  // The held amounts, every model port a manager owns, and the managers' hand-offs to each
  // other (the home refresh trims the present box; event stories come from the story manager).
  static void Install();
};

}  // namespace Tarsk
