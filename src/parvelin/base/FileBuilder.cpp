#include "parvelin/base/FileBuilder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <iterator>

#include "crypto/Gzip.h"
#include "system/Exceptions.h"

namespace Parvelin {

const std::shared_ptr<const IFileConverter>& RawFileConverter::Default() {
  static const std::shared_ptr<const IFileConverter> converter = std::make_shared<RawFileConverter>();
  return converter;
}

Bytes CompressConverter::Serialize(Bytes bytes) const { return Cryptograph::Gzip::Compress(bytes); }

Bytes CompressConverter::Deserialize(Bytes bytes) const { return Cryptograph::Gzip::Decompress(bytes, m_MaxInflated); }

namespace detail {

Bytes ReadAllBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw System::IOException("Cannot read " + path.string());
  return Bytes{std::istreambuf_iterator<char>(in), {}};
}

namespace {

// Writes the bytes whole and flushes them to the device; false on any failure.
bool WriteSynced(const std::filesystem::path& temp, const Bytes& bytes) {
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  const std::uint8_t* at = bytes.data();
  std::size_t left = bytes.size();
  bool ok = true;
  while (ok && left > 0) {
    const ssize_t n = ::write(fd, at, left);
    if (n < 0 && errno == EINTR) continue;
    ok = n > 0;
    if (ok) {
      at += n;
      left -= static_cast<std::size_t>(n);
    }
  }
  ok = ok && ::fsync(fd) == 0;
  return ::close(fd) == 0 && ok;
}

// The rename itself reaches the device only with its folder.
void SyncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

void ReplaceFile(const std::filesystem::path& path, const Bytes& bytes,
                 const std::function<void(const std::filesystem::path& temp)>& beforeRename) {
  std::error_code ec;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  const std::filesystem::path temp = path.string() + ".tmp";
  // Synced before the rename: after a power cut the path holds the old bytes or all new ones,
  // never a file of the new length that was not yet written out.
  if (!WriteSynced(temp, bytes)) {
    std::filesystem::remove(temp, ec);
    throw System::IOException("Cannot write " + path.string());
  }
  if (beforeRename) beforeRename(temp);
  std::filesystem::rename(temp, path, ec);
  if (ec) {
    std::filesystem::remove(temp, ec);
    throw System::IOException("Cannot replace " + path.string());
  }
  SyncFolder(path.parent_path());
}

}  // namespace detail

}  // namespace Parvelin
