/*
 * Checks which asset paths the picture and template loaders ask for, and how often and with what
 * they call back. Sprite loads run against a scripted source that records requests and answers
 * them when told, so a test starts a load, reads its path and then settles it as found or not
 * found. Some tests need only ids and names, others read small master tables whose rows lead to
 * the path. The small figure's atlas is loaded from files written under the loader's content root,
 * and templates come from a function set as the prefab source. The request list and its answered
 * mark belong together, so the table tests clear both before a load.
 */
#include "tarsk/ui/nodes/AssetPathLoaders.h"
#include "tarsk/ui/nodes/AssetFileLoaders.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/events/testing/UiTestScene.h"
#include "engine/render/Texture.h"
#include "engine/templates/SceneTemplate.h"
#include "fenlow/debug/DebugUtils.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/masterdata/ReleaseLabelMstTable.h"
#include "tarsk/loader/Loader.h"
#include "tarsk/mst/cards/CardMstTable.h"
#include "tarsk/mst/cards/CharacterMstTable.h"
#include "tarsk/mst/events/EventTipsTables.h"
#include "tarsk/mst/gacha/BillingTables.h"
#include "tarsk/mst/gacha/ExchangeTables.h"
#include "tarsk/mst/gacha/ItemMstTable.h"
#include "tarsk/mst/gacha/LotteryTables.h"
#include "tarsk/mst/gacha/SubscriptionTables.h"
#include "tarsk/mst/home/HomeBannerMstTable.h"
#include "tarsk/mst/home/LocationMstTable.h"
#include "tarsk/mst/home/LoginBonusMstTable.h"
#include "tarsk/mst/home/StampMstTable.h"
#include "tarsk/mst/music/LimitedLiveMstTable.h"
#include "tarsk/mst/events/EventTables.h"
#include "tarsk/enums/PointTypeExtensions.h"
#include "tarsk/ui/nodes/testing/NodeTesting.h"

namespace Tarsk {
namespace {

// Gives a test a scripted sprite source and a living component to load for. Nothing is answered by
// itself: a request stays open until Paths() or a direct source->Answer(index, found) settles it,
// so a test can look at the state in between.
class AssetPathLoadersTest : public ::Testing::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    source = std::make_shared<::Testing::ScriptedSpriteSource>();
    // The source has to be in place before the first load, since the tests read the requests back
    // from this same object.
    SpriteLoader::SetSource(source);
    // The loads take the component as the owner whose lifetime they follow, so it must stay alive
    // while a test still expects callbacks.
    owner = Engine::SceneObject::CreateUI("Owner")->AddComponent<Engine::Image>();
  }
  // The asset paths asked for, in order, answering each with `found`.
  std::vector<std::string> Paths(bool found = true) {
    std::vector<std::string> paths;
    // The size is read again on each pass because an answer can add a request: a picture answered
    // as not found may make its loader ask for a fallback, and this loop then records and answers
    // that one too.
    for (std::size_t i = 0; i < source->requests.size(); ++i) {
      paths.push_back(source->requests[i].path);
      // The mark keeps a request from being answered twice when Paths() is called again in one
      // test. Its path is still listed, so a later call returns the earlier paths as well as the
      // new ones.
      if (i >= source->answered) {
        source->Answer(i, found);
        // Moved on only after the answer, and by index, so requests added by that answer still lie
        // at or above the mark and are settled in later passes.
        source->answered = i + 1;
      }
    }
    return paths;
  }
  std::shared_ptr<::Testing::ScriptedSpriteSource> source;
  Engine::Component* owner = nullptr;
};

