#include "parvelin/downloads/OperationRoutine.h"

#include <algorithm>

namespace Parvelin::Downloads {

OperationRoutine::OperationRoutine() {
  m_runList.reserve(kCapacity);
  m_completeList.reserve(kCapacity);
  m_disposedList.reserve(kCapacity);
}

void OperationRoutine::Update() {
  bool emptySlot = false;
  // The length is read anew at each step: operations registered meanwhile run this frame.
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
    for (auto& op : m_completeList) {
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
    for (auto& op : m_disposedList) op->Dispose();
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
