// The album's pictures: reading and decoding a 256 x 256 ASTC picture (6 x 6 blocks) into a
// texture through the album's reader, beside libastcenc's raw decompression of the same blocks
// into a buffer made beforehand; and unpacking a password-protected series archive of 40
// thumbnails through the album's archive reader, beside a plain libzip read of the same file.
#include <benchmark/benchmark.h>
#include <astcenc.h>
#include <zip.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/Object.h"
#include "lumeva/album/files/AlbumArchive.h"
#include "lumeva/album/files/AstcEncoder.h"
#include "lumeva/album/AstcHeader.h"

namespace {

namespace fs = std::filesystem;
using Lumeva::Scripts::Album::AlbumArchive;
using Lumeva::Scripts::Album::AstcEncoder;
using Lumeva::Scripts::Album::AstcHeader;

// Fills a w x h picture row by row with an opaque repeating pattern. The seed shifts red by itself
// and blue by seven times itself, so pictures of different seeds differ: with seed 1, the pixel at
// x 2, y 3 gets red 2 * 3 + 1 = 7, green 15 and blue (2 ^ 3) + 7 = 8. The & 255 wraps larger
// values into a byte.
std::vector<Engine::Color32> BenchPicture(int w, int h, int seed) {
  std::vector<Engine::Color32> px(static_cast<std::size_t>(w * h));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      px[static_cast<std::size_t>(y * w + x)] = {static_cast<std::uint8_t>((x * 3 + seed) & 255), static_cast<std::uint8_t>((y * 5) & 255),
                                                 static_cast<std::uint8_t>(((x ^ y) + seed * 7) & 255), 255};
  return px;
}

// Encodes the picture on the first call and hands out the same bytes afterwards. Both decoding
// benchmarks fetch it before their loops, so the encoding stays out of the measured time and both
// decode identical blocks.
const std::vector<std::uint8_t>& Astc256() {
  static const auto file = AstcEncoder::Encode(BenchPicture(256, 256, 1), 256, 256, 6, 6, 10.0f);
  return file;
}

void BM_AlbumAstcReadAndDecode256(benchmark::State& state) {
  const auto& file = Astc256();
  for (auto _ : state) {
    Engine::Texture2D* texture = AstcHeader::GetTexture(file);
    benchmark::DoNotOptimize(texture);
    // Each round makes a texture of its own, so it is destroyed here rather than left to pile up.
    // The destruction is part of the measured time.
    Engine::Object::DestroyImmediate(texture);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_AlbumAstcReadAndDecode256)->Unit(benchmark::kMicrosecond);

void BM_AstcencRawDecompress256(benchmark::State& state) {
  const auto& file = Astc256();
  astcenc_config config{};
  // The 6 x 6 x 1 block size has to match the one given to the encoder in Astc256, because the
  // blocks themselves do not carry it.
  astcenc_config_init(ASTCENC_PRF_LDR, 6, 6, 1, ASTCENC_PRE_FASTEST, ASTCENC_FLG_DECOMPRESS_ONLY, &config);
  astcenc_context* context = nullptr;
  // The context is made for one thread, which is why the decompress call passes thread index 0.
  astcenc_context_alloc(&config, 1, &context);
  std::vector<std::uint8_t> pixels(256 * 256 * 4);
  // astcenc takes one pointer per depth slice. This flat picture has a single slice, which points
  // into pixels, so the vector must neither be resized nor go away while image is in use.
  void* slices[1] = {pixels.data()};
  astcenc_image image{256, 256, 1, ASTCENC_TYPE_U8, slices};
  const astcenc_swizzle swizzle{ASTCENC_SWZ_R, ASTCENC_SWZ_G, ASTCENC_SWZ_B, ASTCENC_SWZ_A};
  for (auto _ : state) {
    // The first 16 bytes are the ASTC file header, and astcenc wants only the blocks after it. A
    // side of 256 pixels needs 43 blocks of 6, so 43 * 43 blocks of 16 bytes follow, 29584 bytes
    // in all.
    astcenc_decompress_image(context, file.data() + 16, file.size() - 16, &image, &swizzle, 0);
    astcenc_decompress_reset(context);
    benchmark::DoNotOptimize(pixels.data());
  }
  astcenc_context_free(context);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_AstcencRawDecompress256)->Unit(benchmark::kMicrosecond);

// Writes the archive to the temporary folder on construction and removes it on destruction. The
// process id in the name keeps two runs at the same time from overwriting each other's file.
struct BenchSeries {
  fs::path path = fs::temp_directory_path() / ("lumeva-bench-album-" + std::to_string(::getpid()) + ".zip");
  std::string password = "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef";
  // Owns the bytes that the zip sources point at. libzip reads them only when the archive is
  // closed, so they must stay unchanged until zip_close returns.
  std::vector<std::vector<std::uint8_t>> payloads;
  BenchSeries() {
    int code = 0;
    zip_t* archive = zip_open(path.string().c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    for (int i = 0; i < 40; ++i) payloads.push_back(AstcEncoder::Encode(BenchPicture(150, 200, i), 150, 200, 6, 6, 0.0f));
    for (int i = 0; i < 40; ++i) {
      // The final 0 tells libzip not to free the buffer, which still belongs to payloads.
      zip_source_t* source = zip_source_buffer(archive, payloads[static_cast<std::size_t>(i)].data(), payloads[static_cast<std::size_t>(i)].size(), 0);
      const zip_int64_t index = zip_file_add(archive, ("album_thumb_" + std::to_string(i) + ".astc").c_str(), source, 0);
      // Encryption is set entry by entry, using the index that zip_file_add returned.
      zip_file_set_encryption(archive, static_cast<zip_uint64_t>(index), ZIP_EM_AES_256, password.c_str());
    }
    // The entries are compressed, encrypted and written to disk here, not in the loop above.
    zip_close(archive);
  }
  ~BenchSeries() {
    // With an error_code, remove reports a failure instead of throwing out of the destructor.
    std::error_code error;
    fs::remove(path, error);
  }
};

// Builds the archive on first use and shares it between both unzip benchmarks. They call this
// before their loops, so neither one times the writing.
BenchSeries& Series() {
  static BenchSeries series;
  return series;
}

void BM_AlbumUnzipSeries40(benchmark::State& state) {
  auto& series = Series();
  for (auto _ : state) {
    auto entries = AlbumArchive::Unpack(series.path, series.password);
    if (!entries || entries->size() != 40) state.SkipWithError("the series did not unpack");
    benchmark::DoNotOptimize(entries);
  }
  // Counts thumbnails, not archives, so the rate compares directly with the libzip baseline.
  state.SetItemsProcessed(state.iterations() * 40);
}
BENCHMARK(BM_AlbumUnzipSeries40)->Unit(benchmark::kMillisecond);

void BM_LibzipPlainRead40(benchmark::State& state) {
  auto& series = Series();
  for (auto _ : state) {
    int code = 0;
    zip_t* archive = zip_open(series.path.string().c_str(), ZIP_RDONLY, &code);
    // Must come before the entries are opened, since zip_fopen_index uses this default password to
    // decrypt them.
    zip_set_default_password(archive, series.password.c_str());
    std::vector<std::vector<std::uint8_t>> out;
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
      zip_stat_t stat;
      zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &stat);
      // stat.size is the uncompressed size, so the buffer has room for the whole entry in one
      // read.
      std::vector<std::uint8_t> bytes(stat.size);
      zip_file_t* file = zip_fopen_index(archive, static_cast<zip_uint64_t>(i), 0);
      zip_fread(file, bytes.data(), bytes.size());
      zip_fclose(file);
      out.push_back(std::move(bytes));
    }
    // Nothing was changed, so the archive is released without writing anything back.
    zip_discard(archive);
    benchmark::DoNotOptimize(out);
  }
  state.SetItemsProcessed(state.iterations() * 40);
}
BENCHMARK(BM_LibzipPlainRead40)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
