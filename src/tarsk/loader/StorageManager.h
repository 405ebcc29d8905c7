#pragma once
// Tarsk::StorageManager: what the local storage holds and what is still to be downloaded,
// the read locations of bundles, and the clearing of everything downloaded. Every query goes
// to the game's loader the asset facade hands over at creation.

#include <algorithm>
#include <string>
#include <vector>

#include "parvelin/downloads/AccessLocation.h"
#include "parvelin/downloads/BundleRecords.h"
#include "parvelin/media/MovieFileData.h"
#include "parvelin/media/SoundFileData.h"
#include "system/Delegate.h"

namespace Tarsk {

namespace Downloads {
class TarskLoader;
}

class StorageManager {
 public:
  static void Construct(Downloads::TarskLoader* loader);
  static void Dispose();
  static Downloads::TarskLoader* GameLoader();

  // The bundles not cached that carry at least one of the labels, in the manager's order;
  // no labels give none.
  static std::vector<Parvelin::Downloads::RuntimeBundleData*> GetUncachedAssetBundleList(const std::vector<std::string>& labels);
  // The sound banks and movies still to download (their manager's own test) that carry at
  // least one of the labels, in the manager's order; no labels give none.
  static std::vector<Parvelin::Downloads::Media::ISoundFileData*> GetUncachedSoundList(const std::vector<std::string>& labels);
  static std::vector<Parvelin::Downloads::Media::IMovieFileData*> GetUncachedMovieList(const std::vector<std::string>& labels);
  // Every sound-bank record of the current manifest that carries at least one of the labels,
  // in manifest order; none without a sound manager.
  static std::vector<Parvelin::Downloads::Media::ISoundFileData*> GetSoundList(const std::vector<std::string>& labels);
  // The same for the movie records.
  static std::vector<Parvelin::Downloads::Media::IMovieFileData*> GetMovieList(const std::vector<std::string>& labels);
  // Whether the storage holds an outdated cached file of the movie; false without a movie manager.
  static bool ExistsMovieStaleFileCache(const std::string& identifier);
  static Parvelin::Downloads::AccessLocationPtr GetLocation(const Parvelin::Downloads::RuntimeBundleData& data);
  static bool HasABFile(const std::string& identifier);
  // True when the path's record has a bundle and that bundle is cached.
  static bool HasCachedAsset(const std::string& assetPath);
  // Clears the engine's bundle cache, then (on the scheduler's own object, so it outlives the
  // calling screen) the storage of the asset, sound and movie managers; then onCompleted.
  static void ClearDLFiles(System::Action<> onCompleted);

  // Whether a bundle, sound-bank or movie record carries at least one of the labels.
  template <class Record>
  static bool HasAnyLabel(const Record& record, const std::vector<std::string>& labels) {
    const auto& own = record.Labels();
    return std::any_of(labels.begin(), labels.end(),
                       [&own](const std::string& label) { return std::find(own.begin(), own.end(), label) != own.end(); });
  }
};

}  // namespace Tarsk
