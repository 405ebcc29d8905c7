/*
 * Runs queued jobs on a set of threads and carries each job back to whoever polls. A job moves
 * from m_Queue through a worker to m_Finished, and Poll takes it from there; m_Pending counts it
 * from Post until Poll takes it. One mutex guards all of this state, but no work and no `done`
 * runs while it is held, so either may call Post.
 */
#include "parvelin/base/WorkerPool.h"

#include <algorithm>
#include <chrono>

namespace Parvelin {

namespace {

// hardware_concurrency may return 0 when the count is unknown, hence the floor of one thread.
std::size_t CountOf(std::size_t workers) {
  return workers > 0 ? workers : std::max<std::size_t>(1, std::thread::hardware_concurrency());
}

}  // namespace

WorkerPool::WorkerPool(std::size_t workers) : m_Workers(CountOf(workers)) {}

WorkerPool::~WorkerPool() { Stop(); }

void WorkerPool::Post(Work work, Done done) {
  {
    std::lock_guard lock(m_Mutex);
    // Stop leaves m_Threads empty, so this covers the restart too. New threads block on m_Mutex
    // until the job is queued.
    if (m_Threads.empty()) {
      m_Stopping = false;
      for (std::size_t i = 0; i < m_Workers; ++i) m_Threads.emplace_back([this] { Run(); });
    }
    m_Queue.push_back(Job{std::move(work), std::move(done), nullptr, m_Posted++});
    ++m_Pending;
  }
  m_Wake.notify_one();
}

void WorkerPool::Poll(bool everyPosted, int timeoutMs) {
  std::unique_lock lock(m_Mutex);
  // m_Pending includes finished jobs not yet taken, so equal counts mean nothing is queued or
  // running. After a timeout the poll goes on with what has finished.
  if (everyPosted) m_Finish.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] { return m_Finished.size() == m_Pending; });
  // An idle poll takes nothing and makes no queue (a new deque allocates even when empty).
  if (m_Finished.empty()) return;
  std::deque<Job> finished;
  finished.swap(m_Finished);
  m_Pending -= finished.size();
  lock.unlock();
  if (everyPosted) std::sort(finished.begin(), finished.end(), [](const Job& a, const Job& b) { return a.order < b.order; });
  // A `done` that throws keeps none of the others from running; the first failure goes on.
  std::exception_ptr escaped;
  for (auto& job : finished) {
    try {
      if (job.done) job.done(job.failure);
    } catch (...) {
      if (!escaped) escaped = std::current_exception();
    }
  }
  if (escaped) std::rethrow_exception(escaped);
}

std::size_t WorkerPool::Pending() const {
  std::lock_guard lock(m_Mutex);
  return m_Pending;
}

void WorkerPool::WaitForActivity(int timeoutMs) {
  std::unique_lock lock(m_Mutex);
  m_Finish.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] { return !m_Finished.empty() || m_Pending == 0; });
}

void WorkerPool::WaitForAll(int timeoutMs) {
  std::unique_lock lock(m_Mutex);
  m_Finish.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] { return m_Finished.size() == m_Pending; });
}

void WorkerPool::Stop() {
  std::vector<std::thread> threads;
  {
    std::lock_guard lock(m_Mutex);
    m_Stopping = true;
    m_Queue.clear();
    threads.swap(m_Threads);
  }
  m_Wake.notify_all();
  // Joined without the lock, because a worker must take it again to see m_Stopping and return.
  for (auto& thread : threads) thread.join();
  std::lock_guard lock(m_Mutex);
  m_Finished.clear();
  m_Pending = 0;
}

std::size_t WorkerPool::Workers() const {
  std::lock_guard lock(m_Mutex);
  return m_Workers;
}

void WorkerPool::SetWorkers(std::size_t workers) {
  Stop();
  std::lock_guard lock(m_Mutex);
  m_Workers = CountOf(workers);
}

void WorkerPool::Run() {
  std::unique_lock lock(m_Mutex);
  for (;;) {
    // m_Stopping is tested before the queue, so a stop wins over jobs still waiting.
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
    if (m_Stopping) {  // dropped, released outside the lock
      lock.unlock();
      return;
    }
    m_Finished.push_back(std::move(job));
    m_Finish.notify_all();
  }
}

}  // namespace Parvelin
