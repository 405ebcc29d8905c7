// Card growth: level practice, skill practice and training (evolution with items). Amounts
// are added up in 64 bits and stored clamped to the 32-bit fields of the records.
#include "peers/api/GameGrowth.h"

#include <algorithm>
#include <fstream>
#include <limits>
#include <sstream>
#include <stdexcept>

#include "fenlow/general/EnumUtils.h"
#include "peers/api/GameHandlers.h"
#include "tarsk/enums/BAND_CATEGORY.h"
#include "tarsk/enums/CARD_TYPE.h"
#include "tarsk/enums/EVOLVE_TYPE.h"
#include "tarsk/enums/POINT_TYPE.h"
#include "tarsk/enums/RARITY.h"
#include "tarsk/masterdata/base/Csv.h"

namespace Testing::Game {
namespace {

// One table of DIR/mst, its cells addressed by column name.
class GrowthTable {
 public:
  GrowthTable(const std::filesystem::path& dir, const std::string& name) : m_Name(name + ".csv") {
    std::ifstream in(dir / "mst" / m_Name, std::ios::binary);
    if (!in) throw std::runtime_error("the content has no mst/" + m_Name);
    std::stringstream text;
    text << in.rdbuf();
    m_Rows = Tarsk::Csv::Parse(text.str());
    if (m_Rows.empty()) throw std::runtime_error("mst/" + m_Name + " has no header");
    m_Header = std::move(m_Rows.front());
    m_Rows.erase(m_Rows.begin());
  }
  std::size_t Size() const { return m_Rows.size(); }
  const std::string& Text(std::size_t row, const std::string& column) const {
    const auto it = std::find(m_Header.begin(), m_Header.end(), column);
    if (it == m_Header.end()) throw std::runtime_error("mst/" + m_Name + " has no column " + column);
    const auto index = static_cast<std::size_t>(it - m_Header.begin());
    if (index >= m_Rows[row].size()) throw std::runtime_error("mst/" + m_Name + " row " + std::to_string(row + 2) + " is short");
    return m_Rows[row][index];
  }
  std::int64_t Number(std::size_t row, const std::string& column) const {
    const std::string& text = Text(row, column);
    try {
      std::size_t used = 0;
      const auto value = std::stoll(text, &used);
      if (used == text.size()) return value;
    } catch (const std::exception&) {
    }
    throw std::runtime_error("mst/" + m_Name + " row " + std::to_string(row + 2) + ": " + column + " is not a number");
  }
  template <class E>
  std::int32_t Enum(std::size_t row, const std::string& column) const {
    const auto value = Fenlow::EnumUtils::TryParse<E>(Text(row, column));
    if (!value) throw std::runtime_error("mst/" + m_Name + " row " + std::to_string(row + 2) + ": unknown " + column);
    return static_cast<std::int32_t>(*value);
  }

 private:
  std::string m_Name;
  std::vector<std::string> m_Header;
  std::vector<Tarsk::Csv::Record> m_Rows;
};

// "[1/2]" -> {1, 2}; "[]" -> {}.
std::vector<std::int64_t> GrowthValueList(std::string text) {
  std::erase(text, '[');
  std::erase(text, ']');
  std::vector<std::int64_t> values;
  std::stringstream in(text);
  for (std::string part; std::getline(in, part, '/');)
    if (!part.empty()) values.push_back(std::stoll(part));
  return values;
}

std::int32_t GrowthClamp(std::int64_t value) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, 0, std::numeric_limits<std::int32_t>::max()));
}

const GrowthMaster& Growth(const Context& c) {
  if (!c.master().growth) throw GameError(RESULT_CODE::ERROR_NOT_IMPLEMENTED, "no card growth tables");
  return *c.master().growth;
}

struct GrowthCardFacts {
  const GrowthMaster::Card* row = nullptr;
  std::int32_t evolveCount = 0;
  std::int32_t maxLevel = 0;
  std::int64_t maxLevelExp = 0;
  std::int32_t level = 1;
  std::int64_t maxSkillExp = 0;
};

std::int32_t GrowthEvolveCount(const PD::Card& card) {
  std::int32_t count = 0;
  for (const auto& e : card.evolve) count += e.count;
  return count;
}

