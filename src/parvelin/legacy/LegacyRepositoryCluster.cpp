// lumeva: compile alone (its file-local names would clash with another file's in a batch)
#include "parvelin/legacy/LegacyRepositoryCluster.h"

#include "system/Json.h"

#include "engine/Resources.h"
#include "system/Exceptions.h"

namespace Mirq::Tov::LegacyAssetBundles {

namespace {

// The byte limit is tested before parsing and the two counts before their arrays are read, so an
// oversized asset is refused early. A value equal to its limit still passes: 256 repositories are
// accepted, 257 are not.
constexpr std::size_t kMaxClusterBytes = std::size_t{1} << 20;
constexpr std::size_t kMaxRepositories = 256;
constexpr std::size_t kMaxTimeouts = 64;

// Filled by instance() and emptied when the manager is reset; the instance() call after that reads
// the asset again.
std::unique_ptr<RepositoryCluster> s_Instance;
// The cluster's repositories hold the one manager, so they go before it.
const bool s_ResetHooked = (AssetBundleManager::OnInstanceReset([] { s_Instance.reset(); }), true);

using Json = nlohmann::json;

// Declared [[noreturn]] so that readers such as ReadDomain can end in a call to it without
// returning a value.
[[noreturn]] void Bad(const std::string& what) { throw System::InvalidDataException("RepositoryCluster: " + what); }

// `where` is the path of `o`, which makes a message read like
// cluster.repositoryCollection[0].identifier is missing. The result refers into `o`, so the parsed
// document must outlive it. When `o` is not an object, find gives end() and the key counts as
// missing.
const Json& Field(const Json& o, const char* key, const std::string& where) {
  const auto it = o.find(key);
  if (it == o.end()) Bad(where + "." + key + " is missing");
  return *it;
}

std::string Text(const Json& o, const char* key, const std::string& where) {
  const auto& v = Field(o, key, where);
  if (!v.is_string()) Bad(where + "." + key + " is not a text");
  return v.get<std::string>();
}

// The range is tested on 64 bits before narrowing: 4294967297 is refused, where a direct
// conversion to int could turn it into 1. A number written as 2.0 is parsed as floating point and
// is refused too.
int WholeNumber(const Json& o, const char* key, const std::string& where, int low, int high) {
  const auto& v = Field(o, key, where);
  if (!v.is_number_integer() || v.get<std::int64_t>() < low || v.get<std::int64_t>() > high)
    Bad(where + "." + key + " is not a whole number from " + std::to_string(low) + " to " + std::to_string(high));
  return v.get<int>();
}

const Json& Object(const Json& o, const char* key, const std::string& where) {
  const auto& v = Field(o, key, where);
  if (!v.is_object()) Bad(where + "." + key + " is not an object");
  return v;
}

// `type` decides which other key is required: `url` for ServerDomain, `directory` for the rest.
// The names are compared exactly, and keys that go unread are ignored.
std::shared_ptr<const Domain> ReadDomain(const Json& o, const std::string& where) {
  const std::string type = Text(o, "type", where);
  if (type == "ServerDomain") return std::make_shared<ServerDomain>(Text(o, "url", where));
  if (type == "DataDomain") return std::make_shared<DataDomain>(Text(o, "directory", where));
  if (type == "ProjectDomain") return std::make_shared<ProjectDomain>(Text(o, "directory", where));
  if (type == "StreamingAssetsDomain")
    return std::make_shared<StreamingAssetsDomain>(Text(o, "directory", where));
  Bad(where + ".type names no domain: " + type);
}

std::shared_ptr<const PlatformDomain> ReadPlatformDomain(const Json& o, const std::string& where) {
  const std::string type = Text(o, "type", where);
  if (type != "ToStringPlatformDomain") Bad(where + ".type names no platform domain: " + type);
  return std::make_shared<ToStringPlatformDomain>(ReadDomain(Object(o, "domain", where), where + ".domain"));
}

// The platform domain and the directory pattern of a URI asset.
std::pair<std::shared_ptr<const PlatformDomain>, std::string> ReadUri(const Json& o, const std::string& where) {
  return {ReadPlatformDomain(Object(o, "m_platformDomain", where), where + ".m_platformDomain"),
          Text(Object(o, "m_directory", where), "format", where + ".m_directory")};
}

// Throws at the first bad field, so a Repository is built from complete parts or not at all. The
// identifier is checked here just for being a text; whether it can serve as a folder name shows in
// Initialize.
std::shared_ptr<Repository> ReadRepository(const Json& o, const std::string& where) {
  if (!o.is_object()) Bad(where + " is not an object");
  const auto& m = Object(o, "manifestObjectInstantiator", where);
  const std::string mWhere = where + ".manifestObjectInstantiator";
  auto [manifestDomain, manifestFormat] = ReadUri(Object(m, "manifestUri", mWhere), mWhere + ".manifestUri");
  ManifestUri manifestUri{std::move(manifestDomain), ManifestDirectory{std::move(manifestFormat)}};
  const std::string kind = Text(m, "type", mWhere);
  // The key has to match the asset letter by letter; the bundle part below reads `extension`
  // instead.
  const std::string extension = Text(m, "extenstion", mWhere);
  std::shared_ptr<const ManifestObjectInstantiator> manifests;
  // An unknown type throws, so `manifests` is set by the time the Repository constructor tests it
  // for null.
  if (kind == "BinaryManifestObjectInstantiator") manifests = std::make_shared<BinaryManifestObjectInstantiator>(manifestUri, extension);
  else if (kind == "JsonManifestObjectInstantiator") manifests = std::make_shared<JsonManifestObjectInstantiator>(manifestUri, extension);
  else Bad(mWhere + ".type names no manifest object instantiator: " + kind);

  const auto& b = Object(o, "bundleObjectInstantiator", where);
  const std::string bWhere = where + ".bundleObjectInstantiator";
  auto [bundleDomain, bundleFormat] = ReadUri(Object(b, "bundleUri", bWhere), bWhere + ".bundleUri");
  auto bundles = std::make_shared<BundleObjectInstantiator>(BundleUri{std::move(bundleDomain), BundleDirectory{std::move(bundleFormat)}},
                                                            Text(b, "extension", bWhere));
  // The whole int range is allowed, since ShouldPause takes zero and negative numbers as no
  // pausing.
  return std::make_shared<Repository>(Text(o, "identifier", where), std::move(manifests), std::move(bundles),
                                      WholeNumber(o, "numberOfBundlesToProgress", where, INT32_MIN, INT32_MAX));
}

}  // namespace

RepositoryCluster::RepositoryCluster(int bundleDownloadPipelineSize, int bundleLoadPipelineSize,
                                     std::vector<int> timeoutCollection, int forceTimeoutInterval,
                                     std::vector<std::shared_ptr<Repository>> repositoryCollection)
    : m_DownloadSize(bundleDownloadPipelineSize),
      m_LoadSize(bundleLoadPipelineSize),
      m_Timeouts(std::move(timeoutCollection)),
      m_ForceTimeoutInterval(forceTimeoutInterval),
      m_Repositories(std::move(repositoryCollection)) {
  // Checked once here because the methods below dereference the entries without a test.
  for (const auto& r : m_Repositories)
    if (!r) throw System::ArgumentNullException("RepositoryCluster: a repository is missing");
}

// Gives a cluster without a manager: Initialize must follow before its repositories can load or
// collect.
std::unique_ptr<RepositoryCluster> RepositoryCluster::FromJson(std::span<const std::uint8_t> bytes) {
  if (bytes.size() > kMaxClusterBytes) Bad("the asset is too large");
  Json root;
  try {
    root = Json::parse(bytes.begin(), bytes.end());
  } catch (const Json::exception& e) {
    Bad(std::string("bad JSON: ") + e.what());
  }
  if (!root.is_object()) Bad("the asset is not an object");
  const auto& timeouts = Field(root, "timeoutCollection", "cluster");
  if (!timeouts.is_array() || timeouts.size() > kMaxTimeouts) Bad("cluster.timeoutCollection is not a short array");
  std::vector<int> seconds;
  // The order is kept because the handler uses one entry per attempt: [10, 30] means a first try
  // with 10 seconds and a second with 30. An empty array is accepted, and downloads then fail
  // without an attempt.
  for (const auto& t : timeouts) {
    if (!t.is_number_integer() || t.get<std::int64_t>() < 0 || t.get<std::int64_t>() > 86400)
      Bad("cluster.timeoutCollection holds a time-out that is not 0 to 86400 seconds");
    seconds.push_back(t.get<int>());
  }
  const auto& list = Field(root, "repositoryCollection", "cluster");
  if (!list.is_array() || list.size() > kMaxRepositories) Bad("cluster.repositoryCollection is not a short array");
  std::vector<std::shared_ptr<Repository>> repositories;
  for (std::size_t i = 0; i < list.size(); ++i)
    repositories.push_back(ReadRepository(list[i], "cluster.repositoryCollection[" + std::to_string(i) + "]"));
  return std::make_unique<RepositoryCluster>(WholeNumber(root, "bundleDownloadPipelineSize", "cluster", 1, 64),
                                             WholeNumber(root, "bundleLoadPipelineSize", "cluster", 1, 64), std::move(seconds),
                                             WholeNumber(root, "forceTimeoutInterval", "cluster", 0, 86400), std::move(repositories));
}

RepositoryCluster& RepositoryCluster::instance() {
  if (s_Instance) return *s_Instance;
  const auto bytes = Engine::Resources::LoadBytes("RepositoryCluster");
  if (!bytes) throw System::FileNotFoundException("RepositoryCluster: the resources folder holds no cluster asset");
  auto cluster = FromJson(*bytes);
  // An existing manager is returned as it is, so these sizes and time-outs take effect just when
  // this call creates it.
  cluster->Initialize(AssetBundleManager::Instantiate(static_cast<std::size_t>(cluster->m_DownloadSize),
                                                      static_cast<std::size_t>(cluster->m_LoadSize), cluster->m_Timeouts,
                                                      cluster->m_ForceTimeoutInterval));
  // Stored last: if reading or initialising throws, s_Instance stays empty and the unfinished
  // cluster is destroyed.
  s_Instance = std::move(cluster);
  return *s_Instance;
}

void RepositoryCluster::Initialize(AssetBundleManager& manager) {
  m_Manager = &manager;
  // Creates the cache folders in list order; an exception from one leaves the repositories after
  // it without a manager.
  for (auto& r : m_Repositories) r->Initialize(manager);
}

AssetBundleManager& RepositoryCluster::assetBundleManager() const {
  if (m_Manager == nullptr) throw System::InvalidOperationException("RepositoryCluster: not initialised");
  return *m_Manager;
}

void RepositoryCluster::AttachProgressMonitor(std::shared_ptr<ProgressMonitor> monitor) {
  assetBundleManager().AttachProgressMonitor(std::move(monitor));
}

void RepositoryCluster::DetachProgressMonitor(const std::shared_ptr<ProgressMonitor>& monitor) {
  assetBundleManager().DetachProgressMonitor(monitor);
}

Repository& RepositoryCluster::GetRepository(std::size_t index) const {
  // The index is unsigned, so a negative value passed in wraps to a huge one and is refused here.
  if (index >= m_Repositories.size()) throw System::ArgumentOutOfRangeException("No repository " + std::to_string(index));
  return *m_Repositories[index];
}

void RepositoryCluster::LoadAsync(std::size_t index, const RuntimePlatform& platform, const Version& version,
                                  Repository::Success onSuccess, Repository::Failure onFailed) {
  GetRepository(index).LoadAsync(platform, version, std::move(onSuccess), std::move(onFailed));
}

void RepositoryCluster::Clear() {
  for (auto& r : m_Repositories) r->Clear();
}

bool RepositoryCluster::CleanCache() {
  bool all = true;
  // The call stands left of &&, as `all && r->CleanCache()` would skip the remaining repositories
  // after the first failure.
  for (auto& r : m_Repositories) all = r->CleanCache() && all;
  return all;
}

bool RepositoryCluster::CleanCache(std::size_t index) {
  return index < m_Repositories.size() && m_Repositories[index]->CleanCache();
}

void RepositoryCluster::CollectBundleObject(std::size_t index, Repository::Collected onFinished, Repository::Match match,
                                            bool recursive) {
  // With an index out of range onFinished is not called, so a caller must not wait for it without
  // checking Count().
  if (index < m_Repositories.size()) m_Repositories[index]->CollectBundleObject(std::move(onFinished), std::move(match), recursive);
}

std::shared_ptr<BundleObject> RepositoryCluster::operator[](const std::string& identifier) const {
  // A later repository hides an earlier one: if repositories 0 and 1 both hold an identifier, the
  // object of 1 is returned.
  for (auto it = m_Repositories.rbegin(); it != m_Repositories.rend(); ++it)
    if (auto object = (**it)[identifier]) return object;
  return nullptr;
}

}  // namespace Mirq::Tov::LegacyAssetBundles
