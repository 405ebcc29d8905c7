#pragma once
// The request engine of the server API: a first-in first-out queue of requests sent one at a
// time by a small state machine ticked once per frame. While a request is in flight it holds
// the global input lock and the loading indicator. Each attempt carries the common headers and
// the request signature; answers are decrypted and handed to the dispatcher, whose verdict
// returns the engine to Ready or stops it in Error.

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>

#include "system/Delegate.h"
#include "tarsk/network/HttpClient.h"
#include "tarsk/network/NetworkState.h"
#include "tarsk/network/RequestData.h"
#include "tarsk/network/SecretText.h"
#include "tarsk/network/TransportPorts.h"

namespace Tarsk::Network {

class UWPRequest;

// Header names of the two signatures.
inline constexpr const char* LastSignatureHeader = "4eddbbe3";
inline constexpr const char* ThisSignatureHeader = "a6573cbe";

// The user id followed by the game clock's unix seconds, in decimal.
std::string GenerateSid(std::uint64_t userId);

class NetworkEngine {
 public:
  enum class ValidationResult : int { Success = 0, Error = 1 };
  using Dispatcher = System::Func<bool, Tarsk::FuncId, const std::string&>;

  NetworkEngine();
  ~NetworkEngine();
  NetworkEngine(const NetworkEngine&) = delete;
  NetworkEngine& operator=(const NetworkEngine&) = delete;

  void Create() { m_IsCreated = true; }
  bool IsCreated() const { return m_IsCreated; }
  // Empty base URL, user id 0, input lock released; the queue, state and signatures stay.
  void Init();
  void SetServerUrl(std::string url) { m_ServerUrl = std::move(url); }
  const std::string& ServerUrl() const { return m_ServerUrl; }
  void SetUserId(std::uint64_t userId) { m_UserId = userId; }
  std::uint64_t UserId() const { return m_UserId; }

  void Update();
  // Empties the queue, disposes every state's request and returns to Ready; then ends the
  // request in progress and every dropped one for its caller (TransportFailure).
  void Cancel();
  // Ends the request in progress and every queued one for its caller with `code`; the
  // requests themselves stay, and an answer that comes later reaches only the listeners.
  void FailPending(RESULT_CODE code);

  void AddRequest(Tarsk::FuncId funcId, std::string method, std::string uri, std::string jsonData,
                  RequestCompletion onEnded = nullptr);
  void InsertRequest(Tarsk::FuncId funcId, std::string method, std::string uri, std::string jsonData);
  bool IsEmpty() const { return m_requestQueue.empty(); }
  std::size_t QueueCount() const { return m_requestQueue.size(); }
  const std::deque<std::shared_ptr<RequestData>>& Queue() const { return m_requestQueue; }
  void SetNextRequest();
  const std::shared_ptr<RequestData>& CurrentRequest() const { return m_RequestData; }

  void SetState(NetworkStateType type);
  NetworkStateType StateType() const;
  ConnectState& Connect();
  void SetInputLock(bool locks);
  bool IsInputLocked() const { return m_InputLock.IsLocked(); }
  ValidationResult Validation() const;

  // The web request of the current request (not yet sent), with every header.
  std::shared_ptr<UWPRequest> CreateRequest(NetworkConst::RetryType retryType, int retryCount, int timeout);
  // The same for a request held apart from the queue (the title's probe).
  std::shared_ptr<UWPRequest> CreateRequest(RequestData& request, NetworkConst::RetryType retryType, int retryCount,
                                            int timeout);
  // Decrypts the answer and hands it to the dispatcher. Throws when the body does not decode.
  bool Dispatch(UWPRequest& request);
  void SetDispatcher(Dispatcher dispatcher) { m_Dispatcher = std::move(dispatcher); }

  // The request signature: the platform library's signature of the Base64 of
  // userId + secret + clientVersion + timeStamp + body part.
  static std::string Create(bool isPost, const std::string& userId, const std::string& clientVersion,
                            const std::string& timeStamp, const std::string& jsonData);
  static SecretText GetSignatureSecretKey();
  // One line "{name}: {value}" per header, joined by "\n", in order (diagnostics).
  static std::string ConvertHeaderToJsonLike(const HeaderList& headers);

  const std::string& ThisSignature() const { return m_ThisSignature; }
  const std::string& LastSignature() const { return m_LastSignature; }

  // The web request's own time-out (seconds) and the engine's wait limit (milliseconds).
  int WebTimeoutSeconds() const { return m_WebTimeoutSeconds; }
  void SetWebTimeoutSeconds(int seconds) { m_WebTimeoutSeconds = seconds; }
  int TimeoutMilliSeconds() const { return m_TimeoutMilliSeconds; }
  void SetTimeoutMilliSeconds(int milliseconds) { m_TimeoutMilliSeconds = milliseconds; }

  // A token that expires with the engine, for callbacks that may outlive it.
  std::weak_ptr<void> AliveToken() const { return m_Alive; }

 private:
  std::map<NetworkStateType, std::unique_ptr<NetworkState>> m_StateTable;
  std::deque<std::shared_ptr<RequestData>> m_requestQueue;
  std::string m_ServerUrl;
  std::string m_DeviceOsVersion;
  std::uint64_t m_UserId = 0;
  std::shared_ptr<RequestData> m_RequestData;
  NetworkState* m_State = nullptr;
  std::string m_ThisSignature;
  std::string m_LastSignature;
  InputLockHandle m_InputLock;
  bool m_IsCreated = false;
  int m_WebTimeoutSeconds = 15;
  int m_TimeoutMilliSeconds = NetworkConst::TimeoutMilliSeconds;
  Dispatcher m_Dispatcher;
  std::shared_ptr<int> m_Alive = std::make_shared<int>(0);
};

}  // namespace Tarsk::Network