GrowthCardFacts FactsOf(const GrowthMaster& g, const PD::Card& card) {
  GrowthCardFacts f;
  const auto row = g.cards.find(card.master_card_id);
  if (row == g.cards.end()) throw GameError(RESULT_CODE::ERROR_BAD_REQUEST, "no card row " + std::to_string(card.master_card_id));
  f.row = &row->second;
  f.evolveCount = GrowthEvolveCount(card);
  const auto rarity = g.rarities.find(f.row->rarity);
  if (rarity == g.rarities.end()) throw GameError(RESULT_CODE::ERROR_BAD_REQUEST, "no rarity row " + f.row->rarity);
  f.maxLevel = rarity->second.maxLevel;
  if (f.evolveCount > 0) {
    const auto evolve = g.evolves.find({f.row->rarity, f.evolveCount});
    if (evolve != g.evolves.end()) f.maxLevel = evolve->second.maxLevel;
  }
  const auto levels = g.levels.find(f.row->levelId);
  if (levels != g.levels.end()) {
    for (const auto& [level, exp] : levels->second) {
      if (level == f.maxLevel) f.maxLevelExp = exp;
      if (exp <= card.exp && level <= f.maxLevel) f.level = std::max(f.level, level);
    }
  }
  const auto skills = g.skillLevels.find(rarity->second.skillLevelId);
  if (skills != g.skillLevels.end() && !skills->second.empty()) f.maxSkillExp = skills->second.back().second;
  return f;
}

// Whether the item's usage conditions hold for the card (every condition of the item; an item
// without conditions may not be used for an evolution).
bool GrowthItemFits(const GrowthMaster& g, std::uint32_t itemId, const PD::Card& card, const GrowthCardFacts& f) {
  const auto conditions = g.itemConditions.find(itemId);
  if (conditions == g.itemConditions.end()) return false;
  for (const auto& cond : conditions->second) {
    std::int64_t value = 0;
    if (cond.type == "CARD_ID") value = card.master_card_id;
    else if (cond.type == "CARD_TYPE") value = f.row->type;
    else if (cond.type == "CHARACTER_ID") value = f.row->characterId;
    else if (cond.type == "BAND_CATEGORY") {
      const auto band = g.bandCategories.find(f.row->characterId);
      value = band == g.bandCategories.end() ? 0 : band->second;
    } else if (cond.type == "RARITY") {
      const auto rarity = Fenlow::EnumUtils::TryParse<Tarsk::RARITY>(f.row->rarity);
      value = rarity ? static_cast<std::int64_t>(*rarity) : 0;
    } else {
      continue;
    }
    if (std::find(cond.values.begin(), cond.values.end(), value) == cond.values.end()) return false;
  }
  return true;
}

// Checks the practice materials: of the effect, amounts of 1 or more (taking them checks the
// amounts held).
// Returns the experience and the coins they bring and cost (64-bit sums).
std::pair<std::int64_t, std::int64_t> PracticeMaterials(Context& c, const std::vector<PD::MaterialItem>& materials,
                                                        const std::string& effect, std::int64_t ownValue) {
  const GrowthMaster& g = Growth(c);
  if (materials.empty()) throw GameError(RESULT_CODE::ERROR_BAD_REQUEST, "no materials");
  std::int64_t exp = 0, coins = 0;
  for (const auto& m : materials) {
    const auto item = g.items.find(m.master_item_id);
    if (item == g.items.end()) throw GameError(RESULT_CODE::ERROR_ITEM_NOT_FOUND, "item " + std::to_string(m.master_item_id));
    if (item->second.effectType != effect)
      throw GameError(RESULT_CODE::ERROR_ITEM_UNKNOWN_EFFECT, "item " + std::to_string(m.master_item_id) + " is no " + effect + " item");
    if (m.amount <= 0) throw GameError(RESULT_CODE::ERROR_BAD_REQUEST, "a material amount below 1");
    const auto& row = item->second;
    const std::int64_t value = row.conditionValue != 0 && row.conditionValue != ownValue ? row.extraValue : row.effectValue;
    exp += value * m.amount;
    coins += row.price * m.amount;
  }
  return {exp, coins};
}

void SpendCoins(Context& c, std::int64_t price) {
  std::int32_t& coins = PointAmount(c.me, static_cast<std::int32_t>(Tarsk::POINT_TYPE::COIN));
  if (price > coins) throw GameError(RESULT_CODE::ERROR_POINT_SHORTAGE, "not enough coins");
  coins = static_cast<std::int32_t>(coins - price);
}

void TakeMaterials(Context& c, const std::vector<PD::MaterialItem>& materials) {
  for (const auto& m : materials) TakeItemsByMaster(c.me, m.master_item_id, m.amount);
}

}  // namespace

