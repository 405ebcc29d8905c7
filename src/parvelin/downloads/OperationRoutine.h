#pragma once
// Runs queued load operations once per frame: each new operation is started and updated in
// the frame it is first seen (also one registered during the walk); completed ones are
// completed, disposed ones leave the routine. A completed operation stays queued until its
// owner (or itself) disposes it; completing it again does nothing. A callback may clear the
// routine: the operations not yet completed are cancelled and never complete.

#include <memory>
#include <vector>

#include "parvelin/downloads/LoadOperation.h"

namespace Parvelin::Downloads {

class OperationRoutine {
 public:
  static constexpr std::size_t kCapacity = 256;
  OperationRoutine();

  template <class Op>
  std::shared_ptr<Op> Register(std::shared_ptr<Op> operation) {
    m_runList.push_back(operation);
    return operation;
  }
  void Update();
  // Disposes every queued operation and empties the routine.
  void Clear();
  std::size_t Count() const { return m_runList.size(); }

 private:
  std::vector<LoadOperaterPtr> m_runList, m_completeList, m_disposedList;
};

}  // namespace Parvelin::Downloads
