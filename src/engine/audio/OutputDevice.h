#pragma once
// The machine's audio output device as the audio library names it, for telling where the
// sound goes (speaker, wired headphones, Bluetooth).

#include <string>

namespace Engine::Audio {

// The name of the default output device; empty when there is none.
std::string DefaultOutputDeviceName();

}  // namespace Engine::Audio
