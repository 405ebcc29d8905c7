/*
 * Holds the one installed set of challenge screens and hands it out on request. Set replaces it,
 * and Screens returns it or a shared do-nothing substitute, so callers use the result without a
 * null check and their completion callbacks still arrive.
 */
#include "tarsk/data/model/MissionChallengePort.h"

#include "system/Statics.h"

namespace Tarsk::MissionChallengePort {

namespace {

class NoScreens final : public IMissionChallengeScreens {
 public:
  SceneType TopSceneType() const override { return SceneType::SizeOf; }
  void CleanPushSceneSingle(SceneType, std::any) override {}
  void PreparePlay(System::Action<> onReady) override { onReady.Call(); }
  void SelectFreeLiveNoCheck(std::uint32_t, LIVE_LEVEL, bool) override {}
  void SelectEventLiveNoCheck(const EventData*, std::int32_t, LIVE_LEVEL, bool) override {}
  void ChangeEventSelectScene(const EventData&) override {}
  void OpenDataTakeOverIssue(System::Action<> onClosed) override { onClosed.Call(); }
  void OpenExternalBrowser(const std::string&) override {}
};

std::shared_ptr<IMissionChallengeScreens>& Installed() {
  static std::shared_ptr<IMissionChallengeScreens> screens;
  return screens;
}
const System::StaticReset s_missionChallengePortReset([] { Installed().reset(); });

}  // namespace

void Set(std::shared_ptr<IMissionChallengeScreens> screens) { Installed() = std::move(screens); }
bool IsInstalled() { return Installed() != nullptr; }

// Returned by value, so the caller's copy keeps the screens alive through a call even if Set
// replaces them meanwhile.
std::shared_ptr<IMissionChallengeScreens> Screens() {
  static const auto none = std::make_shared<NoScreens>();
  return Installed() ? Installed() : none;
}

}  // namespace Tarsk::MissionChallengePort
