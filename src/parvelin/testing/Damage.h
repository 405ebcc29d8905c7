#pragma once
// The three ways a file kept on disk is found damaged: cut to half its length, its bytes
// replaced by random ones (the same length), or emptied. Tests damage a kept file this way and
// expect the client to notice and fetch or rebuild it; the fuzz seeds take the same forms.

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace Parvelin::Testing {

enum class Damage { Cut, Random, Empty };
inline constexpr std::array<Damage, 3> kDamages = {Damage::Cut, Damage::Random, Damage::Empty};

const char* DamageName(Damage damage);
// The damaged form of `bytes`; `seed` picks the random bytes.
std::vector<std::uint8_t> Damaged(const std::vector<std::uint8_t>& bytes, Damage damage, std::uint32_t seed = 1);
// Damages the file in place; false when it cannot be read or written.
bool DamageFile(const std::filesystem::path& file, Damage damage, std::uint32_t seed = 1);

}  // namespace Parvelin::Testing
