/*
 * Prepares what a reward dialog test reads: table rows loaded from inline CSV text, and the
 * content and art placed under UI/Reward. Both setup helpers build on a shared base step for
 * reward dialogs and then add their own part. The remaining helper turns a template name into a
 * scene object under a given parent.
 */
#pragma once
// Test support of the reward dialogs: the dialog rows they read, the shipped templates placed
// on a canvas, and the art of content/ui/reward.

#include "engine/templates/SceneTemplate.h"
#include "lumeva/reward/RankUpDialog.h"
#include "lumeva/reward/SingleRewardDialog.h"
#include "tarsk/masterdata/DialogMstTable.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/ui/reward/MultiRewardDialog.h"
#include "tarsk/ui/reward/testing/RewardDialogTesting.h"

namespace Testing {

inline bool LoadRewardAnnouncerRows() {
  using Tarsk::MstTesting::WriteAndLoad;
  // The base rows go first and && stops there if they fail, so true means that both steps
  // succeeded. Messages with a line break sit in escaped quotes, because a bare break would end
  // the CSV row.
  return LoadRewardDialogRows() &&
         WriteAndLoad<Tarsk::DialogMstTable>(
             "id,title,message,button_id,master_release_label_id\n"
             "MultiReward_CommonDirectly,報酬獲得,以下の報酬を獲得しました。,[CloseButton],1\n"
             "MultiReward_CommonPresentBox,報酬獲得,以下の報酬をプレゼントBOXに送りました。,[CloseButton],1\n"
             "MultiReward_IntoPresentBox,プレゼントBOX,受け取りきれなかった報酬はプレゼントBOXに送られました。,[CloseButton],1\n"
             "SingleReward_CommonDirectly,報酬獲得,{0}×{1}を獲得しました。,[CloseButton],1\n"
             "SingleReward_CommonPresentBox,報酬獲得,{0}×{1}をプレゼントBOXに送りました。,[CloseButton],1\n"
             "SingleReward_CommonView,報酬,{0}×{1},[CloseButton],1\n"
             "SingleReward_Title,称号獲得,新しい称号を獲得しました。,[CloseButton],1\n"
             "SingleReward_Music,楽曲解放,楽曲「{0}」が解放されました。,[CloseButton],1\n"
             "SingleReward_IntoPresentBox,プレゼントBOX,所持上限のため{0}×{1}をプレゼントBOXに戻しました。,[CloseButton],1\n"
             "NoticePlayerRankUp,ランクアップ,\"ランクが上がりました！\nLPが{0}回復しました。\",[CloseButton],1\n"
             "NoticeGroupRankUp,グループランクアップ,総合グループランクが上がりました！,[CloseButton],1\n"
             "NoticePlayerRankAndFriendMaxUp,ランクアップ,\"ランクが上がりました！\nLPが{0}回復し、フレンド上限が{1}人から{2}人に増えました。\",[CloseButton],1\n"
             "StoryRelease,ストーリー解放,\"{0}ストーリー\n{1}\nが解放されました。\",[CloseButton],1\n");
}

inline void UseRewardContent() {
  UseRewardDialogContent();
  CopyArt(LUMEVA_REWARD_ART, "UI/Reward");
}

inline Engine::SceneObject* PlaceTemplate(const char* name, Engine::Transform* parent) {
  // Load's result is used at once, so the name must be one that loads.
  return Engine::SceneTemplate::Load(name)->Instantiate(parent);
}

}  // namespace Testing
