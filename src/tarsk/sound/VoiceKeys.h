#pragma once
// Sound ids, cue sheets and cue names of every character's system and part voices.

#include <cstdint>
#include <string>

#include "tarsk/mst/story/SoundId.h"

namespace Tarsk {

template <std::uint32_t Category, const char* Prefix>
struct VoiceKeyFormat {
  static constexpr std::uint32_t CategoryId = Category;
  static std::uint32_t ToBaseId(std::uint32_t charaId) { return charaId + CategoryId; }
  static Sound::SoundId ToVoiceId(std::uint32_t charaId, std::uint32_t num) { return {ToBaseId(charaId), num}; }
  // "<PREFIX>_{charaId:d3}_{group:d3}".
  static std::string ToCueSheetName(std::uint32_t charaId, std::uint32_t groupNum);
  // "{id:d8}_{num:d4}".
  static std::string ToCueName(Sound::SoundId soundId);
};

inline constexpr char kSysVoicePrefix[] = "SYS";
inline constexpr char kPartVoicePrefix[] = "PART";

struct SysVoiceKey : VoiceKeyFormat<99000000u, kSysVoicePrefix> {
  // The system voice of `sysVoiceKey` for the character; (0, 0) for a key without a row.
  static Sound::SoundId GetVoiceId(std::uint32_t charaId, const std::string& sysVoiceKey);
};
struct PartVoiceKey : VoiceKeyFormat<98000000u, kPartVoicePrefix> {};

}  // namespace Tarsk