// Loaders that need only an id, a name or an enum value. The literals are written out in full
// rather than built from a shared format, so a changed folder, padding or extension shows up here.
TEST_F(AssetPathLoadersTest, EachLoaderAsksForItsPathFormat) {
  struct Case {
    // The lambdas drop whatever the loader returns, so a case also shows that the callback still
    // comes when nobody keeps the load's handle.
    std::function<void(const Engine::Component*, SpriteCallback)> load;
    const char* path;
  };
  // Padding differs between loaders: sign 1001 becomes sign_01001 (five digits) and event 12
  // becomes 00000012 (eight), while member 2001 is padded for the library picture but not for
  // icon_member_2001. Band category 1 follows a fixed "10", giving live_bg_101. The point icon
  // asked for with 77 is the same ic_00000001 that the consumed points of event 9 lead to in the
  // row tests.
  const std::vector<Case> cases{
      {[](auto* o, auto cb) { AdventureBgLoader::LoadSprite(o, "bg_room", cb); }, "BundleObjects/Bg/bg_room.png"},
      {[](auto* o, auto cb) { AdventureStillLoader::LoadSprite(o, "still_1", cb); }, "BundleObjects/Adventure/Still/still_1.png"},
      {[](auto* o, auto cb) { AdventureCharacterLoader::LoadSprite(o, 101, "face_01", cb); },
       "Tarsk/Textures/Adventure/Character/101/face_01.png"},
      {[](auto* o, auto cb) { LiveLoadingSpriteLoader::LoadSprite(o, "bg_lumina", cb); }, "Tarsk/Textures/LiveLoading/Bg/bg_lumina.png"},
      {[](auto* o, auto cb) { BalloonLoader::LoadGachaDefault(o, cb); }, "Tarsk/Textures/Balloon/gacha_default.png"},
      {[](auto* o, auto cb) { BillingPackLoader::LoadPack(o, "pack_a", cb); }, "Tarsk/Textures/BillingPack/pack_a.png"},
      {[](auto* o, auto cb) { CardSignLoader::LoadSign(o, 1001, cb); }, "BundleObjects/Character2/Sign/sign_01001.png"},
      {[](auto* o, auto cb) { HomeBgLoader::LoadHomeBg(o, "home_day", cb); }, "Tarsk/Textures/HomeBg/home_day.png"},
      {[](auto* o, auto cb) { LiveBGBandImageLoader::Load(o, 1, cb); }, "Tarsk/Textures/LiveBGBandImage/live_bg_101.png"},
      {[](auto* o, auto cb) { MemberIconLoader::LoadLibrary(o, 2001, cb); }, "BundleObjects/Character2/Character/character_02001.png"},
      {[](auto* o, auto cb) { MemberIconLoader::Load(o, 2001, cb); }, "BundleObjects/MemberIcon/icon_member_2001.png"},
      {[](auto* o, auto cb) { ShopBannerLoader::LoadBanner(o, "sale", cb); }, "BundleObjects/Shop/ShopBanner/sale.png"},
      {[](auto* o, auto cb) { ShopItemLoader::LoadSprite(o, "gem_pack", cb); }, "BundleObjects/Shop/ShopItem/gem_pack.png"},
      {[](auto* o, auto cb) { StoryLoader::LoadStoryIconSprite(o, 12, cb); }, "Tarsk/Textures/StoryIcon/12.png"},
      {[](auto* o, auto cb) { ResourceDownloadBgLoader::LoadResourceDownLoadBg(o, "download_bg_lumina", cb); },
       "Textures/ResourceDownload/download_bg_lumina.png"},
      {[](auto* o, auto cb) { BirthdayLoader::LoadTitle(o, 1001, cb); }, "Tarsk/Textures/Birthday/1001/1001_title.png"},
      {[](auto* o, auto cb) { BirthdayLoader::LoadBg(o, 1001, cb); }, "Tarsk/Textures/Birthday/1001/1001_bg.png"},
      {[](auto* o, auto cb) { BirthdayLoader::LoadMainImage(o, 1001, cb); }, "Tarsk/Textures/Birthday/1001/1001_main.png"},
      {[](auto* o, auto cb) { EventLoader::LoadLogo(o, 12, cb); }, "BundleObjects/Event/00000012/logo.png"},
      {[](auto* o, auto cb) { EventLoader::LoadTopImage(o, 12, cb); }, "BundleObjects/Event/00000012/top_image.png"},
      {[](auto* o, auto cb) { EventLoader::LoadTopBackground(o, 12, cb); }, "BundleObjects/Event/00000012/back.png"},
      {[](auto* o, auto cb) { EventLoader::LoadPointIcon(o, 77, cb); }, "BundleObjects/Event/Textures/ic_00000001.png"},
      {[](auto* o, auto cb) { GachaLoader::LoadLogo(o, "logo_a", cb); }, "BundleObjects/Gacha/GachaLogo/logo_a.png"},
      {[](auto* o, auto cb) { GachaLoader::LoadInfoSprite(o, "info_a", cb); }, "BundleObjects/Gacha/GachaTitle/info_a.png"},
      {[](auto* o, auto cb) { GachaLoader::LoadBgSprite(o, "bg_a", cb); }, "BundleObjects/Gacha/GachaBg/bg_a.png"},
      {[](auto* o, auto cb) { GachaLoader::LoadStepupInfoSprite(o, "step_a", cb); }, "BundleObjects/Gacha/GachaStepup/step_a.png"},
      {[](auto* o, auto cb) { GachaLoader::LoadUIGroup(o, BAND_CATEGORY::OTHER, cb); },
       "BundleObjects/GachaPlay/UI/Group/gacha_play_base_other.png"},
      {[](auto* o, auto cb) { GachaLoader::LoadGroupLogoByGroupId(o, 3, cb); },
       "BundleObjects/GachaPlay/UnitLogo/gacha_play_unit_3.png"},
      {[](auto* o, auto cb) { GachaPlayLoader::LoadPlaySignSprite(o, "sign_7", cb); },
       "Tarsk/Textures/GachaPlay/CharcterSign/sign_7.png"},
      {[](auto* o, auto cb) { HomeBannerLoader::LoadHomeBanner(o, "spring", cb); }, "BundleObjects/HomeBanner/spring.png"},
      {[](auto* o, auto cb) { NoticeGachaLoader::LoadSprite(o, "n_a", cb); }, "Tarsk/Textures/Notice/Gacha/n_a.png"},
      {[](auto* o, auto cb) { NoticeGachaLoader::LoadFeatureSprite(o, "n_b", cb); }, "Tarsk/Textures/Notice/Gacha/n_b.png"},
      {[](auto* o, auto cb) { NoticeKeyVisualLoader::LoadSprite(o, "kv", cb); }, "Tarsk/Textures/Notice/KeyVisual/kv.png"},
      {[](auto* o, auto cb) { SpPhotoLoader::LoadThumbnail(o, "sp_1", cb); }, "Tarsk/Textures/SpPhotoThumbnail/sp_1.png"},
      {[](auto* o, auto cb) { SpPhotoLoader::Load(o, "sp_1", cb); }, "Tarsk/Textures/SpPhoto/sp_1.png"},
      {[](auto* o, auto cb) { StampLoader::LoadIcon(o, "stamp_hello", cb); }, "Tarsk/Textures/Stamp/stamp_hello.png"},
      {[](auto* o, auto cb) { MovieThumbnailLoader::LoadIcon(o, "13", cb); }, "Tarsk/Textures/MovieThumbnailIcon/13.png"},
      {[](auto* o, auto cb) { ConsumeItemLoader::LoadCurrency(o, CONSUME_TYPE::CHARGE_GEM, POINT_TYPE::NONE, cb); },
       "Tarsk/Textures/CurrencyIcon/icon_medal.png"},
      {[](auto* o, auto cb) { GroupLoader::LoadIcon(o, 3u, cb); }, "Tarsk/Textures/GroupIcon/group_3_icon.png"},
      {[](auto* o, auto cb) { GroupLoader::LoadIconBig(o, 3, cb); }, "Tarsk/Textures/GroupIcon/group_3_big.png"},
      {[](auto* o, auto cb) { GroupLoader::LoadNameIcon(o, 3u, cb); }, "BundleObjects/UnitLogo/unit_3.png"},
      {[](auto* o, auto cb) { GroupLoader::LoadUnitLogo(o, 3, cb); }, "BundleObjects/UnitLogo/unit_3.png"},
      {[](auto* o, auto cb) { CharacterNameLoader::LoadNameIcon(o, 1001, cb); }, "BundleObjects/NameIcon/1001_name.png"},
      {[](auto* o, auto cb) { CharacterNameLoader::LoadIllustrateNameIcon(o, 1001, cb); },
       "BundleObjects/IllustrateCharacterName/1001.png"},
      {[](auto* o, auto cb) { MiniIconLoader::Load(o, MiniIconLoader::BURST_TYPE::LiveBurst, cb); },
       "BundleObjects/MiniIcon/Textures/cmn_icon_live_burst.png"},
      {[](auto* o, auto cb) { MiniIconLoader::Load(o, MiniIconLoader::BURST_TYPE::AutoBurst, cb); },
       "BundleObjects/MiniIcon/Textures/cmn_icon_auto_burst.png"},
      {[](auto* o, auto cb) { MiniIconLoader::Load(o, MiniIconLoader::BURST_TYPE::Spirit, cb); },
       "BundleObjects/MiniIcon/Textures/cmn_icon_spiritburst.png"},
  };
  for (const auto& c : cases) {
    // Both are reset together. With the list cleared but the mark left at 1, the next case's
    // request at index 0 would count as answered already and its callback would never come.
    source->requests.clear();
    source->answered = 0;
    int calls = 0;
    // Only a real sprite is counted, so a call with none would leave the count at 0 and fail the
    // check below.
    c.load(owner, [&calls](Engine::Sprite* s) { calls += s != nullptr ? 1 : 0; });
    // This call also answers the request, so it must come before the count is checked. Comparing
    // the whole list means a second, unexpected request fails the case too.
    EXPECT_EQ(Paths(), std::vector<std::string>{c.path});
    EXPECT_EQ(calls, 1) << c.path;
  }
}

