#pragma once
// Story, adventure and area enumerations.

#include "tarsk/data/enums/STORY_TYPE.h"
#include "tarsk/data/enums/ADV_SCENARIO_TYPE.h"
#include "tarsk/data/enums/AREA_EVENT_TYPE.h"
#include "tarsk/data/enums/AREA_UNLOCK_CONDITION_TYPE.h"
#include "tarsk/data/enums/AREA_SHOP_TYPE.h"
