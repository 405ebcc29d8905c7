#pragma once
// The sound manager's and movie manager's storage over the media file managers: playable
// files and their locations, downloads and merges as preload operations advanced once a frame,
// stored data and split-file caches. Each download's completion is called once, when its
// operation ends (completed, failed or cancelled). The manager is asked for at every call, so
// a storage over the asset facade follows the facade's current manager (none: nothing is
// playable and preparations end at once).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "parvelin/media/MovieFileManager.h"
#include "parvelin/media/SoundFileManager.h"
#include "tarsk/sound/MovieManager.h"
#include "tarsk/sound/SoundDatabase.h"

namespace Tarsk::Sound {

// The running preload operations of one storage.
class PreloadOperations {
 public:
  // Starts following `op`: `onEnded` once it ends. The result cancels it.
  Parvelin::DisposablePtr Follow(Parvelin::Downloads::Media::MediaPreloadOperationPtr op, System::Action<> onEnded);
  void Update();
  std::size_t Count() const { return m_Running.size(); }

 private:
  std::vector<Parvelin::Downloads::Media::MediaPreloadOperationPtr> m_Running;
};

using SoundFilesSource = std::function<Parvelin::Downloads::Media::ISoundFileManager*()>;
using MovieFilesSource = std::function<Parvelin::Downloads::Media::IMovieFileManager*()>;

// The managers of the asset facade (Tarsk::Loader), when it has them.
Parvelin::Downloads::Media::ISoundFileManager* FacadeSoundFiles();
Parvelin::Downloads::Media::IMovieFileManager* FacadeMovieFiles();

class MediaSoundLocater final : public ISoundLocater {
 public:
  // Over the asset facade's sound file manager.
  MediaSoundLocater() : MediaSoundLocater(SoundFilesSource(&FacadeSoundFiles)) {}
  explicit MediaSoundLocater(SoundFilesSource manager) : m_Manager(std::move(manager)) {}
  explicit MediaSoundLocater(std::shared_ptr<Parvelin::Downloads::Media::ISoundFileManager> manager)
      : m_Manager([manager] { return manager.get(); }) {}
  AudioAssetLocation ToLocation(SOUND_TYPE type, const std::string& cueSheetName) override;
  bool HasPlayableSoundFile(const std::string& cueSheetName) override;
  Parvelin::DisposablePtr PrepareSoundForPlaying(const std::string& cueSheetName, System::Action<> onCompleted) override;
  void DeleteBundleData(const std::string& cueSheetName) override;
  void DeleteSplitCache(const std::string& cueSheetName) override;
  std::vector<std::string> GetSplitFileCacheList() override;
  void Update() override { m_Operations.Update(); }

 private:
  SoundFilesSource m_Manager;
  PreloadOperations m_Operations;
};

}  // namespace Tarsk::Sound

namespace Tarsk {

// A movie is looked up by its key (folder path and file name), the identifier the manifest
// gives it.
class MediaMovieStorage final : public IMovieStorage {
 public:
  // Over the asset facade's movie file manager.
  MediaMovieStorage() : MediaMovieStorage(Sound::MovieFilesSource(&Sound::FacadeMovieFiles)) {}
  explicit MediaMovieStorage(Sound::MovieFilesSource manager) : m_Manager(std::move(manager)) {}
  explicit MediaMovieStorage(std::shared_ptr<Parvelin::Downloads::Media::IMovieFileManager> manager)
      : m_Manager([manager] { return manager.get(); }) {}
  std::string PlayableFilePath(const std::string& key, const std::filesystem::path& joinedPath) override;
  bool NeedsMovieCacheDownload(const std::string& key) override;
  void PrepareMovieForPlaying(const std::string& key, System::Action<> onCompleted) override;
  void DeleteSplitCache(const std::string& key) override;
  void DeleteBundleData(const std::string& key) override;
  std::vector<std::string> GetSplitFileMovieCacheList() override;
  void Update() override { m_Operations.Update(); }

 private:
  Sound::MovieFilesSource m_Manager;
  Sound::PreloadOperations m_Operations;
};

}  // namespace Tarsk