// Answers are given by hand here, so the request indexes matter: 0 and 1 are the stamina icon and
// its default, 2 and 3 the small and normal item picture, 4 to 6 the three found-only loads.
// Adding a load in between shifts the indexes after it.
TEST_F(AssetPathLoadersTest, FallbacksFoundOnlyLoadersAndRefusedNames) {
  std::vector<Engine::Sprite*> got;
  auto record = [&got](Engine::Sprite* s) { got.push_back(s); };
  // A missing stamina icon gives the default one; a missing small item picture the normal one.
  StaminaIconLoader::LoadIcon(owner, 30, record);
  // The fallback is asked for inside this answer, which is why the second request can be checked
  // right after it. The callback has not been called yet: the failed first picture is not reported
  // to the caller.
  source->Answer(0, false);
  ASSERT_EQ(source->requests.size(), 2u);
  EXPECT_EQ(source->requests[1].path, "Tarsk/Textures/StaminaIcon/default.png");
  source->Answer(1, true);
  ShopItemLoader::LoadSmallSprite(owner, "gem_pack", record);
  EXPECT_EQ(source->requests[2].path, "BundleObjects/Shop/ShopItem/gem_pack_s.png");
  source->Answer(2, false);
  EXPECT_EQ(source->requests[3].path, "BundleObjects/Shop/ShopItem/gem_pack.png");
  source->Answer(3, true);
  // Two loads took four requests but gave two callbacks, one for each load, both with the
  // fallback's sprite.
  ASSERT_EQ(got.size(), 2u);
  EXPECT_NE(got[0], nullptr);
  EXPECT_NE(got[1], nullptr);
  // Found-only loaders leave the callback uncalled when nothing is there.
  got.clear();
  BalloonLoader::Load(owner, "event", record);
  BandLogoLoader::Load(owner, 3, record);
  MovieThumbnailLoader::LoadIcon(owner, "13", record);
  // The three found-only loads are all open at this point and are refused one after the other.
  // None of them may turn the refusal into a call with none.
  source->Answer(4, false);
  source->Answer(5, false);
  source->Answer(6, false);
  EXPECT_TRUE(got.empty());
  // Consumed cards and kinds without a picture load nothing and never call back.
  for (const CONSUME_TYPE type : {CONSUME_TYPE::CARD, CONSUME_TYPE::NONE})
    ConsumeItemLoader::Load(owner, type, POINT_TYPE::NONE, 1, record);
  // Seven is two requests each for the stamina icon and the item picture plus the three found-only
  // ones, so the consumed card and the kind NONE added nothing.
  EXPECT_EQ(source->requests.size(), 7u);
  EXPECT_TRUE(got.empty());
  // A name that is not a plain file name loads nothing: none at once, or no call when found-only.
  const auto before = source->requests.size();
  // Names with a separator or a parent step are refused before the source is asked, so they cannot
  // lead out of the loader's folder. How the refusal is told still depends on the loader's kind.
  ShopBannerLoader::LoadBanner(owner, "../secret", record);
  BalloonLoader::Load(owner, "a/b", record);
  AdventureCharacterLoader::LoadSprite(owner, 101, "../../Card/x", record);
  EXPECT_EQ(source->requests.size(), before);
  // The two empty results come from the shop banner and the adventure character. The balloon
  // loader is found-only and stays silent, although its name was refused as well.
  EXPECT_EQ(got, (std::vector<Engine::Sprite*>{nullptr, nullptr}));
}

