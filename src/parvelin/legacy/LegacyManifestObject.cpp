/*
 * Builds the download address of a manifest bundle, starts its load and turns the loaded text
 * asset into manifest entries. LoadAsync hands the manager two callbacks: the success one passes
 * the first asset's bytes to Read, which parses them in the form fixed at construction. An
 * exception while reading takes the same onFailed path as a failed download. Bundle objects are
 * built here too, from an entry's values and the configured address.
 */
#include "parvelin/legacy/LegacyManifestObject.h"

#include "engine/Resources.h"
#include "system/Exceptions.h"

namespace Mirq::Tov::LegacyAssetBundles {

void LoadManifestRequest::Dispose() {
  // A second call finds loadRequest empty and does nothing, so the destructor may follow an
  // explicit Dispose.
  if (loadRequest) loadRequest->Dispose();
  loadRequest.reset();
}

ManifestObject::ManifestObject(Form form, AssetBundleManager& manager, std::string cacheFolder, const ManifestUri& manifestUri,
                               const RuntimePlatform& platform, Parvelin::Bundles::Hash128 hash, const std::string& extension,
                               std::uint32_t crc, std::int64_t length)
    : m_Form(form),
      m_Manager(manager),
      m_Cache(std::move(cacheFolder)),
      m_Url(manifestUri.GetUri(platform, hash) + extension),
      m_Hash(hash),
      m_Crc(crc),
      m_Length(length) {}

void ManifestObject::Read(const std::vector<std::uint8_t>& bytes) {
  if (m_Form == Form::Binary) {
    m_Manifest = std::make_shared<const BinaryBundleSingleManifest>(BinaryBundleSingleManifest::Read(bytes));
  } else {
    m_Manifest = std::make_shared<const JsonBundleSingleManifest>(JsonBundleSingleManifest::Parse(bytes));
  }
  // Raw pointers to the entries of m_Manifest, so they must be fetched again whenever m_Manifest
  // is replaced.
  m_Entries = m_Manifest->manifestCollection();
}

LoadManifestRequestPtr ManifestObject::LoadAsync(Success onSuccess, Failure onFailed) {
  auto success = [this, onSuccess, onFailed](AssetBundleHandler& handler) {
    try {
      const auto* assets = handler.assetCollection();
      const auto* text = assets && !assets->empty() ? dynamic_cast<Engine::TextAsset*>(assets->front()) : nullptr;
      if (text == nullptr) throw System::InvalidDataException("Legacy manifest: the bundle's first asset is not a text asset");
      Read(text->bytes());
    } catch (const std::exception& e) {
      // Drops the entries together with their owner, including those of an earlier successful
      // load.
      m_Manifest.reset();
      m_Entries.clear();
      if (onFailed) onFailed(e.what());
      return;
    }
    // Runs outside the try block, so an exception thrown by onSuccess does not also trigger
    // onFailed.
    if (onSuccess) onSuccess(*this);
  };
  auto failure = [onFailed](const LegacyErrorPtr& error) {
    if (onFailed) onFailed(error ? error->ToString() : std::string("Legacy manifest: no download attempt was made"));
  };
  return std::make_shared<LoadManifestRequest>(m_Manager.Load(m_Cache, "Manifest", m_Url, m_Hash, m_Crc, success, failure));
}

std::shared_ptr<BundleObject> BundleObjectInstantiator::Instantiate(
    AssetBundleManager& manager, const std::string& cacheFolder, std::weak_ptr<BundleObjectMap> bundleObjectCollection,
    const std::string& identifier, const std::string& name, const RuntimePlatform& platform,
    const Parvelin::Bundles::Hash128& hash, std::uint32_t crc, std::int64_t length,
    const std::vector<std::string>& depedencies) const {
  return std::make_shared<BundleObject>(manager, cacheFolder, std::move(bundleObjectCollection), identifier, name,
                                        bundleUri.GetUri(platform, name, hash) + extension, hash, crc, length, depedencies);
}

}  // namespace Mirq::Tov::LegacyAssetBundles
