// The sound and movie build maps (JSON).
#include "FuzzSupport.h"
#include "parvelin/media/MediaLoadDatabase.h"

using Parvelin::Downloads::Media::BuildMapJson;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The choice is made once, outside the guarded call, so each input reaches exactly one of the
  // two parsers: 0 means sound, otherwise movie.
  const bool sound = LumevaFuzz::Pick(data, size, 2) == 0;
  const Parvelin::Bytes bytes(data, data + size);
  LumevaFuzz::RunParser([&] {
    if (sound) {
      (void)BuildMapJson::ParseSound(bytes);
    } else {
      (void)BuildMapJson::ParseMovie(bytes);
    }
  });
  return 0;
}
