#pragma once
// The bridge between the platform library's native side and the client: the main-thread
// invoker, the named receivers that take the native side's string messages by method name,
// the core library's receiver and message handler, and worker tasks.
//
// A native answer is one JSON object {"RESULT": ..., "DATA": {...}} sent to a receiver object
// by name ("MGLReceiver", "MirqGLReceiver", "MGLKReceiver") and method name (the callback
// type). Sending queues it on the invoker; it is dispatched on the main thread at the next
// frame's processing. A receiver holds one-shot callbacks per request (queued per method, the
// oldest first) and persistent ones (the core's message handler); a message that does not
// decode, lacks its result or names an unknown result answers the waiting request's failure
// with the library's JSON-parse error (90001), so no request is left waiting. Each step that
// cannot reach a callback says why in the log ("JsonDecode error", "no result found.",
// "Unexpected result.", "Callback Not Found: ", "Callback is not saved for event type: ");
// an answer shows there redacted, and a callback that throws is logged with the answer and
// the error's message (the language gives no stack trace to add).

#include <cstdint>
#include <deque>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "system/Delegate.h"

namespace MirqGameLib {

// Main-thread queue. Invoke may be called from any thread; ProcessQueue runs on the main
// thread once per frame (the client registers it with its frame routines).
class MGLUIThreadInvoker {
 public:
  static void Init();
  // None (with an error logged) before Init.
  static MGLUIThreadInvoker* Instance();
  static void Reset();

  void Invoke(System::Action<> action);
  // Runs queued actions until the queue is empty (actions queued meanwhile run too), each
  // outside the lock, then the library's message-loop work. Answers the number run.
  int ProcessQueue();
  // Runs the oldest queued action alone; false when none was queued.
  bool RunOne();
  std::size_t Pending() const;

 private:
  mutable std::mutex lockObj;
  std::deque<System::Action<>> queue;
};

// What a receiver calls back with: the "DATA" object as JSON text, none when absent.
using MessageCallback = System::Action<const std::optional<std::string>&>;

struct ReceiverCallbacks {
  MessageCallback onSuccess;
  MessageCallback onFailure;
};

// The failure data the receivers hand on for a message they cannot read.
std::string ParseFailureData();

class NativeReceiver {
 public:
  // `successResults`: the "RESULT" texts that mean success; `failureResults`: those that mean
  // failure (empty: every other text).
  NativeReceiver(std::string objectName, std::vector<std::string> methods, std::vector<std::string> successResults,
                 std::vector<std::string> failureResults = {});
  virtual ~NativeReceiver() = default;

  const std::string& ObjectName() const { return m_ObjectName; }
  bool HasMethod(const std::string& method) const { return m_Methods.count(method) != 0; }

  // One request's callbacks: the next answer under `method` takes them (oldest first).
  void Enqueue(const std::string& method, ReceiverCallbacks callbacks);
  // Persistent callbacks under `method`, replacing earlier ones; answered every time.
  void SetCallback(const std::string& method, ReceiverCallbacks callbacks);
  std::size_t Waiting(const std::string& method) const;
  void Clear();

  // The entry of a message `method` with the text `json`.
  void ProcessCallback(const std::string& method, const std::string& json);

 private:
  bool TakeCallbacks(const std::string& method, ReceiverCallbacks& out);

  std::string m_ObjectName;
  std::set<std::string> m_Methods;
  std::vector<std::string> m_Success;
  std::vector<std::string> m_Failure;
  std::map<std::string, std::deque<ReceiverCallbacks>> m_Waiting;
  std::map<std::string, ReceiverCallbacks> m_Persistent;
};

// Routes messages to receivers by object name.
class NativeMessages {
 public:
  // Queues the message on the invoker (initialised when needed); dispatched on the main
  // thread. A message for an unknown object or method is logged and dropped.
  static void Send(const std::string& objectName, const std::string& method, std::string json);
  // Dispatches at once (main thread).
  static void Deliver(const std::string& objectName, const std::string& method, const std::string& json);
};

// The core library's receiver "MirqGLReceiver" with its entry "messageHandler".
class MirqGLReceiver final : public NativeReceiver {
 public:
  static constexpr const char* GAMELIB_API_MESSAGE_HANDELER = "messageHandler";
  static MirqGLReceiver& Instance();
  static void Reset();
  MirqGLReceiver();
};

class IGameLibPlatform;

// The library's core entry: its message handler.
class GamelibAPI {
 public:
  static constexpr const char* VERSION = "2.4.14";
  enum class MessageCode : std::int32_t { GemPurchasePending = 110001, GemPurchased = 110002, GemSubmitted = 110003 };
  using MessageHandler = System::Action<MessageCode, const std::optional<std::string>&>;
  using CommandCompletedDelegate = System::Action<const std::string&>;
  using CommandFailedDelegate = System::Action<std::int32_t, const std::string&>;

  static bool IsInitialized();
  static void IsInitialized(bool value);
  static void Initialize();
  static void SetMessageHandler(MessageHandler handler);
  // Queues a call of the handler with (code, message); nothing when none is set by then.
  static void SendMessage(MessageCode code, std::string message);
  static void DoMessageLoopWork();
  static void Shutdown();
  // The native library runs no commands: answers the failure 0 "Unimplemented method" once.
  static void EvaluateCommand(const std::string& command, CommandCompletedDelegate onSuccess,
                              CommandFailedDelegate onFailure);

  // The native core's developer-support switches (the game uses none of them).
  static bool isDevSupport();
  static void setDevSupport(bool enable);
  static void setDevSupport(bool enable, bool persistent);
  static bool getDevSupportFlagFormStorage(bool defaultValue);

  // The scene objects the native side talks to, kept across scene changes: "MGLReceiver",
  // which asks the payment side to cancel a submission left open when the application
  // regains focus, and "MGLUIThreadInvoker", which shuts the library down when the
  // application quits. Created once; later calls find them.
  static void EnsureBridgeObjects();
};

// Work on a worker thread.
class MGLTask {
 public:
  static std::future<void> Run(std::function<void()> action);
  template <class T>
  static std::future<T> Run(std::function<T()> function) {
    return std::async(std::launch::async, std::move(function));
  }
  template <class T>
  static std::future<T> ReturnValueTask(T value) {
    std::promise<T> p;
    p.set_value(std::move(value));
    return p.get_future();
  }
  static std::future<void> EmptyTask();
};

}  // namespace MirqGameLib
