#pragma once
// Every shared enumeration of the game data with its comparer. Heavy to preprocess: include
// the header of each enumeration (REWARD_TYPE.h) or of its group (ItemEnums.h) instead.

#include "tarsk/enums/CardEnums.h"
#include "tarsk/enums/CommonEnums.h"
#include "tarsk/enums/EventEnums.h"
#include "tarsk/enums/HomeEnums.h"
#include "tarsk/enums/ItemEnums.h"
#include "tarsk/enums/LiveEnums.h"
#include "tarsk/enums/MissionEnums.h"
#include "tarsk/enums/ResultCode.h"
#include "tarsk/enums/SoundEnums.h"
#include "tarsk/enums/StoryEnums.h"
