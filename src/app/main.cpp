// The client's entry point. The boot sequence is not built yet: this starts the engine loop
// headless with the base library's frame services and reports what ran.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/Log.h"
#include "engine/Player.h"
#include "engine/Time.h"
#include "fenlow/runtime/CoroutineManager.h"
#include "fenlow/runtime/RoutineManager.h"

namespace {

int Usage() {
  std::fprintf(stderr, "usage: lumeva [--frames N]   (N > 0, default 180)\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  long frames = 180;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) {
      char* end = nullptr;
      frames = std::strtol(argv[++i], &end, 10);
      if (end == nullptr || *end != '\0' || frames <= 0) return Usage();
    } else {
      return Usage();
    }
  }

  Engine::Log::SetMainThread();
  Engine::Log::SetEcho(true);
  Engine::Time::setTargetFrameRate(60);
  Fenlow::RoutineManager::Construct();
  Fenlow::CoroutineManager::Construct();

  long ticks = 0;
  Fenlow::CoroutineManager::CallPerSeconds(1.0f, 1.0f, System::Action<>([&ticks] {
    ++ticks;
    std::printf("lumeva: %.0f s of frames, frame %lld\n", static_cast<double>(Engine::Time::time()),
                static_cast<long long>(Engine::Time::frameCount()));
  }));

  std::printf("lumeva: the boot sequence is not built yet; running the engine loop headless "
              "(update routines, coroutine scheduler) for %ld frames at 60 fps\n",
              frames);
  const auto ran = Engine::Player::Run(frames);
  std::printf("lumeva: ran %lld frames, %ld timed calls; exiting\n", static_cast<long long>(ran), ticks);
  return 0;
}
