#pragma once
// The client's sound start-up: the audio port on the machine's device (silent when there is
// none), the sound manager and the movie manager on their own objects, both reading banks and
// movies through the asset facade's media managers, and the title BGM once master data is there.

#include <filesystem>

namespace Tarsk::Sound {

// `fadeSettings` is the per-screen BGM fade file; `headless` keeps the port off the device.
void StartClientSound(const std::filesystem::path& fadeSettings, bool headless);
// Registers the loaded sound master data, applies the saved volumes and plays the title BGM.
void PlayTitleBgm();

}  // namespace Tarsk::Sound
