/*
 * Keeps a mutex-guarded queue of actions that a frame-start hook takes out and runs. A Post from
 * the main thread also installs the hook; one from another thread only queues, so its action waits
 * until Hook has been called on the main thread.
 */
#include "mirqgamelib/social/UiThreadInvoker.h"

#include <deque>
#include <exception>
#include <mutex>

#include "engine/Log.h"
#include "engine/Player.h"
#include "system/Statics.h"

namespace MirqGameLib::SocialKit {

namespace {

struct Queue {
  std::mutex lock;
  std::deque<std::function<void()>> actions;
  bool hooked = false;  // main thread only
};

Queue& Q() {
  static Queue queue;
  return queue;
}

const System::StaticReset s_uiThreadInvokerReset([] {
  auto& q = Q();
  std::lock_guard guard(q.lock);
  q.actions.clear();
  q.hooked = false;
});

}  // namespace

void UiThreadInvoker::Post(std::function<void()> action) {
  auto& q = Q();
  {
    std::lock_guard guard(q.lock);
    q.actions.push_back(std::move(action));
  }
  if (Engine::Log::IsMainThread()) Hook();
}

void UiThreadInvoker::Hook() {
  auto& q = Q();
  if (q.hooked) return;
  Engine::Player::AddFrameStartHook(System::Action<>(&UiThreadInvoker::Drain));
  q.hooked = true;
}

void UiThreadInvoker::Drain() {
  auto& q = Q();
  std::deque<std::function<void()>> now;
  {
    std::lock_guard guard(q.lock);
    // The batch is swapped out and run with the lock released, so an action can call Post without
    // a deadlock; what it posts waits for the next Drain.
    now.swap(q.actions);
  }
  for (auto& action : now) {
    try {
      action();
    } catch (const std::exception& e) {
      Engine::Log::Exception(e);
    }
  }
}

std::size_t UiThreadInvoker::Pending() {
  auto& q = Q();
  std::lock_guard guard(q.lock);
  return q.actions.size();
}

}  // namespace MirqGameLib::SocialKit
