#include "tarsk/network/RequestData.h"

#include "tarsk/network/Packer.h"

namespace Tarsk::Network {

const char* RetryFlagName(NetworkConst::RetryType type) {
  switch (type) {
    case NetworkConst::RetryType::Auto: return "AUTO";
    case NetworkConst::RetryType::Manual: return "MANUAL";
    case NetworkConst::RetryType::None: break;
  }
  return "NONE";
}

const std::vector<std::uint8_t>& RequestData::RawData() {
  if (!m_RawData) {
    const std::string encoded = Packer::EncodeString(JsonData);
    m_RawData.emplace(encoded.begin(), encoded.end());
  }
  return *m_RawData;
}

}  // namespace Tarsk::Network
