#pragma once
// Tarsk::StorageManager: what the local storage holds and what is still to be downloaded,
// the read locations of bundles, and the clearing of everything downloaded. Every query goes
// to the game's loader the asset facade hands over at creation.

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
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
  // The movie manager's file location of the record's identifier.
  static Parvelin::Downloads::AccessLocationPtr GetLocation(const Parvelin::Downloads::Media::IMovieFileData& data);
  // The sound manager's file locations (acb, awb) of the record's cue sheet.
  static std::pair<Parvelin::Downloads::AccessLocationPtr, Parvelin::Downloads::AccessLocationPtr> GetLocation(
      const Parvelin::Downloads::Media::ISoundFileData& data);
  // The media managers' records; none without a manager or record.
  static Parvelin::Downloads::Media::ISoundFileData* FindSoundData(const std::string& cueSheetName);
  static Parvelin::Downloads::Media::IMovieFileData* FindMovieData(const std::string& movieKey);
  static bool HasPlayableSoundFile(const std::string& cueSheetName);
  static bool HasPlayableMovieFile(const std::string& movieKey);
  static bool NeedsSoundCacheDownload(const std::string& cueSheetName);
  static bool NeedsMovieCacheDownload(const std::string& movieKey);
  static std::vector<Parvelin::Downloads::Media::ISoundFileData*> GetSoundList();
  static std::vector<Parvelin::Downloads::Media::IMovieFileData*> GetMovieList();
  static bool HasABFile(const std::string& identifier);
  // True when the path's record has a bundle and that bundle is cached.
  static bool HasCachedAsset(const std::string& assetPath);
  // Clears the engine's bundle cache, then (on the scheduler's own object, so it outlives the
  // calling screen) takes every cue sheet of the manifest out of the sound player, one a frame,
  // releases the sounds no longer used, and clears the storage of the asset, sound and movie
  // managers; then onCompleted.
  static void ClearDLFiles(System::Action<> onCompleted);

  // How the sound player lets go of the banks whose files a clearing deletes: `remove` takes
  // one cue sheet out, `releaseUnused` frees every sound no longer used. The sound start-up
  // installs them; without them a clearing fails before it deletes anything.
  static void SetSoundRelease(std::function<void(const std::string&)> remove, std::function<void()> releaseUnused);
  static bool IsSoundReleaseInstalled();

  // Whether a bundle, sound-bank or movie record carries at least one of the labels.
  template <class Record>
  static bool HasAnyLabel(const Record& record, const std::vector<std::string>& labels) {
    const auto& own = record.Labels();
    return std::any_of(labels.begin(), labels.end(),
                       [&own](const std::string& label) { return std::find(own.begin(), own.end(), label) != own.end(); });
  }
};

}  // namespace Tarsk