// Loaders that read master rows, on small tables whose rows point at each other.
class RowLoadersTest : public AssetPathLoadersTest {
 protected:
  // The base fixture comes first because it sets the source and the owner the loads need. The
  // tables then form short chains of ids, so changing an id in one row means changing the rows
  // that point to it and the expected paths.
  void SetUp() override {
    AssetPathLoadersTest::SetUp();
    using MstTesting::WriteAndLoad;
    // Apart from the character, the rows loaded below name release label 1, which is this open row
    // without opening or closing times.
    ASSERT_TRUE(WriteAndLoad<ReleaseLabelMstTable>("id,description,release_status,scope,opened_at,closed_at\n1,open,1,all,,\n"));
    // Image row 5 holds the logo's file name. A lottery banner reaches it in steps: home banner 1
    // has the value 3, lottery 3 names image 5, and image 5 gives gacha_logo_5.
    ASSERT_TRUE(WriteAndLoad<LotteryImageMstTable>(
        "id,number,logo_file_name,info_file_name,stepup_info_file_name,bg_file_name,master_release_label_id\n"
        "5,1,gacha_logo_5,info_5,[],[],1\n"));
    // Lottery 3 is the only one. Ids 4 and 30, used by other cases and rows, therefore stand for a
    // missing lottery.
    ASSERT_TRUE(WriteAndLoad<LotteryMstTable>(
        "id,name,master_lottery_info_id,master_caution_id,category,type,priority,master_lottery_price_id,"
        "master_lottery_rarity_id,master_lottery_image_id,balloon_sprite_name,startdash_time,startdash_expire_time,"
        "check_displayable_lottery,repeat,exchange_master_item_id,master_lottery_eff_movie_id,"
        "master_lottery_eff_movie_ratio_id,store_review_flag,master_release_label_id\n"
        "3,Spring,1,1,1,PREMIUM,1,1,1,5,,0,0,0,0,0,0,0,0,1\n"));
    ASSERT_TRUE(WriteAndLoad<BillingShopMstTable>(
        "id,tab_name,name,priority,shop_type,sprite_name,master_shop_reward_id,master_release_label_id\n"
        "4,Gems,Gem Shop,1,1,shop_banner_gem,0,1\n"));
    ASSERT_TRUE(WriteAndLoad<LocationMstTable>(
        "id,name,description,master_location_reward_id,banner_name,priority,master_release_label_id\n"
        "6,Harbor,Square,0,location_harbor,1,1\n"));
    // Row 5 comes before row 6 with the value "9x", so a reader that stopped at the digits would
    // wrongly pick it for event 9. Rows 7, 8 and 9 name a shop that does not exist, a value that
    // is no number and an empty value. Id 10 appears twice, and its second row, the only banner
    // for event 10, must not count. The sprite name "unused" would show up in a path if a kind
    // took its own sprite by mistake.
    ASSERT_TRUE(WriteAndLoad<HomeBannerMstTable>(
        "id,type,value,device_type,sprite_name,position,priority,master_release_label_id\n"
        "1,LOTTERY,3,0,unused,1,1,1\n2,SHOP,4,0,unused,1,1,1\n3,GPS,6,0,unused,1,1,1\n4,NOTICE,0,0,campaign,1,1,1\n"
        "5,EVENT,9x,0,wrong_event,1,1,1\n6,EVENT,9,0,event_nine,1,1,1\n7,SHOP,40,0,unused,1,1,1\n"
        "8,LOTTERY,x,0,unused,1,1,1\n9,GPS,,0,unused,1,1,1\n10,NOTICE,0,0,kept,1,1,1\n10,EVENT,10,0,repeated_id,1,1,1\n"));
    // Exchange 1 shows its own banner sprite. Exchange 2 is of type EVENT with the value 9, so it
    // leads to the home banner of event 9 and its own sprite name must not appear.
    ASSERT_TRUE(WriteAndLoad<ExchangeMstTable>(
        "id,exchange_type,consume_type,value,banner_sprite_name,name,exchange_tab,priority,display_control_flag,"
        "master_release_label_id\n1,ITEM,ITEM,8,exchange_star,Stars,MAIN,1,0,1\n2,EVENT,EVENT_POINT,9,unused,Event,MAIN,1,0,1\n"));
    // These rows carry no id of their own, so the tests reach them by position: the first names
    // the existing lottery 3, the second the missing lottery 30.
    ASSERT_TRUE(WriteAndLoad<EventTopBannerMstTable>(
        "master_event_id,master_gacha_id,sprite_name,priority,master_release_label_id\n9,3,,1,1\n9,30,,2,1\n"));
    ASSERT_TRUE(WriteAndLoad<LoginBonusMstTable>(
        "id,name,type,master_event_id,loop,priority,prefab_name,board_sprite_name,master_voice_id,master_release_label_id\n"
        "1,Daily,NORMAL,0,1,1,LoginBonusNormal,board_normal,0,1\n"));
    // Id 2 and priority 20 differ on purpose of the check: the expected w_00000002 can only come
    // from the id.
    ASSERT_TRUE(WriteAndLoad<MembershipWallpaperMstTable>(
        "id,priorily,membership_wallpaper_condition_type,value,master_release_label_id\n2,20,NONE,0,1\n"));
    // Stamp 2 exists but has an empty sprite name, which must end like a missing row instead of
    // asking for a path without a file name.
    ASSERT_TRUE(WriteAndLoad<StampMstTable>(
        "id,name,band_category,is_rare,sprite_name,priority,master_release_label_id\n1,Hello!,OTHER,0,stamp_hello,1,1\n"
        "2,Nameless,OTHER,0,,2,1\n"));
    // One ordinary item and one lottery ticket, because ConsumeItemLoader::LoadItem takes the
    // ticket's picture from the currency folder and the drink's from the item folder.
    ASSERT_TRUE(WriteAndLoad<ItemMstTable>(
        "id,name,category,effect_type,effect_condition_value,effect_value,extra_effect_value,effect_detail,way_to_use,way_to_get,"
        "price,sprite_name,item_tab,priority,expire_date,item_expire_type,master_release_label_id\n"
        "1,Drink,STAMINA_RECOVER,STAMINA_RECOVER,0,50,0,,,,0,item_drink,BOOST,100,,NONE,1\n"
        "7,Ticket,LOTTERY_TICKET,LOTTERY_TICKET,0,1,0,,,,0,item_ticket,TICKET,60,,NONE,1\n"));
    ASSERT_TRUE(WriteAndLoad<LimitedLiveMstTable>(
        "id,name_master_text_id,rule_format_master_text_id,master_live_id_list,bonus_master_live_id,bonus_live_lottery_ratio,"
        "bonus_effect_master_text_id,count,master_item_id,priority,time_reset_type,master_release_label_id\n"
        "3,,,[12],12,1000,,3,2,1,DAILY,1\n"));
    // Event 9 has point settings 4 and event 10 has 0, so consumed points find an icon for event 9
    // and hand over none for event 10, although both events exist.
    ASSERT_TRUE(WriteAndLoad<EventMstTable>(
        "id,name,type,member_ranking_type,result_closed_date,aggregation_date,reward_member_master_card_id_list,"
        "master_event_point_settings_id,opening_obj_name,opening_group_bg,favorite_member_setting_character_ids,"
        "master_release_label_id\n9,Star,STAR,NONE,2027-02-07 15:00:00,2027-02-01 06:00:00,[],4,,PLOMRE,[],1\n"
        "10,Plain,STAR,NONE,2027-02-07 15:00:00,2027-02-01 06:00:00,[],0,,PLOMRE,[],1\n"));
    ASSERT_TRUE(WriteAndLoad<CharacterMstTable>("id,name,category\n1001,Idol,TRUV\n"));
  }
  // The one path a load asked for ("" when none), and what it handed over when found.
  std::string PathOf(const std::function<void(SpriteCallback)>& load, int* calls, bool* gotSprite) {
    // The same pair of resets as in the path format test, so that one case's request is neither
    // listed nor taken as answered in the next.
    source->requests.clear();
    source->answered = 0;
    *calls = 0;
    *gotSprite = false;
    // The count and the flag are written through the caller's pointers. A load that gives none at
    // once has already written them when this call returns; one that asks for a picture writes
    // them when Paths() answers it.
    load([calls, gotSprite](Engine::Sprite* s) {
      ++*calls;
      *gotSprite = s != nullptr;
    });
    // Answers as found, so a loader with a fallback stops at its first picture and the front path
    // is the one the row chose.
    const auto paths = Paths();
    return paths.empty() ? std::string() : paths.front();
  }
};

