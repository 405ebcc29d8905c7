/*
 * Builds the list of draw rates shown for one gacha set. CreateRateTable picks the rows of the
 * normal draws or of the ensured slot, gathers the cards those rows can yield, and weighs
 * everything against a RarityRatioTable made from the same rows. The result is a flat list: a
 * title with one rate per rarity, then a second title with a section of cards per rarity. Rates
 * stay floats in percent throughout and become text only in RateString.
 */
#include "lumeva/gacha/GachaRateTable.h"

#include <algorithm>
#include <set>

#include "engine/Log.h"
#include "fenlow/text/Format.h"
#include "system/EnumTraits.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/mst/gacha/LotteryDrawTables.h"

namespace Lumeva::Scenes::Gacha {

using Tarsk::RARITY;
using Item = GachaDetailListItemData;

// The text table supplies just the numeric part of the placeholder, so a pattern of 0.00 would be
// applied as {0:0.00}.
std::string FormatMemberRate(float rate) {
  const std::string pattern = Tarsk::TextMstTable::GetText("GachaTop_MemberRateFormat");
  return Fenlow::StringExtensions::AsFormat("{0:" + pattern + "}", rate);
}

std::string Item::RateString() const { return FormatMemberRate(Rate); }

std::int32_t RarityRatio::Ratio() const {
  // The weight is read from the concrete GachaRarityData. A null row or another implementation of
  // the interface weighs 0.
  const auto* concrete = dynamic_cast<const Tarsk::GachaRarityData*>(row.get());
  return concrete ? concrete->Ratio() : 0;
}

RarityRatioTable CreateRarityRatioTable(const std::vector<std::shared_ptr<Tarsk::IGachaRarityData>>& rows) {
  std::vector<RarityRatio> weighted;
  // Null rows are dropped here because RarityRatio::Key dereferences its row.
  for (const auto& row : rows)
    if (row) weighted.push_back({row});
  return RarityRatioTable(weighted);
}

// With share 3, p 7000, c 2 and d 10, each pickup card gets 3 * 7000 / 20000 = 1.05 and each other
// card 3 * 3000 / 80000 = 0.1125, which add up to 3 again over the ten cards.
MemberRates ComputeMemberRates(float share, std::int32_t p, std::int32_t c, std::int32_t d) {
  MemberRates rates;
  rates.pickup = c < 1 ? 0.0f : share * static_cast<float>(p) / static_cast<float>(c * 10000);
  rates.other = d - c < 1 ? 0.0f : share * static_cast<float>(10000 - p) / static_cast<float>((d - c) * 10000);
  return rates;
}
Item Item::CreateTitle(std::string title) {
  Item i;
  i.Type = ListItemType::TITLE;
  i.Title = std::move(title);
  return i;
}
Item Item::CreateRarity(RARITY rarity) {
  Item i;
  i.Type = ListItemType::RARITY;
  i.Rarity = rarity;
  return i;
}
Item Item::CreateRarityRate(RARITY rarity, float rate) {
  Item i;
  i.Type = ListItemType::RARITY_RATE;
  i.Rarity = rarity;
  i.Rate = rate;
  return i;
}
Item Item::CreateMember(std::shared_ptr<Tarsk::IPhotoGachaItemData> data, float rate, bool isUnderBar) {
  Item i;
  i.Type = ListItemType::CARD;
  i.Data = std::move(data);
  i.Rate = rate;
  i.IsUnderBar = isUnderBar;
  return i;
}

namespace {

using Row = std::shared_ptr<Tarsk::IGachaRarityData>;
std::int32_t RatioOf(const Row& row) { return RarityRatio{row}.Ratio(); }

}  // namespace

std::vector<Item> CreateRateTable(const Tarsk::IGachaSetData& setData, std::uint32_t priceNumber, bool ensuredSlot) {
  std::vector<Row> pageRows;
  if (const auto* rows = setData.GetRarityList(priceNumber))
    for (const auto& row : *rows)
      if (row && row->IsEnsure() == ensuredSlot) pageRows.push_back(row);
  Tarsk::GachaPhotoList items;
  std::set<std::uint32_t> seen;
  for (const auto& photo : setData.GetPhotoDataList(priceNumber)) {
    if (!photo) continue;
    const bool inPool = std::any_of(pageRows.begin(), pageRows.end(), [&](const Row& r) { return r->HasGroup(*photo); });
    // The pool test comes first, so a card outside the pools never enters seen. Of several photos
    // with one DetailId the first is kept.
    if (inPool && seen.insert(photo->DetailId()).second) items.push_back(photo);
  }
  const RarityRatioTable ratio = CreateRarityRatioTable(pageRows);

  // A card pool row whose first item row's card is none of the shown items drops out of its
  // rarity group.
  auto kept = [&](const Row& row) {
    // The first item row with the matching id decides. A row that isn't a card, or an id without
    // an item row, keeps the pool row.
    for (const auto& itemRow : Tarsk::LotteryItemMstTable::Items()) {
      if (itemRow->Id() != row->ItemId()) continue;
      if (itemRow->Type() != Tarsk::REWARD_TYPE::CARD) return true;
      return std::any_of(items.begin(), items.end(), [&](const auto& i) { return i->DetailId() == itemRow->Value(); });
    }
    return true;
  };
  std::vector<Item> table;
  table.push_back(Item::CreateTitle(Tarsk::TextMstTable::GetText("GachaRateDetail_RarityRate")));
  constexpr RARITY order[] = {RARITY::UR, RARITY::SR, RARITY::R};
  for (RARITY rarity : order) {
    // The weights are summed as integers and turned into a percent once. Passing the sum rather
    // than the rarity to GetRatio matters: the lookup by rarity would count the rows that kept
    // rejects.
    std::int32_t sum = 0;
    bool any = false;
    for (const auto& row : pageRows)
      if (row->Rarity() == rarity && kept(row)) {
        any = true;
        sum += RatioOf(row);
      }
    // A rarity whose kept rows all weigh 0 is still listed, at 0 percent; one without kept rows is
    // left out.
    if (any) table.push_back(Item::CreateRarityRate(rarity, ratio.GetRatio(sum)));
  }
  table.push_back(Item::CreateTitle(Tarsk::TextMstTable::GetText("GachaRateDetail_RarityRateMember")));
  if (!items.empty()) {
    for (RARITY rarity : order) {
      // The section starts with its heading, so a size above 1 below means that at least one card
      // was added.
      std::vector<Item> section{Item::CreateRarity(rarity)};
      for (const auto& row : pageRows) {
        if (row->Rarity() != rarity) continue;
        Tarsk::GachaPhotoList members;
        for (const auto& item : items)
          if (row->HasGroup(*item)) members.push_back(item);
        std::stable_sort(members.begin(), members.end(), [](const auto& a, const auto& b) { return a->Number() < b->Number(); });
        Engine::Log::Message("[GachaDetail] " + std::string(Fenlow::EnumTraits<RARITY>::Name(rarity)) + ":" +
                          std::to_string(members.size()));
        if (members.empty()) continue;
        const auto c = static_cast<std::int32_t>(std::count_if(members.begin(), members.end(), [](const auto& m) { return m->IsPickup(); }));
        const auto d = static_cast<std::int32_t>(members.size());
        // The share is that of this single row, not of its rarity, so two rows of one rarity
        // divide their own weights among their own members.
        const MemberRates rates = ComputeMemberRates(ratio.GetRatio(RatioOf(row)), row->PickupRatio(), c, d);
        for (std::size_t i = 0; i < members.size(); ++i) {
          const bool last = i + 1 == members.size();
          section.push_back(Item::CreateMember(members[i], members[i]->IsPickup() ? rates.pickup : rates.other,
                                               last && rarity != RARITY::R));
        }
      }
      if (section.size() > 1) table.insert(table.end(), section.begin(), section.end());
    }
  }
  // An SR or UR section can end the table when no R card follows, and its last card would then
  // carry a bar. The titles pushed above guarantee that back() exists.
  table.back().IsUnderBar = false;
  return table;
}

}  // namespace Lumeva::Scenes::Gacha
