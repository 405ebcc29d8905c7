#pragma once
// One merge of a split file. Start() (main thread) begins it: a local primary part is merged
// at once on a worker thread; any other (a file inside the package) is first copied to a
// temporary file under the temporary cache folder by a web request, and Update() starts the
// worker once the copy is done. The worker shares progress, completion, error and the abort
// flag with the main thread under the request's lock. Abort() stops the worker after the
// block it is writing; a stopped or failed merge leaves no output file behind.

#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "parvelin/downloads/AccessLocation.h"

namespace Engine {
class WebRequest;
}

namespace Parvelin::Downloads {

class FileMergeRequest {
 public:
  static constexpr std::size_t InputBufferSize = 65536;

  FileMergeRequest(const AccessLocationPtr& primaryPartPath, const AccessLocationPtr& secondaryPartPath,
                   std::string outputPath);
  // Aborts a running worker and waits for it; deletes the temporary copy.
  ~FileMergeRequest();
  FileMergeRequest(const FileMergeRequest&) = delete;
  FileMergeRequest& operator=(const FileMergeRequest&) = delete;

  const AccessLocationPtr PrimaryPartPath;    // URL form
  const AccessLocationPtr SecondaryPartPath;  // file-system form
  const std::string OutputPath;

  void Start();
  void Update();
  void Abort();
  // Stops the copy and deletes the temporary copy.
  void Clean();
  void Dispose();

  float Progress() const;
  bool IsDone() const;
  bool IsError() const;
  std::exception_ptr Error() const;
  // The temporary copy of the primary part, or empty.
  std::string PrimaryTempPath() const { return m_primaryTempPath; }

  // Waits (bounded) until a running merge worker has ended; returns at once when none runs
  // (tests and tools that pump frames).
  static void WaitForActivity(int timeoutMs);
  static std::size_t RunningWorkers();

 private:
  void StartWorker();
  // Worker body; `tempCopy` is deleted after a whole merge.
  void Merge(const std::string& tempCopy);
  void StopWorker();
  void Fail(std::exception_ptr error);

  mutable std::mutex m_lock;
  float m_progress = 0.0f;
  bool m_isDone = false;
  bool m_isError = false;
  std::exception_ptr m_error;
  bool _abort = false;

  std::shared_ptr<Engine::WebRequest> m_primaryRequest;
  std::string m_primaryTempPath;
  std::string m_primaryFilePath;
  std::string m_secondaryFilePath;
  std::thread m_worker;
};

}  // namespace Parvelin::Downloads
