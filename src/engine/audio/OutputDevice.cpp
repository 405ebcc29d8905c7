/*
 * Asks OpenAL for the default output device's name, preferring the all-devices query where that
 * extension exists, and turns a null answer into an empty string.
 */
#include "engine/audio/OutputDevice.h"

#include <AL/alc.h>

#include <cstdlib>

namespace Engine::Audio {

std::string DefaultOutputDeviceName() {
  ::setenv("ALSOFT_LOGLEVEL", "0", 0);
  const ALCenum which = alcIsExtensionPresent(nullptr, "ALC_ENUMERATE_ALL_EXT") == ALC_TRUE
                            ? ALC_DEFAULT_ALL_DEVICES_SPECIFIER
                            : ALC_DEFAULT_DEVICE_SPECIFIER;
  const ALCchar* name = alcGetString(nullptr, which);
  return name ? std::string(name) : std::string();
}

}  // namespace Engine::Audio
