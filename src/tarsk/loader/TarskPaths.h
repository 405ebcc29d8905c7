#pragma once
// The game's own pieces of the manifest configuration:
// - the manifest path: the manifest bundle is named by its version's folder, the manifest
//   directory pattern filled with the normalised hash text, put in the file path format's {1}
//   ({0} the platform's folder name, {2} the hash text as given);
// - the platform folder names of the older bundle system;
// - the save-data path of the device's data folder, the server path of the login's content
//   delivery root, the version path of its asset hash, and the version loader (with its
//   builder) that takes the content version from a version path instead of a downloaded
//   version list. A download group of a game server is built from them
//   (TarskManifestConfig::LoginGroup).

#include <functional>
#include <optional>
#include <string>

#include "parvelin/legacy/LegacyLocations.h"
#include "parvelin/manifest/ManifestLoader.h"

namespace Tarsk {

struct TarskManifestPath {
  // The name throws System::FormatException for a hash text that is not 32 hexadecimal digits.
  static Parvelin::ManifestPath Make(Mirq::Tov::LegacyAssetBundles::ManifestDirectory directory,
                                     Parvelin::FilePathFormat format);
};

// "Editor" for the desktop platforms, "Android", "iOS" for the iPhone player; any other
// platform is not in the table (KeyNotFoundException).
class TarskPlatformDomain final : public Mirq::Tov::LegacyAssetBundles::PlatformDomain {
 public:
  using PlatformDomain::PlatformDomain;
  std::string GetPlatformName(const Mirq::Tov::LegacyAssetBundles::RuntimePlatform& platform) const override;
};

// The device's data folder, as the native path service gives it; the same for every
// platform. InvalidOperationException when the platform gives none.
class TarskSaveDataPath final : public Parvelin::ServerPath {
 public:
  Parvelin::Downloads::AccessPointPtr Get(const Parvelin::Platform&) const override;
};

// The content delivery root of the current server configuration, read through `cdn` when
// asked (the owner of the login data gives it); the same for every platform.
// InvalidOperationException without a source or with an empty root.
class TarskServerPath final : public Parvelin::ServerPath {
 public:
  explicit TarskServerPath(std::function<std::string()> cdn) : m_Cdn(std::move(cdn)) {}
  Parvelin::Downloads::AccessPointPtr Get(const Parvelin::Platform&) const override;

 private:
  std::function<std::string()> m_Cdn;
};

// The asset hash the login holds when asked, read through `assetHash` (the owner of the
// login data gives it); the same for every platform. FormatException for text that is not 32
// hexadecimal digits.
class TarskVersionPath final : public Parvelin::VersionPath {
 public:
  explicit TarskVersionPath(std::function<std::string()> assetHash) : m_AssetHash(std::move(assetHash)) {}
  Parvelin::Bundles::Hash128 Get(const Parvelin::Platform&) const override;

 private:
  std::function<std::string()> m_AssetHash;
};

// The version of `environment` whose hash the version path gives when the manifest loader
// asks; nothing is downloaded. A version path that cannot give a hash gives no version, with
// the reason as the error.
class TarskVersionLoader final : public Parvelin::IManifestVersionLoader {
 public:
  TarskVersionLoader(Parvelin::VersionPathPtr versionPath, std::string environment)
      : m_VersionPath(std::move(versionPath)), m_Environment(std::move(environment)) {}
  Engine::Coroutine LoadWait() override { co_return; }
  std::optional<Parvelin::ManifestVersion> Get(const Parvelin::Platform& platform) override;
  const std::optional<Parvelin::Downloads::ResultCode>& Error() const override { return m_Error; }
  void Dispose() override {}

 private:
  Parvelin::VersionPathPtr m_VersionPath;
  std::string m_Environment;
  std::optional<Parvelin::Downloads::ResultCode> m_Error;
};

// A new TarskVersionLoader on the version path for each manifest loader, with the environment
// `environment` gives when it is built; the platform is not read.
class TarskVersionLoaderBuilder final : public Parvelin::ManifestVersionLoaderBuilder {
 public:
  TarskVersionLoaderBuilder(Parvelin::VersionPathPtr versionPath, std::function<std::string()> environment)
      : m_versionPath(std::move(versionPath)), m_Environment(std::move(environment)) {}
  std::unique_ptr<Parvelin::IManifestVersionLoader> Build(const Parvelin::Platform& platform) const override;

 private:
  Parvelin::VersionPathPtr m_versionPath;
  std::function<std::string()> m_Environment;
};

}  // namespace Tarsk
