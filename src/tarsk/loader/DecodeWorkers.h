#pragma once
// Worker threads for the facade's decoding loads (decryption, inflation), a
// Parvelin::WorkerPool of one thread per hardware thread unless set, started on first use.
// Post hands `work` to a worker and runs `done` on the main thread at a later Poll (the
// facade polls every frame); `done` runs exactly once, with the failure of `work` when it
// threw. Under a manual clock (tests, tools stepping frames) Poll first waits, bounded, for
// every posted work and runs the `done`s in posting order, so what a frame delivers does not
// depend on the machine's speed.

#include <cstddef>
#include <exception>
#include <functional>

namespace Tarsk {

class DecodeWorkers {
 public:
  static void Post(std::function<void()> work, std::function<void(std::exception_ptr)> done);
  // Runs the `done` of every finished work, in the order finished (see above for the manual
  // clock).
  static void Poll();
  static std::size_t Pending();
  // Waits (bounded) until a posted work has finished (tests, benchmarks).
  static void WaitForActivity(int timeoutMs);
  // Waits (bounded) until every posted work has finished (tests, tools).
  static void WaitForAll(int timeoutMs);
  static std::size_t Workers();
  // The worker count from the next post on (0: one per hardware thread); drops what is
  // pending, like a reset.
  static void SetWorkers(std::size_t workers);
};

}  // namespace Tarsk
