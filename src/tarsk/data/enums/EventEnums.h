#pragma once
// Event and ranking enumerations.

#include "tarsk/data/enums/EVENT_TYPE.h"
#include "tarsk/data/enums/EVENT_POINT_TYPE.h"
#include "tarsk/data/enums/EVENT_BOOST_TYPE.h"
#include "tarsk/data/enums/RANKING_TYPE.h"
#include "tarsk/data/enums/RANKING_GROUP_TYPE.h"
#include "tarsk/data/enums/MEMBER_RANKING_TYPE.h"
#include "tarsk/data/enums/MULTI_DAILY_DROP_EFFECT_TARGET_CATEGORY.h"
