/*
 * Works out what one evolve step of a card needs and gives: cards for the state before and after
 * it, its item requirements, and the state of the button that starts it. BuildRequirements matches
 * the step's rows against the item and condition tables, and EvolveButton then compares held or
 * chosen amounts with each row. MaterialSetting edits its own copy of the items under one shared
 * limit, while SaveSelectItem merges chosen amounts into a material list by item id. Apart from
 * that copy, nothing here keeps state between calls.
 */
#include "lumeva/cards/growth/TrainingRules.h"

#include <algorithm>
#include <unordered_set>

#include "tarsk/data/managers/MngItemData.h"
#include "tarsk/data/model/CardUtils.h"
#include "tarsk/mst/cards/EvolveItemConditionMstTable.h"

namespace Lumeva::Scenes::Training {

std::shared_ptr<TrainingCardData> TrainingCardData::CreateFrom(const Tarsk::CardData& card) {
  auto pair = std::make_shared<TrainingCardData>();
  pair->CardUniqueId = card.UniqueId();
  pair->CardDataFrom = Tarsk::CardData::CreateMultiPlaySampleCard(card.UniqueId(), card.CardId(), card.Level(), card.EvolveCount(),
                                                                  card.IsEvolved(), card.SkillLevel());
  // When no sample can be made, a card built from the same record takes its place, so CardDataFrom
  // is set before the lines below dereference it.
  if (!pair->CardDataFrom) pair->CardDataFrom = std::make_shared<Tarsk::CardData>(card.Card());
  const auto full = Tarsk::CardData::CreateFullStatusSampleCard(card.CardId());
  // The card after the step shows the skill level of the full-status sample, or the present one
  // when there is no such sample.
  const std::int32_t skill = full ? full->SkillLevel() : card.SkillLevel();
  pair->CardDataTo = Tarsk::CardData::CreateMultiPlaySampleCard(card.UniqueId(), card.CardId(), pair->CardDataFrom->NextCardEvolveMst().MaxLevel(),
                                                                pair->CardDataFrom->NextEvolveCount(), true, skill);
  if (!pair->CardDataTo) pair->CardDataTo = pair->CardDataFrom;
  pair->CardDataSub = card.ToSubSampleCardData();
  pair->m_HvingSubNum = card.SubAmount();
  return pair;
}

std::shared_ptr<TrainingCardData> TrainingCardData::CreateTo(const std::shared_ptr<const Tarsk::CardData>& card) {
  if (!card) return nullptr;
  auto pair = std::make_shared<TrainingCardData>();
  pair->CardUniqueId = card->UniqueId();
  // One step lower, but not below zero: an evolve count of 3 gives 2, and 0 stays 0.
  pair->CardDataFrom = Tarsk::CardData::CreateMultiPlaySampleCard(card->UniqueId(), card->CardId(), card->Level(),
                                                                  std::max(card->EvolveCount() - 1, 0), false, card->SkillLevel());
  if (!pair->CardDataFrom) pair->CardDataFrom = card;
  pair->CardDataTo = card;
  pair->CardDataSub = card->ToSubSampleCardData();
  pair->m_HvingSubNum = card->SubAmount();
  return pair;
}

}  // namespace Lumeva::Scenes::Training

