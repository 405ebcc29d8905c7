#pragma once
// Card, skill, character and group enumerations.

#include "tarsk/data/enums/CARD_TYPE.h"
#include "tarsk/data/enums/SKILL_CARD_TYPE.h"
#include "tarsk/data/enums/SKILL_MAIN_TRIGGER_TYPE.h"
#include "tarsk/data/enums/SKILL_SUB_TARGET_TYPE.h"
#include "tarsk/data/enums/SKILL_MAIN_EFFECT_TYPE.h"
#include "tarsk/data/enums/STATUS_UP_TYPE.h"
#include "tarsk/data/enums/RARITY.h"
#include "tarsk/data/enums/CARD_EPISODE_TYPE.h"
#include "tarsk/data/enums/EVOLVE_TYPE.h"
#include "tarsk/data/enums/EVOLVE_ITEM_CONDITION_TYPE.h"
#include "tarsk/data/enums/CHARACTER_EPISODE_EFFECT_TYPE.h"
#include "tarsk/data/enums/CHARACTER_EPISODE_EXP.h"
#include "tarsk/data/enums/GET_CATEGORY.h"
#include "tarsk/data/enums/BAND_CATEGORY.h"
#include "tarsk/data/enums/CHARACTER_STAND_DISP_TYPE.h"
#include "tarsk/data/enums/CHARACTER_IMAGE_CATEGOLY.h"
