// Pictures of the favourite-group carousel from its shipped template and art: four groups
// with the second one selected, at the three screen shapes.
#include <gtest/gtest.h>

#include "engine/render/Texture.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/ui/carousel/FavoriteBandSettingScroll.h"
#include "tarsk/ui/decor/testing/DecorPictures.h"

namespace {

using namespace Lumeva::Scripts::Tutorial::FavoriteBandSettingScene;

class CarouselPictureTest : public Testing::DecorPictureTest {};

// Returns a sprite covering the whole picture, or null when the texture does not load.
Engine::Sprite* Art(const std::string& name) {
  auto* texture = Engine::Texture2D::Load(std::filesystem::path(Engine::Application::resourcesPath()) / "UI" / "Decor" / (name + ".png"));
  return texture ? Engine::Sprite::Create(texture, {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())}) : nullptr;
}

TEST_P(CarouselPictureTest, FourGroupsSecondSelected) {
  // Loaded before UpdateData, because the cards look up their texts while being filled.
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::TextMstTable>(
      "id,text_ja,text_en,master_release_label_id\n"
      "Band_Info_1,きらめくステージの王道アイドル,a,1\nBand_Info_2,夜空に輝く五人の歌声,b,1\n"
      "Band_Info_3,元気いっぱいのダンスユニット,c,1\nBand_Info_4,森から届くやさしいハーモニー,d,1\n"));
  auto* root = Make("UI/Decor/FavoriteBandSetting");
  auto* scroll = root->GetComponent<FavoriteBandSettingScroll>();
  ASSERT_NE(scroll, nullptr);
  root->transform()->Find("Title/Label")->sceneObject()->GetComponent<Tarsk::TextMeshUI>()->SetText("推しのグループを選ぼう");
  Frames();
  // The order matters: entry i goes with category i + 1 and text Band_Info_(i + 1), so "truv"
  // belongs to category 1 and Band_Info_1.
  const char* keys[] = {"truv", "plomre", "korvenda", "ulvena"};
  std::vector<FavoriteBandSettingItem> items;
  for (int i = 0; i < 4; ++i) {
    FavoriteBandSettingItem item;
    item.Category = static_cast<Tarsk::BAND_CATEGORY>(i + 1);
    item.ImageSprite = Art(std::string("band_") + keys[i]);
    item.LogoSprite = Art(std::string("logo_") + keys[i]);
    item.TextId = "Band_Info_" + std::to_string(i + 1);
    // A missing picture stops the test here, before a carousel with blank cards could be compared.
    ASSERT_TRUE(item.ImageSprite && item.LogoSprite);
    items.push_back(item);
  }
  scroll->UpdateData(items);
  scroll->SelectCell(1);
  // Lets the scroll to the second card and the content animations come to rest, so that the drawn
  // frame does not depend on timing.
  Frames(40);
  // Checked before the comparison, so a wrong selection shows up as such and not just as a
  // differing picture.
  ASSERT_EQ(scroll->CurrentIndex(), 1);
  EXPECT_TRUE(Matches(Name("carousel"), Drawn()));
}

INSTANTIATE_TEST_SUITE_P(Screens, CarouselPictureTest, Testing::UiPictureScreens(), Testing::UiPictureScreenName);

}  // namespace
