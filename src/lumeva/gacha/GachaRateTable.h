#pragma once
// The rates the player is shown, computed on the client from the master rows of one gacha set:
// RatioTable sums integer weights per key and gives a weight as a percent of the whole; the
// rate table of a set lists the share of each rarity and of each single card, split between
// the pickup cards and the other cards of a pool, for the normal draws or the ensured slot.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "fenlow/text/Format.h"
#include "system/EnumTraits.h"
#include "tarsk/data/model/GachaSetData.h"
#include "tarsk/enums/RARITY.h"

namespace Lumeva::Scenes::Gacha {

// Records have Key() and Ratio().
template <class TKey, class TRecord>
class RatioTable {
 public:
  template <class Records>
  explicit RatioTable(const Records& records) {
    for (const auto& record : records) {
      m_sum += static_cast<float>(record->Ratio());
      auto it = std::find_if(m_table.begin(), m_table.end(), [&](const auto& e) { return e.first == record->Key(); });
      if (it == m_table.end()) m_table.emplace_back(record->Key(), record->Ratio());
      else it->second += record->Ratio();
    }
  }
  // Percent of `value` in the sum; 0 without a sum or for a negative quotient, at most 100.
  float GetRatio(std::int32_t value) const {
    if (m_sum == 0) return 0;
    const float q = static_cast<float>(value) / m_sum;
    if (q < 0) return 0;
    return std::min(q, 1.0f) * 100.0f;
  }
  float GetRatio(TKey key) const {
    for (const auto& [k, v] : m_table)
      if (k == key) return GetRatio(v);
    return 0;
  }
  float Sum() const { return m_sum; }
  // One line per key in table order: "name : summed ratio(percent%)".
  std::string ToString() const {
    std::string text;
    for (const auto& [k, v] : m_table) {
      if (!text.empty()) text += '\n';
      text += Fenlow::StringExtensions::AsFormat("{0} : {1}({2}%)", std::string(Fenlow::EnumTraits<TKey>::Name(k)), v, GetRatio(v));
    }
    return text;
  }

 private:
  std::vector<std::pair<TKey, std::int32_t>> m_table;
  float m_sum = 0;
};

// A rarity row as the ratio table sees it: its rarity and its weight.
struct RarityRatio {
  std::shared_ptr<Tarsk::IGachaRarityData> row;
  Tarsk::RARITY Key() const { return row->Rarity(); }
  std::int32_t Ratio() const;
  const RarityRatio* operator->() const { return this; }
};
using RarityRatioTable = RatioTable<Tarsk::RARITY, RarityRatio>;
RarityRatioTable CreateRarityRatioTable(const std::vector<std::shared_ptr<Tarsk::IGachaRarityData>>& rows);

// The rates of one pool's members: `share` (percent) of the row, the pickup ratio `p` (in
// 1/10000) split among the `c` pickup members, the rest among the other `d - c`; 0 for a side
// without members.
struct MemberRates {
  float pickup = 0;
  float other = 0;
};
MemberRates ComputeMemberRates(float share, std::int32_t p, std::int32_t c, std::int32_t d);
// A rate in the numeric pattern of the text GachaTop_MemberRateFormat.
std::string FormatMemberRate(float rate);

struct GachaDetailListItemData {
  enum class ListItemType { TITLE = 0, CARD = 1, RARITY = 2, RARITY_RATE = 3 };
  ListItemType Type = ListItemType::TITLE;
  std::shared_ptr<Tarsk::IPhotoGachaItemData> Data;
  Tarsk::RARITY Rarity = Tarsk::RARITY::NONE;
  float Rate = 0;
  std::string Title;
  bool IsUnderBar = false;

  // The rate in the numeric pattern of the text GachaTop_MemberRateFormat.
  std::string RateString() const;
  static GachaDetailListItemData CreateTitle(std::string title);
  static GachaDetailListItemData CreateRarity(Tarsk::RARITY rarity);
  static GachaDetailListItemData CreateRarityRate(Tarsk::RARITY rarity, float rate);
  static GachaDetailListItemData CreateMember(std::shared_ptr<Tarsk::IPhotoGachaItemData> data, float rate, bool isUnderBar);
};

// The rows of one set for a price number: the normal draws' rows, or with `ensuredSlot` the
// rows of the ensured slot.
std::vector<GachaDetailListItemData> CreateRateTable(const Tarsk::IGachaSetData& setData, std::uint32_t priceNumber,
                                                     bool ensuredSlot);

}  // namespace Lumeva::Scenes::Gacha
