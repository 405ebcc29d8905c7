/*
 * Holds the bingo rules common to all bingo kinds: cells take their target from a mission, sheets
 * count completed lines, and the data object finds the sheet in process. Progress enters at
 * BingoData::SetProgress, which passes the whole list to each sheet; the sheet updates its cells
 * first and then derives its line count, next reward and cleared flag from them. The derived
 * fields are therefore only as fresh as the last SetProgress call.
 */
#include "tarsk/data/model/BingoData.h"

#include <algorithm>

namespace Tarsk {

namespace {

// A condition value the mission does not list reads as 0 instead of running past the end.
std::uint32_t ConditionValueAt(const MissionMst& mission, std::size_t index) {
  const auto& values = mission.ConditionValues();
  return index < values.size() ? values[index] : 0u;
}

}  // namespace

BingoCellData::BingoCellData(std::uint32_t bingoId, std::uint32_t sheetLevel, std::uint32_t cellNumber,
                             std::uint32_t missionId)
    : m_BingoId(bingoId), m_SheetLevel(sheetLevel), m_CellNumber(cellNumber), m_MissionMst(MissionMstTable::Get(missionId)) {
  // With an unknown mission id the cell keeps its default target, live and level.
  if (!m_MissionMst) return;
  m_TotalProgress = m_MissionMst->ConditionNumber();
  using T = MISSION_CONDITION_TYPE;
  switch (m_MissionMst->ConditionType()) {
    case T::LIVE_FULL_COMBO_LEVEL_COUNT:
      // This condition has no live, so its level sits in the first value; in the next group the
      // live comes first and the level second.
      m_LiveLevel = static_cast<LIVE_LEVEL>(ConditionValueAt(*m_MissionMst, 0));
      break;
    case T::LIVE_SCORE:
    case T::LIVE_CLEAR_TARGET_AND_LEVEL_COUNT:
    case T::LIVE_SCORE_COUNT:
    case T::LIVE_LIFE_COUNT:
    case T::LIVE_NOTES_JUDGEMENT_COUNT:
    case T::LIVE_COMBO_COUNT:
    case T::LIVE_FULL_COMBO_COUNT:
    case T::LIVE_CHARACTER_COUNT:
    case T::LIVE_CARD_TYPE_COUNT:
    case T::MULTI_LIVE_SCORE_RANK_COUNT:
      m_LiveId = ConditionValueAt(*m_MissionMst, 0);
      m_LiveLevel = static_cast<LIVE_LEVEL>(ConditionValueAt(*m_MissionMst, 1));
      break;
    case T::LIVE_CLEAR_ALL_LEVEL:
    case T::LIVE_CLEAR_FULL_COMBO_ALL_LEVEL:
    case T::LIVE_CLEAR_TARGET_COUNT:
    case T::LIVE_CLEAR_TARGET_CHARACTER_AND_LIVE_COUNT:
    case T::LIVE_CLEAR_TARGET_CARD_TYPE_AND_LIVE_COUNT:
      m_LiveId = ConditionValueAt(*m_MissionMst, 0);
      break;
    default:
      break;
  }
}

// Ids that match no cell of this sheet are skipped, which lets one list serve all sheets. Cells
// not named in the list keep their progress.
void BingoSheetData::SetProgress(std::span<const BingoProgress> progressList) {
  for (const auto& [bingoId, progress] : progressList) {
    const auto cell = std::find_if(m_CellList.begin(), m_CellList.end(),
                                   [id = bingoId](const auto& c) { return c->BingoId() == id; });
    if (cell != m_CellList.end()) (*cell)->SetProgress(progress);
  }
  const int count = CountBingo();
  InProcessEventBingoRewardNumber = count + 1;
  // Entry 0 of the settings is the reward for the whole sheet, so the next line's reward is at
  // count + 1. With 4 settings, 2 lines done select entry 3; 3 lines done give index 4, past the
  // end, hence null.
  const auto next = static_cast<std::size_t>(count) + 1;
  InProcessBingoRewardSettingMst = next < m_RewardSettingList.size() ? m_RewardSettingList[next] : nullptr;
  // all_of is true for an empty list, so the extra check keeps a sheet without cells from counting
  // as cleared.
  IsCleared = !m_CellList.empty() &&
              std::all_of(m_CellList.begin(), m_CellList.end(), [](const auto& c) { return c->IsCleared(); });
}

// The number is a 1-based position in the list, not compared with CellNumber(), so the cells must
// be stored in number order without gaps. Numbers outside the list count as not cleared.
bool BingoSheetData::IsCellCleared(std::uint32_t cellNumber) const {
  if (cellNumber < 1 || cellNumber > m_CellList.size()) return false;
  return m_CellList[cellNumber - 1]->IsCleared();
}

// A cell shared by two complete lines counts towards both.
int BingoSheetData::CountBingo() const {
  return static_cast<int>(std::count_if(BingoLineTable.begin(), BingoLineTable.end(), [this](const Line& line) {
    return std::all_of(line.begin(), line.end(), [this](std::uint32_t n) { return IsCellCleared(n); });
  }));
}

// Accepts only a complete line that contains the first number of the list. For 4, 1, 2, 3 a line
// of 1, 2, 3 does not count, as it lacks the 4; listing 1 first would accept it.
bool BingoSheetData::IsBingo(std::span<const std::uint32_t> clearedCellNumberList) const {
  std::vector<std::uint32_t> distinct;
  // Duplicates are dropped so that the size comparison below counts different cells.
  for (std::uint32_t n : clearedCellNumberList)
    if (std::find(distinct.begin(), distinct.end(), n) == distinct.end()) distinct.push_back(n);
  if (distinct.empty()) return false;
  const std::uint32_t head = distinct.front();
  const auto listed = [&](std::uint32_t n) { return std::find(distinct.begin(), distinct.end(), n) != distinct.end(); };
  return std::any_of(BingoLineTable.begin(), BingoLineTable.end(), [&](const Line& line) {
    return std::find(line.begin(), line.end(), head) != line.end() && line.size() <= distinct.size() &&
           std::all_of(line.begin(), line.end(), listed);
  });
}

bool BingoSheetData::IsBingo(const std::vector<std::shared_ptr<BingoCellData>>& cellList) const {
  std::vector<std::uint32_t> numbers;
  numbers.reserve(cellList.size());
  for (const auto& cell : cellList)
    if (cell) numbers.push_back(cell->CellNumber());
  return IsBingo(numbers);
}

int BingoSheetData::CountAccomplishedCell() const {
  return static_cast<int>(
      std::count_if(m_CellList.begin(), m_CellList.end(), [](const auto& c) { return c->IsCleared(); }));
}

std::vector<std::uint32_t> BingoSheetData::CreateAccomplishedCellNumberList() const {
  std::vector<std::uint32_t> numbers;
  for (const auto& cell : m_CellList)
    if (cell->IsCleared()) numbers.push_back(cell->CellNumber());
  return numbers;
}

std::set<std::uint32_t> BingoSheetData::CreateReachCellNumberList() const {
  const std::vector<std::uint32_t> cleared = CreateAccomplishedCellNumberList();
  const auto isCleared = [&](std::uint32_t n) { return std::find(cleared.begin(), cleared.end(), n) != cleared.end(); };
  std::set<std::uint32_t> reach;
  for (const Line& line : BingoLineTable) {
    if (std::count_if(line.begin(), line.end(), isCleared) != 2) continue;
    for (std::uint32_t n : line)
      if (!isCleared(n)) reach.insert(n);
  }
  return reach;
}

void BingoData::SetProgress(std::span<const BingoProgress> progressList) {
  const auto& sheets = BingoSheetDataList();
  std::shared_ptr<BingoSheetData> firstUncleared;
  // The loop does not stop at the first uncleared sheet, since later sheets need their progress
  // too.
  for (const auto& sheet : sheets) {
    sheet->SetProgress(progressList);
    if (!firstUncleared && !sheet->IsCleared) firstUncleared = sheet;
  }
  IsCleared = firstUncleared == nullptr;
  // Once all sheets are cleared the last one stays in process. Without sheets the pointer is null,
  // the level falls back to MaxSheetLevel() and the bingo counts as cleared.
  InProcessSheetData = firstUncleared ? firstUncleared : (sheets.empty() ? nullptr : sheets.back());
  InProcessSheetLevel = InProcessSheetData ? InProcessSheetData->SheetLevel() : MaxSheetLevel();
}

// Orders by number but puts 0, the reward for the whole sheet, last: 0, 2, 1 sorts to 1, 2, 0.
int BingoRewardComparer::Compare(const IBingoRewardSettingMst& x, const IBingoRewardSettingMst& y) {
  if (x.Number() == y.Number()) return 0;
  if (x.Number() == 0) return 1;
  if (y.Number() == 0) return -1;
  return x.Number() < y.Number() ? -1 : 1;
}

}  // namespace Tarsk
