#include "tarsk/sound/MediaStorage.h"

#include <algorithm>

#include "parvelin/base/SafePath.h"
#include "parvelin/media/MediaFileManager.h"
#include "tarsk/loader/Loader.h"
#include "tarsk/loader/TarskLoader.h"

namespace Tarsk::Sound {
namespace {

using Parvelin::Downloads::Media::MediaPreloadOperationPtr;

class CancelOperation final : public Parvelin::IDisposable {
 public:
  explicit CancelOperation(MediaPreloadOperationPtr op) : m_Op(std::move(op)) {}
  void Dispose() override {
    if (auto op = std::move(m_Op)) op->Dispose();
  }

 private:
  MediaPreloadOperationPtr m_Op;
};

// The file-system path of a location (a file inside the package is located by URL).
std::string PathOf(const Parvelin::Downloads::AccessLocationPtr& location) {
  if (!location) return {};
  if (auto file = location->ToFileSystemAccessPoint()) return file->FullPath();
  return location->FullPath();
}

}  // namespace

Parvelin::Downloads::Media::ISoundFileManager* FacadeSoundFiles() {
  auto* loader = Loader::GameLoader();
  return loader != nullptr ? loader->SoundFiles() : nullptr;
}

Parvelin::Downloads::Media::IMovieFileManager* FacadeMovieFiles() {
  auto* loader = Loader::GameLoader();
  return loader != nullptr ? loader->MovieFiles() : nullptr;
}

Parvelin::DisposablePtr PreloadOperations::Follow(MediaPreloadOperationPtr op, System::Action<> onEnded) {
  if (!op) {
    onEnded.Call();
    return Parvelin::Empty::Default();
  }
  auto called = std::make_shared<bool>(false);
  op->OnFinished = System::Action<bool>([called, onEnded](bool) {
    if (*called) return;
    *called = true;
    onEnded.Call();
  });
  op->Update();  // an operation with nothing to fetch ends at once
  if (op->IsEnded()) return Parvelin::Empty::Default();
  m_Running.push_back(op);
  return std::make_shared<CancelOperation>(op);
}

void PreloadOperations::Update() {
  // Completions may start new operations; those are advanced from the next frame.
  auto running = m_Running;
  for (const auto& op : running) op->Update();
  std::erase_if(m_Running, [](const MediaPreloadOperationPtr& op) { return op->IsEnded(); });
}

AudioAssetLocation MediaSoundLocater::ToLocation(SOUND_TYPE, const std::string& cueSheetName) {
  auto* manager = m_Manager();
  if (manager == nullptr) return {};
  const auto [acb, awb] = manager->GetFileLocation(cueSheetName);
  const auto* bank = manager->Find(cueSheetName);
  // A bank without a wave file has no second location worth opening.
  return {PathOf(acb), bank == nullptr || bank->HasAwb() ? PathOf(awb) : std::string()};
}

bool MediaSoundLocater::HasPlayableSoundFile(const std::string& cueSheetName) {
  auto* manager = m_Manager();
  return manager != nullptr && manager->HasPlayableFile(cueSheetName);
}

Parvelin::DisposablePtr MediaSoundLocater::PrepareSoundForPlaying(const std::string& cueSheetName, System::Action<> onCompleted) {
  auto* manager = m_Manager();
  return m_Operations.Follow(manager != nullptr ? manager->PrepareForPlaying(cueSheetName) : nullptr, std::move(onCompleted));
}

void MediaSoundLocater::DeleteBundleData(const std::string& cueSheetName) {
  if (auto* manager = m_Manager()) manager->DeleteBundleData(cueSheetName);
}

void MediaSoundLocater::DeleteSplitCache(const std::string& cueSheetName) {
  if (auto* manager = m_Manager()) manager->DeleteSplitFileCache(cueSheetName);
}

std::vector<std::string> MediaSoundLocater::GetSplitFileCacheList() {
  auto* manager = m_Manager();
  return manager != nullptr ? manager->GetSplitFileCacheList() : std::vector<std::string>{};
}

}  // namespace Tarsk::Sound

namespace Tarsk {

std::string MediaMovieStorage::PlayableFilePath(const std::string& key, const std::filesystem::path&) {
  auto* manager = m_Manager();
  if (manager == nullptr) return {};
  std::string path = Sound::PathOf(manager->GetFileLocation(key));
  if (manager->HasPlayableFile(key)) return path;
  // The manager counts only stored movies as playable; one the package holds whole is too.
  // A file in the download storage counts only once the manager has checked and registered
  // it: while its hash is being checked it already lies there at its full length.
  const auto* movie = manager->Find(key);
  if (movie == nullptr) return {};
  const auto* files = dynamic_cast<const Parvelin::Downloads::Media::MediaFileManager*>(manager);
  if (files != nullptr && files->Storage() && Parvelin::SafePath::IsInside(files->Storage()->Path(), path)) return {};
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  return !ec && static_cast<std::int64_t>(size) == movie->Usm().Size() ? path : std::string();
}

bool MediaMovieStorage::NeedsMovieCacheDownload(const std::string& key) {
  auto* manager = m_Manager();
  return manager != nullptr && manager->NeedsCacheDownload(key);
}

void MediaMovieStorage::PrepareMovieForPlaying(const std::string& key, System::Action<> onCompleted) {
  auto* manager = m_Manager();
  m_Operations.Follow(manager != nullptr ? manager->PrepareForPlaying(key) : nullptr, std::move(onCompleted));
}

void MediaMovieStorage::DeleteSplitCache(const std::string& key) {
  if (auto* manager = m_Manager()) manager->DeleteSplitFileCache(key);
}

void MediaMovieStorage::DeleteBundleData(const std::string& key) {
  if (auto* manager = m_Manager()) manager->DeleteBundleData(key);
}

std::vector<std::string> MediaMovieStorage::GetSplitFileMovieCacheList() {
  auto* manager = m_Manager();
  return manager != nullptr ? manager->GetSplitFileCacheList() : std::vector<std::string>{};
}

}  // namespace Tarsk
