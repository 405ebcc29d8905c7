/*
 * Gives each test a known start: SetUp installs a hand-driven clock, points the application at an
 * emptied scratch folder and begins recording log messages; TearDown stops the recording and
 * removes the folder. A derived fixture calls the base SetUp before it uses root, and the base
 * TearDown after its own clean-up.
 */
#pragma once
// Test fixture: a manual clock, a private application root and a log recorder.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Player.h"
#include "engine/Time.h"
#include "ScratchFolder.h"

namespace Testing {

struct LogEntry {
  Engine::LogType type;
  std::string message;
};

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    clock = std::make_shared<Engine::ManualClock>();
    Engine::Time::SetClock(clock);
    root = ScratchFolder("lumeva-test");
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
    Engine::Application::SetRoot(root);
    recorder = Engine::Log::Handler([this](const std::string& m, const std::string&, Engine::LogType t) {
      logs.push_back({t, m});
    });
    Engine::Log::AddAllThreadsHandler(recorder);
  }
  void TearDown() override {
    // The handler captures this, so it comes off before the fixture and its logs are destroyed.
    Engine::Log::RemoveAllThreadsHandler(recorder);
    std::error_code ec;
    // The error_code overload reports a failed removal through ec, which is ignored here.
    std::filesystem::remove_all(root, ec);
  }

  // Runs frames of `seconds` each (default 1/60 s).
  void Frames(int count = 1, double seconds = 1.0 / 60.0) { Engine::Player::Frames(count, seconds); }

  std::size_t CountLogs(Engine::LogType type) const {
    std::size_t n = 0;
    for (const auto& e : logs) n += e.type == type ? 1 : 0;
    return n;
  }

  std::shared_ptr<Engine::ManualClock> clock;
  std::filesystem::path root;
  std::vector<LogEntry> logs;
  Engine::Log::Handler recorder;
};

}  // namespace Testing
