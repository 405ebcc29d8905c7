#pragma once
// The client's sound start-up: the audio port on the machine's device (silent when there is
// none), the sound manager on its own object, and the title BGM once master data is there.

#include <filesystem>

namespace Tarsk::Sound {

// `banks` is the folder of the sound banks; `headless` keeps the port off the device.
void StartClientSound(const std::filesystem::path& banks, bool headless);
// Registers the loaded sound master data, applies the saved volumes and plays the title BGM.
void PlayTitleBgm();

}  // namespace Tarsk::Sound
