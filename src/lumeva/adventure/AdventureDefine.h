#pragma once
// The vocabulary of adventure scripts: the commands a script line names, the value words its
// columns use, the reserved words and the folder the scripts lie in.

#include <cstdint>
#include <string_view>

#include "system/EnumTraits.h"

namespace Tarsk {

// The faces of a story character; also the motions a script asks for.
FENLOW_ENUM(FaceType, std::int32_t, NORMAL = 0, SMILE = 1, SURPRISE = 2, SAD = 3, ANGRY = 4, OTHER1 = 5, OTHER2 = 6,
            OTHER3 = 7);

}  // namespace Tarsk

namespace Tarsk::Scenes::Adventure {

FENLOW_ENUM(CommandType, std::int32_t, ShowCharacter = 0, ShowBackground = 1, ShowStill = 2, ShowMovie = 3,
            ResetBgLayer = 4, PlayColorFade = 5, PlayDark = 6, PlayTelop = 7, PlayFlash = 8, Wait = 9,
            ScreenReset = 10, Talk = 11, TalkHide = 12, PlayBgm = 13, PlaySe = 14, ShowLocation = 15,
            MoveCharacter = 16, PlayCharacterMotion = 17, ShakeScreen = 18, ShakeCharacter = 19, ShakeTalkWindow = 20,
            MorphingCharacter = 21, ScaleBackground = 22, MoveBackground = 23, ShowTitle = 24, ShowFilter = 25,
            PlayCharacterFacial = 26, TutorialNameInput = 27);

namespace AdventureDefine {

inline constexpr std::string_view SCRIPT_ROOT = "BundleObjects/Adventure/Scenario/";
// In place of an id or name: clear what the command shows.
inline constexpr std::string_view RESET = "RESET";
// PlayBgm and PlaySe: stop the sound.
inline constexpr std::string_view STOP = "STOP";
// A talk text holding it goes on without clearing the message on screen.
inline constexpr std::string_view CONTINUE_MARK = "(+)";

FENLOW_ENUM(POSITION_ID, std::int32_t, LEFT_2 = 0, LEFT_1 = 1, CENTER = 2, RIGHT_1 = 3, RIGHT_2 = 4, NONE = -1);
FENLOW_ENUM(MOVE_SPEED_ID, std::int32_t, SLOW = 0, MIDDLE = 1, FAST = 2);
FENLOW_ENUM(CLOSE_MOTION_ID, std::int32_t, CLOSE_NONE = 0, CLOSE_EYES = 1, CLOSE_MOUTH = 2, CLOSE_EYES_AND_MOUTH = 3);
FENLOW_ENUM(PRODUCTION_TYPE, std::int32_t, FADE_IN = 0, FADE_OUT = 1, NONE = 2);
FENLOW_ENUM(PRODUCTION_FADE_TYPE, std::int32_t, ALL = 0, FRONT = 1, BACK = 2, NONE = 3);
FENLOW_ENUM(CHARACTER_PRODUCTION_TYPE, std::int32_t, NONE = 0, FADE_IN_1 = 1, FADE_IN_2 = 2, FADE_IN_3 = 3,
            FADE_IN_4 = 4, FADE_IN_5 = 5, FADE_OUT_1 = 6, FADE_OUT_2 = 7, FADE_OUT_3 = 8, FADE_OUT_4 = 9,
            FADE_OUT_5 = 10);
FENLOW_ENUM(CHARACTER_OVERLAY_TYPE, std::int32_t, NONE = 0, BLACK = 1);
FENLOW_ENUM(SE_TYPE, std::int32_t, ONE = 0, LOOP = 1, NONE = 2);
FENLOW_ENUM(SE_TIMING, std::int32_t, BEFORE = 0, AFTER = 1, NONE = 2);
FENLOW_ENUM(TALK_VOLUME, std::int32_t, NORMAL = 0, LARGE = 1, SMALL = 2, TELOP_HYPER_ORANGE = 3, TELOP_HYPER_PINK = 4);
FENLOW_ENUM(SHAKE_DIRECTION, std::int32_t, NONE = 0, HORIZONTAL = 1, VERTICAL = 2, RANDOM = 3);
FENLOW_ENUM(SCREEN_FILTER_TYPE, std::int32_t, NONE = 0, ALL = 1, FRONT = 2, BACK = 3);
FENLOW_ENUM(TEXT_VIEW_TYPE, std::uint32_t, TALK = 0, TELOP = 1);
// How the adventure scene plays a script.
FENLOW_ENUM(AdventureMode, std::int32_t, Normal = 0, Talk = 1, Result = 2, Tutorial = 3, Notice = 4, Episode = 5);

}  // namespace AdventureDefine

}  // namespace Tarsk::Scenes::Adventure
