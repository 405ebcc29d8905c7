#pragma once
// The job that merges a split file on an engine line: it waits for its prerequisite (the
// downloads of the parts), then runs a FileMergeRequest and completes with the merged file's
// information; a failed prerequisite fails it. Cancelling or disposing the job stops the worker and deletes what it wrote.

#include <memory>
#include <string>

#include "parvelin/downloads/LoadJob.h"
#include "parvelin/downloads/LoadStatus.h"
#include "parvelin/media/FileMergeRequest.h"

namespace Parvelin::Downloads {

class FileMergerJob final : public LoadJob<FileInfo> {
 public:
  FileMergerJob(LoadProcessPtr prerequisite, std::string identifier, AccessLocationPtr primaryPartPath,
                AccessLocationPtr secondaryPartPath, AccessLocationPtr outputLocation);
  ~FileMergerJob() override;

  const LoadProcessPtr Prerequisite;
  const AccessLocationPtr PrimaryPartPath;
  const AccessLocationPtr SecondaryPartPath;
  // The running request, or null.
  const FileMergeRequest* Source() const { return m_Source.get(); }

  static std::shared_ptr<FileMergerJob> GetFileMerge(LoadProcessPtr prerequisite, std::string identifier,
                                                     AccessLocationPtr primaryPartPath,
                                                     AccessLocationPtr secondaryPartPath,
                                                     AccessLocationPtr outputLocation);

 protected:
  const char* ClassName() const override { return "FileMergerJob"; }
  void DoRun() override;
  void DoDone() override;
  ResultCode DoError() override;
  void DoPreUpdate() override;
  void DoCancel() override;
  void DoDispose() override;
  float GetProgress() override { return m_Source ? m_Source->Progress() : 0.0f; }
  bool GetIsComplete() override { return m_Source && m_Source->IsDone(); }
  // A prerequisite that failed fails the merge before it starts.
  bool GetIsError() override {
    return (m_Source && m_Source->IsError()) || (!_started && Prerequisite && Prerequisite->IsError());
  }

 private:
  void Release();
  std::unique_ptr<FileMergeRequest> m_Source;
  bool _started = false;
};

}  // namespace Parvelin::Downloads
