// lumeva: compile alone (its file-local names would clash with another file's in a batch)
#include "tarsk/data/managers/MngLiveData.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "system/Statics.h"
#include "tarsk/data/managers/MngStaminaData.h"
#include "tarsk/data/managers/MngUserData.h"
#include "tarsk/data/model/HeldAmounts.h"
#include "tarsk/data/model/HighScoreRate.h"
#include "tarsk/data/model/LiveDataPort.h"
#include "tarsk/records/recv/RecvLiveClearrateR.h"
#include "tarsk/records/recv/RecvLiveEndR.h"
#include "tarsk/records/recv/RecvLiveMissionR.h"
#include "tarsk/records/recv/RecvLiveRankingR.h"
#include "tarsk/records/recv/RecvLiveRewardR.h"
#include "tarsk/records/recv/RecvLiveSkipR.h"
#include "tarsk/records/recv/RecvMultiLiveEndR.h"
#include "tarsk/records/recv/RecvStarLiveEndR.h"
#include "tarsk/records/recv/RecvStarLiveSkipR.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/masterdata/IGameMstExtensions.h"
#include "tarsk/mst/music/LiveBoostMstTable.h"
#include "tarsk/mst/music/LiveMstTable.h"
#include "tarsk/network/Protocol.h"

namespace Tarsk {

namespace {

// The live table is filled from master rows and then updated by protocol events. The remaining
// members serve the result screen data, the clear rates and the recommended lives.
struct State {
  MngLiveData::LiveTable LiveDataTable;
  std::vector<Lumeva::AllUserClearItemData> AllUserClearRateDataList;
  std::vector<Lumeva::EventLiveItemData> EventLiveItemDataList;
  // Filled in steps: the balances and scores before a live, the score and stamina when the end is
  // sent, and the rewards once the answer is in.
  MngLiveData::LiveResultDataHDL ResultData;
  // Mission ids wait here from the clear-mission event until AfterLive copies them into the
  // result.
  std::vector<std::uint32_t> ResultClearMissionIdList;
  std::vector<MstPtr<LiveRecommendMst>> RecommendMstList;
  std::uint32_t RecommendId = 0;
  std::int32_t RecommendIndex = 0;
};

// A local static is built on first use, so the state is ready even when another static initializer
// asks for it early.
State& S() {
  static State state;
  return state;
}

// The handlers call the public update methods, so records pushed by an answer and records passed
// in directly take the same path.
void Construct() {
  Protocol::OnUpdateLiveListNotify() +=
      [](const std::vector<ProtocolData::Live>& list) { MngLiveData::UpdateLiveProtocolData(list); };
  Protocol::OnUpdateLiveMissionListNotify() +=
      [](const std::vector<ProtocolData::LiveMission>& list) { MngLiveData::UpdateLiveMissionProtocolData(list); };
  Protocol::OnUpdateMusicListNotify() +=
      [](const std::vector<std::uint32_t>& ids) { MngLiveData::UpdateUnlockMusic(ids); };
  Protocol::OnClearMissionListNotify() +=
      [](const std::vector<std::uint32_t>& ids) { MngLiveData::UpdateClearMissionIds(ids); };
}

ManagerConstruction s_construction(&Construct);
// Uses S() and not Ensured(), so a reset does not itself set up the subscriptions.
const System::StaticReset s_mngLiveDataReset([] { S() = State(); });

// The usual way to the state: it makes sure the event subscriptions exist before anything is read
// or written.
State& Ensured() {
  s_construction.Ensure();
  return S();
}

// Asked before a level is read or written, because a level number may name a chart this live does
// not have.
bool HasLevel(const LiveData& live, LIVE_LEVEL level) {
  for (const auto& [entry, data] : live.LevelDataTable())
    if (entry == level) return true;
  return false;
}

// Limits the value instead of letting it wrap: 3,000,000,000 becomes 2,147,483,647, where a plain
// cast would give a negative number.
std::int32_t Clamp32(std::int64_t value) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

// The point balances as the currency manager holds them, in point-type order; types the
// player does not hold are left out.
void AppendPointBalances(std::vector<ProtocolData::Point>& list) {
  // Without an installed source of held amounts the list simply gets no entries.
  const IHeldAmounts* held = HeldAmounts::Get();
  if (!held) return;
  for (const POINT_TYPE type : Fenlow::EnumTraits<POINT_TYPE>::Values) {
    if (type == POINT_TYPE::NONE) continue;
    const std::int64_t amount = held->GetPointAmount(type);
    // A type left out here is later treated by AfterLive as starting from 0, so skipping it loses
    // nothing.
    if (amount == 0) continue;
    ProtocolData::Point point;
    point.type = static_cast<std::int32_t>(type);
    point.amount = Clamp32(amount);
    list.push_back(point);
  }
}

// Before a live start is sent.
void TakeBeforeLive(std::uint32_t liveId, LIVE_LEVEL level) {
  auto& s = Ensured();
  auto& result = s.ResultData;
  // Must come first: the balances below are appended, and leftovers of an earlier live would be
  // taken for balances of this one.
  result.Clear();
  result.RankRateBeforeLive = MngUserData::RankRate();
  // For an unknown live, or a level it does not have, the values stay at the 0 that Clear set.
  if (const auto live = MngLiveData::GetLiveData(liveId)) {
    if (HasLevel(*live, level)) result.HighScoreBeforeLive = live->GetHighScore(level);
    result.TeacherPointBeforeLive = live->HighScoreRate();
  }
  // The total is computed from a list of pointers to const, so the table's pointers are copied
  // over; the lives themselves are not.
  std::vector<std::shared_ptr<const LiveData>> lives;
  lives.reserve(static_cast<std::size_t>(s.LiveDataTable.Count()));
  for (const auto& live : s.LiveDataTable.ValueList()) lives.push_back(live);
  result.TotalTeacherPointBeforeLive = HighScoreRateUtils::GetTotalHighScoreRate(lives);
  AppendPointBalances(result.RewardPointList);
}

// The counterpart of TakeBeforeLive for skips. Stamina is read here because a skip has no separate
// end call at which TakeAtEnd could do it.
void TakeBeforeSkip(const LiveData& live, std::uint8_t liveBoost) {
  auto& result = Ensured().ResultData;
  result.Clear();
  result.StaminaBeforeLive = MngStaminaData::Stamina();
  result.UseStaminaLive = 0;
  // Event lives keep a cost of 0, and so does a boost without a row. The floor at 0 matters
  // because the field is unsigned: a cost of -1 would turn into 4,294,967,295.
  if (!live.IsEventLive())
    if (const auto row = LiveBoostMstTable::Get(liveBoost))
      result.UseStaminaLive = static_cast<std::uint32_t>(std::max<std::int32_t>(row->Lp(), 0));
  result.UseLiveBoostValue = liveBoost;
  AppendPointBalances(result.RewardPointList);
}

// A list missing from the answer adds nothing and leaves `to` unchanged.
template <class T>
void Append(std::vector<T>& to, const std::optional<std::vector<T>>& from) {
  if (from) to.insert(to.end(), from->begin(), from->end());
}

// The after-live half of the snapshot from an end or skip answer.
template <class Payload>
void AfterLive(std::uint32_t liveId, const Payload& answer) {
  auto& s = Ensured();
  auto& result = s.ResultData;
  // An answer without ranking data gives a default record, so the fields below are overwritten in
  // any case and do not keep values of an earlier live.
  const ProtocolData::EventRankingData ranking = answer.event_ranking_data.value_or(ProtocolData::EventRankingData{});
  result.NextEventRewardRankPoint = ranking.next_reward_rank_point;
  result.NextEventRewardRankScore = ranking.next_reward_rank_score;
  result.EventPointRank = ranking.event_point_rank;
  result.EventScoreRank = ranking.event_score_rank;
  if (answer.reward_list && !answer.reward_list->empty()) result.RewardList = *answer.reward_list;
  // The list holds the balances before the live; the answer turns them into gains. A type the
  // answer does not list did not change: its gain is 0, not the whole balance.
  const std::size_t heldBefore = result.RewardPointList.size();
  // One flag per balance held before the live, set when the answer mentions that type.
  std::vector<bool> listed(heldBefore, false);
  if (answer.point_list) {
    for (const auto& point : *answer.point_list) {
      // Searches only the entries from before the live. Those added further down are gains
      // already, and subtracting from them again would be wrong. The end is worked out anew each
      // time because push_back can move the storage.
      auto it = std::find_if(result.RewardPointList.begin(), result.RewardPointList.begin() + static_cast<std::ptrdiff_t>(heldBefore),
                             [&](const ProtocolData::Point& entry) { return entry.type == point.type; });
      if (it != result.RewardPointList.begin() + static_cast<std::ptrdiff_t>(heldBefore)) {
        // The answer carries the new balance: 500 before and 620 now gives a gain of 120, and 450
        // now gives -50. The subtraction is done in 64 bits so that it cannot overflow before it
        // is limited.
        it->amount = Clamp32(static_cast<std::int64_t>(point.amount) - it->amount);
        listed[static_cast<std::size_t>(it - result.RewardPointList.begin())] = true;
      } else {
        // Nothing of this type was held before, so the whole new balance is the gain: 30 in the
        // answer means 30 gained.
        result.RewardPointList.push_back(point);
      }
    }
  }
  // A held balance of 800 that the answer does not mention thus ends as 0 and not as a gain of
  // 800.
  for (std::size_t i = 0; i < heldBefore; ++i)
    if (!listed[i]) result.RewardPointList[i].amount = 0;
  // These ids came in through the clear-mission event, not through this payload, so the event must
  // have been raised before this point.
  if (!s.ResultClearMissionIdList.empty()) result.ClearMissionIdList = s.ResultClearMissionIdList;
  Append(result.ClearLiveMissionIdList, answer.clear_master_live_mission_ids);
  Append(result.EventPointRewardList, answer.event_point_reward_list);
  if (answer.character_list && !answer.character_list->empty()) result.CharacterList = *answer.character_list;
  result.RankingChange = answer.ranking_change.value_or(ProtocolData::RankingChange{});
  // The missions cleared in this live are wrapped in a record and sent through the mission event,
  // which brings them to UpdateLiveMissionProtocolData and so into the live table. The event is
  // raised even when the id list is empty.
  ProtocolData::LiveMission mission;
  mission.master_live_id = liveId;
  mission.clear_master_live_mission_ids = answer.clear_master_live_mission_ids.value_or(std::vector<std::uint32_t>{});
  Protocol::CallOnUpdateLiveMissionListNotify({mission});
}

// The end handler of the single and star end and skip calls.
template <class Envelope>
System::Action<const Envelope&> EndHandler(std::uint32_t liveId, System::Action<> onComplete) {
  // The id and the callback are captured by value, since the answer arrives after the sending
  // method has returned.
  return System::Action<const Envelope&>([liveId, onComplete = std::move(onComplete)](const Envelope& envelope) {
    // An envelope without data is handled as an empty payload, so the callback still runs.
    const typename Envelope::Payload answer = envelope.data.value_or(typename Envelope::Payload{});
    AfterLive(liveId, answer);
    auto& s = Ensured();
    // AfterLive has copied the ids by now. Emptying the list keeps them from showing up again in
    // the result of the next live.
    s.ResultClearMissionIdList.clear();
    MngLiveData::SaveLiveHistory(liveId);
    // The star fields are read for single lives too, so every envelope type used with this handler
    // must have them in its payload.
    s.ResultData.StarEventBonus = answer.star_event_bonus_list;
    s.ResultData.StarEventLiveScore = answer.total_score.value_or(0);
    s.ResultData.StarEventData = answer.star_event;
    // Called last, so that the callback finds ResultData and the history complete.
    onComplete.Call();
  });
}

// Does not call Clear: what TakeBeforeLive stored at the start is still needed when the answer
// arrives. The stamina is read before the end call goes out, while the cost has not yet been
// applied by its answer.
void TakeAtEnd(const ProtocolData::LiveScore& score, std::uint32_t useLp, std::int32_t boostValue) {
  auto& result = Ensured().ResultData;
  result.StaminaBeforeLive = MngStaminaData::Stamina();
  result.UseStaminaLive = useLp;
  result.UseLiveBoostValue = boostValue;
  result.Score = score;
}

std::int32_t LevelValue(LIVE_LEVEL level) { return static_cast<std::int32_t>(level); }

}  // namespace

// Runs at the beginning of each start and skip. The rank rate goes back to one, while the numeric
// fields go back to 0 and the lists become empty.
void MngLiveData::LiveResultDataHDL::Clear() {
  RankRateBeforeLive = UnionValue::One();
  StaminaBeforeLive = 0;
  HighScoreBeforeLive = 0;
  TeacherPointBeforeLive = 0;
  TotalTeacherPointBeforeLive = 0;
  UseStaminaLive = 0;
  UseLiveBoostValue = 0;
  Score = {};
  RewardList.clear();
  RewardPointList.clear();
  ClearMissionIdList.clear();
  ClearLiveMissionIdList.clear();
  EventPointRewardList.clear();
  RankingChange = {};
  StarEventBonus.reset();
  MultiLiveEndStatus = MULTI_LIVE_END_STATUS::NONE;
}

MngLiveData::LiveList MngLiveData::LiveDataList() { return Ensured().LiveDataTable.ValueList(); }

// Returns null for an id that is not in the table. The pointer shares ownership, so the object
// outlives a rebuild of the table, but it then gets no more updates.
std::shared_ptr<LiveData> MngLiveData::GetLiveData(std::uint32_t liveId) {
  const auto* found = Ensured().LiveDataTable.Find(liveId);
  return found ? *found : nullptr;
}

// A chart counts as present when its music level is above 0; an unknown live gives false.
bool MngLiveData::IsExistLiveDataOfLevel(std::uint32_t liveId, LIVE_LEVEL level) {
  const auto live = GetLiveData(liveId);
  return live && live->IsAvailable() && live->GetMusicLevel(level) > 0;
}

// One unlocked live that is not an event live is enough for false. An empty table gives true, as
// does one in which only event lives are unlocked.
bool MngLiveData::IsCheckDataError() {
  for (const auto& live : Ensured().LiveDataTable.ValueList())
    if (!live->IsEventLive() && live->IsUnlocked()) return false;
  return true;
}

const std::vector<Lumeva::AllUserClearItemData>& MngLiveData::AllUserClearRateDataListList() {
  return Ensured().AllUserClearRateDataList;
}
const std::vector<Lumeva::EventLiveItemData>& MngLiveData::EventLiveItemDataList() {
  return Ensured().EventLiveItemDataList;
}
// The reference points into the shared state, so its content changes with the next start, skip or
// answer. Copy what has to last longer.
const MngLiveData::LiveResultData& MngLiveData::ResultData() { return Ensured().ResultData; }
const std::vector<MstPtr<LiveRecommendMst>>& MngLiveData::RecommendMstList() { return Ensured().RecommendMstList; }
const std::vector<std::uint32_t>& MngLiveData::ResultClearMissionIdList() { return Ensured().ResultClearMissionIdList; }
std::uint32_t MngLiveData::RecommendId() { return Ensured().RecommendId; }
void MngLiveData::RecommendId(std::uint32_t value) { Ensured().RecommendId = value; }
std::int32_t MngLiveData::RecommendIndex() { return Ensured().RecommendIndex; }
void MngLiveData::RecommendIndex(std::int32_t value) { Ensured().RecommendIndex = value; }

// The subscriptions stay in place, but with an empty table incoming live records find no match and
// are dropped until CreateWithMst has run.
void MngLiveData::Init() {
  auto& s = Ensured();
  s.LiveDataTable.Clear();
  s.AllUserClearRateDataList.clear();
  s.ResultClearMissionIdList.clear();
  s.RecommendMstList.clear();
  s.ResultData.Clear();
  s.RecommendId = 0;
  s.RecommendIndex = 0;
}

// Makes a new LiveData per master row, so clear counts and scores set earlier are gone. It
// therefore has to run after the master tables are loaded and before the player's live list is
// applied.
void MngLiveData::CreateWithMst() {
  auto& s = Ensured();
  s.LiveDataTable.Clear();
  for (const auto& row : LiveMstTable::Items()) s.LiveDataTable.Add(row->Id(), std::make_shared<LiveData>(row));
  UpdateRecommendList();
  s.RecommendId = 0;
  s.RecommendIndex = 0;
}

// Works on the existing objects, so unlike CreateWithMst it leaves the table's pointers and the
// player's records in place.
void MngLiveData::UpdateEventMst() {
  for (const auto& live : Ensured().LiveDataTable.ValueList()) live->UpdateEventMst();
}

// SetRecommendId searches this list, so it has to be built first.
void MngLiveData::UpdateRecommendList() {
  auto& list = Ensured().RecommendMstList;
  list.clear();
  for (const auto& row : LiveRecommendMstTable::Items())
    if (IGameMstExtensions::IsAvailable(*row)) list.push_back(row);
  // Highest priority first. The stable sort keeps table order among equals: rows A, B, C with
  // priorities 1, 5, 5 end up as B, C, A.
  std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a->Priority() > b->Priority(); });
}

