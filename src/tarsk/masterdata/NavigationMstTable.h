/*
 * Declares three tables that join on the guide's string id: the guide itself, its conditions and
 * its pages. Guides and conditions have a key for lookup, while pages have none and are walked in
 * order. No code here enforces the join; SampleData_test.cpp checks that each sample condition and
 * page names an existing guide.
 */
#pragma once
// Once-only navigation guides: the guide, the conditions before it plays, its dialog pages.

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

#include "tarsk/enums/NAVIGATION_CONDITION_TYPE.h"
#include "tarsk/masterdata/GameMstTable.h"

namespace Tarsk {

struct NavigationMst final : IGameMst {
  LUMEVA_MST_ROW(NavigationMst, "Tarsk.NavigationMst",
                 (std::string, Id, _id),
                 (std::uint32_t, MasterScenarioId, _masterScenarioId),
                 (std::string, DialogTitle, _dialogTitle),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));
};

class NavigationMstTable final : public GameMstTableBase<NavigationMstTable, NavigationMst, std::string> {
  LUMEVA_MST_TABLE(NavigationMstTable, "Mst/navigation");
  // Returns a view, not a string, so use the result while the row is alive.
  static std::string_view KeyOf(const NavigationMst& row) { return row.Id(); }
};

struct NavigationConditionMst final : IGameMst {
  LUMEVA_MST_ROW(NavigationConditionMst, "Tarsk.NavigationConditionMst",
                 (std::string, MasterNavigationId, _masterNavigationId),
                 (NAVIGATION_CONDITION_TYPE, ConditionType, _conditionType),
                 (std::uint32_t, ConditionValue, _conditionValue),
                 (std::int32_t, ConditionNumber, _conditionNumber),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));
};

// One guide may have many conditions, so the guide's id alone cannot be the key.
class NavigationConditionMstTable final
    : public GameMstTableBase<NavigationConditionMstTable, NavigationConditionMst,
                              std::tuple<std::string, NAVIGATION_CONDITION_TYPE, std::uint32_t>> {
  LUMEVA_MST_TABLE(NavigationConditionMstTable, "Mst/navigation_condition");
  static auto KeyOf(const NavigationConditionMst& row) {
    // ConditionNumber is not part of the key. Two rows with the same guide, type and value, but
    // numbers 1 and 2, share a key, and a lookup gives the first.
    return std::make_tuple(row.MasterNavigationId(), row.ConditionType(), row.ConditionValue());
  }
};

struct NavigationDialogPageMst final : IGameMst {
  LUMEVA_MST_ROW(NavigationDialogPageMst, "Tarsk.NavigationDialogPageMst",
                 (std::string, MasterNavigationId, _masterNavigationId),
                 (std::string, SpriteName, _spriteName),
                 (std::string, Message, _message),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));
};

// A list-only table: every page in file order.
class NavigationDialogPageMstTable final : public GameMstTableBase<NavigationDialogPageMstTable, NavigationDialogPageMst> {
  // The base gets no key type, so no KeyOf is needed and several pages can carry the same
  // MasterNavigationId.
  LUMEVA_MST_TABLE(NavigationDialogPageMstTable, "Mst/navigation_dialog_page");
};

}  // namespace Tarsk
