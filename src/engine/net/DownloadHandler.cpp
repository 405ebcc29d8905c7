#include "engine/net/DownloadHandler.h"

#include <system_error>

namespace Engine {

bool DownloadHandlerBuffer::ReceiveData(const std::uint8_t* data, std::size_t size) {
  if (size > m_MaxBytes - m_Data.size()) {
    SetError("Response body exceeds " + std::to_string(m_MaxBytes) + " bytes");
    return false;
  }
  m_Data.insert(m_Data.end(), data, data + size);
  return true;
}

void DownloadHandlerBuffer::ReceiveContentLength(std::int64_t length) {
  if (length > 0 && static_cast<std::uint64_t>(length) <= m_MaxBytes) m_Data.reserve(static_cast<std::size_t>(length));
}

DownloadHandlerFile::~DownloadHandlerFile() {
  if (m_File != nullptr) std::fclose(m_File);
}

bool DownloadHandlerFile::Prepare() {
  std::error_code ec;
  if (m_Path.has_parent_path()) std::filesystem::create_directories(m_Path.parent_path(), ec);
  m_File = std::fopen(m_Path.c_str(), "wb");
  if (m_File == nullptr) {
    SetError("Cannot open " + m_Path.string() + " for writing");
    return false;
  }
  return true;
}

bool DownloadHandlerFile::ReceiveData(const std::uint8_t* data, std::size_t size) {
  if (m_File == nullptr) return false;
  if (std::fwrite(data, 1, size, m_File) != size) {
    SetError("Write error on " + m_Path.string());
    return false;
  }
  m_Written += size;
  return true;
}

void DownloadHandlerFile::DoFinish(bool succeeded) {
  bool closed = true;
  if (m_File != nullptr) {
    closed = std::fclose(m_File) == 0;
    m_File = nullptr;
  }
  if (!closed && succeeded) SetError("Write error on " + m_Path.string());
  if ((!succeeded || !closed) && removeFileOnAbort) {
    std::error_code ec;
    std::filesystem::remove(m_Path, ec);
  }
}

}  // namespace Engine
