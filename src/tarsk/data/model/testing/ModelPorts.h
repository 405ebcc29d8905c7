#pragma once
// Test doubles of the data model's manager, platform and screen ports: each records what it
// was asked and answers as the test scripts it.

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "tarsk/data/model/AttributionTrackEventUtils.h"
#include "tarsk/data/model/EventData.h"
#include "tarsk/data/model/MissionChallengePort.h"
#include "tarsk/data/model/MissionDataPort.h"
#include "tarsk/data/model/ShopSaveDataPort.h"

namespace Tarsk::ModelTesting {

struct RecordingAttribution final : IAttributionTrackPort {
  std::vector<std::string> tracked;  // tracking ids
  std::vector<std::string> logged;   // "name:tracking id"
  void TrackEvent(const std::string& trackingId) override { tracked.push_back(trackingId); }
  void LogEvent(const std::string& name, const std::string& trackingId) override { logged.push_back(name + ":" + trackingId); }
};

struct ShopSaveSection final : IShopSaveData {
  std::unordered_set<std::uint32_t> music, exchange;
  const std::unordered_set<std::uint32_t>& ReadMusicShopIdHash() const override { return music; }
  const std::unordered_set<std::uint32_t>& ReadExchangeIdHash() const override { return exchange; }
};

// Clear requests complete at once unless `hold` is set; held ones wait in `pending`.
struct MissionList final : IMissionDataSource {
  std::vector<std::shared_ptr<MissionData>> missions;
  std::vector<std::uint32_t> clearRequests;
  bool hold = false;
  std::vector<System::Action<>> pending;
  const std::vector<std::shared_ptr<MissionData>>& MissionDataList() const override { return missions; }
  void SendMissionClear(std::uint32_t missionId, System::Action<> onComplete) override {
    clearRequests.push_back(missionId);
    if (hold)
      pending.push_back(std::move(onComplete));
    else
      onComplete.Call();
  }
};

// Records each call as one line ("push MemberListScene", "free 7", "browser URL", ...); the
// wipe preparation is ready at once.
struct ScriptedScreens final : IMissionChallengeScreens {
  SceneType top = SceneType::SizeOf;
  std::vector<std::string> calls;
  std::any lastInput;
  SceneType TopSceneType() const override { return top; }
  void CleanPushSceneSingle(SceneType sceneType, std::any inputData) override {
    calls.push_back("push " + std::to_string(static_cast<int>(sceneType)));
    lastInput = std::move(inputData);
  }
  void PreparePlay(System::Action<> onReady) override {
    calls.push_back("wipe");
    onReady.Call();
  }
  void SelectFreeLiveNoCheck(std::uint32_t liveId, LIVE_LEVEL, bool) override {
    calls.push_back("free " + std::to_string(liveId));
  }
  void SelectEventLiveNoCheck(const EventData* eventData, std::int32_t, LIVE_LEVEL, bool) override {
    calls.push_back("event " + std::to_string(eventData ? eventData->EventId() : 0));
  }
  void ChangeEventSelectScene(const EventData& eventData) override {
    calls.push_back("event select " + std::to_string(eventData.EventId()));
  }
  void OpenDataTakeOverIssue(System::Action<> onClosed) override {
    calls.push_back("takeover");
    onClosed.Call();
  }
  void OpenExternalBrowser(const std::string& url) override { calls.push_back("browser " + url); }
};

}  // namespace Tarsk::ModelTesting
