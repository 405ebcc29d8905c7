#pragma once
// Worker threads that run posted work off the main thread and hand each outcome back on it:
// Post queues `work`, and a later Poll on the main thread runs its `done` with the failure of
// `work` (null when it ended normally). Each `done` runs exactly once unless Stop drops it.
// The threads start with the first Post, and again with the first Post after a Stop.

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace Parvelin {

class WorkerPool {
 public:
  using Work = std::function<void()>;
  using Done = std::function<void(std::exception_ptr)>;

  // `workers` threads; 0 gives one per hardware thread.
  explicit WorkerPool(std::size_t workers);
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  void Post(Work work, Done done);
  // Runs the `done` of every finished work, in the order finished. With `everyPosted` it
  // first waits (at most `timeoutMs`) until every posted work has finished, and runs the
  // `done`s in posting order. A `done` that throws stops none of the others; the first
  // exception leaves Poll after them.
  void Poll(bool everyPosted = false, int timeoutMs = 0);
  // Works posted and not handed back yet.
  std::size_t Pending() const;
  // Waits (bounded) until a work has finished, or returns at once when none is pending.
  void WaitForActivity(int timeoutMs);
  // Waits (bounded) until every posted work has finished.
  void WaitForAll(int timeoutMs);
  // Joins the threads once their current work ends; queued and finished works are dropped
  // without their `done`.
  void Stop();
  std::size_t Workers() const;
  // The thread count of the next start (0: one per hardware thread); stops the pool first.
  void SetWorkers(std::size_t workers);

 private:
  struct Job {
    Work work;
    Done done;
    std::exception_ptr failure;
    std::uint64_t order = 0;
  };
  void Run();

  mutable std::mutex m_Mutex;
  std::condition_variable m_Wake, m_Finish;
  std::deque<Job> m_Queue, m_Finished;
  std::vector<std::thread> m_Threads;
  std::size_t m_Workers;
  std::size_t m_Pending = 0;
  std::uint64_t m_Posted = 0;
  bool m_Stopping = false;
};

}  // namespace Parvelin
