#include "parvelin/downloads/LoadStatus.h"

#include <algorithm>

namespace Parvelin::Downloads {

JoinLoadProcess::JoinLoadProcess(LoadProcessPtr prev, LoadProcessPtr next) : m_Prev(std::move(prev)), m_Next(std::move(next)) {
  if (!m_Prev || !m_Next) throw std::invalid_argument("a join needs two processes");
}

float JoinLoadProcess::Progress() const {
  return std::clamp((m_Prev->Progress() + m_Next->Progress()) * 0.5f, 0.0f, 1.0f);
}

void JoinLoadProcess::Dispose() {
  m_Prev->Dispose();
  m_Next->Dispose();
}

std::string JoinLoadProcess::ToString() const { return "[Join Process]" + m_Prev->ToString() + " & " + m_Next->ToString(); }

float ParallelLoadProcess::Progress() const {
  if (m_List.empty()) return 0.0f;
  float sum = 0.0f;
  for (const auto& p : m_List) sum += p->Progress();
  return std::clamp(sum / static_cast<float>(m_List.size()), 0.0f, 1.0f);
}
bool ParallelLoadProcess::IsRunning() const {
  return std::any_of(m_List.begin(), m_List.end(), [](const auto& p) { return p->IsRunning(); });
}
bool ParallelLoadProcess::IsCompleted() const {
  return std::all_of(m_List.begin(), m_List.end(), [](const auto& p) { return p->IsCompleted(); });
}
bool ParallelLoadProcess::IsFinish() const {
  return std::all_of(m_List.begin(), m_List.end(), [](const auto& p) { return p->IsFinish(); });
}
bool ParallelLoadProcess::IsError() const {
  return std::any_of(m_List.begin(), m_List.end(), [](const auto& p) { return p->IsError(); });
}
bool ParallelLoadProcess::IsCanceled() const {
  return std::any_of(m_List.begin(), m_List.end(), [](const auto& p) { return p->IsCanceled(); });
}
bool ParallelLoadProcess::IsDisposed() const {
  return std::any_of(m_List.begin(), m_List.end(), [](const auto& p) { return p->IsDisposed(); });
}
void ParallelLoadProcess::Dispose() {
  for (const auto& p : m_List) p->Dispose();
}

const LoadProcessPtr& SkipLoadProcess::Empty() {
  static const LoadProcessPtr empty = std::make_shared<SkipLoadProcess>();
  return empty;
}

LoadProcessPtr WaitLoadProcess::Wait(std::function<bool()> predicate) {
  return std::make_shared<WaitLoadProcess>(std::move(predicate));
}

void LoadProcessReporter::Report() {
  if (OnProgress) OnProgress(Progress());
  if (IsCompleted() && m_onComplete) {
    auto callback = std::move(m_onComplete);
    m_onComplete = nullptr;
    callback();
  }
}

void LoadProcessReporter::Dispose() {
  m_onComplete = nullptr;
  OnProgress = nullptr;
  if (auto process = std::move(m_process)) process->Dispose();
  m_process = nullptr;
}

void ParvelinTracker::Add(const ILoadStatus* status) {
  if constexpr (kRecords) m_routineList.push_back(status);
}

void ParvelinTracker::Remove(const ILoadStatus* status) {
  if constexpr (kRecords) std::erase(m_routineList, status);
}

bool ParvelinTracker::IsUpdateCheck() {
  const bool dirty = m_isDirty;
  m_isDirty = false;
  return dirty;
}

void ParvelinTracker::ForEach(const std::function<void(int, const ILoadStatus&)>& action) {
  if (!action) return;
  int position = 0;
  for (const auto* status : m_routineList) action(++position, *status);
}

LoadProcessPtr ToParallel(std::vector<LoadProcessPtr> list) {
  if (list.empty()) return SkipLoadProcess::Empty();
  if (list.size() == 1) return list.front();
  return std::make_shared<ParallelLoadProcess>(std::move(list));
}

LoadProcessPtr ToJoin(LoadProcessPtr self, LoadProcessPtr next) {
  return std::make_shared<JoinLoadProcess>(std::move(self), std::move(next));
}

}  // namespace Parvelin::Downloads
