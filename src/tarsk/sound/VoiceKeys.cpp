/*
 * Builds cue sheet and cue names from character and voice numbers, and finds a system voice id
 * through its key row.
 */
#include "tarsk/sound/VoiceKeys.h"

#include <cstdio>

#include "tarsk/mst/story/SoundKeyTables.h"

namespace Tarsk {

template <std::uint32_t C, const char* P>
std::string VoiceKeyFormat<C, P>::ToCueSheetName(std::uint32_t charaId, std::uint32_t groupNum) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%s_%03u_%03u", P, charaId, groupNum);
  return buf;
}

template <std::uint32_t C, const char* P>
std::string VoiceKeyFormat<C, P>::ToCueName(Sound::SoundId soundId) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%08u_%04u", soundId.Id, soundId.Num);
  return buf;
}

// The member bodies live in this source file, so each category and prefix pair needs its
// instantiation here, or callers elsewhere fail to link.
template struct VoiceKeyFormat<99000000u, kSysVoicePrefix>;
template struct VoiceKeyFormat<98000000u, kPartVoicePrefix>;

Sound::SoundId SysVoiceKey::GetVoiceId(std::uint32_t charaId, const std::string& sysVoiceKey) {
  auto row = SysVoiceKeyMstTable::Get(sysVoiceKey);
  if (!row) return {0, 0};
  return ToVoiceId(charaId, row->Num());
}

}  // namespace Tarsk