void MngLiveData::SetRecommendId(std::uint32_t id) {
  auto& s = Ensured();
  s.RecommendId = id;
  // -1 remains when the id is not in the list, for instance because its row is not available. The
  // id itself is stored either way, so check the index before using it.
  s.RecommendIndex = -1;
  for (std::size_t i = 0; i < s.RecommendMstList.size(); ++i)
    if (s.RecommendMstList[i]->Id() == id) {
      s.RecommendIndex = static_cast<std::int32_t>(i);
      break;
    }
}

// Index 0 here means the first entry, in contrast to the -1 that SetRecommendId uses for an id it
// did not find.
void MngLiveData::ResetRecommendId() {
  auto& s = Ensured();
  s.RecommendId = 0;
  s.RecommendIndex = 0;
}

void MngLiveData::SaveLiveHistory(std::uint32_t id) {
  auto& save = MngSaveData::LiveSaveData();
  auto& history = save.HistoryLiveIdList();
  // Removing the id before putting it in front keeps the list free of duplicates and newest first:
  // 5, 3, 8 with a new play of 3 becomes 3, 5, 8.
  history.erase(std::remove(history.begin(), history.end(), id), history.end());
  history.insert(history.begin(), id);
  // The oldest entries are at the back, so cutting the end drops those.
  if (history.size() > kLiveHistoryMax) history.resize(kLiveHistoryMax);
  save.Save();
}

