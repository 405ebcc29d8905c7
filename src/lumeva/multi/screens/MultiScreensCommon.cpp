/*
 * Gives the multiplayer screens one shared toast and a common way out when the connection is gone.
 * Messages go through a single toast slot, and the private-room flag is MultiUtil's own, handed
 * out by reference so that a write here changes it for the multiplayer rules too.
 */
#include "lumeva/multi/screens/MultiScreensCommon.h"

#include "engine/templates/ComponentFields.h"
#include "lumeva/multi/core/MultiUtil.h"
#include "lumeva/multi/screens/RoomDialogs.h"
#include "system/Statics.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/scene/SceneController.h"

namespace Lumeva::MultiUtilScreens {

namespace {
struct ScreensCommonState {
  Engine::Ref<Tarsk::ShortMessageDialog> toast;
};
ScreensCommonState& CommonState() {
  static ScreensCommonState s;
  return s;
}
// Replaces the whole state, so a field added to it is reset as well.
System::StaticReset s_multiScreensCommonReset([] { CommonState() = ScreensCommonState{}; });
}  // namespace

bool& IsPrivateRoom() { return MultiUtil::IsPrivateRoom; }

void OpenShortMessage(const std::string& text) { MultiDialogs::OpenShortMessage(CommonState().toast, text); }

void OpenDisconnected() {
  OpenShortMessage(Tarsk::TextMstTable::GetText("MultiMatching_LeaveByTimeLimit"));
  Tarsk::SceneController::CleanPushSceneSingle(Tarsk::SceneType::HomeScene);
}

}  // namespace Lumeva::MultiUtilScreens
