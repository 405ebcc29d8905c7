// Sound banks: the cue file (the wave file is the decoders' business).
#include "FuzzSupport.h"
#include "engine/audio/CueSheet.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto& cue = LumevaFuzz::WriteInput(data, size, ".cue");
  // An empty wave file: every wave range the cue file gives must fit it.
  static const std::filesystem::path waves = [&] {
    std::filesystem::path path = cue;
    path += ".waves";
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (f != nullptr) std::fclose(f);
    return path;
  }();
  LumevaFuzz::RunParser([&] {
    (void)Engine::Audio::CueSheet::Load("fuzz", cue, waves, 48000);
  });
  return 0;
}
