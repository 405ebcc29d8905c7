/*
 * Runs each media file through download or merge, then a check on a worker, then a report to the
 * manager. Enqueue ties these steps together: a Request holds the file's outcome, RequestProcess
 * objects are views of it, and the job's callbacks write to it. Shared holds the manager's
 * callbacks and doubles as a sign of life, since code that runs later keeps only a weak pointer to
 * it and finds it expired after Dispose. Start and StartMerge ask Existing first, so a file whose
 * job is still under way does not get a second one.
 */
#include "parvelin/media/MediaDownloader.h"

#include <filesystem>
#include <system_error>

#include "parvelin/base/Background.h"
#include "parvelin/downloads/LoadProcess.h"
#include "parvelin/downloads/WRDL.h"
#include "parvelin/media/FileMergerJob.h"

namespace Parvelin::Downloads::Media {

// The downloader holds the lasting reference; callbacks lock a weak one for as long as they use
// it.
struct MediaDownloader::Shared {
  Installed onInstalled;
  ErrorCallback onError;
  SuccessPredicate predicate;
};

// One file's request, shared by every process handed out for it.
struct MediaDownloader::Request {
  enum class State { Running, Installed, Failed };
  State state = State::Running;
  // True from the job's completion until its check has ended. The state is still Running then,
  // although the job itself is done.
  bool checking = false;
  LoadProcessPtr inner;         // the job's process; holds the job
  LoadProcessPtr prerequisite;  // a merge's downloads
};

namespace {

using Request = MediaDownloader::Request;

class RequestProcess final : public ILoadProcess {
 public:
  explicit RequestProcess(std::shared_ptr<Request> request) : m_Request(std::move(request)) {}
  float Progress() const override {
    if (m_Request->state == Request::State::Installed) return 1.0f;
    // Scaled so that a finished transfer does not look installed before its check: an inner
    // progress of 0.5 shows as 0.495 and 1.0 as 0.99. Only the Installed state gives 1.
    return m_Request->inner ? 0.99f * m_Request->inner->Progress() : 0.0f;
  }
  bool IsRunning() const override { return m_Request->state == Request::State::Running; }
  bool IsCompleted() const override { return m_Request->state == Request::State::Installed; }
  bool IsFinish() const override { return m_Request->state != Request::State::Running; }
  // A job that went away without an outcome (cancelled, disposed) counts as failed.
  bool IsError() const override {
    if (m_Request->state == Request::State::Failed) return true;
    // During the check the job may already have been disposed, which must not be read as a
    // failure; the check decides.
    if (m_Request->state != Request::State::Running || m_Request->checking) return false;
    const auto& inner = m_Request->inner;
    return !inner || inner->IsError() || (inner->IsDisposed() && !inner->IsCompleted());
  }
  bool IsCanceled() const override { return m_Request->inner && m_Request->inner->IsCanceled(); }
  bool IsDisposed() const override { return m_Disposed; }
  // Leaves the shared job running for the other holders.
  void Dispose() override { m_Disposed = true; }
  bool MoveNext() override { return !IsEnded(); }
  std::string ToString() const override { return m_Request->inner ? m_Request->inner->ToString() : std::string(); }