namespace Lumeva::Training {

std::vector<Requirement> BuildRequirements(const Tarsk::CardData& from) {
  std::vector<Requirement> out;
  if (from.IsMaxEvolved()) return out;
  for (const auto& row : Tarsk::EvolveItemAmountMstTable::Items()) {
    if (row->Rarity() != from.Rarity() || row->EvolveCount() != from.NextEvolveCount()) continue;
    // The conditions of the row's candidate items, in the condition table's order (which
    // decides the order of the items offered).
    std::unordered_set<std::uint32_t> candidates;
    // Items are tied to a row by effect type, not by id, so one row can accept several items.
    for (const auto& item : Tarsk::ItemMstTable::Items())
      if (item->EffectType() == row->EffectType()) candidates.insert(item->Id());
    std::vector<Tarsk::MstPtr<Tarsk::EvolveItemConditionMst>> conditions;
    for (const auto& condition : Tarsk::EvolveItemConditionMstTable::Items())
      if (candidates.count(condition->MasterItemId()) != 0) conditions.push_back(condition);
    Requirement req;
    req.Row = row;
    for (const auto& kept : Tarsk::CardUtils::CheckEvolveItemCondition(from, conditions)) {
      const std::uint32_t id = kept->MasterItemId();
      // Several kept conditions may name the same item. It is offered once, at its first place, or
      // its amount would count twice in the sum EvolveButton makes.
      if (std::any_of(req.Items.begin(), req.Items.end(), [id](const TrainingItemData& d) { return d.ItemId() == id; })) continue;
      req.Items.emplace_back(Tarsk::ItemMstTable::Get(id), Tarsk::MngItemData::GetItemData(id));
    }
    if (req.Items.empty()) continue;  // no item can meet the row: neither shown nor counted
    // With 5 needed and 3 held this starts at 3. The shortage still shows, because EvolveButton
    // compares a fixed row by the held amount.
    if (req.IsFixed()) req.Items.front().SetSelectNum(std::min(row->Amount(), req.Items.front().HaveNum()));
    out.push_back(std::move(req));
  }
  return out;
}

void SaveSelectItem(std::vector<Tarsk::ProtocolData::MaterialItem>& selected, const std::vector<TrainingItemData>& items) {
  for (const auto& item : items) {
    std::erase_if(selected, [&](const Tarsk::ProtocolData::MaterialItem& m) { return m.master_item_id == item.ItemId(); });
    // A replaced entry moves to the end of the list; entries of items not in `items` keep their
    // place.
    if (item.SelectNum() >= 1) selected.push_back({item.ItemId(), item.SelectNum()});
  }
}

EvolveButtonState EvolveButton(const Tarsk::CardData& from, const std::vector<Requirement>& requirements, std::int64_t coins) {
  bool lack = false;
  for (const auto& req : requirements) {
    if (req.IsFixed()) {
      lack |= req.Items.front().HaveNum() < req.Row->Amount();
    } else {
      std::int64_t chosen = 0;
      for (const auto& item : req.Items) chosen += item.SelectNum();
      lack |= chosen < req.Row->Amount();
    }
  }
  // The level is checked first, so a card that is not ready reports that reason even when items or
  // coins are short too.
  if (!from.IsReadyTraining()) return {false, "Training_LevelLack"};
  if (lack || coins < from.EvolvePrice()) return {false, "Practice_ItemShortageAlert"};
  return {true, {}};
}

std::vector<RarityStar> RarityStars(std::int32_t rarity, std::int32_t evolveCount, std::size_t imageCount) {
  std::vector<RarityStar> stars(imageCount);
  for (std::size_t i = 0; i < imageCount; ++i) {
    const auto index = static_cast<std::int32_t>(i);
    // With rarity 4, evolve count 2 and 5 images, images 0 to 3 are shown, 0 and 1 carry evolved
    // sprites 0 and 1, and image 4 stays hidden.
    stars[i].shown = index < rarity;
    if (index < evolveCount) {
      stars[i].evolvedSprite = index;
      stars[i].alpha = 1.0f;
    }
  }
  return stars;
}

EvolveMethodState EvolveMethods(const Scenes::Training::TrainingCardData* pair) {
  if (!pair || !pair->CardDataFrom) return {};
  return {pair->CardDataFrom->CanTrainUseItem(), pair->HavingSubNum() > 0};
}

std::int64_t MaterialSetting::Total() const {
  std::int64_t total = 0;
  for (const auto& item : m_items) total += item.SelectNum();
  return total;
}

bool MaterialSetting::MinusAllowed(std::size_t i) const {
  // The index test comes first, so a position past the end is refused before the items are read.
  // MinusOne and Minimum rely on it.
  return i < m_items.size() && m_items[i].HaveNum() > 0 && m_items[i].SelectNum() > 0;
}

bool MaterialSetting::PlusAllowed(std::size_t i) const {
  // The need is shared by all items: once Total() reaches it, no item can go up, however many are
  // held.
  return i < m_items.size() && m_items[i].HaveNum() > 0 && m_items[i].HaveNum() - m_items[i].SelectNum() > 0 && m_need - Total() > 0;
}

void MaterialSetting::PlusOne(std::size_t i) {
  if (PlusAllowed(i)) m_items[i].PlusNum();
}

void MaterialSetting::MinusOne(std::size_t i) {
  if (MinusAllowed(i)) m_items[i].MinusNum();
}

void MaterialSetting::Minimum(std::size_t i) {
  if (MinusAllowed(i)) m_items[i].SetSelectNum(0);
}

void MaterialSetting::Maximum(std::size_t i) {
  if (!PlusAllowed(i)) return;
  // With 10 needed, 7 chosen in all, and 5 held of this item with 1 of them chosen, this adds
  // min(3, 4) = 3. PlusAllowed has already made sure that both limits are above zero.
  const std::int64_t add = std::min<std::int64_t>(m_need - Total(), m_items[i].HaveNum() - m_items[i].SelectNum());
  m_items[i].PlusNum(static_cast<std::int32_t>(add));
}

void MaterialSetting::Reset() {
  for (auto& item : m_items) item.SetSelectNum(0);
}

}  // namespace Lumeva::Training
