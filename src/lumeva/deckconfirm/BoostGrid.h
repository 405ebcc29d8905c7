#pragma once
// The boost dialog's grid: items 0 to 2 are the live boosts of the first three boost rows (in
// the table's order), items 3 to 5 auto boosts over the same rows. An item index and a boost
// value are different numbers (item 1 is the second row, whose value may be anything); the
// grid turns one into the other, so that a chosen item is stored as its row's value and a
// stored value selects its row's item.

#include <cstdint>
#include <optional>

namespace Lumeva::DeckConfirm {

struct BoostGrid {
  static constexpr int kRows = 3;
  static constexpr int kItems = 2 * kRows;

  static bool IsAutoItem(int item) { return item >= kRows; }
  static int RowOf(int item) { return item >= kRows ? item - kRows : item; }
  // The boost value of an item; none for an item outside the grid or without its row.
  static std::optional<std::int32_t> ValueOf(int item);
  // The item of a boost value, live or auto; none when no row of the grid has the value.
  static std::optional<int> ItemOf(std::int32_t value, bool isAuto);
};

// The stamina the boost dialog's summary shows: the held stamina, what the choice spends and
// what is left. An auto boost spends no stamina when auto play can be used.
struct BoostSummary {
  std::int32_t held = 0;
  std::int32_t use = 0;
  std::int32_t after = 0;
  bool autoInEffect = false;
  static BoostSummary Of(std::int32_t heldStamina, std::int32_t boostLp, bool isAuto, bool autoOk);
};

}  // namespace Lumeva::DeckConfirm
