// Decoding one master-data file of 10k rows (decrypt, inflate, row stream) beside raw
// inflate and raw AES-CBC of the same bytes, measured in the same run.

#include <benchmark/benchmark.h>
#include <openssl/evp.h>
#include <zlib.h>

#include <chrono>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "crypto/Crypter.h"
#include "crypto/Gzip.h"
#include "crypto/KeySettings.h"
#include "system/nrbf/Rows.h"

namespace Tarsk {

enum class REWARD_TYPE : std::int32_t { NONE = 0, ITEM = 1, CARD = 2, COIN = 3 };

// A row of typical shape: ids, two texts (one often repeated), an enumeration, numbers, a
// flag and a short id list.
struct BenchRewardMst {
  std::uint32_t _id = 0;
  std::string _name;
  std::string _description;
  REWARD_TYPE _rewardType = REWARD_TYPE::NONE;
  std::int32_t _amount = 0;
  float _rate = 0;
  bool _isLimited = false;
  std::vector<std::uint32_t> _itemIds;
  std::uint32_t _masterReleaseLabelId = 0;
  LUMEVA_NRBF_ROW(BenchRewardMst, "Tarsk.BenchRewardMst", _id, _name, _description, _rewardType, _amount, _rate,
                  _isLimited, _itemIds, _masterReleaseLabelId)
};

}  // namespace Tarsk

namespace {

namespace Nrbf = System::Serialization::Nrbf;
using Bytes = std::vector<std::uint8_t>;

constexpr int kRows = 10'000;

struct MasterFile {
  Bytes rowStream;
  Bytes gzip;
  Bytes container;
  unsigned char key[16];
};

const MasterFile& File() {
  static const MasterFile file = [] {
    std::vector<Tarsk::BenchRewardMst> rows(kRows);
    for (int i = 0; i < kRows; ++i) {
      auto& r = rows[static_cast<std::size_t>(i)];
      r._id = static_cast<std::uint32_t>(100000 + i);
      r._name = "Reward " + std::to_string(i) + " of the spring festival";
      r._description = "Exchange at the shop. Series " + std::to_string(i % 50);
      r._rewardType = static_cast<Tarsk::REWARD_TYPE>(i % 4);
      r._amount = (i * 37) % 1000;
      r._rate = static_cast<float>(i % 100) / 100.0f;
      r._isLimited = i % 7 == 0;
      r._itemIds = {static_cast<std::uint32_t>(i), static_cast<std::uint32_t>(i + 1), static_cast<std::uint32_t>(i * 3)};
      r._masterReleaseLabelId = static_cast<std::uint32_t>(i % 20);
    }
    MasterFile f;
    f.rowStream = Nrbf::WriteRows(rows);
    f.gzip = Cryptograph::Gzip::Compress(f.rowStream);
    const std::string pass = Encrypt::KeySettings::MasterDataPassPhrase();
    f.container = Cryptograph::Crypter::Encrypt(f.gzip, pass);
    PKCS5_PBKDF2_HMAC(pass.data(), static_cast<int>(pass.size()), f.container.data() + 16, 16, 1000, EVP_sha1(), 16, f.key);
    return f;
  }();
  return file;
}

void SetCounters(benchmark::State& state) {
  state.counters["file_bytes"] = static_cast<double>(File().container.size());
  state.counters["stream_bytes"] = static_cast<double>(File().rowStream.size());
}

// Raw zlib inflate of the gzip content into a buffer of the known size.
void RawInflate(const Bytes& gzip, Bytes& out) {
  z_stream s{};
  inflateInit2(&s, 15 + 16);
  s.next_in = const_cast<Bytef*>(gzip.data());
  s.avail_in = static_cast<uInt>(gzip.size());
  s.next_out = out.data();
  s.avail_out = static_cast<uInt>(out.size());
  const int code = inflate(&s, Z_FINISH);
  inflateEnd(&s);
  if (code != Z_STREAM_END) throw std::runtime_error("inflate failed");
}

// Raw AES-128-CBC decryption of the ciphertext with the already derived key.
void RawAesCbc(const MasterFile& f, Bytes& out) {
  EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
  const unsigned char* iv = f.container.data() + 36;
  const unsigned char* cipher = f.container.data() + 52;
  const int cipherSize = static_cast<int>(f.container.size() - 52);
  int n = 0;
  int last = 0;
  EVP_DecryptInit_ex(ctx, EVP_aes_128_cbc(), nullptr, f.key, iv);
  EVP_DecryptUpdate(ctx, out.data(), &n, cipher, cipherSize);
  const int ok = EVP_DecryptFinal_ex(ctx, out.data() + n, &last);
  EVP_CIPHER_CTX_free(ctx);
  if (ok != 1) throw std::runtime_error("decrypt failed");
}

// The target in one figure: decode, raw inflate and raw AES-CBC interleaved in every
// iteration, so load on the machine weighs on all three alike. Time is the decode's;
// "ratio" is decode time over the sum of the raw times (target: 3 or less). It runs first:
// the allocator's state after the other programs' patterns (freeing with the timer
// paused) adds page faults to every later decode.
void BM_DecodeOverRaw(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  const MasterFile& f = File();
  const std::string pass = Encrypt::KeySettings::MasterDataPassPhrase();
  Bytes plain(f.container.size());
  Bytes out(f.rowStream.size());
  double decode = 0;
  double raw = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    {
      const Bytes gzip = Cryptograph::Crypter::Decrypt(f.container, pass);
      const Bytes stream = Cryptograph::Gzip::Decompress(gzip);
      auto rows = Nrbf::ReadRows<Tarsk::BenchRewardMst>(stream);
      benchmark::DoNotOptimize(rows.data());
      const auto t1 = Clock::now();
      decode += std::chrono::duration<double>(t1 - t0).count();
      state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    }
    const auto t2 = Clock::now();
    RawAesCbc(f, plain);
    RawInflate(f.gzip, out);
    benchmark::DoNotOptimize(out.data());
    raw += std::chrono::duration<double>(Clock::now() - t2).count();
  }
  state.counters["ratio"] = raw > 0 ? decode / raw : 0;
  SetCounters(state);
}
BENCHMARK(BM_DecodeOverRaw)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_DecodeMasterFile(benchmark::State& state) {
  const MasterFile& f = File();
  const std::string pass = Encrypt::KeySettings::MasterDataPassPhrase();
  for (auto _ : state) {
    const Bytes gzip = Cryptograph::Crypter::Decrypt(f.container, pass);
    const Bytes stream = Cryptograph::Gzip::Decompress(gzip);
    auto rows = Nrbf::ReadRows<Tarsk::BenchRewardMst>(stream);
    if (rows.size() != kRows) state.SkipWithError("wrong row count");
    benchmark::DoNotOptimize(rows.data());
    // Freeing the rows is not part of decoding.
    state.PauseTiming();
    rows = {};
    state.ResumeTiming();
  }
  SetCounters(state);
}
BENCHMARK(BM_DecodeMasterFile)->Unit(benchmark::kMicrosecond);

