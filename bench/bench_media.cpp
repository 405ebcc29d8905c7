// Split-file merge of a 64 MiB primary part beside a plain copy of the same file; the MD5
// check of a 100 MiB file beside OpenSSL's MD5 of the same bytes in memory (the figure of
// `openssl speed md5` for large blocks).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include <openssl/evp.h>

#include "parvelin/media/FileHash.h"
#include "parvelin/media/SplitFile.h"

namespace {

namespace fs = std::filesystem;
using Parvelin::Downloads::SplitFile;

constexpr std::size_t kPrimarySize = std::size_t{64} << 20;

struct Files {
  fs::path dir = fs::temp_directory_path() / "lumeva_bench_media";
  Files() {
    fs::create_directories(dir);
    std::vector<char> bytes(kPrimarySize);
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 131);
    std::ofstream(dir / "primary", std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(SplitFile::BlockCount(kPrimarySize)));
    std::ofstream(dir / "secondary", std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  ~Files() {
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
};

Files& TheFiles() {
  static Files files;
  return files;
}

void BM_PlainFileCopy(benchmark::State& state) {
  auto& f = TheFiles();
  for (auto _ : state) {
    fs::copy_file(f.dir / "primary", f.dir / "copy", fs::copy_options::overwrite_existing);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kPrimarySize));
}
BENCHMARK(BM_PlainFileCopy)->Unit(benchmark::kMillisecond);

void BM_SplitFileMerge(benchmark::State& state) {
  auto& f = TheFiles();
  for (auto _ : state) {
    const bool whole = SplitFile::Merge(f.dir / "primary", f.dir / "secondary", f.dir / "merged", {});
    benchmark::DoNotOptimize(whole);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kPrimarySize));
}
BENCHMARK(BM_SplitFileMerge)->Unit(benchmark::kMillisecond);

constexpr std::size_t kHashedSize = std::size_t{100} << 20;

struct HashedFile {
  fs::path path = fs::temp_directory_path() / "lumeva_bench_media_md5";
  std::vector<unsigned char> bytes = std::vector<unsigned char>(kHashedSize);
  HashedFile() {
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<unsigned char>(i * 7 + (i >> 13));
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  ~HashedFile() {
    std::error_code ec;
    fs::remove(path, ec);
  }
};

HashedFile& TheHashedFile() {
  static HashedFile file;
  return file;
}

void BM_Md5InMemory(benchmark::State& state) {
  auto& f = TheHashedFile();
  unsigned char digest[16];
  unsigned int length = 0;
  for (auto _ : state) {
    EVP_Digest(f.bytes.data(), f.bytes.size(), digest, &length, EVP_md5(), nullptr);
    benchmark::DoNotOptimize(digest);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kHashedSize));
}
BENCHMARK(BM_Md5InMemory)->Unit(benchmark::kMillisecond);

void BM_FileHashCompute(benchmark::State& state) {
  auto& f = TheHashedFile();
  for (auto _ : state) {
    auto digest = Parvelin::Downloads::Media::FileHash::Compute(f.path);
    benchmark::DoNotOptimize(digest);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kHashedSize));
}
BENCHMARK(BM_FileHashCompute)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
