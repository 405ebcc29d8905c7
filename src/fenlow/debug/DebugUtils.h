#pragma once
// DebugUtils: the client's one facade over the engine log, and the one place that listens to
// every entry the engine logs.
//
// Error and Exception (and their True/False forms) exist in every build. The log, warning,
// assertion and colour members exist only where ENABLE_DEBUG_UTILS is defined; elsewhere use
// the FENLOW_DEBUG_* macros below, which vanish together with their arguments.
//
// Entry text: the level's prefix (empty in the default style) + the message. The format
// forms use the composite formatter (fenlow/text/Format.h); a malformed format throws
// System::FormatException and writes nothing.

#include <array>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "fenlow/text/Format.h"
#include "system/Event.h"

namespace Fenlow {

class DebugUtils {
 public:
  enum class LogHeader : int { None = 0, Initial = 1, Full = 2 };
  using LogType = Engine::LogType;
  using LogCallback = System::Event<LogType, const std::string& /*message*/, const std::string& /*stackTrace*/>;

  using LogHandler = LogCallback::Handler;
  // OnAllThreadLog: every entry logged on any thread (raised on the writing thread, so its
  // subscribers must be thread-safe). OnMainThreadLog: every entry of the main thread.
  // Get/Set read and replace the whole callback; Add/Remove are C#'s += and -=.
  static LogCallback GetOnAllThreadLog();
  static void SetOnAllThreadLog(LogCallback callback);
  static void AddOnAllThreadLog(const LogHandler& handler);
  static void RemoveOnAllThreadLog(const LogHandler& handler);
  static LogCallback GetOnMainThreadLog();
  static void SetOnMainThreadLog(LogCallback callback);
  static void AddOnMainThreadLog(const LogHandler& handler);
  static void RemoveOnMainThreadLog(const LogHandler& handler);
  // While true the assertion members log nothing.
  static bool PassAssertionFailed;

  // Runs the static initialisation (registration with the engine log); called by every member.
  static void Initialize();

  template <class M>
  static void Error(const M& message) { Write(LogType::Error, Text(message)); }
  template <class M>
  static void Error(const M& message, const Engine::EngineObject* context) { Write(LogType::Error, Text(message), context); }
  template <class... A>
  static void ErrorFormat(std::string_view format, const A&... args) {
    Write(LogType::Error, StringExtensions::AsFormat(format, args...));
  }
  template <class... A>
  static void ErrorTrue(bool condition, const A&... message) {
    if (condition) Error(message...);
  }
  template <class... A>
  static void ErrorFalse(bool condition, const A&... message) { ErrorTrue(!condition, message...); }
  template <class... A>
  static void ErrorTrueFormat(bool condition, std::string_view format, const A&... args) {
    if (condition) ErrorFormat(format, args...);
  }
  template <class... A>
  static void ErrorFalseFormat(bool condition, std::string_view format, const A&... args) {
    ErrorTrueFormat(!condition, format, args...);
  }

