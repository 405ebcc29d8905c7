// Pictures of the home banner carousel from its shipped template and art: the event banner
// selected among three, at the three screen shapes, and the kind badge of every page.
#include <gtest/gtest.h>

#include <set>

#include "engine/layout/HorizontalOrVerticalLayoutGroup.h"
#include "engine/render/Texture.h"
#include "engine/ui/Mask.h"
#include "tarsk/masterdata/ConstMstTable.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/masterdata/ReleaseLabelMstTable.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/decor/testing/DecorPictures.h"
#include "tarsk/ui/home/HomeBannerScroll.h"
#include "tarsk/ui/nodes/SpriteLoader.h"

namespace {

using namespace Tarsk;

// Banner art from the decorations' pictures, by file name.
class DecorArtSource final : public ISpriteSource {
 public:
  void Load(const std::string& assetPath, System::Action<Engine::Sprite*> onLoaded) override {
    const auto file = std::filesystem::path(Engine::Application::resourcesPath()) / "UI" / "Decor" /
                      std::filesystem::path(assetPath).filename();
    Engine::Texture2D* texture = std::filesystem::exists(file) ? Engine::Texture2D::Load(file) : nullptr;
    onLoaded.Call(texture ? Engine::Sprite::Create(texture, {0, 0, static_cast<float>(texture->width()),
                                                             static_cast<float>(texture->height())})
                          : nullptr);
  }
};

class HomeBannerPictureTest : public Testing::DecorPictureTest {
 protected:
  void SetUp() override {
    DecorPictureTest::SetUp();
    [[maybe_unused]] volatile auto keep = &Engine::RectMask2D::canvasRect;
    InputManager::Construct();
    SpriteLoader::SetSource(std::make_shared<DecorArtSource>());
  }
  void TearDown() override {
    SpriteLoader::SetSource(nullptr);
    DecorPictureTest::TearDown();
  }
  HomeBannerScroll* ThreeBanners();
  Engine::SceneObject* root = nullptr;
};

// A gacha, an event and a campaign banner, the event one selected.
HomeBannerScroll* HomeBannerPictureTest::ThreeBanners() {
  EXPECT_TRUE(MstTesting::WriteAndLoad<ReleaseLabelMstTable>(
      "id,description,release_status,scope,opened_at,closed_at\n1,open,1,all,,\n"));
  EXPECT_TRUE(MstTesting::WriteAndLoad<ConstMstTable>("id,value,master_release_label_id\nBANNER_MOVE_SECOND,5,1\n"));
  EXPECT_TRUE(MstTesting::WriteAndLoad<HomeBannerMstTable>(
      "id,type,value,device_type,sprite_name,position,priority,master_release_label_id\n"
      "1,LOTTERY,,0,home_banner_gacha,1,1,1\n2,EVENT,,0,home_banner_event,1,2,1\n3,CAMPAIGN,,0,home_banner_campaign,1,3,1\n"));
  root = Make("UI/Decor/HomeBanner");
  auto* scroll = root->GetComponent<HomeBannerScroll>();
  if (scroll == nullptr) return nullptr;
  Frames();
  int done = 0;
  scroll->Setup({HomeBannerMstTable::Get(1), HomeBannerMstTable::Get(2), HomeBannerMstTable::Get(3)}, 1, [&done] { ++done; });
  Frames(5);
  EXPECT_EQ(done, 1);
  return scroll;
}

TEST_P(HomeBannerPictureTest, EventBannerSelected) {
  auto* scroll = ThreeBanners();
  ASSERT_NE(scroll, nullptr);
  EXPECT_TRUE(scroll->IsCached(2));
  EXPECT_TRUE(Matches(Name("home_banner"), Drawn()));
}

// Every page of the shipped carousel carries the badge of its banner's kind from the home
// atlas: the gacha's, the event's, and the others' one for a campaign.
TEST_P(HomeBannerPictureTest, EachBannerShowsTheBadgeOfItsKind) {
  ASSERT_NE(ThreeBanners(), nullptr);
  const char* expected[] = {"home_icon_banner_gacha", "home_icon_banner_event", "home_icon_banner_others"};
  std::set<int> seen;
  for (auto* page : root->GetComponentsInChildren<HomeBannerScrollItem>()) {
    const int index = page->BannerIndex();
    if (index < 0 || index > 2) continue;
    seen.insert(index);
    auto* badge = page->transform()->Find("Type");
    ASSERT_NE(badge, nullptr);
    EXPECT_TRUE(badge->sceneObject()->activeInHierarchy()) << index;
    const Engine::Sprite* icon = badge->sceneObject()->GetComponent<Engine::Image>()->sprite();
    ASSERT_NE(icon, nullptr) << index;
    EXPECT_EQ(icon->name(), expected[index]);
    EXPECT_GT(icon->texture()->width(), 0);
  }
  EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
}

INSTANTIATE_TEST_SUITE_P(Screens, HomeBannerPictureTest, Testing::UiPictureScreens(), Testing::UiPictureScreenName);

}  // namespace