// Rows that lead to a picture and rows that do not, through one contract: exactly one callback,
// with a sprite when a path was asked for and with none when nothing was.
TEST_F(RowLoadersTest, RowsChooseThePathOrGiveNoneAtOnce) {
  struct Case {
    const char* name;
    std::function<void(const Engine::Component*, SpriteCallback)> load;
    std::string path;  // "" when nothing is loaded and none is handed over at once
  };
  // Looks the row up while a case runs, not while the list is built. The cases hold this helper by
  // reference, so it has to be declared before them and in the same scope.
  auto banner = [](std::uint32_t id) { return HomeBannerMstTable::Get(id).get(); };
  // Two chains traced: exchange 2 names event 9, banner row 5 is passed over for its value "9x",
  // and row 6 gives event_nine. Lottery 3 gives 3.png through GachaBannerLoader, which uses the id
  // itself, but gacha_logo_5.png through a home banner, which uses the image row. The mini icon of
  // item 1 puts cmn_icon_ before the row's sprite name item_drink.
  const std::vector<Case> cases{
      {"gacha banner logo", [&](auto* o, auto cb) { HomeBannerLoader::LoadHomeBanner(o, banner(1), cb); },
       "BundleObjects/Gacha/GachaLogo/gacha_logo_5.png"},
      {"shop banner", [&](auto* o, auto cb) { HomeBannerLoader::LoadHomeBanner(o, banner(2), cb); },
       "BundleObjects/Shop/ShopBanner/shop_banner_gem.png"},
      {"location banner", [&](auto* o, auto cb) { HomeBannerLoader::LoadHomeBanner(o, banner(3), cb); },
       "BundleObjects/Location/LocationBanner/location_harbor.png"},
      {"other kinds use the row's sprite", [&](auto* o, auto cb) { HomeBannerLoader::LoadHomeBanner(o, banner(4), cb); },
       "BundleObjects/HomeBanner/campaign.png"},
      {"missing shop row", [&](auto* o, auto cb) { HomeBannerLoader::LoadHomeBanner(o, banner(7), cb); }, ""},
      {"gacha value not a number", [&](auto* o, auto cb) { HomeBannerLoader::LoadHomeBanner(o, banner(8), cb); }, ""},
      {"empty location value", [&](auto* o, auto cb) { HomeBannerLoader::LoadHomeBanner(o, banner(9), cb); }, ""},
      {"no banner row", [](auto* o, auto cb) { HomeBannerLoader::LoadHomeBanner(o, nullptr, cb); }, ""},
      {"event home banner: value must read as the id", [](auto* o, auto cb) { EventLoader::LoadHomeBanner(o, 9, cb); },
       "BundleObjects/HomeBanner/event_nine.png"},
      {"event without home banner (a repeated id's row is none)", [](auto* o, auto cb) { EventLoader::LoadHomeBanner(o, 10, cb); },
       ""},
      {"event top banner", [](auto* o, auto cb) { EventLoader::LoadEventTopBanner(o, EventTopBannerMstTable::Items()[0].get(), cb); },
       "BundleObjects/Gacha/GachaLogo/gacha_logo_5.png"},
      {"event top banner without gacha", [](auto* o, auto cb) { EventLoader::LoadEventTopBanner(o, EventTopBannerMstTable::Items()[1].get(), cb); },
       ""},
      {"deck confirm banner", [](auto* o, auto cb) { EventLoader::LoadDeckConfirmBanner(o, 9, cb); }, ""},
      {"story thumbnail", [](auto* o, auto cb) { EventLoader::LoadStoryThumbnail(o, 9, cb); }, ""},
      {"story top thumbnail", [](auto* o, auto cb) { EventLoader::LoadStoryTopThumbnail(o, 1, cb); }, ""},
      {"exchange banner", [](auto* o, auto cb) { ExchangeLoader::LoadBanner(o, ExchangeMstTable::Get(1).get(), cb); },
       "BundleObjects/Exchange/Banner/exchange_star.png"},
      {"event exchange shows the event's home banner", [](auto* o, auto cb) { ExchangeLoader::LoadBanner(o, ExchangeMstTable::Get(2).get(), cb); },
       "BundleObjects/HomeBanner/event_nine.png"},
      {"no exchange row", [](auto* o, auto cb) { ExchangeLoader::LoadBanner(o, nullptr, cb); }, ""},
      {"gacha banner icon by lottery id", [](auto* o, auto cb) { GachaBannerLoader::LoadIcon(o, 3, cb); },
       "BundleObjects/Gacha/GachaLogo/3.png"},
      {"no lottery row", [](auto* o, auto cb) { GachaBannerLoader::LoadIcon(o, 4, cb); }, ""},
      {"login bonus board", [](auto* o, auto cb) { LoginBonusLoader::LoadBoard(o, LoginBonusMstTable::Get(1).get(), cb); },
       "BundleObjects/LoginBonus/Textures/LoginBonusBoard/board_normal.png"},
      {"no login bonus row", [](auto* o, auto cb) { LoginBonusLoader::LoadBoard(o, nullptr, cb); }, ""},
      {"membership wallpaper", [](auto* o, auto cb) { ShopMembershipLoader::LoadWallpaperSprite(o, MembershipWallpaperMstTable::Get(2).get(), cb); },
       "BundleObjects/Shop/Membership/Wallpaper/w_00000002.png"},
      {"no wallpaper row", [](auto* o, auto cb) { ShopMembershipLoader::LoadWallpaperSprite(o, nullptr, cb); }, ""},
      {"no subscription row", [](auto* o, auto cb) { ShopMembershipLoader::LoadInfoBannerSprite(o, nullptr, cb); }, ""},
      {"no item row", [](auto* o, auto cb) { ItemLoader::LoadIcon(o, 123456u, cb); }, ""},
      {"stamp by id", [](auto* o, auto cb) { StampLoader::LoadIcon(o, 1u, cb); }, "Tarsk/Textures/Stamp/stamp_hello.png"},
      {"stamp row without a name", [](auto* o, auto cb) { StampLoader::LoadIcon(o, 2u, cb); }, ""},
      {"no stamp row", [](auto* o, auto cb) { StampLoader::LoadIcon(o, 99u, cb); }, ""},
      {"stamp reward icon", [](auto* o, auto cb) { StampLoader::LoadRewardIcon(o, 1, cb); },
       "Tarsk/Textures/StampWithFrame/stamp_hello.png"},
      {"no stamp row for the reward icon", [](auto* o, auto cb) { StampLoader::LoadRewardIcon(o, 99, cb); }, ""},
      {"limited live banner", [](auto* o, auto cb) { LimitedLiveLoader::LoadBanner(o, LimitedLiveMstTable::Get(3).get(), cb); },
       "Tarsk/Textures/LimitedLiveBanner/limited_live_banner_3.png"},
      {"no limited live row", [](auto* o, auto cb) { LimitedLiveLoader::LoadBanner(o, nullptr, cb); }, ""},
      {"consumed gems", [](auto* o, auto cb) { ConsumeItemLoader::Load(o, CONSUME_TYPE::GEM, POINT_TYPE::NONE, 0, cb); },
       "Tarsk/Textures/CurrencyIcon/icon_medal.png"},
      {"consumed points", [](auto* o, auto cb) { ConsumeItemLoader::Load(o, CONSUME_TYPE::POINT, POINT_TYPE::COIN, 0, cb); },
       "BundleObjects/Shop/Currency/" + PointTypeExtensions::GetIconSpriteName(POINT_TYPE::COIN) + ".png"},
      {"consumed item", [](auto* o, auto cb) { ConsumeItemLoader::Load(o, CONSUME_TYPE::ITEM, POINT_TYPE::NONE, 7, cb); },
       "BundleObjects/Item/Textures/item_ticket.png"},
      {"consumed item without a row", [](auto* o, auto cb) { ConsumeItemLoader::Load(o, CONSUME_TYPE::ITEM, POINT_TYPE::NONE, 8, cb); },
       ""},
      {"consumed event points", [](auto* o, auto cb) { ConsumeItemLoader::Load(o, CONSUME_TYPE::EVENT_POINT, POINT_TYPE::NONE, 9, cb); },
       "BundleObjects/Event/Textures/ic_00000001.png"},
      {"event without point settings", [](auto* o, auto cb) { ConsumeItemLoader::Load(o, CONSUME_TYPE::EVENT_POINT, POINT_TYPE::NONE, 10, cb); },
       ""},
      {"a lottery ticket shows as a currency", [](auto* o, auto cb) { ConsumeItemLoader::LoadItem(o, ItemMstTable::Get(7).get(), cb); },
       "Tarsk/Textures/CurrencyIcon/item_ticket.png"},
      {"other items show their icon", [](auto* o, auto cb) { ConsumeItemLoader::LoadItem(o, ItemMstTable::Get(1).get(), cb); },
       "BundleObjects/Item/Textures/item_drink.png"},
      {"no item row to consume", [](auto* o, auto cb) { ConsumeItemLoader::LoadItem(o, nullptr, cb); }, ""},
      {"mini icon of gems", [](auto* o, auto cb) { MiniIconLoader::Load(o, CONSUME_TYPE::GEM, POINT_TYPE::NONE, 0, cb); },
       "BundleObjects/MiniIcon/Textures/common_icon_header_stone.png"},
      {"mini icon of paid gems", [](auto* o, auto cb) { MiniIconLoader::Load(o, CONSUME_TYPE::CHARGE_GEM, POINT_TYPE::NONE, 0, cb); },
       "BundleObjects/MiniIcon/Textures/common_icon_header_stone.png"},
      {"mini icon of coins", [](auto* o, auto cb) { MiniIconLoader::Load(o, CONSUME_TYPE::POINT, POINT_TYPE::COIN, 0, cb); },
       "BundleObjects/MiniIcon/Textures/cmd_icon_coin.png"},
      {"mini icon of seals", [](auto* o, auto cb) { MiniIconLoader::Load(o, CONSUME_TYPE::POINT, POINT_TYPE::SEAL, 0, cb); },
       "BundleObjects/MiniIcon/Textures/cmn_icon_fragment.png"},
      {"points of no type have no mini icon", [](auto* o, auto cb) { MiniIconLoader::Load(o, CONSUME_TYPE::POINT, POINT_TYPE::NONE, 0, cb); },
       ""},
      {"mini icon of an item", [](auto* o, auto cb) { MiniIconLoader::Load(o, CONSUME_TYPE::ITEM, POINT_TYPE::NONE, 1, cb); },
       "BundleObjects/MiniIcon/Textures/cmn_icon_item_drink.png"},
      {"no item row for the mini icon", [](auto* o, auto cb) { MiniIconLoader::Load(o, CONSUME_TYPE::ITEM, POINT_TYPE::NONE, 99, cb); }, ""},
      {"cards have no mini icon", [](auto* o, auto cb) { MiniIconLoader::Load(o, CONSUME_TYPE::CARD, POINT_TYPE::NONE, 1, cb); }, ""},
  };
  for (const auto& c : cases) {
    int calls = 0;
    bool gotSprite = false;
    const std::string path = PathOf([&](SpriteCallback cb) { c.load(owner, cb); }, &calls, &gotSprite);
    EXPECT_EQ(path, c.path) << c.name;
    // Holds for the empty paths as well: a caller waiting for its picture is told once even when
    // there is nothing to load.
    EXPECT_EQ(calls, 1) << c.name;
    // Ties the two results together: a sprite without a path, or a path whose sprite never
    // arrived, fails here.
    EXPECT_EQ(gotSprite, !c.path.empty()) << c.name;
  }
}

