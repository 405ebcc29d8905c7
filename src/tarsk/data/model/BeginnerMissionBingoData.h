/*
 * Specialises the generic bingo classes for beginner missions: the data object owns the sheets, a
 * sheet fills the cell and setting lists inherited from its base, and a cell adds its rewards. The
 * generic code reaches them through the virtual getters.
 */
#pragma once
// The beginner-mission bingo: sheets, cells and rewards from the beginner-mission rows.

#include <cstdint>
#include <memory>
#include <vector>

#include "tarsk/data/model/BingoData.h"
#include "tarsk/mst/home/BeginnerMissionMstTable.h"
#include "tarsk/mst/home/MissionRewardMstTable.h"

namespace Tarsk {

class BeginnerMissionBingoCellData final : public BingoCellData {
 public:
  explicit BeginnerMissionBingoCellData(MstPtr<Tarsk::BeginnerMissionMst> beginnerMissionMst);

  const MstPtr<Tarsk::BeginnerMissionMst>& BeginnerMissionMst() const { return m_BeginnerMissionMst; }
  // Builds a new list on each call, because a vector of concrete rows cannot be returned as a
  // vector of interface pointers.
  std::vector<MstPtr<IRewardMst>> RewardMstListOnAccomplish() const override;

 private:
  MstPtr<Tarsk::BeginnerMissionMst> m_BeginnerMissionMst;
  // Stays empty when the cell's mission or its reward rows are not found.
  std::vector<MstPtr<MissionRewardMst>> m_MissionRewardMstList;
};

class BeginnerMissionBingoSheetData final : public BingoSheetData {
 public:
  BeginnerMissionBingoSheetData(std::uint32_t beginnerMissionId, std::uint32_t sheetLevel);
  std::uint32_t BeginnerMissionId() const { return m_BeginnerMissionId; }

 private:
  std::uint32_t m_BeginnerMissionId;
};

class BeginnerMissionBingoData final : public BingoData {
 public:
  explicit BeginnerMissionBingoData(std::uint32_t beginnerMissionId);
  // An independent copy of the other's progress.
  BeginnerMissionBingoData(const BeginnerMissionBingoData& other);
  // Memberwise assignment would make both objects share the same sheets, so progress set on one
  // would show in the other.
  BeginnerMissionBingoData& operator=(const BeginnerMissionBingoData&) = delete;

  std::uint32_t BeginnerMissionId() const { return m_BeginnerMissionId; }
  const std::vector<std::shared_ptr<BingoSheetData>>& BingoSheetDataList() const override { return m_Sheets; }
  std::uint32_t MaxSheetLevel() const override { return m_MaxSheetLevel; }
  MstPtr<IBingoRewardSettingMst> BingoRewardSettingMstOnAccomplish() const override { return m_OnAccomplish; }

 private:
  std::uint32_t m_BeginnerMissionId;
  // In order of each level's first row; SetProgress takes the first uncleared one as the sheet in
  // process.
  std::vector<std::shared_ptr<BingoSheetData>> m_Sheets;
  std::uint32_t m_MaxSheetLevel = 0;
  // Null when no level's first setting row has Number 0.
  MstPtr<IBingoRewardSettingMst> m_OnAccomplish;
};

}  // namespace Tarsk
