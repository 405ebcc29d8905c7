#pragma once
// Test support of the managers: small live, music and story master tables.

#include "tarsk/masterdata/ConstMstTable.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/masterdata/ReleaseLabelMstTable.h"
#include "tarsk/mst/events/EventTables.h"
#include "tarsk/mst/music/LiveBoostMstTable.h"
#include "tarsk/mst/music/LiveMstTable.h"
#include "tarsk/mst/music/LiveRecommendMstTable.h"
#include "tarsk/mst/music/MusicLevelMstTable.h"
#include "tarsk/mst/music/MusicMstTable.h"
#include "tarsk/mst/music/MusicShopPriceMstTable.h"

namespace Tarsk::ManagerTesting {

// Label 1 is open, label 9 opens in 2030. Music 1 (lives 1 and 2, NORMAL and HARD), music 2
// (live 3, locked, with a shop price), music 3 (live 5, the event live of event 7), music 4
// (no live, label 9). Boost 1 costs 10 LP, boost 2 costs 20. Recommendations 1 (priority 5),
// 2 (priority 9), 3 (priority 5), 4 (not available).
inline bool LoadLiveTables() {
  using MstTesting::WriteAndLoad;
  return WriteAndLoad<ReleaseLabelMstTable>(
             "id,opened_at,closed_at\n"
             "1,2000/01/01 00:00:00,\n"
             "9,2030/01/01 00:00:00,\n") &&
         WriteAndLoad<MusicMstTable>(
             "id,name,locked,master_release_label_id\n"
             "1,Song,0,1\n"
             "2,Shop Song,1,1\n"
             "3,Event Song,0,1\n"
             "4,Later Song,0,9\n") &&
         WriteAndLoad<LiveMstTable>(
             "id,master_music_id,score_c,score_b,score_a,score_s,master_release_label_id\n"
             "1,1,10000,20000,30000,40000,1\n"
             "2,1,10000,20000,30000,40000,1\n"
             "3,2,10000,20000,30000,40000,1\n"
             "5,3,10000,20000,30000,40000,1\n") &&
         WriteAndLoad<MusicLevelMstTable>(
             "master_music_id,level,level_number,note_data_file_name,master_release_label_id\n"
             "1,NORMAL,5,chart_1_1,1\n"
             "1,HARD,9,chart_1_2,1\n"
             "2,NORMAL,4,chart_2_1,1\n"
             "3,NORMAL,6,chart_3_1,1\n") &&
         WriteAndLoad<EventMstTable>("id,name,type\n7,Festival,STAR\n") &&
         WriteAndLoad<EventLiveMstTable>("master_event_id,master_live_id,master_release_label_id\n7,5,1\n") &&
         WriteAndLoad<LiveBoostMstTable>("value,lp,icon,master_release_label_id\n1,10,1,1\n2,20,2,1\n") &&
         WriteAndLoad<LiveRecommendMstTable>(
             "id,name,priority,master_release_label_id\n"
             "1,A,5,1\n"
             "2,B,9,1\n"
             "3,C,5,1\n"
             "4,D,99,9\n") &&
         WriteAndLoad<MusicShopPriceMstTable>("master_music_id,consume_type,value,amount,priority,master_release_label_id\n"
                                              "2,GEM,0,100,1,1\n") &&
         WriteAndLoad<ConstMstTable>(
             "id,value\n"
             "HIGH_SCORE_RATE_COEFFICIENT,1000\n"
             "HIGH_SCORE_RATE_LIST_MAX,5\n"
             "STAMINA_RECOVER_TIME,300\n");
}

}  // namespace Tarsk::ManagerTesting
