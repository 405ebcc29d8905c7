#pragma once
// The two forms of an album card, as the album screens and the album tables name them.

#include <cstdint>

#include "system/EnumTraits.h"

namespace Lumeva::Scripts::Album::AlbumConst {

// NORMAL: the card as obtained; RANKMAX: the evolved card.
FENLOW_ENUM(CardType, std::int32_t, NORMAL = 1, RANKMAX = 2);

}  // namespace Lumeva::Scripts::Album::AlbumConst
