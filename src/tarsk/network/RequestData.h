#pragma once
// One queued server request and the constants of the request engine.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "system/Delegate.h"
#include "tarsk/enums/RESULT_CODE.h"
#include "tarsk/records/FuncId.h"

namespace Tarsk {
class RecvData;
}

namespace Tarsk::Network {

// How a request ends for its caller: with the delivered answer (code 0 or a code the check let
// through), or with no answer and the code of the failure.
using RequestCompletion = System::Action<const RecvData*, RESULT_CODE>;

struct NetworkConst {
  static constexpr int TimeoutMilliSeconds = 40000;
  static constexpr int AutoRetryLimit = 0;
  // The code a caller's error callback gets when no answer ends its request (the time-out
  // declined, an HTTP or network error without a readable answer, a cancel or a reset).
  static constexpr RESULT_CODE TransportFailure = RESULT_CODE::ERROR_GENERIC;
  enum class RetryType : int { None = 0, Auto = 1, Manual = 2 };
};

enum class NetworkStateType : int { Ready = 0, Connect = 1, Error = 2, Retry = 3 };

// "NONE", "AUTO" or "MANUAL".
const char* RetryFlagName(NetworkConst::RetryType type);

class RequestData {
 public:
  RequestData(Tarsk::FuncId funcId, std::string method, std::string uri, std::string jsonData,
              RequestCompletion onEnded = nullptr)
      : FuncId(funcId),
        Method(std::move(method)),
        URI(std::move(uri)),
        JsonData(std::move(jsonData)),
        m_OnEnded(std::move(onEnded)) {}

  Tarsk::FuncId FuncId;
  std::string Method;
  std::string URI;
  std::string JsonData;

  // The POST body: the ASCII bytes of the encrypted JSON, made on first use and kept, so
  // every attempt sends the same bytes.
  const std::vector<std::uint8_t>& RawData();
  bool IsPost() const { return Method == "POST"; }

  // Each request ends once for its caller: the first of these calls its completion, later
  // ones do nothing. Complete lets the completion's exception through (the delivery reports
  // it); Fail logs it, since it runs from the engine's cancel and error paths.
  void Complete(const RecvData& answer);
  void Fail(RESULT_CODE code);
  bool IsPending() const { return static_cast<bool>(m_OnEnded); }

 private:
  RequestCompletion m_OnEnded;
  std::optional<std::vector<std::uint8_t>> m_RawData;
};

}  // namespace Tarsk::Network
