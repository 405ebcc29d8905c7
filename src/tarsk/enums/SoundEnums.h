#pragma once
// Sound, voice and movie enumerations.

#include "tarsk/enums/SOUND_TYPE.h"
#include "tarsk/enums/VOICE_CATEGORY.h"
#include "tarsk/enums/SYSTEM_VOICE_TYPE.h"
#include "tarsk/enums/MOVIE_LENGTH_TYPE.h"
#include "tarsk/enums/MOVIE_SCREEN_TYPE.h"
