/*
 * Hands the mission challenge port an adapter that turns its screen requests into calls on the
 * client's own scenes. The adapter has no fields, so one shared instance serves every request.
 * Most calls forward directly; starting play also holds an input lock across the wipe, and an
 * event live is first looked up again by its id.
 */
#include "app/ports/MissionEdges.h"

#include <memory>
#include <string>

#include "engine/platform/ExternalBrowser.h"
#include "lumeva/event/EventSelectScene.h"
#include "lumeva/musicselect/LiveSelectSceneUtility.h"
#include "lumeva/transfer/DataTakeOverIssueScene.h"
#include "tarsk/data/managers/MngEventData.h"
#include "tarsk/data/model/MissionChallengePort.h"
#include "tarsk/scene/SceneController.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/anim/WipeSystem.h"

namespace App {

namespace {

class ClientMissionScreens final : public Tarsk::IMissionChallengeScreens {
 public:
  Tarsk::SceneType TopSceneType() const override { return Tarsk::SceneController::TopSceneType(); }
  void CleanPushSceneSingle(Tarsk::SceneType sceneType, std::any inputData) override {
    Tarsk::SceneController::CleanPushSceneSingle(sceneType, std::move(inputData));
  }
  void PreparePlay(System::Action<> onReady) override {
    // Taken before the wipe starts, so input is already locked while it runs; the callback below
    // holds the only release.
    auto lock = Tarsk::InputManager::Lock();
    Lumeva::WipeSystem::PreparePlay(System::Action<>([lock, onReady] {
      // Released before onReady runs, so the caller's continuation starts without this lock. The
      // lambda keeps its own copies of both, since this method may return before the wipe calls
      // back.
      Tarsk::InputManager::Unlock(lock);
      onReady.Call();
    }));
  }
  void SelectFreeLiveNoCheck(std::uint32_t liveId, Tarsk::LIVE_LEVEL level, bool isCheck) override {
    Tarsk::LiveSelectSceneUtility::SelectFreeLiveNoCheck(liveId, level, isCheck);
  }
  // The manager's record of the event (none: the selection says the event is not in session).
  void SelectEventLiveNoCheck(const Tarsk::EventData* eventData, std::int32_t, Tarsk::LIVE_LEVEL level, bool isCheck) override {
    // Only the id of the passed event is used, and the unnamed integer is ignored.
    Tarsk::LiveSelectSceneUtility::SelectEventLiveNoCheck(eventData ? Tarsk::MngEventData::GetEventData(eventData->EventId()) : nullptr,
                                                          level, isCheck);
  }
  void ChangeEventSelectScene(const Tarsk::EventData& eventData) override { Lumeva::EventSelectScene::ChangeScene(eventData); }
  void OpenDataTakeOverIssue(System::Action<> onClosed) override { Lumeva::DataTakeOverIssueScene::Open(std::move(onClosed)); }
  void OpenExternalBrowser(const std::string& url) override { Engine::ExternalBrowser::OpenURL(url); }
};

}  // namespace

void InstallMissionEdges() { Tarsk::MissionChallengePort::Set(std::make_shared<ClientMissionScreens>()); }

}  // namespace App
