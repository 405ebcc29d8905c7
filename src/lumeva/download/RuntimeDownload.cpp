/*
 * Wraps two kinds of loader work behind one operation interface and runs each as a task that is
 * polled every frame until it ends. Download starts the work and the polling, Poll turns the
 * operation's state into progress calls or an end, and End reports that end to the caller. The
 * m_ended flag is shared by Poll, End and Dispose, so whichever finishes the task first silences
 * the others. A timed variant runs on the clock alone, and the list builder wraps uncached content
 * in tasks that have not started yet.
 */
#include "lumeva/download/RuntimeDownload.h"

#include <algorithm>

#include "engine/Time.h"
#include "fenlow/runtime/CoroutineManager.h"
#include "tarsk/loader/Loader.h"
#include "tarsk/loader/StorageManager.h"

namespace Tarsk::Scenes::ResourceDownload {

namespace {

class ProcessOperation final : public IDownloadOperation {
 public:
  explicit ProcessOperation(Parvelin::Downloads::LoadProcessPtr process) : m_Process(std::move(process)) {}
  float Progress() const override { return m_Process ? m_Process->Progress() : 0.0f; }
  bool IsCompleted() const override { return m_Process && m_Process->IsCompleted(); }
  bool IsFailed() const override {
    // Completion outranks the other states: a process that completed and was then disposed is not
    // a failure. Poll asks IsFailed before IsCompleted, so without this exclusion such a process
    // would end as failed.
    return !m_Process || (!m_Process->IsCompleted() && (m_Process->IsError() || m_Process->IsCanceled() || m_Process->IsDisposed()));
  }
  void Dispose() override {
    if (auto process = std::move(m_Process)) process->Dispose();
  }

 private:
  Parvelin::Downloads::LoadProcessPtr m_Process;
};

class MediaOperation final : public IDownloadOperation {
 public:
  explicit MediaOperation(Parvelin::Downloads::Media::MediaPreloadOperationPtr operation) : m_Operation(std::move(operation)) {}
  float Progress() const override { return m_Operation ? m_Operation->Progress() : 0.0f; }
  bool IsCompleted() const override { return m_Operation && m_Operation->IsCompleted(); }
  // Unlike ProcessOperation, an error counts here even if the operation also says it is completed.
  bool IsFailed() const override { return !m_Operation || m_Operation->IsError(); }
  void Dispose() override {
    if (auto operation = std::move(m_Operation)) operation->Dispose();
  }

 private:
  Parvelin::Downloads::Media::MediaPreloadOperationPtr m_Operation;
};

}  // namespace

DownloadOperationPtr IDownloadOperation::Of(Parvelin::Downloads::LoadProcessPtr process) {
  return std::make_shared<ProcessOperation>(std::move(process));
}
DownloadOperationPtr IDownloadOperation::Of(Parvelin::Downloads::Media::MediaPreloadOperationPtr operation) {
  return std::make_shared<MediaOperation>(std::move(operation));
}

void RuntimeDownload::Download(System::Action<> onCompleted, System::Action<float> onProgressUpdate) {
  if (m_started) return;  // a task runs once
  m_started = true;
  m_onCompleted = std::move(onCompleted);
  m_onProgressUpdate = std::move(onProgressUpdate);
  // The starter is moved out and cleared, so what it captured is released when this call returns.
  auto start = std::move(m_onDonwload);
  m_onDonwload = nullptr;
  m_operation = start ? start() : nullptr;
  Fenlow::CoroutineManager::Construct();
  // The frame callback holds only a weak reference, so polling does not keep a dropped task alive.
  // The task must be owned by a shared_ptr, or the lock fails and no frame polls it.
  std::weak_ptr<RuntimeDownload> weak = weak_from_this();
  m_frames = 0;
  // Watched every frame, so the end is seen at once; progress is told every 5 frames.
  m_progressCoroutine = Fenlow::CoroutineManager::CallPerFrames(0, 1, System::Action<>([weak] {
    if (auto self = weak.lock()) self->Poll();
  }));
  // Runs after the coroutine is stored, because a missing or already finished operation ends the
  // task right here and End must have the handle to stop.
  Poll();
}

void RuntimeDownload::Poll() {
  if (m_ended) return;
  if (!m_operation || m_operation->IsFailed()) return End(true);
  if (m_operation->IsCompleted()) {
    m_onProgressUpdate.Call(1.0f);
    return End(false);
  }
  // Counting starts with the direct call from Download, so polls 0, 5, 10 and so on report.
  if (m_frames++ % kProgressFrames == 0) m_onProgressUpdate.Call(std::clamp(m_operation->Progress(), 0.0f, 1.0f));
}

void RuntimeDownload::End(bool failed) {
  if (m_ended) return;
  m_ended = true;
  m_failed = failed;
  m_progressCoroutine.Dispose();
  m_onProgressUpdate = nullptr;
  auto done = std::move(m_onCompleted);
  m_onCompleted = nullptr;
  // The task may be dropped by its owner inside the callback.
  auto keep = weak_from_this().lock();
  done.Call();
}

void RuntimeDownload::Dispose() {
  m_onDonwload = nullptr;
  m_progressCoroutine.Dispose();
  m_onCompleted = nullptr;
  m_onProgressUpdate = nullptr;
  if (auto operation = std::move(m_operation)) {
    // An operation that already ended is only released; one still running is told to stop.
    if (!m_ended) operation->Dispose();
  }
  m_ended = true;
}

void EditorResourceDownload::Download(System::Action<> onCompleted, System::Action<float> onProgressUpdate) {
  Fenlow::CoroutineManager::Construct();
  // Timer state lives in the closure, so the callback never touches the task object. With a total
  // of 2 seconds, 0.5 elapsed reports 0.25; a total of 0 reports 1 and completes on the first
  // tick.
  auto elapsed = std::make_shared<float>(0.0f);
  auto ended = std::make_shared<bool>(false);
  const float total = m_DummyLoadTime;
  token = Fenlow::CoroutineManager::CallPerFrames(0, 1, System::Action<>([elapsed, ended, total, onCompleted, onProgressUpdate] {
    if (*ended) return;
    *elapsed += Engine::Time::deltaTime();
    onProgressUpdate.Call(total > 0 ? std::min(*elapsed / total, 1.0f) : 1.0f);
    if (*elapsed < total) return;
    *ended = true;
    onCompleted.Call();
  }));
}

std::vector<std::shared_ptr<IResourceDownload>> GetDownLoadList(const std::vector<std::string>& categories) {
  std::vector<std::shared_ptr<IResourceDownload>> list;
  for (auto* bundle : StorageManager::GetUncachedAssetBundleList(categories)) {
    // The identifier is copied because the lambda runs later and should not depend on the record
    // still being there.
    const std::string id = bundle->Identifier();
    list.push_back(std::make_shared<RuntimeDownload>([id] { return IDownloadOperation::Of(Loader::Download(id)); }));
  }
  for (auto* sound : StorageManager::GetUncachedSoundList(categories)) {
    const std::string cueSheet = sound->CueSheet();
    list.push_back(std::make_shared<RuntimeDownload>([cueSheet] { return IDownloadOperation::Of(Loader::PrepareSoundForCaching(cueSheet)); }));
  }
  for (auto* movie : StorageManager::GetUncachedMovieList(categories)) {
    const std::string key = movie->Identifier();
    list.push_back(std::make_shared<RuntimeDownload>([key] { return IDownloadOperation::Of(Loader::PrepareMovieForCaching(key)); }));
  }
  return list;
}

}  // namespace Tarsk::Scenes::ResourceDownload
