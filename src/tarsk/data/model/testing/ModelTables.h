/*
 * Writes small master tables as CSV text and loads them in one call, giving tests a fixed set of
 * cards, characters, skills and level curves. The rows refer to each other by id across tables, so
 * changing an id in one means changing it in the others: card 1 names character 11, skill 1 and
 * level curve 1, and character 11 belongs to group 5 both in its own row and in the character
 * group table. Callers should check the result, since false means that some tables were not
 * loaded.
 */
#pragma once
// Test support (tests and benchmarks): small card, skill and deck master tables in code.

#include <string_view>

#include "tarsk/masterdata/ConstMstTable.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/mst/cards/CardEvolveMstTable.h"
#include "tarsk/mst/cards/CardLevelMstTable.h"
#include "tarsk/mst/cards/CardMstTable.h"
#include "tarsk/mst/cards/CardRarityMstTable.h"
#include "tarsk/mst/cards/CardSkillLevelMstTable.h"
#include "tarsk/mst/cards/CharacterGroupMstTable.h"
#include "tarsk/mst/cards/CharacterMstTable.h"
#include "tarsk/mst/cards/NewSkillMstTable.h"
#include "tarsk/mst/cards/SkillCenterEffectMstTable.h"
#include "tarsk/mst/cards/SkillCenterMstTable.h"

namespace Tarsk::ModelTesting {

// Curve 1: levels 1-3 at exp 0, 100, 300 (status ratio 10000, 15000, 20000; HP ratio
// 10000, 12500, 5000). Curve 2: flat level 1 only. Cards 1-6 smile/pure/cool cards of
// characters 11 (group 5, grade 1) and 12 (no group, grade 2); card 7 is a leader with
// centre skill 1 (ratio 3000 on SMILE, for group 5); card 8 a leader with centre skill 2
// (fixed 200 on ALL); card 9 has no level rows.
inline bool LoadCardTables() {
  using MstTesting::WriteAndLoad;
  // The loads are joined with &&, so the first failure stops the chain and the tables after it are
  // not loaded by this call. Some rows are edge cases on purpose of their values: centre skill 2
  // lists effects 2 and 99 but effect 99 has no row, and card 9 names curve 77, which has none
  // either. Card 4 is the only SR card, with maximum level 2 at first and 3 at evolve count 1.
  // Skill 1 has three values per list, one for each skill level. The card columns put cool before
  // pure, so card 4's 1234 is pure.
  return WriteAndLoad<CardLevelMstTable>(
             "id,level,exp,hp_ratio,smile_ratio,pure_ratio,cool_ratio\n"
             "1,1,0,10000,10000,10000,10000\n"
             "1,2,100,12500,15000,15000,15000\n"
             "1,3,300,5000,20000,20000,20000\n"
             "2,1,0,10000,10000,10000,10000\n") &&
         WriteAndLoad<CardRarityMstTable>(
             "rarity,max_level,base_evolve_count,master_card_skill_level_id\n"
             "R,3,0,1\n"
             "SR,2,0,1\n") &&
         WriteAndLoad<CardEvolveMstTable>(
             "rarity,evolve_count,max_level,price,hp_add_value\n"
             "SR,1,3,500,1\n") &&
         WriteAndLoad<CardSkillLevelMstTable>(
             "id,level,exp\n"
             "1,1,0\n"
             "1,2,10\n"
             "1,3,30\n") &&
         WriteAndLoad<CharacterMstTable>(
             "id,name,school_grade,master_group_id\n"
             "11,Aoi,1,5\n"
             "12,Rin,2,0\n") &&
         WriteAndLoad<CharacterGroupMstTable>(
             "character_id,group_id\n"
             "11,5\n") &&
         WriteAndLoad<SkillCenterMstTable>(
             "id,name,effects\n"
             "1,Group Smile,[1]\n"
             "2,All Up,[2/99]\n") &&
         WriteAndLoad<SkillCenterEffectMstTable>(
             "id,target_school_grade,target_group_id,target_card_type,calc_type,value,target_param\n"
             "1,0,5,SMILE,0,3000,SMILE\n"
             "2,0,0,ALL,1,200,ALL\n") &&
         WriteAndLoad<NewSkillMstTable>(
             "id,name,trigger,trigger_value,probability,effective_milli_secs,target_group_id,target_school_grade,"
             "effect_type,effective_values\n"
             "1,Smile Up 5,COMBO,[30],[40000/50000/60000],[5000],0,0,SMILE_POW,[5000/6000/7000]\n"
             "2,Smile Up 10,SECOND,[7500],[],[],5,0,SMILE_POW,[10000]\n"
             "3,Pure Up,COMBO,[30],[],[],0,2,PURE_POW,[20000]\n"
             "4,Heal,COMBO,[30],[],[],0,0,LIFE_RECOVERY,[]\n") &&
         WriteAndLoad<CardMstTable>(
             "id,master_character_id,name,type,master_skill_center_id,master_skill_id,rarity,hp,smile,cool,pure,"
             "master_card_level_id\n"
             "1,11,Smile A,SMILE,0,1,R,101,5000,1000,1000,1\n"
             "2,11,Smile B,SMILE,0,0,R,5,5001,1000,1000,1\n"
             "3,12,Smile C,SMILE,0,0,R,7,3333,1000,1000,1\n"
             "4,12,Pure A,PURE,0,3,SR,40,1000,1000,1234,1\n"
             "5,11,Cool A,COOL,0,0,R,30,1000,2000,1000,1\n"
             "6,12,Cool B,COOL,0,0,R,30,1000,3000,1000,2\n"
             "7,11,Leader,SMILE,1,2,R,30,4000,1000,1000,1\n"
             "8,12,Guest,PURE,2,0,R,30,1000,1000,4000,1\n"
             "9,12,No Curve,SMILE,0,0,R,30,1000,1000,1000,77\n") &&
         WriteAndLoad<ConstMstTable>(
             "id,value\n"
             "DEFAULT_LIVE_POWER,1000\n");
}

}  // namespace Tarsk::ModelTesting
