#pragma once
// The game-state managers at the client's edges: the held amounts and model ports, the nodes'
// lookups, the shell's state and its update events, the home screen's cards, the movie
// analysis, the rank achievements, the gacha's mission notices; and the desktop forms of the
// platform services the managers and screens call.

namespace App {

void InstallManagerEdges();
// The shell's update events follow the managers' events. A reset drops the subscribers of some
// managers' events (gems and points, friends), so the bridge is made again after every reset.
void BridgeShellEvents();
bool IsManagerShellStateInstalled();

}  // namespace App
