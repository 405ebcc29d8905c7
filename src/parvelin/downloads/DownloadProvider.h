#pragma once
// Turns a bundle name into a process: bring its file into storage (download unless cached,
// in memory or shipped in the package), or bring it into memory (open the stored file).
// A name with a queued or running job is not queued twice: a second request waits until that
// job is gone (a second open ends its wait early when the bundle is in memory), so merged
// requests never hang on an abandoned job.

#include <memory>
#include <string>

#include "parvelin/downloads/BundleRecords.h"
#include "parvelin/downloads/JobCreator.h"
#include "parvelin/downloads/StorageDatabase.h"

namespace Parvelin::Downloads {

class DownloadProvider {
 public:
  DownloadProvider(ILoadDatabase& loadDatabase, StorageDatabase& storageDatabase, std::unique_ptr<IJobEngine> engine,
                   std::unique_ptr<IJobCreator> creator)
      : m_StorageDatabase(storageDatabase), m_LoadDatabase(loadDatabase), m_JobEngine(std::move(engine)),
        m_JobCreator(std::move(creator)) {}
  // A provider with `lines` download lines and web jobs.
  static std::unique_ptr<DownloadProvider> Build(ILoadDatabase& loadDatabase, StorageDatabase& storageDatabase, int lines = 2);

  System::Action<ResultCode> OnDownloadError;
  System::Action<RuntimeBundleData*, const FileInfo&> OnDownloaded;
  System::Action<> OnStartAny;
  System::Action<> OnStopAny;

  void Init() { m_LoadDatabase.Clear(); }
  LoadProcessPtr CacheOrDownload(const std::string& name);
  LoadProcessPtr LoadFile(const std::string& name, bool isErrorSuppression);
  bool IsProcessing(const std::string& name) const;
  void DoUpdate() { m_JobEngine->Update(); }
  void Cancel() { m_JobEngine->Cancel(); }
  IJobEngine& JobEngine() { return *m_JobEngine; }

 private:
  LoadProcessPtr CreateDownloadJob(RuntimeBundleData& record);
  LoadProcessPtr CreateLocalFileOpenJob(RuntimeBundleData& record, bool isErrorSuppression);
  void Hook(ILoadJob& job);
  void Report(ResultCode code) { OnDownloadError.Call(std::move(code)); }

  StorageDatabase& m_StorageDatabase;
  ILoadDatabase& m_LoadDatabase;
  std::unique_ptr<IJobEngine> m_JobEngine;
  std::unique_ptr<IJobCreator> m_JobCreator;
};

}  // namespace Parvelin::Downloads
