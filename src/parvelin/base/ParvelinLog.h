#pragma once
// ParvelinLog: the asset library's log facade. Lines go through Logger (by default one that
// writes into the engine's log) with the tag "[Parvelin]", and only while the level asks for
// them: Log, Warning and Assert need a level other than None; each event operation tests the
// level of its kind (Simple, Detail or DeepDetail) or none at all.
//
// Calls reach the facade through the macros below, which vanish, arguments included, from
// builds without PARVELIN_ENABLE_LOG. The game is built without it, so the library writes no
// log line at all and the level set at start-up has no visible effect. The wording of the
// event lines is this library's own: nothing reads them.
//
//   PARVELIN_LOG("manifest ready");
//   PARVELIN_EVENT(Log_Run, *this);
//
// AssertNotNull does nothing, and the profiling markers ProfileStart/ProfileEnd belong to the
// engine editor's builds: on the device there is nothing to mark, so they do nothing.

#include <cstddef>
#include <exception>
#include <memory>
#include <ranges>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "engine/Log.h"

namespace Parvelin {

// Where the library's log lines go.
class ILogger {
 public:
  virtual ~ILogger() = default;
  virtual void Write(Engine::LogType type, const std::string& message) = 0;
};

namespace LogText {

// The text of a value in an event line: text as it is, then the value's ToString, an
// exception's message, a stream form, the elements of a sequence, else the type's name.
template <class T>
std::string Of(const T& value) {
  if constexpr (std::is_convertible_v<const T&, std::string_view>) {
    return std::string(std::string_view(value));
  } else if constexpr (requires { value.ToString(); }) {
    return std::string(value.ToString());
  } else if constexpr (requires { value->ToString(); }) {
    return value ? std::string(value->ToString()) : std::string("null");
  } else if constexpr (std::is_base_of_v<std::exception, T>) {
    return value.what();
  } else if constexpr (std::is_same_v<T, std::exception_ptr>) {
    if (!value) return "null";
    try {
      std::rethrow_exception(value);
    } catch (const std::exception& e) {
      return e.what();
    } catch (...) {
      return "unknown exception";
    }
  } else if constexpr (std::is_pointer_v<T> || requires { value.get(); }) {
    return value ? Of(*value) : std::string("null");
  } else if constexpr (requires(std::ostream& out) { out << value; }) {
    std::ostringstream out;
    out << value;
    return out.str();
  } else if constexpr (std::ranges::range<const T>) {
    std::string text = "[";
    bool first = true;
    for (const auto& element : value) {
      if (!first) text += ", ";
      first = false;
      text += Of(element);
    }
    return text + "]";
  } else {
    return typeid(T).name();
  }
}

}  // namespace LogText

class ParvelinLog {
 public:
  static constexpr const char* ENABLE_PARVELIN_LOG = "PARVELIN_ENABLE_LOG";
  static constexpr const char* TAG = "[Parvelin]";
  static constexpr long MB = 1048576;
  enum class LogLevel { None = 0, Simple = 1, Detail = 2, DeepDetail = 3 };

  // The output logger; on first read without one set, one that writes into the engine's log.
  static ILogger& Logger();
  static void SetLogger(std::shared_ptr<ILogger> logger);

  static LogLevel LogLevelMode();
  static void SetLogLevelMode(LogLevel level);
  static bool EnableLog() { return LogLevelMode() != LogLevel::None; }
  static bool EnableLogDetail() { return LogLevelMode() > LogLevel::Simple; }
  static bool EnableLogDeep() { return LogLevelMode() > LogLevel::Detail; }

  static void Log(const std::string& message);
  static void Warning(const std::string& message);
  static void Assert(const std::string& message);
  template <class T>
  static void AssertNotNull(const T&, const std::string&) {}
  static void ProfileStart(const std::string&) {}
  static void ProfileEnd() {}

