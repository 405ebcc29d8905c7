// Pictures of the member sort dialog, its filter and its sort layout, from the shipped
// template and art, drawn by the software rasterizer at 1920 x 1080, 1440 x 1080 (4:3) and
// 2340 x 1080.
#include <gtest/gtest.h>

#include "tarsk/ui/menus/testing/MenusPictures.h"
#include "tarsk/ui/sortdialog/testing/SortDialogTest.h"

namespace {

using namespace Tarsk;
namespace fs = std::filesystem;

// Unit logos from the built art by file name; none for a logo without art.
class ArtSpriteSource final : public ISpriteSource {
 public:
  void Load(const std::string& assetPath, System::Action<Engine::Sprite*> onLoaded) override {
    std::ifstream in(fs::path(LUMEVA_MENUS_BUILT) / "UI" / "Menus" / fs::path(assetPath).filename(), std::ios::binary);
    if (!in) {
      onLoaded.Call(nullptr);
      return;
    }
    const std::vector<std::uint8_t> png((std::istreambuf_iterator<char>(in)), {});
    Engine::Texture2D* texture = Engine::Texture2D::FromPng(png, assetPath);
    onLoaded.Call(Engine::Sprite::Create(texture, {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())}));
  }
};

class MemberSortPictureTest : public Testing::SortDialogTest, public ::testing::WithParamInterface<Testing::ScreenSize> {
 protected:
  void SetUp() override {
    SortDialogTest::SetUp();
    SpriteLoader::SetSource(std::make_shared<ArtSpriteSource>());
    screen = MakeCanvas("Screen", 10);
    Testing::MakeMenusScreen(screen, GetParam(), Engine::Color(0.72f, 0.78f, 0.95f, 1));
    dialog = MakeSortDialog(screen->transform());
  }
  ::testing::AssertionResult Matches(const char* name) const { return Testing::MatchesMenusPicture(name, GetParam()); }

  Engine::Canvas* screen = nullptr;
  MemberSortDialog* dialog = nullptr;
};

TEST_P(MemberSortPictureTest, FilterLayout) {
  std::vector<bool> group(8, false);
  group[0] = group[5] = true;
  dialog->OpenFilteringDialog({true, false, true}, group, {true, true, false}, {false, true}, {true, false, false, true, false});
  Frames(4);
  ASSERT_TRUE(dialog->IsOpened());
  EXPECT_TRUE(Matches("member_sort_filter"));
}

TEST_P(MemberSortPictureTest, SortLayout) {
  dialog->OpenSortDialog(3);
  Frames(4);
  ASSERT_TRUE(dialog->IsOpened());
  EXPECT_TRUE(Matches("member_sort"));
}

INSTANTIATE_TEST_SUITE_P(Screens, MemberSortPictureTest, Testing::UiPictureScreens(), Testing::UiPictureScreenName);

}  // namespace
