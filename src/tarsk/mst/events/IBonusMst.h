#pragma once
// The interface of the card bonus rows: the event and card a bonus belongs to, and its two
// value lists indexed by the card's evolve count.

#include <cstdint>
#include <vector>

namespace Lumeva::Event::Bonus {

// The kind of card bonus: Point, a ratio over 10000 on event points; Item, an extra item amount.
enum class BonusType : std::int32_t { Point = 0, Item = 1 };

}  // namespace Lumeva::Event::Bonus

namespace Tarsk {

struct IBonusMst {
  virtual ~IBonusMst() = default;
  virtual std::uint32_t TargetId() const = 0;
  virtual std::uint32_t MasterEventId() const = 0;
  // The row's own list of that kind: Point the ratio list, Item the amount list; any other
  // value an empty list (one read-only empty list shared by every row: the reference stays
  // valid and no caller can change it, so no list needs making per call).
  virtual const std::vector<std::int32_t>& GetBonusList(Lumeva::Event::Bonus::BonusType bonus) const = 0;

 protected:
  static const std::vector<std::int32_t>& SelectBonusList(Lumeva::Event::Bonus::BonusType bonus,
                                                          const std::vector<std::int32_t>& ratios,
                                                          const std::vector<std::int32_t>& amounts);
};

}  // namespace Tarsk
