#pragma once
// The data model asks one installed source for what the player holds; each game-state manager
// answers its own domain. A manager installs a layer that overrides its answers and passes
// every other question to the source that was installed before it (none: nothing is held).

#include <memory>
#include <utility>

#include "tarsk/data/model/HeldAmounts.h"

namespace Tarsk {

class HeldAmountsLayer : public IHeldAmounts {
 public:
  explicit HeldAmountsLayer(std::shared_ptr<const IHeldAmounts> below) : m_Below(std::move(below)) {}

  // Installs a `Layer` over the source installed now.
  template <class Layer>
  static void Install() {
    HeldAmounts::Set(std::make_shared<const Layer>(HeldAmounts::Shared()));
  }

  std::int64_t TotalGemAmount() const override { return m_Below ? m_Below->TotalGemAmount() : 0; }
  std::int64_t ChargeGemAmount() const override { return m_Below ? m_Below->ChargeGemAmount() : 0; }
  std::int64_t GetCardSubAmount(std::uint32_t cardId) const override {
    return m_Below ? m_Below->GetCardSubAmount(cardId) : 0;
  }
  std::int64_t GetItemAmount(std::uint32_t itemId) const override { return m_Below ? m_Below->GetItemAmount(itemId) : 0; }
  std::int64_t GetPointAmount(POINT_TYPE type) const override { return m_Below ? m_Below->GetPointAmount(type) : 0; }
  std::int64_t GetEventPointAmount(std::uint32_t eventId) const override {
    return m_Below ? m_Below->GetEventPointAmount(eventId) : 0;
  }
  const CardData* GetCardDataById(std::uint32_t id) const override {
    return m_Below ? m_Below->GetCardDataById(id) : nullptr;
  }
  bool HasTitle(std::uint32_t id) const override { return m_Below && m_Below->HasTitle(id); }
  bool IsMusicUnlocked(std::uint32_t id) const override { return m_Below && m_Below->IsMusicUnlocked(id); }
  bool HasStamp(std::uint32_t id) const override { return m_Below && m_Below->HasStamp(id); }
  bool HasPresetForeground(std::uint32_t id) const override { return m_Below && m_Below->HasPresetForeground(id); }
  bool HasPresetBackground(std::uint32_t id) const override { return m_Below && m_Below->HasPresetBackground(id); }
  bool HasChatStamp(std::string_view key) const override { return m_Below && m_Below->HasChatStamp(key); }
  std::vector<const ItemData*> GetItemDataList() const override {
    return m_Below ? m_Below->GetItemDataList() : std::vector<const ItemData*>{};
  }
  std::int64_t GetEventStaminaAmount(std::uint32_t id) const override {
    return m_Below ? m_Below->GetEventStaminaAmount(id) : 0;
  }
  const DeckData* GetDeckDataBySlot(std::uint32_t slot) const override {
    return m_Below ? m_Below->GetDeckDataBySlot(slot) : nullptr;
  }
  const DeckData* GetDeckDataAt(std::int64_t index) const override {
    return m_Below ? m_Below->GetDeckDataAt(index) : nullptr;
  }
  const CardData* GetCardDataByUniqueId(std::uint64_t id) const override {
    return m_Below ? m_Below->GetCardDataByUniqueId(id) : nullptr;
  }
  std::uint32_t MainDeckSlot() const override { return m_Below ? m_Below->MainDeckSlot() : 0; }

 private:
  std::shared_ptr<const IHeldAmounts> m_Below;
};

}  // namespace Tarsk
