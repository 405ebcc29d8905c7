// Pictures of the member sort dialog, its filter and its sort layout, from the shipped
// template and art, drawn by the software rasterizer at 1920 x 1080, 1440 x 1080 (4:3) and
// 1080 x 2340.
#include <gtest/gtest.h>

#include "PictureTesting.h"
#include "engine/Screen.h"
#include "engine/render/SoftwareRasterizer.h"
#include "engine/render/Texture.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UIFrame.h"
#include "tarsk/ui/sortdialog/testing/SortDialogTest.h"

namespace {

using namespace Tarsk;
namespace fs = std::filesystem;

struct ScreenSize {
  const char* name;
  int width, height;
};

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

class MemberSortPictureTest : public Testing::SortDialogTest, public ::testing::WithParamInterface<ScreenSize> {
 protected:
  void SetUp() override {
    SortDialogTest::SetUp();
    SpriteLoader::SetSource(std::make_shared<ArtSpriteSource>());
    Engine::Screen::SetResolution(GetParam().width, GetParam().height);
    screen = MakeCanvas("Screen", 10);
    auto* scaler = screen->sceneObject()->AddComponent<Engine::CanvasScaler>();
    scaler->setUiScaleMode(Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->setReferenceResolution({1920, 1080});
    scaler->setScreenMatchMode(Engine::CanvasScaler::ScreenMatchMode::Expand);
    auto* bg = Engine::SceneObject::CreateUI("Background");
    bg->transform()->SetParent(screen->transform(), false);
    auto* rt = Rt(bg->transform());
    rt->setAnchorMin({0, 0});
    rt->setAnchorMax({1, 1});
    rt->setSizeDelta({0, 0});
    bg->AddComponent<Engine::Image>()->setColor(Engine::Color(0.72f, 0.78f, 0.95f, 1));
    dialog = MakeSortDialog(screen->transform());
  }
  std::string Name(const char* what) const { return std::string(what) + "_" + GetParam().name; }
  static Engine::Texture2D* Drawn() {
    Engine::RenderTexture* rt = Engine::RenderTexture::Create(Engine::Screen::width(), Engine::Screen::height());
    Engine::SoftwareRasterizer::Render(Engine::UIFrame::drawList(), *rt);
    return rt->ToTexture2D();
  }
  static ::testing::AssertionResult Matches(const std::string& name, Engine::Texture2D* actual) {
    return ::Testing::ExpectPictureMatches(*actual, {LUMEVA_MENUS_TESTDATA, LUMEVA_MENUS_ACTUAL}, name);
  }

  Engine::Canvas* screen = nullptr;
  MemberSortDialog* dialog = nullptr;
};

TEST_P(MemberSortPictureTest, FilterLayout) {
  std::vector<bool> group(8, false);
  group[0] = group[5] = true;
  dialog->OpenFilteringDialog({true, false, true}, group, {true, true, false}, {false, true}, {true, false, false, true, false});
  Frames(4);
  ASSERT_TRUE(dialog->IsOpened());
  EXPECT_TRUE(Matches(Name("member_sort_filter"), Drawn()));
}

TEST_P(MemberSortPictureTest, SortLayout) {
  dialog->OpenSortDialog(3);
  Frames(4);
  ASSERT_TRUE(dialog->IsOpened());
  EXPECT_TRUE(Matches(Name("member_sort"), Drawn()));
}

INSTANTIATE_TEST_SUITE_P(Screens, MemberSortPictureTest,
                         ::testing::Values(ScreenSize{"1920x1080", 1920, 1080}, ScreenSize{"4x3_1440x1080", 1440, 1080},
                                           ScreenSize{"tall_1080x2340", 1080, 2340}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
