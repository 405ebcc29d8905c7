/*
 * Streams two part files into one merged file, and cuts merged bytes in memory back into their
 * parts. Merge works through a temporary file and renames it only after a close without error. The
 * holder types close the files and remove the temporary one when an exception or a stop leaves
 * early.
 */
#include "parvelin/media/SplitFile.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>
#include <memory>
#include <string>
#include <system_error>

#include "system/Exceptions.h"

namespace Parvelin::Downloads {

namespace {

constexpr std::size_t kStreamBuffer = std::size_t{1} << 20;

struct FileCloser {
  // The result of fclose is lost here, so Merge closes its output by hand on the way to success.
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

File Open(const std::filesystem::path& path, const char* mode) {
  File file(std::fopen(path.c_str(), mode));
  if (!file) throw System::IOException("Can't open " + path.string());
  // The buffer size has to be set before the first read or write on the stream.
  std::setvbuf(file.get(), nullptr, _IOFBF, kStreamBuffer);
  return file;
}

// Removes the temporary output unless released.
struct TempFile {
  std::filesystem::path path;
  bool keep = false;
  ~TempFile() {
    if (!keep) {
      std::error_code ec;
      std::filesystem::remove(path, ec);
    }
  }
};

}  // namespace

bool SplitFile::Merge(const std::filesystem::path& primary, const std::filesystem::path& secondary,
                      const std::filesystem::path& output, const BlockCallback& onBlock) {
  File in = Open(primary, "rb");
  File extra = Open(secondary, "rb");
  // Declared before the output stream, so on an exception the stream is closed first and the file
  // removed after.
  TempFile temp{output.string() + ".merging"};
  std::int64_t written = 0;
  {
    File out = Open(temp.path, "wb");
    // Blocks are read and written in runs of kRun; the callback still sees every block.
    constexpr std::size_t kRun = 256;
    // Inside this block the name output means the buffer; the rename below uses the path parameter
    // again.
    std::vector<char> input(kRun * BlockSize), output(kRun * (BlockSize + 1));
    char extraBytes[kRun];
    for (;;) {
      const std::size_t n = std::fread(input.data(), 1, input.size(), in.get());
      if (n == 0) break;
      // Rounds up: 1024 bytes read give 2 blocks, the second with 1 byte. A full run divides
      // evenly, so only the last run can hold a short block.
      const std::size_t blocks = (n + BlockSize - 1) / BlockSize;
      if (std::fread(extraBytes, 1, blocks, extra.get()) != blocks)
        throw System::IOException("The secondary part " + secondary.string() + " is too short");
      std::size_t at = 0;
      bool stopped = false;
      for (std::size_t b = 0; b < blocks && !stopped; ++b) {
        const std::size_t from = b * BlockSize, len = std::min<std::size_t>(BlockSize, n - from);
        std::memcpy(output.data() + at, input.data() + from, len);
        output[at + len] = extraBytes[b];
        at += len + 1;
        written += static_cast<std::int64_t>(len) + 1;
        // The count includes bytes still in the buffer, so it can be ahead of the file by up to
        // one run.
        stopped = onBlock && !onBlock(written);
      }
      if (std::fwrite(output.data(), 1, at, out.get()) != at) throw System::IOException("Can't write " + temp.path.string());
      if (stopped) return false;
      if (n < input.size()) break;
    }
    // A short read looks the same at the end of the file and on a failure; only ferror tells them
    // apart.
    if (std::ferror(in.get())) throw System::IOException("Can't read " + primary.string());
    // Closing flushes the last bytes, so a write error may show up only here. The release prevents
    // a second close.
    if (std::fclose(out.release()) != 0) throw System::IOException("Can't write " + temp.path.string());
  }
  std::error_code ec;
  std::filesystem::rename(temp.path, output, ec);
  if (ec) throw System::IOException("Can't write " + output.string() + ": " + ec.message());
  temp.keep = true;
  return true;
}

void SplitFile::Split(const std::vector<std::uint8_t>& whole, std::vector<std::uint8_t>& primary,
                      std::vector<std::uint8_t>& secondary) {
  constexpr std::size_t chunk = BlockSize + 1;
  // A remainder of 1, as with 1025 bytes, would leave a last block with a secondary byte but no
  // primary bytes.
  if (whole.size() % chunk == 1) throw System::ArgumentException("A file of this length has no split form.");
  primary.clear();
  secondary.clear();
  primary.reserve(whole.size());
  for (std::size_t i = 0; i < whole.size(); i += chunk) {
    // For 1026 bytes the second block starts at 1024 and last is 1025, leaving 1 primary byte and
    // 1 secondary byte.
    const std::size_t last = std::min(whole.size(), i + chunk) - 1;  // the block's secondary byte
    primary.insert(primary.end(), whole.begin() + static_cast<std::ptrdiff_t>(i),
                   whole.begin() + static_cast<std::ptrdiff_t>(last));
    secondary.push_back(whole[last]);
  }
}

}  // namespace Parvelin::Downloads
