#pragma once
// The playable cues, one table per kind of sound (BGM, sound effects, voices), each row under
// its sound id (id, num). Other tables and scripts that name a cue by its id alone mean the
// row with number 0.

#include <cstdint>
#include <string>
#include <tuple>

#include "tarsk/masterdata/GameMstTable.h"
#include "tarsk/mst/story/ISoundMst.h"

// The body of a cue row class `Self` of the kind `Kind` (a SOUND_TYPE member).
#define TARSK_SOUND_CUE_MST(Self, Kind)                                                                     \
  LUMEVA_MST_ROW(Self, "Tarsk." #Self,                                                                      \
                 (std::uint32_t, Id, _id),                                                                  \
                 (std::uint32_t, Num, _num),                                                                \
                 (std::string, CueSheetName, _cueSheetName),                                                \
                 (std::string, CueName, _cueName),                                                          \
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));                             \
  ::Tarsk::Sound::SoundId SoundId() const override { return {_id, _num}; }                                  \
  ::Tarsk::SOUND_TYPE Type() const override { return ::Tarsk::SOUND_TYPE::Kind; }                           \
  bool IsAppend() const override { return false; }                                                          \
  static_assert(true, "")

namespace Tarsk {

struct BgmMst final : IGameMst, Sound::ISoundMst {
  TARSK_SOUND_CUE_MST(BgmMst, BGM);
};
class BgmMstTable final : public GameMstTableBase<BgmMstTable, BgmMst, std::tuple<std::uint32_t, std::uint32_t>> {
  LUMEVA_MST_TABLE(BgmMstTable, "Mst/bgm");
  static auto KeyOf(const BgmMst& row) { return std::make_tuple(row.Id(), row.Num()); }
};

struct SeMst final : IGameMst, Sound::ISoundMst {
  TARSK_SOUND_CUE_MST(SeMst, SE);
};
class SeMstTable final : public GameMstTableBase<SeMstTable, SeMst, std::tuple<std::uint32_t, std::uint32_t>> {
  LUMEVA_MST_TABLE(SeMstTable, "Mst/se");
  static auto KeyOf(const SeMst& row) { return std::make_tuple(row.Id(), row.Num()); }
};

struct VoiceMst final : IGameMst, Sound::ISoundMst {
  TARSK_SOUND_CUE_MST(VoiceMst, VOICE);
};
class VoiceMstTable final : public GameMstTableBase<VoiceMstTable, VoiceMst, std::tuple<std::uint32_t, std::uint32_t>> {
  LUMEVA_MST_TABLE(VoiceMstTable, "Mst/voice");
  static auto KeyOf(const VoiceMst& row) { return std::make_tuple(row.Id(), row.Num()); }
};

}  // namespace Tarsk