  // The event operations; each writes one line when its level test passes.
  template <class B, class L>
  static void Log_SaveLocalVersion(const B& bundle, const L& location) { Event(Test::Detail, "SaveLocalVersion", bundle, location); }
  template <class B, class L>
  static void Log_DeleteLocalBundle(const B& bundle, const L& location) { Event(Test::Detail, "DeleteLocalBundle", bundle, location); }
  template <class B>
  static void Log_RemoveLocalVersion(const B& bundle) { Event(Test::Detail, "RemoveLocalVersion", bundle); }
  static void Log_InitStorageDB(const std::string& path) { Event(Test::Always, "InitStorageDB", path); }
  template <class Bundles>
  static void Log_InitStorageDB_ReadLocalFile(const Bundles& localBundles) { Event(Test::Always, "InitStorageDB_ReadLocalFile", localBundles); }
  template <class L>
  static void Log_InitStorageDB_FirstCreate(const L& location) { Event(Test::Always, "InitStorageDB_FirstCreate", location); }
  static void Log_Skip_OnMemory(const std::string& name) { Event(Test::Detail, "Skip_OnMemory", name); }
  template <class E>
  static void Log_CatchException(const E& exception) { Event(Test::Always, "CatchException", exception); }
  template <class Table>
  static void Log_GetBuildMap(const Table& table) { Event(Test::Always, "GetBuildMap", table); }
  template <class B>
  static void Log_Unload_Error(const B& runtimeBundle) { Event(Test::Always, "Unload_Error", runtimeBundle); }
  template <class S>
  static void Log_Run(const S& source) { Event(Test::Detail, "Run", source); }
  template <class S>
  static void Log_Update(const S& source) { Event(Test::DeepDetail, "Update", source); }
  template <class S>
  static void Log_Cancel(const S& source) { Event(Test::Simple, "Cancel", source); }
  template <class S>
  static void Log_Done(const S& source) { Event(Test::Detail, "Done", source); }
  template <class S>
  static void Log_Dispose(const S& source) { Event(Test::Detail, "Dispose", source); }
  template <class S>
  static void Log_Error(const S& source) { Event(Test::Simple, "Error", source); }
  template <class P>
  static void Log_Login(const P& accessPoint) { Event(Test::Detail, "Login", accessPoint); }
  template <class J>
  static void Log_AddJob(const J& job) { Event(Test::Detail, "AddJob", job); }
  template <class U>
  static void Log_RequestVersionManifest(const U& uri) { Event(Test::Simple, "RequestVersionManifest", uri); }
  static void Log_DLVersionManifest(const std::string& json) { Event(Test::Detail, "DLVersionManifest", json); }
  static void Log_Downloader_StartInit() { Event(Test::Always, "Downloader_StartInit"); }
  template <class B>
  static void Log_Dump_ABData(const std::string& requestPath, const B& bundle) {
    Dump(Test::Always, "Dump_ABData", requestPath, bundle);
  }
  template <class L>
  static void Log_Downloader_RequestBuildMap(const L& location) { Event(Test::Always, "Downloader_RequestBuildMap", location); }
  static void Log_Database_NotFound() { Event(Test::Always, "Database_NotFound"); }
  template <class S, class D>
  static void Log_WriteLocalBundle(const S& source, const D& destination) { Event(Test::Simple, "WriteLocalBundle", source, destination); }
  template <class A>
  static void Log_Dump_RefLog(const A& asset) { Dump(Test::DeepDetail, "Dump_RefLog", asset); }
  template <class B>
  static void Log_Unload_Bundle(const B& runtimeBundle) { Event(Test::Detail, "Unload_Bundle", runtimeBundle); }
  template <class List>
  static void Log_DisposeUnused(const List& runtimeBundles) { Dump(Test::Detail, "DisposeUnused", runtimeBundles); }
  static void Log_ApplyLocalSaveFile(const std::string& path) { Event(Test::Detail, "ApplyLocalSaveFile", path); }
  static void Log_WarningNotHasExtensions(const std::string& path) { Event(Test::Simple, "WarningNotHasExtensions", path); }
  static void Log_WarningAccessAfterLoginAsset(const std::string& path) { Event(Test::Always, "WarningAccessAfterLoginAsset", path); }
  template <class K, class V>
  static void Log_MissMatchVersion(const K& key, const V& oldVersion, const V& newVersion) {
    Event(Test::Detail, "MissMatchVersion", key, oldVersion, newVersion);
  }
  template <class T, class L>
  static void Log_ReadLocalTable(const T& mediaVersionTable, const L& location) { Event(Test::Always, "ReadLocalTable", mediaVersionTable, location); }
  static void Log_RequestCueSheet_Error(const std::string& cueSheet) { Event(Test::Always, "RequestCueSheet_Error", cueSheet); }
  template <class F>
  static void Log_Download_Sound(const F& soundFile) { Event(Test::Always, "Download_Sound", soundFile); }
  static void Log_NotContains_RemoteDB_Sound(const std::string& cueSheet) { Event(Test::Always, "NotContains_RemoteDB_Sound", cueSheet); }
  static void Log_NotContains_LocalDB_Sound(const std::string& cueSheet) { Event(Test::Always, "NotContains_LocalDB_Sound", cueSheet); }
  static void Log_NotFound_Downloaded_File(const std::string& path) { Event(Test::Always, "NotFound_Downloaded_File", path); }
  template <class P>
  static void Log_CleanupSaveDirectory(const P& directory) { Event(Test::Always, "CleanupSaveDirectory", directory); }
  template <class B>
  static void Log_Cached(const B& runtimeBundle) { Event(Test::Detail, "Cached", runtimeBundle); }

  // The shared text builder the dump operations assemble their text in.
  static std::string& Builder();

 private:
  enum class Test { Always, Simple, Detail, DeepDetail };
  static bool Passes(Test test) {
    switch (test) {
      case Test::Always: return true;
      case Test::Simple: return EnableLog();
      case Test::Detail: return EnableLogDetail();
      case Test::DeepDetail: return EnableLogDeep();
    }
    return false;
  }
  static void WriteEvent(const std::string& line);
  template <class... Args>
  static void Event(Test test, const char* name, const Args&... args) {
    if (!Passes(test)) return;
    std::string line = name;
    ((line += " ", line += LogText::Of(args)), ...);
    WriteEvent(line);
  }
  template <class... Args>
  static void Dump(Test test, const char* name, const Args&... args) {
    if (!Passes(test)) return;
    std::string& text = Builder();
    text.clear();
    text += name;
    ((text += "\n", text += LogText::Of(args)), ...);
    WriteEvent(text);
  }
};

// Log calls that vanish, arguments included, from builds without PARVELIN_ENABLE_LOG.
#ifdef PARVELIN_ENABLE_LOG
#define PARVELIN_LOG(message) ::Parvelin::ParvelinLog::Log(message)
#define PARVELIN_WARNING(message) ::Parvelin::ParvelinLog::Warning(message)
#define PARVELIN_ASSERT(message) ::Parvelin::ParvelinLog::Assert(message)
#define PARVELIN_EVENT(operation, ...) ::Parvelin::ParvelinLog::operation(__VA_ARGS__)
#else
#define PARVELIN_LOG(message) ((void)0)
#define PARVELIN_WARNING(message) ((void)0)
#define PARVELIN_ASSERT(message) ((void)0)
#define PARVELIN_EVENT(operation, ...) ((void)0)
#endif

}  // namespace Parvelin
