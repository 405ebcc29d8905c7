/*
 * Builds the bingo from master rows: the data object collects the distinct levels of one mission
 * id, makes a sheet per level, and each sheet makes a cell per matching row. Reward settings are
 * picked by the same id and level. Progress is not read here; it arrives later through
 * SetProgress, which the copy constructor also uses to carry over the other object's state.
 */
#include "tarsk/data/model/BeginnerMissionBingoData.h"

#include <algorithm>

#include "tarsk/mst/home/BeginnerMissionRewardSettingMstTable.h"

namespace Tarsk {

// The row must not be null, as the base initialiser reads it. Bases are initialised before
// members, so those reads finish before the row is moved into its field.
BeginnerMissionBingoCellData::BeginnerMissionBingoCellData(MstPtr<Tarsk::BeginnerMissionMst> beginnerMissionMst)
    : BingoCellData(beginnerMissionMst->BingoId(), beginnerMissionMst->Level(), beginnerMissionMst->Number(),
                    beginnerMissionMst->MasterMissionId()),
      m_BeginnerMissionMst(std::move(beginnerMissionMst)) {
  if (!MissionMst()) return;
  const std::uint32_t rewardId = MissionMst()->MasterMissionRewardId();
  // Several reward rows may share one id, so the whole table is scanned and each match is kept.
  for (const auto& row : MissionRewardMstTable::Items())
    if (row->Id() == rewardId) m_MissionRewardMstList.push_back(row);
}

std::vector<MstPtr<IRewardMst>> BeginnerMissionBingoCellData::RewardMstListOnAccomplish() const {
  return {m_MissionRewardMstList.begin(), m_MissionRewardMstList.end()};
}

BeginnerMissionBingoSheetData::BeginnerMissionBingoSheetData(std::uint32_t beginnerMissionId, std::uint32_t sheetLevel)
    : BingoSheetData(sheetLevel), m_BeginnerMissionId(beginnerMissionId) {
  // Cells keep table order, and the base class finds cell n at position n - 1, so a level's rows
  // must be listed by ascending number from 1.
  for (const auto& row : BeginnerMissionMstTable::Items())
    if (row->Id() == beginnerMissionId && row->Level() == sheetLevel)
      m_CellList.push_back(std::make_shared<BeginnerMissionBingoCellData>(row));
  for (const auto& row : BeginnerMissionRewardSettingMstTable::Items())
    if (row->MasterBeginnerMissionId() == beginnerMissionId && row->Level() == sheetLevel)
      m_RewardSettingList.push_back(row);
  // Without settings a default-constructed row stands in, so the pointer is not null after
  // construction.
  BingoRewardSettingMstOnAccomplish = m_RewardSettingList.empty()
                                          ? std::make_shared<const BeginnerMissionRewardSettingMst>()
                                          : m_RewardSettingList.front();
}

BeginnerMissionBingoData::BeginnerMissionBingoData(std::uint32_t beginnerMissionId)
    : m_BeginnerMissionId(beginnerMissionId) {
  // Levels are kept in order of first appearance and level 0 is skipped: rows with levels 1, 1, 2,
  // 0, 2 give sheets 1 and 2.
  std::vector<std::uint32_t> levels;
  for (const auto& row : BeginnerMissionMstTable::Items())
    if (row->Id() == beginnerMissionId && row->Level() != 0 &&
        std::find(levels.begin(), levels.end(), row->Level()) == levels.end())
      levels.push_back(row->Level());
  for (std::uint32_t level : levels)
    m_Sheets.push_back(std::make_shared<BeginnerMissionBingoSheetData>(beginnerMissionId, level));
  // Takes the last sheet's level without comparing, so it is the highest only when the rows list
  // levels in ascending order.
  m_MaxSheetLevel = m_Sheets.empty() ? 0 : m_Sheets.back()->SheetLevel();
  InProcessSheetData = m_Sheets.empty() ? nullptr : m_Sheets.front();
  InProcessSheetLevel = InProcessSheetData ? InProcessSheetData->SheetLevel() : m_MaxSheetLevel;

  // Only the first setting row of each level is a candidate: a row with Number 0 that follows
  // another row of its level is passed over.
  std::vector<std::uint32_t> rewardLevels;
  for (const auto& row : BeginnerMissionRewardSettingMstTable::Items()) {
    if (row->MasterBeginnerMissionId() != beginnerMissionId) continue;
    if (std::find(rewardLevels.begin(), rewardLevels.end(), row->Level()) != rewardLevels.end()) continue;
    rewardLevels.push_back(row->Level());
    if (!m_OnAccomplish && row->Number() == 0) m_OnAccomplish = row;
  }
}

// Rebuilds sheets and cells from the tables instead of copying pointers, then replays each cell's
// progress, which also recomputes the cleared flags and the sheet in process.
BeginnerMissionBingoData::BeginnerMissionBingoData(const BeginnerMissionBingoData& other)
    : BeginnerMissionBingoData(other.m_BeginnerMissionId) {
  std::vector<BingoProgress> progress;
  for (const auto& sheet : other.m_Sheets)
    for (const auto& cell : sheet->BingoCellDataList()) progress.emplace_back(cell->BingoId(), cell->CurrentProgress);
  SetProgress(progress);
}

}  // namespace Tarsk
