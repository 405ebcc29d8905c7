#pragma once
// The handle of a sprite load: Dispose cancels it (its callback is not called afterwards) and
// lets go of what the load holds (the sprite's bundle).

#include <functional>
#include <memory>
#include <utility>

namespace Tarsk {

class SpriteLoadHandle {
 public:
  SpriteLoadHandle() = default;
  explicit SpriteLoadHandle(std::shared_ptr<bool> cancelled, std::function<void()> release = nullptr)
      : m_Cancelled(std::move(cancelled)), m_Release(std::move(release)) {}
  void Dispose() {
    if (m_Cancelled) *m_Cancelled = true;
    if (auto release = std::exchange(m_Release, nullptr)) release();
  }

 private:
  std::shared_ptr<bool> m_Cancelled;
  std::function<void()> m_Release;
};

}  // namespace Tarsk
