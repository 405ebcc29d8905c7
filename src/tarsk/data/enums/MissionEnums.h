#pragma once
// Mission and login-bonus enumerations.

#include "tarsk/data/enums/MISSION_STATUS.h"
#include "tarsk/data/enums/MISSION_TYPE.h"
#include "tarsk/data/enums/MISSION_CONDITION_TYPE.h"
#include "tarsk/data/enums/LOGIN_BONUS_TYPE.h"
