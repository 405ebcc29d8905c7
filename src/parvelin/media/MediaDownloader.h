#pragma once
// Turns one media file record into one job on the manager's engine, enqueued at once: a web
// download of the file, or a merge of its two parts once a prerequisite has completed. The
// finished file is checked on a worker thread (GetSuccessDL, the MD5 test) and the result is
// handed back on the main thread: a good file is reported installed, a bad one as
// FileValidationError. The process returned ends exactly once, completed or failed; a second
// request for a file whose job runs shares the first one's outcome.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/Enumerator.h"
#include "parvelin/downloads/GroupConfig.h"
#include "parvelin/downloads/JobEngine.h"
#include "parvelin/downloads/LoadStatus.h"
#include "parvelin/media/MediaFileData.h"

namespace Parvelin::Downloads::Media {

class IMediaDownloader {
 public:
  using Installed = std::function<void(const IMediaFileData&)>;
  using ErrorCallback = std::function<void(ResultCode)>;
  // Runs on a worker thread: it must not touch shared state.
  using SuccessPredicate = std::function<bool(const IMediaFileData&, const FileInfo&)>;

  virtual ~IMediaDownloader() = default;
  virtual void SetOnInstalled(Installed callback) = 0;
  virtual void SetOnError(ErrorCallback callback) = 0;
  virtual void SetGetSuccessDL(SuccessPredicate predicate) = 0;
  virtual Engine::Coroutine Init() = 0;
  virtual LoadProcessPtr Start(IJobEngine& engine, AccessLocationPtr url, AccessLocationPtr savePath,
                               const IMediaFileData& data) = 0;
  virtual LoadProcessPtr StartMerge(IJobEngine& engine, LoadProcessPtr prerequisite, AccessLocationPtr primaryPartPath,
                                    AccessLocationPtr secondaryPartPath, AccessLocationPtr savePath,
                                    const IMediaFileData& data) = 0;
  virtual void Dispose() = 0;
};

class MediaDownloader final : public IMediaDownloader {
 public:
  MediaDownloader(Platform platform, const GroupConfig& config);
  ~MediaDownloader() override;

  void SetOnInstalled(Installed callback) override;
  void SetOnError(ErrorCallback callback) override;
  void SetGetSuccessDL(SuccessPredicate predicate) override;
  // Forgets every request flag.
  Engine::Coroutine Init() override;
  LoadProcessPtr Start(IJobEngine& engine, AccessLocationPtr url, AccessLocationPtr savePath,
                       const IMediaFileData& data) override;
  LoadProcessPtr StartMerge(IJobEngine& engine, LoadProcessPtr prerequisite, AccessLocationPtr primaryPartPath,
                            AccessLocationPtr secondaryPartPath, AccessLocationPtr savePath,
                            const IMediaFileData& data) override;
  // Drops the callbacks; checks still running end failed without calling anything.
  void Dispose() override;

  // The request flag of a file: none when unknown, false while running, true once installed.
  std::optional<bool> RequestFlag(const std::string& identifier) const;

  struct Request;
  struct Shared;

 private:
  LoadProcessPtr Enqueue(IJobEngine& engine, const IMediaFileData& data, std::shared_ptr<ILoadJobOf<FileInfo>> job);
  LoadProcessPtr Existing(IJobEngine& engine, const std::string& identifier) const;

  Platform m_platform;
  const GroupConfig& m_config;
  std::shared_ptr<Shared> m_Shared;
  std::unordered_map<std::string, std::shared_ptr<Request>> m_dlRequestDict;
};

}  // namespace Parvelin::Downloads::Media
