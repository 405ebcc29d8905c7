#pragma once
// The library's floor: its log (compiled in only with PARVELIN_ENABLE_LOG), the no-op
// disposable, once-only callbacks, backslash conversion, the empty-folder clean-up, timing
// scopes, and the component that disposes registered objects when its scene object goes.

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Enumerator.h"
#include "engine/Log.h"

namespace Parvelin {

class IDisposable {
 public:
  virtual ~IDisposable() = default;
  virtual void Dispose() = 0;
};
using DisposablePtr = std::shared_ptr<IDisposable>;

class Empty final : public IDisposable {
 public:
  static const DisposablePtr& Default();
  void Dispose() override {}
};

class ParvelinLog {
 public:
  static constexpr const char* ENABLE_PARVELIN_LOG = "PARVELIN_ENABLE_LOG";
  static constexpr const char* TAG = "[Parvelin]";
  static constexpr long MB = 1048576;
  enum class LogLevel { None = 0, Simple = 1, Detail = 2, DeepDetail = 3 };

  static LogLevel LogLevelMode();
  static void SetLogLevelMode(LogLevel level);
  static bool EnableLog() { return LogLevelMode() != LogLevel::None; }
  static bool EnableLogDetail() { return LogLevelMode() > LogLevel::Simple; }
  static bool EnableLogDeep() { return LogLevelMode() > LogLevel::Detail; }
  static void Log(const std::string& message);
  static void Warning(const std::string& message);
  static void Assert(const std::string& message);
};

// Log calls that vanish, arguments included, from builds without PARVELIN_ENABLE_LOG.
#ifdef PARVELIN_ENABLE_LOG
#define PARVELIN_LOG(message) ::Parvelin::ParvelinLog::Log(message)
#define PARVELIN_WARNING(message) ::Parvelin::ParvelinLog::Warning(message)
#else
#define PARVELIN_LOG(message) ((void)0)
#define PARVELIN_WARNING(message) ((void)0)
#endif

class ParvelinUtils {
 public:
  static std::string ToConvertDelimiter(std::string text);
  // Takes the callback out of its holder and calls it when there was one: a held callback
  // runs at most once.
  template <class F, class... Args>
  static void OnceInvoke(F& holder, Args&&... args) {
    auto callback = std::move(holder);
    holder = nullptr;
    if (callback) callback(std::forward<Args>(args)...);
  }
  static void SetNoBackupForIOS(const std::string&) {}
  // Deletes the empty folders below `dirPath` (deepest first), then `dirPath` itself when it
  // is left empty; one frame per level.
  static Engine::Coroutine CleanEmptyDirectory(std::filesystem::path dirPath);
};

class StopWatchScope final : public IDisposable {
 public:
  static std::shared_ptr<StopWatchScope> Create(std::string tag);
  const std::string& Tag() const { return m_Tag; }
  double ElapsedSeconds() const;
  void Dispose() override;

 private:
  std::string m_Tag;
  std::chrono::steady_clock::time_point m_Start;
  std::optional<std::chrono::steady_clock::time_point> m_Stop;
};

class ParvelinTimer {
 public:
  static void Start(const std::string& tag);
  static void Stop(const std::string& tag);
  static void Clear();
  static bool Has(const std::string& tag);
};

// Disposes what was added to it, in order, when its scene object is destroyed.
class DestroyCallComponent final : public Engine::Behaviour {
 public:
  void AddDisposable(DisposablePtr disposable);
  std::size_t Count() const { return m_DisposeList.size(); }

 protected:
  void DoDestroy() override;

 private:
  std::vector<DisposablePtr> m_DisposeList;
  bool m_Destroyed = false;
};

class DestroyCallComponentExtensions {
 public:
  // NullReferenceException "Component is Null" for a missing or destroyed object.
  static DestroyCallComponent* GetOrAdd(Engine::SceneObject* object);
  // Ties the disposable to the object's life; a missing or destroyed object disposes it at once.
  static DisposablePtr AddTo(DisposablePtr disposable, Engine::SceneObject* object);
  static DisposablePtr AddTo(DisposablePtr disposable, Engine::Component* component);
};

}  // namespace Parvelin