void BM_RawInflate(benchmark::State& state) {
  const MasterFile& f = File();
  Bytes out(f.rowStream.size());
  for (auto _ : state) {
    RawInflate(f.gzip, out);
    benchmark::DoNotOptimize(out.data());
  }
  SetCounters(state);
}
BENCHMARK(BM_RawInflate)->Unit(benchmark::kMicrosecond);

void BM_RawAesCbc(benchmark::State& state) {
  const MasterFile& f = File();
  Bytes out(f.container.size());
  for (auto _ : state) {
    RawAesCbc(f, out);
    benchmark::DoNotOptimize(out.data());
  }
  SetCounters(state);
}
BENCHMARK(BM_RawAesCbc)->Unit(benchmark::kMicrosecond);

// The target's reference: raw inflate plus raw AES-CBC, one after the other.
void BM_RawInflatePlusAesCbc(benchmark::State& state) {
  const MasterFile& f = File();
  Bytes plain(f.container.size());
  Bytes out(f.rowStream.size());
  for (auto _ : state) {
    RawAesCbc(f, plain);
    RawInflate(f.gzip, out);
    benchmark::DoNotOptimize(out.data());
  }
  SetCounters(state);
}
BENCHMARK(BM_RawInflatePlusAesCbc)->Unit(benchmark::kMicrosecond);

// Parts of the decode, for where the time goes.
void BM_RowStreamOnly(benchmark::State& state) {
  const MasterFile& f = File();
  for (auto _ : state) {
    auto rows = Nrbf::ReadRows<Tarsk::BenchRewardMst>(f.rowStream);
    benchmark::DoNotOptimize(rows.data());
    state.PauseTiming();
    rows = {};
    state.ResumeTiming();
  }
  SetCounters(state);
}
BENCHMARK(BM_RowStreamOnly)->Unit(benchmark::kMicrosecond);

void BM_ContainerDecryptOnly(benchmark::State& state) {
  const MasterFile& f = File();
  const std::string pass = Encrypt::KeySettings::MasterDataPassPhrase();
  for (auto _ : state) {
    const Bytes gzip = Cryptograph::Crypter::Decrypt(f.container, pass);
    benchmark::DoNotOptimize(gzip.data());
  }
  SetCounters(state);
}
BENCHMARK(BM_ContainerDecryptOnly)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
