/*
 * Guards an operation's state flags and calls the Do hooks between them. An exception from an
 * update hook becomes a result code and stays inside Update, while one from DoComplete is reported
 * and also rethrown to the caller of Complete.
 */
#include "parvelin/downloads/LoadOperation.h"

#include "system/Exceptions.h"

namespace Parvelin::Downloads {

void LoadOperation::Run() {
  if (m_IsDisposed || m_IsCanceled || m_IsError || m_IsCompleted) return;
  m_IsRunning = true;
  auto start = std::move(m_onStart);
  m_onStart = nullptr;
  start.Call(this);
  DoRun();
}

void LoadOperation::Update() {
  if (!m_IsRunning || m_IsCanceled || m_IsDisposed || m_IsError || m_IsCompleted) return;
  try {
    DoPreUpdate();
    DoStatusUpdate();
    DoPostUpdate();
  } catch (...) {
    Error(std::current_exception());
    // Disposal follows the report because the default error code is made from ToString, and
    // DoDispose may clear what that prints, as the chain does with its key.
    Dispose();
  }
}

void LoadOperation::Complete() {
  Stop();
  if (m_IsDisposed || m_IsCanceled || m_IsFinish || m_IsError || !m_IsCompleted) return;
  // Set before delivery, so a handler that disposes the operation does not cancel it and a nested
  // Complete delivers nothing more.
  m_IsFinish = true;
  try {
    DoComplete();
  } catch (...) {
    Error(std::current_exception());
    throw;
  }
}

void LoadOperation::Stop() {
  auto stop = std::move(m_onStop);
  m_onStop = nullptr;
  stop.Call(this);
}

ResultCode LoadOperation::DoError(std::exception_ptr exception) { return ParvelinResult::LoadError(ToString(), exception); }

void LoadOperation::Error(std::exception_ptr exception) { Fail(DoError(exception)); }

void LoadOperation::Fail(ResultCode code) {
  if (m_IsError) return;
  Stop();
  // Set before the hook and the error callback, so both see a failed operation and a nested Fail
  // returns at once.
  m_IsError = true;
  DoFailed(code);
  auto callback = std::move(m_onError);
  m_onError = nullptr;
  callback.Call(std::move(code));
}

void LoadOperation::Cancel() {
  if (m_IsCanceled) return;
  DoCancel();
  Stop();
  m_IsCanceled = true;
}

void LoadOperation::Dispose() {
  if (m_IsDisposed) return;
  // Not delivered yet (also when its status has just turned completed): cancelled.
  if (!m_IsFinish) Cancel();
  m_IsDisposed = true;
  ParvelinTracker::Remove(this);
  DoDispose();
  Stop();
  m_onStart = nullptr;
  m_onError = nullptr;
  m_onStop = nullptr;
}

void MiscLoadOperation::SetOnError(System::Action<ResultCode>) {
  throw System::NotImplementedException("MiscLoadOperation has no error callback");
}

}  // namespace Parvelin::Downloads