void MngLiveData::UpdateLiveProtocolData(const std::vector<ProtocolData::Live>& lives) {
  auto& table = Ensured().LiveDataTable;
  // Each record refreshes the new marks over every live of the table, in its order.
  std::vector<LiveData*> all;
  // Plain pointers are enough here, because the table owns the lives and is not changed during
  // this call.
  for (const auto& live : table.ValueList()) all.push_back(live.get());
  for (const auto& record : lives) {
    // Id 0 names no live; unknown ids are passed over just below, so one unusable record does not
    // stop the rest.
    if (record.master_live_id == 0) continue;
    auto* found = table.Find(record.master_live_id);
    if (!found) continue;
    LiveData& live = **found;
    // The number comes from the server and may match no level, so the result is checked before any
    // setter uses it.
    const auto level = static_cast<LIVE_LEVEL>(record.level);
    // A level the live does not have is a record for another chart: skipped like an unknown live.
    if (!HasLevel(live, level)) continue;
    live.SetPlayerLiveAutoEnable(level, record.auto_enable != 0);
    live.SetPlayerLiveClearCount(level, record.clear_count);
    live.SetPlayerLiveHighScore(level, record.high_score);
    live.SetPayerLiveMaxCombo(level, record.max_combo);
    live.SetUpdatedTime(static_cast<std::int32_t>(record.updated_time));
    // Needs the updated time stored just before, and gets the whole table because the marks are
    // worked out across lives and not for this one alone.
    LiveData::SetIsNew(all);
    // Gets only the level, not a value from the record, so it follows the setters that store the
    // count and the combo.
    live.SetPlayerLiveComboS(level);
  }
}

