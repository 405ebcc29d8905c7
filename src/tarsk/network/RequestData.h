#pragma once
// One queued server request and the constants of the request engine.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tarsk/data/records/FuncId.h"

namespace Tarsk::Network {

struct NetworkConst {
  static constexpr int TimeoutMilliSeconds = 40000;
  static constexpr int AutoRetryLimit = 0;
  enum class RetryType : int { None = 0, Auto = 1, Manual = 2 };
};

enum class NetworkStateType : int { Ready = 0, Connect = 1, Error = 2, Retry = 3 };

// "NONE", "AUTO" or "MANUAL".
const char* RetryFlagName(NetworkConst::RetryType type);

class RequestData {
 public:
  RequestData(Tarsk::FuncId funcId, std::string method, std::string uri, std::string jsonData)
      : FuncId(funcId), Method(std::move(method)), URI(std::move(uri)), JsonData(std::move(jsonData)) {}

  Tarsk::FuncId FuncId;
  std::string Method;
  std::string URI;
  std::string JsonData;

  // The POST body: the ASCII bytes of the encrypted JSON, made on first use and kept, so
  // every attempt sends the same bytes.
  const std::vector<std::uint8_t>& RawData();
  bool IsPost() const { return Method == "POST"; }

 private:
  std::optional<std::vector<std::uint8_t>> m_RawData;
};

}  // namespace Tarsk::Network
