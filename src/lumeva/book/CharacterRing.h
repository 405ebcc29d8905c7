#pragma once
// The ring of members the character page walks with its arrows and flicks: every available
// character row in table order, the last joined to the first. The walk skips the members the
// caller names and never goes round more than once: when every other member is skipped it
// stays where it is.

#include <cstdint>
#include <functional>
#include <vector>

#include "tarsk/masterdata/GameMstTable.h"
#include "tarsk/mst/cards/CharacterMstTable.h"

namespace Lumeva::Scripts::MemberIllustrate {

class CharacterRing {
 public:
  using Row = Tarsk::MstPtr<Tarsk::CharacterMst>;
  using Skip = std::function<bool(std::uint32_t characterId)>;

  // From the character table: its available rows in table order.
  static CharacterRing FromTable();
  explicit CharacterRing(std::vector<Row> rows = {}) : m_Rows(std::move(rows)) {}

  // Puts the position on `member`. A member that is not in the ring is shown as it is and
  // the walk from it starts at the first (next) or the last (previous) node.
  void SetCurrent(Row member);
  const Row& Current() const { return m_Current; }
  // Moves one node on (wrapping), again while `skip` holds, and returns the member shown.
  const Row& Move(bool isNext, const Skip& skip);

  const std::vector<Row>& Rows() const { return m_Rows; }
  int Index() const { return m_Index; }

 private:
  std::vector<Row> m_Rows;
  Row m_Current;
  int m_Index = -1;
};

}  // namespace Lumeva::Scripts::MemberIllustrate
