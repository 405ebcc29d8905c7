#pragma once
// Bingo: sheets of 3 x 3 mission cells played in order of their level; a full row, column or
// diagonal of cleared cells is a bingo that earns the sheet's next reward.

#include <array>
#include <cstdint>
#include <memory>
#include <set>
#include <span>
#include <utility>
#include <vector>

#include "tarsk/enums/LIVE_LEVEL.h"
#include "tarsk/masterdata/GameMstTable.h"
#include "tarsk/mst/home/IBingoRewardSettingMst.h"
#include "tarsk/mst/home/IRewardMst.h"
#include "tarsk/mst/home/MissionMstTable.h"

namespace Tarsk {

// (bingo id, progress) of one cell.
using BingoProgress = std::pair<std::uint32_t, std::int32_t>;

class BingoCellData {
 public:
  BingoCellData(std::uint32_t bingoId, std::uint32_t sheetLevel, std::uint32_t cellNumber, std::uint32_t missionId);
  virtual ~BingoCellData() = default;

  std::uint32_t BingoId() const { return m_BingoId; }
  std::uint32_t SheetLevel() const { return m_SheetLevel; }
  std::uint32_t CellNumber() const { return m_CellNumber; }
  // None when the mission row is missing; the cell then needs progress 0.
  const MstPtr<Tarsk::MissionMst>& MissionMst() const { return m_MissionMst; }
  std::int32_t CurrentProgress = 0;
  std::int32_t TotalProgress() const { return m_TotalProgress; }
  std::uint32_t LiveId() const { return m_LiveId; }
  LIVE_LEVEL LiveLevel() const { return m_LiveLevel; }
  bool IsCleared() const { return CurrentProgress >= m_TotalProgress; }
  void SetProgress(std::int32_t progress) { CurrentProgress = progress; }

  virtual std::vector<MstPtr<IRewardMst>> RewardMstListOnAccomplish() const = 0;

 private:
  std::uint32_t m_BingoId;
  std::uint32_t m_SheetLevel;
  std::uint32_t m_CellNumber;
  MstPtr<Tarsk::MissionMst> m_MissionMst;
  std::int32_t m_TotalProgress = 0;
  std::uint32_t m_LiveId = 0;
  LIVE_LEVEL m_LiveLevel = LIVE_LEVEL::NONE;
};

class BingoSheetData {
 public:
  static constexpr std::uint32_t TOTAL_CELL_COUNT = 9;
  static constexpr std::uint32_t CELL_LINE_COUNT = 3;
  using Line = std::array<std::uint32_t, CELL_LINE_COUNT>;
  static constexpr std::array<Line, 8> BingoLineTable{{
      {1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {1, 4, 7}, {2, 5, 8}, {3, 6, 9}, {1, 5, 9}, {3, 5, 7}}};

  explicit BingoSheetData(std::uint32_t sheetLevel) : m_SheetLevel(sheetLevel) {}
  virtual ~BingoSheetData() = default;

  std::uint32_t SheetLevel() const { return m_SheetLevel; }
  const std::vector<std::shared_ptr<BingoCellData>>& BingoCellDataList() const { return m_CellList; }
  // Index 0: the sheet's completion reward; index k: the reward of the k-th bingo.
  const std::vector<MstPtr<IBingoRewardSettingMst>>& BingoRewardSettingMstList() const { return m_RewardSettingList; }

  std::int32_t InProcessEventBingoRewardNumber = 1;
  MstPtr<IBingoRewardSettingMst> InProcessBingoRewardSettingMst;
  MstPtr<IBingoRewardSettingMst> BingoRewardSettingMstOnAccomplish;
  bool IsCleared = false;

  void SetProgress(std::span<const BingoProgress> progressList);
  // Completed lines; a missing cell counts as not cleared.
  int CountBingo() const;
  // Whether the first listed cell completes a line with the others; false for an empty list.
  bool IsBingo(std::span<const std::uint32_t> clearedCellNumberList) const;
  bool IsBingo(const std::vector<std::shared_ptr<BingoCellData>>& cellList) const;
  int CountAccomplishedCell() const;
  std::vector<std::uint32_t> CreateAccomplishedCellNumberList() const;
  // Cells that would complete a line in which two cells are cleared.
  std::set<std::uint32_t> CreateReachCellNumberList() const;

 protected:
  std::vector<std::shared_ptr<BingoCellData>> m_CellList;
  std::vector<MstPtr<IBingoRewardSettingMst>> m_RewardSettingList;

 private:
  bool IsCellCleared(std::uint32_t cellNumber) const;
  std::uint32_t m_SheetLevel;
};

class BingoData {
 public:
  virtual ~BingoData() = default;

  std::shared_ptr<BingoSheetData> InProcessSheetData;
  std::uint32_t InProcessSheetLevel = 1;
  bool IsCleared = false;

  virtual const std::vector<std::shared_ptr<BingoSheetData>>& BingoSheetDataList() const = 0;
  virtual std::uint32_t MaxSheetLevel() const = 0;
  virtual MstPtr<IBingoRewardSettingMst> BingoRewardSettingMstOnAccomplish() const = 0;

  // Every sheet receives the progress; the first uncleared sheet (else the last) is in process.
  void SetProgress(std::span<const BingoProgress> progressList);
};

// Display order of reward settings: 1, 2, ... and the completion reward (number 0) last.
struct BingoRewardComparer {
  static int Compare(const IBingoRewardSettingMst& x, const IBingoRewardSettingMst& y);
  bool operator()(const IBingoRewardSettingMst& x, const IBingoRewardSettingMst& y) const { return Compare(x, y) < 0; }
  template <class P>
  bool operator()(const P& x, const P& y) const { return Compare(*x, *y) < 0; }
};

}  // namespace Tarsk
