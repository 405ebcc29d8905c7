/*
 * Builds a map of bundle objects from a manifest and walks it, both as jobs that can stretch over
 * several frames. Initialize stores the manager and the cache folder, so it has to precede loading
 * and collecting. LoadAsync clears the old state and starts the manifest load, whose success
 * enters StartCreation to fill the map. The two long jobs go through Run: a step returns false to
 * be called again and true once finished, with its position kept in a shared State. Clear cancels
 * a load or a creation but leaves a collection running.
 */
#include "parvelin/legacy/LegacyRepository.h"

#include <filesystem>
#include <set>
#include <utility>

#include "engine/Application.h"
#include "engine/Time.h"
#include "parvelin/base/SafePath.h"
#include "system/Exceptions.h"

namespace Mirq::Tov::LegacyAssetBundles {

namespace {

// Whether work spread over frames pauses after its index-th item: at every N-th item, once
// more than one frame of the target frame rate went by since the last pause. A target of -1
// (the platform default) gives a negative budget, so every N-th item pauses.
bool ShouldPause(std::size_t index, int every, double elapsedSeconds) {
  // With `every` at 16 the indexes 15, 31 and 47 reach the time check; at a target rate of 50 they
  // pause once more than 20 ms have gone by. Zero or a negative `every` turns pausing off and
  // keeps zero out of the modulo.
  if (every <= 0 || index % static_cast<std::size_t>(every) != static_cast<std::size_t>(every) - 1) return false;
  const double budgetMs = 1000.0 / static_cast<double>(Engine::Time::targetFrameRate());
  return elapsedSeconds * 1000.0 > budgetMs;
}

}  // namespace

void RepositoryRequest::Dispose() {
  if (loadManifestRequest) loadManifestRequest->Dispose();
  loadManifestRequest.reset();
}

Repository::Repository(std::string identifier, std::shared_ptr<const ManifestObjectInstantiator> manifestObjectInstantiator,
                       std::shared_ptr<const BundleObjectInstantiator> bundleObjectInstantiator, int numberOfBundlesToProgress)
    : m_Identifier(std::move(identifier)),
      m_ManifestInstantiator(std::move(manifestObjectInstantiator)),
      m_BundleInstantiator(std::move(bundleObjectInstantiator)),
      m_NumberOfBundlesToProgress(numberOfBundlesToProgress) {
  if (!m_ManifestInstantiator || !m_BundleInstantiator)
    throw System::ArgumentNullException("Legacy repository " + m_Identifier + " needs both instantiators");
}

// The manifest callbacks and the creation step hold a plain `this`, so both must be ended before
// the members go; the manager must still exist if a creation is pending.
Repository::~Repository() { Clear(); }

std::string Repository::CreateCacheDirectory(const std::string& identifier) {
  if (!Parvelin::SafePath::IsSafeName(identifier))
    throw System::ArgumentException("Legacy repository: the identifier is not a folder name: " + identifier);
  const auto folder = Engine::Application::persistentDataPath() / identifier;
  std::filesystem::create_directories(folder);
  return folder.string();
}

void Repository::Initialize(AssetBundleManager& manager) {
  m_Manager = &manager;
  m_Cache = CreateCacheDirectory(m_Identifier);
}

AssetBundleManager& Repository::Manager() const {
  if (m_Manager == nullptr) throw System::InvalidOperationException("Legacy repository " + m_Identifier + " is not initialised");
  return *m_Manager;
}

// A step that finishes at once is never registered, so its callback has run before the caller gets
// control back, and the id is 0.
std::uint64_t Repository::Run(std::function<bool()> step) {
  if (step()) return 0;
  return Manager().StartRoutine(std::move(step));
}

void Repository::LoadAsync(const RuntimePlatform& platform, const Version& version, Success onSuccess, Failure onFailed) {
  auto& manager = Manager();
  Clear();
  m_Request = std::make_shared<RepositoryRequest>();
  m_ManifestObject =
      m_ManifestInstantiator->Instantiate(manager, m_Cache, platform, version.hash(), version.crc(), version.length());
  m_Request->loadManifestRequest = m_ManifestObject->LoadAsync(
      [this, platform, onSuccess](ManifestObject&) { StartCreation(platform, onSuccess); },
      [this, onFailed](const std::string& error) {
        m_Objects->clear();
        if (onFailed) onFailed(error);
      });
}

void Repository::StartCreation(const RuntimePlatform& platform, Success onSuccess) {
  struct State {
    std::size_t next = 0;
    double start = 0;
    bool paused = false;
  };
  // FrameStep runs a copy of the stored routine; the copies share this State, so the next frame
  // goes on at `next` instead of at entry 0.
  auto state = std::make_shared<State>();
  state->start = Manager().Now();
  m_Creation = Run([this, platform, onSuccess, state] {
    // The budget restarts on resuming, so the time between two frames isn't charged to the new
    // one.
    if (std::exchange(state->paused, false)) state->start = m_Manager->Now();
    const auto& entries = m_ManifestObject->manifestCollection();
    while (state->next < entries.size()) {
      const std::size_t index = state->next++;
      const auto& entry = *entries[index];
      (*m_Objects)[entry.identifier()] =
          m_BundleInstantiator->Instantiate(*m_Manager, m_Cache, m_Objects, entry.identifier(), entry.name(), platform,
                                            entry.hash(), entry.crc(), entry.length(), entry.dependencies());
      // `next` is already past this entry: a pause at index 15 resumes at 16, and one at the last
      // entry leaves just onSuccess for the following step.
      if (ShouldPause(index, m_NumberOfBundlesToProgress, m_Manager->Now() - state->start)) {
        state->paused = true;
        return false;
      }
    }
    m_Creation = 0;
    if (onSuccess) onSuccess(*this);
    return true;
  });
}

void Repository::Clear() {
  if (m_Creation != 0 && m_Manager != nullptr) m_Manager->StopRoutine(m_Creation);
  m_Creation = 0;
  if (m_Request) m_Request->Dispose();
  m_Request.reset();
  m_ManifestObject.reset();
  m_Objects->clear();
}

bool Repository::CleanCache() const {
  if (m_Cache.empty()) return false;
  std::error_code ec;
  bool all = true;
  // Removes what the folder holds but not the folder itself; a failed removal is noted and the
  // loop goes on. A folder that can't be opened gives false through `ec`.
  for (const auto& entry : std::filesystem::directory_iterator(m_Cache, ec)) {
    std::error_code removeError;
    std::filesystem::remove_all(entry.path(), removeError);
    all = all && !removeError;
  }
  return all && !ec;
}

std::shared_ptr<BundleObject> Repository::operator[](const std::string& identifier) const {
  const auto it = m_Objects->find(identifier);
  return it == m_Objects->end() ? nullptr : it->second;
}

std::vector<std::string> Repository::GetIdentiferCollection() const {
  std::vector<std::string> ids;
  for (const auto& [id, object] : *m_Objects) ids.push_back(id);
  return ids;
}

void Repository::CollectBundleObject(Collected onFinished, Match match, bool recursive) {
  if (!onFinished) throw System::ArgumentNullException("Legacy repository: the collector needs onFinished");
  auto& manager = Manager();
  struct State {
    std::vector<std::shared_ptr<BundleObject>> roots;  // the map's objects at the start
    std::size_t nextRoot = 0;
    std::vector<std::shared_ptr<BundleObject>> pending;  // depth first: the next object last
    std::set<const BundleObject*> checked;
    std::vector<std::shared_ptr<BundleObject>> collected;
    std::size_t count = 0;
    double start = 0;
    bool paused = false;
  };
  auto state = std::make_shared<State>();
  for (const auto& [id, object] : *m_Objects) state->roots.push_back(object);
  state->start = manager.Now();
  // The walk captures no `this`. If the repository goes away, the remaining roots are still
  // visited, but their dependencies may no longer be found.
  std::weak_ptr<BundleObjectMap> map = m_Objects;
  const int every = m_NumberOfBundlesToProgress;
  AssetBundleManager* owner = &manager;
  Run([state, map, owner, every, recursive, onFinished = std::move(onFinished), match = std::move(match)] {
    if (std::exchange(state->paused, false)) state->start = owner->Now();
    while (true) {
      if (state->pending.empty()) {
        if (state->nextRoot == state->roots.size()) break;
        state->pending.push_back(state->roots[state->nextRoot++]);
      }
      const auto object = std::move(state->pending.back());
      state->pending.pop_back();
      // Marked before `match` is asked, so shared or circular dependencies are visited once; a
      // refused object's dependencies are still followed.
      if (!object || !state->checked.insert(object.get()).second) continue;
      if (!match || match(*object)) state->collected.push_back(object);
      const bool pause = ShouldPause(state->count, every, owner->Now() - state->start);
      ++state->count;
      if (recursive) {
        const auto objects = map.lock();
        const auto& dependencies = object->dependencies();
        // Pushed in reverse: for dependencies B, C the stack gets C, then B, so B and what it
        // needs come before C.
        for (auto it = dependencies.rbegin(); it != dependencies.rend() && objects; ++it) {
          const auto found = objects->find(*it);
          if (found != objects->end()) state->pending.push_back(found->second);
        }
      }
      // Acted on after the dependencies are pushed, or they would be lost when the next step takes
      // up the stack.
      if (pause) {
        state->paused = true;
        return false;
      }
    }
    onFinished(std::move(state->collected));
    return true;
  });
}

}  // namespace Mirq::Tov::LegacyAssetBundles
