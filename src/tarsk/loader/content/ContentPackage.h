#pragma once
// Writes a content folder the loader reads (the content tool, tests): bundles, the manifest
// bundle of the version (the bundle manifest in binary and JSON form, the build map, the sound
// and movie manifests), the version list and the package's file list.
//
//   <root>/versions.csv
//   <root>/<Platform>/<hash>/manifest.bundle
//   <root>/<Platform>/<hash>/<name>.bundle
//   <root>/<Platform>/filelist.json                      {"list": ["<hash>/<name>.bundle", ...]}
//   <root>/<Platform>/Sound/<hash>/<identifier>_acb       (and _awb, and the split parts)
//   <root>/<Platform>/Movie/<hash>/<identifier>_usm
//
// Bundle hashes are the 128-bit hash of the bundle's assets; the version hash the hash of the
// three manifests, so the same content gives the same folder.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "parvelin/bundles/AssetBundle.h"
#include "tarsk/assets/TarskManifest.h"

namespace Tarsk::Content {

struct AssetSource {
  std::string Path;
  Parvelin::Bundles::AssetType Type;
  std::vector<std::uint8_t> Bytes;
};

struct BundleSource {
  std::string Identifier;
  std::vector<AssetSource> Assets;
  std::vector<std::string> Dependencies;
  std::vector<std::string> Labels;
};

struct MediaSource {
  std::string Identifier;
  std::vector<std::uint8_t> Main;    // acb or usm
  std::vector<std::uint8_t> Stream;  // awb (sound banks only; may be empty)
  bool Split = false;
  std::vector<std::string> Labels;
};

struct WrittenContent {
  std::string VersionHash;
  TarskBundleSingleManifest Bundles;
  TarskSoundSingleManifest Sounds;
  TarskMovieSingleManifest Movies;
  std::vector<std::filesystem::path> Files;  // every file written, relative to the root
};

class ContentPackage {
 public:
  static constexpr const char* kPlatformFolder = "Android";

  void AddBundle(BundleSource bundle) { m_Bundles.push_back(std::move(bundle)); }
  void AddSound(MediaSource sound) { m_Sounds.push_back(std::move(sound)); }
  void AddMovie(MediaSource movie) { m_Movies.push_back(std::move(movie)); }

  // Writes everything under `root`; the version list names the version under `environment`
  // (develop version "1"). `fileList` writes the package's file list of every bundle.
  WrittenContent Write(const std::filesystem::path& root, const std::string& environment, bool fileList = true,
                       const std::string& dateTime = "2026/01/01 00:00:00") const;

 private:
  std::vector<BundleSource> m_Bundles;
  std::vector<MediaSource> m_Sounds;
  std::vector<MediaSource> m_Movies;
};

// Writes `bytes` to `path` through a temporary file renamed into place (folders made).
void WriteFileAtomic(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);
std::vector<std::uint8_t> ReadFileBytes(const std::filesystem::path& path);

}  // namespace Tarsk::Content
