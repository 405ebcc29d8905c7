#include "tarsk/ui/nodes/AssetPathLoaders.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/events/testing/UiTestScene.h"
#include "tarsk/mst/cards/CardMstTable.h"
#include "tarsk/ui/nodes/testing/NodeTesting.h"

namespace Tarsk {
namespace {

class AssetPathLoadersTest : public ::Testing::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    source = std::make_shared<::Testing::ScriptedSpriteSource>();
    SpriteLoader::SetSource(source);
    owner = Engine::SceneObject::CreateUI("Owner")->AddComponent<Engine::Image>();
  }
  // The asset paths asked for, in order, answering each with `found`.
  std::vector<std::string> Paths(bool found = true) {
    std::vector<std::string> paths;
    for (std::size_t i = 0; i < source->requests.size(); ++i) {
      paths.push_back(source->requests[i].path);
      if (i >= source->answered) {
        source->Answer(i, found);
        source->answered = i + 1;
      }
    }
    return paths;
  }
  std::shared_ptr<::Testing::ScriptedSpriteSource> source;
  Engine::Component* owner = nullptr;
};

TEST_F(AssetPathLoadersTest, EachLoaderAsksForItsPathFormat) {
  struct Case {
    std::function<void(const Engine::Component*, SpriteCallback)> load;
    const char* path;
  };
  const std::vector<Case> cases{
      {[](auto* o, auto cb) { AdventureBgLoader::LoadSprite(o, "bg_room", cb); }, "BundleObjects/Bg/bg_room.png"},
      {[](auto* o, auto cb) { AdventureStillLoader::LoadSprite(o, "still_1", cb); }, "BundleObjects/Adventure/Still/still_1.png"},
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
  };
  for (const auto& c : cases) {
    source->requests.clear();
    source->answered = 0;
    int calls = 0;
    c.load(owner, [&calls](Engine::Sprite* s) { calls += s != nullptr ? 1 : 0; });
    EXPECT_EQ(Paths(), std::vector<std::string>{c.path});
    EXPECT_EQ(calls, 1) << c.path;
  }
}

TEST_F(AssetPathLoadersTest, FallbacksFoundOnlyLoadersAndRefusedNames) {
  std::vector<Engine::Sprite*> got;
  auto record = [&got](Engine::Sprite* s) { got.push_back(s); };
  // A missing stamina icon gives the default one; a missing small item picture the normal one.
  StaminaIconLoader::LoadIcon(owner, 30, record);
  source->Answer(0, false);
  ASSERT_EQ(source->requests.size(), 2u);
  EXPECT_EQ(source->requests[1].path, "Tarsk/Textures/StaminaIcon/default.png");
  source->Answer(1, true);
  ShopItemLoader::LoadSmallSprite(owner, "gem_pack", record);
  EXPECT_EQ(source->requests[2].path, "BundleObjects/Shop/ShopItem/gem_pack_s.png");
  source->Answer(2, false);
  EXPECT_EQ(source->requests[3].path, "BundleObjects/Shop/ShopItem/gem_pack.png");
  source->Answer(3, true);
  ASSERT_EQ(got.size(), 2u);
  EXPECT_NE(got[0], nullptr);
  EXPECT_NE(got[1], nullptr);
  // Found-only loaders leave the callback uncalled when nothing is there.
  got.clear();
  BalloonLoader::Load(owner, "event", record);
  BandLogoLoader::Load(owner, 3, record);
  source->Answer(4, false);
  source->Answer(5, false);
  EXPECT_TRUE(got.empty());
  // A name that is not a plain file name loads nothing: none at once, or no call when found-only.
  const auto before = source->requests.size();
  ShopBannerLoader::LoadBanner(owner, "../secret", record);
  BalloonLoader::Load(owner, "a/b", record);
  EXPECT_EQ(source->requests.size(), before);
  EXPECT_EQ(got, std::vector<Engine::Sprite*>{nullptr});
}

TEST_F(AssetPathLoadersTest, CardPicturesFollowTheRarity) {
  ASSERT_TRUE(::Testing::LoadSampleCards());
  const CardMst *r = nullptr, *sr = nullptr;
  for (const auto& row : CardMstTable::Table()) {
    if (!r && row->Rarity() == RARITY::R) r = row.get();
    if (!sr && row->Rarity() == RARITY::SR) sr = row.get();
  }
  ASSERT_NE(r, nullptr);
  ASSERT_NE(sr, nullptr);
  // An R card asked for its evolved pictures still shows its own illustration.
  EXPECT_EQ(CardLoader::GetVisualPath(*r, true), "Tarsk/Textures/Card/" + r->IllustId());
  EXPECT_EQ(CardLoader::GetCutInPath(*r, true), "Tarsk/Textures/CardCutIn/" + r->IllustId() + "_ch");
  EXPECT_EQ(CardLoader::GetCutInPath(*sr, false), "Tarsk/Textures/Card/" + sr->IllustId());
  EXPECT_EQ(CardLoader::GetCutInPath(*sr, true), "Tarsk/Textures/Card/" + sr->EvolveIllustId());
  EXPECT_EQ(CardLoader::GetIconPath(*r, false, true).rfind("BundleObjects/Character/Thumbnail/t_", 0), 0u);
  EXPECT_EQ(CardLoader::GetIconPath(*r, false, false).rfind("BundleObjects/Character/ThumbnailSmall/p_", 0), 0u);
  CardLoader::LoadSubDeckIcon(owner, r, false, nullptr);
  CardLoader::LoadCutInSprite(owner, sr, false, nullptr);
  EXPECT_EQ(source->requests[0].path, CardLoader::GetIconPath(*r, false, true) + ".png");
  EXPECT_EQ(source->requests[1].path, "Tarsk/Textures/Card/" + sr->IllustId() + ".png");
  int nones = 0;
  CardLoader::LoadCutInSprite(owner, nullptr, false, [&nones](Engine::Sprite* s) { nones += s == nullptr ? 1 : 0; });
  CardLoader::LoadUniqueBg(owner, nullptr, false, [&nones](Engine::Sprite* s) { nones += s == nullptr ? 1 : 0; });
  EXPECT_EQ(nones, 2);
}

}  // namespace
}  // namespace Tarsk
