#pragma once
// The rules of training (one evolve step of a card with items): the before-and-after pair, the
// candidate materials of each requirement of the step, the materials the request carries, the
// evolve button's state and the material setting dialog's counting.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tarsk/data/model/CardData.h"
#include "tarsk/data/model/ItemData.h"
#include "tarsk/mst/cards/EvolveItemAmountMstTable.h"
#include "tarsk/mst/gacha/ItemMstTable.h"
#include "tarsk/records/ProtocolData.h"

namespace Lumeva::Scenes::Training {

// The card before and after one evolve step.
struct TrainingCardData {
  std::uint64_t CardUniqueId = 0;
  std::shared_ptr<const Tarsk::CardData> CardDataFrom;
  std::shared_ptr<const Tarsk::CardData> CardDataTo;
  std::shared_ptr<const Tarsk::CardData> CardDataSub;
  std::int32_t HavingSubNum() const { return m_HvingSubNum; }

  // For a card about to evolve: the card as it is, and as it will be after the next step.
  static std::shared_ptr<TrainingCardData> CreateFrom(const Tarsk::CardData& card);
  // For a card that has just evolved: one step lower, and the card.
  static std::shared_ptr<TrainingCardData> CreateTo(const std::shared_ptr<const Tarsk::CardData>& card);

  std::int32_t m_HvingSubNum = 0;
};

}  // namespace Lumeva::Scenes::Training

namespace Lumeva::Training {

// One candidate material item and the amount chosen of it.
struct TrainingItemData {
  Tarsk::MstPtr<Tarsk::ItemMst> ItemMst;
  std::shared_ptr<const Tarsk::ItemData> ItemData;  // none when not held

  TrainingItemData() = default;
  TrainingItemData(Tarsk::MstPtr<Tarsk::ItemMst> itemMst, std::shared_ptr<const Tarsk::ItemData> itemData)
      : ItemMst(std::move(itemMst)), ItemData(std::move(itemData)) {}
  std::uint32_t ItemId() const { return ItemMst ? ItemMst->Id() : 0; }
  std::string ItemName() const { return ItemMst ? ItemMst->Name() : std::string(); }
  std::int32_t HaveNum() const { return ItemData ? ItemData->Amount() : 0; }
  std::int32_t SelectNum() const { return m_selectNum; }
  void SetSelectNum(std::int32_t n) { m_selectNum = n; }
  void PlusNum(std::int32_t n = 1) { m_selectNum += n; }
  void MinusNum(std::int32_t n = 1) { m_selectNum -= n; }

 private:
  std::int32_t m_selectNum = 0;
};

// One requirement row of the step with the items that may meet it: one item makes it fixed
// (chosen amount min(needed, held)); two or more make it selectable (all at 0).
struct Requirement {
  Tarsk::MstPtr<Tarsk::EvolveItemAmountMst> Row;
  std::vector<TrainingItemData> Items;
  bool IsFixed() const { return Items.size() == 1; }
};

// The requirements of the card's next evolve step, in table order; none for a max-evolved card.
std::vector<Requirement> BuildRequirements(const Tarsk::CardData& from);

// Records the chosen amounts of `items`: an entry of the same item is replaced, an amount of 0
// removes it.
void SaveSelectItem(std::vector<Tarsk::ProtocolData::MaterialItem>& selected, const std::vector<TrainingItemData>& items);

struct EvolveButtonState {
  bool enabled = false;
  std::string balloonTextId;  // empty: no balloon
};
EvolveButtonState EvolveButton(const Tarsk::CardData& from, const std::vector<Requirement>& requirements, std::int64_t coins);

// The rules of the evolve method select dialog (item way or duplicate-card way, see
// training/TrainingSelectDialog.h; no shipped screen opens it: the training screen evolves with
// items only). One star per rarity step; a step already taken shows that step's evolved star at
// full opacity, the others the plain star at half.
struct RarityStar {
  bool shown = false;
  std::int32_t evolvedSprite = -1;  // index into the evolved stars; -1: the plain star
  float alpha = 0.5f;
};
std::vector<RarityStar> RarityStars(std::int32_t rarity, std::int32_t evolveCount, std::size_t imageCount);
struct EvolveMethodState {
  bool itemEnabled = false;  // some item of the step fits the card (amounts held are not asked)
  bool cardEnabled = false;  // the card has a duplicate copy
};
EvolveMethodState EvolveMethods(const Scenes::Training::TrainingCardData* pair);

// The material setting dialog's working copies and its rules.
class MaterialSetting {
 public:
  void Setup(std::int32_t needAmount, const std::vector<TrainingItemData>& items) {
    m_need = needAmount;
    m_items = items;
  }
  const std::vector<TrainingItemData>& Items() const { return m_items; }
  std::int32_t NeedAmount() const { return m_need; }
  std::int64_t Total() const;
  bool MinusAllowed(std::size_t i) const;
  bool PlusAllowed(std::size_t i) const;
  void PlusOne(std::size_t i);
  void MinusOne(std::size_t i);
  void Minimum(std::size_t i);
  void Maximum(std::size_t i);
  void Reset();

 private:
  std::int32_t m_need = 0;
  std::vector<TrainingItemData> m_items;
};

}  // namespace Lumeva::Training
