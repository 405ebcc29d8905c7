/*
 * Keeps a job's state flags and fires its callbacks, leaving the real work to the Do and Get
 * hooks. Update only records completion or failure; the success and error callbacks come from
 * separate calls to Done and Error, except that a throwing update hook leads to Error at once.
 */
#include "parvelin/downloads/LoadJob.h"

#include <sys/stat.h>

#include <filesystem>

#include "engine/Log.h"

namespace Parvelin::Downloads {

namespace {
// Takes the callback out of its field before the call, so it fires at most once.
template <class... Args>
void Once(System::Action<Args...>& field, Args... args) {
  // Clearing the field before the call also lets the callback set a new one without it being wiped
  // afterwards.
  auto callback = std::move(field);
  field = nullptr;
  callback.Call(args...);
}
}  // namespace

FileInfo FileInfo::Of(const std::string& path) {
  FileInfo info;
  info.fullName = path;
  struct stat st {};
  // Only a regular file counts; a directory gives exists false and length 0.
  info.exists = ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
  if (info.exists) info.length = static_cast<std::int64_t>(st.st_size);
  return info;
}

void LoadJobBase::Run() {
  if (m_IsCanceled || m_IsDisposed) return;
  m_IsRunning = true;
  Once<ILoadJob*>(m_OnStart, this);
  DoRun();
}

void LoadJobBase::Update() {
  if (m_IsError || m_IsCompleted || m_IsDisposed || m_IsCanceled) return;
  try {
    DoPreUpdate();
    m_Progress = GetProgress();
    m_IsCompleted = GetIsComplete();
    m_IsError = GetIsError();
    DoPostUpdate();
  } catch (...) {
    Error();
    throw;
  }
}

void LoadJobBase::Done() {
  m_IsFinish = true;
  Once<ILoadJob*>(m_OnStop, this);
  DoDone();
  Once(m_OnSuccess);
}

void LoadJobBase::Error() {
  // A separate flag is needed because Update may already have set m_IsError before Error is called
  // to report it.
  if (m_ErrorReported) return;
  m_ErrorReported = true;
  Once<ILoadJob*>(m_OnStop, this);
  auto code = DoError();
  Once<ResultCode>(m_OnError, std::move(code));
}

void LoadJobBase::Cancel() {
  if (m_IsCanceled) return;
  Once<ILoadJob*>(m_OnStop, this);
  m_IsCanceled = true;
  DoCancel();
}

void LoadJobBase::Retry() {
  Engine::Log::Message("[Retry]" + (m_Location ? m_Location->ToString() : std::string()));
  DoRetry();
}

void LoadJobBase::Dispose() {
  if (m_IsDisposed) return;
  if (!m_IsCompleted) Cancel();
  ParvelinTracker::Remove(this);
  DoDispose();
  m_OnSuccess = nullptr;
  m_OnError = nullptr;
  m_OnStart = nullptr;
  m_OnStop = nullptr;
  m_IsDisposed = true;
  // Fires last and is not dropped with the others, so its receiver already sees IsDisposed true.
  Once(m_OnDisposed);
}

std::string LoadJobBase::ToString() const {
  return m_Identifier + ":" + ClassName() + " = " + (m_Location ? m_Location->FullPath() : std::string());
}

}  // namespace Parvelin::Downloads
