#pragma once
// The screens a mission's challenge button leads to, as the scene stack and the feature
// screens offer them. Until the shell installs its port there is no screen to go to: the
// scene calls do nothing, the top scene is none (SizeOf), and the wipe preparation and the
// account-transfer screen call back at once.

#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "system/Delegate.h"
#include "tarsk/enums/LIVE_LEVEL.h"
#include "tarsk/enums/SceneType.h"

namespace Tarsk {

class EventData;

// Scene inputs of the challenge destinations.
struct MemberListInput {
  SceneType nextScene = SceneType::SizeOf;  // the screen the chosen card goes to
};
struct CardSceneInput {
  std::uint64_t cardUniqueId = 0;
  SceneType previousScene = SceneType::SizeOf;
  SceneType previousTargetScene = SceneType::SizeOf;
};
struct GachaSceneInput {
  std::uint32_t gachaId = 0;
};

class IMissionChallengeScreens {
 public:
  virtual ~IMissionChallengeScreens() = default;
  virtual SceneType TopSceneType() const = 0;
  // Clears the history and pushes the scene as the only one.
  virtual void CleanPushSceneSingle(SceneType sceneType, std::any inputData) = 0;
  // Takes an input lock, lets the wipe system prepare its wipe, then releases the lock and
  // calls onReady (once).
  virtual void PreparePlay(System::Action<> onReady) = 0;
  virtual void SelectFreeLiveNoCheck(std::uint32_t liveId, LIVE_LEVEL level, bool isCheck) = 0;
  // None: no event runs; the selection shows that instead of changing the screen.
  virtual void SelectEventLiveNoCheck(const EventData* eventData, std::int32_t penaltyTime, LIVE_LEVEL level,
                                      bool isCheck) = 0;
  virtual void ChangeEventSelectScene(const EventData& eventData) = 0;
  // The account-transfer code issue screen; onClosed once when it closes.
  virtual void OpenDataTakeOverIssue(System::Action<> onClosed) = 0;
  virtual void OpenExternalBrowser(const std::string& url) = 0;
};

namespace MissionChallengePort {
void Set(std::shared_ptr<IMissionChallengeScreens> screens);
bool IsInstalled();
// The installed screens, or the stand-in without screens.
std::shared_ptr<IMissionChallengeScreens> Screens();
}  // namespace MissionChallengePort

}  // namespace Tarsk
