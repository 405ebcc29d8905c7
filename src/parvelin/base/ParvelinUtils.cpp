// lumeva: compile alone (its file-local names would clash with another file's in a batch)
#include "parvelin/base/ParvelinUtils.h"

#include <algorithm>
#include <optional>

#include "engine/SceneObject.h"
#include "system/Statics.h"

namespace Parvelin {

namespace fs = std::filesystem;

namespace {
struct State {
  ParvelinLog::LogLevel level = ParvelinLog::LogLevel::None;
  std::map<std::string, std::shared_ptr<StopWatchScope>> timers;
};
State& S() {
  static State state;
  return state;
}
System::StaticReset s_parvelinUtilsReset([] { S() = State{}; });
}  // namespace

const DisposablePtr& Empty::Default() {
  static const DisposablePtr empty = std::make_shared<Empty>();
  return empty;
}

ParvelinLog::LogLevel ParvelinLog::LogLevelMode() { return S().level; }
void ParvelinLog::SetLogLevelMode(LogLevel level) { S().level = level; }
void ParvelinLog::Log(const std::string& message) {
  if (EnableLog()) Engine::Log::Write(Engine::LogType::Log, std::string(TAG) + message);
}
void ParvelinLog::Warning(const std::string& message) {
  if (EnableLog()) Engine::Log::Write(Engine::LogType::Warning, std::string(TAG) + message);
}
void ParvelinLog::Assert(const std::string& message) {
  if (EnableLog()) Engine::Log::Write(Engine::LogType::Assert, std::string(TAG) + message);
}

std::string ParvelinUtils::ToConvertDelimiter(std::string text) {
  std::replace(text.begin(), text.end(), '\\', '/');
  return text;
}

Engine::Coroutine ParvelinUtils::CleanEmptyDirectory(fs::path dirPath) {
  std::error_code ec;
  if (!fs::is_directory(dirPath, ec)) co_return;
  std::vector<fs::path> folders;
  for (auto it = fs::recursive_directory_iterator(dirPath, ec); it != fs::recursive_directory_iterator(); it.increment(ec))
    if (it->is_directory(ec) && !it->is_symlink(ec)) folders.push_back(it->path());
  std::sort(folders.begin(), folders.end(), [](const fs::path& a, const fs::path& b) {
    return std::distance(a.begin(), a.end()) > std::distance(b.begin(), b.end());
  });
  folders.push_back(dirPath);
  std::ptrdiff_t depth = std::distance(folders.front().begin(), folders.front().end());
  for (const auto& folder : folders) {
    const auto d = std::distance(folder.begin(), folder.end());
    if (d != depth) {
      depth = d;
      co_yield nullptr;
    }
    if (fs::is_empty(folder, ec)) fs::remove(folder, ec);
  }
}

std::shared_ptr<StopWatchScope> StopWatchScope::Create(std::string tag) {
  auto scope = std::make_shared<StopWatchScope>();
  scope->m_Tag = std::move(tag);
  scope->m_Start = std::chrono::steady_clock::now();
  return scope;
}

double StopWatchScope::ElapsedSeconds() const {
  return std::chrono::duration<double>(m_Stop.value_or(std::chrono::steady_clock::now()) - m_Start).count();
}

void StopWatchScope::Dispose() {
  if (!m_Stop) m_Stop = std::chrono::steady_clock::now();
}

void ParvelinTimer::Start(const std::string& tag) {
  auto& timers = S().timers;
  if (auto it = timers.find(tag); it != timers.end() && it->second) it->second->Dispose();
  timers[tag] = StopWatchScope::Create(tag);
}

void ParvelinTimer::Stop(const std::string& tag) {
  auto& timers = S().timers;
  auto it = timers.find(tag);
  if (it == timers.end()) return;
  if (it->second) it->second->Dispose();
  timers.erase(it);
}

void ParvelinTimer::Clear() {
  for (auto& [tag, scope] : S().timers)
    if (scope) scope->Dispose();
  S().timers.clear();
}

bool ParvelinTimer::Has(const std::string& tag) { return S().timers.contains(tag); }

void DestroyCallComponent::AddDisposable(DisposablePtr disposable) {
  if (m_Destroyed || !disposable) return;
  m_DisposeList.push_back(std::move(disposable));
}

void DestroyCallComponent::DoDestroy() {
  m_Destroyed = true;
  // Entries added while disposing are disposed too.
  for (std::size_t i = 0; i < m_DisposeList.size(); ++i) {
    auto entry = m_DisposeList[i];
    if (entry) entry->Dispose();
  }
  m_DisposeList.clear();
  Engine::Behaviour::DoDestroy();
}

DestroyCallComponent* DestroyCallComponentExtensions::GetOrAdd(Engine::SceneObject* object) {
  if (!Engine::IsAlive(object)) throw System::NullReferenceException("Component is Null");
  if (auto* existing = object->GetComponent<DestroyCallComponent>()) return existing;
  return object->AddComponent<DestroyCallComponent>();
}

DisposablePtr DestroyCallComponentExtensions::AddTo(DisposablePtr disposable, Engine::SceneObject* object) {
  if (!disposable) return disposable;
  if (!Engine::IsAlive(object) || object->IsDestroyPending()) {
    disposable->Dispose();
    return disposable;
  }
  GetOrAdd(object)->AddDisposable(disposable);
  return disposable;
}

DisposablePtr DestroyCallComponentExtensions::AddTo(DisposablePtr disposable, Engine::Component* component) {
  Engine::SceneObject* object = Engine::IsAlive(component) ? component->sceneObject() : nullptr;
  return AddTo(std::move(disposable), object);
}

}  // namespace Parvelin
