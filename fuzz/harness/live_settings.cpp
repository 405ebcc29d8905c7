// The live settings file.
#include "FuzzSupport.h"
#include "lumeva/live/LiveSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Text refused with a std::exception ends quietly here, and the harness still returns 0.
  LumevaFuzz::RunParser([&] {
    (void)Lumeva::Scenes::Live::LiveSettings::Parse(std::string(LumevaFuzz::Text(data, size)), "fuzz.json");
  });
  return 0;
}