TEST_F(RowLoadersTest, SpecialPhotosCallBackOnlyWhenFoundAndNamesStayPlainFileNames) {
  std::vector<Engine::Sprite*> got;
  auto record = [&got](Engine::Sprite* s) { got.push_back(s); };
  SpPhotoLoader::LoadThumbnail(owner, "sp_1", record);
  SpPhotoLoader::Load(owner, "sp_1", record);
  // Settles both open photo loads as not found, and moves the mark past them.
  Paths(false);
  EXPECT_TRUE(got.empty());
  // A row whose name is not a plain file name loads nothing.
  ASSERT_TRUE(MstTesting::WriteAndLoad<HomeBannerMstTable>(
      "id,type,value,device_type,sprite_name,position,priority,master_release_label_id\n1,NOTICE,0,0,../../secret,1,1,1\n"));
  const auto before = source->requests.size();
  // The kind NOTICE uses the row's own sprite name, so the bad name from the table reaches the
  // same check as one passed in directly.
  HomeBannerLoader::LoadHomeBanner(owner, HomeBannerMstTable::Get(1).get(), record);
  GachaLoader::LoadLogo(owner, "a/b", record);
  SpPhotoLoader::Load(owner, "..", record);
  EXPECT_EQ(source->requests.size(), before);
  // One empty result each from the home banner and the gacha logo. The photo loader refuses ".."
  // too, but as a found-only loader it does not call.
  EXPECT_EQ(got, (std::vector<Engine::Sprite*>{nullptr, nullptr}));
}

// A character row's standing picture and icon load nothing and never call back.
TEST_F(RowLoadersTest, CharacterRowPicturesLoadNothing) {
  std::vector<Engine::Sprite*> got;
  auto record = [&got](Engine::Sprite* s) { got.push_back(s); };
  CharacterLoader::LoadStandingPicture(owner, CharacterMstTable::Get(1001).get(), record);
  CharacterLoader::LoadIcon(owner, CharacterMstTable::Get(1001).get(), record);
  // A missing row is treated like a present one here, so the callback stays silent instead of
  // receiving none.
  CharacterLoader::LoadIcon(owner, nullptr, record);
  // Paths() would answer anything that had been asked for, so the empty callback list below is not
  // merely due to an open request.
  EXPECT_TRUE(Paths().empty());
  EXPECT_TRUE(got.empty());
}

// The path-only members answer the paths the cached icon loaders use.
TEST_F(RowLoadersTest, PathOnlyMembersAnswerTheirFormats) {
  // The members differ in form: this one includes ".png", while the name, title and mini icon
  // paths come without an extension. Code that joins them with a loader or a cache key has to keep
  // that in mind.
  EXPECT_EQ(GroupLoader::GetIconPath(3), "Tarsk/Textures/GroupIcon/group_3_icon.png");
  EXPECT_EQ(GroupLoader::GetIconNamePath(3), "BundleObjects/UnitLogo/unit_3");
  EXPECT_EQ(CharacterNameLoader::GetIconPath(1001), "BundleObjects/NameIcon/1001_name");
  EXPECT_EQ(TitleLoader::GetIconPath(12), "BundleObjects/Title/TitleImage/12");
  // An item is no currency, so the path is empty whatever point type comes with it. An empty
  // string is how these members say that there is no picture.
  EXPECT_EQ(MiniIconLoader::GetCurrencyPath(CONSUME_TYPE::ITEM, POINT_TYPE::COIN), "");
  EXPECT_EQ(MiniIconLoader::GetItemPath(1), "BundleObjects/MiniIcon/Textures/cmn_icon_item_drink");
  EXPECT_EQ(MiniIconLoader::GetItemPath(99), "");
  // The cast reaches a value without a burst picture, which must fall through to the empty path.
  EXPECT_EQ(MiniIconLoader::GetBurstPath(static_cast<MiniIconLoader::BURST_TYPE>(3)), "");
}

// The small figure's atlas through the asset facade's atlas descriptions, for the owner's
// lifetime.
class SDCharaLoadTest : public ::Testing::EngineTest {
 protected:
  void SetUp() override {
    ::Testing::EngineTest::SetUp();
    // The facade is set up before a test writes files, because Put() asks it for the content root,
    // and before the first atlas load goes through it.
    Loader::Construct();
    owner = Engine::SceneObject::Create("Figure")->AddComponent<Engine::Image>();
  }
  // Writes one file under the content root, making its folders first. The stream is a temporary,
  // so the file is closed and complete when the statement ends. Binary mode matters because the
  // same helper writes picture bytes, which must not have line ends translated.
  void Put(const std::string& assetPath, const std::string& text) {
    const auto path = Loader::ContentRoot() / assetPath;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }
  // Makes a 16 by 16 picture file from a texture that is needed only for its encoded bytes and is
  // destroyed right away.
  void Picture(const std::string& assetPath) {
    auto* texture = Engine::Texture2D::Create(16, 16);
    const auto png = texture->EncodeToPNG();
    // Built from the byte range rather than from a character pointer, since PNG data contains zero
    // bytes that would cut the text short.
    Put(assetPath, std::string(png.begin(), png.end()));
    Engine::Object::DestroyImmediate(texture);
  }
  // The answers a load gave within a few frames.
  std::vector<Engine::SpriteAtlas*> Load(std::uint32_t id, Engine::Component* by) {
    std::vector<Engine::SpriteAtlas*> got;
    CharacterLoader::LoadSDChara(by, id, [&got](Engine::SpriteAtlas* atlas) { got.push_back(atlas); });
    // The frames give the load time to finish. All ten run even after an answer has come, so a
    // second callback would also land in the list.
    for (int i = 0; i < 10; ++i) Frames(1);
    return got;
  }
  Engine::Component* owner = nullptr;
};

