#pragma once
// The client's sound start-up: the audio port on the machine's device (silent when there is
// none), the sound manager and the movie manager on their own objects, both reading banks and
// movies through the asset facade's media managers, and the title BGM once master data is there.

#include <filesystem>

namespace Tarsk::Sound {

// The scene BGM fade settings inside the package the client boots from.
inline constexpr const char* kBgmFadeSettingsFile = "Config/BgmSoundFadeSceneSettings.json";

// `fadeSettings` is the per-screen BGM fade file; `headless` keeps the port off the device.
void StartClientSound(const std::filesystem::path& fadeSettings, bool headless);
// With the fade settings of the package at the asset facade's content root.
void StartClientSound(bool headless);
// Registers the loaded sound master data, applies the saved volumes and plays the title BGM.
void PlayTitleBgm();

}  // namespace Tarsk::Sound
