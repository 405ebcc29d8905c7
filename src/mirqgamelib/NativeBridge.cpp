/*
 * Carries string messages from the native side to C++ callbacks on the main thread. Send queues a
 * message on the invoker, ProcessQueue runs it, Deliver finds the receiver by object name, and
 * ProcessCallback decodes the answer and calls the request's success or failure callback. The core
 * message handler uses the same path through a persistent callback, while SendMessage queues a
 * call to it directly. The invoker, the receiver table and the handler live in one shared state,
 * which is put back by a static reset.
 */
#include "mirqgamelib/NativeBridge.h"

#include <algorithm>

#include "system/Json.h"

#include "mirqgamelib/GameLibPlatform.h"
#include "mirqgamelib/MGLLog.h"
#include "mirqgamelib/Payment.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "system/Statics.h"

namespace MirqGameLib {
namespace {

struct BridgeState {
  std::mutex Mutex;  // guards Invoker (the pointer); the queue has its own lock
  std::unique_ptr<MGLUIThreadInvoker> Invoker;
  // The pointers are not owned: a registered receiver has to live as long as messages can name it.
  std::map<std::string, NativeReceiver*> Receivers;
  bool ApiInitialized = false;
  GamelibAPI::MessageHandler Handler;
};

// Built on first use, so a receiver constructed during static initialisation already finds the
// table.
BridgeState& B() {
  static BridgeState state;
  return state;
}

// Receivers stays filled on purpose of use: receivers register only in their constructor, so a
// static one would not come back after its entry was dropped.
System::StaticReset s_nativeBridgeReset([] {
  MGLUIThreadInvoker::Reset();
  MirqGLReceiver::Reset();
  B().ApiInitialized = false;
  B().Handler = nullptr;
});

}  // namespace

// The code is written as a string, not a number, so a reader of this data has to accept "90001" in
// quotes.
std::string ParseFailureData() {
  return nlohmann::json{{"code", std::to_string(PaymentError::ErrorCodeType::JSON_PARSE_ERROR)},
                        {"description", std::string(PaymentError::GAMELIB_INTERNAL_ERROR_MSG) + " (" +
                                            std::to_string(PaymentError::ErrorCodeType::JSON_PARSE_ERROR) + ")"}}
      .dump();
}

// ---- invoker ----

void MGLUIThreadInvoker::Init() {
  std::lock_guard lock(B().Mutex);
  if (!B().Invoker) B().Invoker = std::make_unique<MGLUIThreadInvoker>();
}

MGLUIThreadInvoker* MGLUIThreadInvoker::Instance() {
  {
    // The inner block gives the lock back before the error is logged.
    std::lock_guard lock(B().Mutex);
    if (B().Invoker) return B().Invoker.get();
  }
  MGLLog::Error("Require execute `MGLUIThreadInvoker.Init()` in advance.");
  return nullptr;
}

// Actions still queued are destroyed without running, and pointers got earlier from Instance() are
// no longer valid.
void MGLUIThreadInvoker::Reset() {
  std::lock_guard lock(B().Mutex);
  B().Invoker.reset();
}

void MGLUIThreadInvoker::Invoke(System::Action<> action) {
  std::lock_guard lock(lockObj);
  queue.push_back(std::move(action));
}

int MGLUIThreadInvoker::ProcessQueue() {
  int count = 0;
  for (;;) {
    System::Action<> next;
    {
      std::lock_guard lock(lockObj);
      if (queue.empty()) break;
      // Moved out and removed before it runs: the mutex is not recursive, so an action that calls
      // Invoke under the lock would deadlock.
      next = std::move(queue.front());
      queue.pop_front();
    }
    // Counted before the call, so an action that throws is included in the result.
    ++count;
    try {
      next.Call();
    } catch (const std::exception& e) {
      MGLLog::Error(std::string("A queued action failed: ") + e.what());
    }
  }
  // Runs even when the queue was empty, and with no lock held.
  GamelibAPI::DoMessageLoopWork();
  return count;
}

// Unlike ProcessQueue it leaves out the message-loop work. An action that throws is logged and
// still answers true.
bool MGLUIThreadInvoker::RunOne() {
  System::Action<> next;
  {
    std::lock_guard lock(lockObj);
    if (queue.empty()) return false;
    next = std::move(queue.front());
    queue.pop_front();
  }
  try {
    next.Call();
  } catch (const std::exception& e) {
    MGLLog::Error(std::string("A queued action failed: ") + e.what());
  }
  return true;
}

std::size_t MGLUIThreadInvoker::Pending() const {
  std::lock_guard lock(lockObj);
  return queue.size();
}

// ---- receivers ----

NativeReceiver::NativeReceiver(std::string objectName, std::vector<std::string> methods,
                               std::vector<std::string> successResults, std::vector<std::string> failureResults)
    : m_ObjectName(std::move(objectName)), m_Methods(methods.begin(), methods.end()),
      m_Success(std::move(successResults)), m_Failure(std::move(failureResults)) {
  // A later receiver with the same name takes over the entry.
  B().Receivers[m_ObjectName] = this;
}

void NativeReceiver::Enqueue(const std::string& method, ReceiverCallbacks callbacks) {
  m_Waiting[method].push_back(std::move(callbacks));
}

void NativeReceiver::SetCallback(const std::string& method, ReceiverCallbacks callbacks) {
  m_Persistent[method] = std::move(callbacks);
}

std::size_t NativeReceiver::Waiting(const std::string& method) const {
  auto it = m_Waiting.find(method);
  return it == m_Waiting.end() ? 0 : it->second.size();
}

void NativeReceiver::Clear() {
  m_Waiting.clear();
  m_Persistent.clear();
}

// Persistent callbacks win over waiting ones and are copied, so they stay for the next message.
// Waiting ones are moved out and removed. The emptied queue remains in the map, hence the check
// for empty as well as for missing.
bool NativeReceiver::TakeCallbacks(const std::string& method, ReceiverCallbacks& out) {
  if (auto it = m_Persistent.find(method); it != m_Persistent.end()) {
    out = it->second;
    return true;
  }
  auto it = m_Waiting.find(method);
  if (it == m_Waiting.end() || it->second.empty()) return false;
  out = std::move(it->second.front());
  it->second.pop_front();
  return true;
}

// Sorts the answer into success, failure or unreadable, picks its data, takes the callbacks and
// calls one of them. The callbacks leave the queue before the call, so a callback may enqueue the
// next request under the same method.
void NativeReceiver::ProcessCallback(const std::string& method, const std::string& json) {
  MGLLog::DebugJson(">>> " + method, json);
  // The answer as the log may show it (redacted and cut).
  const std::string shown = MGLLog::Redact(json);
  const nlohmann::json decoded = nlohmann::json::parse(json, nullptr, false);
  // Starts as Unreadable, so each branch below that only logs ends as a failure for the caller.
  enum class Kind { Success, Failure, Unreadable } kind = Kind::Unreadable;
  if (decoded.is_discarded() || !decoded.is_object()) {
    MGLLog::Warning("JsonDecode error");
  } else if (auto it = decoded.find("RESULT"); it == decoded.end() || it->is_null()) {
    MGLLog::Warning("no result found.");
  } else if (it->is_string()) {
    const auto& text = it->get_ref<const std::string&>();
    const bool success = std::find(m_Success.begin(), m_Success.end(), text) != m_Success.end();
    // With no failure list, each text that is not a success is a failure: for {"SUCCESS", "OK"},
    // "ERROR" fails. With a list {"FAIL"}, "CANCEL" matches neither and is unreadable.
    const bool failure =
        m_Failure.empty() ? !success : std::find(m_Failure.begin(), m_Failure.end(), text) != m_Failure.end();
    kind = success ? Kind::Success : failure ? Kind::Failure : Kind::Unreadable;
    if (kind == Kind::Unreadable) MGLLog::Warning("Unexpected result.");
  } else {
    MGLLog::Warning("Unexpected result.");
  }
  std::optional<std::string> data;
  if (kind == Kind::Unreadable) {
    // Only an object counts as data; an array or a string under "DATA" is treated as absent.
    MGLLog::Warning("failed to call callback due to no result. json[" + shown + "]");
  } else if (auto it = decoded.find("DATA"); it != decoded.end() && it->is_object()) {
    data = it->dump();
  } else {
    MGLLog::Debug("message is none.");
  }
  ReceiverCallbacks callbacks;
  // Taken for unreadable answers too. Otherwise the request would stay at the head of its queue
  // and receive the answer meant for the next one.
  if (!TakeCallbacks(method, callbacks)) {
    MGLLog::Warning("Callback Not Found: " + method + " (" + m_ObjectName + ")");
    MGLLog::Warning("failed to call callback.");
    return;
  }
  // An answer that cannot be read still ends the waiting request, as its failure.
  if (kind == Kind::Unreadable) data = ParseFailureData();
  const MessageCallback& callback = kind == Kind::Success ? callbacks.onSuccess : callbacks.onFailure;
  // The request is already used up here, so a missing callback means its answer is only logged.
  if (!callback) {
    MGLLog::Warning("Callback is not saved for event type: " + method);
    MGLLog::Warning("failed to call callback.");
    return;
  }
  // Keeps an exception from a callback here, where the answer can be logged with it.
  try {
    callback.Call(data);
  } catch (const std::exception& e) {
    MGLLog::Error("failed to call callback. \n json=" + shown + " \n error=" + e.what());
  }
}

void NativeMessages::Send(const std::string& objectName, const std::string& method, std::string json) {
  MGLUIThreadInvoker::Init();
  // The strings are captured by value because the action runs after the caller's own may be gone.
  if (auto* invoker = MGLUIThreadInvoker::Instance())
    invoker->Invoke([objectName, method, json = std::move(json)] { Deliver(objectName, method, json); });
}

void NativeMessages::Deliver(const std::string& objectName, const std::string& method, const std::string& json) {
  auto it = B().Receivers.find(objectName);
  // HasMethod checks the names given at construction, so callbacks set under another name are not
  // reached from here.
  if (it == B().Receivers.end() || !it->second->HasMethod(method)) {
    MGLLog::Warning("No receiver for " + objectName + "." + method + "; the message is dropped.");
    return;
  }
  it->second->ProcessCallback(method, json);
}

MirqGLReceiver::MirqGLReceiver()
    : NativeReceiver("MirqGLReceiver", {GAMELIB_API_MESSAGE_HANDELER}, {"SUCCESS", "OK"}) {}

MirqGLReceiver& MirqGLReceiver::Instance() {
  static MirqGLReceiver receiver;
  return receiver;
}

void MirqGLReceiver::Reset() { Instance().Clear(); }

// ---- core API ----

bool GamelibAPI::IsInitialized() { return B().ApiInitialized; }
void GamelibAPI::IsInitialized(bool value) { B().ApiInitialized = value; }

// The success delegate is unnamed because it is not called; the failure comes at once, inside the
// call.
void GamelibAPI::EvaluateCommand(const std::string& command, CommandCompletedDelegate, CommandFailedDelegate onFailure) {
  MGLLog::Debug("[GamelibAPI] EvaluateCommand " + command);
  onFailure.Call(0, "Unimplemented method");
}

bool GamelibAPI::isDevSupport() { return Payment::Implementation().isDevSupport(); }
void GamelibAPI::setDevSupport(bool enable) { Payment::Implementation().setDevSupport(enable); }
void GamelibAPI::setDevSupport(bool enable, bool persistent) { Payment::Implementation().setDevSupport(enable, persistent); }
bool GamelibAPI::getDevSupportFlagFormStorage(bool defaultValue) {
  return Payment::Implementation().getDevSupportFlagFormStorage(defaultValue);
}

namespace {

class MGLReceiverObject final : public Engine::Behaviour {
 public:
  void OnApplicationFocus(bool hasFocus) override {
    // Losing focus is ignored; only its return triggers the cancel.
    if (!hasFocus) return;
    MGLLog::Debug("[MGLReceiver] focus regained: cancelling an open submission");
    Payment::_tryCancelingSubmit();
  }
};

class MGLUIThreadInvokerObject final : public Engine::Behaviour {
 public:
  void OnApplicationQuit() override { GamelibAPI::Shutdown(); }
};

// Slot 0 holds the receiver object and slot 1 the invoker object. The reset below empties both, so
// the next EnsureBridgeObjects creates new ones.
Engine::Ref<Engine::SceneObject>& BridgeObject(int index) {
  static Engine::Ref<Engine::SceneObject> objects[2];
  return objects[index];
}

System::StaticReset s_objectsReset([] {
  BridgeObject(0) = nullptr;
  BridgeObject(1) = nullptr;
});

template <class T>
void EnsureObject(int index, const char* name) {
  // A filled slot makes repeated calls harmless; the index, not the name, decides whether the
  // object exists.
  if (BridgeObject(index)) return;
  MGLLog::Info(std::string("Create ") + name);
  auto* object = Engine::SceneObject::Create(name);
  object->AddComponent<T>();
  Engine::Object::DontDestroyOnLoad(object);
  BridgeObject(index) = object;
}

}  // namespace

void GamelibAPI::EnsureBridgeObjects() {
  EnsureObject<MGLReceiverObject>(0, PaymentReceiverName);
  EnsureObject<MGLUIThreadInvokerObject>(1, "MGLUIThreadInvoker");
}

void GamelibAPI::Initialize() {
  MGLUIThreadInvoker::Init();
  B().ApiInitialized = true;
}

void GamelibAPI::SetMessageHandler(MessageHandler handler) {
  if (!IsInitialized()) Initialize();
  // Stored before the native side is told, so a message that arrives straight away finds the
  // handler. The callback below reads it at dispatch, so a replaced handler takes effect for
  // messages already queued.
  B().Handler = std::move(handler);
  MirqGLReceiver::Instance().SetCallback(
      MirqGLReceiver::GAMELIB_API_MESSAGE_HANDELER,
      {[](const std::optional<std::string>& data) {
         MGLLog::Debug("[Callback] messageHandler#handler");
         // Absent data becomes an empty object, which has no code and is dropped by the check
         // below.
         const nlohmann::json decoded = nlohmann::json::parse(data.value_or("{}"), nullptr, false);
         if (decoded.is_discarded() || !decoded.is_object()) return;
         auto code = decoded.find("code");
         if (code == decoded.end() || !code->is_number()) return;
         std::optional<std::string> message;
         if (auto m = decoded.find("message"); m != decoded.end() && m->is_string()) message = m->get<std::string>();
         // Read through double so that 110001 and 110001.0 give the same code. Numbers outside the
         // named codes are passed on as they are.
         const auto value = static_cast<MessageCode>(static_cast<std::int32_t>(code->get<double>()));
         if (B().Handler) B().Handler.Invoke(value, message);
       },
       nullptr});
  Payment::Implementation().setMessageHandler(MirqGLReceiver::GAMELIB_API_MESSAGE_HANDELER);
}

// Skips the receiver and its JSON: the code and text go to the handler as given, on the main
// thread.
void GamelibAPI::SendMessage(MessageCode code, std::string message) {
  MGLUIThreadInvoker::Init();
  if (auto* invoker = MGLUIThreadInvoker::Instance())
    invoker->Invoke([code, message = std::move(message)] {
      if (B().Handler) B().Handler.Invoke(code, message);
    });
}

// Reached from each ProcessQueue, so the API counts as initialised again after a reset once a
// queue is processed.
void GamelibAPI::DoMessageLoopWork() {
  if (!IsInitialized()) Initialize();
}

void GamelibAPI::Shutdown() {
  if (!IsInitialized()) Initialize();
}

// The async policy starts a thread at once. The returned future blocks in its destructor until the
// action ends, so dropping it makes the call wait; an exception comes out of get().
std::future<void> MGLTask::Run(std::function<void()> action) { return std::async(std::launch::async, std::move(action)); }

// The future is ready on return, so waiting on it does not block.
std::future<void> MGLTask::EmptyTask() {
  std::promise<void> p;
  p.set_value();
  return p.get_future();
}

}  // namespace MirqGameLib
