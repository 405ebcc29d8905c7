/*
 * Supplies the manifest configuration with places and versions that are known only when asked for.
 * The server and version paths call their stored functions on each Get and throw when no usable
 * value comes back. TarskVersionLoader turns such an exception into an empty version and a stored
 * error, so its callers must look at Error.
 */
#include "tarsk/loader/TarskPaths.h"

#include "fenlow/native/Native.h"
#include "parvelin/downloads/GroupConfig.h"
#include "system/Exceptions.h"
#include "tarsk/loader/LoaderConst.h"

namespace Tarsk {

Parvelin::ManifestPath TarskManifestPath::Make(Mirq::Tov::LegacyAssetBundles::ManifestDirectory directory,
                                               Parvelin::FilePathFormat format) {
  return Parvelin::ManifestPath(
      [directory = std::move(directory)](const Parvelin::Platform&, const std::string& hash) {
        return directory.ToString(Parvelin::VersionPath::ParseHash(hash));
      },
      std::move(format));
}

std::string TarskPlatformDomain::GetPlatformName(const Mirq::Tov::LegacyAssetBundles::RuntimePlatform& platform) const {
  if (auto name = LoaderConst::FindPlatformName(platform)) return *name;
  throw System::KeyNotFoundException("No folder name for the platform " + platform);
}

Parvelin::Downloads::AccessPointPtr TarskSaveDataPath::Get(const Parvelin::Platform&) const {
  const auto data = Fenlow::Native::Path::DataPath();
  if (!data || data->empty()) throw System::InvalidOperationException("The platform gives no data folder");
  return std::make_shared<Parvelin::Downloads::FileSystemAccessPoint>(*data);
}

Parvelin::Downloads::AccessPointPtr TarskServerPath::Get(const Parvelin::Platform&) const {
  const std::string cdn = m_Cdn ? m_Cdn() : std::string();
  if (cdn.empty()) throw System::InvalidOperationException("No content delivery root in the server configuration");
  return std::make_shared<Parvelin::Downloads::NetworkAccessPoint>(cdn);
}

Parvelin::Bundles::Hash128 TarskVersionPath::Get(const Parvelin::Platform&) const {
  // Calling an empty function would throw std::bad_function_call, which says nothing of the login.
  // An empty hash text is left to ParseHash, which throws.
  if (!m_AssetHash) throw System::InvalidOperationException("No source of the login's asset hash");
  return ParseHash(m_AssetHash());
}

std::optional<Parvelin::ManifestVersion> TarskVersionLoader::Get(const Parvelin::Platform& platform) {
  // Cleared first, so that a success after a failed call does not still report the old error.
  m_Error.reset();
  try {
    Parvelin::ManifestVersion version;
    version.environment = m_Environment;
    version.SetHash(m_VersionPath->Get(platform));
    return version;
  } catch (const std::exception& e) {
    m_Error = Parvelin::Downloads::ParvelinResult::ClientError(std::string("No content version: ") + e.what());
    return std::nullopt;
  }
}

std::unique_ptr<Parvelin::IManifestVersionLoader> TarskVersionLoaderBuilder::Build(const Parvelin::Platform&) const {
  // The environment is read once here and stays fixed in the loader, while the hash is read on
  // each Get. Without a function it is empty text.
  return std::make_unique<TarskVersionLoader>(m_versionPath, m_Environment ? m_Environment() : std::string());
}

}  // namespace Tarsk
