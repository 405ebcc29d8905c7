// The per-scene BGM fade settings file.
#include "FuzzSupport.h"
#include "tarsk/sound/SoundFadeSceneSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Each input overwrites the same file of this process, which is closed again before Load opens
  // it.
  const auto& file = LumevaFuzz::WriteInput(data, size, ".json");
  LumevaFuzz::RunParser([&] {
    Tarsk::Sound::SoundFadeSceneSettings settings;
    settings.Load(file);
  });
  return 0;
}
