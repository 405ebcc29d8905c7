#pragma once
// The route plug-in the client gives every audio route detector: the desktop one, which watches
// the default output device's name.

namespace Tarsk::AudioRoutePlugins {

void InstallDesktop();
bool IsInstalled();

}  // namespace Tarsk::AudioRoutePlugins
