#include "parvelin/manifest/ManifestLoader.h"

#include <filesystem>

#include "engine/Resources.h"
#include "parvelin/bundles/BundleWebRequest.h"
#include "parvelin/bundles/Caching.h"

namespace Parvelin::Downloads {

namespace {

class BytesManifest final : public IVersionManifest {
 public:
  BytesManifest(std::vector<std::uint8_t> bytes, bool valid) : m_Bytes(std::move(bytes)), m_Valid(valid) {}
  const std::vector<std::uint8_t>& RawData() const override { return m_Bytes; }
  bool IsValid() const override { return m_Valid; }

 private:
  std::vector<std::uint8_t> m_Bytes;
  bool m_Valid;
};

}  // namespace

Engine::Coroutine EmptyManifestLoader::LoadWait(Platform, const EntryPoint&, bool) { co_return; }

VersionManifestPtr EmptyManifestLoader::GetManifest(const std::string&) const {
  return std::make_shared<BytesManifest>(std::vector<std::uint8_t>{}, true);
}

Engine::Coroutine ResourcesManifestLoader::LoadWait(Platform, const EntryPoint&, bool) { co_return; }

VersionManifestPtr ResourcesManifestLoader::GetManifest(const std::string& name) const {
  auto bytes = Engine::Resources::LoadBytes(name);
  const bool found = bytes.has_value();
  return std::make_shared<BytesManifest>(found ? std::move(*bytes) : std::vector<std::uint8_t>{}, found);
}

RuntimeManifestLoader::RuntimeManifestLoader(std::unique_ptr<IManifestVersionLoader> versionLoader,
                                             std::filesystem::path saveStorage)
    : m_VersionLoader(std::move(versionLoader)), m_Cache(std::move(saveStorage)) {
  std::error_code ec;
  std::filesystem::create_directories(m_Cache, ec);
}

RuntimeManifestLoader::~RuntimeManifestLoader() {
  if (auto* bundle = m_Bundle.Get()) bundle->Unload(true);
}

Engine::Coroutine RuntimeManifestLoader::LoadWait(Platform platform, const EntryPoint& entryPoint, bool isDisableCache) {
  m_Error.reset();
  if (auto* bundle = m_Bundle.Get()) bundle->Unload(true);
  m_Bundle = nullptr;
  co_yield m_VersionLoader->LoadWait();
  const auto version = m_VersionLoader->Get(platform);
  if (!version || !version->Hash().isValid()) {
    m_Error = m_VersionLoader->Error().value_or(ParvelinResult::ClientError("No manifest version"));
    co_return;
  }
  const auto hash = version->Hash();
  const auto hashText = hash.ToString();
  const std::string fileName = std::filesystem::path(entryPoint.GetManifestName(platform, hashText)).stem().string();
  Bundles::Caching::SetCacheFolder(m_Cache);
  const auto versions = Bundles::Caching::GetCachedVersions(fileName);
  const bool isFirstManifest = versions.empty();
  const bool isCached = std::find(versions.begin(), versions.end(), hash) != versions.end();

  const auto url = entryPoint.GetManifest(platform, hashText);
  auto request = Bundles::BundleWebRequest::Get(url, fileName, hash, 0);
  while (!request->isDone()) co_yield nullptr;
  if (!request->error().empty() || request->assetBundle() == nullptr) {
    m_Error = ParvelinResult::ClientError(request->error() + "\n" + url);
    co_return;
  }
  m_Bundle = request->assetBundle();
  std::vector<std::pair<std::string, std::shared_ptr<Bundles::AssetBundleRequest>>> loads;
  for (const auto& path : m_Bundle->GetAllAssetNames()) {
    Bundles::AssetType type;
    if (m_Bundle->TryGetAssetType(path, type)) loads.emplace_back(path, m_Bundle->LoadAssetAsync(path, type));
  }
  for (const auto& [path, load] : loads)
    while (!load->isDone()) co_yield nullptr;
  std::vector<std::pair<std::string, std::vector<std::uint8_t>>> assets;
  for (const auto& [path, load] : loads)
    if (auto* text = load->GetAsset<Engine::TextAsset>()) assets.emplace_back(text->name(), text->bytes());
  m_Assets = std::move(assets);
  m_Bundle->Unload(true);
  m_Bundle = nullptr;
  if (isDisableCache && !isCached && !isFirstManifest) Bundles::Caching::ClearCachedVersion(fileName, hash);
}

VersionManifestPtr RuntimeManifestLoader::GetManifest(const std::string& name) const {
  if (!m_Assets) return nullptr;
  for (const auto& [assetName, bytes] : *m_Assets)
    if (assetName == name) return std::make_shared<BytesManifest>(bytes, !bytes.empty());
  return nullptr;
}

}  // namespace Parvelin::Downloads
