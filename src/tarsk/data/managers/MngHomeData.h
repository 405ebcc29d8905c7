#pragma once
// The server's home summary (badges and counters of the home screen, its information texts
// and presets), and the choice, at each refresh, between fetching the whole summary again and
// asking only for the mission counters or the announcement flag. Answers of other calls mark
// parts of the summary stale.

#include <cstdint>
#include <vector>

#include "tarsk/enums/RESULT_CODE.h"
#include "system/Delegate.h"
#include "tarsk/data/managers/ManagerSupport.h"
#include "tarsk/records/ProtocolData.h"

namespace Tarsk {

class MngHomeData {
 public:
  MngHomeData() = delete;

  // -1 while the mission manager holds newer mission data than the summary.
  static std::int32_t UnreceivedMissionCount();
  // -1 when every beginner mission is complete; else -2 while the mission manager holds newer
  // mission data (the home screen then counts the beginner missions itself).
  static std::int32_t UnreceivedBeginnerMissionCount();
  static bool NotReceivedPresent();
  static bool IsBeginnerMissionComplete();
  static std::int32_t PendingFriendCount();
  static bool IsNewAnnouncement();
  static bool IsUnreceivedMissionGift();
  static bool IsUnreceivedDailyMissionGift();
  static bool IsUnreadStory();
  static bool IsUnreadChat();
  static const std::vector<ProtocolData::Information>& InfoMessageList();
  static const std::vector<ProtocolData::PresetData>& PresetDataList();
  static bool IsActiveFriend();
  // Whether a serial code of the summary is not among the notified ones of the read marks.
  static bool NotViewedSerialCode();

  // Refreshes what is stale (the whole summary, the mission counters or the announcement flag),
  // then onComplete; with nothing stale and no force, onComplete at once. A failing answer
  // leaves onComplete uncalled and the parts stale.
  static void SendGetHomeData(bool isForce, System::Action<> onComplete, System::Action<RESULT_CODE> onError = nullptr);
  static void SendGetAnnouncement(System::Action<> onComplete, System::Action<RESULT_CODE> onError = nullptr);
  // Shows the missions the last full summary reported as cleared, once.
  static void RunHomeMissionNotice();

  // A new empty summary, everything stale; the cleared-mission list stays.
  static void Init();

  // What the refresh hands on: the present box's trimming (run before a refresh that does not
  // fetch the whole summary) and the home preset manager's loading of the summary's presets.
  // Until they are set, each use is logged as not done.
  static void SetPresentBoxTrim(System::Action<> trim);
  static void SetHomePresetLoad(System::Action<const std::vector<ProtocolData::PresetData>&> load);
  static bool IsPresentBoxTrimInstalled();
  static bool IsHomePresetLoadInstalled();
};

}  // namespace Tarsk
