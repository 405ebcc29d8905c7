#pragma once
// The engine log. Entries have a level (LogType); every entry raises the all-threads event
// on the thread that wrote it, and entries written on the main thread also raise the
// main-thread event. Safe to call from any thread; subscribers of the all-threads event must
// be too. The main thread is the thread that first used the log, or the one set by
// SetMainThread().

#include <exception>
#include <string>

#include "system/Delegate.h"

namespace Engine {

class EngineObject;

enum class LogType : int { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

const char* ToString(LogType type);

class Log {
 public:
  using Handler = System::Action<const std::string& /*condition*/, const std::string& /*stackTrace*/, LogType>;

  static void Write(LogType type, const std::string& message, const EngineObject* context = nullptr);
  static void Message(const std::string& message) { Write(LogType::Log, message); }
  static void Warning(const std::string& message) { Write(LogType::Warning, message); }
  static void Error(const std::string& message) { Write(LogType::Error, message); }
  // An exception entry: the message is "<type>: <what>" and the stack trace names the type.
  static void Exception(const std::exception& exception, const EngineObject* context = nullptr);
  static void Exception(std::exception_ptr exception, const EngineObject* context = nullptr);

  // Subscriptions; Remove takes the same delegate (or an equal one).
  static void AddMainThreadHandler(const Handler& handler);
  static void RemoveMainThreadHandler(const Handler& handler);
  static void AddAllThreadsHandler(const Handler& handler);
  static void RemoveAllThreadsHandler(const Handler& handler);

  static void SetMainThread();
  static bool IsMainThread();

  // Also echo entries to standard error (off in tests).
  static void SetEcho(bool echo);
};

}  // namespace Engine
