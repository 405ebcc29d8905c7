#pragma once
// Text keys for sounds: a sound key names a kind and a sound id, a voice key a voice's sound
// id. The system and part voice keys name lines that every character has; the sound system
// makes each character's entries from them (sound id character id + base, Num).

#include <cstdint>
#include <string>
#include <string_view>

#include "tarsk/enums/SOUND_TYPE.h"
#include "tarsk/masterdata/GameMstTable.h"
#include "tarsk/mst/story/SoundId.h"

// The members of a character-wide voice key row (system, part and chat voice keys).
#define TARSK_VOICE_LINE_KEY_MST_MEMBERS                                                          \
  (std::string, Key, _key), (std::uint32_t, Num, _num), (std::uint32_t, Group, _group),           \
      (std::string, Comment, _comment), (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId)

namespace Tarsk {

struct SoundKeyMst final : IGameMst {
  LUMEVA_MST_ROW(SoundKeyMst, "Tarsk.SoundKeyMst",
                 (std::string, Key, _key),
                 (SOUND_TYPE, SoundType, _soundType),
                 (std::uint32_t, MasterSoundId, _masterSoundId),
                 (std::uint32_t, MasterSoundNum, _masterSoundNum),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));

  // (MasterSoundId, MasterSoundNum) in the cue table of SoundType.
  ::Tarsk::Sound::SoundId SoundId() const { return {_masterSoundId, _masterSoundNum}; }
};

class SoundKeyMstTable final : public GameMstTableBase<SoundKeyMstTable, SoundKeyMst, std::string> {
  LUMEVA_MST_TABLE(SoundKeyMstTable, "Mst/sound_key");
  static std::string_view KeyOf(const SoundKeyMst& row) { return row.Key(); }
};

struct VoiceKeyMst final : IGameMst {
  LUMEVA_MST_ROW(VoiceKeyMst, "Tarsk.VoiceKeyMst",
                 (std::string, Key, _key),
                 (std::uint32_t, MasterVoiceId, _masterVoiceId),
                 (std::uint32_t, MasterVoiceNum, _masterVoiceNum),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));

  // (MasterVoiceId, MasterVoiceNum) in the voice cue table.
  ::Tarsk::Sound::SoundId VoiceId() const { return {_masterVoiceId, _masterVoiceNum}; }
};

class VoiceKeyMstTable final : public GameMstTableBase<VoiceKeyMstTable, VoiceKeyMst, std::string> {
  LUMEVA_MST_TABLE(VoiceKeyMstTable, "Mst/voice_key");
  static std::string_view KeyOf(const VoiceKeyMst& row) { return row.Key(); }
};

struct SysVoiceKeyMst final : IGameMst {
  LUMEVA_MST_ROW(SysVoiceKeyMst, "Tarsk.SysVoiceKeyMst", TARSK_VOICE_LINE_KEY_MST_MEMBERS);
};

class SysVoiceKeyMstTable final : public GameMstTableBase<SysVoiceKeyMstTable, SysVoiceKeyMst, std::string> {
  LUMEVA_MST_TABLE(SysVoiceKeyMstTable, "Mst/sys_voice_key");
  static std::string_view KeyOf(const SysVoiceKeyMst& row) { return row.Key(); }
};

struct PartVoiceKeyMst final : IGameMst {
  LUMEVA_MST_ROW(PartVoiceKeyMst, "Tarsk.PartVoiceKeyMst", TARSK_VOICE_LINE_KEY_MST_MEMBERS);
};

class PartVoiceKeyMstTable final : public GameMstTableBase<PartVoiceKeyMstTable, PartVoiceKeyMst, std::string> {
  LUMEVA_MST_TABLE(PartVoiceKeyMstTable, "Mst/part_voice_key");
  static std::string_view KeyOf(const PartVoiceKeyMst& row) { return row.Key(); }
};

}  // namespace Tarsk
