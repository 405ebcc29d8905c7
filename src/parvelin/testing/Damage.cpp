/*
 * Makes damaged copies of byte arrays, and DamageFile applies the same forms to a file by reading
 * it whole and writing the result over it.
 */
#include "parvelin/testing/Damage.h"

#include <fstream>
#include <iterator>
#include <random>

namespace Parvelin::Testing {

const char* DamageName(Damage damage) {
  switch (damage) {
    case Damage::Cut: return "cut";
    case Damage::Random: return "random";
    case Damage::Empty: return "empty";
  }
  // Reached only by a value outside the enum.
  return "?";
}

std::vector<std::uint8_t> Damaged(const std::vector<std::uint8_t>& bytes, Damage damage, std::uint32_t seed) {
  switch (damage) {
    // The half is rounded down: 5 bytes leave 2, and 1 byte leaves none.
    case Damage::Cut: return {bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(bytes.size() / 2)};
    case Damage::Random: {
      // The standard fixes this generator's sequence, so a seed gives the same bytes on every
      // platform.
      std::mt19937 random(seed);
      std::vector<std::uint8_t> out(bytes.size());
      for (auto& byte : out) byte = static_cast<std::uint8_t>(random());
      // Random bytes that happen to equal the file would damage nothing.
      if (!out.empty() && out == bytes) out[0] = static_cast<std::uint8_t>(out[0] ^ 0xff);
      return out;
    }
    case Damage::Empty: return {};
  }
  return {};
}

bool DamageFile(const std::filesystem::path& file, Damage damage, std::uint32_t seed) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
  // Everything is in memory by now; the reopening below truncates the file.
  in.close();
  const auto out = Damaged(bytes, damage, seed);
  std::ofstream file_out(file, std::ios::binary | std::ios::trunc);
  file_out.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
  return static_cast<bool>(file_out);
}

}  // namespace Parvelin::Testing
