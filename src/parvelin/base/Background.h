#pragma once
// Work off the main thread (hashing, file writes, gzip): Run() hands `work` to a worker and
// calls `done` with its result on the main thread, at the start of a later frame. `done`
// is called exactly once, with the failure as an exception_ptr when `work` throws.

#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace Parvelin {

class Background {
 public:
  using Task = std::function<void()>;

  // Runs `task` on a worker; `finish` runs on the main thread afterwards.
  static void Post(Task task, Task finish);

  template <class R>
  static void Run(std::function<R()> work, std::function<void(std::optional<R>, std::exception_ptr)> done) {
    auto result = std::make_shared<std::optional<R>>();
    auto failure = std::make_shared<std::exception_ptr>();
    Post(
        [work = std::move(work), result, failure] {
          try {
            result->emplace(work());
          } catch (...) {
            *failure = std::current_exception();
          }
        },
        [done = std::move(done), result, failure] { done(std::move(*result), *failure); });
  }

  // Hands finished work back; the frame does this at its start.
  static void Poll();
  // Tasks posted and not yet handed back.
  static std::size_t Pending();
  // Waits (bounded) until a posted task has finished or `timeoutMs` passed (tests, tools).
  static void WaitForActivity(int timeoutMs);
};

}  // namespace Parvelin
