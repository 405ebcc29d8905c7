#pragma once
// Card, skill, character and group enumerations.

#include "tarsk/enums/CARD_TYPE.h"
#include "tarsk/enums/SKILL_CARD_TYPE.h"
#include "tarsk/enums/SKILL_MAIN_TRIGGER_TYPE.h"
#include "tarsk/enums/SKILL_SUB_TARGET_TYPE.h"
#include "tarsk/enums/SKILL_MAIN_EFFECT_TYPE.h"
#include "tarsk/enums/STATUS_UP_TYPE.h"
#include "tarsk/enums/RARITY.h"
#include "tarsk/enums/CARD_EPISODE_TYPE.h"
#include "tarsk/enums/EVOLVE_TYPE.h"
#include "tarsk/enums/EVOLVE_ITEM_CONDITION_TYPE.h"
#include "tarsk/enums/CHARACTER_EPISODE_EFFECT_TYPE.h"
#include "tarsk/enums/CHARACTER_EPISODE_EXP.h"
#include "tarsk/enums/GET_CATEGORY.h"
#include "tarsk/enums/BAND_CATEGORY.h"
#include "tarsk/enums/CHARACTER_STAND_DISP_TYPE.h"
#include "tarsk/enums/CHARACTER_IMAGE_CATEGOLY.h"