// Adds the ids to each live's cleared missions; records for unknown lives are ignored. Both the
// server's lists and the record built in AfterLive end up here.
void MngLiveData::UpdateLiveMissionProtocolData(const std::vector<ProtocolData::LiveMission>& missions) {
  auto& table = Ensured().LiveDataTable;
  for (const auto& record : missions)
    if (auto* found = table.Find(record.master_live_id)) (*found)->AddClearMission(record.clear_master_live_mission_ids);
}

// The ids name music, not lives, so the whole table is searched and one id can unlock several
// lives. Event lives are left as they are, even when they use the same music.
void MngLiveData::UpdateUnlockMusic(const std::vector<std::uint32_t>& musicIds) {
  const auto& table = Ensured().LiveDataTable;
  for (const std::uint32_t musicId : musicIds)
    for (const auto& live : table.ValueList())
      if (live->MusicId() == musicId && !live->IsEventLive()) live->SetUnlock();
}

// Replaces the waiting ids and does not add to them, so only the latest event counts when
// AfterLive picks them up.
void MngLiveData::UpdateClearMissionIds(const std::vector<std::uint32_t>& missionIds) {
  Ensured().ResultClearMissionIdList = missionIds;
}

void MngLiveData::SendLiveStart(std::uint32_t liveId, LIVE_LEVEL liveLevel, std::int32_t consumeStamina,
                                std::uint32_t deckSlot, bool isAutoPlay, std::uint32_t eventId,
                                std::uint64_t guestUserId, bool isOmakase, System::Action<> onSuccess,
                                System::Action<RESULT_CODE> onError) {
  // Has to happen before the call: the answer can already change balances and scores, and the
  // gains would then be measured from the wrong point.
  TakeBeforeLive(liveId, liveLevel);
  Protocol::send_live_start(liveId, LevelValue(liveLevel), deckSlot, static_cast<std::uint8_t>(consumeStamina),
                            static_cast<std::uint8_t>(isAutoPlay), eventId, guestUserId,
                            static_cast<std::uint8_t>(isOmakase), std::move(onSuccess), std::move(onError));
}

