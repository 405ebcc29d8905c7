#pragma once
// Release labels: the opening and closing time of every master row's label.

#include <cstdint>
#include <string>
#include <string_view>

#include "fenlow/time/GameTime.h"
#include "tarsk/masterdata/GameMstTable.h"

namespace Tarsk {

struct ReleaseLabelMst final : IGameMst {
  LUMEVA_MST_ROW(ReleaseLabelMst, "Tarsk.ReleaseLabelMst",
                 (std::uint32_t, Id, _id),
                 (std::string, Description, _description),
                 (std::uint32_t, ReleaseStatus, _releaseStatus),
                 (std::string, Scope, _scope),
                 (std::string, OpenedAtText, _openedAt),
                 (std::string, ClosedAtText, _closedAt));

  static constexpr std::string_view DATE_FORMAT = "{0}{1}";

  // The label row carries no label of its own.
  std::uint32_t MasterReleaseLabelId() const override { return 1; }
  // OpenedAt and ClosedAt from the texts, read as UTC; an unreadable text gives 0 (not set).
  void AfterParsed() override;

  const Fenlow::GameTime& OpenedAt() const { return m_OpenedAt; }
  const Fenlow::GameTime& ClosedAt() const { return m_ClosedAt; }

  // Within the open period now (both ends inclusive, an unset end open).
  bool IsAvailable() const;
  // The label has a closing time.
  bool IsTimeLimited() const;
  // The closing time is set and has passed.
  bool IsClosed() const;
  // The month and day of the closing time through the texts "Common_Month" and "Common_Day".
  std::string ToEndDateText() const;

 private:
  Fenlow::GameTime m_OpenedAt;
  Fenlow::GameTime m_ClosedAt;
};

class ReleaseLabelMstTable final : public GameMstTableBase<ReleaseLabelMstTable, ReleaseLabelMst, std::uint32_t> {
  LUMEVA_MST_TABLE(ReleaseLabelMstTable, "Mst/release_label");
  static std::uint32_t KeyOf(const ReleaseLabelMst& row) { return row.Id(); }

  // By label id; a label without a row is not available, not time-limited and closed.
  static bool IsAvailable(std::uint32_t releaseLabelId);
  static bool IsTimeLimited(std::uint32_t releaseLabelId);
  static bool IsClosed(std::uint32_t releaseLabelId);
};

}  // namespace Tarsk
