#pragma once
// The rules of level practice and skill practice: which practice items are listed and in what
// order, what each is worth for the card, the counts the recommend and maximum-use buttons
// choose, the experience panel's numbers for a choice, and the gauge count that runs after
// the server accepted it. Experience and coin sums are 64-bit, so large stacks of large
// items cannot wrap.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tarsk/data/model/CardData.h"
#include "tarsk/data/model/ItemData.h"
#include "tarsk/records/ProtocolData.h"

namespace Lumeva::Growth {

enum class PracticeKind { Level, Skill };

// One listed practice item, with what it is worth for the shown card.
struct PracticeItem {
  std::shared_ptr<const Tarsk::ItemData> item;
  std::uint32_t itemId = 0;
  std::int64_t held = 0;
  std::int64_t value = 0;      // GetEffectValue: the extra value for a card the item is not for
  std::int64_t baseValue = 0;  // EffectValue
  std::int64_t price = 0;
  bool otherChara = false;     // skill practice: an item for another character
};

// The held practice items of the kind (amount above 0), the card's own first (type for level
// practice, character for skill practice), then by ascending item id.
std::vector<PracticeItem> ListPracticeItems(PracticeKind kind, const Tarsk::CardData* card,
                                            const std::vector<std::shared_ptr<const Tarsk::ItemData>>& owned);

// A level curve as (level, exp) in table order.
using Curve = std::vector<std::pair<std::int32_t, std::int64_t>>;
Curve LevelCurve(std::uint32_t cardLevelId);
Curve SkillCurve(std::uint32_t skillLevelId);
// The exp of `level` in the curve; none when the curve has no such row.
std::optional<std::int64_t> ExpOfLevel(const Curve& curve, std::int32_t level);

// The experience a choice brings: sum of count x value.
std::int64_t ChosenExp(const std::vector<PracticeItem>& items, const std::vector<std::int64_t>& counts);
// The coins a choice costs: sum of count x price.
std::int64_t ChosenCoins(const std::vector<PracticeItem>& items, const std::vector<std::int64_t>& counts);

// Recommend: counts that bring `need` experience at the least, from the last row to the
// first and within the coins owned. Level practice counts every row at its base value; skill
// practice leaves items for another character out. Returns the counts and the gain.
std::pair<std::vector<std::int64_t>, std::int64_t> RecommendCounts(PracticeKind kind, const std::vector<PracticeItem>& items,
                                                                   std::int64_t need, std::int64_t coins);
// Maximum use of row `index`: enough of it to reach `target` from `ownExp` with the other rows,
// at most the held amount; coins are not considered.
std::int64_t MaxUseCount(const std::vector<PracticeItem>& items, const std::vector<std::int64_t>& counts, std::size_t index,
                         std::int64_t target, std::int64_t ownExp);

// The level reached from `level` with `total` experience, not beyond `maxLevel`.
std::int32_t LevelAfter(const Curve& curve, std::int32_t level, std::int32_t maxLevel, std::int64_t total);

// What the experience (or skill) panel shows for a choice.
struct ExpPanelState {
  std::int32_t level = 0;       // the level shown: the level after the gain
  std::int32_t maxLevel = 0;
  std::int64_t progress = 0;    // exp inside the level reached
  std::int64_t span = 1;        // exp the level reached spans (never 0)
  std::int64_t remaining = 0;   // exp still missing to the next level
  float gauge = 0.0f;           // progress / span, 1 at the maximum
  bool isMaxLevel = false;
  bool isLevelUp = false;
};
ExpPanelState LevelPanel(const Tarsk::CardData& card, std::int64_t getExp);
ExpPanelState SkillPanel(const Tarsk::CardData& card, std::int64_t getExp);

// The gauge count after a reinforcement: one segment of `fullTime` seconds per level, the last
// one ending where the gain runs out or at the maximum level. Exps are whole numbers, so the
// end of a segment is met exactly.
class GaugeCount {
 public:
  struct Shown {
    std::int32_t beforeLevel = 0;
    std::int32_t level = 0;
    std::int32_t maxLevel = 0;
    std::int64_t addExp = 0;     // exp inside the level shown
    std::int64_t levelSpan = 0;  // exp the level shown spans
  };

  void Init(Curve curve, std::int32_t maxLevel, std::int32_t beforeLevel, std::int64_t beforeExp, std::int64_t getExp,
            float fullTime);
  // Advances by `dt` seconds; returns the levels newly reached (each plays the level-up cues).
  std::int32_t Step(float dt);
  // Jumps to the end of the current level's segment and ends the count.
  void Skip() { m_Skip = true; }
  bool IsEnded() const { return m_Ended; }
  const Shown& State() const { return m_Shown; }
  std::int64_t CurrentExp() const { return m_Current; }
  std::int64_t TotalGetExp() const { return m_Total; }

 private:
  void Prepare(std::int64_t exp, std::int32_t level);
  std::int32_t LevelOf(std::int64_t exp) const;
  std::int32_t Show();

  Curve m_Curve;
  std::int32_t m_MaxLevel = 0;
  std::int32_t m_BeforeLevel = 0;
  std::int32_t m_Level = 0;
  std::int32_t m_Announced = 0;
  std::int64_t m_Left = 0;
  std::int64_t m_Total = 0;
  std::int64_t m_LevelStart = 0;
  std::int64_t m_LevelUpExp = 0;
  std::int64_t m_SegmentStart = 0;
  std::int64_t m_SegmentEnd = 0;
  std::int64_t m_Current = 0;
  float m_Time = 0.0f;
  float m_FullTime = 0.5f;
  bool m_Skip = false;
  bool m_Ended = true;
  Shown m_Shown;
};

// The materials of a choice: one entry per row with a count of 1 or more, in list order.
std::vector<Tarsk::ProtocolData::MaterialItem> MaterialsOf(const std::vector<PracticeItem>& items,
                                                           const std::vector<std::int64_t>& counts);

}  // namespace Lumeva::Growth
