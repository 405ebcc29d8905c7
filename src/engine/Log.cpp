#include "engine/Log.h"

#include <cstdio>
#include <mutex>
#include <thread>
#include <typeinfo>

#include "system/Event.h"
#include "system/Statics.h"

namespace Engine {

namespace {

struct LogState {
  std::mutex mutex;
  System::Event<const std::string&, const std::string&, LogType> mainThread;
  System::Event<const std::string&, const std::string&, LogType> allThreads;
  std::thread::id mainThreadId = std::this_thread::get_id();
  bool echo = false;
};

LogState& State() {
  static LogState state;
  return state;
}

System::StaticReset s_logReset([] {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  s.mainThread = nullptr;
  s.allThreads = nullptr;
  s.mainThreadId = std::this_thread::get_id();
});

void Deliver(LogType type, const std::string& message, const std::string& stackTrace) {
  auto& s = State();
  System::Event<const std::string&, const std::string&, LogType> main, all;
  bool echo = false;
  {
    std::lock_guard lock(s.mutex);
    all = s.allThreads;
    if (std::this_thread::get_id() == s.mainThreadId) main = s.mainThread;
    echo = s.echo;
  }
  if (echo) std::fprintf(stderr, "[%s] %s\n", ToString(type), message.c_str());
  // Subscribers run outside the lock.
  main.Call(message, stackTrace, type);
  all.Call(message, stackTrace, type);
}

}  // namespace

const char* ToString(LogType type) {
  switch (type) {
    case LogType::Error: return "Error";
    case LogType::Assert: return "Assert";
    case LogType::Warning: return "Warning";
    case LogType::Log: return "Log";
    case LogType::Exception: return "Exception";
  }
  return "Log";
}

void Log::Write(LogType type, const std::string& message, const EngineObject*) { Deliver(type, message, std::string()); }

void Log::Exception(const std::exception& exception, const EngineObject*) {
  const std::string typeName = typeid(exception).name();
  const System::Exception* own = dynamic_cast<const System::Exception*>(&exception);
  const std::string name = own != nullptr ? own->TypeName() : typeName;
  Deliver(LogType::Exception, name + ": " + exception.what(), name);
}

void Log::Exception(std::exception_ptr exception, const EngineObject* context) {
  if (!exception) return;
  try {
    std::rethrow_exception(exception);
  } catch (const std::exception& e) {
    Exception(e, context);
  } catch (...) {
    Deliver(LogType::Exception, "Unknown exception", std::string());
  }
}

void Log::AddMainThreadHandler(const Handler& handler) {
  std::lock_guard lock(State().mutex);
  State().mainThread += handler;
}
void Log::RemoveMainThreadHandler(const Handler& handler) {
  std::lock_guard lock(State().mutex);
  State().mainThread -= handler;
}
void Log::AddAllThreadsHandler(const Handler& handler) {
  std::lock_guard lock(State().mutex);
  State().allThreads += handler;
}
void Log::RemoveAllThreadsHandler(const Handler& handler) {
  std::lock_guard lock(State().mutex);
  State().allThreads -= handler;
}

void Log::SetMainThread() {
  std::lock_guard lock(State().mutex);
  State().mainThreadId = std::this_thread::get_id();
}
bool Log::IsMainThread() {
  std::lock_guard lock(State().mutex);
  return std::this_thread::get_id() == State().mainThreadId;
}
void Log::SetEcho(bool echo) {
  std::lock_guard lock(State().mutex);
  State().echo = echo;
}

}  // namespace Engine
