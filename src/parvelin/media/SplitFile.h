#pragma once
// The merged form of a file delivered in two parts: the primary part cut into blocks of
// 1023 bytes (the last may be shorter), each block followed by the next byte of the
// secondary part. Secondary bytes beyond the block count are not used.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

namespace Parvelin::Downloads {

struct SplitFile {
  static constexpr std::int64_t BlockSize = 1023;

  static constexpr std::int64_t BlockCount(std::int64_t primaryLength) {
    return (primaryLength + BlockSize - 1) / BlockSize;
  }
  static constexpr std::int64_t MergedLength(std::int64_t primaryLength) {
    return primaryLength + BlockCount(primaryLength);
  }

  // Called after each block with the bytes written so far; returning false stops the merge.
  using BlockCallback = std::function<bool(std::int64_t written)>;

  // Merges the two part files into `output`. The bytes go to a temporary file beside it that
  // is renamed over `output` only when the merge is whole, so a stopped or failed merge leaves
  // no output of its own. Returns false when `onBlock` stopped it; throws System::IOException
  // when a part cannot be read, the secondary part is too short or the output cannot be written.
  static bool Merge(const std::filesystem::path& primary, const std::filesystem::path& secondary,
                    const std::filesystem::path& output, const BlockCallback& onBlock);

  // The two parts whose merge is `whole` (for content tools). Throws System::ArgumentException
  // for a length no merge gives (one past a multiple of 1024).
  static void Split(const std::vector<std::uint8_t>& whole, std::vector<std::uint8_t>& primary,
                    std::vector<std::uint8_t>& secondary);
};

}  // namespace Parvelin::Downloads
