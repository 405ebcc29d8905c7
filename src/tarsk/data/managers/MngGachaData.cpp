// lumeva: compile alone (its file-local names would clash with another file's in a batch)
#include "tarsk/data/managers/MngGachaData.h"

#include "system/Statics.h"
#include "tarsk/data/managers/TutorialState.h"
#include "tarsk/records/recv/RecvLotteryDrawR.h"
#include "tarsk/records/recv/RecvLotteryGetR.h"
#include "tarsk/records/recv/RecvLotteryResetR.h"
#include "tarsk/records/recv/RecvTutorialLotteryGetR.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/masterdata/IGameMstExtensions.h"
#include "tarsk/mst/gacha/LotteryTables.h"
#include "tarsk/network/Protocol.h"

namespace Tarsk {
namespace {

using GachaTable = Fenlow::ListDictionary<std::uint32_t, MngGachaData::GachaDataPtr>;

// Both tables hold shared pointers, and the tutorial table points at offers of the main one, so a
// run counted on an offer shows in both. Results and draw counts belong to the latest draw, while
// the cleared mission ids pile up over several draws.
struct State {
  GachaTable m_GachaDataTable;
  GachaTable m_TutorialGachaDataTable;
  std::vector<std::shared_ptr<IGachaResultData>> m_ResultList;
  std::vector<ProtocolData::LotteryDrawCount> m_DrawCountList;
  std::vector<std::uint32_t> ms_GachaClearMissionIdList;
};
State s;
System::StaticReset s_mngGachaDataReset([] { s = State{}; });

// Routes each announced lottery list by the tutorial state at the moment it arrives, not at the
// moment it was requested.
void Construct() {
  Protocol::OnUpdateLotteryListNotify() +=
      System::Action<const std::vector<ProtocolData::Lottery>&>([](const std::vector<ProtocolData::Lottery>& list) {
        if (TutorialState::IsTutorialDoing())
          MngGachaData::SetTutorialLotteryDatas(list);
        else
          MngGachaData::SetLotteryDatas(list);
      });
}
ManagerConstruction s_construction(&Construct);

// The records grouped by offer id: groups in order of first appearance, records in list order.
std::vector<std::pair<std::uint32_t, std::vector<ProtocolData::Lottery>>> GroupById(
    const std::vector<ProtocolData::Lottery>& lotteryDatas) {
  // Records with ids 7, 3, 7 become two groups: 7 with the first and third record, then 3 with the
  // second. The index stores positions because growing the vector would invalidate pointers to its
  // groups.
  std::vector<std::pair<std::uint32_t, std::vector<ProtocolData::Lottery>>> groups;
  Fenlow::ListDictionary<std::uint32_t, std::size_t> index;
  for (const auto& record : lotteryDatas) {
    if (const auto* at = index.Find(record.master_lottery_id)) {
      groups[*at].second.push_back(record);
      continue;
    }
    // Taken before the push, so the size is the position the new group is about to get.
    index.Add(record.master_lottery_id, groups.size());
    groups.push_back({record.master_lottery_id, {record}});
  }
  return groups;
}

// Keeps what a successful draw answered; `runs` runs counted on the offer.
void ApplyDraw(std::uint32_t gachaId, std::uint32_t priceNumber, std::int32_t runs, const RecvLotteryDrawR& answer) {
  // The result setter takes spans, which own nothing, so a missing list is replaced by a lasting
  // empty one.
  static const std::vector<ProtocolData::LotteryItem> noItems;
  static const std::vector<ProtocolData::LotteryDrawCount> noCounts;
  const auto& data = answer.data;
  MngGachaData::SetLotteryResult(data && data->lottery_item_list ? *data->lottery_item_list : noItems,
                                 data && data->draw_count_list ? *data->draw_count_list : noCounts);
  // Counts run by run: a runCount of 10 calls Run ten times, and 0 leaves the offer's counters as
  // they are.
  for (std::int32_t i = 0; i < runs; ++i) MngGachaData::UpdateCurrentRun(gachaId, priceNumber);
  if (data && data->clear_mission_ids)
    s.ms_GachaClearMissionIdList.insert(s.ms_GachaClearMissionIdList.end(), data->clear_mission_ids->begin(),
                                        data->clear_mission_ids->end());
}

}  // namespace

Fenlow::Collections::ReadOnlyListView<MngGachaData::GachaDataPtr> MngGachaData::List() {
  s_construction.Ensure();
  return s.m_GachaDataTable.ValueList();
}

// Availability is asked on each call, so the returned list is a snapshot that can go out of date
// while the caller holds it.
std::vector<MngGachaData::GachaDataPtr> MngGachaData::AvailableList() {
  s_construction.Ensure();
  const GachaTable& table = TutorialState::IsTutorialDoing() ? s.m_TutorialGachaDataTable : s.m_GachaDataTable;
  std::vector<GachaDataPtr> list;
  for (const auto& offer : table.ValueList())
    if (offer->IsAvailable()) list.push_back(offer);
  return list;
}

const std::vector<std::shared_ptr<IGachaResultData>>& MngGachaData::ResultList() {
  s_construction.Ensure();
  return s.m_ResultList;
}

const std::vector<ProtocolData::LotteryDrawCount>& MngGachaData::DrawCountList() {
  s_construction.Ensure();
  return s.m_DrawCountList;
}

// Looks in the main table even during the tutorial. An unknown id gives a null offer and therefore
// false.
bool MngGachaData::IsRunnable(std::uint32_t gachaId) {
  s_construction.Ensure();
  const GachaDataPtr offer = s.m_GachaDataTable.GetValueOrDefault(gachaId, nullptr);
  return offer && !offer->IsFinish() && offer->IsAvailable();
}

// An offer missing any piece on the way (row, current set, first price) is skipped, and the search
// goes on with the next. Prices after the first are not looked at.
bool MngGachaData::DailyGachaIsPossible() {
  s_construction.Ensure();
  for (const auto& offer : s.m_GachaDataTable.ValueList()) {
    if (!offer->IsAvailable()) continue;
    const auto row = LotteryMstTable::Get(offer->MasterLotteryId());
    if (!row || row->Category() != 2) continue;
    const IGachaSetData* set = offer->CurrentSet();
    if (set == nullptr) continue;
    const GachaPriceList prices = set->PriceList();
    if (prices.empty() || !prices.front()) continue;
    const GachaLimitData& daily = prices.front()->DailyLimit();
    // A price without a daily limit does not count, even though it could be drawn.
    if (daily.IsLimited() && !daily.IsOver()) return true;
  }
  return false;
}

// The callback does not carry the list; that comes in through the handler set up in Construct,
// which picks the table.
void MngGachaData::SendGetGachaList(System::Action<> onCompleted, System::Action<RESULT_CODE> onError) {
  s_construction.Ensure();
  if (TutorialState::IsTutorialDoing())
    Protocol::send_tutorial_lottery_get(MngSaveData::UserSaveData().FavoriteMember(), std::move(onCompleted), std::move(onError));
  else
    Protocol::send_lottery_get(std::move(onCompleted), std::move(onError));
}

// The old results are cleared before sending, so a failed draw leaves both lists empty instead of
// showing the previous draw. The answer is applied before onCompleted, which can therefore read
// ResultList at once. The lambda captures by value because it runs after this method has returned.
void MngGachaData::SendGachaDraw(std::uint32_t gachaId, std::uint32_t gachaPriceNumber, std::uint64_t itemId,
                                 System::Action<RESULT_CODE> onCompleted, System::Action<RESULT_CODE> onError) {
  s_construction.Ensure();
  s.m_ResultList.clear();
  s.m_DrawCountList.clear();
  // A plain draw sends run count 0 and the item id, yet counts one run on the offer; a box draw
  // sends its run count and 0 for the item.
  Protocol::send_lottery_draw(gachaId, gachaPriceNumber, 0, itemId,
                              System::Action<const RecvLotteryDrawR&>([=](const RecvLotteryDrawR& answer) {
                                ApplyDraw(gachaId, gachaPriceNumber, 1, answer);
                                onCompleted.Call(answer.ResultCode());
                              }), std::move(onError));
}

// Unlike the plain draw, it does not pass the answer's code to onComplete.
void MngGachaData::SendBoxGachaDraw(std::uint32_t gachaId, std::uint32_t gachaPriceNumber, std::int32_t runCount,
                                    std::uint64_t /*itemId: a box draw sends none*/, System::Action<> onComplete, System::Action<RESULT_CODE> onError) {
  s_construction.Ensure();
  s.m_ResultList.clear();
  s.m_DrawCountList.clear();
  Protocol::send_lottery_draw(gachaId, gachaPriceNumber, runCount, 0,
                              System::Action<const RecvLotteryDrawR&>([=](const RecvLotteryDrawR& answer) {
                                ApplyDraw(gachaId, gachaPriceNumber, runCount, answer);
                                onComplete.Call();
                              }), std::move(onError));
}

// Changes no table or counter here.
void MngGachaData::SendGachaReset(std::uint32_t gachaId, System::Action<> onComplete, System::Action<RESULT_CODE> onError) {
  s_construction.Ensure();
  Protocol::send_lottery_reset(gachaId, std::move(onComplete), std::move(onError));
}

void MngGachaData::RunGachaMissionNotice() {
  s_construction.Ensure();
  RunMissionNotice(s.ms_GachaClearMissionIdList, &MissionNoticeRoute::RegistAutoNoticeQueue);
}

// All records of an offer are handed over in one SetData call, hence the grouping. Ids without an
// offer are ignored, and offers the list does not mention keep their data.
void MngGachaData::SetLotteryDatas(const std::vector<ProtocolData::Lottery>& lotteryDatas) {
  s_construction.Ensure();
  for (const auto& [id, records] : GroupById(lotteryDatas))
    if (const auto* offer = s.m_GachaDataTable.Find(id)) (*offer)->SetData(records);
}

// Only the ids of the records are used: they select which main-table offers the tutorial shows.
// Grouping makes each id unique, so Add never meets a repeated key.
void MngGachaData::SetTutorialLotteryDatas(const std::vector<ProtocolData::Lottery>& lotteryDatas) {
  s_construction.Ensure();
  s.m_TutorialGachaDataTable.Clear();
  for (const auto& [id, records] : GroupById(lotteryDatas))
    if (const auto* offer = s.m_GachaDataTable.Find(id)) s.m_TutorialGachaDataTable.Add(id, *offer);
}

void MngGachaData::UpdateCurrentRun(std::uint32_t gachaId, std::uint32_t priceNumber) {
  s_construction.Ensure();
  if (const auto* offer = s.m_GachaDataTable.Find(gachaId)) (*offer)->Run(priceNumber);
}

// Appends to both lists and clears neither; the draw methods empty them before sending.
void MngGachaData::SetLotteryResult(std::span<const ProtocolData::LotteryItem> lotteryItemList,
                                    std::span<const ProtocolData::LotteryDrawCount> drawCountList) {
  s_construction.Ensure();
  // A drawn item this client's lottery master does not know has no entry to show.
  for (const auto& item : lotteryItemList)
    if (auto result = GachaResultData::Create(item)) s.m_ResultList.push_back(std::move(result));
  s.m_DrawCountList.insert(s.m_DrawCountList.end(), drawCountList.begin(), drawCountList.end());
}

// Has to run before a lottery list arrives, since both setters ignore ids that are not in this
// table. A closed row gets no offer, so its records are ignored as well.
void MngGachaData::CreateWithMst() {
  s_construction.Ensure();
  s.m_GachaDataTable.Clear();
  for (const auto& row : LotteryMstTable::Items()) {
    if (IGameMstExtensions::IsClosed(*row)) continue;
    s.m_GachaDataTable.Add(row->Id(), GachaData::Create(row));
  }
}

// Until CreateWithMst runs again there are no offers, and IsRunnable is false for every id.
void MngGachaData::Init() {
  s_construction.Ensure();
  s.m_GachaDataTable.Clear();
  s.m_TutorialGachaDataTable.Clear();
  s.m_ResultList.clear();
  s.m_DrawCountList.clear();
}

}  // namespace Tarsk
