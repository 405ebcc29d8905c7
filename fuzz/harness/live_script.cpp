// Input scripts of the headless live runner.
#include <exception>

#include "FuzzSupport.h"
#include "lumeva/live/LiveRunner.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    (void)Lumeva::Scenes::Live::ParseInputScript(LumevaFuzz::Text(data, size));
  } catch (const std::exception&) {
  }
  return 0;
}
