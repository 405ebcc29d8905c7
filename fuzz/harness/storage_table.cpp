// The storage table of the bundle cache, in its JSON and binary forms.
#include "FuzzSupport.h"
#include "parvelin/downloads/StorageDatabase.h"

using namespace Parvelin::Downloads;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const bool binary = LumevaFuzz::Pick(data, size, 2) == 0;
  const Parvelin::Bytes bytes(data, data + size);
  LumevaFuzz::RunParser([&] {
    (void)(binary ? StorageFileTable::FromBinary(bytes) : StorageFileTable::FromJson(bytes));
  });
  return 0;
}
