#pragma once
// Story, adventure and area enumerations.

#include "tarsk/enums/STORY_TYPE.h"
#include "tarsk/enums/ADV_SCENARIO_TYPE.h"
#include "tarsk/enums/AREA_EVENT_TYPE.h"
#include "tarsk/enums/AREA_UNLOCK_CONDITION_TYPE.h"
#include "tarsk/enums/AREA_SHOP_TYPE.h"
