/*
 * Joins the two parts of a split file on a worker thread while the main thread polls. Start either
 * launches the worker directly or begins a web copy of the primary part, in which case Update has
 * to be called until the copy is done. Merge reports through m_progress, m_isDone, m_isError and
 * m_error, all guarded by m_lock. A separate process-wide count, with its own lock, lets callers
 * wait for workers to end.
 */
#include "parvelin/media/FileMergeRequest.h"

#include <openssl/rand.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "engine/Application.h"
#include "engine/net/WebRequest.h"
#include "parvelin/media/SplitFile.h"
#include "system/Exceptions.h"

namespace Parvelin::Downloads {

namespace {

// A random GUID in its 36-character text form.
std::string NewGuidText() {
  unsigned char b[16];
  if (RAND_bytes(b, sizeof b) != 1) throw System::InvalidOperationException("No random bytes for a temporary name.");
  // Sets the version 4 and variant bits of a random GUID: 0xAB becomes 0x4B here, and 0xFF becomes
  // 0xBF in the next line.
  b[6] = static_cast<unsigned char>((b[6] & 0x0F) | 0x40);
  b[8] = static_cast<unsigned char>((b[8] & 0x3F) | 0x80);
  char text[37];
  std::snprintf(text, sizeof text, "%02x%02x%02x%02x-%02x%02x-%02x%02x-%02x%02x-%02x%02x%02x%02x%02x%02x", b[0], b[1],
                b[2], b[3], b[4], b[5], b[6], b[7], b[8], b[9], b[10], b[11], b[12], b[13], b[14], b[15]);
  return text;
}

// The running merge workers of the process, so that frame pumps can wait for them.
struct WorkerActivity {
  std::mutex lock;
  std::condition_variable ended;
  std::size_t running = 0;
  std::uint64_t finished = 0;
};
WorkerActivity& Activity() {
  static WorkerActivity activity;
  return activity;
}

// The error_code overload does not throw for a file that is missing or cannot be deleted.
void RemoveQuietly(const std::string& path) {
  if (path.empty()) return;
  std::error_code ec;
  std::filesystem::remove(path, ec);
}

// Throws rather than returning null, so a constructed request always has both locations.
AccessLocationPtr Form(const AccessLocationPtr& location, bool url) {
  if (!location) throw System::ArgumentNullException("A merge needs both parts.");
  auto form = url ? location->ToUrlAccessPoint() : location->ToFileSystemAccessPoint();
  if (!form) throw System::ArgumentException("A part of a merge has no such form: " + location->ToString());
  return form;
}

}  // namespace

FileMergeRequest::FileMergeRequest(const AccessLocationPtr& primaryPartPath, const AccessLocationPtr& secondaryPartPath,
                                   std::string outputPath)
    : PrimaryPartPath(Form(primaryPartPath, true)),
      SecondaryPartPath(Form(secondaryPartPath, false)),
      OutputPath(std::move(outputPath)) {}

FileMergeRequest::~FileMergeRequest() { Dispose(); }

void FileMergeRequest::Start() {
  // A joinable thread must not be assigned over, and the old worker reads the paths set below
  // without a lock. Stopping it also raises _abort, so the flags are reset only afterwards.
  StopWorker();
  Clean();
  {
    std::lock_guard lock(m_lock);
    m_progress = 0.0f;
    m_isDone = m_isError = _abort = false;
    m_error = nullptr;
  }
  m_secondaryFilePath = SecondaryPartPath->FullPath();
  if (PrimaryPartPath->IsLocalFile()) {
    const auto file = PrimaryPartPath->ToFileSystemAccessPoint();
    m_primaryFilePath = file ? file->FullPath() : PrimaryPartPath->FullPath();
    // m_primaryTempPath is empty after Clean, so the worker does not delete the local source file.
    StartWorker();
    return;
  }
  const auto folder = Engine::Application::temporaryCachePath();
  std::filesystem::create_directories(folder);
  m_primaryTempPath = m_primaryFilePath = (folder / NewGuidText()).string();
  m_primaryRequest = Engine::WebRequest::Get(PrimaryPartPath->FullPath());
  m_primaryRequest->SetDownloadHandler(std::make_unique<Engine::DownloadHandlerFile>(m_primaryTempPath));
  m_primaryRequest->SendWebRequest();
}

void FileMergeRequest::Update() {
  if (!m_primaryRequest || !m_primaryRequest->isDone()) return;
  // The copy's outcome is not judged here: a short copy gives a merged file that fails its hash.
  m_primaryRequest->Dispose();
  // Dropping the request makes later calls return early, so the worker starts once per copy.
  m_primaryRequest.reset();
  StartWorker();
}

// Only raises the flag. The worker sees it at its next progress callback and sets m_isError there;
// Error() stays null, unlike after an exception.
void FileMergeRequest::Abort() {
  std::lock_guard lock(m_lock);
  _abort = true;
}

void FileMergeRequest::Clean() {
  if (m_primaryRequest) {
    m_primaryRequest->Dispose();
    m_primaryRequest.reset();
  }
  RemoveQuietly(m_primaryTempPath);
  m_primaryTempPath.clear();
}

// The worker goes first because it may still be reading the temporary copy that Clean deletes.
void FileMergeRequest::Dispose() {
  StopWorker();
  Clean();
}

float FileMergeRequest::Progress() const {
  std::lock_guard lock(m_lock);
  return m_progress;
}
// Stays false after a failure or an abort, so a caller that polls must look at IsError as well.
bool FileMergeRequest::IsDone() const {
  std::lock_guard lock(m_lock);
  return m_isDone;
}
bool FileMergeRequest::IsError() const {
  std::lock_guard lock(m_lock);
  return m_isError;
}
std::exception_ptr FileMergeRequest::Error() const {
  std::lock_guard lock(m_lock);
  return m_error;
}

void FileMergeRequest::StartWorker() {
  auto& activity = Activity();
  {
    std::lock_guard lock(activity.lock);
    // Counted before the thread exists, so WaitForActivity cannot miss a worker that was just
    // started.
    ++activity.running;
  }
  // The path is copied because the main thread may change the member. Merge catches everything, so
  // the count below is always taken back.
  m_worker = std::thread([this, temp = m_primaryTempPath] {
    Merge(temp);
    auto& a = Activity();
    {
      std::lock_guard lock(a.lock);
      --a.running;
      ++a.finished;
    }
    a.ended.notify_all();
  });
}

void FileMergeRequest::WaitForActivity(int timeoutMs) {
  auto& activity = Activity();
  std::unique_lock lock(activity.lock);
  if (activity.running == 0) return;
  const auto seen = activity.finished;
  // Compares the finished count, so one ending worker is enough even while others run, and a
  // spurious wake-up does not end the wait.
  activity.ended.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return activity.finished != seen; });
}

