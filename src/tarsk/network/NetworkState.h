#pragma once
// The states of the request engine: Ready takes the next queued request, Connect sends it and
// waits for its answer (with the manual retry dialog), Error shows the error dialog.

#include <cstdint>
#include <memory>
#include <optional>

#include "tarsk/network/RequestData.h"

namespace Tarsk::Network {

class NetworkEngine;
class UWPRequest;

class NetworkState {
 public:
  explicit NetworkState(NetworkStateType type) : m_Type(type) {}
  virtual ~NetworkState() = default;
  NetworkStateType Type() const { return m_Type; }

  virtual void Begin(NetworkEngine& engine) {}
  virtual void Update(NetworkEngine& engine) {}
  virtual void End() {}
  virtual void Dispose() {}

 private:
  NetworkStateType m_Type;
};

class ReadyState final : public NetworkState {
 public:
  ReadyState() : NetworkState(NetworkStateType::Ready) {}
  void Update(NetworkEngine& engine) override;
};

class ConnectState final : public NetworkState {
 public:
  ConnectState() : NetworkState(NetworkStateType::Connect) {}
  void Begin(NetworkEngine& engine) override;
  void Update(NetworkEngine& engine) override;
  void End() override { Dispose(); }
  void Dispose() override;

  void SendRequest(NetworkEngine& engine, NetworkConst::RetryType retryType, int retryCount);

  // For tests and diagnostics.
  const std::shared_ptr<UWPRequest>& Request() const { return m_Request; }
  bool IsWaiting() const { return m_ConnectionCoroutine.has_value(); }
  int AutoRetryCount() const { return m_AutoRetryCount; }
  int ManualRetryCount() const { return m_ManualRetryCount; }

 private:
  // The wait step of one attempt, advanced once per frame.
  struct WaitStep {
    bool started = false;
    double startTime = 0.0;
  };
  void Retry(NetworkEngine& engine);
  void Finish(NetworkEngine& engine, const std::shared_ptr<UWPRequest>& request);

  std::shared_ptr<UWPRequest> m_Request;
  std::optional<WaitStep> m_ConnectionCoroutine;
  int m_AutoRetryCount = 0;
  int m_ManualRetryCount = 0;
  std::uint64_t m_Attempt = 0;  // rises with every attempt and every disposal
};

class ErrorState final : public NetworkState {
 public:
  ErrorState() : NetworkState(NetworkStateType::Error) {}
  void Begin(NetworkEngine& engine) override;
};

}  // namespace Tarsk::Network
