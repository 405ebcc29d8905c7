#pragma once
// Live, judgement and multiplayer enumerations.

#include "tarsk/enums/MARKER_TYPE.h"
#include "tarsk/enums/INPUT_RESULT_TYPE.h"
#include "tarsk/enums/LIVE_MODE.h"
#include "tarsk/enums/LIVE_LEVEL.h"
#include "tarsk/enums/SCORE_RANK.h"
#include "tarsk/enums/LIVE_MISSION_TYPE.h"
#include "tarsk/enums/LIVE_CONDITION_TYPE.h"
#include "tarsk/enums/LIVE_POSITION.h"
#include "tarsk/enums/LIVE_RULE_TYPE.h"
#include "tarsk/enums/LIVE_SKELETON_MOTION.h"
#include "tarsk/enums/LIVE_TYPE.h"
#include "tarsk/enums/MULTI_LIVE_END_STATUS.h"
#include "tarsk/enums/MULTI_CONDITION_TYPE.h"
