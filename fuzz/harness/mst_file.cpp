// A whole master file: the cipher container, gzip and the row stream.
#include "MstRowTypes.h"
#include "tarsk/masterdata/GameMstKey.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  LumevaFuzz::WithTable(data, size, [&]<class Table>() {
    LumevaFuzz::RunParser([&] {
      (void)Table::ParseBinaryToObjects(Tarsk::GameMstKey::Get(LumevaFuzz::Bytes(data, size)));
    });
  });
  return 0;
}