void MngLiveData::SendStarLiveStart(std::uint32_t liveId, LIVE_LEVEL liveLevel, std::int32_t consumeStamina,
                                    std::uint32_t deckSlot, std::uint32_t eventId, std::uint64_t guestUserId,
                                    bool isOmakase, bool useStarAssist, std::uint32_t position,
                                    System::Action<> onSuccess, System::Action<RESULT_CODE> onError) {
  // Uses the same snapshot as the single start, so the result can be worked out the same way at
  // the end.
  TakeBeforeLive(liveId, liveLevel);
  Protocol::send_star_live_start(liveId, LevelValue(liveLevel), deckSlot, static_cast<std::uint8_t>(consumeStamina),
                                 eventId, guestUserId, static_cast<std::uint8_t>(isOmakase),
                                 static_cast<std::uint8_t>(useStarAssist), position, std::move(onSuccess),
                                 std::move(onError));
}

void MngLiveData::SendMultiLiveStart(std::uint32_t liveId, LIVE_LEVEL liveLevel, std::int32_t consumeStamina,
                                     std::uint32_t deckSlot, std::uint32_t eventId,
                                     const std::vector<std::uint64_t>& otherUserIdList, const std::string& token,
                                     bool isHelper, System::Action<> onSuccess, System::Action<RESULT_CODE> onError) {
  // Taken for multi lives as well, because their end handler also goes through AfterLive.
  TakeBeforeLive(liveId, liveLevel);
  // This request takes level and deck slot as single bytes, whereas the single and star starts
  // send the level as a 32-bit number.
  Protocol::send_multi_live_start(liveId, static_cast<std::uint8_t>(liveLevel), static_cast<std::uint8_t>(deckSlot),
                                  static_cast<std::uint8_t>(consumeStamina), eventId, token, otherUserIdList,
                                  static_cast<std::uint8_t>(isHelper), std::move(onSuccess), std::move(onError));
}

