/*
 * Stores a response body block by block, in a bounded vector or in a temporary file that a rename
 * turns into the target. For files, Prepare opens the temporary, ReceiveData appends to it, and
 * DoFinish closes it and either renames or removes it.
 */
#include "engine/net/DownloadHandler.h"

#include <atomic>
#include <cstdint>
#include <string>
#include <system_error>

namespace Engine {

bool DownloadHandlerBuffer::ReceiveData(const std::uint8_t* data, std::size_t size) {
  // The held bytes never exceed the limit, so this subtraction cannot wrap, whereas adding the
  // sizes could. With a limit of 10 and 8 held, 2 more fit and 3 are refused.
  if (size > m_MaxBytes - m_Data.size()) {
    SetError("Response body exceeds " + std::to_string(m_MaxBytes) + " bytes");
    return false;
  }
  m_Data.insert(m_Data.end(), data, data + size);
  return true;
}

void DownloadHandlerBuffer::ReceiveContentLength(std::int64_t length) {
  // The length is only a hint for reserving; ReceiveData still counts what really arrives.
  if (length > 0 && static_cast<std::uint64_t>(length) <= m_MaxBytes) m_Data.reserve(static_cast<std::size_t>(length));
}

namespace {
// A name of its own for each download's temporary file, beside the file it becomes.
std::filesystem::path TemporaryBeside(const std::filesystem::path& path) {
  static std::atomic<std::uint64_t> next{0};
  std::filesystem::path temporary = path;
  // The first download of a/b.zip gets a/b.zip.1.part, in the same folder as its target.
  temporary += "." + std::to_string(++next) + ".part";
  return temporary;
}
}  // namespace

DownloadHandlerFile::DownloadHandlerFile(std::filesystem::path path) : m_Path(std::move(path)), m_Temporary(TemporaryBeside(m_Path)) {}

DownloadHandlerFile::~DownloadHandlerFile() {
  // Dropped before the request finished: the part written so far goes.
  if (m_File != nullptr) {
    std::fclose(m_File);
    std::error_code ec;
    std::filesystem::remove(m_Temporary, ec);
  }
}

bool DownloadHandlerFile::Prepare() {
  std::error_code ec;
  if (m_Path.has_parent_path()) std::filesystem::create_directories(m_Path.parent_path(), ec);
  m_File = std::fopen(m_Temporary.c_str(), "wb");
  if (m_File == nullptr) {
    SetError("Cannot open " + m_Temporary.string() + " for writing");
    return false;
  }
  return true;
}

bool DownloadHandlerFile::ReceiveData(const std::uint8_t* data, std::size_t size) {
  if (m_File == nullptr) return false;
  if (std::fwrite(data, 1, size, m_File) != size) {
    SetError("Write error on " + m_Temporary.string());
    return false;
  }
  m_Written += size;
  return true;
}

void DownloadHandlerFile::DoFinish(bool succeeded) {
  if (m_File == nullptr) return;
  // fclose writes out what is still buffered, so its failure counts as a write error even when
  // each fwrite succeeded.
  const bool closed = std::fclose(m_File) == 0;
  m_File = nullptr;
  std::error_code ec;
  if (succeeded && closed) {
    std::filesystem::rename(m_Temporary, m_Path, ec);
    if (!ec) return;
    SetError("Cannot move " + m_Temporary.string() + " to " + m_Path.string() + ": " + ec.message());
  } else if (succeeded) {
    SetError("Write error on " + m_Temporary.string());
  } else if (!removeFileOnAbort) {
    std::filesystem::rename(m_Temporary, m_Path, ec);
    if (!ec) return;
  }
  std::filesystem::remove(m_Temporary, ec);
}

}  // namespace Engine
