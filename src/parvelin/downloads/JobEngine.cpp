#include "parvelin/downloads/JobEngine.h"

#include "engine/Log.h"
#include "system/Exceptions.h"

namespace Parvelin::Downloads {

bool JobEngine::HasRequest(const std::string& identifier) const {
  if (m_Current && m_Current->IsMatch(identifier)) return true;
  for (const auto& job : m_Queue)
    if (job->IsMatch(identifier)) return true;
  return false;
}

bool JobEngine::Dequeue() {
  if (m_Queue.empty()) return false;
  m_Current = std::move(m_Queue.front());
  m_Queue.pop_front();
  return true;
}

void JobEngine::DropCurrent() {
  auto job = std::move(m_Current);
  m_Current = nullptr;
  if (job) job->Dispose();
}

void JobEngine::SetState(EngineStatus next) {
  if (next == m_State) return;
  m_State = next;
  Begin(next);
}

void JobEngine::Begin(EngineStatus state) {
  auto job = m_Current;
  switch (state) {
    case EngineStatus::Wait:
      break;
    case EngineStatus::Running:
      if (job) job->Run();
      break;
    case EngineStatus::Complete:
      if (job) {
        try {
          job->Done();
        } catch (const std::exception& e) {
          // A failing delivery still ends the job once, as an error.
          Engine::Log::Exception(e);
          job->Error();
        }
      }
      DropCurrent();
      break;
    case EngineStatus::Error:
      if (job) job->Error();
      DropCurrent();
      break;
  }
}

void JobEngine::Update() {
  switch (m_State) {
    case EngineStatus::Wait:
      if (Dequeue()) SetState(EngineStatus::Running);
      break;
    case EngineStatus::Running: {
      auto job = m_Current;
      if (!job) {
        SetState(EngineStatus::Wait);
        break;
      }
      if (job->IsCanceled() || job->IsDisposed()) {
        DropCurrent();
        SetState(EngineStatus::Wait);
        break;
      }
      try {
        job->Update();
      } catch (const std::exception& e) {
        // The job reported the failure through its error callback; it ends here.
        Engine::Log::Exception(e);
        DropCurrent();
        SetState(EngineStatus::Wait);
        break;
      }
      if (job->IsError()) SetState(EngineStatus::Error);
      else if (job->IsCompleted()) SetState(EngineStatus::Complete);
      break;
    }
    case EngineStatus::Complete:
    case EngineStatus::Error:
      SetState(EngineStatus::Wait);
      break;
  }
}

void JobEngine::Cancel() {
  // Queued jobs are disposed as well, so whoever waits on them is released.
  auto queue = std::move(m_Queue);
  m_Queue.clear();
  for (auto& job : queue) job->Dispose();
  DropCurrent();
  m_State = EngineStatus::Wait;
}

void JobEngine::Dispose() {
  DropCurrent();
  m_Queue.clear();
}

MultiLineJobEngine::MultiLineJobEngine(int lineCount) {
  if (lineCount < 1) throw System::ArgumentOutOfRangeException("An engine needs at least one line");
  for (int i = 0; i < lineCount; ++i) m_EngineList.push_back(std::make_unique<JobEngine>());
}

bool MultiLineJobEngine::HasRequest(const std::string& identifier) const {
  for (const auto& line : m_EngineList)
    if (line->HasRequest(identifier)) return true;
  return false;
}

void MultiLineJobEngine::Update() {
  for (auto& line : m_EngineList) line->Update();
}

void MultiLineJobEngine::Enqueue(LoadJobPtr job) {
  m_EngineList[m_Index]->Enqueue(std::move(job));
  m_Index = (m_Index + 1) % m_EngineList.size();
}

void MultiLineJobEngine::Cancel() {
  for (auto& line : m_EngineList) line->Cancel();
}

void MultiLineJobEngine::Dispose() {
  for (auto& line : m_EngineList) line->Dispose();
}

}  // namespace Parvelin::Downloads
