// lumeva: compile alone (its file-local names would clash with another file's in a batch)
#include "parvelin/base/Background.h"

#include "engine/Lifecycle.h"
#include "engine/Log.h"
#include "engine/Player.h"
#include "parvelin/base/WorkerPool.h"
#include "system/Statics.h"

namespace Parvelin {

namespace {

struct State {
  WorkerPool pool{2};
  bool hooked = false;
};
// Built on first use, so the pool does not exist until some call here needs it.
State& S() {
  static State state;
  return state;
}
System::StaticReset s_backgroundReset([] {
  S().pool.Stop();
  // Cleared so that the next Post registers the frame hook again.
  S().hooked = false;
});

}  // namespace

void Background::Post(Task task, Task finish) {
  auto& s = S();
  // Three posts in a row still add one hook; without the flag Poll would be added three times.
  if (!s.hooked) {
    Engine::Player::AddFrameStartHook(System::Action<>(&Background::Poll));
    s.hooked = true;
  }
  s.pool.Post(std::move(task), [finish = std::move(finish)](std::exception_ptr failure) {
    // A throwing task is logged and its finish still runs; tasks from Run catch their own
    // exception and pass it to `done` instead.
    if (failure) Engine::Log::Exception(failure);
    if (finish) Engine::Lifecycle::Guard([&] { finish(); });
  });
}

void Background::Poll() { S().pool.Poll(); }

std::size_t Background::Pending() { return S().pool.Pending(); }

void Background::WaitForActivity(int timeoutMs) { S().pool.WaitForActivity(timeoutMs); }

}  // namespace Parvelin
