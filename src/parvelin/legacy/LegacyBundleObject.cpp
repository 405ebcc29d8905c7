#include "parvelin/legacy/LegacyRepository.h"

#include <algorithm>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/Application.h"
#include "engine/Resources.h"
#include "parvelin/base/SafePath.h"
#include "parvelin/bundles/Caching.h"

namespace Mirq::Tov::LegacyAssetBundles {

namespace {

constexpr std::size_t kMaxManifestBytes = std::size_t{32} << 20;
constexpr std::size_t kMaxEntries = std::size_t{1} << 20;

[[noreturn]] void Bad(const std::string& what) { throw System::InvalidDataException("Legacy manifest: " + what); }

std::string Text(const nlohmann::json& o, const char* key, const std::string& where) {
  const auto it = o.find(key);
  if (it == o.end() || it->is_null()) return {};
  if (!it->is_string()) Bad(where + "." + key + " is not a text");
  return it->get<std::string>();
}

}  // namespace

std::vector<JsonBundleManifest> ParseJsonBundleManifest(const std::vector<std::uint8_t>& bytes) {
  if (bytes.size() > kMaxManifestBytes) Bad("the file is too large");
  nlohmann::json root;
  try {
    root = nlohmann::json::parse(bytes.begin(), bytes.end());
  } catch (const nlohmann::json::exception& e) {
    Bad(std::string("bad JSON: ") + e.what());
  }
  if (!root.is_object()) Bad("the text is not an object");
  std::vector<JsonBundleManifest> list;
  const auto it = root.find("m_manifestCollection");
  if (it == root.end() || it->is_null()) return list;
  if (!it->is_array() || it->size() > kMaxEntries) Bad("m_manifestCollection is not a bounded array");
  for (std::size_t i = 0; i < it->size(); ++i) {
    const auto& o = (*it)[i];
    const std::string where = "m_manifestCollection[" + std::to_string(i) + "]";
    if (!o.is_object()) Bad(where + " is not an object");
    JsonBundleManifest m;
    m.m_identifier = Text(o, "m_identifier", where);
    m.m_name = Text(o, "m_name", where);
    m.m_hash = Text(o, "m_hash", where);
    if (const auto crc = o.find("m_crc"); crc != o.end() && !crc->is_null()) {
      if (!crc->is_number_unsigned() || crc->get<std::uint64_t>() > UINT32_MAX) Bad(where + ".m_crc is not a CRC");
      m.m_crc = crc->get<std::uint32_t>();
    }
    if (const auto length = o.find("m_length"); length != o.end() && !length->is_null()) {
      if (!length->is_number_integer() || length->get<std::int64_t>() < 0) Bad(where + ".m_length is not a length");
      m.m_length = length->get<std::int64_t>();
    }
    if (const auto deps = o.find("m_dependencies"); deps != o.end() && !deps->is_null()) {
      if (!deps->is_array()) Bad(where + ".m_dependencies is not an array");
      for (const auto& d : *deps) {
        if (!d.is_string() || !Parvelin::SafePath::IsSafeRelativePath(d.get<std::string>()))
          Bad(where + ".m_dependencies holds an unsafe name");
        m.m_dependencies.push_back(d.get<std::string>());
      }
    }
    if (!Parvelin::SafePath::IsSafeRelativePath(m.m_identifier) || !Parvelin::SafePath::IsSafeRelativePath(m.m_name))
      Bad(where + " names an unsafe path");
    if (!m.hash().isValid()) Bad(where + ".m_hash is not 32 hexadecimal digits");
    list.push_back(std::move(m));
  }
  return list;
}

// ---- synchronizing ----

void SynchronizingObject::Remove(const std::string& token) {
  const auto it = m_Pending.find(token);
  if (it != m_Pending.end()) m_Pending.erase(it);
  if (m_Pending.empty() && m_Start) Finish();
}

void SynchronizingObject::Start() {
  m_Start = true;
  if (m_Pending.empty()) Finish();
}

void SynchronizingObject::Finish() {
  auto finished = std::move(m_OnFinished);
  m_OnFinished = nullptr;
  if (finished) finished();
}

// ---- bundle objects ----

bool BundleObjectRequest::isDone() const {
  for (const auto& d : m_Dependencies)
    if (!d || !d->isDone()) return false;
  return m_Own && m_Own->isDone();
}

float BundleObjectRequest::progress() const {
  float sum = m_Own ? m_Own->progress() : 0.0f;
  for (const auto& d : m_Dependencies) sum += d ? d->progress() : 0.0f;
  return sum / static_cast<float>(m_Dependencies.size() + 1);
}

void BundleObjectRequest::Dispose() {
  if (m_Own) m_Own->Dispose();
  m_Own.reset();
  for (auto& d : m_Dependencies)
    if (d) d->Dispose();
  m_Dependencies.clear();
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

BundleObjectRequestPtr BundleObject::Request(bool load, Success userSuccess, Failure onFailed, bool withDependencies) {
  // Dependencies must not form a cycle; one would recurse without end.
  static thread_local int depth = 0;
  struct Depth {
    Depth() {
      if (++depth > 256) {
        --depth;
        throw System::InvalidOperationException("Legacy bundle: dependencies nest too deep or form a cycle");
      }
    }
    ~Depth() { --depth; }
  } guard;
  auto request = std::make_shared<BundleObjectRequest>();
  request->m_Owner = this;
  const Success onSuccess = load ? m_Manager.RegisterLoadProgressMonitor(*this, *request, std::move(userSuccess))
                                 : m_Manager.RegisterDownloadProgressMonitor(*this, *request, std::move(userSuccess));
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
    auto map = m_Collection.lock();
    for (const auto& id : m_Dependencies) {
      const auto it = map ? map->find(id) : BundleObjectMap::iterator();
      if (!map || it == map->end()) throw System::KeyNotFoundException("Legacy bundle: no dependency " + id);
      request->m_Sync->Add(id);
      std::weak_ptr<SynchronizingObject> sync = request->m_Sync;
      auto done = [sync, id](BundleObject&) {
        if (auto s = sync.lock()) s->Remove(id);
      };
      request->m_Dependencies.push_back(load ? it->second->LoadAsync(done, onFailed, true)
                                             : it->second->DownloadAsync(done, onFailed, true));
    }
  }
  m_Requests.push_back(request.get());
  request->m_Sync->Start();
  return request;
}

const std::vector<Engine::EngineObject*>* BundleObject::objectCollection() const {
  for (const auto* request : m_Requests)
    if (request->own())
      if (const auto* assets = request->own()->assetCollection()) return assets;
  return nullptr;
}

void BundleObject::Forget(const BundleObjectRequest* request) { std::erase(m_Requests, request); }

// ---- progress ----

std::function<void()> ProgressMonitor::Register(Map& map, int& count, const Updated& updated, BundleObject& bundle,
                                                const BundleObjectRequest& request) {
  if (!map.contains(&bundle)) {
    map[&bundle];
    if (updated) updated(bundle);
    Publish();
  }
  std::weak_ptr<bool> alive = m_Alive;
  return [this, alive, &map, &count, key = &bundle, request = &request] {
    if (alive.expired()) return;
    auto& list = map[key];
    list.push_back(request);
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

void ProgressMonitor::Publish() const {
  if (m_Report)
    m_Report(m_DownloadCount, m_LoadCount, static_cast<int>(m_Downloads.size()), static_cast<int>(m_Loads.size()));
}

void AssetBundleManager::DetachProgressMonitor(const std::shared_ptr<ProgressMonitor>& monitor) {
  const auto it = std::find(m_Monitors.begin(), m_Monitors.end(), monitor);
  if (it != m_Monitors.end()) m_Monitors.erase(it);
}

namespace {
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

// ---- repository ----

Repository::Repository(std::string identifier, AssetBundleManager& manager, ManifestUri manifestUri,
                       std::string manifestExtension, BundleUri bundleUri, std::string bundleExtension)
    : m_Identifier(std::move(identifier)),
      m_Manager(manager),
      m_ManifestUri(std::move(manifestUri)),
      m_ManifestExtension(std::move(manifestExtension)),
      m_BundleUri(std::move(bundleUri)),
      m_BundleExtension(std::move(bundleExtension)) {
  const auto folder = Parvelin::SafePath::Under(Engine::Application::persistentDataPath(), m_Identifier);
  if (!folder) throw System::ArgumentException("Legacy repository: unsafe identifier " + m_Identifier);
  std::filesystem::create_directories(*folder);
  m_Cache = folder->string();
}

Repository::~Repository() { Clear(); }

void Repository::LoadAsync(const RuntimePlatform& platform, const JsonVersion& version,
                           std::function<void(Repository&)> onSuccess, std::function<void(const std::string&)> onFailed) {
  Clear();
  const auto hash = version.hash();
  const std::string url = m_ManifestUri.GetUri(platform, hash) + m_ManifestExtension;
  m_Request = m_Manager.Load(
      m_Cache, "Manifest", url, hash, version.m_crc,
      [this, platform, onSuccess, onFailed](AssetBundleHandler& handler) {
        try {
          const auto* assets = handler.assetCollection();
          const auto* text = assets && !assets->empty() ? dynamic_cast<Engine::TextAsset*>(assets->front()) : nullptr;
          if (text == nullptr) throw System::InvalidDataException("Legacy manifest: the bundle holds no text asset");
          for (auto& entry : ParseJsonBundleManifest(text->bytes())) {
            const auto entryHash = entry.hash();
            auto object = std::make_shared<BundleObject>(m_Manager, m_Cache, m_Objects, entry.m_identifier, entry.m_name,
                                                         m_BundleUri.GetUri(platform, entry.m_name, entryHash) + m_BundleExtension,
                                                         entryHash, entry.m_crc, entry.m_length, entry.m_dependencies);
            (*m_Objects)[entry.m_identifier] = std::move(object);
          }
        } catch (const std::exception& e) {
          m_Objects->clear();
          if (onFailed) onFailed(e.what());
          return;
        }
        if (onSuccess) onSuccess(*this);
      },
      [onFailed](const LegacyErrorPtr& error) {
        if (onFailed) onFailed(error ? error->ToString() : std::string("no attempt"));
      });
}

void Repository::Clear() {
  if (m_Request) m_Request->Dispose();
  m_Request.reset();
  m_Objects->clear();
}

bool Repository::CleanCache() const {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(m_Cache, ec)) std::filesystem::remove_all(entry.path(), ec);
  return !ec;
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

// ---- cluster ----

RepositoryCluster::RepositoryCluster(std::size_t bundleDownloadPipelineSize, std::size_t bundleLoadPipelineSize,
                                     std::vector<int> timeouts, int forceTimeoutInterval,
                                     const std::vector<RepositorySettings>& repositories, std::function<double()> clock)
    : m_Manager(bundleDownloadPipelineSize, bundleLoadPipelineSize, std::move(timeouts), forceTimeoutInterval,
                std::move(clock)) {
  for (const auto& r : repositories)
    m_Repositories.push_back(std::make_unique<Repository>(r.identifier, m_Manager, r.manifestUri, r.manifestExtension,
                                                          r.bundleUri, r.bundleExtension));
}

Repository& RepositoryCluster::GetRepository(std::size_t index) {
  if (index >= m_Repositories.size()) throw System::ArgumentOutOfRangeException("No repository " + std::to_string(index));
  return *m_Repositories[index];
}

void RepositoryCluster::LoadAsync(std::size_t index, const RuntimePlatform& platform, const JsonVersion& version,
                                  std::function<void(Repository&)> onSuccess, std::function<void(const std::string&)> onFailed) {
  GetRepository(index).LoadAsync(platform, version, std::move(onSuccess), std::move(onFailed));
}

void RepositoryCluster::Clear() {
  for (auto& r : m_Repositories) r->Clear();
}

bool RepositoryCluster::CleanCache() {
  bool all = true;
  for (auto& r : m_Repositories) all = r->CleanCache() && all;
  return all;
}

bool RepositoryCluster::CleanCache(std::size_t index) {
  return index < m_Repositories.size() && m_Repositories[index]->CleanCache();
}

std::shared_ptr<BundleObject> RepositoryCluster::operator[](const std::string& identifier) const {
  for (auto it = m_Repositories.rbegin(); it != m_Repositories.rend(); ++it)
    if (auto object = (**it)[identifier]) return object;
  return nullptr;
}

}  // namespace Mirq::Tov::LegacyAssetBundles
