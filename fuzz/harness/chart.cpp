// Chart files, then the markers built from them.
#include "FuzzSupport.h"
#include "lumeva/live/NoteData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  LumevaFuzz::RunParser([&] {
    (void)Lumeva::NoteData::Parse(LumevaFuzz::Text(data, size), "fuzz.json");
  });
  return 0;
}
