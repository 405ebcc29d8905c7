/*
 * Runs bundle downloads and loads in dependency order. A request first makes requests for the
 * bundle's dependencies, recursively, and holds a SynchronizingObject with one token per
 * dependency; each dependency's success removes its token, and the last removal starts the
 * request's own transfer. Bundle objects and requests point at each other with bare pointers,
 * which Dispose, Forget and the bundle's destructor unlink. Progress monitors take part by
 * wrapping the success callback before the request starts.
 */
#include "parvelin/legacy/LegacyBundleObject.h"

#include <algorithm>
#include <unordered_map>

#include "parvelin/bundles/Caching.h"

namespace Mirq::Tov::LegacyAssetBundles {

// ---- synchronizing ----

void SynchronizingObject::Remove(const std::string& token) {
  // Erasing by iterator drops a single occurrence. With "a" pending twice, the first Remove leaves
  // one "a"; erasing by key would drop both and finish too early.
  const auto it = m_Pending.find(token);
  if (it != m_Pending.end()) m_Pending.erase(it);
  // A dependency can succeed while later tokens are still being added, which leaves the set empty
  // for a moment. m_Start holds Finish back until Start says that all tokens are in.
  if (m_Pending.empty() && m_Start) Finish();
}

void SynchronizingObject::Start() {
  m_Start = true;
  if (m_Pending.empty()) Finish();
}

void SynchronizingObject::Finish() {
  // The callback leaves the member before it runs, so a second Finish, even one reached from
  // inside the callback, finds nothing to call.
  auto finished = std::move(m_OnFinished);
  m_OnFinished = nullptr;
  if (finished) finished();
}

// ---- bundle objects ----

bool BundleObjectRequest::isDone() const {
  // A null dependency counts as not done, and so does a missing own request, so this stays false
  // until the own transfer exists and again after Dispose.
  for (const auto& d : m_Dependencies)
    if (!d || !d->isDone()) return false;
  return m_Own && m_Own->isDone();
}

float BundleObjectRequest::progress() const {
  float sum = m_Own ? m_Own->progress() : 0.0f;
  for (const auto& d : m_Dependencies) sum += d ? d->progress() : 0.0f;
  // The extra one stands for the own request and keeps the divisor above zero. Two dependencies at
  // 1.0 and 0.5 with the own transfer not started give 1.5 / 3 = 0.5.
  return sum / static_cast<float>(m_Dependencies.size() + 1);
}

void BundleObjectRequest::Dispose() {
  if (m_Own) m_Own->Dispose();
  m_Own.reset();
  for (auto& d : m_Dependencies)
    if (d) d->Dispose();
  m_Dependencies.clear();
  // Dropping the synchronizer makes the weak pointers in the dependencies' callbacks expire, so a
  // late success can no longer start the own transfer. A second Dispose finds everything empty and
  // does nothing.
  m_Sync.reset();
  if (m_Owner) m_Owner->Forget(this);
  m_Owner = nullptr;
}

BundleObject::BundleObject(AssetBundleManager& manager, std::string cacheFolder, std::weak_ptr<BundleObjectMap> collection,
                           std::string identifier, std::string name, std::string url, Parvelin::Bundles::Hash128 hash,
                           std::uint32_t crc, std::int64_t length, std::vector<std::string> dependencies)
    : m_Manager(manager),
      m_Cache(std::move(cacheFolder)),
      m_Collection(std::move(collection)),
      m_Identifier(std::move(identifier)),
      m_Name(std::move(name)),
      m_Url(std::move(url)),
      m_Hash(hash),
      m_Crc(crc),
      m_Length(length),
      m_Dependencies(std::move(dependencies)) {}

BundleObjectRequestPtr BundleObject::DownloadAsync(Success onSuccess, Failure onFailed, bool downloadDependencies) {
  return Request(false, std::move(onSuccess), std::move(onFailed), downloadDependencies);
}

BundleObjectRequestPtr BundleObject::LoadAsync(Success onSuccess, Failure onFailed, bool loadDependencies) {
  return Request(true, std::move(onSuccess), std::move(onFailed), loadDependencies);
}

namespace {
// Counts the objects on the open path, root included: the 256th is still accepted, the 257th
// throws.
constexpr std::size_t kMaxDependencyDepth = 256;
thread_local int t_RequestDepth = 0;  // nesting of dependency requests
}  // namespace

// Walks the graph depth first on its own stack instead of recursing. Open marks objects on the
// current path, Closed those whose dependencies are all checked. With A needing B and C, and both
// needing D, D is walked once and skipped the second time; with A needing B and B needing A, A is
// still Open and the walk throws.
void BundleObject::CheckDependencies() const {
  const auto map = m_Collection.lock();
  enum class Mark { Open, Closed };
  std::unordered_map<const BundleObject*, Mark> marks;
  struct Frame {
    const BundleObject* object;
    std::size_t next;
  };
  std::vector<Frame> stack{{this, 0}};
  marks[this] = Mark::Open;
  while (!stack.empty()) {
    auto& top = stack.back();
    if (top.next == top.object->m_Dependencies.size()) {
      marks[top.object] = Mark::Closed;
      stack.pop_back();
      continue;
    }
    // The index advances before the walk goes down, so this frame resumes at the next dependency.
    // The push_back at the loop's end may move the frames, so top must not be used after it.
    const auto& id = top.object->m_Dependencies[top.next++];
    // When the collection is gone, the test for a null map comes first and the default iterator is
    // never compared. Any dependency then counts as not held.
    const auto it = map ? map->find(id) : BundleObjectMap::iterator();
    if (!map || it == map->end() || !it->second)
      throw System::KeyNotFoundException("Legacy bundle: " + top.object->m_Identifier + " depends on " + id +
                                         ", which the repository does not hold");
    const BundleObject* dependency = it->second.get();
    const auto mark = marks.find(dependency);
    if (mark != marks.end() && mark->second == Mark::Open)
      throw System::InvalidOperationException("Legacy bundle: the dependencies of " + m_Identifier + " form a cycle through " + id);
    if (mark != marks.end()) continue;
    if (stack.size() >= kMaxDependencyDepth)
      throw System::InvalidOperationException("Legacy bundle: the dependencies of " + m_Identifier + " nest too deep");
    marks[dependency] = Mark::Open;
    stack.push_back({dependency, 0});
  }
}

BundleObjectRequestPtr BundleObject::Request(bool load, Success userSuccess, Failure onFailed, bool withDependencies) {
  // Only the outermost request on a thread checks, since its walk already covers the dependencies
  // of dependencies. It runs before anything is created, so a bad graph starts no transfer.
  if (withDependencies && t_RequestDepth == 0) CheckDependencies();
  // Counting in a constructor and destructor restores the depth when a nested request throws as
  // well.
  struct Depth {
    Depth() { ++t_RequestDepth; }
    ~Depth() { --t_RequestDepth; }
  } depth;
  auto request = std::make_shared<BundleObjectRequest>();
  request->m_Owner = this;
  const Success onSuccess = load ? m_Manager.RegisterLoadProgressMonitor(*this, *request, std::move(userSuccess))
                                 : m_Manager.RegisterDownloadProgressMonitor(*this, *request, std::move(userSuccess));
  // The request owns the synchronizer, which owns this callback. A shared pointer here would close
  // a ring and keep the request alive forever.
  std::weak_ptr<BundleObjectRequest> weak = request;
  request->m_Sync = std::make_shared<SynchronizingObject>([this, weak, load, onSuccess, onFailed] {
    auto r = weak.lock();
    if (!r) return;
    auto success = [this, onSuccess](AssetBundleHandler&) {
      if (onSuccess) onSuccess(*this);
    };
    r->m_Own = load ? m_Manager.Load(m_Cache, m_Identifier, m_Url, m_Hash, m_Crc, success, onFailed)
                    : m_Manager.Download(m_Cache, m_Identifier, m_Url, m_Hash, m_Crc, success, onFailed);
  });
  if (withDependencies) {
    const auto map = m_Collection.lock();
    for (const auto& id : m_Dependencies) {
      const auto& dependency = map->at(id);  // checked above
      // The token goes in before the dependency is requested: if that request succeeded at once,
      // its Remove would find no token, and one added afterwards would stay pending.
      request->m_Sync->Add(id);
      std::weak_ptr<SynchronizingObject> sync = request->m_Sync;
      auto done = [sync, id](BundleObject&) {
        if (auto s = sync.lock()) s->Remove(id);
      };
      // Dependencies share the caller's onFailed, so it can run for any of them. A failed one
      // never removes its token, so the own transfer does not start.
      request->m_Dependencies.push_back(load ? dependency->LoadAsync(done, onFailed, true)
                                             : dependency->DownloadAsync(done, onFailed, true));
    }
  }
  m_Requests.push_back(request.get());
  // Start comes after all tokens are added. With none pending, the own transfer begins inside this
  // call.
  request->m_Sync->Start();
  return request;
}

// Goes through the requests in the order they were made and passes over those with no own transfer
// or no asset list.
const std::vector<Engine::EngineObject*>* BundleObject::objectCollection() const {
  for (const auto* request : m_Requests)
    if (request->own())
      if (const auto* assets = request->own()->assetCollection()) return assets;
  return nullptr;
}

Engine::EngineObject* BundleObject::operator[](const std::string& assetName) const {
  if (const auto* assets = objectCollection())
    for (auto* asset : *assets)
      if (asset != nullptr && asset->name() == assetName) return asset;
  return nullptr;
}

bool BundleObject::isVersionCached() const {
  // The folder set here stays in force after the call; with an empty m_Cache the current one is
  // used.
  if (!m_Cache.empty()) Parvelin::Bundles::Caching::SetCacheFolder(m_Cache);
  return Parvelin::Bundles::Caching::IsVersionCached(AssetBundleHandler::KeyOf(m_Url), m_Hash);
}

void BundleObject::Forget(const BundleObjectRequest* request) { std::erase(m_Requests, request); }

BundleObject::~BundleObject() {
  // Requests still held elsewhere end without calling back into this object.
  const auto requests = m_Requests;
  for (auto* request : requests) {
    request->m_Owner = nullptr;
    request->Dispose();
  }
}

// ---- progress ----

std::function<void()> ProgressMonitor::Register(Map& map, int& count, const Updated& updated, BundleObject& bundle,
                                                const BundleObjectRequest& request) {
  // The map's size is the number of registered bundles and count the number completed. The entry
  // is made here with an empty list, so a bundle counts as registered before any request of it
  // completes.
  if (!map.contains(&bundle)) {
    map[&bundle];
    if (updated) updated(bundle);
    Publish();
  }
  // The callback can outlive the monitor, whose map and count it holds by reference, so it tests
  // this pointer before touching them.
  std::weak_ptr<bool> alive = m_Alive;
  return [this, alive, &map, &count, key = &bundle, request = &request] {
    if (alive.expired()) return;
    auto& list = map[key];
    list.push_back(request);
    // Two completed requests of one bundle raise the count once, at the first.
    if (list.size() == 1) {
      ++count;
      Publish();
    }
  };
}

std::function<void()> ProgressMonitor::RegisterDownloadBundleRequest(BundleObject& bundle, const BundleObjectRequest& request) {
  return Register(m_Downloads, m_DownloadCount, m_DownloadUpdated, bundle, request);
}

std::function<void()> ProgressMonitor::RegisterLoadBundleRequest(BundleObject& bundle, const BundleObjectRequest& request) {
  return Register(m_Loads, m_LoadCount, m_LoadUpdated, bundle, request);
}

// Completed counts come before registered totals: one of three downloads done and no loads reports
// 1, 0, 3, 0.
void ProgressMonitor::Publish() const {
  if (m_Report)
    m_Report(m_DownloadCount, m_LoadCount, static_cast<int>(m_Downloads.size()), static_cast<int>(m_Loads.size()));
}

// Completions already handed out still report to the monitor as long as something else keeps it
// alive.
void AssetBundleManager::DetachProgressMonitor(const std::shared_ptr<ProgressMonitor>& monitor) {
  const auto it = std::find(m_Monitors.begin(), m_Monitors.end(), monitor);
  if (it != m_Monitors.end()) m_Monitors.erase(it);
}

namespace {
// Registers the request with each monitor now and returns a callback that runs the caller's
// success first, then the completions. A monitor attached later does not see this request, and a
// failed request stays registered but uncompleted.
template <class RegisterFn>
std::function<void(BundleObject&)> Chain(const std::vector<std::shared_ptr<ProgressMonitor>>& monitors,
                                         std::function<void(BundleObject&)> onSuccess, RegisterFn registerFn) {
  if (monitors.empty()) return onSuccess;
  std::vector<std::function<void()>> completions;
  for (const auto& monitor : monitors) completions.push_back(registerFn(*monitor));
  return [onSuccess = std::move(onSuccess), completions = std::move(completions)](BundleObject& bundle) {
    if (onSuccess) onSuccess(bundle);
    for (const auto& completion : completions) completion();
  };
}
}  // namespace

std::function<void(BundleObject&)> AssetBundleManager::RegisterDownloadProgressMonitor(
    BundleObject& bundle, const BundleObjectRequest& request, std::function<void(BundleObject&)> onSuccess) {
  return Chain(m_Monitors, std::move(onSuccess),
               [&](ProgressMonitor& m) { return m.RegisterDownloadBundleRequest(bundle, request); });
}

std::function<void(BundleObject&)> AssetBundleManager::RegisterLoadProgressMonitor(
    BundleObject& bundle, const BundleObjectRequest& request, std::function<void(BundleObject&)> onSuccess) {
  return Chain(m_Monitors, std::move(onSuccess), [&](ProgressMonitor& m) { return m.RegisterLoadBundleRequest(bundle, request); });
}

}  // namespace Mirq::Tov::LegacyAssetBundles