std::shared_ptr<const GrowthMaster> LoadGrowthMaster(const std::filesystem::path& dir) {
  auto g = std::make_shared<GrowthMaster>();
  {
    const GrowthTable t(dir, "card");
    for (std::size_t r = 0; r < t.Size(); ++r)
      g->cards[static_cast<std::uint32_t>(t.Number(r, "id"))] = {t.Enum<Tarsk::CARD_TYPE>(r, "type"),
                                                                 static_cast<std::uint32_t>(t.Number(r, "master_character_id")),
                                                                 t.Text(r, "rarity"),
                                                                 static_cast<std::uint32_t>(t.Number(r, "master_card_level_id"))};
  }
  {
    const GrowthTable t(dir, "character");
    for (std::size_t r = 0; r < t.Size(); ++r)
      g->bandCategories[static_cast<std::uint32_t>(t.Number(r, "id"))] = t.Enum<Tarsk::BAND_CATEGORY>(r, "category");
  }
  {
    const GrowthTable t(dir, "item");
    for (std::size_t r = 0; r < t.Size(); ++r)
      g->items[static_cast<std::uint32_t>(t.Number(r, "id"))] = {t.Text(r, "effect_type"), t.Number(r, "effect_condition_value"),
                                                                 t.Number(r, "effect_value"), t.Number(r, "extra_effect_value"),
                                                                 t.Number(r, "price")};
  }
  {
    const GrowthTable t(dir, "card_rarity");
    for (std::size_t r = 0; r < t.Size(); ++r)
      g->rarities[t.Text(r, "rarity")] = {static_cast<std::int32_t>(t.Number(r, "max_level")),
                                          static_cast<std::uint32_t>(t.Number(r, "master_card_skill_level_id"))};
  }
  {
    const GrowthTable t(dir, "card_level");
    for (std::size_t r = 0; r < t.Size(); ++r)
      g->levels[static_cast<std::uint32_t>(t.Number(r, "id"))].emplace_back(static_cast<std::int32_t>(t.Number(r, "level")), t.Number(r, "exp"));
  }
  {
    const GrowthTable t(dir, "card_skill_level");
    for (std::size_t r = 0; r < t.Size(); ++r)
      g->skillLevels[static_cast<std::uint32_t>(t.Number(r, "id"))].emplace_back(static_cast<std::int32_t>(t.Number(r, "level")), t.Number(r, "exp"));
  }
  {
    const GrowthTable t(dir, "card_evolve");
    for (std::size_t r = 0; r < t.Size(); ++r)
      g->evolves.try_emplace({t.Text(r, "rarity"), static_cast<std::int32_t>(t.Number(r, "evolve_count"))},
                             GrowthMaster::Evolve{static_cast<std::int32_t>(t.Number(r, "max_level")), t.Number(r, "price")});
  }
  {
    const GrowthTable t(dir, "evolve_item_amount");
    for (std::size_t r = 0; r < t.Size(); ++r)
      g->amounts.push_back({t.Text(r, "rarity"), static_cast<std::int32_t>(t.Number(r, "evolve_count")), t.Text(r, "effect_type"),
                            t.Number(r, "amount")});
  }
  {
    const GrowthTable t(dir, "card_evolve_condition");
    for (std::size_t r = 0; r < t.Size(); ++r) {
      auto& count = g->evolvableCounts[static_cast<std::uint32_t>(t.Number(r, "master_card_id"))];
      count = std::max(count, static_cast<std::int32_t>(t.Number(r, "evolve_count")));
    }
  }
  {
    const GrowthTable t(dir, "evolve_item_condition");
    for (std::size_t r = 0; r < t.Size(); ++r)
      g->itemConditions[static_cast<std::uint32_t>(t.Number(r, "master_item_id"))].push_back(
          {t.Text(r, "type"), GrowthValueList(t.Text(r, "value_list"))});
  }
  return g;
}

