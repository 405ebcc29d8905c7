#include "tarsk/loader/DecodeWorkers.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "system/Statics.h"

namespace Tarsk {

namespace {

struct Job {
  std::function<void()> work;
  std::function<void(std::exception_ptr)> done;
  std::exception_ptr failure;
};

class Pool {
 public:
  ~Pool() { Stop(); }

  void Post(Job job) {
    {
      std::lock_guard lock(m_Mutex);
      if (m_Threads.empty()) Start();
      m_Queue.push_back(std::move(job));
      ++m_Pending;
    }
    m_Wake.notify_one();
  }

  void Poll() {
    std::deque<Job> finished;
    {
      std::lock_guard lock(m_Mutex);
      finished.swap(m_Finished);
      m_Pending -= finished.size();
    }
    for (auto& job : finished) job.done(job.failure);
  }

  std::size_t Pending() {
    std::lock_guard lock(m_Mutex);
    return m_Pending;
  }

  void WaitForActivity(int timeoutMs) {
    std::unique_lock lock(m_Mutex);
    m_Done.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] { return !m_Finished.empty() || m_Pending == 0; });
  }

  // Finishes the queued work (its results are dropped) and joins the workers.
  void Stop() {
    std::vector<std::thread> threads;
    {
      std::lock_guard lock(m_Mutex);
      m_Stopping = true;
      threads.swap(m_Threads);
    }
    m_Wake.notify_all();
    for (auto& thread : threads) thread.join();
    std::lock_guard lock(m_Mutex);
    m_Queue.clear();
    m_Finished.clear();
    m_Pending = 0;
    m_Stopping = false;
  }

  static std::size_t Count() { return std::max(1u, std::thread::hardware_concurrency()); }

 private:
  void Start() {
    for (std::size_t i = 0; i < Count(); ++i) m_Threads.emplace_back([this] { Work(); });
  }
  void Work() {
    std::unique_lock lock(m_Mutex);
    while (true) {
      m_Wake.wait(lock, [this] { return m_Stopping || !m_Queue.empty(); });
      if (m_Stopping) return;
      Job job = std::move(m_Queue.front());
      m_Queue.pop_front();
      lock.unlock();
      try {
        job.work();
      } catch (...) {
        job.failure = std::current_exception();
      }
      lock.lock();
      m_Finished.push_back(std::move(job));
      m_Done.notify_all();
    }
  }

  std::mutex m_Mutex;
  std::condition_variable m_Wake, m_Done;
  std::deque<Job> m_Queue, m_Finished;
  std::vector<std::thread> m_Threads;
  std::size_t m_Pending = 0;
  bool m_Stopping = false;
};

Pool& P() {
  static Pool pool;
  return pool;
}

System::StaticReset s_reset([] { P().Stop(); });

}  // namespace

void DecodeWorkers::Post(std::function<void()> work, std::function<void(std::exception_ptr)> done) {
  P().Post(Job{std::move(work), std::move(done), nullptr});
}
void DecodeWorkers::Poll() { P().Poll(); }
std::size_t DecodeWorkers::Pending() { return P().Pending(); }
void DecodeWorkers::WaitForActivity(int timeoutMs) { P().WaitForActivity(timeoutMs); }
std::size_t DecodeWorkers::Workers() { return Pool::Count(); }

}  // namespace Tarsk
