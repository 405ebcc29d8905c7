#pragma once
// Download tasks of the resource download screens: one task per missing bundle, sound bank or
// movie file. A task starts its download only when Download is called, reports its progress
// every 5 frames while it runs (1 once completed) and ends exactly once: completed, or failed
// when the pipeline gave up on it (IsFailed). Disposing a running task abandons it quietly.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "fenlow/runtime/CoroutineShell.h"
#include "parvelin/downloads/LoadStatus.h"
#include "parvelin/media/MediaFileManager.h"
#include "system/Delegate.h"
#include "tarsk/ui/progress/ResourceDLProgress.h"

namespace Tarsk::Scenes::ResourceDownload {

// What a task watches: a bundle download or a sound or movie preparation.
class IDownloadOperation {
 public:
  virtual ~IDownloadOperation() = default;
  virtual float Progress() const = 0;
  virtual bool IsCompleted() const = 0;
  // Failed, cancelled or gone without completing.
  virtual bool IsFailed() const = 0;
  virtual void Dispose() = 0;
  static std::shared_ptr<IDownloadOperation> Of(Parvelin::Downloads::LoadProcessPtr process);
  static std::shared_ptr<IDownloadOperation> Of(Parvelin::Downloads::Media::MediaPreloadOperationPtr operation);
};
using DownloadOperationPtr = std::shared_ptr<IDownloadOperation>;

class RuntimeDownload final : public IResourceDownload, public std::enable_shared_from_this<RuntimeDownload> {
 public:
  static constexpr int kProgressFrames = 5;
  explicit RuntimeDownload(std::function<DownloadOperationPtr()> onDownload) : m_onDonwload(std::move(onDownload)) {}
  ~RuntimeDownload() override { Dispose(); }

  void Download(System::Action<> onCompleted, System::Action<float> onProgressUpdate) override;
  bool IsFailed() const override { return m_failed; }
  void Dispose();

 private:
  void Poll();
  void End(bool failed);

  std::function<DownloadOperationPtr()> m_onDonwload;
  DownloadOperationPtr m_operation;
  Fenlow::CoroutineShell m_progressCoroutine;
  System::Action<> m_onCompleted;
  System::Action<float> m_onProgressUpdate;
  int m_frames = 0;
  bool m_started = false;
  bool m_ended = false;
  bool m_failed = false;
};

// A timed stand-in for editor runs: reports the timer's progress and completes after
// `dummyLoadTime` seconds. Nothing in the running game creates it.
class EditorResourceDownload final : public IResourceDownload, public std::enable_shared_from_this<EditorResourceDownload> {
 public:
  explicit EditorResourceDownload(float dummyLoadTime) : m_DummyLoadTime(dummyLoadTime) {}
  ~EditorResourceDownload() override { Dispose(); }
  void Download(System::Action<> onCompleted, System::Action<float> onProgressUpdate) override;
  void Dispose() { token.Dispose(); }

 private:
  float m_DummyLoadTime;
  Fenlow::CoroutineShell token;
};

// One task per bundle, sound bank and movie not yet on the device that carries any of the
// labels, in that order; the lists are taken now, the downloads start only when run.
std::vector<std::shared_ptr<IResourceDownload>> GetDownLoadList(const std::vector<std::string>& categories);

}  // namespace Tarsk::Scenes::ResourceDownload
