#pragma once
// Sound, voice and movie enumerations.

#include "tarsk/data/enums/SOUND_TYPE.h"
#include "tarsk/data/enums/VOICE_CATEGORY.h"
#include "tarsk/data/enums/SYSTEM_VOICE_TYPE.h"
#include "tarsk/data/enums/MOVIE_LENGTH_TYPE.h"
#include "tarsk/data/enums/MOVIE_SCREEN_TYPE.h"
