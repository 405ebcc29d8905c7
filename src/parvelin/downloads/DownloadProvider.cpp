/*
 * Each request looks up the bundle's record, rules out the cases with no work to do, and then
 * either builds a job on the engine or waits for the job already held under the same identifier.
 * Jobs advance through the engine's update, and their outcome leaves through the public delegates.
 * The callbacks keep plain pointers to the provider, its engine and the record, so all of these
 * must outlive the processes handed out.
 */
#include "parvelin/downloads/DownloadProvider.h"

#include <filesystem>

#include "parvelin/downloads/LoadProcess.h"

namespace Parvelin::Downloads {

std::unique_ptr<DownloadProvider> DownloadProvider::Build(ILoadDatabase& loadDatabase, StorageDatabase& storageDatabase,
                                                          int lines) {
  return std::make_unique<DownloadProvider>(loadDatabase, storageDatabase, std::make_unique<MultiLineJobEngine>(lines),
                                            std::make_unique<WRJobCreator>());
}

// The lambdas read the delegates when the job fires, so a subscriber set after the job was created
// is still called.
void DownloadProvider::Hook(ILoadJob& job) {
  job.SetOnStart([this](ILoadJob*) { OnStartAny.Call(); });
  job.SetOnStop([this](ILoadJob*) { OnStopAny.Call(); });
}

LoadProcessPtr DownloadProvider::CacheOrDownload(const std::string& name) {
  auto* record = m_LoadDatabase.GetBundleData(name);
  if (record == nullptr) {
    Report(ParvelinResult::ClientError("Target Bundle Data is Not Found. == " + name));
    return SkipLoadProcess::Empty();
  }
  // The URL is tested for null before IsLocal. A record without a URL that is neither stored nor
  // in memory goes on to CreateDownloadJob, which reports it.
  if (record->IsOnMemory() || m_StorageDatabase.HasStorage(record->Cachable()) || (record->Url() && record->Url()->IsLocal()))
    return SkipLoadProcess::Empty();
  return CreateDownloadJob(*record);
}

LoadProcessPtr DownloadProvider::CreateDownloadJob(RuntimeBundleData& record) {
  // A second requester waits for the running download to end, then opens on its own or joins
  // the open that is pending by then.
  if (m_JobEngine->HasRequest(record.Identifier())) {
    // The wait captures the engine and a copy of the identifier, not the record, so its condition
    // does not depend on the record staying alive.
    auto* engine = m_JobEngine.get();
    return WaitLoadProcess::Wait([engine, id = record.Identifier()] { return !engine->HasRequest(id); });
  }
  auto local = m_StorageDatabase.GetSaveLocation(record.Cachable());
  if (!local || !record.Url()) {
    Report(ParvelinResult::ClientError("Refused bundle location: " + record.Identifier()));
    return SkipLoadProcess::Empty();
  }
  auto job = m_JobCreator->FileDL(*m_JobEngine, record.Identifier(), record.Url(), local, record.Cachable().PreviewSize);
  Hook(*job);
  auto* target = &record;
  return LoadProcess<FileInfo>::Create(
      job, [this, target](const FileInfo& file) { OnDownloaded.Call(target, file); },
      [this](ResultCode code) { Report(std::move(code)); });
}

// The flag silences the lookup failures, an unknown name or an absent file. An error from the open
// job itself is reported either way.
LoadProcessPtr DownloadProvider::LoadFile(const std::string& name, bool isErrorSuppression) {
  auto* record = m_LoadDatabase.GetBundleData(name);
  if (record == nullptr) {
    if (!isErrorSuppression) Report(ParvelinResult::ClientError("Target Bundle Data is Not Found. == " + name));
    return SkipLoadProcess::Empty();
  }
  if (record->IsOnMemory()) return SkipLoadProcess::Empty();
  return CreateLocalFileOpenJob(*record, isErrorSuppression);
}

LoadProcessPtr DownloadProvider::CreateLocalFileOpenJob(RuntimeBundleData& record, bool isErrorSuppression) {
  const std::string id = record.Identifier();
  if (m_JobEngine->HasRequest(id)) {
    auto* target = &record;
    auto* engine = m_JobEngine.get();
    // The end of this wait does not prove that the bundle is in memory, because a job that failed
    // or was cancelled ends it too.
    return WaitLoadProcess::Wait([target, engine, id] { return target->IsOnMemory() || !engine->HasRequest(id); });
  }
  AccessLocationPtr location;
  // A local URL is opened where it lies and skips the storage lookup and the file check below.
  if (record.Url() && record.Url()->IsLocal()) {
    location = record.Url()->ToAssetBundleAccessPoint();
  } else {
    location = m_StorageDatabase.GetSaveLocation(record.Cachable());
    std::error_code ec;
    // With the error_code overload a file system error counts as "no such file" instead of
    // throwing.
    if (!location || !std::filesystem::is_regular_file(location->FullPath(), ec)) {
      if (!isErrorSuppression)
        Report(ParvelinResult::ClientError("Open File is Not Found. == " + id + " for " +
                                           (location ? location->ToString() : std::string())));
      return SkipLoadProcess::Empty();
    }
  }
  auto job = m_JobCreator->OpenLocalBundle(*m_JobEngine, id, location, record.Cachable().Hash, record.Cachable().Crc);
  Hook(*job);
  auto* target = &record;
  return LoadProcess<Engine::Ref<Bundles::AssetBundle>>::Create(
      job, [target](const Engine::Ref<Bundles::AssetBundle>& bundle) { target->OnMemory(bundle.Get()); },
      [this](ResultCode code) { Report(std::move(code)); });
}

// The engine knows jobs by record identifier, so the name is translated first; an unknown name is
// simply not processing.
bool DownloadProvider::IsProcessing(const std::string& name) const {
  auto* record = m_LoadDatabase.GetBundleData(name);
  return record != nullptr && m_JobEngine->HasRequest(record->Identifier());
}

}  // namespace Parvelin::Downloads
