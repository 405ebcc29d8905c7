#include "parvelin/downloads/OperationRoutine.h"

#include <algorithm>

namespace Parvelin::Downloads {

OperationRoutine::OperationRoutine() {
  m_runList.reserve(kCapacity);
  m_completeList.reserve(kCapacity);
  m_disposedList.reserve(kCapacity);
}

void OperationRoutine::Update() {
  // Every callback of an operation may register operations or clear the routine (a login or a
  // cancel resets the loads from a completion handler): each list is walked by index with its
  // length read anew, and the operation at hand is held while it runs its callbacks, so a
  // clear ends the walk and never destroys an operation in the middle of its completion.
  bool emptySlot = false;
  // Operations registered meanwhile run this frame.
  for (std::size_t i = 0; i < m_runList.size(); ++i) {
    LoadOperaterPtr op = m_runList[i];
    if (!op) {
      emptySlot = true;
      continue;
    }
    if (!op->IsRunning()) op->Run();
    op->Update();
    if (op->IsDisposed()) m_disposedList.push_back(std::move(op));
    else if (op->IsCompleted()) m_completeList.push_back(std::move(op));
  }
  if (emptySlot) std::erase(m_runList, nullptr);
  // Handlers may register operations (appended to the run list, seen next frame).
  // A handler that throws ends this update; the rest are completed in the next one.
  try {
    for (std::size_t i = 0; i < m_completeList.size(); ++i) {
      LoadOperaterPtr op = m_completeList[i];
      if (op->IsDisposed()) m_disposedList.push_back(std::move(op));
      else op->Complete();
    }
  } catch (...) {
    m_completeList.clear();
    m_disposedList.clear();
    throw;
  }
  m_completeList.clear();
  if (!m_disposedList.empty()) {
    for (std::size_t i = 0; i < m_disposedList.size(); ++i) {
      LoadOperaterPtr op = m_disposedList[i];
      op->Dispose();
    }
    // Every operation of the disposed list is disposed by now.
    std::erase_if(m_runList, [](const LoadOperaterPtr& op) { return op && op->IsDisposed(); });
    m_disposedList.clear();
  }
}

void OperationRoutine::Clear() {
  auto run = std::move(m_runList);
  m_runList.clear();
  for (auto& op : run)
    if (op) op->Dispose();
  m_completeList.clear();
  m_disposedList.clear();
}

}  // namespace Parvelin::Downloads
