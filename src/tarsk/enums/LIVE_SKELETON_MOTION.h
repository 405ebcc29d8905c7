/*
 * Numbers the skeleton motions of a live in groups: playing and failing up to 6, inputs from 7 to
 * 10, results from 11 to 13, then COOP_DISCONNECT.
 */
#pragma once

#include <cstdint>

#include "system/EnumTraits.h"
#include "tarsk/enums/EnumComparer.h"

namespace Tarsk {

FENLOW_ENUM(LIVE_SKELETON_MOTION, std::int32_t,
            NONE = 0, PLAY_WEAK = 1, PLAY_STRONG = 2, JUMP = 3, WAIT = 4, FAILURE_START = 5, FAILURE_LOOP = 6,
            INPUT_SYNC = 7, INPUT_FLICK = 8, INPUT_LONG_PRESS = 9, INPUT_SKILL = 10, RESULT_CHANGE_COSTUME = 11,
            RESULT_WAIT = 12, RESULT_JUMP = 13, COOP_DISCONNECT = 14);
using LiveSkeletonMotionComparer = EnumComparer<LIVE_SKELETON_MOTION>;

}  // namespace Tarsk
