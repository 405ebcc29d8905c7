#pragma once
// The request layer over the platform game library. Every call into the library is one request
// object: while the library works the input is locked and the loading indicator counts it; the
// outcome is kept in its result, which the caller reads in one completion callback; a failure
// the caller does not treat itself goes to the error handler (ErrorCall), which looks the code
// up in the platform result-code master and stays silent, shows the row's dialog or a generic
// one, and after the dialog retries, cancels into the caller's error path (OnCancel) or resets
// the application.
//
// The shipped master (content/mst/gamelib_result_code.csv) gives the store's "payment not
// permitted" (17214) a silent stay row, which the shop's force list turns into its dialog. The
// desktop library's network error (1000, only its migration calls, which need a server a desktop
// never has) and its failed social sign-in (1100) have no row on purpose: the generic stay
// dialog then shows the library's own text, which says why, instead of a retry that cannot help.
//
// Requests live in shared pointers (MGL::Make<T>(...)); the library's pending callbacks and the
// error dialog keep them alive. Each attempt completes exactly once: a second answer of the
// same attempt is dropped.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "mirqgamelib/AccountRecords.h"
#include "mirqgamelib/MGLLog.h"
#include "mirqgamelib/Payment.h"
#include "system/Delegate.h"
#include "tarsk/network/TransportPorts.h"

namespace Tarsk::MGL {

class IMGLRequest {
 public:
  virtual ~IMGLRequest() = default;
  virtual void Retry() = 0;
  virtual void Cancel() = 0;
};

// What the error handler reads of a result.
class IMGLResult {
 public:
  virtual ~IMGLResult() = default;
  virtual bool IsDone() const = 0;
  virtual bool IsSuccess() const = 0;
  virtual bool IsError() const = 0;
  virtual std::int32_t ResponceCode() const = 0;
  virtual const std::optional<MirqGameLib::PaymentError>& Error() const = 0;
};

class IMGLError {
 public:
  virtual ~IMGLError() = default;
  virtual void Receive(std::weak_ptr<IMGLRequest> request, const IMGLResult& result) = 0;
  virtual void Run() = 0;
};

// The success value of calls that return nothing.
class ResultNone {
 public:
  static const ResultNone& None() {
    static const ResultNone none;
    return none;
  }
};

template <class TRequest, class TResult>
class MGLResult final : public IMGLResult {
 public:
  using Completed = System::Action<TRequest&, const MGLResult&>;

  const std::optional<TResult>& Result() const { return m_Result; }
  bool IsDone() const override { return m_IsDone; }
  bool IsSuccess() const override { return m_Result.has_value(); }
  bool IsError() const override { return m_Error.has_value(); }
  std::int32_t ResponceCode() const override { return m_ResponceCode; }
  const std::optional<MirqGameLib::PaymentError>& Error() const override { return m_Error; }
  void OnCompleted(Completed completed) { m_OnCompleted = std::move(completed); }

  // Clears the error, the done flag and the value; the code stays until the next completion.
  void Init() {
    m_Error.reset();
    m_IsDone = false;
    m_Result.reset();
  }
  void Dispose() {
    m_OnCompleted = nullptr;
    Init();
  }
  void SetSuccess(TResult value) {
    m_ResponceCode = 0;
    m_Result = std::move(value);
  }
  void SetError(std::int32_t code, MirqGameLib::PaymentError error) {
    m_ResponceCode = code;
    m_Error = std::move(error);
  }
  void Done(TRequest& request) {
    m_IsDone = true;
    if (m_OnCompleted) {
      Completed completed = m_OnCompleted;  // the callback may dispose the result
      completed.Invoke(request, *this);
    }
  }
  // A routine waits on the result: true while not done.
  bool MoveNext() const { return !m_IsDone; }

 private:
  std::optional<TResult> m_Result;
  bool m_IsDone = false;
  std::int32_t m_ResponceCode = 0;
  Completed m_OnCompleted;
  std::optional<MirqGameLib::PaymentError> m_Error;
};

// The codes reported even when their master row marks them silent.
class MGLErrorInfo {
 public:
  static bool Contains(std::int32_t code);
  static void AddForceErrorCodeTypes(std::int32_t code);
  static void RemoveForceErrorCodeTypes(std::int32_t code);
  static void RemoveAllForceErrorCodeTypes(std::int32_t code);
  static void ClearForceErrorCodeTypes();
};

// The default error handler.
class MGLError : public IMGLError {
 public:
  static constexpr std::int32_t NETWORK_ERROR = 1000;

