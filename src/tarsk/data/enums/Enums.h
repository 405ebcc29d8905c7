#pragma once
// Every shared enumeration of the game data with its comparer. Heavy to preprocess: include
// the header of each enumeration (REWARD_TYPE.h) or of its group (ItemEnums.h) instead.

#include "tarsk/data/enums/CardEnums.h"
#include "tarsk/data/enums/CommonEnums.h"
#include "tarsk/data/enums/EventEnums.h"
#include "tarsk/data/enums/HomeEnums.h"
#include "tarsk/data/enums/ItemEnums.h"
#include "tarsk/data/enums/LiveEnums.h"
#include "tarsk/data/enums/MissionEnums.h"
#include "tarsk/data/enums/ResultCode.h"
#include "tarsk/data/enums/SoundEnums.h"
#include "tarsk/data/enums/StoryEnums.h"
