#pragma once
// Where a web request puts the response body: in memory (bytes and text) or straight into a
// file. A handler belongs to one request.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace Engine {

class DownloadHandler {
 public:
  DownloadHandler() = default;
  DownloadHandler(const DownloadHandler&) = delete;
  DownloadHandler& operator=(const DownloadHandler&) = delete;
  virtual ~DownloadHandler() = default;

  bool isDone() const { return m_IsDone; }
  // The failure that stopped the handler (a write error, a body over its limit); empty when none.
  const std::string& error() const { return m_Error; }

  // Called by the request: before the transfer, for each block of the body, and once at the
  // end (`succeeded` false after an abort or a failed transfer). ReceiveData returns false to
  // stop the transfer (the request then ends with a data-processing error).
  virtual bool Prepare() { return true; }
  virtual bool ReceiveData(const std::uint8_t* data, std::size_t size) = 0;
  virtual void ReceiveContentLength(std::int64_t) {}
  void Finish(bool succeeded) {
    if (m_IsDone) return;
    m_IsDone = true;
    DoFinish(succeeded);
  }

 protected:
  virtual void DoFinish(bool succeeded) {}
  void SetError(std::string error) { m_Error = std::move(error); }

 private:
  bool m_IsDone = false;
  std::string m_Error;
};

// Keeps the body in memory, up to `maxBytes` (a longer body fails the request).
class DownloadHandlerBuffer final : public DownloadHandler {
 public:
  static constexpr std::size_t DefaultMaxBytes = std::size_t{256} << 20;
  explicit DownloadHandlerBuffer(std::size_t maxBytes = DefaultMaxBytes) : m_MaxBytes(maxBytes) {}

  const std::vector<std::uint8_t>& data() const { return m_Data; }
  std::string text() const { return std::string(m_Data.begin(), m_Data.end()); }
  std::vector<std::uint8_t> TakeData() { return std::move(m_Data); }

  bool ReceiveData(const std::uint8_t* data, std::size_t size) override;
  void ReceiveContentLength(std::int64_t length) override;

 private:
  std::size_t m_MaxBytes;
  std::vector<std::uint8_t> m_Data;
};

// Writes the body to a temporary file of its own beside `path` (parent folders are created)
// and renames it over `path` once the body is complete, so `path` is never seen half written
// (a second download of the same file, or a reader checking it, meets the old file or the whole
// new one). A request that is aborted or fails removes its temporary file and leaves `path` as
// it was; with removeFileOnAbort cleared the partial body is kept at `path`.
class DownloadHandlerFile final : public DownloadHandler {
 public:
  explicit DownloadHandlerFile(std::filesystem::path path);
  ~DownloadHandlerFile() override;

  const std::filesystem::path& path() const { return m_Path; }
  bool removeFileOnAbort = true;
  std::uint64_t writtenBytes() const { return m_Written; }

  bool Prepare() override;
  bool ReceiveData(const std::uint8_t* data, std::size_t size) override;

 protected:
  void DoFinish(bool succeeded) override;

 private:
  std::filesystem::path m_Path;
  std::filesystem::path m_Temporary;
  std::FILE* m_File = nullptr;
  std::uint64_t m_Written = 0;
};

}  // namespace Engine
