#pragma once
// Disposing of something that may be nothing.
//
// No client code calls it: callers test the disposables they hold and dispose of them
// directly. Only tests reach it.

#include <cstddef>

namespace Fenlow::IDisposableExtensions {

// False when self is null; otherwise calls self->Dispose() and returns true. Takes any
// pointer-like handle (raw pointer, std::shared_ptr, std::unique_ptr).
template <class Pointer>
  requires requires(Pointer& p) {
    static_cast<bool>(p);
    p->Dispose();
  }
bool TryDispose(Pointer&& self) {
  if (!self) return false;
  self->Dispose();
  return true;
}

inline bool TryDispose(std::nullptr_t) { return false; }

}  // namespace Fenlow::IDisposableExtensions
