// The row-stream reader of master tables, on a bare (inflated) stream.
#include "MstRowTypes.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  LumevaFuzz::WithTable(data, size, [&]<class Table>() {
    LumevaFuzz::RunParser([&] {
      (void)System::Serialization::Nrbf::ReadRows<typename Table::RowType>(LumevaFuzz::Bytes(data, size));
    });
  });
  return 0;
}
