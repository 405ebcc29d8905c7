// The media version table, in its JSON and binary forms.
#include "FuzzSupport.h"
#include "parvelin/media/MediaVersionTable.h"

using Parvelin::Downloads::Media::MediaVersionTable;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const bool binary = LumevaFuzz::Pick(data, size, 2) == 0;
  const Parvelin::Bytes bytes(data, data + size);
  LumevaFuzz::RunParser([&] { (void)(binary ? MediaVersionTable::ParseBinary(bytes) : MediaVersionTable::ParseJson(bytes)); });
  return 0;
}
