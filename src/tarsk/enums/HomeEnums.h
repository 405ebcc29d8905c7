#pragma once
// Home screen, preset and login-notice enumerations.

#include "tarsk/enums/HOME_BANNER_TYPE.h"
#include "tarsk/enums/HOME_BG_TYPE.h"
#include "tarsk/enums/PRESET_BACKGROUND_TYPE.h"
#include "tarsk/enums/PRESET_FOREGROUND_TYPE.h"
#include "tarsk/enums/LOGIN_NOTICE_PHASE.h"
#include "tarsk/enums/LOGIN_NOTICE_TYPE.h"
#include "tarsk/enums/LOGIN_NOTICE_TRANSITION.h"
