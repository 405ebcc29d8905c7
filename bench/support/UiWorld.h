#pragma once
// The start of a benchmark over screens: a fresh resources folder of its own in the temporary
// folder, a 1920x1080 screen, and the routine, coroutine and input-lock managers.

#include <unistd.h>

#include <filesystem>

#include "engine/Application.h"
#include "engine/Screen.h"
#include "fenlow/runtime/CoroutineManager.h"
#include "fenlow/runtime/RoutineManager.h"
#include "Names.h"
#include "tarsk/system/InputManager.h"

namespace Bench {

inline void StartUiWorld(const char* name) {
  namespace fs = std::filesystem;
  const fs::path root = fs::temp_directory_path() / Name(name, static_cast<int>(::getpid()));
  fs::remove_all(root);
  fs::create_directories(root);
  Engine::Application::SetRoot(root);
  Engine::Screen::SetResolution(1920, 1080);
  Fenlow::RoutineManager::Construct();
  Fenlow::CoroutineManager::Construct();
  Tarsk::InputManager::Construct();
}

}  // namespace Bench
