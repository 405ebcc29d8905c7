#include "parvelin/downloads/JobOptions.h"

#include <cmath>

#include "engine/Log.h"
#include "engine/Time.h"

namespace Parvelin::Downloads {

void TimeOutSystem::DoReset() {
  m_LastRunningTime = Engine::Time::realtimeSinceStartup();
  m_IsLimitOver = false;
  m_OldProgress = 0;
}

void TimeOutSystem::DoUpdate(ILoadJob* job) {
  const float now = Engine::Time::realtimeSinceStartup();
  const float scaled = (job != nullptr ? job->Progress() : 0.0f) * 1000.0f;
  const int p = static_cast<int>(std::nearbyint(scaled));  // halves to even
  if (p != m_OldProgress) {
    m_LastRunningTime = now;
  } else if (now - m_LastRunningTime >= m_LimitTime) {
    m_IsLimitOver = true;
    return;
  }
  m_OldProgress = p;
}

ResultCode TimeOutSystem::DoGetResultCode(const ILoadJob* job) const {
  return ParvelinResult::Timeout(job != nullptr ? job->ToString() : std::string());
}

void RetrySystem::DoStart() {
  m_CurrentCount = 0;
  m_Trigger->Start();
}

void RetrySystem::Fail(ILoadJob* job) {
  ++m_CurrentCount;
  m_Trigger->Reset();
  if (m_CurrentCount >= m_RetryCount) return;
  job->Retry();
  Engine::Log::Message("Retry : " + job->ToString() + ":::" + std::to_string(Engine::Time::realtimeSinceStartup()));
}

void RetrySystem::DoUpdate(ILoadJob* job) {
  m_Trigger->Update(job);
  if (!m_Trigger->IsError()) return;
  Fail(job);
}

void MultiJobOption::Start() {
  for (auto& o : m_List) o->Start();
}
void MultiJobOption::Stop() {
  for (auto& o : m_List) o->Stop();
}
void MultiJobOption::Reset() {
  for (auto& o : m_List) o->Reset();
}
void MultiJobOption::Dispose() {
  for (auto& o : m_List) o->Dispose();
}
void MultiJobOption::Update(ILoadJob* job) {
  for (auto& o : m_List) {
    o->Update(job);
    if (o->IsError()) m_IsError = true;
  }
}
ResultCode MultiJobOption::GetResultCode(const ILoadJob* job) const {
  for (const auto& o : m_List)
    if (o->IsError()) return o->GetResultCode(job);
  return {};
}

}  // namespace Parvelin::Downloads
