// The build map's table in its JSON and binary row-stream forms.
#include "FuzzSupport.h"
#include "parvelin/downloads/BuildMapDataTable.h"

using Parvelin::Downloads::BuildMapDataTable;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const bool binary = LumevaFuzz::Pick(data, size, 2) == 0;
  const Parvelin::Bytes bytes(data, data + size);
  LumevaFuzz::RunParser([&] {
    (void)(binary ? BuildMapDataTable::FromBinary(bytes) : BuildMapDataTable::FromJson(bytes));
  });
  return 0;
}
