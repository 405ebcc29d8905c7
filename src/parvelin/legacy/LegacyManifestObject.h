/*
 * Splits an address into a configured part and a per-version part. An instantiator keeps the URI
 * builder and the extension; Instantiate adds platform and hash, and the resulting object fixes
 * its URL when constructed. For a manifest, LoadAsync then returns a request handle, and
 * manifestCollection() fills once the load has succeeded. The values of those entries are what a
 * bundle object instantiator takes to make bundle objects.
 */
#pragma once
// The manifest bundle of a repository and the instantiators a repository is configured with:
// a manifest object loads its bundle through the transfer engine and reads the first asset as
// a manifest (binary or JSON form); a bundle object instantiator makes the bundle objects of
// its entries.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "parvelin/legacy/LegacyBundleObject.h"
#include "parvelin/legacy/LegacyManifest.h"

namespace Mirq::Tov::LegacyAssetBundles {

// The caller's handle on a running manifest load. It forwards to the bundle request it holds; with
// none, as after Dispose, it reports not done and progress 0.
class LoadManifestRequest final : public IAsyncOperation {
 public:
  explicit LoadManifestRequest(BundleRequestPtr loadRequest) : loadRequest(std::move(loadRequest)) {}
  // Releasing the last LoadManifestRequestPtr disposes the load, so a caller that wants the
  // callback must keep the pointer until then.
  ~LoadManifestRequest() override { Dispose(); }
  bool isDone() const override { return loadRequest && loadRequest->isDone(); }
  float progress() const override { return loadRequest ? loadRequest->progress() : 0.0f; }
  void Dispose() override;
  BundleRequestPtr loadRequest;
};
using LoadManifestRequestPtr = std::shared_ptr<LoadManifestRequest>;

// One manifest bundle at a fixed URL, hash and CRC. The callbacks of LoadAsync hold a plain
// pointer to this object, so it must stay alive until one has run or the request is disposed.
class ManifestObject {
 public:
  using Success = std::function<void(ManifestObject&)>;
  using Failure = std::function<void(const std::string& error)>;
  // Selects the parser that Read uses; the bytes themselves are not probed, so the form must match
  // what the repository publishes.
  enum class Form { Binary, Json };

  ManifestObject(Form form, AssetBundleManager& manager, std::string cacheFolder, const ManifestUri& manifestUri,
                 const RuntimePlatform& platform, Parvelin::Bundles::Hash128 hash, const std::string& extension,
                 std::uint32_t crc, std::int64_t length);

  const std::string& url() const { return m_Url; }
  const Parvelin::Bundles::Hash128& hash() const { return m_Hash; }
  std::uint32_t crc() const { return m_Crc; }
  std::int64_t length() const { return m_Length; }
  // Empty until loaded.
  const std::vector<const BundleManifest*>& manifestCollection() const { return m_Entries; }

  // Loads the manifest bundle; a manifest that cannot be read fails (onFailed) like a failed
  // download. Exactly one callback, unless the request is disposed first.
  LoadManifestRequestPtr LoadAsync(Success onSuccess, Failure onFailed);

 private:
  // Parses the bytes and then refreshes m_Entries. Parser exceptions pass through to LoadAsync,
  // which reports them to onFailed.
  void Read(const std::vector<std::uint8_t>& bytes);

  Form m_Form;
  // Held by reference, so the manager must outlive this object.
  AssetBundleManager& m_Manager;
  std::string m_Cache, m_Url;
  Parvelin::Bundles::Hash128 m_Hash;
  std::uint32_t m_Crc;
  // Only reported through length(); the load itself is given the hash and the CRC.
  std::int64_t m_Length;
  // Owns what m_Entries points to. Being shared, it also keeps the pointers valid in a copy of
  // this object.
  std::shared_ptr<const BundleSingleManifest> m_Manifest;
  // Must be set and cleared together with m_Manifest, or its pointers would dangle.
  std::vector<const BundleManifest*> m_Entries;
};

// The manifest object of one form.
template <ManifestObject::Form F>
class ManifestObjectOf final : public ManifestObject {
 public:
  ManifestObjectOf(AssetBundleManager& manager, std::string cacheFolder, const ManifestUri& manifestUri,
                   const RuntimePlatform& platform, Parvelin::Bundles::Hash128 hash, const std::string& extension,
                   std::uint32_t crc, std::int64_t length)
      : ManifestObject(F, manager, std::move(cacheFolder), manifestUri, platform, hash, extension, crc, length) {}
};
using BinaryManifestObject = ManifestObjectOf<ManifestObject::Form::Binary>;
using JsonManifestObject = ManifestObjectOf<ManifestObject::Form::Json>;

// Holds the parts of the manifest address that stay the same between versions; the form is left to
// the derived template.
class ManifestObjectInstantiator {
 public:
  ManifestObjectInstantiator(ManifestUri manifestUri, std::string extenstion)
      : manifestUri(std::move(manifestUri)), extenstion(std::move(extenstion)) {}
  virtual ~ManifestObjectInstantiator() = default;
  virtual std::unique_ptr<ManifestObject> Instantiate(AssetBundleManager& manager, const std::string& cacheFolder,
                                                      const RuntimePlatform& platform, const Parvelin::Bundles::Hash128& hash,
                                                      std::uint32_t crc, std::int64_t length) const = 0;
  ManifestUri manifestUri;
  std::string extenstion;
};

// F is fixed at compile time, so a repository picks the manifest form by the instantiator type it
// is configured with and passes no form at run time.
template <ManifestObject::Form F>
class ManifestObjectInstantiatorOf final : public ManifestObjectInstantiator {
 public:
  using ManifestObjectInstantiator::ManifestObjectInstantiator;
  std::unique_ptr<ManifestObject> Instantiate(AssetBundleManager& manager, const std::string& cacheFolder,
                                              const RuntimePlatform& platform, const Parvelin::Bundles::Hash128& hash,
                                              std::uint32_t crc, std::int64_t length) const override {
    return std::make_unique<ManifestObjectOf<F>>(manager, cacheFolder, manifestUri, platform, hash, extenstion, crc, length);
  }
};
using BinaryManifestObjectInstantiator = ManifestObjectInstantiatorOf<ManifestObject::Form::Binary>;
using JsonManifestObjectInstantiator = ManifestObjectInstantiatorOf<ManifestObject::Form::Json>;

// Turns the values of one manifest entry into a bundle object. The address is built from the name,
// while the identifier is handed on separately, so the two may differ.
class BundleObjectInstantiator {
 public:
  BundleObjectInstantiator(BundleUri bundleUri, std::string extension)
      : bundleUri(std::move(bundleUri)), extension(std::move(extension)) {}
  // The bundle object at the absolute text of bundleUri.GetUri(platform, name, hash) + extension.
  std::shared_ptr<BundleObject> Instantiate(AssetBundleManager& manager, const std::string& cacheFolder,
                                            std::weak_ptr<BundleObjectMap> bundleObjectCollection,
                                            const std::string& identifier, const std::string& name,
                                            const RuntimePlatform& platform, const Parvelin::Bundles::Hash128& hash,
                                            std::uint32_t crc, std::int64_t length,
                                            const std::vector<std::string>& depedencies) const;
  BundleUri bundleUri;
  std::string extension;
};

}  // namespace Mirq::Tov::LegacyAssetBundles