// Expects a start to have been sent before, since the point gains are measured against the
// balances stored then.
void MngLiveData::SendLiveEnd(std::uint32_t liveId, LIVE_LEVEL liveLevel, const ProtocolData::LiveScore& liveScore,
                              std::uint32_t use_lp, std::uint32_t use_icon, std::int32_t boostValue,
                              System::Action<> onComplete, System::Action<RESULT_CODE> onError) {
  TakeAtEnd(liveScore, use_lp, boostValue);
  Protocol::send_live_end(liveId, LevelValue(liveLevel), liveScore, use_lp, use_icon,
                          EndHandler<RecvLiveEndR>(liveId, std::move(onComplete)), std::move(onError));
}

void MngLiveData::SendStarLiveEnd(std::uint32_t liveId, LIVE_LEVEL liveLevel, const ProtocolData::LiveScore& liveScore,
                                  std::uint32_t use_lp, std::uint32_t use_icon, std::int32_t boostValue,
                                  System::Action<> onComplete, System::Action<RESULT_CODE> onError) {
  TakeAtEnd(liveScore, use_lp, boostValue);
  // Only the request and the envelope type differ from SendLiveEnd; the answer is processed by the
  // same template.
  Protocol::send_star_live_end(liveId, LevelValue(liveLevel), liveScore, use_lp, use_icon,
                               EndHandler<RecvStarLiveEndR>(liveId, std::move(onComplete)), std::move(onError));
}

