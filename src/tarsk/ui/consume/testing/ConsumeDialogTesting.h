/*
 * Supplies a consume dialog with test data: a payment with mostly fixed answers, a sprite source
 * that answers with one of two icons, and small master tables written as CSV text. The tables are
 * loaded before a dialog is opened or a shop item is looked up in them. Their rows refer to each
 * other by id, from dialog to button to text and from shop item to reward to item, so a changed id
 * has to change in each table that names it.
 */
#pragma once
// Test support of the consume dialog: its master rows, a payment, the sample items, and its
// icons from the periphery art.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Application.h"
#include "engine/render/Texture.h"
#include "engine/templates/SceneTemplate.h"
#include "tarsk/data/model/IConsumeData.h"
#include "tarsk/masterdata/ConstMstTable.h"
#include "tarsk/masterdata/DialogMstTable.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/mst/gacha/ItemMstTable.h"
#include "tarsk/mst/gacha/ShopTables.h"
#include "tarsk/ui/consume/testing/PeripheryTemplates.h"
#include "tarsk/ui/nodes/SpriteLoader.h"

namespace Testing {

// Only the consume type, the price and the detail id vary between tests; the name, the point type
// and the value of 10 are constants, so pictures that show them stay the same from run to run.
struct Payment final : Tarsk::IConsumeData {
  Payment(Tarsk::CONSUME_TYPE type, std::int64_t price, std::uint32_t detailId = 0) : type(type), price(price), detailId(detailId) {}
  std::string Name() const override { return "スターガチャ"; }
  std::int64_t Price() const override { return price; }
  Tarsk::CONSUME_TYPE ConsumeType() const override { return type; }
  Tarsk::POINT_TYPE PointType() const override { return Tarsk::POINT_TYPE::NONE; }
  std::uint32_t DetailId() const override { return detailId; }
  std::int32_t Value() const override { return 10; }
  Tarsk::CONSUME_TYPE type;
  std::int64_t price;
  std::uint32_t detailId;
};

// Every picture by its file name from the periphery art.
class PeripheryArtSource final : public Tarsk::ISpriteSource {
 public:
  // The callback runs before Load returns, so a caller has its sprite at once and no frame has to
  // pass.
  void Load(const std::string& assetPath, System::Action<Engine::Sprite*> onLoaded) override {
    // The match is on any part of the path, folders included, and knows just these two spellings.
    // "item_live_ticket" gives the item icon; a path with neither spelling gives the gem icon.
    const bool item = assetPath.find("Item") != std::string::npos || assetPath.find("item") != std::string::npos;
    // Binary mode keeps the PNG bytes from being altered by newline translation on Windows.
    std::ifstream in(std::filesystem::path(LUMEVA_PERIPHERY_ART) / (item ? "item_icon.png" : "gem_icon.png"),
                     std::ios::binary);
    // The empty braces make a default iterator, which marks the end of the stream, so the whole
    // file is read.
    const std::vector<std::uint8_t> png((std::istreambuf_iterator<char>(in)), {});
    Engine::Texture2D* texture = Engine::Texture2D::FromPng(png, "icon");
    // The rectangle starts at 0, 0 and spans the full texture, so the sprite shows the icon
    // uncropped at whatever size the file has.
    onLoaded.Call(Engine::Sprite::Create(
        texture, {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())}));
  }
};

// The tables are joined with &&, so the first one that fails stops the rest and the result is
// false.
inline bool LoadConsumeRows() {
  using namespace Tarsk;
  // In each table the first line names the columns and the values below follow that order.
  // Adjacent literals join without a separator, so each row carries its own \n. The quotes around
  // the Consume_InfoOnConsumeMedal id enclose a trailing space that is part of the key; the quoted
  // messages contain line breaks or stand as one field. As an example of the links, shop item 1
  // costs 3000 GEM and names reward 10, which gives 5 of item 1, 3 of item 2 and 10 of item 3.
  return MstTesting::WriteAndLoad<ConstMstTable>("id,value,master_release_label_id\nMAX_GEM,999999999,1\n") &&
         MstTesting::WriteAndLoad<DialogButtonMstTable>(
             "id,sprite_name,master_text_id,master_text_id_color,master_release_label_id\n"
             "CancelButton,btn_gray,Button_Cancel,Common_WhiteText,1\nOkButton,btn_pink,Button_Ok,Common_WhiteText,1\n"
             "ShopButton,btn_pink,Button_Shop,Common_WhiteText,1\n") &&
         MstTesting::WriteAndLoad<TextMstTable>(
             "id,text_ja,text_en,master_release_label_id\nButton_Cancel,キャンセル,Cancel,1\nButton_Ok,OK,OK,1\n"
             "Button_Shop,ショップへ,Shop,1\nCommon_WhiteText,{0},{0},1\nCommon_Gem,ジュエル,Jewels,1\n"
             "Common_ChargeGem,有償ジュエル,Paid jewels,1\nCommon_RedText,<color=#E0457B>{0}</color>,<color=#E0457B>{0}</color>,1\n"
             "\"Consume_InfoOnConsumeMedal \",※無償ジュエルから優先して消費されます,Free jewels are used first,1\n") &&
         MstTesting::WriteAndLoad<DialogMstTable>(
             "id,title,message,button_id,master_release_label_id\n"
             "GachaConfirm,ガチャ確認,\"{0}を{1}個使って\n{2}を{3}回引きますか？\",[CancelButton/OkButton],1\n"
             "GachaLackMedal,{0}が足りません,\"{0}が不足しています。\nショップで購入しますか？\",[CancelButton/ShopButton],1\n"
             "GachaLackItem,{0}が足りません,{0}が不足しています。,[CancelButton/ShopButton],1\n"
             "GemBuyItemPack,パック購入,{0}を{1}個使って購入しますか？,[CancelButton/OkButton],1\n"
             "ConsumeNotice,お知らせ,{0}は今は使えません。,[CancelButton],1\n") &&
         MstTesting::WriteAndLoad<ItemMstTable>(
             "id,name,category,effect_type,effect_condition_value,effect_value,extra_effect_value,effect_detail,way_to_use,"
             "way_to_get,price,sprite_name,item_tab,priority,expire_date,item_expire_type,master_release_label_id\n"
             "1,スタミナドリンク,STAMINA_RECOVER,STAMINA_RECOVER,0,50,0,,,,0,item_stamina_drink,BOOST,100,,NONE,1\n"
             "2,ライブチケット,TICKET,LIVE_TICKET,0,1,0,,,,0,item_live_ticket,TICKET,90,,NONE,1\n"
             "3,ガチャチケット,TICKET,LIVE_TICKET,0,1,0,,,,0,item_gacha_ticket,TICKET,80,,NONE,1\n") &&
         MstTesting::WriteAndLoad<ShopItemMstTable>(
             "id,name,consume_type,price,master_shop_reward_id,buy_limit,startdash_time,startdash_expire_time,"
             "sprite_name,master_release_label_id\n"
             "1,スタートダッシュパック,GEM,3000,10,1,0,0,,1\n2,チケットパック,GEM,500,11,0,0,0,,1\n") &&
         MstTesting::WriteAndLoad<ShopRewardMstTable>(
             "id,number,type,value,amount,master_release_label_id\n10,1,ITEM,1,5,1\n10,2,ITEM,2,3,1\n10,3,ITEM,3,10,1\n"
             "11,1,ITEM,2,1,1\n");
}

}  // namespace Testing
