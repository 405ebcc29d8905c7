// A block camera's render texture: drawn in the frame's UI step only when what the camera sees
// changed (colour, place, a new target or a resized display image; another block's change
// does not count) and the display shows, sized to the display's size on the screen, shown by
// its target with
// the default material (its texels in straight alpha), stopped and resumed by the target, refused without a texture or
// a camera, and never drawn by the frame's own camera pass.
#include "lumeva/adventure/CharacterRenderTexture.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "EngineFixture.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIFrame.h"

namespace {

using Lumeva::CharacterRenderTexture;

constexpr int kLayer = 30;

class CharacterRenderTextureTest : public ::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The model: a world-space canvas on the character layer with one coloured square.
    auto* world = Engine::SceneObject::CreateUI("Models");
    world->setLayer(kLayer);
    world->AddComponent<Engine::Canvas>()->setRenderMode(Engine::RenderMode::WorldSpace);
    world->transform()->setPosition({0, -5000, 0});
    auto* part = Engine::SceneObject::CreateUI("Part");
    part->transform()->SetParent(world->transform(), false);
    part->setLayer(kLayer);
    model = part->AddComponent<Engine::Image>();
    model->rectTransform()->setSizeDelta({20, 20});
    model->setColor({1, 0, 0, 1});
    auto* cam = Engine::SceneObject::Create("BlockCamera");
    cam->transform()->SetParent(world->transform(), false);
    cam->transform()->setLocalPosition({0, 0, -10});
    cam->AddComponent<Engine::Camera>()->setCullingMask(1 << kLayer);
    renderer = cam->AddComponent<CharacterRenderTexture>();
    // The display: a raw image of the texture's size on a screen canvas.
    auto* screen = Engine::SceneObject::CreateUI("Screen");
    screen->AddComponent<Engine::Canvas>();
    auto* shown = Engine::SceneObject::CreateUI("Display");
    shown->transform()->SetParent(screen->transform(), false);
    display = shown->AddComponent<Engine::RawImage>();
    display->rectTransform()->setSizeDelta({64, 48});
    display->setMaterial(Engine::Material::CreateWithShader("UI/Default"));
  }
  Engine::Color32 Texel(int x, int y) const { return renderer->RenderTexture()->GetPixel32(x, y); }
  Engine::Image* model = nullptr;
  CharacterRenderTexture* renderer = nullptr;
  Engine::RawImage* display = nullptr;
};

TEST_F(CharacterRenderTextureTest, TheTextureIsDrawnOnlyWhenWhatTheCameraSeesChanged) {
  ASSERT_TRUE(renderer->Initialize(64, 48));
  EXPECT_FALSE(renderer->Initialize(32, 32));  // one texture
  ASSERT_TRUE(renderer->setRenderTarget(display));
  EXPECT_EQ(display->texture(), renderer->RenderTexture());
  EXPECT_EQ(display->material()->mainTexture(), renderer->RenderTexture());
  const auto& cameras = Engine::Camera::allCameras();
  EXPECT_EQ(std::find(cameras.begin(), cameras.end(), renderer->RenderCamera()), cameras.end());  // not in the frame's pass

  Frames();
  EXPECT_EQ(renderer->RenderCount(), 1);
  EXPECT_EQ(Texel(32, 24), (Engine::Color32{255, 0, 0, 255}));  // one unit one texel, centred
  EXPECT_EQ(Texel(22, 24), (Engine::Color32{255, 0, 0, 255}));
  EXPECT_EQ(Texel(21, 24), (Engine::Color32{0, 0, 0, 0}));  // clear around it
  Frames(5);
  EXPECT_EQ(renderer->RenderCount(), 1);  // nothing changed: nothing drawn

  struct Change {
    const char* what;
    void (*apply)(Engine::Image*);
  };
  const Change changes[] = {
      {"colour", [](Engine::Image* m) { m->setColor({0, 1, 0, 0.5f}); }},
      {"place", [](Engine::Image* m) { m->rectTransform()->setAnchoredPosition({5, 0}); }},
      {"scale", [](Engine::Image* m) { m->transform()->setLocalScale({2, 2, 1}); }},
      {"hidden", [](Engine::Image* m) { m->sceneObject()->SetActive(false); }},
  };
  int expected = 1;
  for (const Change& c : changes) {
    c.apply(model);
    Frames(3);
    EXPECT_EQ(renderer->RenderCount(), ++expected) << c.what;
  }
  EXPECT_EQ(Texel(32, 24), (Engine::Color32{0, 0, 0, 0}));

  // The display takes another size: the texture follows it and is drawn again.
  model->sceneObject()->SetActive(true);
  Frames();
  ++expected;
  display->rectTransform()->setSizeDelta({40, 30});
  Frames(2);
  EXPECT_EQ(renderer->RenderCount(), ++expected);
  EXPECT_EQ(renderer->RenderTexture()->width(), 40);
  EXPECT_EQ(renderer->RenderTexture()->height(), 30);
  EXPECT_EQ(display->texture(), renderer->RenderTexture());
  EXPECT_EQ(renderer->RenderCamera()->targetTexture(), renderer->RenderTexture());
}

