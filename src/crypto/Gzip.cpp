/*
 * Packs bytes into a gzip member and unpacks one or more members with zlib's streaming calls. Both
 * directions run a loop that hands zlib a window of input and output, then works out from the
 * leftover counts how far it got. The output vector grows when it is full, so a wrong size
 * estimate costs only extra passes. Decompress also checks the running total against the caller's
 * limit after each step.
 */
#include "crypto/Gzip.h"

#include <zlib.h>

#include <algorithm>
#include <climits>
#include <string>

#include "system/Exceptions.h"

namespace Cryptograph {
namespace {

// 15 selects the largest deflate window; adding 16 makes zlib write and expect a gzip wrapper
// instead of its own.
constexpr int GzipWindowBits = 15 + 16;
// zlib counts available bytes in a uInt, so larger buffers are handed over in portions of at most
// this size.
constexpr std::size_t MaxChunk = UINT_MAX;

// A deflate expands by at most about 1032:1, which bounds the size hint of a member trailer.
constexpr std::size_t MaxRatio = 1032;

// zlib leaves msg null for many codes, so the number stands in for the text.
std::string ZMessage(const z_stream& stream, int code) {
  if (stream.msg != nullptr) return stream.msg;
  return "zlib error " + std::to_string(code);
}

}  // namespace

std::vector<std::uint8_t> Gzip::Compress(std::span<const std::uint8_t> data) {
  z_stream stream{};
  if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GzipWindowBits, 8, Z_DEFAULT_STRATEGY) != Z_OK)
    throw System::InvalidOperationException("The gzip compressor could not be created.");
  // With room for the worst case the loop normally needs one pass. The size is never zero, so
  // doubling it always gains space.
  std::vector<std::uint8_t> out(deflateBound(&stream, static_cast<uLong>(data.size())) + 32);
  // Set only once, because deflate moves next_in forward itself; next_out is set again in each
  // pass since a resize may move the buffer.
  stream.next_in = const_cast<Bytef*>(data.data());
  std::size_t inLeft = data.size();
  std::size_t produced = 0;
  int code = Z_OK;
  while (code != Z_STREAM_END) {
    if (produced == out.size()) out.resize(out.size() * 2);
    const auto inChunk = std::min(inLeft, MaxChunk);
    const auto outChunk = std::min(out.size() - produced, MaxChunk);
    stream.avail_in = static_cast<uInt>(inChunk);
    stream.next_out = out.data() + produced;
    stream.avail_out = static_cast<uInt>(outChunk);
    // Z_FINISH is passed once the rest fits in one chunk. It stays in force on later passes,
    // because an inLeft of 0 still equals its chunk.
    code = deflate(&stream, inChunk == inLeft ? Z_FINISH : Z_NO_FLUSH);
    inLeft -= inChunk - stream.avail_in;
    produced += outChunk - stream.avail_out;
    if (code == Z_STREAM_ERROR) {
      deflateEnd(&stream);
      throw System::InvalidOperationException("The gzip compressor failed.");
    }
  }
  deflateEnd(&stream);
  out.resize(produced);
  return out;
}

std::vector<std::uint8_t> Gzip::Decompress(std::span<const std::uint8_t> data, std::size_t maxInflatedSize) {
  if (data.size() < 18) throw System::InvalidDataException("The gzip data is shorter than a gzip header and trailer.");

  // The trailer of the last member gives the inflated size modulo 2^32: a good first guess.
  std::size_t hint = static_cast<std::size_t>(data[data.size() - 4]) | static_cast<std::size_t>(data[data.size() - 3]) << 8 |
                     static_cast<std::size_t>(data[data.size() - 2]) << 16 | static_cast<std::size_t>(data[data.size() - 1]) << 24;
  // The trailer is input and may claim up to 4 GiB, so the limit and the possible expansion cap
  // it. With a trailer of 5000 and a limit of 4999 the buffer gets 5000 bytes, enough to see the
  // limit passed.
  hint = std::min({hint, maxInflatedSize, data.size() * MaxRatio}) + 1;
  std::vector<std::uint8_t> out(std::max<std::size_t>(hint, 256));

  z_stream stream{};
  if (inflateInit2(&stream, GzipWindowBits) != Z_OK)
    throw System::InvalidOperationException("The gzip decompressor could not be created.");
  // Releases the inflate state on every way out from here, including the throws in the loop.
  struct End {
    z_stream* s;
    ~End() { inflateEnd(s); }
  } end{&stream};

  std::size_t inPos = 0;
  std::size_t produced = 0;
  for (;;) {
    // The buffer grows to one byte past the limit at most: the check below stops there.
    if (produced == out.size()) out.resize(std::min(out.size() * 2, maxInflatedSize + 1));
    const auto inChunk = std::min(data.size() - inPos, MaxChunk);
    const auto outChunk = std::min(out.size() - produced, MaxChunk);
    stream.next_in = const_cast<Bytef*>(data.data() + inPos);
    stream.avail_in = static_cast<uInt>(inChunk);
    stream.next_out = out.data() + produced;
    stream.avail_out = static_cast<uInt>(outChunk);
    const int code = inflate(&stream, Z_NO_FLUSH);
    inPos += inChunk - stream.avail_in;
    produced += outChunk - stream.avail_out;
    // Tested before the end of a member is handled, so a complete member that is too large is
    // refused too.
    if (produced > maxInflatedSize)
      throw System::InvalidDataException("The gzip data inflates beyond the limit of " + std::to_string(maxInflatedSize) +
                                         " bytes.");
    if (code == Z_STREAM_END) {
      // produced is not reset between members, so the limit applies to their sum.
      if (inPos == data.size()) break;
      inflateReset(&stream);  // another member follows
      continue;
    }
    if (code == Z_NEED_DICT || code == Z_DATA_ERROR || code == Z_MEM_ERROR || code == Z_STREAM_ERROR)
      throw System::InvalidDataException("The gzip data is damaged: " + ZMessage(stream, code) + ".");
    // Z_OK or Z_BUF_ERROR: room left in the output means the input is used up.
    if (stream.avail_out > 0) {
      if (inPos == data.size()) throw System::InvalidDataException("The gzip data ends unexpectedly.");
      if (inChunk == stream.avail_in && outChunk == stream.avail_out)
        throw System::InvalidDataException("The gzip data is damaged: no progress.");
    }
  }
  out.resize(produced);
  return out;
}

}  // namespace Cryptograph