// Follows the atlas from its files on disk to its end: found, missing, id 0, then the loss of its
// owner. The last part destroys the fixture's owner, so further loads for it belong before that.
TEST_F(SDCharaLoadTest, TheAtlasComesFromItsDescriptionOrNoneOnce) {
  // The id is padded to five digits, 7 becoming 00007, and the rest of the name is fixed.
  EXPECT_EQ(CharacterLoader::SDCharaPath(7), "BundleObjects/Character2/SD/Character/sd_00007_01_01.spriteatlas");
  // The picture lies where the description's "picture" entry points, in a folder beside the
  // description file itself.
  Picture("BundleObjects/Character2/SD/Character/sd_01001/face.png");
  // Two sprites share the one picture: each takes an 8 by 16 half of its 16 by 16 pixels, the
  // second starting at x = 8. The rectangle check below would notice if the halves were swapped or
  // scaled.
  Put("BundleObjects/Character2/SD/Character/sd_01001_01_01.spriteatlas",
      R"({"sprites": [{"name": "sd_01001_01_01", "picture": "sd_01001/face.png", "rect": [0, 0, 8, 16]},
                      {"name": "sd_01001_01_02", "picture": "sd_01001/face.png", "rect": [8, 0, 8, 16]}]})");
  const auto found = Load(1001, owner);
  ASSERT_EQ(found.size(), 1u);
  ASSERT_NE(found[0], nullptr);
  EXPECT_EQ(found[0]->spriteCount(), 2);
  ASSERT_NE(found[0]->GetSprite("sd_01001_01_02"), nullptr);
  EXPECT_EQ(found[0]->GetSprite("sd_01001_01_02")->rect(), Engine::Rect(8, 0, 8, 16));
  // No description was written for 1002, so the load ends with a single call with none.
  EXPECT_EQ(Load(1002, owner), (std::vector<Engine::SpriteAtlas*>{nullptr})) << "no atlas";
  std::vector<Engine::SpriteAtlas*> atOnce;
  // Called directly instead of through Load(), which would run frames first and hide whether the
  // answer came at once.
  CharacterLoader::LoadSDChara(owner, 0, [&atOnce](Engine::SpriteAtlas* atlas) { atOnce.push_back(atlas); });
  EXPECT_EQ(atOnce, (std::vector<Engine::SpriteAtlas*>{nullptr})) << "id 0, at once";
  // The atlas goes with its owner's object, and a load whose owner went calls nothing.
  Engine::Ref<Engine::SpriteAtlas> kept = found[0];
  // A second owner, so that a load can lose its component while the first atlas is still held by
  // the fixture's owner.
  auto* other = Engine::SceneObject::Create("Other")->AddComponent<Engine::Image>();
  std::vector<Engine::SpriteAtlas*> late;
  CharacterLoader::LoadSDChara(other, 1001, [&late](Engine::SpriteAtlas* atlas) { late.push_back(atlas); });
  // Destroyed before any frame has run, while the load has not yet called back.
  Engine::Object::DestroyImmediate(other->sceneObject());
  Engine::Object::DestroyImmediate(owner->sceneObject());
  // Lets the pending load finish and the destruction take effect before either result is checked.
  Frames(10);
  // The reference turns false once the atlas is destroyed, which the raw pointer in found could
  // not tell.
  EXPECT_FALSE(kept);
  EXPECT_TRUE(late.empty());
}

// Only the wanted extension counts as present. A .csv name asked for as JSON keeps its own ending
// and gains the other, giving config.csv.json, rather than having it replaced.
TEST(AssetFileLoaders, ExtensionsAreAppendedOnlyWhenMissing) {
  struct Case {
    const char* path;
    const char* extension;
    const char* expected;
  };
  const Case cases[]{
      {"Mst/table", TextLoader::CSV_EXT, "Mst/table.csv"},
      {"Mst/table.csv", TextLoader::CSV_EXT, "Mst/table.csv"},
      {"Data/config", TextLoader::JSON_EXT, "Data/config.json"},
      {"Data/config.json", TextLoader::JSON_EXT, "Data/config.json"},
      {"Data/config.csv", TextLoader::JSON_EXT, "Data/config.csv.json"},
      {"Tex/pic", TextureLoader::PNG_EXT, "Tex/pic.png"},
      {"Tex/pic.png", TextureLoader::PNG_EXT, "Tex/pic.png"},
  };
  for (const auto& c : cases) EXPECT_EQ(AssetNames::WithExtension(c.path, c.extension), c.expected) << c.path;
  EXPECT_EQ(TextLoader::ScenarioVoiceTablePath(1203), "Sound/VoiceMst/1203.csv");
}

