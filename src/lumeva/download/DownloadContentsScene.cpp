/*
 * Works out which movie files an optional content still needs and downloads them behind a single
 * overlay. The static Open takes an input lock and passes through LoadScene, StartScene and Setup
 * to the progress component, whose failed count comes back as one bool that picks the caller's
 * callback. The overlay is shared through sm_Instance, which Awake or the load callback fills and
 * Close or OnDestroy empties. Setup must precede StartDownload, as it hands over the jobs.
 */
#include "lumeva/download/DownloadContentsScene.h"

#include <algorithm>

#include "engine/Log.h"
#include "lumeva/download/RuntimeDownload.h"
#include "tarsk/loader/Loader.h"
#include "tarsk/loader/StorageManager.h"
#include "tarsk/scene/SceneController.h"
#include "tarsk/system/InputManager.h"

namespace Lumeva::DownloadContents {

std::string ContentsMovie::MovieKey(const Tarsk::IMovieMstData& movie) {
  std::string key = movie.FolderPath();
  // An empty folder gets no leading slash. Folder "a\b" with file "c" first becomes "a\b/c", then
  // "a/b/c" once the backslashes are replaced.
  if (!key.empty() && key.back() != '/' && key.back() != '\\') key += '/';
  key += movie.FileName();
  std::replace(key.begin(), key.end(), '\\', '/');
  return key;
}

ContentsMovie::ContentsMovie(std::vector<std::uint32_t> movieIds) : m_MovieIds(std::move(movieIds)) {
  for (std::uint32_t id : m_MovieIds) {
    if (id == 0) continue;
    auto movie = Tarsk::MovieManager::GetMstData(id);
    if (movie && movie->IsAvailable()) m_MovieMstData.push_back(std::move(movie));
  }
  for (const auto& movie : m_MovieMstData) {
    if (!Tarsk::MovieManager::NeedsMovieCacheDownload(movie.get())) continue;
    m_DownloadMovieMstData.push_back(movie);
    DownloadParam param;
    param.MovieMstData = movie;
    param.Key = MovieKey(*movie);
    param.MovieFileData = Tarsk::StorageManager::FindMovieData(param.Key);
    // A movie without file data keeps size 0 but is still queued, so a download can be required
    // while DownloadSize returns 0.
    if (param.MovieFileData != nullptr)
      param.MovieSize = param.MovieFileData->EnableSplit() ? param.MovieFileData->UsmPrimaryPart().Size() : param.MovieFileData->Usm().Size();
    m_DownloadParams.push_back(std::move(param));
  }
}

std::int64_t ContentsMovie::DownloadSize() {
  std::int64_t size = 0;
  for (const auto& param : m_DownloadParams) size += param.MovieSize;
  return size;
}

std::vector<ContentInfo> ContentsMovie::CreateDownloadList() {
  using Tarsk::Scenes::ResourceDownload::IDownloadOperation;
  using Tarsk::Scenes::ResourceDownload::RuntimeDownload;
  std::vector<ContentInfo> list;
  for (const auto& param : m_DownloadParams) {
    // The lambda owns a copy of the key, so it does not depend on this content staying alive.
    const std::string key = param.Key;
    list.push_back({std::make_shared<RuntimeDownload>([key] { return IDownloadOperation::Of(Tarsk::Loader::PrepareMovieForCaching(key)); }),
                    param.MovieSize});
  }
  return list;
}

}  // namespace Lumeva::DownloadContents

namespace Lumeva {

void DownloadContentsScene::Open(Contents downloadContents, Action onDownloaded, Action onFailed) {
  auto lock = Tarsk::InputManager::Lock();
  LoadScene(Action([lock, downloadContents, onDownloaded, onFailed] {
    StartScene(downloadContents, System::Action<bool>([lock, onDownloaded, onFailed](bool ok) {
      // Both outcomes pass here, so the lock is released on failure too, and before the caller's
      // callback runs.
      Tarsk::InputManager::Unlock(lock);
      if (ok) onDownloaded.Call();
      else onFailed.Call();
      Close();
    }));
  }));
}

void DownloadContentsScene::Close() {
  // Emptied before the unload, so a later LoadScene loads a new overlay instead of reusing the one
  // going away.
  sm_Instance = nullptr;
  Tarsk::SceneController::UnloadScene(Tarsk::SceneType::DownloadContentsScene);
}

void DownloadContentsScene::LoadScene(Action onComplete) {
  if (auto* self = Instance()) {
    self->sceneObject()->SetActive(true);
    return onComplete.Call();
  }
  Tarsk::SceneController::LoadMicroScene<DownloadContentsScene>(
      Tarsk::SceneType::DownloadContentsScene, System::Action<DownloadContentsScene*>([onComplete](DownloadContentsScene* loaded) {
        if (!sm_Instance && loaded) sm_Instance = loaded;
        if (sm_Instance) sm_Instance->sceneObject()->SetActive(true);
        else Engine::Log::Error("DownloadContentsScene: the scene has no overlay root");
        // Runs even when no overlay was found: StartScene then reports false, which lets Open
        // release its lock.
        onComplete.Call();
      }));
}

void DownloadContentsScene::StartScene(Contents downloadContents, System::Action<bool> onComplete) {
  auto* self = Instance();
  if (self == nullptr || !self->m_Progress) return onComplete.Call(false);
  self->Setup(downloadContents);
  Engine::Ref<Tarsk::ResourceDLProgress> progress(self->m_Progress.Get());
  self->m_Progress->StartDownload(System::Action<>([progress, onComplete] {
    // A progress component that is gone by now counts as a failure.
    onComplete.Call(progress && progress->FailedCount() == 0);
  }));
}

void DownloadContentsScene::Setup(const Contents& downloadContents) {
  std::vector<Tarsk::ResourceDLProgress::Job> jobs;
  // Null content still reaches SetData, with an empty job list.
  if (downloadContents)
    for (auto& item : downloadContents->CreateDownloadList()) jobs.push_back(item.Download);
  if (m_Progress) m_Progress->SetData(std::move(jobs));
}

void DownloadContentsScene::Open(Action onComplete) {
  if (!m_Progress) return onComplete.Call();
  m_Progress->StartDownload(std::move(onComplete));
}

void DownloadContentsScene::Awake() {
  if (!sm_Instance) sm_Instance = this;
}

void DownloadContentsScene::OnDestroy() {
  // Another instance may hold the slot by now, so only the current holder empties it.
  if (sm_Instance.Get() == this) sm_Instance = nullptr;
  Fenlow::FenlowBehaviour::OnDestroy();
}

LUMEVA_COMPONENT_DEFINE(DownloadContentsScene, "Lumeva.DownloadContentsScene", m_Progress);

}  // namespace Lumeva
