#pragma once
// The library's floor: its log (ParvelinLog.h, compiled in only with PARVELIN_ENABLE_LOG), the no-op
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
#include "parvelin/base/ParvelinLog.h"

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

class ParvelinUtils {
 public:
  static std::string ToConvertDelimiter(std::string text);
  // Disposes the disposable when there is one.
  static void DisposeIfNotNull(const DisposablePtr& disposable) {
    if (disposable) disposable->Dispose();
  }
  // Takes the callback out of its holder and calls it when there was one: a held callback
  // runs at most once.
  template <class F, class... Args>
  static void OnceInvoke(F& holder, Args&&... args) {
    auto callback = std::move(holder);
    holder = nullptr;
    if (callback) callback(std::forward<Args>(args)...);
  }
  static void SetNoBackupForIOS(const std::string&) {}
  // Deletes the empty folders at and below `dirPath`, walking depth first: a folder holding
  // nothing is deleted, any other is walked into, one nested coroutine per subfolder (yielded
  // for the runner to run to its end). A folder is tested before its children, so one that
  // becomes empty only because its empty subfolders went stays. Links are not followed; a
  // folder that cannot be listed or removed is left as it is (the clean-up is best effort).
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
