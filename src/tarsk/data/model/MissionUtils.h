#pragma once
// The mission screen's challenge button: the screen that helps fulfil a mission, the action
// that goes there and its caption; the scene-change steps and the official-account follow.

#include <any>
#include <memory>
#include <optional>
#include <string>

#include "system/Delegate.h"
#include "tarsk/enums/SceneType.h"

namespace Tarsk {

class MissionData;

namespace MissionUtils {

struct ChallengeInfo {
  std::shared_ptr<Tarsk::MissionData> MissionData;
  System::Action<> ChangeScene;
  std::string ChallengeText;
};

// None for no mission, a condition type without a destination, or an event-point mission while
// no event runs. The card, live and event are looked up now; the action runs later.
// onChangeScene: called just before a scene change, or instead of one when an event top screen
// is already on top. onUpdateMission: after the migration and follow actions.
std::optional<ChallengeInfo> SetChallengeScene(const std::shared_ptr<Tarsk::MissionData>& missionData,
                                               System::Action<> onUpdateMission, System::Action<> onChangeScene);
// Without wipe: onChangeScene, then the scene as the only one. With wipe: after PreparePlay.
void ChangeScene(SceneType sceneType, std::any inputData, System::Action<> onChangeScene, bool isWipe);
void PreparePlay(System::Action<> onReady);
// Sends the mission's clear request; once it completes opens the address and calls
// onUpdateMission.
System::Action<> CreateOfficialFollowAction(const std::string& url, const Tarsk::MissionData& missionData,
                                            System::Action<> onUpdateMission);

}  // namespace MissionUtils
}  // namespace Tarsk
