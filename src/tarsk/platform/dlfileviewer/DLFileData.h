#pragma once
// The parts of the developer screen that lists the downloadable files of the asset pipeline
// (asset bundles, sound banks and movies): one record per file with its cache test, the
// pipeline's detail text and its cached location, and the detail text of a record. The
// screen that builds the list and carries out download, delete and filter is not part of the
// shipped client.

#include <memory>
#include <string>

#include "parvelin/downloads/AccessLocation.h"
#include "system/Delegate.h"

namespace Parvelin::Downloads {
class RuntimeBundleData;
namespace Media {
class ISoundFileData;
class IMovieFileData;
}  // namespace Media
}  // namespace Parvelin::Downloads

namespace Tarsk::Scenes::DLFileViewer {

enum class DLFileType : int { AssetBundle = 0, Sound = 1, Movie = 2 };

class DLFileData {
 public:
  static std::shared_ptr<DLFileData> Create(const Parvelin::Downloads::RuntimeBundleData& bundle);
  static std::shared_ptr<DLFileData> Create(const Parvelin::Downloads::Media::ISoundFileData& sound);
  static std::shared_ptr<DLFileData> Create(const Parvelin::Downloads::Media::IMovieFileData& movie);

  DLFileType Type = DLFileType::AssetBundle;
  std::string Name;
  System::Func<bool> GetCacheStatus;
  std::string ManifestInfo;
  Parvelin::Downloads::AccessLocationPtr CachedLocation;

  // False when no cache test is set.
  bool HasCache() const { return GetCacheStatus && GetCacheStatus.Invoke(); }
  void Dispose() { GetCacheStatus = nullptr; }
  std::string ToString();

 private:
  std::string m_builder;
};

}  // namespace Tarsk::Scenes::DLFileViewer
