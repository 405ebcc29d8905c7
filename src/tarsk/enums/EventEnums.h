#pragma once
// Event and ranking enumerations.

#include "tarsk/enums/EVENT_TYPE.h"
#include "tarsk/enums/EVENT_POINT_TYPE.h"
#include "tarsk/enums/EVENT_BOOST_TYPE.h"
#include "tarsk/enums/RANKING_TYPE.h"
#include "tarsk/enums/RANKING_GROUP_TYPE.h"
#include "tarsk/enums/MEMBER_RANKING_TYPE.h"
#include "tarsk/enums/MULTI_DAILY_DROP_EFFECT_TARGET_CATEGORY.h"
