// The media version table (JSON).
#include "FuzzSupport.h"
#include "parvelin/media/MediaVersionTable.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  LumevaFuzz::RunParser([&] {
    (void)Parvelin::Downloads::Media::MediaVersionTable::ParseJson(Parvelin::Bytes(data, data + size));
  });
  return 0;
}
