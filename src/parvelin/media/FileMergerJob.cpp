/*
 * Drives one FileMergeRequest through the hooks of LoadJob. DoRun builds the request, DoPreUpdate
 * starts it once the prerequisite has completed and steps it on later calls, and DoDone turns the
 * output path into the job's FileInfo. The flag _started separates waiting from merging; once it
 * is set, GetIsError no longer looks at the prerequisite. The destructor and DoDispose both drop
 * the request through Release.
 */
#include "parvelin/media/FileMergerJob.h"

#include "system/Exceptions.h"

namespace Parvelin::Downloads {

FileMergerJob::FileMergerJob(LoadProcessPtr prerequisite, std::string identifier, AccessLocationPtr primaryPartPath,
                             AccessLocationPtr secondaryPartPath, AccessLocationPtr outputLocation)
    : LoadJob<FileInfo>(std::move(identifier), std::move(outputLocation)),
      Prerequisite(std::move(prerequisite)),
      PrimaryPartPath(std::move(primaryPartPath)),
      SecondaryPartPath(std::move(secondaryPartPath)) {
  // Tested through Location() because the parameter has been moved from by now; DoRun and DoDone
  // dereference the location without a test of their own.
  if (!Location()) throw System::ArgumentNullException("A merge needs an output location.");
}

FileMergerJob::~FileMergerJob() { Release(); }

std::shared_ptr<FileMergerJob> FileMergerJob::GetFileMerge(LoadProcessPtr prerequisite, std::string identifier,
                                                           AccessLocationPtr primaryPartPath,
                                                           AccessLocationPtr secondaryPartPath,
                                                           AccessLocationPtr outputLocation) {
  return std::make_shared<FileMergerJob>(std::move(prerequisite), std::move(identifier), std::move(primaryPartPath),
                                         std::move(secondaryPartPath), std::move(outputLocation));
}

void FileMergerJob::DoRun() {
  // Running the job again drops the earlier request and waits for the prerequisite anew.
  Release();
  _started = false;
  m_Source = std::make_unique<FileMergeRequest>(PrimaryPartPath, SecondaryPartPath, Location()->FullPath());
}

void FileMergerJob::DoPreUpdate() {
  if (!m_Source) return;
  if (_started) {
    m_Source->Update();
  } else if (!Prerequisite || Prerequisite->IsCompleted()) {
    // Set before Start, so the job counts as started even when Start throws.
    _started = true;
    m_Source->Start();
  }
}

void FileMergerJob::DoDone() { m_Content = FileInfo::Of(m_Source ? m_Source->OutputPath : Location()->FullPath()); }

// Only asked when the job fails, also when Start or Update threw: never a success then.
ResultCode FileMergerJob::DoError() { return ParvelinResult::FileMergeError(PrimaryPartPath->FullPath()); }

// A cancelled merge stops writing at once instead of running to its end.
void FileMergerJob::DoCancel() {
  if (m_Source) m_Source->Abort();
}

void FileMergerJob::DoDispose() { Release(); }

void FileMergerJob::Release() { m_Source.reset(); }

}  // namespace Parvelin::Downloads
