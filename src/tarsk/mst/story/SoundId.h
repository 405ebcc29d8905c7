#pragma once
// The identity of one cue within one kind of sound: a cue id and a number within it.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace Tarsk::Sound {

struct SoundId {
  std::uint32_t Id = 0;
  std::uint32_t Num = 0;

  constexpr SoundId() = default;
  constexpr SoundId(std::uint32_t id, std::uint32_t num) : Id(id), Num(num) {}
  static constexpr SoundId Create(std::uint32_t id, std::uint32_t num) { return {id, num}; }
  // A cue named by its id alone: number 0.
  static constexpr SoundId Create(std::uint32_t id) { return {id, 0}; }

  friend constexpr bool operator==(const SoundId&, const SoundId&) = default;
  // (Id * 33) xor Num, wrapping.
  constexpr std::int32_t GetHashCode() const { return static_cast<std::int32_t>((Id * 33u) ^ Num); }
  // "Id:5,Num:0".
  std::string ToString() const { return "Id:" + std::to_string(Id) + ",Num:" + std::to_string(Num); }
};

}  // namespace Tarsk::Sound

template <>
struct std::hash<Tarsk::Sound::SoundId> {
  std::size_t operator()(const Tarsk::Sound::SoundId& id) const noexcept {
    return static_cast<std::size_t>(static_cast<std::uint32_t>(id.GetHashCode()));
  }
};
