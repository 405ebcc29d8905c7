#pragma once
// The album's constants, enumerations and the small operations every album screen and the
// album picture downloader share.

#include <cstdint>
#include <string>

#include "system/EnumTraits.h"
#include "tarsk/mst/cards/AlbumCardType.h"

namespace Tarsk {
struct AlbumUnitMMst;
}

namespace Lumeva::Scripts::Album::AlbumConst {

inline constexpr int GROUP_GRID_NUM = 9;
inline constexpr int GROUP_PAGER_NUM = 10;
inline constexpr std::uint32_t SERIES_NORMAL = 1;
inline constexpr std::uint32_t SERIES_OTHER = 99;
inline constexpr const char* ALBUM_ASSET_PATH = "BundleObjects/Album/Textures/";
inline constexpr const char* ALBUM_PERSISTENT_ASSET_PATH = "Album/";
inline constexpr const char* ALBUM_CARD_BG = "BundleObjects/Album/Textures/b_{0}_{1}_001";

FENLOW_ENUM(GroupId, std::int32_t, TRUV = 1, PLOMRE = 2, KORVENDA = 3, ULVENA = 4, COMMON = 99);
FENLOW_ENUM(CardRarity, std::int32_t, NORMAL = 1, RARE = 2, SR = 3, SSR = 4, UR = 5);
FENLOW_ENUM(CardAttribute, std::int32_t, SMILE = 1, PURE = 2, COOL = 3, ALL = 5, DEFAULT = 10);
FENLOW_ENUM(ViewType, std::int32_t, NONE = 0, GROUP = 1, LIST = 2, INFO = 3);
FENLOW_ENUM(AdditionalDlType, std::int32_t, GroupThumbnail = 0, CardThumbnail = 1, Card = 2);

// "GroupThumbnail", "CardThumbnail" or "Card"; empty for any other value.
std::string GetName(AdditionalDlType type);
// The asset path of the unit's card background: attribute word and rarity word.
std::string GetBgPath(const Tarsk::AlbumUnitMMst& unit);
// The unit belongs to a party card and every member of it is held in rank-max form.
bool HadBothPartyCard(const Tarsk::AlbumUnitMMst& unit);

}  // namespace Lumeva::Scripts::Album::AlbumConst
