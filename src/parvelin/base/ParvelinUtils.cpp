// lumeva: compile alone (its file-local names would clash with another file's in a batch)
#include "parvelin/base/ParvelinUtils.h"

#include <algorithm>
#include <optional>

#include "engine/SceneObject.h"
#include "system/Statics.h"

namespace Parvelin {

namespace fs = std::filesystem;

namespace {
// The running timers by tag. ParvelinTimer has only static methods, so this is where all of its
// state lives.
struct State {
  std::map<std::string, std::shared_ptr<StopWatchScope>> timers;
};
State& S() {
  static State state;
  return state;
}
// Replaces the whole state at a reset, which releases the scopes without disposing them first.
System::StaticReset s_parvelinUtilsReset([] { S() = State{}; });
}  // namespace

// Every caller shares one instance, which works because its Dispose does nothing and it holds no
// state.
const DisposablePtr& Empty::Default() {
  static const DisposablePtr empty = std::make_shared<Empty>();
  return empty;
}

std::string ParvelinUtils::ToConvertDelimiter(std::string text) {
  std::replace(text.begin(), text.end(), '\\', '/');
  return text;
}

namespace {

// One folder of the clean-up: deleted when it holds nothing, else each subfolder in turn.
Engine::Coroutine CleanDirectory(fs::path folder) {
  std::error_code ec;
  // is_directory follows links, so a link to a folder would pass the first test; the second one
  // stops the walk from leaving the tree. A missing path also ends here.
  if (!fs::is_directory(folder, ec) || fs::is_symlink(folder, ec)) co_return;
  const bool empty = fs::is_empty(folder, ec);
  // The error is checked before the answer is used, so a folder that cannot be read is neither
  // deleted nor walked.
  if (ec) co_return;
  if (empty) {
    // Removes a single entry and not a tree: if something was put into the folder since the test,
    // the call fails and the content stays.
    fs::remove(folder, ec);
    co_return;
  }
  // The subfolders are gathered before any is walked, so no folder is deleted while its parent is
  // still being listed.
  std::vector<fs::path> subfolders;
  for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator(); it.increment(ec))
    if (it->is_directory(ec) && !it->is_symlink(ec)) subfolders.push_back(it->path());
  // Directory listing order is unspecified; sorting makes the walk the same on every run.
  std::sort(subfolders.begin(), subfolders.end());
  for (auto& subfolder : subfolders) co_yield CleanDirectory(std::move(subfolder));
}

}  // namespace

Engine::Coroutine ParvelinUtils::CleanEmptyDirectory(fs::path dirPath) { co_yield CleanDirectory(std::move(dirPath)); }

std::shared_ptr<StopWatchScope> StopWatchScope::Create(std::string tag) {
  auto scope = std::make_shared<StopWatchScope>();
  scope->m_Tag = std::move(tag);
  scope->m_Start = std::chrono::steady_clock::now();
  return scope;
}

double StopWatchScope::ElapsedSeconds() const {
  // A running scope measures up to now, so the value grows between calls; a disposed one measures
  // up to its stop time and stays fixed.
  return std::chrono::duration<double>(m_Stop.value_or(std::chrono::steady_clock::now()) - m_Start).count();
}

void StopWatchScope::Dispose() {
  // Only the first Dispose counts: disposed after 2 seconds and again after 5, the scope still
  // reports 2.
  if (!m_Stop) m_Stop = std::chrono::steady_clock::now();
}

void ParvelinTimer::Start(const std::string& tag) {
  auto& timers = S().timers;
  // Starting a tag that is already running stops the old scope before the new one takes its place,
  // so a tag has one scope at most.
  if (auto it = timers.find(tag); it != timers.end() && it->second) it->second->Dispose();
  timers[tag] = StopWatchScope::Create(tag);
}

void ParvelinTimer::Stop(const std::string& tag) {
  auto& timers = S().timers;
  // Looked up with find, since operator[] would add an entry for an unknown tag.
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
  // Null entries are kept out of the list, and nothing is taken in once DoDestroy has begun.
  if (m_Destroyed || !disposable) return;
  m_DisposeList.push_back(std::move(disposable));
}

void DestroyCallComponent::DoDestroy() {
  m_Destroyed = true;
  // Entries added while disposing are disposed too.
  for (std::size_t i = 0; i < m_DisposeList.size(); ++i) {
    // The local copy holds a reference of its own, so the object outlives its Dispose call
    // whatever that call does to the list.
    auto entry = m_DisposeList[i];
    if (entry) entry->Dispose();
  }
  m_DisposeList.clear();
  Engine::Behaviour::DoDestroy();
}

DestroyCallComponent* DestroyCallComponentExtensions::GetOrAdd(Engine::SceneObject* object) {
  if (!Engine::IsAlive(object)) throw System::NullReferenceException("Component is Null");
  // Reusing the component keeps all of an object's disposables in one list, and so in one disposal
  // order.
  if (auto* existing = object->GetComponent<DestroyCallComponent>()) return existing;
  return object->AddComponent<DestroyCallComponent>();
}

DisposablePtr DestroyCallComponentExtensions::AddTo(DisposablePtr disposable, Engine::SceneObject* object) {
  if (!disposable) return disposable;
  // An object already waiting to be destroyed counts as gone: the disposable is disposed now
  // instead of being attached to it. The caller gets its pointer back either way.
  if (!Engine::IsAlive(object) || object->IsDestroyPending()) {
    disposable->Dispose();
    return disposable;
  }
  GetOrAdd(object)->AddDisposable(disposable);
  return disposable;
}

DisposablePtr DestroyCallComponentExtensions::AddTo(DisposablePtr disposable, Engine::Component* component) {
  // A dead component becomes a null object, which the other overload answers by disposing at once.
  Engine::SceneObject* object = Engine::IsAlive(component) ? component->sceneObject() : nullptr;
  return AddTo(std::move(disposable), object);
}

}  // namespace Parvelin
