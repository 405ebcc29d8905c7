#pragma once
// The handle of a sprite load: Dispose cancels it (its callback is not called afterwards).

#include <memory>

namespace Tarsk {

class SpriteLoadHandle {
 public:
  SpriteLoadHandle() = default;
  explicit SpriteLoadHandle(std::shared_ptr<bool> cancelled) : m_Cancelled(std::move(cancelled)) {}
  void Dispose() {
    if (m_Cancelled) *m_Cancelled = true;
  }

 private:
  std::shared_ptr<bool> m_Cancelled;
};

}  // namespace Tarsk
