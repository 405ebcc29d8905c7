// Server answers: the envelope and records of the call the first two bytes pick.
#include "FuzzSupport.h"
#include "system/EnumTraits.h"
#include "tarsk/records/FuncId.h"
#include "tarsk/records/RecordJson.h"
#include "tarsk/records/RecvData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  using Traits = Fenlow::EnumTraits<Tarsk::FuncId>;
  const std::size_t pick = (static_cast<std::size_t>(data[0]) << 8 | data[1]) % Traits::Count;
  LumevaFuzz::RunParser([&] {
    (void)Tarsk::ReadRecv(Traits::Values[pick], LumevaFuzz::Text(data + 2, size - 2));
  });
  return 0;
}
