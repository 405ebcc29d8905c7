#pragma once
// Worker threads for the facade's decoding loads (decryption, inflation): one per hardware
// thread, started on first use. Post hands `work` to a worker and runs `done` on the main
// thread at a later Poll (the facade polls every frame); `done` runs exactly once, with the
// failure of `work` when it threw.

#include <cstddef>
#include <exception>
#include <functional>

namespace Tarsk {

class DecodeWorkers {
 public:
  static void Post(std::function<void()> work, std::function<void(std::exception_ptr)> done);
  // Runs the `done` of every finished work, in the order finished.
  static void Poll();
  static std::size_t Pending();
  // Waits (bounded) until a posted work has finished (tests, benchmarks).
  static void WaitForActivity(int timeoutMs);
  static std::size_t Workers();
};

}  // namespace Tarsk
