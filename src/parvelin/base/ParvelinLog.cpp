// lumeva: compile alone (its file-local names would clash with another file's in a batch)
#include "parvelin/base/ParvelinLog.h"

#include <utility>

#include "system/Statics.h"

namespace Parvelin {

namespace {

// The engine's log, where the library's lines go unless another logger is set.
class EngineLogger final : public ILogger {
 public:
  void Write(Engine::LogType type, const std::string& message) override { Engine::Log::Write(type, message); }
};

struct LogState {
  ParvelinLog::LogLevel level = ParvelinLog::LogLevel::None;
  std::shared_ptr<ILogger> logger;
  // Starts with room for 500 characters, so short dump texts need no reallocation.
  std::string builder = [] {
    std::string text;
    text.reserve(500);
    return text;
  }();
};
// Built on first call, so logging also works while other static objects are being constructed.
LogState& S() {
  static LogState state;
  return state;
}
// Replaces the whole state: the level returns to None and a logger set earlier is dropped.
System::StaticReset s_parvelinLogReset([] { S() = LogState{}; });

// Adds the tag but tests no level; callers do that first.
void Write(Engine::LogType type, const std::string& message) {
  ParvelinLog::Logger().Write(type, std::string(ParvelinLog::TAG) + message);
}

}  // namespace

ILogger& ParvelinLog::Logger() {
  // Taken by reference so the default logger is stored and reused.
  auto& logger = S().logger;
  if (!logger) logger = std::make_shared<EngineLogger>();
  return *logger;
}
// Passing null brings back the engine logger at the next Logger call.
void ParvelinLog::SetLogger(std::shared_ptr<ILogger> logger) { S().logger = std::move(logger); }

ParvelinLog::LogLevel ParvelinLog::LogLevelMode() { return S().level; }
void ParvelinLog::SetLogLevelMode(LogLevel level) { S().level = level; }

void ParvelinLog::Log(const std::string& message) {
  if (EnableLog()) Write(Engine::LogType::Log, message);
}
void ParvelinLog::Warning(const std::string& message) {
  if (EnableLog()) Write(Engine::LogType::Warning, message);
}
void ParvelinLog::Assert(const std::string& message) {
  if (EnableLog()) Write(Engine::LogType::Assert, message);
}

std::string& ParvelinLog::Builder() { return S().builder; }
// Event and Dump have already tested the level.
void ParvelinLog::WriteEvent(const std::string& line) { Write(Engine::LogType::Log, line); }

}  // namespace Parvelin
