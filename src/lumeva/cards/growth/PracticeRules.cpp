/*
 * Turns the held items, a card and its level table into the numbers of a practice choice; only
 * GaugeCount keeps state between calls. Item rows and counts are parallel vectors matched by
 * index, so counts lose their meaning once the list is rebuilt in another order. ListPracticeItems
 * fixes what each row is worth, RecommendCounts and MaxUseCount choose counts for those rows, and
 * MaterialsOf turns the counts into request entries. The panels and GaugeCount read the same
 * curves; a GaugeCount needs Init first and then Step until IsEnded.
 */
#include "lumeva/cards/growth/PracticeRules.h"

#include <algorithm>

#include "tarsk/mst/cards/CardLevelMstTable.h"
#include "tarsk/mst/cards/CardSkillLevelMstTable.h"

namespace Lumeva::Growth {

// Without a card `own` stays 0: level practice then gives every item that has a condition its
// extra value, while skill practice keeps the base value. A condition of 0 ties the item to no
// card, so it counts at its base value.
std::vector<PracticeItem> ListPracticeItems(PracticeKind kind, const Tarsk::CardData* card,
                                            const std::vector<std::shared_ptr<const Tarsk::ItemData>>& owned) {
  const auto effect = kind == PracticeKind::Level ? Tarsk::ITEM_EFFECT_TYPE::OBTAIN_CARD_EXP : Tarsk::ITEM_EFFECT_TYPE::OBTAIN_CARD_SKILL_EXP;
  std::uint32_t own = 0;
  if (card) own = kind == PracticeKind::Level ? static_cast<std::uint32_t>(card->CardType()) : card->CharacterId();
  std::vector<PracticeItem> items;
  for (const auto& data : owned) {
    if (!data || !data->ItemMst() || data->ItemEffectType() != effect || data->Amount() <= 0) continue;
    PracticeItem row;
    row.item = data;
    row.itemId = data->ItemId();
    row.held = data->Amount();
    row.baseValue = data->EffectValue();
    row.price = data->ItemMst()->Price();
    const std::uint32_t condition = data->EffectConditionValue();
    // Level practice: an item for another card type; skill practice: for another character
    // (only with a card shown).
    const bool other = condition != 0 && condition != own && (kind == PracticeKind::Level || card != nullptr);
    row.otherChara = kind == PracticeKind::Skill && other;
    row.value = other ? data->ExtraEffectValue() : data->EffectValue();
    items.push_back(std::move(row));
  }
  // Only an exact match with `own` moves a row to the front, so with a nonzero `own` the items
  // without a condition stand among the others. RecommendCounts starts at the last row, so
  // changing this order also changes which items it uses first.
  std::stable_sort(items.begin(), items.end(), [own](const PracticeItem& a, const PracticeItem& b) {
    const bool aOwn = a.item->EffectConditionValue() == own;
    const bool bOwn = b.item->EffectConditionValue() == own;
    if (aOwn != bOwn) return aOwn;
    return a.itemId < b.itemId;
  });
  return items;
}

// Rows keep the table's order and are not sorted here, though LevelAfter needs rising exps. An
// unknown id gives an empty curve.
Curve LevelCurve(std::uint32_t cardLevelId) {
  Curve curve;
  for (const auto& row : Tarsk::CardLevelMstTable::Items())
    if (row->Id() == cardLevelId) curve.emplace_back(row->Level(), row->Exp());
  return curve;
}

Curve SkillCurve(std::uint32_t skillLevelId) {
  Curve curve;
  for (const auto& row : Tarsk::CardSkillLevelMstTable::Items())
    if (row->Id() == skillLevelId) curve.emplace_back(row->Level(), row->Exp());
  return curve;
}

std::optional<std::int64_t> ExpOfLevel(const Curve& curve, std::int32_t level) {
  for (const auto& [l, exp] : curve)
    if (l == level) return exp;
  return std::nullopt;
}

// Runs to the end of the shorter vector, so a row without a count adds nothing.
std::int64_t ChosenExp(const std::vector<PracticeItem>& items, const std::vector<std::int64_t>& counts) {
  std::int64_t total = 0;
  for (std::size_t i = 0; i < items.size() && i < counts.size(); ++i) total += counts[i] * items[i].value;
  return total;
}

std::int64_t ChosenCoins(const std::vector<PracticeItem>& items, const std::vector<std::int64_t>& counts) {
  std::int64_t total = 0;
  for (std::size_t i = 0; i < items.size() && i < counts.size(); ++i) total += counts[i] * items[i].price;
  return total;
}

// Works greedily from the last row: a row that cannot meet the need is taken as far as stock and
// coins allow, and the first one that can gives only what is needed. Rows of 5 x 10 and 3 x 100
// with a need of 250 give 2 of the large, then 5 of the small.
std::pair<std::vector<std::int64_t>, std::int64_t> RecommendCounts(PracticeKind kind, const std::vector<PracticeItem>& items,
                                                                   std::int64_t need, std::int64_t coins) {
  std::vector<std::int64_t> counts(items.size(), 0);
  if (need <= 0 || items.empty()) return {counts, 0};
  const auto skipped = [kind](const PracticeItem& row) { return kind == PracticeKind::Skill && row.otherChara; };
  // stock[i]: what the rows before i could still bring.
  std::vector<std::int64_t> stock(items.size(), 0);
  for (std::size_t i = 1; i < items.size(); ++i)
    stock[i] = stock[i - 1] + (skipped(items[i - 1]) ? 0 : items[i - 1].held * items[i - 1].baseValue);
  std::int64_t gained = 0, spent = 0;
  // The index is unsigned, so it is tested before the decrement: the body sees the last index down
  // to 0, and the loop still ends.
  for (std::size_t k = items.size(); k-- > 0;) {
    const PracticeItem& row = items[k];
    if (skipped(row)) continue;
    const std::int64_t v = row.baseValue;
    const std::int64_t p = row.price;
    std::int64_t h = row.held;
    // With 110 coins and 3 items at 100 each, the 300 is too much and h drops to 110 / 100 = 1. A
    // price of 0 skips this step, which also keeps the division defined.
    if (p > 0 && spent + p * row.held > coins) h = std::max<std::int64_t>(0, (coins - spent) / p);
    if (gained + h * v < need) {
      counts[k] = h;
      gained += h * v;
      spent += h * p;
      continue;
    }
    // From here h items are enough for the rest, so n stays within h even when it is rounded up.
    const std::int64_t r = need - gained;
    std::int64_t n = v > 0 ? r / v : 0;
    // One more is taken only if the earlier rows cannot bring the remainder: with 250 left and v =
    // 100 the remainder is 50, so a stock of 40 gives n = 3 and a stock of 50 gives n = 2.
    if (v > 0 && r % v >= 1 && stock[k] < r - n * v) ++n;
    counts[k] = n;
    gained += n * v;
    if (gained >= need) break;
    spent += n * p;
  }
  return {counts, gained};
}

std::int64_t MaxUseCount(const std::vector<PracticeItem>& items, const std::vector<std::int64_t>& counts, std::size_t index,
                         std::int64_t target, std::int64_t ownExp) {
  if (index >= items.size()) return 0;
  std::vector<std::int64_t> others = counts;
  others.resize(items.size(), 0);
  // The row's own count is cleared, so the result replaces that count and is not added to it.
  others[index] = 0;
  const std::int64_t remaining = std::max<std::int64_t>(0, target - ownExp - ChosenExp(items, others));
  const std::int64_t v = items[index].value;
  if (v <= 0) return 0;
  std::int64_t n = remaining / v;
  // Rounding up may pass the target: 250 left at 100 each gives 3 items and 300 exp.
  if (remaining % v != 0) ++n;
  return std::min(n, items[index].held);
}

// The first row out of reach ends the search, so exps must rise along the curve. A level already
// above maxLevel is returned unchanged, which is why the last line takes the larger of the two as
// its limit.
std::int32_t LevelAfter(const Curve& curve, std::int32_t level, std::int32_t maxLevel, std::int64_t total) {
  std::int32_t after = level;
  for (const auto& [l, exp] : curve) {
    if (exp > total || after >= maxLevel) break;
    after = std::max(after, l);
  }
  return std::min(after, std::max(level, maxLevel));
}

namespace {

// With the curve 1:0, 2:100, 3:300, a maximum of 3 and 50 exp at level 1, a gain of 100 makes 150
// in total: level 2, progress 50 of a span of 200, 150 remaining, gauge 0.25.
ExpPanelState PracticePanelOf(const Curve& curve, std::int32_t level, std::int32_t maxLevel, std::int64_t totalExp, std::int64_t getExp) {
  ExpPanelState s;
  s.level = level;
  s.maxLevel = maxLevel;
  if (level < maxLevel) {
    const std::int64_t total = totalExp + getExp;
    const std::int32_t after = LevelAfter(curve, level, maxLevel, total);
    s.level = after;
    if (after < maxLevel) {
      const std::int64_t cur = ExpOfLevel(curve, after).value_or(0);
      // If the curve has no next row, next is 0; remaining then becomes 0 and span 1, so the gauge
      // division stays defined.
      const std::int64_t next = ExpOfLevel(curve, after + 1).value_or(0);
      s.remaining = std::max<std::int64_t>(0, next - total);
      // A level row whose exp equals the next one's spans nothing: count it as one, not 0.
      s.span = std::max<std::int64_t>(1, next - cur);
      s.progress = std::clamp<std::int64_t>(total - cur, 0, s.span);
      s.gauge = static_cast<float>(static_cast<double>(s.progress) / static_cast<double>(s.span));
    } else {
      s.isMaxLevel = true;
    }
    s.isLevelUp = after > level;
  } else {
    s.isMaxLevel = true;
  }
  if (s.isMaxLevel) {
    s.remaining = 0;
    s.progress = 0;
    s.gauge = 1.0f;
  }
  return s;
}

}  // namespace

ExpPanelState LevelPanel(const Tarsk::CardData& card, std::int64_t getExp) {
  return PracticePanelOf(LevelCurve(card.LevelId()), card.Level(), card.MaxLevel(), card.TotalExp(), getExp);
}

// The number of rows serves as the maximum level, which presumes one row for each level from 1
// without gaps.
ExpPanelState SkillPanel(const Tarsk::CardData& card, std::int64_t getExp) {
  const Curve curve = SkillCurve(card.SkillLevelId());
  return PracticePanelOf(curve, card.SkillLevel(), static_cast<std::int32_t>(curve.size()), card.SkillTotalExp(), getExp);
}

void GaugeCount::Init(Curve curve, std::int32_t maxLevel, std::int32_t beforeLevel, std::int64_t beforeExp, std::int64_t getExp,
                      float fullTime) {
  m_Curve = std::move(curve);
  m_MaxLevel = maxLevel;
  m_BeforeLevel = beforeLevel;
  m_Announced = beforeLevel;
  m_Left = m_Total = std::max<std::int64_t>(0, getExp);
  m_FullTime = fullTime > 0.0f ? fullTime : 0.5f;
  m_Skip = false;
  m_Ended = false;
  m_Level = LevelOf(beforeExp);
  // Prepare may return without setting these marks, so each starts at beforeExp and Show then has
  // an empty span, not values of an earlier count.
  m_Current = m_SegmentStart = m_SegmentEnd = m_LevelStart = m_LevelUpExp = beforeExp;
  Prepare(beforeExp, m_Level);
  Show();
  // A gain of 0 is over before any Step; a gain at the maximum level needs one Step to end.
  if (m_Left == 0) m_Ended = true;
}

// Takes the highest level whose exp is reached, so levels sharing an exp are passed together and
// no segment of zero length has to be played.
std::int32_t GaugeCount::LevelOf(std::int64_t exp) const {
  std::int32_t level = m_Curve.empty() ? 1 : m_Curve.front().first;
  for (const auto& [l, e] : m_Curve)
    if (e <= exp && l > level) level = l;
  return level;
}

// Sets up the segment from `exp` to the next level or to the end of the gain. It reads m_Left, so
// the part already counted must be taken off before the call.
void GaugeCount::Prepare(std::int64_t exp, std::int32_t level) {
  const auto start = ExpOfLevel(m_Curve, level);
  const auto next = ExpOfLevel(m_Curve, level + 1);
  if (level >= m_MaxLevel || !start || !next) {
    // Nothing left to count into: the maximum level, or a curve that ends early.
    if (level < m_MaxLevel) m_Left = 0;
    // The marks of the finished level stay: at the maximum, Show then displays that level as full,
    // for example 200 of 200.
    return;
  }
  m_LevelStart = *start;
  m_LevelUpExp = *next;
  m_Current = exp;
  m_SegmentStart = exp;
  m_SegmentEnd = std::min(m_LevelUpExp, m_Left + exp);
  m_Time = 0.0f;
}

// m_Announced remembers the highest level reported, so each level-up is returned once, however
// often this runs.
std::int32_t GaugeCount::Show() {
  std::int32_t ups = 0;
  if (m_Announced < m_Level) {
    ups = m_Level - m_Announced;
    m_Announced = m_Level;
  }
  m_Shown = {m_BeforeLevel, m_Level, m_MaxLevel, std::max<std::int64_t>(0, m_Current - m_LevelStart),
             std::max<std::int64_t>(0, m_LevelUpExp - m_LevelStart)};
  return ups;
}

// One call finishes at most one segment, and time beyond its end is dropped rather than carried
// over; a long frame therefore cannot swallow a level's animation.
std::int32_t GaugeCount::Step(float dt) {
  if (m_Ended) return 0;
  if (m_Skip) {
    m_Level = LevelOf(m_Current);
    Prepare(m_Current, m_Level);
    if (m_Level < m_MaxLevel) m_Current = m_SegmentEnd;
    m_Left = 0;
  } else if (m_Level < m_MaxLevel) {
    const float t = std::min(m_Time + std::max(0.0f, dt), m_FullTime);
    m_Time = t;
    if (t >= m_FullTime) {
      m_Current = m_SegmentEnd;
      m_Left -= m_SegmentEnd - m_SegmentStart;
      // Both sides are integers, so equality is reliable. A gain ending exactly on the threshold
      // still counts as reaching the level.
      if (m_Current == m_LevelUpExp) {
        m_Level = LevelOf(m_Current);
        Prepare(m_Current, m_Level);
      } else {
        m_Left = 0;  // the gain ran out inside this level
      }
    } else {
      const double rate = std::clamp(static_cast<double>(t) / static_cast<double>(m_FullTime), 0.0, 1.0);
      m_Current = m_SegmentStart + static_cast<std::int64_t>(static_cast<double>(m_SegmentEnd - m_SegmentStart) * rate);
    }
  } else {
    m_Left = 0;
  }
  const std::int32_t ups = Show();
  if (m_Left <= 0) m_Ended = true;
  return ups;
}

// Counts are cut to INT32_MAX because the entry holds a 32-bit amount. Rows with item id 0 are
// left out.
std::vector<Tarsk::ProtocolData::MaterialItem> MaterialsOf(const std::vector<PracticeItem>& items,
                                                           const std::vector<std::int64_t>& counts) {
  std::vector<Tarsk::ProtocolData::MaterialItem> materials;
  for (std::size_t i = 0; i < items.size() && i < counts.size(); ++i)
    if (counts[i] >= 1 && items[i].itemId != 0)
      materials.push_back({items[i].itemId, static_cast<std::int32_t>(std::min<std::int64_t>(counts[i], INT32_MAX))});
  return materials;
}

}  // namespace Lumeva::Growth
