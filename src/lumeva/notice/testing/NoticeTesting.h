/*
 * Writes linked sample rows into the master tables, then builds a live set of notice channels for
 * a test to play. The rows join by id: a mission names a reward, a chat reward names a chapter and
 * a chapter names its chat. Table loading and placement are separate steps, and the picture test
 * loads the tables before it places the channels.
 */
#pragma once
// Test support of the notice toasts: sample missions (normal, chat, special), their rewards,
// chat chapters, and the shipped channels placed under a notice manager.

#include <vector>

#include "engine/SceneObject.h"
#include "engine/templates/SceneTemplate.h"
#include "lumeva/notice/ChatNotice.h"
#include "lumeva/notice/GroupExpNotice.h"
#include "lumeva/notice/MissionClearNotice.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/mst/story/ChatTables.h"
#include "tarsk/ui/notice/NoticeManager.h"
#include "tarsk/ui/reward/testing/RewardDialogTesting.h"

namespace Testing {

// The ids cover the odd cases too. Mission 10 leads to reward 10, whose three rows give chapters
// 1, 3 and 99; 1 and 3 have rows below, 99 has none. Mission 7 has reward id 0, and mission 6
// names reward 9, which has no row here. Changing an id in one table means following it through
// the others.
inline bool LoadNoticeTables() {
  using Tarsk::MstTesting::WriteAndLoad;
  // The && chain stops at the first table that fails, so false can leave the earlier tables loaded
  // and the later ones untouched.
  return LoadRewardDialogRows() &&
         WriteAndLoad<Tarsk::MissionMstTable>(
             "id,title,detail,type,parent_master_mission_id,condition_type,condition_values,condition_number,"
             "master_mission_reward_id,priority,master_release_label_id\n"
             "1,ライブを1回クリア,,DAILY,0,LIVE_CLEAR_COUNT,[],1,1,100,1\n"
             "2,ライブを3回クリア,,DAILY,0,LIVE_CLEAR_COUNT,[],3,2,99,1\n"
             "3,ガチャを1回引く,,DAILY,0,LIVE_CLEAR_COUNT,[],1,3,98,1\n"
             "4,ランク10に到達,,MAIN,0,USER_RANK,[],10,1,97,1\n"
             "5,フレンドを1人作る,,MAIN,0,LIVE_CLEAR_COUNT,[],1,2,96,1\n"
             "6,ログインする,,DAILY,0,LIVE_CLEAR_COUNT,[],1,9,95,1\n"
             "7,報酬なし,,DAILY,0,LIVE_CLEAR_COUNT,[],1,0,94,1\n"
             "10,会話を読む,,CHAT,0,LIVE_CLEAR_COUNT,[],1,10,90,1\n"
             "20,編成ポイントを集める,,MAIN,0,DECK_CARD_TYPE_POINT,[],100,20,80,1\n"
             "21,編成ポイントをもっと集める,,MAIN,0,DECK_CARD_TYPE_POINT,[],200,21,79,1\n") &&
         WriteAndLoad<Tarsk::MissionRewardMstTable>(
             "id,number,type,give_type,value,level,amount,master_release_label_id\n"
             "1,1,GEM,GIFT,0,0,50,1\n2,1,ITEM,GIFT,1,0,3,1\n3,1,ITEM,GIFT,2,0,1,1\n"
             "10,1,CHAT_CHAPTER,DIRECT,1,0,1,1\n10,2,CHAT_CHAPTER,DIRECT,3,0,1,1\n10,3,CHAT_CHAPTER,DIRECT,99,0,1,1\n"
             "20,1,GEM,GIFT,0,0,10,1\n20,2,CARD,GIFT,1002,0,1,1\n21,1,CARD,GIFT,1001,1,1,1\n") &&
         WriteAndLoad<Tarsk::ChatMstTable>(
             "id,title,type,category,chat_chara_id,bg_color_code,header_color_code,master_release_label_id\n"
             "1,Lumina,1,TRUV,0,FFE4F0,D0306F,1\n2,Guest,1,VALDIMOURA,0,FFE4F0,D0306F,1\n") &&
         WriteAndLoad<Tarsk::ChatChapterMstTable>(
             "id,master_chat_id,room_id,chapter_id,script_key,title,first_line_value,notice_value,appear_stamp_id_list,"
             "master_release_label_id\n"
             "1,1,1,1,a,t,f,ルミナから新しいメッセージ,,1\n"
             "3,2,2,3,b,t,f,ゲストが話しかけてきたよ！今すぐ見てね,,1\n");
}

// The shipped channels under a notice manager, as the client installs them.
struct PlacedNotices {
  // Plain pointers into the placed objects. They own nothing and are good only while those scene
  // objects live.
  Tarsk::NoticeManager* manager = nullptr;
  Tarsk::Notice::MissionClearNoticeChannel* mission = nullptr;
  Tarsk::Notice::ChatNoticeChannel* chat = nullptr;
  Tarsk::Notice::MissionClearSpecialNoticeChannel* special = nullptr;
  Tarsk::Notice::GroupExpNoticeChannel* group = nullptr;
};

inline PlacedNotices PlaceNotices(Engine::Transform* parent) {
  PlacedNotices placed;
  auto* layer = Engine::SceneObject::CreateUI("NoticeLayer");
  layer->transform()->SetParent(parent, false);
  auto* rt = static_cast<Engine::RectTransform*>(layer->transform());
  // Anchors at opposite corners with a zero size delta make the layer fill its parent, so it
  // follows each screen size.
  rt->setAnchorMin({0, 0});
  rt->setAnchorMax({1, 1});
  rt->setSizeDelta({0, 0});
  placed.manager = layer->AddComponent<Tarsk::NoticeManager>();
  Engine::SceneObject* root = Engine::SceneTemplate::Load("notice/NoticeChannels")->Instantiate(layer->transform());
  placed.mission = root->GetComponentInChildren<Tarsk::Notice::MissionClearNoticeChannel>(true);
  placed.chat = root->GetComponentInChildren<Tarsk::Notice::ChatNoticeChannel>(true);
  placed.special = root->GetComponentInChildren<Tarsk::Notice::MissionClearSpecialNoticeChannel>(true);
  placed.group = root->GetComponentInChildren<Tarsk::Notice::GroupExpNoticeChannel>(true);
  // The manager gets the same pointers that are returned, so a test can go through the manager or
  // call Play on one channel directly.
  placed.manager->SetChannels({placed.mission, placed.chat, placed.special, placed.group});
  return placed;
}

}  // namespace Testing
