// The media version table (JSON).
#include <exception>

#include "FuzzSupport.h"
#include "parvelin/media/MediaVersionTable.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    (void)Parvelin::Downloads::Media::MediaVersionTable::ParseJson(Parvelin::Bytes(data, data + size));
  } catch (const std::exception&) {
  }
  return 0;
}