 private:
  std::shared_ptr<Request> m_Request;
  bool m_Disposed = false;
};

// Best effort: an empty path is skipped and a failed removal is not reported.
void RemoveQuietly(const std::string& path) {
  std::error_code ec;
  if (!path.empty()) std::filesystem::remove(path, ec);
}

}  // namespace

MediaDownloader::MediaDownloader(Platform platform, const GroupConfig& config)
    : m_platform(std::move(platform)), m_config(config), m_Shared(std::make_shared<Shared>()) {}

MediaDownloader::~MediaDownloader() { Dispose(); }

void MediaDownloader::SetOnInstalled(Installed callback) {
  if (m_Shared) m_Shared->onInstalled = std::move(callback);
}
void MediaDownloader::SetOnError(ErrorCallback callback) {
  if (m_Shared) m_Shared->onError = std::move(callback);
}
void MediaDownloader::SetGetSuccessDL(SuccessPredicate predicate) {
  if (m_Shared) m_Shared->predicate = std::move(predicate);
}

Engine::Coroutine MediaDownloader::Init() {
  // Processes already handed out keep their Request alive through their own pointers and still see
  // its outcome.
  m_dlRequestDict.clear();
  co_return;
}

void MediaDownloader::Dispose() {
  // The callbacks are emptied first, so code that holds a locked pointer finds none to call. The
  // reset then expires the weak pointers. A second Dispose finds m_Shared null and does nothing.
  if (m_Shared) *m_Shared = Shared{};
  m_Shared.reset();
}

std::optional<bool> MediaDownloader::RequestFlag(const std::string& identifier) const {
  const auto it = m_dlRequestDict.find(identifier);
  if (it == m_dlRequestDict.end()) return std::nullopt;
  // A failed request gives false too, just like a running one.
  return it->second->state == Request::State::Installed;
}

// A file whose job already runs: the first request's outcome; a job started before the last
// Init (no request known) is waited for until it leaves the engine.
LoadProcessPtr MediaDownloader::Existing(IJobEngine& engine, const std::string& identifier) const {
  // Without a job on the engine the file is requested anew, whatever an earlier request ended
  // with.
  if (!engine.HasRequest(identifier)) return nullptr;
  const auto it = m_dlRequestDict.find(identifier);
  if (it != m_dlRequestDict.end()) {
    // A job that failed, or will fail for want of its parts, but has not left its line yet is
    // not waited for: a new one runs.
    const auto& request = *it->second;
    if (request.state != Request::State::Running || (request.prerequisite && request.prerequisite->IsError()))
      return nullptr;
    // Each caller gets a process of its own, so disposing one does not mark the others as
    // disposed.
    return std::make_shared<RequestProcess>(it->second);
  }
  std::weak_ptr<Shared> alive = m_Shared;
  IJobEngine* line = &engine;
  // The engine is held by a raw pointer, so alive must be tested first. The manager disposes the
  // downloader before its engine, and the short circuit then keeps the pointer from being
  // followed.
  return WaitLoadProcess::Wait([alive, line, identifier] { return alive.expired() || !line->HasRequest(identifier); });
}

LoadProcessPtr MediaDownloader::Start(IJobEngine& engine, AccessLocationPtr url, AccessLocationPtr savePath,
                                      const IMediaFileData& data) {
  // When a request is shared, the url and savePath of this call go unused; the first request's
  // paths stand.
  if (auto existing = Existing(engine, data.Identifier())) return existing;
  auto job = WRDL::GetFileDL(data.Identifier(), std::move(url), std::move(savePath), data.Size());
  return Enqueue(engine, data, std::move(job));
}

LoadProcessPtr MediaDownloader::StartMerge(IJobEngine& engine, LoadProcessPtr prerequisite,
                                           AccessLocationPtr primaryPartPath, AccessLocationPtr secondaryPartPath,
                                           AccessLocationPtr savePath, const IMediaFileData& data) {
  if (auto existing = Existing(engine, data.Identifier())) return existing;
  auto job = FileMergerJob::GetFileMerge(std::move(prerequisite), data.Identifier(), std::move(primaryPartPath),
                                         std::move(secondaryPartPath), std::move(savePath));
  return Enqueue(engine, data, std::move(job));
}

LoadProcessPtr MediaDownloader::Enqueue(IJobEngine& engine, const IMediaFileData& data,
                                        std::shared_ptr<ILoadJobOf<FileInfo>> job) {
  auto request = std::make_shared<Request>();
  // Replaces the entry of an earlier request. Callbacks of the earlier job still write to their
  // own Request, so a late outcome cannot alter this one.
  m_dlRequestDict[data.Identifier()] = request;
  std::weak_ptr<Shared> alive = m_Shared;
  // Request holds the process that is given these callbacks; a strong pointer in them could close
  // a cycle and keep both alive for good.
  std::weak_ptr<Request> weak = request;
  // A copy, because the callbacks and the worker use the record after this call has returned, when
  // the caller's object may be gone.
  const MediaFileData file(data);
  // A merge whose parts failed to arrive is no failure of its own: the download said why.
  const auto* merge = dynamic_cast<FileMergerJob*>(job.get());
  LoadProcessPtr prerequisite = merge != nullptr ? merge->Prerequisite : nullptr;

  auto onCompleted = [alive, weak, file](const FileInfo& info) {
    auto request = weak.lock();
    auto shared = alive.lock();
    if (!request) return;
    if (!shared) {
      request->state = Request::State::Failed;
      return;
    }
    // Set before the worker starts, so that IsError does not judge by the finished job while the
    // check is pending.
    request->checking = true;
    // Copied here on the main thread, so the worker does not read Shared while Dispose may be
    // clearing it.
    auto predicate = shared->predicate;
    // The first function runs on the worker and sees copies only; the second applies the result.
    // The second holds the Request strongly, which keeps it alive until the check has ended.
    Background::Run<bool>(
        [predicate, file, info] { return !predicate || predicate(file, info); },
        [alive, request, file, info](std::optional<bool> ok, std::exception_ptr) {
          request->checking = false;
          auto shared = alive.lock();
          // A check that gave no result counts as failed.
          if (shared && ok.value_or(false)) {
            // Set before the callback, so code that asks from within it already sees the file as
            // installed.
            request->state = Request::State::Installed;
            if (shared->onInstalled) shared->onInstalled(file);
            return;
          }
          // Also reached by a file that passed while the downloader was being disposed: it is
          // removed as well, since nobody is left to register it, and no error is reported.
          request->state = Request::State::Failed;
          // A file that failed its check is not kept.
          RemoveQuietly(info.fullName);
          if (shared && shared->onError) shared->onError(ParvelinResult::FileValidationError(file.Identifier()));
        });
  };
  auto onError = [alive, weak, prerequisite](ResultCode code) {
    // The state is set before the early return below, so holders of the process see the failure
    // even when no error is reported for it.
    if (auto request = weak.lock()) request->state = Request::State::Failed;
    if (prerequisite && prerequisite->IsError()) return;
    if (auto shared = alive.lock(); shared && shared->onError) shared->onError(std::move(code));
  };
  request->prerequisite = prerequisite;
  // The callbacks are attached before the job is enqueued, so an outcome cannot come before there
  // is something to receive it.
  request->inner = LoadProcess<FileInfo>::Create(job, std::move(onCompleted), std::move(onError));
  engine.Enqueue(std::move(job));
  return std::make_shared<RequestProcess>(std::move(request));
}

}  // namespace Parvelin::Downloads::Media
