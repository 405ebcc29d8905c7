#pragma once
// Where a mission's challenge button leads: the scene stack, the wipe, the live selections,
// the event tops, the account-transfer overlay and the external browser.

namespace App {

void InstallMissionEdges();

}  // namespace App
