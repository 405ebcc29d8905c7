// The client's entry point. The boot sequence is not built yet: this starts the engine loop
// headless with the base library's frame services, loads the shipped master data through the
// master-table loader (the start-up set, then the full set) and reports what ran.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/Log.h"
#include "engine/Player.h"
#include "engine/Time.h"
#include "fenlow/runtime/CoroutineManager.h"
#include "fenlow/runtime/RoutineManager.h"
#include "tarsk/masterdata/Loader.h"
#include "tarsk/masterdata/MstTableRegistry.h"
#include "tarsk/mst/cards/CardMstTable.h"
#include "tarsk/mst/music/MusicMstTable.h"
#include "tarsk/mstloader/GameMstTableLoader.h"

#ifndef LUMEVA_DEFAULT_CONTENT
#define LUMEVA_DEFAULT_CONTENT "content"
#endif

namespace {

int Usage() {
  std::fprintf(stderr, "usage: lumeva [--frames N] [--content DIR]   (N > 0, default 180)\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  long frames = 180;
  std::string content = LUMEVA_DEFAULT_CONTENT;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) {
      char* end = nullptr;
      frames = std::strtol(argv[++i], &end, 10);
      if (end == nullptr || *end != '\0' || frames <= 0) return Usage();
    } else if (std::strcmp(argv[i], "--content") == 0 && i + 1 < argc) {
      content = argv[++i];
    } else {
      return Usage();
    }
  }

  Engine::Log::SetMainThread();
  Engine::Log::SetEcho(true);
  Engine::Time::setTargetFrameRate(60);
  Fenlow::RoutineManager::Construct();
  Fenlow::CoroutineManager::Construct();
  Tarsk::Loader::SetContentRoot(content);

  std::printf("lumeva: the boot sequence is not built yet; running the engine loop headless "
              "(update routines, coroutine scheduler, master data from %s) for %ld frames at 60 fps\n",
              content.c_str(), frames);
  int failures = 0;
  Engine::Log::AddAllThreadsHandler(Engine::Log::Handler([&failures](const std::string&, const std::string&, Engine::LogType type) {
    if (type == Engine::LogType::Error || type == Engine::LogType::Exception) ++failures;
  }));

  // The core set-up loads the start-up set; the title flow then loads the full set.
  Tarsk::GameMstTableLoader::LoadLocal(System::Action<>([] {
    std::printf("lumeva: start-up master data loaded (release labels and %zu tables) at frame %lld\n",
                Tarsk::GameMstTableLoader::LocalTables().size(), static_cast<long long>(Engine::Time::frameCount()));
    Tarsk::GameMstTableLoader::Load(System::Action<>([] {
      std::printf("lumeva: full master data loaded (release labels and %zu tables) at frame %lld: %d songs, %d cards\n",
                  Tarsk::GameMstTableLoader::FullTables().size(), static_cast<long long>(Engine::Time::frameCount()),
                  Tarsk::MusicMstTable::Count(), Tarsk::CardMstTable::Count());
    }));
  }));

  long ticks = 0;
  Fenlow::CoroutineManager::CallPerSeconds(1.0f, 1.0f, System::Action<>([&ticks] { ++ticks; }));
  const auto ran = Engine::Player::Run(frames);
  const bool loaded = Tarsk::GameMstTableLoader::FullState() == Tarsk::GameMstTableLoader::State::Loaded;
  std::printf("lumeva: ran %lld frames (%.1f s of game time, %ld timed calls); master data %s; exiting\n",
              static_cast<long long>(ran), static_cast<double>(Engine::Time::time()), ticks,
              loaded ? "loaded" : "NOT loaded");
  return loaded && failures == 0 ? 0 : 1;
}