  template <class M>
  static void Exception(const M& message) { WriteException(Text(message)); }
  template <class M>
  static void Exception(const M& message, const Engine::EngineObject* context) { WriteException(Text(message), context); }
  template <class... A>
  static void ExceptionFormat(std::string_view format, const A&... args) {
    WriteException(StringExtensions::AsFormat(format, args...));
  }
  template <class... A>
  static void ExceptionTrue(bool condition, const A&... message) {
    if (condition) Exception(message...);
  }
  template <class... A>
  static void ExceptionFalse(bool condition, const A&... message) { ExceptionTrue(!condition, message...); }
  template <class... A>
  static void ExceptionTrueFormat(bool condition, std::string_view format, const A&... args) {
    if (condition) ExceptionFormat(format, args...);
  }
  template <class... A>
  static void ExceptionFalseFormat(bool condition, std::string_view format, const A&... args) {
    ExceptionTrueFormat(!condition, format, args...);
  }

#ifdef ENABLE_DEBUG_UTILS
  // Initialises the facade first, so the style chosen before the first entry is kept.
  static void SetLogHeader(LogHeader logHeader) {
    Initialize();
    CreateLogHeaderHash(logHeader);
  }
  static void Break() {}
  template <class M>
  static void Log(const M& message) { Write(LogType::Log, Text(message)); }
  template <class M>
  static void Log(const M& message, const Engine::EngineObject* context) { Write(LogType::Log, Text(message), context); }
  template <class... A>
  static void LogFormat(std::string_view format, const A&... args) {
    Write(LogType::Log, StringExtensions::AsFormat(format, args...));
  }
  template <class M>
  static void Warning(const M& message) { Write(LogType::Warning, Text(message)); }
  template <class M>
  static void Warning(const M& message, const Engine::EngineObject* context) { Write(LogType::Warning, Text(message), context); }
  template <class... A>
  static void WarningFormat(std::string_view format, const A&... args) {
    Write(LogType::Warning, StringExtensions::AsFormat(format, args...));
  }
  template <class M>
  static void Assert(const M& message) { WriteAssert(Text(message)); }
  template <class M>
  static void Assert(const M& message, const Engine::EngineObject* context) { WriteAssert(Text(message), context); }
  template <class... A>
  static void AssertFormat(std::string_view format, const A&... args) { WriteAssert(StringExtensions::AsFormat(format, args...)); }
  template <class M> static void LogTrue(bool c, const M& m) { if (c) Log(m); }
  template <class M> static void LogFalse(bool c, const M& m) { if (!c) Log(m); }
  template <class M> static void WarningTrue(bool c, const M& m) { if (c) Warning(m); }
  template <class M> static void WarningFalse(bool c, const M& m) { if (!c) Warning(m); }
  template <class M> static void AssertTrue(bool c, const M& m) { if (!c) Assert(m); }
  template <class M> static void AssertFalse(bool c, const M& m) { if (c) Assert(m); }
  template <class T, class M> static void AssertNotNull(const T* p, const M& m) { if (p == nullptr) Assert(m); }
  template <class T, class M> static void AssertNull(const T* p, const M& m) { if (p != nullptr) Assert(m); }
  template <class M> static void AssertExists(const Engine::EngineObject* o, const M& m) { if (!Engine::IsAlive(o)) Assert(m); }
  template <class M> static void AssertNotExists(const Engine::EngineObject* o, const M& m) { if (Engine::IsAlive(o)) Assert(m); }
  // Colour members write a log entry marked with the colour as an RGB hex tag.
  template <class M> static void LogColor(Engine::Color c, const M& m) { Write(LogType::Log, ColorTag(c) + Text(m)); }
  template <class M> static void LogRed(const M& m) { LogColor(Engine::Color(1, 0, 0), m); }
  template <class M> static void LogBlue(const M& m) { LogColor(Engine::Color(0, 0, 1), m); }
  template <class M> static void LogGreen(const M& m) { LogColor(Engine::Color(0, 1, 0), m); }
  template <class M> static void LogCyan(const M& m) { LogColor(Engine::Color(0, 1, 1), m); }
  template <class M> static void LogYellow(const M& m) { LogColor(Engine::Color(1, 1, 0), m); }
  template <class M> static void LogMagenta(const M& m) { LogColor(Engine::Color(1, 0, 1), m); }
#endif

  // The prefix of a level in the current style.
  static const std::string& Header(LogType type);

 private:
  template <class M>
  static std::string Text(const M& message) {
    if constexpr (std::is_convertible_v<const M&, std::string_view>) {
      return std::string(std::string_view(message));
    } else {
      return ToText(message);
    }
  }
  static std::string Text(std::nullptr_t) { return {}; }
  static void Write(LogType type, const std::string& text, const Engine::EngineObject* context = nullptr);
  static void WriteException(const std::string& text, const Engine::EngineObject* context = nullptr);
  static void WriteAssert(const std::string& text, const Engine::EngineObject* context = nullptr);
  static void CreateLogHeaderHash(LogHeader logHeader);
  static std::string ColorTag(Engine::Color c);
  static void OnLogReceivedMain(const std::string& condition, const std::string& stackTrace, LogType type);
  static void OnLogReceivedAll(const std::string& condition, const std::string& stackTrace, LogType type);
};

}  // namespace Fenlow

// Debug-only calls that vanish, arguments included, without ENABLE_DEBUG_UTILS.
#ifdef ENABLE_DEBUG_UTILS
#define FENLOW_DEBUG_LOG(...) ::Fenlow::DebugUtils::Log(__VA_ARGS__)
#define FENLOW_DEBUG_WARNING(...) ::Fenlow::DebugUtils::Warning(__VA_ARGS__)
#define FENLOW_DEBUG_ASSERT(...) ::Fenlow::DebugUtils::Assert(__VA_ARGS__)
#define FENLOW_DEBUG_ASSERT_TRUE(...) ::Fenlow::DebugUtils::AssertTrue(__VA_ARGS__)
#else
#define FENLOW_DEBUG_LOG(...) ((void)0)
#define FENLOW_DEBUG_WARNING(...) ((void)0)
#define FENLOW_DEBUG_ASSERT(...) ((void)0)
#define FENLOW_DEBUG_ASSERT_TRUE(...) ((void)0)
#endif
