#pragma once
// Fixture of tests over the scriptable platform library: installs a ScriptedGameLib and runs
// the main-thread queue on demand.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "mirqgamelib/MGLLog.h"
#include "mirqgamelib/NativeBridge.h"
#include "mirqgamelib/Payment.h"
#include "mirqgamelib/testing/ScriptedGameLib.h"

namespace MirqGameLib::Testing {

// How one call ended: the callbacks to hand it and what reached them.
struct CallEnds {
  int successes = 0;
  int failures = 0;
  std::int32_t code = -1;
  std::string description;
  OnDone Done() {
    return [this] { ++successes; };
  }
  // `check` looks at the answered value.
  template <class T>
  OnValue<T> Value(std::function<void(const T&)> check = nullptr) {
    return [this, check](const T& value) {
      ++successes;
      if (check) check(value);
    };
  }
  OnFailure Failed() {
    return [this](std::int32_t c, const std::string& d) {
      ++failures;
      code = c;
      description = d;
    };
  }
  int Total() const { return successes + failures; }
};

// The log lines written while it lives, with the library's debug switch set as asked.
class LogLines {
 public:
  explicit LogLines(bool debug = true) : m_Handler([this](const std::string& m, const std::string&, Engine::LogType) {
      lines.push_back(m);
    }) {
    MGLLog::SetDebug(debug);
    Engine::Log::AddAllThreadsHandler(m_Handler);
  }
  ~LogLines() {
    Engine::Log::RemoveAllThreadsHandler(m_Handler);
    MGLLog::SetDebug(false);
  }
  LogLines(const LogLines&) = delete;
  LogLines& operator=(const LogLines&) = delete;
  // Whether a line holds `text`.
  bool Has(const std::string& text) const {
    for (const auto& line : lines)
      if (line.find(text) != std::string::npos) return true;
    return false;
  }
  std::vector<std::string> lines;

 private:
  Engine::Log::Handler m_Handler;
};

class GameLibTest : public ::testing::Test {
 protected:
  void SetUp() override {
    lib = std::make_shared<ScriptedGameLib>();
    Payment::SetImplementation(lib);
    MGLUIThreadInvoker::Init();
  }
  void TearDown() override { Payment::SetImplementation(nullptr); }

  // Runs the main-thread queue until nothing is left; answers the number of actions run.
  static int Pump() {
    int total = 0;
    for (int i = 0; i < 100; ++i) {
      auto* invoker = MGLUIThreadInvoker::Instance();
      if (!invoker || invoker->Pending() == 0) break;
      total += invoker->ProcessQueue();
    }
    return total;
  }

  std::shared_ptr<ScriptedGameLib> lib;
};

}  // namespace MirqGameLib::Testing
