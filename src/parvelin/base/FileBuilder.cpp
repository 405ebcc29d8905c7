#include "parvelin/base/FileBuilder.h"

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

void ReplaceFile(const std::filesystem::path& path, const Bytes& bytes,
                 const std::function<void(const std::filesystem::path& temp)>& beforeRename) {
  std::error_code ec;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  const std::filesystem::path temp = path.string() + ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
      std::filesystem::remove(temp, ec);
      throw System::IOException("Cannot write " + path.string());
    }
  }
  if (beforeRename) beforeRename(temp);
  std::filesystem::rename(temp, path, ec);
  if (ec) {
    std::filesystem::remove(temp, ec);
    throw System::IOException("Cannot replace " + path.string());
  }
}

}  // namespace detail

}  // namespace Parvelin
