/*
 * Numbers the kinds of reward from 1 to 24, with zero for none. RewardTypeExtensions groups these
 * values, and a new one counts as uncountable there until it is added to the IsCountable switch.
 */
#pragma once

#include <cstdint>

#include "system/EnumTraits.h"
#include "tarsk/enums/EnumComparer.h"

namespace Tarsk {

FENLOW_ENUM(REWARD_TYPE, std::int32_t,
            NONE = 0, GEM = 1, CARD = 2, ITEM = 3, POINT = 4, ORNAMENT = 5, COSTUME = 6, ORNAMENT_RELEASE = 7,
            TITLE = 8, MUSIC = 9, STAMP = 10, STAMINA = 11, EVENT_POINT_ICON = 12, MOVIE = 13,
            PRESET_FOREGROUND = 14, PRESET_BACKGROUND = 15, CHAT_ROOM = 16, CHAT_CHAPTER = 17, CHAT_STAMP = 18,
            CHAT_ATTACHMENT = 19, EVENT_POINT_SPIRIT = 20, ORNAMENT_LEVEL_UP = 21, EVENT_POINT_CANDY = 22,
            EVENT_POINT_PICK = 23, EVENT_POINT_COIN = 24);
using RewardTypeComparer = EnumComparer<REWARD_TYPE>;

}  // namespace Tarsk
