/*
 * Builds the ring from the available character rows and moves a position over it. SetCurrent finds
 * the position by id, and Move continues from that index, storing index and member together.
 */
#include "lumeva/book/CharacterRing.h"

#include "tarsk/masterdata/IGameMstExtensions.h"

namespace Lumeva::Scripts::MemberIllustrate {

CharacterRing CharacterRing::FromTable() {
  std::vector<Row> rows;
  for (const auto& chara : Tarsk::CharacterMstTable::Items())
    if (Tarsk::IGameMstExtensions::IsAvailable(*chara)) rows.push_back(chara);
  return CharacterRing(std::move(rows));
}

void CharacterRing::SetCurrent(Row member) {
  m_Current = std::move(member);
  m_Index = -1;
  if (!m_Current) return;
  for (std::size_t i = 0; i < m_Rows.size(); ++i)
    if (m_Rows[i]->Id() == m_Current->Id()) {
      m_Index = static_cast<int>(i);
      return;
    }
}

const CharacterRing::Row& CharacterRing::Move(bool isNext, const Skip& skip) {
  const int count = static_cast<int>(m_Rows.size());
  if (count == 0) return m_Current;
  // The walk uses a local index, so a round in which every row is skipped leaves the stored
  // position untouched.
  int index = m_Index;
  // At most one full round: the start node itself is the last one tried.
  for (int step = 0; step < count; ++step) {
    // From index -1, next gives 0 and previous gives count - 1, which is 4 in a ring of five.
    if (isNext) index = index + 1 >= count ? 0 : index + 1;
    else index = index <= 0 ? count - 1 : index - 1;
    if (!skip || !skip(m_Rows[static_cast<std::size_t>(index)]->Id())) {
      m_Index = index;
      m_Current = m_Rows[static_cast<std::size_t>(index)];
      return m_Current;
    }
  }
  return m_Current;
}

}  // namespace Lumeva::Scripts::MemberIllustrate
