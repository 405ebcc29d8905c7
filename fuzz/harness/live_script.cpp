// Input scripts of the headless live runner.
#include "FuzzSupport.h"
#include "lumeva/live/LiveRunner.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  LumevaFuzz::RunParser([&] {
    (void)Lumeva::Scenes::Live::ParseInputScript(LumevaFuzz::Text(data, size));
  });
  return 0;
}
