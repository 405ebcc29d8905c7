// The row-stream reader of master tables, on a bare (inflated) stream.
#include "MstRowTypes.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  LumevaFuzz::WithTable(data, size, [&]<class Table>() {
    try {
      (void)System::Serialization::Nrbf::ReadRows<typename Table::RowType>(LumevaFuzz::Bytes(data, size));
    } catch (const std::exception&) {
    }
  });
  return 0;
}
