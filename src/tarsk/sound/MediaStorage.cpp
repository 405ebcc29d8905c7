#include "tarsk/sound/MediaStorage.h"

#include <algorithm>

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

std::string PathOf(const Parvelin::Downloads::AccessLocationPtr& location) {
  return location ? location->FullPath() : std::string();
}

}  // namespace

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
  if (!m_Manager) return {};
  const auto [acb, awb] = m_Manager->GetFileLocation(cueSheetName);
  return {PathOf(acb), PathOf(awb)};
}

bool MediaSoundLocater::HasPlayableSoundFile(const std::string& cueSheetName) {
  return m_Manager && m_Manager->HasPlayableFile(cueSheetName);
}

Parvelin::DisposablePtr MediaSoundLocater::PrepareSoundForPlaying(const std::string& cueSheetName, System::Action<> onCompleted) {
  return m_Operations.Follow(m_Manager ? m_Manager->PrepareForPlaying(cueSheetName) : nullptr, std::move(onCompleted));
}

void MediaSoundLocater::DeleteBundleData(const std::string& cueSheetName) {
  if (m_Manager) m_Manager->DeleteBundleData(cueSheetName);
}

void MediaSoundLocater::DeleteSplitCache(const std::string& cueSheetName) {
  if (m_Manager) m_Manager->DeleteSplitFileCache(cueSheetName);
}

std::vector<std::string> MediaSoundLocater::GetSplitFileCacheList() {
  return m_Manager ? m_Manager->GetSplitFileCacheList() : std::vector<std::string>{};
}

}  // namespace Tarsk::Sound

namespace Tarsk {

std::string MediaMovieStorage::PlayableFilePath(const std::string& key, const std::filesystem::path&) {
  if (!m_Manager || !m_Manager->HasPlayableFile(key)) return {};
  return Sound::PathOf(m_Manager->GetFileLocation(key));
}

bool MediaMovieStorage::NeedsMovieCacheDownload(const std::string& key) { return m_Manager && m_Manager->NeedsCacheDownload(key); }

void MediaMovieStorage::PrepareMovieForPlaying(const std::string& key, System::Action<> onCompleted) {
  m_Operations.Follow(m_Manager ? m_Manager->PrepareForPlaying(key) : nullptr, std::move(onCompleted));
}

void MediaMovieStorage::DeleteSplitCache(const std::string& key) {
  if (m_Manager) m_Manager->DeleteSplitFileCache(key);
}

void MediaMovieStorage::DeleteBundleData(const std::string& key) {
  if (m_Manager) m_Manager->DeleteBundleData(key);
}

std::vector<std::string> MediaMovieStorage::GetSplitFileMovieCacheList() {
  return m_Manager ? m_Manager->GetSplitFileCacheList() : std::vector<std::string>{};
}

}  // namespace Tarsk