// Half-covered texels keep their colour: the fill over a clear texture multiplies it by the
// alpha, and the display would count that alpha a second time (dark edges) without the
// texels turned back to straight alpha.
TEST_F(CharacterRenderTextureTest, HalfCoveredTexelsKeepTheirColourForTheDisplaysBlend) {
  ASSERT_TRUE(renderer->Initialize(64, 48));
  ASSERT_TRUE(renderer->setRenderTarget(display));
  model->setColor({0.8f, 0.4f, 0.2f, 0.5f});
  Frames();
  const Engine::Color32 t = Texel(32, 24);
  EXPECT_NEAR(t.r, 204, 1);
  EXPECT_NEAR(t.g, 102, 1);
  EXPECT_NEAR(t.b, 51, 1);
  EXPECT_NEAR(t.a, 128, 1);
  EXPECT_EQ(Texel(21, 24), (Engine::Color32{0, 0, 0, 0}));  // empty texels stay clear

  Engine::Texture2D* texture = Engine::Texture2D::Create(3, 1);
  texture->SetPixel32(0, 0, {100, 50, 25, 128});  // straight 199, 100, 50
  texture->SetPixel32(1, 0, {200, 10, 0, 100});  // over its alpha: clamped at 255
  texture->SetPixel32(2, 0, {7, 8, 9, 255});
  const auto before = texture->version();
  CharacterRenderTexture::ToStraightAlpha(*texture);
  EXPECT_EQ(texture->GetPixel32(0, 0), (Engine::Color32{199, 100, 50, 128}));
  EXPECT_EQ(texture->GetPixel32(1, 0), (Engine::Color32{255, 26, 0, 100}));
  EXPECT_EQ(texture->GetPixel32(2, 0), (Engine::Color32{7, 8, 9, 255}));
  EXPECT_GT(texture->version(), before);
}

// The texture holds the texels the display covers on the screen: a screen that shows the
// display at half its size gets half the texels, the same view over them; a screen that shows
// it larger gets no more than its rectangle. A hidden or transparent display is not drawn until
// it shows.
TEST_F(CharacterRenderTextureTest, TheTextureTakesTheSizeTheDisplayIsShownAtAndWaitsWhileItIsHidden) {
  auto* screen = display->canvas();
  ASSERT_TRUE(screen && renderer->Initialize(64, 48));
  ASSERT_TRUE(renderer->setRenderTarget(display));
  screen->setScaleFactor(0.5f);
  Frames();
  ASSERT_EQ(renderer->RenderTexture()->width(), 32);
  ASSERT_EQ(renderer->RenderTexture()->height(), 24);
  EXPECT_EQ(Texel(16, 12), (Engine::Color32{255, 0, 0, 255}));  // the 20-unit square over 10 texels
  EXPECT_EQ(Texel(11, 12), (Engine::Color32{255, 0, 0, 255}));
  EXPECT_EQ(Texel(10, 12), (Engine::Color32{0, 0, 0, 0}));
  EXPECT_EQ(display->texture(), renderer->RenderTexture());
  screen->setScaleFactor(2.0f);
  Frames();
  EXPECT_EQ(renderer->RenderTexture()->width(), 64);
  EXPECT_EQ(renderer->RenderTexture()->height(), 48);
  const int drawn = renderer->RenderCount();

  display->setColor({1, 1, 1, 0});
  model->setColor({0, 1, 0, 1});
  Frames(3);
  EXPECT_EQ(renderer->RenderCount(), drawn);  // transparent: not drawn
  display->setColor({1, 1, 1, 1});
  display->sceneObject()->SetActive(false);
  Frames(3);
  EXPECT_EQ(renderer->RenderCount(), drawn);  // hidden: not drawn
  display->sceneObject()->SetActive(true);
  Frames();
  EXPECT_EQ(renderer->RenderCount(), drawn + 1);
  EXPECT_EQ(Texel(32, 24), (Engine::Color32{0, 255, 0, 255}));
}

