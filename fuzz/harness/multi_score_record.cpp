// Another member's binary score record: any bytes are refused with a reason or read into a
// record within its bounds, which writes back to the very same bytes. Nothing throws.
#include "FuzzSupport.h"
#include "lumeva/multi/core/MultiLiveScoreProtocolData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using Lumeva::Scenes::Live::MultiLiveScoreProtocolData;
  const auto bytes = LumevaFuzz::Bytes(data, size);
  std::string error;
  const auto record = MultiLiveScoreProtocolData::Parse(bytes, &error);
  if (!record) {
    if (error.empty()) __builtin_trap();  // a refusal names its reason
    return 0;
  }
  if (size != MultiLiveScoreProtocolData::Size || record->Combo > record->MaxCombo || record->Score < 0 ||
      record->Score > MultiLiveScoreProtocolData::MaxScore)
    __builtin_trap();
  const auto again = record->Serialize();
  for (std::size_t i = 0; i < size; ++i)
    if (again[i] != data[i]) __builtin_trap();
  return 0;
}
