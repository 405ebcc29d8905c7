#pragma once
// Live, judgement and multiplayer enumerations.

#include "tarsk/data/enums/MARKER_TYPE.h"
#include "tarsk/data/enums/INPUT_RESULT_TYPE.h"
#include "tarsk/data/enums/LIVE_MODE.h"
#include "tarsk/data/enums/LIVE_LEVEL.h"
#include "tarsk/data/enums/SCORE_RANK.h"
#include "tarsk/data/enums/LIVE_MISSION_TYPE.h"
#include "tarsk/data/enums/LIVE_CONDITION_TYPE.h"
#include "tarsk/data/enums/LIVE_POSITION.h"
#include "tarsk/data/enums/LIVE_RULE_TYPE.h"
#include "tarsk/data/enums/LIVE_SKELETON_MOTION.h"
#include "tarsk/data/enums/LIVE_TYPE.h"
#include "tarsk/data/enums/MULTI_LIVE_END_STATUS.h"
#include "tarsk/data/enums/MULTI_CONDITION_TYPE.h"
