#pragma once
// Mission and login-bonus enumerations.

#include "tarsk/enums/MISSION_STATUS.h"
#include "tarsk/enums/MISSION_TYPE.h"
#include "tarsk/enums/MISSION_CONDITION_TYPE.h"
#include "tarsk/enums/LOGIN_BONUS_TYPE.h"
