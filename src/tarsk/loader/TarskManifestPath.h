#pragma once
// The game's manifest path: the manifest bundle is named by its version's folder, the
// manifest directory pattern filled with the normalised hash text, put in the file path
// format's {1} ({0} the platform's folder name, {2} the hash text as given).

#include "parvelin/legacy/LegacyLocations.h"
#include "parvelin/manifest/ManifestLoader.h"

namespace Tarsk {

struct TarskManifestPath {
  // The name throws System::FormatException for a hash text that is not 32 hexadecimal digits.
  static Parvelin::ManifestPath Make(Mirq::Tov::LegacyAssetBundles::ManifestDirectory directory,
                                     Parvelin::FilePathFormat format);
};

}  // namespace Tarsk
