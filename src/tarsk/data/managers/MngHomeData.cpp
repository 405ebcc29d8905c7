// lumeva: compile alone (its file-local names would clash with another file's in a batch)
#include "tarsk/data/managers/MngHomeData.h"

#include <algorithm>
#include <utility>

#include "engine/Log.h"
#include "system/Statics.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/records/recv/RecvFriendGetR.h"
#include "tarsk/records/recv/RecvFriendRequestApproveR.h"
#include "tarsk/records/recv/RecvHomeAnnouncementR.h"
#include "tarsk/records/recv/RecvHomeMissionR.h"
#include "tarsk/records/recv/RecvHomeR.h"
#include "tarsk/records/recv/RecvLiveStartR.h"
#include "tarsk/records/recv/RecvMissionGetR.h"
#include "tarsk/records/recv/RecvMultiLiveStartR.h"
#include "tarsk/records/recv/RecvStoryReadR.h"
#include "tarsk/network/Protocol.h"

namespace Tarsk {

namespace {

// The three dirty marks start true, so the first refresh fetches the whole summary. Answers of
// other calls set them, and a successful refresh clears those it covered.
struct State {
  ProtocolData::HomeData ms_HomeData;
  bool ms_IsHomeDataDirty = true;
  bool ms_IsClearMissionCountDirty = true;
  bool ms_IsLatestAnnouncementDirty = true;
  // True from a fetched mission list until the next cleared-mission notice or Init. While it is
  // set, the two count getters return negative markers instead of the stored counters; a full
  // summary does not clear it.
  bool ms_IsMngMissionDataUpdated = false;
  std::vector<std::uint32_t> ms_HomeClearMissionIdList;
};

// Kept apart from State because these are installed by other parts of the program: Init and
// Construct replace or clear the state without dropping them. The static reset does drop them.
struct Links {
  System::Action<> presentBoxTrim;
  System::Action<const std::vector<ProtocolData::PresetData>&> homePresetLoad;
};

// Built on first use, so the order in which static objects of different source files are
// initialised does not matter.
State& S() {
  static State state;
  return state;
}
Links& L() {
  static Links links;
  return links;
}

void MarkHomeDataDirty() { S().ms_IsHomeDataDirty = true; }

// Subscribes the handlers that mark parts of the summary stale. It works on S() directly, since
// Ready() would ask for the construction that is already under way.
void Construct() {
  S() = State{};
  Protocol::recv_friend_get_r() += System::Action<const RecvFriendGetR&>([](const RecvFriendGetR&) { MarkHomeDataDirty(); });
  Protocol::recv_friend_request_approve_r() +=
      System::Action<const RecvFriendRequestApproveR&>([](const RecvFriendRequestApproveR&) { MarkHomeDataDirty(); });
  Protocol::recv_mission_get_r() +=
      System::Action<const RecvMissionGetR&>([](const RecvMissionGetR&) { S().ms_IsMngMissionDataUpdated = true; });
  // Newly cleared missions make the stored counters stale and also end the hand-over to the
  // mission manager, so the getters go back to the summary's numbers, even before the next refresh
  // has corrected them.
  Protocol::OnClearMissionListNotify() += System::Action<const std::vector<std::uint32_t>&>([](const std::vector<std::uint32_t>&) {
    S().ms_IsMngMissionDataUpdated = false;
    S().ms_IsClearMissionCountDirty = true;
  });
  Protocol::recv_story_read_r() +=
      System::Action<const RecvStoryReadR&>([](const RecvStoryReadR&) { S().ms_IsLatestAnnouncementDirty = true; });
  Protocol::recv_live_start_r() += System::Action<const RecvLiveStartR&>([](const RecvLiveStartR&) { MarkHomeDataDirty(); });
  Protocol::recv_multi_live_start_r() +=
      System::Action<const RecvMultiLiveStartR&>([](const RecvMultiLiveStartR&) { MarkHomeDataDirty(); });
}

ManagerConstruction s_construction(&Construct);
const System::StaticReset s_mngHomeDataReset([] {
  S() = State{};
  L() = Links{};
});

// Entry point for the public methods that use the state: it makes sure the handlers are subscribed
// first, since a stale mark set by another answer would otherwise be missed.
State& Ready() {
  s_construction.Ensure();
  return S();
}
const ProtocolData::HomeData& Home() { return Ready().ms_HomeData; }

// Without an installed trim the refresh goes on and leaves a warning; trimming is never a
// condition for completing.
void TrimPresentBox() {
  if (L().presentBoxTrim) {
    L().presentBoxTrim.Invoke();
    return;
  }
  Engine::Log::Warning("managers: the present box is not trimmed: no present box trimming is installed");
}

void LoadHomePresets(const std::vector<ProtocolData::PresetData>& presets) {
  if (L().homePresetLoad) {
    L().homePresetLoad.Invoke(presets);
    return;
  }
  Engine::Log::Warning("managers: " + std::to_string(presets.size()) +
                       " home preset(s) not loaded: no home preset loading is installed");
}

}  // namespace

std::int32_t MngHomeData::UnreceivedMissionCount() {
  return Ready().ms_IsMngMissionDataUpdated ? -1 : Home().clear_mission_count;
}
std::int32_t MngHomeData::UnreceivedBeginnerMissionCount() {
  // A finished beginner course is not counted again, whoever holds the newer mission data.
  if (Home().beginner_mission_complete != 0) return -1;
  // Tested after completion, so a finished course gives -1 even while the mission manager holds
  // newer data.
  if (Ready().ms_IsMngMissionDataUpdated) return -2;
  return Home().clear_beginner_mission_count;
}
bool MngHomeData::NotReceivedPresent() {
  const auto& gifts = Home().gift_list;
  return std::any_of(gifts.begin(), gifts.end(), [](const ProtocolData::Gift& gift) { return gift.is_receive == 0; });
}
bool MngHomeData::IsBeginnerMissionComplete() { return Home().beginner_mission_complete != 0; }
std::int32_t MngHomeData::PendingFriendCount() { return Home().pending_friend_count; }
bool MngHomeData::IsNewAnnouncement() { return Home().new_announcement_flag != 0; }
// Looks at the stored counter alone. With 3 stored and the mission data handed over, this is still
// true while UnreceivedMissionCount gives -1.
bool MngHomeData::IsUnreceivedMissionGift() { return Home().clear_mission_count > 0; }
bool MngHomeData::IsUnreceivedDailyMissionGift() { return Home().not_cleared_daily_mission_count > 0; }
bool MngHomeData::IsUnreadStory() { return Home().unread_story_count > 0; }
bool MngHomeData::IsUnreadChat() { return Home().unread_chat_count > 0; }
const std::vector<ProtocolData::Information>& MngHomeData::InfoMessageList() { return Home().information_list; }
const std::vector<ProtocolData::PresetData>& MngHomeData::PresetDataList() { return Home().preset_setting; }
bool MngHomeData::IsActiveFriend() { return Home().active_friend != 0; }

// One unknown code is enough: with codes 5 and 6 in the summary and only 5 notified, the result is
// true. An empty code list gives false.
bool MngHomeData::NotViewedSerialCode() {
  const auto& notified = MngSaveData::ReadSaveData().NotifiedSerialCodeIdHash();
  const auto& ids = Home().serial_code_id_list;
  return std::any_of(ids.begin(), ids.end(), [&](std::uint32_t id) { return !notified.contains(id); });
}

// Takes one of four paths, sending at most one request: whole summary, mission counters,
// announcement flag, or nothing. Marks are cleared in the answer handlers and not when sending, so
// a failed request is tried again by the next refresh.
void MngHomeData::SendGetHomeData(bool isForce, System::Action<> onComplete, System::Action<RESULT_CODE> onError) {
  auto& s = Ready();
  // With both small parts stale, one full request replaces two small ones. Past this point at most
  // one of the two marks is set, which is why the branches below can each return after a single
  // request.
  if (isForce || s.ms_IsHomeDataDirty || (s.ms_IsClearMissionCountDirty && s.ms_IsLatestAnnouncementDirty)) {
    Protocol::send_home(System::Action<const RecvHomeR&>([onComplete](const RecvHomeR& answer) {
      auto& state = S();
      // An answer without a home part gives an empty summary instead of keeping the old one, and
      // the cleared-mission list is replaced in the same way.
      state.ms_HomeData = answer.data && answer.data->home ? *answer.data->home : ProtocolData::HomeData{};
      state.ms_HomeClearMissionIdList =
          answer.data && answer.data->clear_mission_ids ? *answer.data->clear_mission_ids : std::vector<std::uint32_t>{};
      state.ms_IsHomeDataDirty = false;
      state.ms_IsClearMissionCountDirty = false;
      state.ms_IsLatestAnnouncementDirty = false;
      // Presets are loaded before the caller is told, so onComplete can rely on the new summary
      // and on the loading having been attempted.
      LoadHomePresets(state.ms_HomeData.preset_setting);
      onComplete.Call();
    }), std::move(onError));
    return;
  }
  TrimPresentBox();
  if (s.ms_IsClearMissionCountDirty) {
    Protocol::send_home_mission(System::Action<const RecvHomeMissionR&>([onComplete](const RecvHomeMissionR& answer) {
      auto& state = S();
      // Copies just the three mission fields; whatever else the answer's home part holds is
      // ignored, so gifts and flags stay as the full summary had them. Without a home part the old
      // counters stay, yet the mark is still cleared.
      if (answer.data && answer.data->home) {
        const auto& home = *answer.data->home;
        state.ms_HomeData.clear_mission_count = home.clear_mission_count;
        state.ms_HomeData.clear_beginner_mission_count = home.clear_beginner_mission_count;
        state.ms_HomeData.beginner_mission_complete = home.beginner_mission_complete;
      }
      state.ms_IsClearMissionCountDirty = false;
      onComplete.Call();
    }), std::move(onError));
    return;
  }
  if (s.ms_IsLatestAnnouncementDirty) {
    // The mark is cleared in this wrapper, not in SendGetAnnouncement. A caller using that method
    // directly updates the flag but leaves the mark set, so the next refresh asks again.
    SendGetAnnouncement(System::Action<>([onComplete] {
      S().ms_IsLatestAnnouncementDirty = false;
      onComplete.Call();
    }), std::move(onError));
    return;
  }
  // Nothing was stale: the caller is called back before this method returns, without a request.
  onComplete.Call();
}

void MngHomeData::SendGetAnnouncement(System::Action<> onComplete, System::Action<RESULT_CODE> onError) {
  Ready();
  Protocol::send_home_announcement(System::Action<const RecvHomeAnnouncementR&>([onComplete](const RecvHomeAnnouncementR& answer) {
    // If the answer has no home part, the flag keeps its value and the caller is still told.
    if (answer.data && answer.data->home) S().ms_HomeData.new_announcement_flag = answer.data->home->new_announcement_flag;
    onComplete.Call();
  }), std::move(onError));
}

// Passes the stored list itself, not a copy. Once shown, the missions do not appear again until
// another full summary fills the list.
void MngHomeData::RunHomeMissionNotice() { RunMissionNotice(Ready().ms_HomeClearMissionIdList); }

// Resets field by field instead of assigning a new State, because the cleared-mission list must
// survive for a notice that has not been shown yet.
void MngHomeData::Init() {
  auto& s = Ready();
  s.ms_HomeData = ProtocolData::HomeData{};
  s.ms_IsHomeDataDirty = true;
  s.ms_IsClearMissionCountDirty = true;
  s.ms_IsLatestAnnouncementDirty = true;
  s.ms_IsMngMissionDataUpdated = false;
}

// Goes to L() without Ready(), so a link can be installed before the manager is constructed and is
// not lost when that happens.
void MngHomeData::SetPresentBoxTrim(System::Action<> trim) { L().presentBoxTrim = std::move(trim); }
void MngHomeData::SetHomePresetLoad(System::Action<const std::vector<ProtocolData::PresetData>&> load) {
  L().homePresetLoad = std::move(load);
}
bool MngHomeData::IsPresentBoxTrimInstalled() { return static_cast<bool>(L().presentBoxTrim); }
bool MngHomeData::IsHomePresetLoadInstalled() { return static_cast<bool>(L().homePresetLoad); }

}  // namespace Tarsk
