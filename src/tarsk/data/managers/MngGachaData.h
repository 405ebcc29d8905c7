#pragma once
// The gacha offers built from the lottery rows, with the server's draw counters; the offers the
// tutorial may show; draws with their results for the result screen, and the missions draws
// cleared for the automatic notices.

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "fenlow/collections/ListDictionary.h"
#include "system/Delegate.h"
#include "tarsk/enums/RESULT_CODE.h"
#include "tarsk/data/managers/ManagerSupport.h"
#include "tarsk/data/model/GachaData.h"
#include "tarsk/data/model/GachaItemData.h"
#include "tarsk/records/ProtocolData.h"

namespace Tarsk {

class MngGachaData {
 public:
  using GachaDataPtr = std::shared_ptr<IGachaData>;

  // Every offer of the main table, in master order.
  static Fenlow::Collections::ReadOnlyListView<GachaDataPtr> List();
  // The available offers of the tutorial table while the tutorial runs, else of the main table.
  static std::vector<GachaDataPtr> AvailableList();
  static const std::vector<std::shared_ptr<IGachaResultData>>& ResultList();
  static const std::vector<ProtocolData::LotteryDrawCount>& DrawCountList();
  // The offer exists, is not finished and is available.
  static bool IsRunnable(std::uint32_t gachaId);
  // An available offer of category 2 whose first price has a daily limit not used up yet.
  static bool DailyGachaIsPossible();

  // The lottery list of the answer reaches the tables before onCompleted runs.
  static void SendGetGachaList(System::Action<> onCompleted, System::Action<RESULT_CODE> onError = nullptr);
  // On success: the results and draw counts of the answer, one run counted on the offer, its
  // cleared missions kept; then onCompleted with the answer's code.
  static void SendGachaDraw(std::uint32_t gachaId, std::uint32_t gachaPriceNumber, std::uint64_t itemId,
                            System::Action<RESULT_CODE> onCompleted, System::Action<RESULT_CODE> onError = nullptr);
  // The same for `runCount` draws of a box offer (no item is sent).
  static void SendBoxGachaDraw(std::uint32_t gachaId, std::uint32_t gachaPriceNumber, std::int32_t runCount,
                               std::uint64_t itemId, System::Action<> onComplete, System::Action<RESULT_CODE> onError = nullptr);
  static void SendGachaReset(std::uint32_t gachaId, System::Action<> onComplete, System::Action<RESULT_CODE> onError = nullptr);
  // Hands the missions of the draws since the last run to the automatic notice queue.
  static void RunGachaMissionNotice();

  static void SetLotteryDatas(const std::vector<ProtocolData::Lottery>& lotteryDatas);
  static void SetTutorialLotteryDatas(const std::vector<ProtocolData::Lottery>& lotteryDatas);
  static void UpdateCurrentRun(std::uint32_t gachaId, std::uint32_t priceNumber);
  static void SetLotteryResult(std::span<const ProtocolData::LotteryItem> lotteryItemList,
                               std::span<const ProtocolData::LotteryDrawCount> drawCountList);

  // One offer per lottery row that is not closed, in master order.
  static void CreateWithMst();
  // Empties both tables and both result lists; the cleared missions stay.
  static void Init();
};

}  // namespace Tarsk