// Looks at templates from three sides: the path the source is asked for, what happens when it has
// none, and names that are refused before it is asked.
TEST_F(AssetPathLoadersTest, TemplatesAreLookedUpWithoutTheirExtensionAndMissingOnesFollowTheCall) {
  Engine::SceneTemplate* parts = Engine::SceneTemplate::Parse(R"({"name": "Parts", "rect": {}})", "parts");
  std::vector<std::string> asked;
  // The function records the path exactly as it arrives and knows a single template, so the cases
  // see both a hit and misses. It refers to locals of this test, which is why the source is taken
  // away again at the end.
  MemoriaLoader::SetPrefabSource([&](const std::string& path) -> Engine::SceneTemplate* {
    asked.push_back(path);
    return path == "Tarsk/BirthdayScene/Prefabs/Parts/1001/parts" ? parts : nullptr;
  });
  struct Case {
    std::function<void(TemplateCallback)> load;
    const char* path;
    bool found;
  };
  // The expected paths have no ".prefab", even where the loader's format or the given path ends in
  // it. Ids are padded by format: sign 7 becomes 00007, category PLOMRE becomes 002, and group 3
  // is used twice as folder and name.
  const std::vector<Case> cases{
      {[&](auto cb) { BirthdayLoader::LoadPartsPrefab(owner, 1001, cb); }, "Tarsk/BirthdayScene/Prefabs/Parts/1001/parts", true},
      {[&](auto cb) { CardSignLoader::LoadSignPrefab(owner, 7, cb); },
       "BundleObjects/GachaPlay/Prefab/SignAnimation/SignAnimation_00007", false},
      {[&](auto cb) { EventLoader::LoadTopBgEffect(owner, 12, cb); }, "BundleObjects/Event/00000012/BgEffect", false},
      {[&](auto cb) { GachaLoader::LoadBgPrefab(owner, "bg_a", cb); }, "BundleObjects/Gacha/Prefab/Bg/bg_a", false},
      {[&](auto cb) { GachaLoader::LoadEffBgPrefab(owner, BAND_CATEGORY::PLOMRE, cb); },
       "BundleObjects/GachaPlay/Prefab/Bg/GachaPlayBg_002", false},
      {[&](auto cb) { GroupLoader::LoadRankUpPrefab(owner, 3, cb); }, "Tarsk/CommonScene/Prefabs/GroupRankUp/3/3", false},
      // The skeleton's load is the facade's own: it calls back without a living component.
      {[&](auto cb) { AdventureCharacterLoader::LoadSkeleton(nullptr, 12, "casual", cb); },
       "BundleObjects/Adventure/Character/00012/casual/model", false},
      {[&](auto cb) { AdventureCharacterLoader::LoadSkeleton("Tarsk/BirthdayScene/Prefabs/Parts/1001/parts.prefab", cb); },
       "Tarsk/BirthdayScene/Prefabs/Parts/1001/parts", true},
  };
  for (const auto& c : cases) {
    asked.clear();
    std::vector<Engine::SceneTemplate*> got;
    c.load([&got](Engine::SceneTemplate* t) { got.push_back(t); });
    // One lookup for one load: the shortened name is asked for once, not tried both with and
    // without its extension.
    EXPECT_EQ(asked, std::vector<std::string>{c.path});
    // Must stop the test on failure, because the next line reads the first element. A missing
    // template still has to give its one call, with none.
    ASSERT_EQ(got.size(), 1u) << c.path;
    EXPECT_EQ(got[0] != nullptr, c.found) << c.path;
  }
  // Without a failure callback a missing template is an error entry, never a call with none.
  std::vector<std::string> errors;
  // Kept in a variable so that the very same handler can be removed later. It notes Error entries
  // only, and other log output does not disturb the comparison.
  const Fenlow::DebugUtils::LogHandler handler = [&errors](Engine::LogType type, const std::string& message, const std::string&) {
    if (type == Engine::LogType::Error) errors.push_back(message);
  };
  Fenlow::DebugUtils::AddOnMainThreadLog(handler);
  int calls = 0;
  // The name fills the format to Tarsk/Missing/thing, and the error entry shows the path with
  // ".prefab" appended, although the source was asked without it.
  PrefabLoader::LoadPrefab(owner, "Tarsk/Missing/{0}", "thing", [&calls](Engine::SceneTemplate*) { ++calls; });
  int failures = 0;
  // With a failure callback the miss is reported there and not in the log, which is why only one
  // error is expected for the two loads.
  PrefabLoader::LoadPrefab(owner, "Tarsk/Missing/other.prefab", [&calls](Engine::SceneTemplate*) { ++calls; },
                           [&failures] { ++failures; });
  // Removed before the checks, so the handler no longer writes to the local error list.
  Fenlow::DebugUtils::RemoveOnMainThreadLog(handler);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(failures, 1);
  EXPECT_EQ(errors, std::vector<std::string>{"LoadAsset Error:Tarsk/Missing/thing.prefab"});
  // A file name with a separator asks for nothing.
  asked.clear();
  // The count is still 0 here, since neither missing template reached its success callback. Each
  // refused name adds one call with none, which makes the 2 checked below.
  GachaLoader::LoadBgPrefab(owner, "../x", [&calls](Engine::SceneTemplate* t) { calls += t == nullptr ? 1 : 0; });
  AdventureCharacterLoader::LoadSkeleton(owner, 1, "../../Bg", [&calls](Engine::SceneTemplate* t) { calls += t == nullptr ? 1 : 0; });
  EXPECT_TRUE(asked.empty());
  EXPECT_EQ(calls, 2);
  MemoriaLoader::SetPrefabSource(nullptr);
}

// Shows how rarity and the evolved flag choose a card's illustration, and that the sprite loads
// ask for the same paths with ".png" added.
TEST_F(AssetPathLoadersTest, CardPicturesFollowTheRarity) {
  ASSERT_TRUE(::Testing::LoadSampleCards());
  const CardMst *r = nullptr, *sr = nullptr;
  // Takes the first R and the first SR card of the samples, whichever they are. The expected paths
  // are therefore built from the rows' own illustration ids.
  for (const auto& row : CardMstTable::Table()) {
    if (!r && row->Rarity() == RARITY::R) r = row.get();
    if (!sr && row->Rarity() == RARITY::SR) sr = row.get();
  }
  ASSERT_NE(r, nullptr);
  ASSERT_NE(sr, nullptr);
  // An R card asked for its evolved pictures still shows its own illustration.
  EXPECT_EQ(CardLoader::GetVisualPath(*r, true), "Tarsk/Textures/Card/" + r->IllustId());
  // For the cut-in the R card uses a separate folder and the ending _ch, while the SR card reuses
  // its full illustration and does follow the evolved flag.
  EXPECT_EQ(CardLoader::GetCutInPath(*r, true), "Tarsk/Textures/CardCutIn/" + r->IllustId() + "_ch");
  EXPECT_EQ(CardLoader::GetCutInPath(*sr, false), "Tarsk/Textures/Card/" + sr->IllustId());
  EXPECT_EQ(CardLoader::GetCutInPath(*sr, true), "Tarsk/Textures/Card/" + sr->EvolveIllustId());
  // Searching backwards from position 0 can match only at the start, so this checks the prefix
  // alone. The last argument picks the folder: the normal thumbnail with t_ when true, the small
  // one with p_ when false.
  EXPECT_EQ(CardLoader::GetIconPath(*r, false, true).rfind("BundleObjects/Character/Thumbnail/t_", 0), 0u);
  EXPECT_EQ(CardLoader::GetIconPath(*r, false, false).rfind("BundleObjects/Character/ThumbnailSmall/p_", 0), 0u);
  // No callback is passed because only the requests are looked at, and they are never answered
  // here.
  CardLoader::LoadSubDeckIcon(owner, r, false, nullptr);
  CardLoader::LoadCutInSprite(owner, sr, false, nullptr);
  EXPECT_EQ(source->requests[0].path, CardLoader::GetIconPath(*r, false, true) + ".png");
  EXPECT_EQ(source->requests[1].path, "Tarsk/Textures/Card/" + sr->IllustId() + ".png");
  int nones = 0;
  // A missing card is answered at once, without the source having to be told anything, so the
  // count can be read straight after the two calls.
  CardLoader::LoadCutInSprite(owner, nullptr, false, [&nones](Engine::Sprite* s) { nones += s == nullptr ? 1 : 0; });
  CardLoader::LoadUniqueBg(owner, nullptr, false, [&nones](Engine::Sprite* s) { nones += s == nullptr ? 1 : 0; });
  EXPECT_EQ(nones, 2);
}

}  // namespace
}  // namespace Tarsk
