// Gzip inflation with the inflated-size cap.
#include <exception>

#include "FuzzSupport.h"
#include "crypto/Gzip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    (void)Cryptograph::Gzip::Decompress(LumevaFuzz::Bytes(data, size), 1 << 20);
  } catch (const std::exception&) {
  }
  return 0;
}
