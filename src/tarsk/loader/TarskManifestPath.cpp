/*
 * Makes a ManifestPath whose name function parses the hash before filling the directory pattern,
 * so a malformed hash throws before any path is formed.
 */
#include "tarsk/loader/TarskManifestPath.h"

#include "parvelin/downloads/GroupConfig.h"

namespace Tarsk {

Parvelin::ManifestPath TarskManifestPath::Make(Mirq::Tov::LegacyAssetBundles::ManifestDirectory directory,
                                               Parvelin::FilePathFormat format) {
  return Parvelin::ManifestPath(
      [directory = std::move(directory)](const Parvelin::Platform&, const std::string& hash) {
        return directory.ToString(Parvelin::VersionPath::ParseHash(hash));
      },
      std::move(format));
}

}  // namespace Tarsk
