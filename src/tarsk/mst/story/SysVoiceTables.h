#pragma once
// System voice lines: the lines of a card's own voice set, and the lines of a character that
// serve its cards without lines of their own. Each names its occasion, the voice cue (id
// alone, number 0) and its words in two languages. Users filter Items; nobody looks a line up
// by its key.

#include <cstdint>
#include <string>
#include <tuple>

#include "tarsk/enums/SYSTEM_VOICE_TYPE.h"
#include "tarsk/masterdata/GameMstTable.h"

namespace Tarsk {

struct CardSysVoiceMst final : IGameMst {
  LUMEVA_MST_ROW(CardSysVoiceMst, "Tarsk.CardSysVoiceMst",
                 (std::uint32_t, Id, _id),
                 (std::uint32_t, Num, _num),
                 (std::uint32_t, MasterVoiceId, _masterVoiceId),
                 (SYSTEM_VOICE_TYPE, SystemVoiceType, _systemVoiceType),
                 (std::uint32_t, Value, _value),
                 (std::string, TextJa, _textJa),
                 (std::string, TextEn, _textEn),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));
};

class CardSysVoiceMstTable final
    : public GameMstTableBase<CardSysVoiceMstTable, CardSysVoiceMst, std::tuple<std::uint32_t, std::uint32_t>> {
  LUMEVA_MST_TABLE(CardSysVoiceMstTable, "Mst/card_sys_voice");
  static auto KeyOf(const CardSysVoiceMst& row) { return std::make_tuple(row.Id(), row.Num()); }
};

struct CharacterSysVoiceMst final : IGameMst {
  LUMEVA_MST_ROW(CharacterSysVoiceMst, "Tarsk.CharacterSysVoiceMst",
                 (std::uint32_t, Id, _id),
                 (std::uint32_t, Num, _num),
                 (std::uint32_t, MasterVoiceId, _masterVoiceId),
                 (std::uint32_t, MasterCharacterId, _masterCharacterId),
                 (SYSTEM_VOICE_TYPE, SystemVoiceType, _systemVoiceType),
                 (std::uint32_t, Value, _value),
                 (std::string, TextJa, _textJa),
                 (std::string, TextEn, _textEn),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));
};

class CharacterSysVoiceMstTable final
    : public GameMstTableBase<CharacterSysVoiceMstTable, CharacterSysVoiceMst, std::tuple<std::uint32_t, std::uint32_t>> {
  LUMEVA_MST_TABLE(CharacterSysVoiceMstTable, "Mst/character_sys_voice");
  static auto KeyOf(const CharacterSysVoiceMst& row) { return std::make_tuple(row.Id(), row.Num()); }
};

}  // namespace Tarsk
