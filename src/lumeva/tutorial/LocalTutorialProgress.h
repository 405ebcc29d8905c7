#pragma once
// The first-run tutorial's local progress: fine-grained, it drives the client (1 to 26 doing,
// 27 the main tutorial done, 28 done). The server keeps only the coarse TUTORIAL_PROGRESS.

#include <cstdint>

#include "system/EnumTraits.h"

namespace Tarsk {

FENLOW_ENUM(LOCAL_TUTORIAL_PROGRESS, std::int32_t,
            NONE = 0, ADV1 = 1, ADV1_END = 2, FAVORITE_GROUP_SELECT = 3, FAVORITE_GROUP_SELECT_END = 4, ADV2 = 5,
            ADV2_END = 6, FAVORITE_MEMBER_SELECT = 7, FAVORITE_MEMBER_SELECT_END = 8, TUTORIAL_GACHA_HOME = 9,
            TUTORIAL_GACHA = 10, TUTORIAL_GACHA_END = 11, LIVE_HOME = 12, LIVE_MUSIC_SELECT = 13, LIVE_START = 14,
            LIVE_PLAY = 15, LIVE_END = 16, ADV3 = 17, ADV3_END = 18, NAME_INPUT = 19, NAME_INPUT_END = 20, ADV4 = 21,
            ADV4_END = 22, CHAT = 23, CHAT_END = 24, HOME_INFO = 25, HOME_INFO_END = 26, FINISH = 27, DONE = 28);

}  // namespace Tarsk