std::size_t FileMergeRequest::RunningWorkers() {
  auto& activity = Activity();
  std::lock_guard lock(activity.lock);
  return activity.running;
}

void FileMergeRequest::StopWorker() {
  if (!m_worker.joinable()) return;
  Abort();
  // Must not be called with m_lock held: the worker takes that lock in its callback and the join
  // would never return.
  m_worker.join();
}

void FileMergeRequest::Fail(std::exception_ptr error) {
  std::lock_guard lock(m_lock);
  m_error = std::move(error);
  m_isError = true;
}

void FileMergeRequest::Merge(const std::string& tempCopy) {
  try {
    std::error_code ec;
    const auto size = std::filesystem::file_size(m_primaryFilePath, ec);
    // An unreadable size leaves the progress at 0 and avoids a division by zero. Otherwise 65536
    // bytes written for a primary part of 262144 give 0.25.
    const double length = ec ? 0.0 : static_cast<double>(size);
    const bool whole = SplitFile::Merge(m_primaryFilePath, m_secondaryFilePath, OutputPath, [&](std::int64_t written) {
      std::lock_guard lock(m_lock);
      if (length > 0) m_progress = static_cast<float>(static_cast<double>(written) / length);
      if (_abort) m_isError = true;
      return !_abort;
    });
    if (!whole) return;
    // Deleted before m_isDone is set, so whoever sees the merge done no longer has the copy on
    // disk in the normal case.
    RemoveQuietly(tempCopy);
    std::lock_guard lock(m_lock);
    m_isDone = true;
  } catch (...) {
    // An exception leaving the thread function would terminate the process, so it is stored for
    // Error() instead.
    Fail(std::current_exception());
  }
}

}  // namespace Parvelin::Downloads