  void Receive(std::weak_ptr<IMGLRequest> request, const IMGLResult& result) override;
  void Run() override;
  bool IsNetworkError() const { return m_Code == NETWORK_ERROR; }

 protected:
  virtual void RunGamelibError(const std::shared_ptr<IMGLRequest>& request, const MirqGameLib::PaymentError& error);
  virtual void RunSystemError(const std::shared_ptr<IMGLRequest>& request, const std::string& dialogId, bool stay,
                              std::int32_t code);

 private:
  std::weak_ptr<IMGLRequest> m_Request;
  std::int32_t m_Code = 0;
  std::optional<MirqGameLib::PaymentError> m_Error;
};

template <class T, class TResult>
class MGLRequest : public IMGLRequest, public std::enable_shared_from_this<T> {
 public:
  using Result = MGLResult<T, TResult>;
  using Completed = typename Result::Completed;

  MGLRequest() = default;
  MGLRequest(const MGLRequest&) = delete;
  MGLRequest& operator=(const MGLRequest&) = delete;
  ~MGLRequest() override { ReleaseHeld(); }

  // The caller's error path.
  System::Action<> OnCancel;
  void OnCompleted(Completed completed) { m_result.OnCompleted(std::move(completed)); }

  // Installs the default error handler when none is set, then sends.
  const Result& Execute() {
    if (!m_error) m_error = std::make_shared<MGLError>();
    Send();
    return m_result;
  }
  void SetError(std::shared_ptr<IMGLError> error) { m_error = std::move(error); }
  // Runs the error handler, when one is set.
  void ErrorCall() {
    if (m_error) m_error->Run();
  }
  void Retry() override { Send(); }
  void Cancel() override { OnCancel.Call(); }
  void Dispose() { m_result.Dispose(); }
  const Result& GetResult() const { return m_result; }
  bool IsWaiting() const { return m_waiting; }

 protected:
  // Calls exactly one operation of the library; its answer comes back through Succeed/Fail.
  virtual void DoExecute() = 0;

  std::shared_ptr<T> Self() { return this->shared_from_this(); }

  void Succeed(TResult value) {
    if (!Finish("OnSuccess")) return;
    m_result.SetSuccess(std::move(value));
    m_result.Done(static_cast<T&>(*this));
  }
  void Fail(std::int32_t code, const std::string& message) {
    if (!Finish("OnError")) return;
    m_result.SetError(code, MirqGameLib::Payment::getError(code));
    if (m_error) m_error->Receive(this->weak_from_this(), m_result);
    m_result.Done(static_cast<T&>(*this));
  }

  // Callbacks for the library that keep the request alive until it answers.
  auto SucceedWith() {
    return [self = Self()](const TResult& value) { self->Succeed(value); };
  }
  auto SucceedNone() {
    return [self = Self()] { self->Succeed(ResultNone::None()); };
  }
  auto FailWith() {
    return [self = Self()](std::int32_t code, const std::string& message) { self->Fail(code, message); };
  }

 private:
  void Send() {
    m_inputLock.Lock();
    Network::LoadingIndicator::On();
    m_loading = true;
    m_waiting = true;
    m_result.Init();
    DoExecute();
  }
  bool Finish(const char* how) {
    if (!m_waiting) {
      MirqGameLib::MGLLog::Warning(std::string("A second answer (") + how + ") of one request is dropped.");
      return false;
    }
    m_waiting = false;
    ReleaseHeld();
    return true;
  }
  void ReleaseHeld() {
    m_inputLock.Unlock();
    if (m_loading) Network::LoadingIndicator::Off();
    m_loading = false;
  }

  Result m_result;
  std::shared_ptr<IMGLError> m_error;
  Network::InputLockHandle m_inputLock;
  bool m_loading = false;
  bool m_waiting = false;
};

template <class T, class... Args>
std::shared_ptr<T> Make(Args&&... args) {
  return std::make_shared<T>(std::forward<Args>(args)...);
}

// Payloads of the two authorisations.
struct MGLPayload {
  std::string client_version;
};
struct MGLPaymentPayload : MGLPayload {
  // {"client_version": "..."}
  std::string ToJson() const;
};
struct MGLKeywordPayload : MGLPayload {
  std::string xuid;
  std::string ToJson() const;
};

}  // namespace Tarsk::MGL
