#pragma once
// The two shell ports of the client, each in its own file: the shell utilities' port (back
// button, confirm dialogs, quit, unload) and the main shell's services (screens it opens,
// saved switches, platform games service). Both registries are named ShellPorts in their own
// headers, so they are installed apart from the rest of the composition.

namespace App {

void InstallShellUtilitiesPort();
bool IsShellUtilitiesPortInstalled();

// The main header's back button, as the back key reaches it; false without a header or
// while it cannot be pressed.
bool PressHeaderBackButton();

void InstallMainShellServices();
bool IsMainShellServicesInstalled();
bool IsMainShellStateInstalled();

}  // namespace App