void AddGrowthCalls(Handlers& h) {
  // Level practice: experience up to the card's present maximum level, coins by item price.
  ON(CardReinforce) {
    PD::Card& card = HeldCard(c.me, in.id);
    const GrowthCardFacts f = FactsOf(Growth(c), card);
    if (card.exp >= f.maxLevelExp) throw GameError(RESULT_CODE::ERROR_BAD_REQUEST, "the card is at its maximum level");
    const auto [exp, coins] = PracticeMaterials(c, in.material_item_list, "OBTAIN_CARD_EXP", f.row->type);
    SpendCoins(c, coins);
    TakeMaterials(c, in.material_item_list);
    card.exp = GrowthClamp(std::min<std::int64_t>(card.exp + exp, f.maxLevelExp));
    Tarsk::RecvCardReinforceRData out;
    out.card = card;
    out.clear_mission_ids = Count(c, "CARD_REINFORCE_COUNT", 1);
    return out;
  });
  // Skill practice: skill experience up to the last row of the card's skill curve.
  ON(CardSkillReinforce) {
    PD::Card& card = HeldCard(c.me, in.id);
    const GrowthCardFacts f = FactsOf(Growth(c), card);
    if (card.skill_exp >= f.maxSkillExp) throw GameError(RESULT_CODE::ERROR_BAD_REQUEST, "the skill is at its maximum level");
    const auto [exp, coins] = PracticeMaterials(c, in.material_item_list, "OBTAIN_CARD_SKILL_EXP", f.row->characterId);
    SpendCoins(c, coins);
    TakeMaterials(c, in.material_item_list);
    card.skill_exp = GrowthClamp(std::min<std::int64_t>(card.skill_exp + exp, f.maxSkillExp));
    Tarsk::RecvCardSkillReinforceRData out;
    out.card = card;
    out.clear_mission_ids.emplace();
    return out;
  });
  // Training: one evolve step with items, for a card at its maximum level; every requirement
  // row of the step is met exactly by items that fit the card, and the step's price is paid.
  ON(CardEvolve) {
    const GrowthMaster& g = Growth(c);
    PD::Card& card = HeldCard(c.me, in.id);
    const GrowthCardFacts f = FactsOf(g, card);
    const auto evolvable = g.evolvableCounts.contains(card.master_card_id) ? g.evolvableCounts.at(card.master_card_id) : 1;
    if (f.evolveCount >= evolvable) throw GameError(RESULT_CODE::ERROR_BAD_REQUEST, "the card is fully evolved");
    if (f.level < f.maxLevel) throw GameError(RESULT_CODE::ERROR_BAD_REQUEST, "the card is below its maximum level");
    const std::int32_t next = f.evolveCount + 1;
    const auto step = g.evolves.find({f.row->rarity, next});
    if (step == g.evolves.end()) throw GameError(RESULT_CODE::ERROR_BAD_REQUEST, "no evolve step " + std::to_string(next) + " for " + f.row->rarity);
    std::map<std::string, std::int64_t> given;
    std::vector<std::uint32_t> seen;
    for (const auto& m : in.material_item_list) {
      const auto item = g.items.find(m.master_item_id);
      if (item == g.items.end()) throw GameError(RESULT_CODE::ERROR_ITEM_NOT_FOUND, "item " + std::to_string(m.master_item_id));
      if (m.amount <= 0) throw GameError(RESULT_CODE::ERROR_BAD_REQUEST, "a material amount below 1");
      if (std::find(seen.begin(), seen.end(), m.master_item_id) != seen.end())
        throw GameError(RESULT_CODE::ERROR_BAD_REQUEST, "item " + std::to_string(m.master_item_id) + " named twice");
      seen.push_back(m.master_item_id);
      if (!GrowthItemFits(g, m.master_item_id, card, f))
        throw GameError(RESULT_CODE::ERROR_ITEM_UNKNOWN_EFFECT, "item " + std::to_string(m.master_item_id) + " does not fit the card");
      given[item->second.effectType] += m.amount;
    }
    std::map<std::string, std::int64_t> needed;
    for (const auto& a : g.amounts)
      if (a.rarity == f.row->rarity && a.evolveCount == next) needed[a.effectType] += a.amount;
    if (given != needed) throw GameError(RESULT_CODE::ERROR_ITEM_SHORTAGE, "the materials do not match the evolve step");
    SpendCoins(c, step->second.price);
    TakeMaterials(c, in.material_item_list);
    const auto itemWay = static_cast<std::int32_t>(Tarsk::EVOLVE_TYPE::ITEM);
    const auto way = std::find_if(card.evolve.begin(), card.evolve.end(), [&](const PD::EvolveInfo& e) { return e.type == itemWay; });
    if (way == card.evolve.end())
      card.evolve.push_back({itemWay, 1});
    else
      ++way->count;
    Tarsk::RecvCardEvolveRData out;
    out.card = card;
    out.clear_mission_ids = Count(c, "CARD_EVOLVE_COUNT", 1);
    return out;
  });
}

}  // namespace Testing::Game
