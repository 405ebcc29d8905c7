#include "tarsk/network/NetworkState.h"

#include "engine/Log.h"
#include "engine/Time.h"
#include "tarsk/network/NetworkEngine.h"
#include "tarsk/network/UWPRequest.h"

namespace Tarsk::Network {

void ReadyState::Update(NetworkEngine& engine) {
  if (engine.IsEmpty()) return;
  engine.SetNextRequest();
  engine.SetState(NetworkStateType::Connect);
}

void ConnectState::Begin(NetworkEngine& engine) {
  m_AutoRetryCount = 0;
  m_ManualRetryCount = 0;
  SendRequest(engine, NetworkConst::RetryType::None, 0);
}

void ConnectState::SendRequest(NetworkEngine& engine, NetworkConst::RetryType retryType, int retryCount) {
  if (engine.Validation() == NetworkEngine::ValidationResult::Error) {
    engine.SetState(NetworkStateType::Error);
    return;
  }
  if (m_Request) {
    m_Request->Dispose();
    m_Request.reset();
  }
  ++m_Attempt;
  m_Request = engine.CreateRequest(retryType, retryCount, engine.WebTimeoutSeconds());
  m_Request->Send();
  m_ConnectionCoroutine = WaitStep{};
}

void ConnectState::Update(NetworkEngine& engine) {
  if (!m_ConnectionCoroutine || !m_Request) return;
  auto& step = *m_ConnectionCoroutine;
  const double now = Engine::Time::realtimeSinceStartupAsDouble();
  if (!step.started) {
    step.started = true;
    step.startTime = now;
  }
  // Held here so that a Cancel from inside the dispatch cannot free the request under us.
  const std::shared_ptr<UWPRequest> request = m_Request;
  bool timedOut = false;
  if (!request->IsDone()) {
    if ((now - step.startTime) * 1000.0 < engine.TimeoutMilliSeconds()) return;
    timedOut = true;
  }
  m_ConnectionCoroutine.reset();
  try {
    if (request->IsHttpError() || request->IsNetworkError() || !timedOut)
      Finish(engine, request);
    else
      Retry(engine);
  } catch (...) {
    // An answer that does not decode, or a notify subscriber that fails: reported as an
    // exception, and the engine leaves Connect through its error path instead of waiting on.
    Engine::Log::Exception(std::current_exception());
    if (engine.StateType() == NetworkStateType::Connect) engine.SetState(NetworkStateType::Error);
  }
}

void ConnectState::Finish(NetworkEngine& engine, const std::shared_ptr<UWPRequest>& request) {
  const bool accepted = engine.Dispatch(*request);
  engine.SetState(accepted ? NetworkStateType::Ready : NetworkStateType::Error);
}

void ConnectState::Retry(NetworkEngine& engine) {
  ++m_AutoRetryCount;
  if (m_AutoRetryCount <= NetworkConst::AutoRetryLimit) {
    SendRequest(engine, NetworkConst::RetryType::Auto, m_AutoRetryCount);
    return;
  }
  const std::uint64_t attempt = m_Attempt;
  const std::weak_ptr<void> alive = engine.AliveToken();
  NetworkEngine* owner = &engine;
  SystemDialog::Create("NetworkError_Retry");
  // The engine keeps the input lock while the dialog is open; the dialog must still answer.
  SystemDialog::SetTakesInputUnderLock(true);
  SystemDialog::OnClosedOnce([this, owner, alive, attempt](int result) {
    if (alive.expired() || attempt != m_Attempt || owner->StateType() != NetworkStateType::Connect) return;
    if (result == 0) {
      owner->SetState(NetworkStateType::Error);
      return;
    }
    m_AutoRetryCount = 0;
    ++m_ManualRetryCount;
    SendRequest(*owner, NetworkConst::RetryType::Manual, m_ManualRetryCount);
  });
  SystemDialog::Open();
}

void ConnectState::Dispose() {
  if (m_Request) {
    m_Request->Dispose();
    m_Request.reset();
  }
  m_ConnectionCoroutine.reset();
  m_AutoRetryCount = 0;
  m_ManualRetryCount = 0;
  ++m_Attempt;
}

void ErrorState::Begin(NetworkEngine& engine) {
  // The request that failed ends for its caller now, before the dialog, so that nothing the
  // caller holds waits on it.
  if (const auto current = engine.CurrentRequest()) current->Fail(NetworkConst::TransportFailure);
  const std::weak_ptr<void> alive = engine.AliveToken();
  NetworkEngine* owner = &engine;
  SystemDialog::Create("NetworkError_Title");
  SystemDialog::SetMessageParameters({std::string()});
  SystemDialog::OnClosedOnce([owner, alive](int) {
    if (!alive.expired()) owner->Cancel();
    ApplicationPorts::ResetApplication();
  });
  SystemDialog::Open();
}

}  // namespace Tarsk::Network
