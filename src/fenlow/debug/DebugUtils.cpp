/*
 * Prefixes messages by level and writes them to the engine log, and forwards the entries that log
 * reports to two replaceable callbacks. Prefixes, callbacks and the registration flag live in one
 * shared state. The writing functions and callback accessors call Initialize before they log or
 * touch a callback, so the handlers are registered by then. Reported entries come back through the
 * two OnLogReceived functions.
 */
#include "fenlow/debug/DebugUtils.h"

#include <cstdio>
#include <mutex>

#include "system/Exceptions.h"
#include "system/Statics.h"

namespace Fenlow {

bool DebugUtils::PassAssertionFailed = false;

namespace {

struct State {
  std::array<std::string, 5> headers;  // by LogType value
  DebugUtils::LogCallback allThreads;
  DebugUtils::LogCallback mainThread;
  bool registered = false;
  std::mutex mutex;  // guards the callbacks against a worker thread's log
};

State& S() {
  static State state;
  return state;
}

// Puts the state back to its start values in place; with registered false, the next Initialize
// adds the handlers again.
System::StaticReset s_debugUtilsReset([] {
  auto& s = S();
  std::lock_guard lock(s.mutex);
  s.headers = {};
  s.allThreads = nullptr;
  s.mainThread = nullptr;
  s.registered = false;  // the engine log's handlers are reset with it
  DebugUtils::PassAssertionFailed = false;
});

std::size_t Index(Engine::LogType type) { return static_cast<std::size_t>(type); }

}  // namespace

void DebugUtils::Initialize() {
  auto& s = S();
  if (s.registered) return;
  s.registered = true;
  // PassAssertionFailed starts false by its own initialiser, so a value set before the first
  // entry is kept.
  CreateLogHeaderHash(LogHeader::None);
  Engine::Log::AddMainThreadHandler(Engine::Log::Handler(&DebugUtils::OnLogReceivedMain));
  Engine::Log::AddAllThreadsHandler(Engine::Log::Handler(&DebugUtils::OnLogReceivedAll));
}

// Generates the four accessors of one callback field. The lock covers only the access to the
// field, so no subscriber runs under it.
#define FENLOW_LOG_CALLBACK_ACCESS(Name, field)                         \
  DebugUtils::LogCallback DebugUtils::GetOn##Name() {                   \
    Initialize();                                                       \
    std::lock_guard lock(S().mutex);                                    \
    return S().field;                                                   \
  }                                                                     \
  void DebugUtils::SetOn##Name(LogCallback callback) {                  \
    Initialize();                                                       \
    std::lock_guard lock(S().mutex);                                    \
    S().field = std::move(callback);                                    \
  }                                                                     \
  void DebugUtils::AddOn##Name(const LogHandler& handler) {             \
    Initialize();                                                       \
    std::lock_guard lock(S().mutex);                                    \
    S().field += handler;                                               \
  }                                                                     \
  void DebugUtils::RemoveOn##Name(const LogHandler& handler) {          \
    Initialize();                                                       \
    std::lock_guard lock(S().mutex);                                    \
    S().field -= handler;                                               \
  }
FENLOW_LOG_CALLBACK_ACCESS(AllThreadLog, allThreads)
FENLOW_LOG_CALLBACK_ACCESS(MainThreadLog, mainThread)
#undef FENLOW_LOG_CALLBACK_ACCESS

const std::string& DebugUtils::Header(LogType type) {
  Initialize();
  return S().headers[Index(type)];
}

void DebugUtils::CreateLogHeaderHash(LogHeader logHeader) {
  auto& h = S().headers;
  // Cleared first, so None leaves every prefix empty and nothing of the former style stays. With
  // Initial, a warning "low" is written as "[W] low".
  h = {};
  switch (logHeader) {
    case LogHeader::None:
      break;
    case LogHeader::Initial:
      h[Index(LogType::Log)] = "[-] ";
      h[Index(LogType::Warning)] = "[W] ";
      h[Index(LogType::Error)] = "[E] ";
      h[Index(LogType::Assert)] = "[A] ";
      h[Index(LogType::Exception)] = "[X] ";
      break;
    case LogHeader::Full:
      h[Index(LogType::Log)] = "[-] ";
      h[Index(LogType::Warning)] = "[Warning] ";
      h[Index(LogType::Error)] = "[Error] ";
      h[Index(LogType::Assert)] = "[Assert] ";
      h[Index(LogType::Exception)] = "[Exception] ";
      break;
  }
}

void DebugUtils::Write(LogType type, const std::string& text, const Engine::EngineObject* context) {
  Initialize();
  Engine::Log::Write(type, Header(type) + text, context);
}

void DebugUtils::WriteException(const std::string& text, const Engine::EngineObject* context) {
  Initialize();
  Engine::Log::Exception(System::Exception(Header(LogType::Exception) + text), context);
}

// A failed assertion is written as an Error entry, with the banner on the first line and the
// Assert prefix on the second. The switch is tested before Initialize, so a muted assertion does
// not even register the handlers.
void DebugUtils::WriteAssert(const std::string& text, const Engine::EngineObject* context) {
  if (PassAssertionFailed) return;
  Initialize();
  Engine::Log::Write(LogType::Error,
                     "!!!!!!!!!!!!!!!! ASSERTION FAILED !!!!!!!!!!!!!!!!\n" + Header(LogType::Assert) + text, context);
}

std::string DebugUtils::ColorTag(Engine::Color c) {
  // Clamping keeps each channel within two hex digits, and adding 0.5 before the cut rounds to
  // nearest: 0.5 gives 127.5, then 128, written 80. Color(1, 0.5, 0) becomes "[#FF8000] ", ten
  // characters that fit the buffer with their terminator.
  const auto channel = [](float v) { return static_cast<unsigned>(Engine::Mathf::Clamp01(v) * 255.0f + 0.5f); };
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "[#%02X%02X%02X] ", channel(c.r), channel(c.g), channel(c.b));
  return buffer;
}

void DebugUtils::OnLogReceivedMain(const std::string& condition, const std::string& stackTrace, LogType type) {
  // The callback is taken under the lock and called after its release, because std::mutex is not
  // recursive: a subscriber that logs or changes the subscriptions would otherwise lock it a
  // second time on the same thread.
  LogCallback callback;
  {
    std::lock_guard lock(S().mutex);
    callback = S().mainThread;
  }
  callback.Call(type, condition, stackTrace);
}

void DebugUtils::OnLogReceivedAll(const std::string& condition, const std::string& stackTrace, LogType type) {
  LogCallback callback;
  {
    // Several threads can log at once, so the lock guards this read against a subscription
    // changing on another thread.
    std::lock_guard lock(S().mutex);
    callback = S().allThreads;
  }
  callback.Call(type, condition, stackTrace);
}

}  // namespace Fenlow
