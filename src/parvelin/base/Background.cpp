#include "parvelin/base/Background.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/Lifecycle.h"
#include "engine/Player.h"
#include "system/Statics.h"

namespace Parvelin {

namespace {

struct Job {
  Background::Task task;
  Background::Task finish;
};

class Pool {
 public:
  ~Pool() { Stop(); }

  void Post(Job job) {
    std::lock_guard lock(m_Mutex);
    if (m_Threads.empty()) {
      m_Stopping = false;
      for (int i = 0; i < kWorkers; ++i) m_Threads.emplace_back([this] { Work(); });
    }
    ++m_Pending;
    m_Queue.push_back(std::move(job));
    m_Wake.notify_one();
  }

  std::vector<Job> TakeFinished() {
    std::lock_guard lock(m_Mutex);
    std::vector<Job> done;
    done.swap(m_Finished);
    m_Pending -= done.size();
    return done;
  }

  std::size_t Pending() {
    std::lock_guard lock(m_Mutex);
    return m_Pending;
  }

  void Wait(int timeoutMs) {
    std::unique_lock lock(m_Mutex);
    if (m_Pending == 0) return;
    m_Done.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] { return !m_Finished.empty(); });
  }

  // Joins the workers; queued and finished work is dropped without its hand-back.
  void Stop() {
    std::vector<std::thread> threads;
    {
      std::lock_guard lock(m_Mutex);
      m_Stopping = true;
      m_Queue.clear();
      threads.swap(m_Threads);
      m_Wake.notify_all();
    }
    for (auto& t : threads) t.join();
    std::lock_guard lock(m_Mutex);
    m_Finished.clear();
    m_Pending = 0;
  }

 private:
  static constexpr int kWorkers = 2;

  void Work() {
    for (;;) {
      Job job;
      {
        std::unique_lock lock(m_Mutex);
        m_Wake.wait(lock, [this] { return m_Stopping || !m_Queue.empty(); });
        if (m_Stopping) return;
        job = std::move(m_Queue.front());
        m_Queue.pop_front();
      }
      job.task();
      std::lock_guard lock(m_Mutex);
      if (m_Stopping) return;
      m_Finished.push_back(std::move(job));
      m_Done.notify_all();
    }
  }

  std::mutex m_Mutex;
  std::condition_variable m_Wake;
  std::condition_variable m_Done;
  std::deque<Job> m_Queue;
  std::vector<Job> m_Finished;
  std::vector<std::thread> m_Threads;
  std::size_t m_Pending = 0;
  bool m_Stopping = false;
};

struct State {
  Pool pool;
  bool hooked = false;
};
State& S() {
  static State state;
  return state;
}
System::StaticReset s_reset([] {
  S().pool.Stop();
  S().hooked = false;
});

}  // namespace

void Background::Post(Task task, Task finish) {
  auto& s = S();
  if (!s.hooked) {
    Engine::Player::AddFrameStartHook(System::Action<>(&Background::Poll));
    s.hooked = true;
  }
  s.pool.Post({std::move(task), std::move(finish)});
}

void Background::Poll() {
  for (auto& job : S().pool.TakeFinished()) {
    if (job.finish) Engine::Lifecycle::Guard([&] { job.finish(); });
  }
}

std::size_t Background::Pending() { return S().pool.Pending(); }

void Background::WaitForActivity(int timeoutMs) { S().pool.Wait(timeoutMs); }

}  // namespace Parvelin
