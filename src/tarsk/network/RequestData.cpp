/*
 * Encodes a request's body on first use and ends the request at most once, by taking its
 * completion out of the member before calling it.
 */
#include "tarsk/network/RequestData.h"

#include <exception>
#include <utility>

#include "engine/Log.h"
#include "tarsk/records/RecvData.h"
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

void RequestData::Complete(const RecvData& answer) {
  // The member is already null during the call, so a completion that ends this request again finds
  // nothing to run.
  const RequestCompletion onEnded = std::exchange(m_OnEnded, nullptr);
  if (onEnded) onEnded.Invoke(&answer, answer.ResultCode());
}

void RequestData::Fail(RESULT_CODE code) {
  const RequestCompletion onEnded = std::exchange(m_OnEnded, nullptr);
  if (!onEnded) return;
  try {
    // The answer is null here, so a completion must test the pointer before reading it.
    onEnded.Invoke(nullptr, code);
  } catch (...) {
    Engine::Log::Exception(std::current_exception());
  }
}

}  // namespace Tarsk::Network
