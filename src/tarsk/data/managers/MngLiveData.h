/*
 * Keeps the lives in one static table and feeds it from two sides: server pushes update the
 * LiveData objects, and the Send calls ask the server and report back through callbacks. Init
 * empties the table and CreateWithMst fills it from master data; between the two a pushed record
 * finds no live to change. A start call stores the state before the live, the matching end call
 * adds the outcome, and ResultData shows both. The members are static, so callers share the same
 * table and the same snapshot.
 */
#pragma once
// The lives: one LiveData per live master row with the player's records, the recommendation
// rows of music selection, the all-user clear rates, the live server calls, and the one
// snapshot of the player's state around a live that the result screens read.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "fenlow/collections/ListDictionary.h"
#include "system/Delegate.h"
#include "tarsk/enums/LIVE_LEVEL.h"
#include "tarsk/enums/MULTI_LIVE_END_STATUS.h"
#include "tarsk/enums/RESULT_CODE.h"
#include "tarsk/data/managers/ManagerSupport.h"
#include "tarsk/data/model/FriendData.h"
#include "tarsk/data/model/LiveData.h"
#include "tarsk/data/model/UnionValue.h"
#include "tarsk/records/ProtocolData.h"
#include "tarsk/mst/music/LiveRecommendMstTable.h"

namespace Tarsk {

// Forward declarations are enough here because the answers appear only as const references in
// callback signatures. Code that reads such an answer needs the full definition.
struct RecvLiveMissionRData;
struct RecvLiveRewardRData;

class MngLiveData {
 public:
  // The player's state around one live.
  struct LiveResultData {
    // The default of one is also what a skip leaves here. A start stores the player's rank: 150
    // exp, with rank 2 beginning at 100, gives an integer of 2.
    UnionValue RankRateBeforeLive = UnionValue::One();
    std::int32_t StaminaBeforeLive = 0;
    // The start call takes this from the record of the level being played, so the end answer's new
    // record cannot overwrite the value to compare with.
    std::int32_t HighScoreBeforeLive = 0;
    ProtocolData::LiveScore Score;
    std::int32_t TeacherPointBeforeLive = 0;
    std::int32_t TotalTeacherPointBeforeLive = 0;
    std::vector<ProtocolData::Reward> RewardList;
    // Changes meaning during a live. From the start on it holds the amounts owned; the end
    // answer's totals turn them into gains. With 100 coins at the start and 130 in the answer, the
    // entry becomes 30.
    std::vector<ProtocolData::Point> RewardPointList;
    std::vector<std::uint32_t> ClearMissionIdList;
    std::vector<std::uint32_t> ClearLiveMissionIdList;
    std::vector<ProtocolData::Reward> EventPointRewardList;
    ProtocolData::RankingChange RankingChange;
    std::vector<ProtocolData::Character> CharacterList;
    std::uint32_t NextEventRewardRankPoint = 0;
    std::uint32_t NextEventRewardRankScore = 0;
    std::uint32_t EventPointRank = 0;
    std::uint32_t EventScoreRank = 0;
    // The LP passed to the end call as use_lp; it is not read from the answer.
    std::uint32_t UseStaminaLive = 0;
    std::int32_t UseLiveBoostValue = 0;
    MULTI_LIVE_END_STATUS MultiLiveEndStatus = MULTI_LIVE_END_STATUS::NONE;
    std::optional<ProtocolData::StarEventBonus> StarEventBonus;
    std::optional<ProtocolData::StarEventData> StarEventData;
    std::uint32_t StarEventLiveScore = 0;
  };
  // Adds the reset to the plain data. ResultData() hands out the const base, so the result screens
  // can read the snapshot but not clear it.
  class LiveResultDataHDL : public LiveResultData {
   public:
    // Back to the start of a live; the characters, event ranks and star state of the last
    // live stay.
    void Clear();
  };

  using LiveTable = Fenlow::ListDictionary<std::uint32_t, std::shared_ptr<LiveData>>;
  using LiveList = Fenlow::Collections::ReadOnlyListView<std::shared_ptr<LiveData>>;
  // Longest play history that SaveLiveHistory keeps. Moving an id that is already listed does not
  // lengthen the list, so nothing drops off the end in that case.
  static constexpr std::size_t kLiveHistoryMax = 20;

  static LiveList LiveDataList();
  static std::shared_ptr<LiveData> GetLiveData(std::uint32_t liveId);
  // False for an unknown live id as well as for a known live without that level.
  static bool IsExistLiveDataOfLevel(std::uint32_t liveId, LIVE_LEVEL level);
  // True when no live that is not an event live is unlocked (also when there is none).
  static bool IsCheckDataError();
  static const std::vector<Lumeva::AllUserClearItemData>& AllUserClearRateDataListList();
  static const std::vector<Lumeva::EventLiveItemData>& EventLiveItemDataList();
  // The reference stays bound to the one snapshot, so a later start, end or skip changes what a
  // holder sees. Copy the data to keep the result of a particular live.
  static const LiveResultData& ResultData();
  // Holds available rows in priority order, not in id order. RecommendIndex is a position in this
  // list.
  static const std::vector<MstPtr<LiveRecommendMst>>& RecommendMstList();
  // Mission ids collected from pushes during a live. A successful end moves them into the
  // snapshot's ClearMissionIdList and leaves this list empty for the next live.
  static const std::vector<std::uint32_t>& ResultClearMissionIdList();
  static std::uint32_t RecommendId();
  static void RecommendId(std::uint32_t value);
  static std::int32_t RecommendIndex();
  static void RecommendIndex(std::int32_t value);

