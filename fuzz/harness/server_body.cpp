// An answer body as it arrives: Base64, AES-256-CBC, then the JSON envelope.
#include "FuzzSupport.h"
#include "tarsk/records/RecordJson.h"
#include "tarsk/records/RecvData.h"
#include "tarsk/network/Packer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  LumevaFuzz::RunParser([&] {
    const std::string json = Tarsk::Network::Packer::DecodeString(LumevaFuzz::Text(data, size));
    (void)Tarsk::ReadRecv(Tarsk::FuncId::USER_GET, json);
  });
  return 0;
}
