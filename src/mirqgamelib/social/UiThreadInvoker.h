#pragma once
// Hands work from any thread to the main thread: posted actions run in posting order at the
// start of a later frame (right after time advances). Thread-safe.

#include <cstddef>
#include <functional>

namespace MirqGameLib::SocialKit {

class UiThreadInvoker {
 public:
  static void Post(std::function<void()> action);
  // Makes the frame drain the queue (main thread; Post does it when called there).
  static void Hook();
  // Runs the posted actions now (the frame does this at its start).
  static void Drain();
  static std::size_t Pending();
};

}  // namespace MirqGameLib::SocialKit
