// Split-file merge of a 64 MiB primary part beside a plain copy of the same file; the MD5
// check of a 100 MiB file beside OpenSSL's MD5 of the same bytes in memory (the figure of
// `openssl speed md5` for large blocks); parsing a binary bundle manifest of 10,000 bundles
// and 50,000 asset paths beside the AES decryption and inflate of the same bytes alone.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include <openssl/evp.h>

#include "parvelin/media/FileHash.h"
#include "crypto/Gzip.h"
#include "parvelin/media/SplitFile.h"
#include "tarsk/assets/ManifestCrypter.h"
#include "tarsk/assets/TarskManifestParser.h"

namespace {

namespace fs = std::filesystem;
using Parvelin::Downloads::SplitFile;

constexpr std::size_t kPrimarySize = std::size_t{64} << 20;

// Shared input of the copy and merge benchmarks. The constructor writes both parts into one temp
// folder, and the outputs "copy" and "merged" land there too, so the destructor's single
// remove_all clears everything.
struct Files {
  fs::path dir = fs::temp_directory_path() / "lumeva_bench_media";
  Files() {
    fs::create_directories(dir);
    std::vector<char> bytes(kPrimarySize);
    // The multiplier is odd, so the low byte runs through all 256 values before it repeats: 0,
    // 131, 6 (262 - 256), 137 and so on.
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 131);
    // The unnamed stream closes at the end of this statement, so the file is fully written before
    // a benchmark opens it.
    std::ofstream(dir / "primary", std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // The secondary part's length is whatever BlockCount gives for the primary's size; its content
    // is just the same byte pattern again.
    bytes.resize(static_cast<std::size_t>(SplitFile::BlockCount(kPrimarySize)));
    std::ofstream(dir / "secondary", std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  ~Files() {
    // The error_code overload reports a failed removal through ec; a throw from a destructor would
    // end the program.
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
};

Files& TheFiles() {
  // Built on the first call, before the caller's timed loop, and kept until exit. A run filtered
  // to other benchmarks never writes the 64 MiB.
  static Files files;
  return files;
}

void BM_PlainFileCopy(benchmark::State& state) {
  auto& f = TheFiles();
  for (auto _ : state) {
    // From the second iteration on the target exists, and without overwrite_existing copy_file
    // would throw.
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
  // Counts the primary's bytes only, as BM_PlainFileCopy does, so the two throughputs compare
  // directly.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kPrimarySize));
}
BENCHMARK(BM_SplitFileMerge)->Unit(benchmark::kMillisecond);

constexpr std::size_t kHashedSize = std::size_t{100} << 20;

// Holds the same content twice, on disk for FileHash and in memory for the plain MD5, so both hash
// identical bytes.
struct HashedFile {
  fs::path path = fs::temp_directory_path() / "lumeva_bench_media_md5";
  std::vector<unsigned char> bytes = std::vector<unsigned char>(kHashedSize);
  HashedFile() {
    // The added i >> 13 moves the pattern on by one every 8192 bytes: at i = 8192 the product's
    // low byte is 0 and the stored byte is 1. Neighbouring 8 KiB blocks therefore differ.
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

const std::vector<std::uint8_t>& BundleManifestFile() {
  static const std::vector<std::uint8_t> file = [] {
    TarskBundleSingleManifest manifest;
    for (int i = 0; i < 10000; ++i) {
      TarskBundleManifest r;
      r.m_identifier = "bundle/" + std::to_string(i);
      r.m_name = "ui/bundle_" + std::to_string(i);
      r.m_hash = Parvelin::Bundles::Hash128{0x1234u + static_cast<std::uint64_t>(i), 0x5678u}.ToString();
      // Unsigned arithmetic wraps at 2^32, so i = 2 gives 1013904226. The odd multiplier keeps the
      // values distinct for all bundles.
      r.m_crc = static_cast<std::uint32_t>(i) * 2654435761u;
      r.m_length = 100000 + i;
      // The dependencies form a ring: bundle 0 names bundle 1, and bundle 9999 wraps round to
      // bundle 0, so every name refers to an existing record.
      r.m_dependencies = {"bundle/" + std::to_string((i + 1) % 10000)};
      r.m_labels = {"home"};
      for (int a = 0; a < 5; ++a) r.m_assets.push_back("Assets/Bundles/" + std::to_string(i) + "/asset_" + std::to_string(a) + ".png");
      manifest.m_manifestCollection.push_back(std::move(r));
    }
    return Tarsk::Downloads::WriteManifest(Tarsk::Downloads::ManifestForm::Binary, manifest);
  }();
  return file;
}

void BM_ManifestDecryptInflateOnly(benchmark::State& state) {
  const auto& file = BundleManifestFile();
  for (auto _ : state) {
    // Undoes the layers in order, decryption first and then inflate. BM_ManifestParseBinary starts
    // from the same file, so the gap between the two times is roughly the cost of building the
    // records.
    auto plain = Cryptograph::Gzip::Decompress(ManifestCrypter::Deserialize(file));
    benchmark::DoNotOptimize(plain.data());
  }
}
BENCHMARK(BM_ManifestDecryptInflateOnly)->Unit(benchmark::kMillisecond);

// The parse ends with the records; freeing them (when a load database goes) is not timed.
void BM_ManifestParseBinary(benchmark::State& state) {
  const auto& file = BundleManifestFile();
  for (auto _ : state) {
    auto manifest = Tarsk::Downloads::ParseManifest<TarskBundleManifest>(Tarsk::Downloads::ManifestForm::Binary, file);
    benchmark::DoNotOptimize(manifest.m_manifestCollection.data());
    state.PauseTiming();
    // Emptied while the timer is paused; otherwise the destructor at the end of the loop body
    // would free all the records inside the timed part.
    manifest = {};
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ManifestParseBinary)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
