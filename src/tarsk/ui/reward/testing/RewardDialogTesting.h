/*
 * Supplies what the reward dialog reads from outside: master rows and pictures.
 * LoadRewardDialogRows writes small tables and loads them, and UseRewardDialogContent sets up
 * templates and art and installs a sprite source that reads PNG files. Both have to run before a
 * dialog opens. Card pictures depend on the loaded card rows, since the source looks up the card's
 * character there.
 */
#pragma once
// Test support of the multi-reward dialog: the dialog rows of every variant, the sample
// rewards' master rows, the templates of content/ui with their art, and reward pictures by
// file name from the built node art (card rewards by the card's character).

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "UiPictures.h"
#include "engine/render/Texture.h"
#include "tarsk/masterdata/DialogMstTable.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/mst/cards/CardMstTable.h"
#include "tarsk/mst/gacha/ItemMstTable.h"
#include "tarsk/mst/home/TitleMstTable.h"
#include "tarsk/ui/consume/testing/PeripheryTemplates.h"
#include "tarsk/ui/nodes/SpriteLoader.h"
#include "tarsk/ui/nodes/testing/NodeTesting.h"

namespace Testing {

class RewardArtSource final : public Tarsk::ISpriteSource {
 public:
  // Answers before it returns, once on either path: with a sprite, or with null when there is no
  // file.
  void Load(const std::string& assetPath, System::Action<Engine::Sprite*> onLoaded) override {
    std::string stem = std::filesystem::path(assetPath).stem().string();
    if (assetPath.starts_with("BundleObjects/Character/ThumbnailSmall/p_")) {
      // Turns a card's picture name, normal or evolved, into its character's file: a card of
      // character 7 gives chara_7. The new name no longer starts with p_, so no later card can
      // match it again.
      for (const auto& card : Tarsk::CardMstTable::Items())
        if ("p_" + card->IllustId() == stem || "p_" + card->EvolveIllustId() == stem)
          stem = "chara_" + std::to_string(card->MasterCharacterId());
    }
    std::ifstream in(std::filesystem::path(LUMEVA_NODES_ART) / (stem + ".png"), std::ios::binary);
    if (!in) {
      onLoaded.Call(nullptr);
      return;
    }
    const std::vector<std::uint8_t> png((std::istreambuf_iterator<char>(in)), {});
    Engine::Texture2D* texture = Engine::Texture2D::FromPng(png, stem);
    // The sprite covers the whole texture.
    onLoaded.Call(Engine::Sprite::Create(
        texture, {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())}));
  }
};

inline bool LoadRewardDialogRows() {
  using Tarsk::MstTesting::WriteAndLoad;
  // Stops at the first table that fails and returns false. The dialog ids must equal those
  // DialogIdOf returns, or the dialog would fall back to the settings' texts. Number formats are
  // quoted because they contain commas, which would otherwise split the column.
  return LoadSampleCards() &&
         WriteAndLoad<Tarsk::DialogMstTable>(
             "id,title,message,button_id,master_release_label_id\n"
             "MultiReward_CommonDirectly,報酬獲得,以下の報酬を獲得しました。,[CloseButton],1\n"
             "MultiReward_CommonPresentBox,報酬獲得,以下の報酬をプレゼントBOXに送りました。,[CloseButton],1\n"
             "MultiReward_EventDirectly,イベント報酬,イベント報酬を獲得しました。,[CloseButton],1\n"
             "MultiReward_EventPresentBox,イベント報酬,イベント報酬をプレゼントBOXに送りました。,[CloseButton],1\n"
             "MultiReward_CommonView,報酬一覧,獲得できる報酬の一覧です。,[CloseButton],1\n"
             "MultiReward_IntoPresentBox,プレゼントBOX,受け取りきれなかった報酬はプレゼントBOXに送られました。,[CloseButton],1\n") &&
         WriteAndLoad<Tarsk::TextMstTable>(
             "id,text_ja,text_en,master_release_label_id\nCommon_IconAmount,\"×{0:#,0}\",\"x{0:#,0}\",1\n"
             "Common_Gem,ジュエル,Jewels,1\nCommon_Point_Coin,コイン,Coins,1\nDueDate_Dialog_ItemNum,\"{0:#,0}個\",\"{0:#,0}\",1\n") &&
         WriteAndLoad<Tarsk::ItemMstTable>(
             "id,name,category,effect_type,effect_condition_value,effect_value,extra_effect_value,effect_detail,way_to_use,"
             "way_to_get,price,sprite_name,item_tab,priority,expire_date,item_expire_type,master_release_label_id\n"
             "1,スタミナドリンク,STAMINA_RECOVER,STAMINA_RECOVER,0,50,0,,,,0,item_stamina_drink,BOOST,100,,NONE,1\n"
             "2,ライブチケット,TICKET,LIVE_TICKET,0,1,0,,,,0,item_live_ticket,TICKET,90,,NONE,1\n"
             "3,スキップチケット,TICKET,LIVE_TICKET,0,1,0,,,,0,item_skip_ticket,TICKET,80,,NONE,1\n") &&
         WriteAndLoad<Tarsk::TitleMstTable>(
             "id,name,category,detail_text,priority,sprite_name,master_release_label_id\n1,新人プロデューサー,NORMAL,,10,,1\n");
}

// The periphery templates and art, and the node art for the reward icons.
inline void UseRewardDialogContent() {
  UsePeripheryTemplates();
  // Copies the same art directory that RewardArtSource reads from.
  CopyArt(LUMEVA_NODES_ART, "UI/Nodes");
  Tarsk::SpriteLoader::SetSource(std::make_shared<RewardArtSource>());
}

}  // namespace Testing
