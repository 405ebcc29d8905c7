// Gzip inflation with the inflated-size cap.
#include "FuzzSupport.h"
#include "crypto/Gzip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  LumevaFuzz::RunParser([&] {
    (void)Cryptograph::Gzip::Decompress(LumevaFuzz::Bytes(data, size), 1 << 20);
  });
  return 0;
}
