#pragma once
// What the title screen asks of the boot and login code and of the platform: the login flows,
// the core set-up, the offline data of the closed service, the refund code, the hand-over
// after the login, the title menu's platform services.

namespace App {

void InstallTitleEdges();

}  // namespace App
