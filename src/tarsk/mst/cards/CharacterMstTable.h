#pragma once
// Characters (members): names, profile texts, band category, main group and theme colours.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "tarsk/enums/BAND_CATEGORY.h"
#include "tarsk/masterdata/GameMstTable.h"

namespace Tarsk {

struct CharacterMst final : IGameMst {
  LUMEVA_MST_ROW(CharacterMst, "Tarsk.CharacterMst",
                 (std::uint32_t, Id, _id),
                 (std::string, Name, _name),
                 (std::string, NameRuby, _nameRuby),
                 (std::string, DetailText, _detailText),
                 (BAND_CATEGORY, Category, _category),
                 (std::uint32_t, SchoolGrade, _schoolGrade),
                 (std::uint32_t, CharaCategory, _charaCategory),
                 (std::uint32_t, MasterGroupId, _masterGroupId),
                 (std::string, SpriteName, _spriteName),
                 (std::int32_t, DisplayOrder, _displayOrder),
                 (std::string, Height, _height),
                 (std::string, BloodType, _bloodType),
                 (std::string, Birsday, _birsday),
                 (std::string, VoiceActor, _voiceActor),
                 (std::string, ImageColor, _imageColor),
                 (std::string, ImageColorDark, _imageColorDark),
                 (std::string, NameRichtextGacha, _nameRichtextGacha),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));

  // The theme colours from their hexadecimal texts (RRGGBB); opaque black when unreadable.
  Engine::Color LightColor() const;
  Engine::Color DarkColor() const;
};

class CharacterMstTable final : public GameMstTableBase<CharacterMstTable, CharacterMst, std::uint32_t> {
  LUMEVA_MST_TABLE(CharacterMstTable, "Mst/character");
  static std::uint32_t KeyOf(const CharacterMst& row) { return row.Id(); }
  // Hands the birthdays to the date conditions.
  static void LoadPostProcess();

  // The characters of a main group's band category whose release label is available, in
  // load order.
  static std::vector<RowPtr> GetMainGroupMembers();
  // The characters a small figure may show at random: available by release label and not of
  // the OTHER band category, in load order.
  static std::vector<RowPtr> GetFigureCharacters();
};

}  // namespace Tarsk
