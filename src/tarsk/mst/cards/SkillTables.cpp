/*
 * Defines the tables and row types of live skills, centre skills and centre-skill effects, whose
 * columns and keys are declared in the included headers.
 */
#include "tarsk/masterdata/MstTableRegistry.h"
#include "tarsk/mst/cards/NewSkillMstTable.h"
#include "tarsk/mst/cards/SkillCenterEffectMstTable.h"
#include "tarsk/mst/cards/SkillCenterMstTable.h"

LUMEVA_MST_TABLE_DEFINE(Tarsk::NewSkillMstTable);
LUMEVA_MST_TABLE_DEFINE(Tarsk::SkillCenterMstTable);
LUMEVA_MST_TABLE_DEFINE(Tarsk::SkillCenterEffectMstTable);
LUMEVA_MST_ROW_DEFINE(Tarsk::SkillCenterMst);
LUMEVA_MST_ROW_DEFINE(Tarsk::SkillCenterEffectMst);
LUMEVA_MST_ROW_DEFINE(Tarsk::NewSkillMst);
