// Source tables: the CSV reader and the conversion of cells into rows.
#include "MstRowTypes.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  LumevaFuzz::WithTable(data, size, [&]<class Table>() {
    LumevaFuzz::RunParser([&] {
      (void)Table::ParseCsvToObjects(LumevaFuzz::Text(data, size));
    });
  });
  return 0;
}