void MngLiveData::SendMultiLiveEnd(std::uint32_t liveId, LIVE_LEVEL liveLevel, const ProtocolData::LiveScore& liveScore,
                                   const std::vector<ProtocolData::UserLiveScore>& otherUserLiveScoreList,
                                   std::uint32_t totalScore, std::uint32_t liveRank, const std::string& token,
                                   System::Action<MULTI_LIVE_END_STATUS> onComplete, System::Action<RESULT_CODE> onError) {
  // Sets the fields by hand instead of using TakeAtEnd, because this call has no stamina or boost
  // parameters. The snapshot from the start is kept here too.
  auto& result = Ensured().ResultData;
  result.StaminaBeforeLive = MngStaminaData::Stamina();
  result.UseStaminaLive = 0;
  result.Score = liveScore;
  Protocol::send_multi_live_end(
      liveId, static_cast<std::uint8_t>(liveLevel), liveScore, otherUserLiveScoreList, totalScore,
      static_cast<std::uint8_t>(liveRank), token,
      System::Action<const RecvMultiLiveEndR&>([liveId, onComplete](const RecvMultiLiveEndR& envelope) {
        const RecvMultiLiveEndRData answer = envelope.data.value_or(RecvMultiLiveEndRData{});
        // This answer pushes nothing itself; its state goes out through the update events here.
        if (answer.user) Protocol::CallOnUpdateUserNotify(*answer.user);
        // User and stamina go out before the penalty check, so they are updated even when the live
        // ends in a penalty.
        if (answer.stamina) Protocol::CallOnUpdateStaminaNotify(*answer.stamina);
        // A missing value is read as 0.
        const auto status = static_cast<MULTI_LIVE_END_STATUS>(answer.is_penalty_miss_ratio.value_or(0));
        Ensured().ResultData.MultiLiveEndStatus = status;
        // On a penalty nothing more is applied and AfterLive does not run. RewardPointList then
        // still holds the balances from before the live and not gains, so the callback should look
        // at the status first.
        if (status == MULTI_LIVE_END_STATUS::MISS_RATIO_PENALTY_STATUS) {
          onComplete.Call(status);
          return;
        }
        // Leaves out missing and empty lists, because raising an event with an empty list would
        // still make managers announce a change.
        const auto pushList = [](const auto& list, auto call) {
          if (list && !list->empty()) call(*list);
        };
        // The answer has a single live, which is put in a list so that it takes the same path as
        // any other live record.
        if (answer.live) Protocol::CallOnUpdateLiveListNotify({*answer.live});
        if (answer.gem) Protocol::CallOnUpdateGemNotify(*answer.gem);
        pushList(answer.character_list, &Protocol::CallOnUpdateCharacterNotify);
        pushList(answer.card_list, &Protocol::CallOnUpdateCardListNotify);
        pushList(answer.card_sub_list, &Protocol::CallOnUpdateSubCardListNotify);
        pushList(answer.item_list, &Protocol::CallOnUpdateItemListNotify);
        pushList(answer.point_list, &Protocol::CallOnUpdatePointListNotify);
        pushList(answer.group_list, &Protocol::CallOnUpdateGroupListNotify);
        pushList(answer.gift_list, &Protocol::CallOnUpdateGiftListNotify);
        // Must be raised before AfterLive below, since its handler fills the id list that
        // AfterLive copies into the result.
        pushList(answer.clear_mission_ids, &Protocol::CallOnClearMissionListNotify);
        pushList(answer.event_point_list, &Protocol::CallOnUpdateEventPointListNotify);
        AfterLive(liveId, answer);
        // The ids are in the result now; left here, they would be counted for the next live too.
        Ensured().ResultClearMissionIdList.clear();
        // Comes after every update, so the callback sees the new balances and the finished result.
        onComplete.Call(status);
      }), std::move(onError));
}

void MngLiveData::SendLiveSkip(const LiveData& live, std::uint32_t deckNo, std::uint8_t live_boost,
                               std::uint32_t event_id, System::Action<> onSuccess,
                               System::Action<RESULT_CODE> onError) {
  TakeBeforeSkip(live, live_boost);
  // The id is copied out because the handler runs later, when the caller's `live` may no longer
  // exist.
  const std::uint32_t liveId = live.LiveId();
  Protocol::send_live_skip(liveId, deckNo, live_boost, event_id, EndHandler<RecvLiveSkipR>(liveId, std::move(onSuccess)),
                           std::move(onError));
}

void MngLiveData::SendStarLiveSkip(const LiveData& live, std::uint32_t deckNo, std::uint8_t live_boost,
                                   std::uint32_t event_id, std::uint32_t position, System::Action<> onSuccess,
                                   System::Action<RESULT_CODE> onError) {
  // A skip has no start call, so the snapshot is taken and the result cleared right here.
  TakeBeforeSkip(live, live_boost);
  const std::uint32_t liveId = live.LiveId();
  Protocol::send_star_live_skip(liveId, deckNo, live_boost, event_id, position,
                                EndHandler<RecvStarLiveSkipR>(liveId, std::move(onSuccess)), std::move(onError));
}