  // LiveData objects that callers still hold survive this call but are cut off: later pushes no
  // longer reach them. Fetch them again after CreateWithMst.
  static void Init();
  static void CreateWithMst();
  static void UpdateEventMst();
  static void UpdateRecommendList();
  // Also looks up the index. With the rows 2, 1, 3, id 3 gives index 2, and an id that is not
  // listed gives -1, so check the index before using it.
  static void SetRecommendId(std::uint32_t id);
  static void ResetRecommendId();
  // Moves the live to the front of the play history (at most 20 ids) and saves it.
  static void SaveLiveHistory(std::uint32_t id);

  // Handlers of the protocol's pushes.
  static void UpdateLiveProtocolData(const std::vector<ProtocolData::Live>& lives);
  // Entries for a live that is not in the table are skipped.
  static void UpdateLiveMissionProtocolData(const std::vector<ProtocolData::LiveMission>& missions);
  // Takes music ids, not live ids: one music can unlock several lives. Event lives stay locked.
  static void UpdateUnlockMusic(const std::vector<std::uint32_t>& musicIds);
  static void UpdateClearMissionIds(const std::vector<std::uint32_t>& missionIds);

  // Server calls; see each for what a failed answer calls back.
  static void SendLiveStart(std::uint32_t liveId, LIVE_LEVEL liveLevel, std::int32_t consumeStamina,
                            std::uint32_t deckSlot, bool isAutoPlay, std::uint32_t eventId, std::uint64_t guestUserId,
                            bool isOmakase, System::Action<> onSuccess, System::Action<RESULT_CODE> onError);
  static void SendStarLiveStart(std::uint32_t liveId, LIVE_LEVEL liveLevel, std::int32_t consumeStamina,
                                std::uint32_t deckSlot, std::uint32_t eventId, std::uint64_t guestUserId,
                                bool isOmakase, bool useStarAssist, std::uint32_t position, System::Action<> onSuccess,
                                System::Action<RESULT_CODE> onError);
  // A failed answer calls nothing back.
  static void SendMultiLiveStart(std::uint32_t liveId, LIVE_LEVEL liveLevel, std::int32_t consumeStamina,
                                 std::uint32_t deckSlot, std::uint32_t eventId,
                                 const std::vector<std::uint64_t>& otherUserIdList, const std::string& token,
                                 bool isHelper, System::Action<> onSuccess, System::Action<RESULT_CODE> onError = nullptr);
  // On success the answer's records are pushed, the history saved and the snapshot filled before
  // onComplete runs, so the callback may read all of them. A failed answer leaves the snapshot and
  // the history as they were and does not run onComplete.
  static void SendLiveEnd(std::uint32_t liveId, LIVE_LEVEL liveLevel, const ProtocolData::LiveScore& liveScore,
                          std::uint32_t use_lp, std::uint32_t use_icon, std::int32_t boostValue,
                          System::Action<> onComplete, System::Action<RESULT_CODE> onError = nullptr);
  static void SendStarLiveEnd(std::uint32_t liveId, LIVE_LEVEL liveLevel, const ProtocolData::LiveScore& liveScore,
                              std::uint32_t use_lp, std::uint32_t use_icon, std::int32_t boostValue,
                              System::Action<> onComplete, System::Action<RESULT_CODE> onError = nullptr);
  // The status tells onComplete whether the live counted. With a miss ratio penalty only the user
  // and stamina records are taken over, and rewards and points are ignored. No play history is
  // written either way.
  static void SendMultiLiveEnd(std::uint32_t liveId, LIVE_LEVEL liveLevel, const ProtocolData::LiveScore& liveScore,
                               const std::vector<ProtocolData::UserLiveScore>& otherUserLiveScoreList,
                               std::uint32_t totalScore, std::uint32_t liveRank, const std::string& token,
                               System::Action<MULTI_LIVE_END_STATUS> onComplete, System::Action<RESULT_CODE> onError = nullptr);
  // Needs no start call: it resets the before-live values and sets the costs itself, before the
  // answer arrives.
  static void SendLiveSkip(const LiveData& live, std::uint32_t deckNo, std::uint8_t live_boost, std::uint32_t event_id,
                           System::Action<> onSuccess, System::Action<RESULT_CODE> onError);
  static void SendStarLiveSkip(const LiveData& live, std::uint32_t deckNo, std::uint8_t live_boost,
                               std::uint32_t event_id, std::uint32_t position, System::Action<> onSuccess,
                               System::Action<RESULT_CODE> onError);
  static void SendLiveRetire(std::uint32_t liveId, LIVE_LEVEL liveLevel, const ProtocolData::LiveScore& liveScore,
                             System::Action<> onComplete, System::Action<RESULT_CODE> onError = nullptr);
  static void SendLiveContinue(std::uint32_t liveId, LIVE_LEVEL liveLevel, System::Action<> onComplete, System::Action<RESULT_CODE> onError = nullptr);
  // The next three ignore a failed answer.
  static void SendLiveMission(std::uint32_t liveId, System::Action<const RecvLiveMissionRData&> onComplete, System::Action<RESULT_CODE> onError = nullptr);
  static void SendLiveClearReward(std::uint32_t liveId, System::Action<const RecvLiveRewardRData&> onComplete, System::Action<RESULT_CODE> onError = nullptr);
  static void SendLiveRanking(std::uint32_t liveId,
                              System::Action<const std::vector<ProtocolData::LiveRanking>&> onComplete, System::Action<RESULT_CODE> onError = nullptr);
  static void SendAllUserClearRate(System::Action<> onComplete, System::Action<RESULT_CODE> onError);
  static void SendLiveMv(std::uint32_t liveId, System::Action<> onComplete, System::Action<RESULT_CODE> onError = nullptr);

  // Installs LiveDataPort's lookup and the nodes' live lookup.
  static void InstallPorts();
};

}  // namespace Tarsk