TEST_F(CharacterRenderTextureTest, NoTargetStopsTheOutputAndANewOneResumesItIntoTheSameTexture) {
  EXPECT_FALSE(renderer->setRenderTarget(display));  // no texture yet
  ASSERT_TRUE(renderer->Initialize(64, 48));
  ASSERT_TRUE(renderer->setRenderTarget(display));
  Frames();
  Engine::RenderTexture* texture = renderer->RenderTexture();
  const Engine::ObjectId textureId = texture->WeakId();  // the texture is freed by Finalize
  ASSERT_TRUE(renderer->setRenderTarget(nullptr));
  EXPECT_EQ(renderer->RenderTarget(), nullptr);
  EXPECT_EQ(renderer->RenderCamera()->targetTexture(), nullptr);
  EXPECT_EQ(display->texture(), nullptr);
  model->setColor({0, 0, 1, 1});
  Frames(3);
  EXPECT_EQ(renderer->RenderCount(), 1);
  ASSERT_TRUE(renderer->setRenderTarget(display));
  Frames(3);
  EXPECT_EQ(renderer->RenderCount(), 2);  // the new target is drawn once
  EXPECT_EQ(renderer->RenderTexture(), texture);
  EXPECT_EQ(Texel(32, 24), (Engine::Color32{0, 0, 255, 255}));

  renderer->Finalize();
  EXPECT_EQ(renderer->RenderTexture(), nullptr);
  EXPECT_EQ(renderer->RenderTarget(), nullptr);
  EXPECT_EQ(display->texture(), nullptr);
  EXPECT_EQ(renderer->RenderCamera()->targetTexture(), nullptr);
  Frames();
  EXPECT_FALSE(Engine::IsWeakAlive(textureId));
  EXPECT_FALSE(renderer->setRenderTarget(display));

  // Without a camera on the object there is nothing to route.
  auto* bare = Engine::SceneObject::Create("Bare")->AddComponent<CharacterRenderTexture>();
  ASSERT_TRUE(bare->Initialize(8, 8));
  EXPECT_FALSE(bare->setRenderTarget(display));
}

// Two blocks, each a canvas on its own layer with its own camera: a change of one model draws
// only its own block's texture again.
TEST_F(CharacterRenderTextureTest, AChangeOfOneBlocksModelDrawsOnlyThatBlock) {
  auto* other = Engine::SceneObject::CreateUI("OtherModels");
  other->setLayer(kLayer - 1);
  other->AddComponent<Engine::Canvas>()->setRenderMode(Engine::RenderMode::WorldSpace);
  other->transform()->setPosition({1000, -5000, 0});
  auto* part = Engine::SceneObject::CreateUI("Part");
  part->transform()->SetParent(other->transform(), false);
  auto* otherModel = part->AddComponent<Engine::Image>();
  otherModel->rectTransform()->setSizeDelta({10, 10});
  auto* cam = Engine::SceneObject::Create("OtherCamera");
  cam->transform()->SetParent(other->transform(), false);
  cam->transform()->setLocalPosition({0, 0, -10});
  cam->AddComponent<Engine::Camera>()->setCullingMask(1 << (kLayer - 1));
  auto* otherRenderer = cam->AddComponent<CharacterRenderTexture>();
  auto* shown = Engine::SceneObject::CreateUI("OtherDisplay");
  shown->transform()->SetParent(display->transform()->parent(), false);
  auto* otherDisplay = shown->AddComponent<Engine::RawImage>();
  otherDisplay->rectTransform()->setSizeDelta({64, 48});
  ASSERT_TRUE(renderer->Initialize(64, 48) && otherRenderer->Initialize(64, 48));
  ASSERT_TRUE(renderer->setRenderTarget(display) && otherRenderer->setRenderTarget(otherDisplay));
  Frames();
  ASSERT_EQ(renderer->RenderCount(), 1);
  ASSERT_EQ(otherRenderer->RenderCount(), 1);
  for (int i = 1; i <= 4; ++i) {
    model->rectTransform()->setAnchoredPosition({static_cast<float>(i), 0});
    Frames();
    EXPECT_EQ(renderer->RenderCount(), 1 + i);
    EXPECT_EQ(otherRenderer->RenderCount(), 1);
  }
  otherModel->setColor({0, 0, 0, 1});
  Frames();
  EXPECT_EQ(renderer->RenderCount(), 5);
  EXPECT_EQ(otherRenderer->RenderCount(), 2);
}

TEST_F(CharacterRenderTextureTest, ListsThatDifferInAnyPartAreNotTheSameDrawing) {
  Engine::DrawList a, b;
  auto fill = [](Engine::DrawList& l, float x, Engine::Color32 c) {
    l.Reset(16, 16);
    l.AddClear(Engine::Color::clear(), l.fullRect());
    const Engine::DrawVertex v[3] = {{{x, 0}, {0, 0}, c}, {{8, 8}, {1, 0}, c}, {{0, 8}, {0, 1}, c}};
    const std::uint32_t idx[3] = {0, 1, 2};
    l.AddMesh({}, v, idx);
  };
  fill(a, 1, {255, 0, 0, 255});
  fill(b, 1, {255, 0, 0, 255});
  EXPECT_TRUE(CharacterRenderTexture::SameDrawing(a, b));
  fill(b, 1.5f, {255, 0, 0, 255});
  EXPECT_FALSE(CharacterRenderTexture::SameDrawing(a, b));
  fill(b, 1, {255, 0, 0, 254});
  EXPECT_FALSE(CharacterRenderTexture::SameDrawing(a, b));
  fill(b, 1, {255, 0, 0, 255});
  b.Reset(16, 17);
  EXPECT_FALSE(CharacterRenderTexture::SameDrawing(a, b));
}

}  // namespace