void MngLiveData::SendLiveRetire(std::uint32_t liveId, LIVE_LEVEL liveLevel, const ProtocolData::LiveScore& liveScore,
                                 System::Action<> onComplete, System::Action<RESULT_CODE> onError) {
  // Makes sure the event handlers are connected before the answer can push anything. ResultData is
  // not touched by a retire.
  s_construction.Ensure();
  Protocol::send_live_retire(liveId, LevelValue(liveLevel), liveScore, std::move(onComplete), std::move(onError));
}

// Leaves the snapshot from the start alone, so the end call that follows still measures against
// the balances before the live.
void MngLiveData::SendLiveContinue(std::uint32_t liveId, LIVE_LEVEL liveLevel, System::Action<> onComplete, System::Action<RESULT_CODE> onError) {
  s_construction.Ensure();
  Protocol::send_live_continue(liveId, LevelValue(liveLevel), std::move(onComplete), std::move(onError));
}

void MngLiveData::SendLiveMission(std::uint32_t liveId, System::Action<const RecvLiveMissionRData&> onComplete, System::Action<RESULT_CODE> onError) {
  s_construction.Ensure();
  Protocol::send_live_mission(liveId, System::Action<const RecvLiveMissionR&>([onComplete](const RecvLiveMissionR& r) {
                                // Missing data becomes an empty payload, so the callback needs no
                                // null check. The reference is to a temporary that is gone after
                                // the call; copy what is to be kept.
                                onComplete.Call(r.data.value_or(RecvLiveMissionRData{}));
                              }),
                              std::move(onError));
}

void MngLiveData::SendLiveClearReward(std::uint32_t liveId, System::Action<const RecvLiveRewardRData&> onComplete, System::Action<RESULT_CODE> onError) {
  s_construction.Ensure();
  Protocol::send_live_reward(liveId, System::Action<const RecvLiveRewardR&>([onComplete](const RecvLiveRewardR& r) {
                               // Here too the payload lasts only as long as the callback runs.
                               onComplete.Call(r.data.value_or(RecvLiveRewardRData{}));
                             }),
                             std::move(onError));
}

void MngLiveData::SendLiveRanking(std::uint32_t liveId,
                                  System::Action<const std::vector<ProtocolData::LiveRanking>&> onComplete, System::Action<RESULT_CODE> onError) {
  s_construction.Ensure();
  Protocol::send_live_ranking(liveId, System::Action<const RecvLiveRankingR&>([onComplete](const RecvLiveRankingR& r) {
                                // Both the data and the list inside it can be missing, and either
                                // case gives an empty ranking.
                                const auto list = r.data ? r.data->ranking_list.value_or(
                                                               std::vector<ProtocolData::LiveRanking>{})
                                                         : std::vector<ProtocolData::LiveRanking>{};
                                onComplete.Call(list);
                              }),
                              std::move(onError));
}

void MngLiveData::SendAllUserClearRate(System::Action<> onComplete, System::Action<RESULT_CODE> onError) {
  s_construction.Ensure();
  Protocol::send_live_clearrate(
      System::Action<const RecvLiveClearrateR&>([onComplete](const RecvLiveClearrateR& r) {
        auto& s = Ensured();
        // Both lists are emptied before the data is checked, so an answer without data leaves no
        // rates from an earlier request behind.
        s.AllUserClearRateDataList.clear();
        s.EventLiveItemDataList.clear();
        if (r.data) {
          for (const auto& rate : r.data->all_user_clear_rate.value_or(std::vector<ProtocolData::AllUserClearRate>{}))
            s.AllUserClearRateDataList.emplace_back(rate);
          for (const auto& link : r.data->event_live_list.value_or(std::vector<ProtocolData::EventLiveData>{}))
            s.EventLiveItemDataList.emplace_back(link);
        }
        // Takes no arguments: the callback reads the new lists through
        // AllUserClearRateDataListList and EventLiveItemDataList.
        onComplete.Call();
      }),
      std::move(onError));
}

void MngLiveData::SendLiveMv(std::uint32_t liveId, System::Action<> onComplete, System::Action<RESULT_CODE> onError) {
  s_construction.Ensure();
  Protocol::send_live_mv(liveId, std::move(onComplete), std::move(onError));
}

void MngLiveData::InstallPorts() {
  s_construction.Ensure();
  // The lookup hands out a plain pointer, which is null for an unknown id. The table keeps the
  // object alive, so the pointer must not be kept across Init or CreateWithMst, which clear the
  // table.
  LiveDataPort::SetLookup([](std::uint32_t liveId) -> const LiveData* { return MngLiveData::GetLiveData(liveId).get(); });
}

}  // namespace Tarsk
