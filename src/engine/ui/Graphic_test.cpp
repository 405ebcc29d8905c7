/*
 * Builds small object trees under a canvas on a 200 x 100 screen, steps frames and checks meshes,
 * hit tests, draw commands and pixels. Mesh and drawing changes take effect in Frames, so a frame
 * has to pass between a change and the check that looks for it. Pixel colours come from
 * rasterising the frame's draw list in software. A second fixture adds an orthographic camera for
 * canvases drawn through one.
 */
#include "engine/ui/Graphic.h"

#include <gtest/gtest.h>

#include <fstream>

#include "EngineFixture.h"
#include "engine/Application.h"
#include "engine/Renderers.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "engine/render/CommandBuffer.h"
#include "engine/render/SoftwareRasterizer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/templates/SceneTemplate.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScreenCapture.h"
#include "engine/ui/UIFrame.h"
#include "system/Exceptions.h"

namespace Engine {
namespace {

// Gives the tests a fresh canvas each. Without a camera, an element placed at (x, y) under it is
// centred on pixel (100 + x, 50 + y), which is where the pixel numbers below come from.
class GraphicTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Screen::SetResolution(200, 100);
    canvas = SceneObject::CreateUI("Canvas")->AddComponent<Canvas>();
  }
  template <class T = Image>
  T* Make(Transform* parent, Vector2 pos, Vector2 size, Color color = Color::white()) {
    // CreateUI has to give the object a RectTransform: the cast below does not check.
    SceneObject* o = SceneObject::CreateUI("G");
    o->transform()->SetParent(parent, false);
    auto* rt = static_cast<RectTransform*>(o->transform());
    rt->setAnchoredPosition(pos);
    rt->setSizeDelta(size);
    T* g = o->template AddComponent<T>();
    g->setColor(color);
    return g;
  }
  // Rasterises the last frame's draw list into a new texture on each call, so a change made after
  // the last Frames does not show. Pixels nothing was drawn on read as opaque black.
  Color32 Pixel(int x, int y) {
    RenderTexture* rt = RenderTexture::Create(Screen::width(), Screen::height());
    SoftwareRasterizer::Render(UIFrame::drawList(), *rt);
    return rt->GetPixel32(x, y);
  }
  Canvas* canvas = nullptr;
};

TEST_F(GraphicTest, MeshIsOneQuadInLowerLeftUpperLeftUpperRightLowerRightOrder) {
  Image* img = Make(canvas->transform(), {0, 0}, {40, 20});
  Frames(1);
  const auto& v = img->mesh().vertices();
  ASSERT_EQ(v.size(), 4u);
  // The rect lies around its centre pivot, so 40 x 20 gives x -20..20 and y -10..10. The two
  // triangles share the diagonal from lower left to upper right.
  EXPECT_EQ(v[0].position, (Vector3{-20, -10, 0}));
  EXPECT_EQ(v[1].position, (Vector3{-20, 10, 0}));
  EXPECT_EQ(v[2].position, (Vector3{20, 10, 0}));
  EXPECT_EQ(v[3].position, (Vector3{20, -10, 0}));
  EXPECT_EQ(img->mesh().indices(), (std::vector<std::uint32_t>{0, 1, 2, 2, 3, 0}));
}

TEST_F(GraphicTest, RebuildsWhenDirtyOrResizedOnly) {
  Image* img = Make(canvas->transform(), {0, 0}, {40, 20});
  Frames(1);
  img->mesh().vertex(0).color = {1, 2, 3, 4};  // an edit stays until the next build
  // Nothing changed, so this frame must keep the edited vertex.
  Frames(1);
  EXPECT_EQ(img->mesh().vertex(0).color, (Color32{1, 2, 3, 4}));
  // A resize alone, without a dirty flag set by the test, has to rebuild: width 60 puts the left
  // edge at -30.
  img->rectTransform()->setSizeDelta({60, 20});
  Frames(1);
  EXPECT_EQ(img->mesh().vertex(0).position.x, -30);
  img->setColor({1, 0, 0, 1});
  Frames(1);
  EXPECT_EQ(img->mesh().vertex(0).color, (Color32{255, 0, 0, 255}));
}

// Moves the drawn quad 50 to the right while the rect stays put. The shift does not add up over
// frames, since the mesh is cleared before each build.
class Shift final : public Behaviour, public IMeshModifier {
 public:
  void ModifyMesh(VertexHelper& mesh) override {
    for (auto& v : mesh.vertices()) v.position.x += 50;
  }
};

TEST_F(GraphicTest, MeshModifiersRewriteVerticesAndWillRenderSeesTheBuiltMesh) {
  Image* img = Make(canvas->transform(), {0, 0}, {20, 20}, {0, 1, 0, 1});
  img->sceneObject()->AddComponent<Shift>();
  float seen = 0;
  Canvas::willRenderCanvases() += System::Action<>([&] { seen = img->mesh().vertex(0).position.x; });
  Frames(1);
  // The left edge -10 plus the shift of 50. The quad then covers x 140..160 on screen, so pixel
  // 150 is green and pixel 100 is empty.
  EXPECT_EQ(seen, 40);
  EXPECT_EQ(Pixel(150, 50), (Color32{0, 255, 0, 255}));
  EXPECT_EQ(Pixel(100, 50), (Color32{0, 0, 0, 255}));
  img->sceneObject()->GetComponent<Shift>()->setEnabled(false);
  // Shift does not mark the graphic when it is disabled, so the test has to, or the shifted mesh
  // would stay.
  img->SetVerticesDirty();
  Frames(1);
  EXPECT_EQ(Pixel(100, 50), (Color32{0, 255, 0, 255}));
}

TEST_F(GraphicTest, AGraphicDestroyedJustBeforeDrawingIsSkipped) {
  Image* a = Make(canvas->transform(), {0, 0}, {20, 20}, {1, 0, 0, 1});
  Ref<Image> b = Make(canvas->transform(), {0, 0}, {10, 10}, {0, 1, 0, 1});
  // The handler runs after the meshes are built and before they are drawn, so the frame step has
  // to notice that b has gone in between.
  Canvas::willRenderCanvases() += System::Action<>([&] {
    if (b) Object::DestroyImmediate(b->sceneObject());
  });
  Frames(1);
  ASSERT_EQ(UIFrame::drawnGraphics().size(), 1u);
  EXPECT_EQ(UIFrame::drawnGraphics()[0].graphic.Get(), a);
  // The destroyed b was the later sibling over this spot; red shows that it left nothing behind.
  EXPECT_EQ(Pixel(100, 50), (Color32{255, 0, 0, 255}));
}

TEST_F(GraphicTest, RaycastHonoursRectPaddingMasksAndGroups) {
  Image* panel = Make(canvas->transform(), {0, 0}, {100, 60});
  panel->sceneObject()->AddComponent<RectMask2D>();
  Image* child = Make(panel->transform(), {40, 0}, {60, 20});
  Frames(1);
  // Overlay: screen pixels; the child spans x 110..170 but the rect mask ends at 150.
  EXPECT_TRUE(child->Raycast({130, 50}, nullptr));
  EXPECT_FALSE(child->Raycast({160, 50}, nullptr));
  // y 65 is above the child's top edge at 60 but still within the panel, which spans 20..80, so it
  // is the child's own rect that refuses.
  EXPECT_FALSE(child->Raycast({130, 65}, nullptr));
  child->setRaycastPadding({30, 0, 0, 0});  // positive padding shrinks: hits start at x 140
  EXPECT_FALSE(child->Raycast({135, 50}, nullptr));
  EXPECT_TRUE(child->Raycast({145, 50}, nullptr));
  child->setRaycastPadding({});
  // The group sits on the parent, so this shows that a blocking setting reaches the graphics below
  // it.
  auto* group = panel->sceneObject()->AddComponent<CanvasGroup>();
  group->setBlocksRaycasts(false);
  EXPECT_FALSE(child->Raycast({130, 50}, nullptr));
  // The child's own group lets hits through and ends the search for further groups, so the panel's
  // group is no longer asked. The point still lies inside the rect mask.
  child->sceneObject()->AddComponent<CanvasGroup>()->setIgnoreParentGroups(true);
  EXPECT_TRUE(child->Raycast({130, 50}, nullptr));
  child->setEnabled(false);
  EXPECT_FALSE(child->Raycast({130, 50}, nullptr));
}

TEST_F(GraphicTest, MaskedChildrenDrawInsideTheStencilAndTheMaskBounds) {
  Image* mask = Make(canvas->transform(), {0, 0}, {40, 20});
  mask->sceneObject()->AddComponent<Mask>();
  Make(mask->transform(), {0, 0}, {100, 100}, {1, 0, 0, 1});
  Frames(1);
  const auto commands = UIFrame::drawList().commands();
  ASSERT_EQ(commands.size(), 4u);  // clear, mask push, child, mask pop
  EXPECT_EQ(commands[1].state.stencilOp, StencilOp::Increment);
  // One enclosing mask, so the child is drawn where the stencil holds 1.
  EXPECT_EQ(commands[2].state.stencilRef, 1);
  // The mask of 40 x 20 around (100, 50) covers 80..120 by 40..60; the child of 100 x 100 is cut
  // to that.
  EXPECT_EQ(commands[2].state.clip, (PixelRect{80, 40, 120, 60}));
  EXPECT_EQ(commands[3].state.stencilOp, StencilOp::Decrement);
  // The pop draws the mask's shape again only to lower the stencil, so it must not touch the
  // colours.
  EXPECT_FALSE(commands[3].state.colorWrite);
  EXPECT_EQ(Pixel(100, 50), (Color32{255, 0, 0, 255}));
  // Inside the child's rect but above the mask's top edge at 60.
  EXPECT_EQ(Pixel(100, 65), (Color32{0, 0, 0, 255}));
}

TEST_F(GraphicTest, GraphicsFindTheirCanvasAndDisabledOnesAreNotDrawn) {
  Image* a = Make(canvas->transform(), {0, 0}, {20, 20});
  Image* b = Make(a->transform(), {0, 0}, {10, 10});
  EXPECT_EQ(b->canvas(), canvas);
  Frames(1);
  EXPECT_EQ(UIFrame::drawnGraphics().size(), 2u);
  // Only the parent is switched off; its child has to vanish from the drawing with it and report
  // depth -1.
  a->sceneObject()->SetActive(false);
  Frames(1);
  EXPECT_EQ(UIFrame::drawnGraphics().size(), 0u);
  EXPECT_EQ(b->depth(), -1);
  a->sceneObject()->SetActive(true);
  Object::Destroy(b->sceneObject());
  Frames(1);
  ASSERT_EQ(UIFrame::drawnGraphics().size(), 1u);
  EXPECT_EQ(UIFrame::drawnGraphics()[0].graphic.Get(), a);
}

TEST_F(GraphicTest, NativeSizeAndPreservedAspect) {
  Texture2D* t = Texture2D::Create(64, 32);
  Sprite* s = Sprite::Create(t, {0, 0, 64, 32}, {0.5f, 0.5f}, 50);
  Image* img = Make(canvas->transform(), {0, 0}, {10, 10});
  img->setSprite(s);
  img->SetNativeSize();
  // 50 pixels per unit against the canvas's 100 gives a factor of 0.5, so 64 x 32 pixels become
  // 128 x 64 units.
  EXPECT_EQ(img->rectTransform()->sizeDelta(), (Vector2{128, 64}));
  img->rectTransform()->setSizeDelta({100, 100});
  img->setPreserveAspect(true);
  Frames(1);
  // The sprite is twice as wide as high: in a 100 x 100 rect it keeps the full width and takes a
  // height of 50, centred by the pivot, so y runs from -25 to 25.
  EXPECT_EQ(img->mesh().vertex(0).position, (Vector3{-50, -25, 0}));
  EXPECT_EQ(img->mesh().vertex(2).position, (Vector3{50, 25, 0}));
}

TEST_F(GraphicTest, FilledImageWithoutSpriteFillsItsRect) {
  Image* img = Make(canvas->transform(), {0, 0}, {100, 10});
  img->setType(Image::Type::Filled);
  img->setFillMethod(Image::FillMethod::Horizontal);
  img->setFillOrigin(Image::Right);
  img->setFillAmount(0.25f);
  Frames(1);
  ASSERT_EQ(img->mesh().currentVertCount(), 4);
  // A quarter of width 100, measured from the right edge: x 25..50.
  EXPECT_EQ(img->mesh().vertex(0).position, (Vector3{25, -5, 0}));
  EXPECT_EQ(img->mesh().vertex(2).position, (Vector3{50, 5, 0}));
  img->setFillAmount(0);
  Frames(1);
  // An empty fill adds no vertices at all, not a quad of zero width.
  EXPECT_EQ(img->mesh().currentVertCount(), 0);
}

TEST_F(GraphicTest, TiledImageRepeatsTheSpriteAndCutsTheLastTiles) {
  Texture2D* t = Texture2D::Create(16, 16);
  Image* img = Make(canvas->transform(), {0, 0}, {40, 20});
  img->setSprite(Sprite::Create(t, {0, 0, 16, 16}));
  img->setType(Image::Type::Tiled);
  Frames(1);
  // Tiles are 16 units: 40 / 16 = 2.5 gives 3 columns and 20 / 16 = 1.25 gives 2 rows. The last
  // tile is 8 wide and 4 high, and its texture coordinates are cut in the same proportion.
  ASSERT_EQ(img->mesh().currentVertCount(), 6 * 4);  // 3 columns, 2 rows
  const UIVertex& last = img->mesh().vertex(5 * 4 + 2);  // upper right of the last tile
  EXPECT_EQ(last.position, (Vector3{20, 10, 0}));
  EXPECT_FLOAT_EQ(last.uv0.x, 8.0f / 16.0f);
  EXPECT_FLOAT_EQ(last.uv0.y, 4.0f / 16.0f);
  // With a border: the frame stretched as a nine-patch, the inner part tiled inside it.
  img->setSprite(Sprite::Create(t, {0, 0, 16, 16}, {0.5f, 0.5f}, 100, {4, 4, 4, 4}));
  img->rectTransform()->setSizeDelta({40, 24});
  Frames(1);
  // The border of 4 leaves an inner area of 32 x 16 and an inner sprite part of 8 x 8, hence 4 x 2
  // tiles. They follow the 8 frame patches in the vertex list, and the first starts at (-20 + 4,
  // -12 + 4).
  ASSERT_EQ(img->mesh().currentVertCount(), (8 + 4 * 2) * 4);  // 8 frame patches, 4 x 2 tiles of 8
  const UIVertex& tile = img->mesh().vertex(8 * 4);
  EXPECT_EQ(tile.position, (Vector3{-16, -8, 0}));
  EXPECT_FLOAT_EQ(tile.uv0.x, 4.0f / 16.0f);
}

TEST_F(GraphicTest, CrossFadeRunsOnTheFrameClock) {
  Image* img = Make(canvas->transform(), {0, 0}, {10, 10});
  Frames(1);
  img->CrossFadeAlpha(0.0f, 0.5f, false);
  // 15 frames of 1/60 s are 0.25 s, half of the fade; the tolerance allows for a step more or
  // less.
  Frames(15, 1.0 / 60.0);
  EXPECT_NEAR(img->canvasRenderer()->GetAlpha(), 0.5f, 0.05f);
  Frames(20, 1.0 / 60.0);
  // 35 frames pass the 0.5 s mark. The fade clamps its progress, so the alpha is exactly 0.
  EXPECT_EQ(img->canvasRenderer()->GetAlpha(), 0.0f);
  img->CrossFadeColor({1, 0, 0, 1}, 0, true, false);
  // Without useAlpha the renderer keeps the alpha 0 left by the fade, and the zero duration
  // applies the colour without a frame.
  EXPECT_EQ(img->canvasRenderer()->GetColor(), (Color{1, 0, 0, 0}));
}

class CameraCanvasTest : public GraphicTest {
 protected:
  // The blue background tells pixels cleared by the camera from those it never touched, which stay
  // black.
  Camera* MakeCamera() {
    SceneObject* o = SceneObject::Create("Camera");
    Camera* cam = o->AddComponent<Camera>();
    cam->setOrthographic(true);
    cam->setOrthographicSize(1);
    cam->setClearFlags(CameraClearFlags::SolidColor);
    cam->setBackgroundColor({0, 0, 1, 1});
    return cam;
  }
};

TEST_F(CameraCanvasTest, CameraCanvasDrawsThroughItsCameraInFrontOfIt) {
  Camera* cam = MakeCamera();
  // The viewport covers x 100..200, so its centre is pixel 150, where the canvas's middle has to
  // appear.
  cam->setRect({0.5f, 0, 0.5f, 1});  // right half of the screen
  canvas->setRenderMode(RenderMode::ScreenSpaceCamera);
  canvas->setWorldCamera(cam);
  Image* img = Make(canvas->transform(), {0, 0}, {20, 20}, {1, 0, 0, 1});
  Frames(1);
  EXPECT_EQ(Pixel(150, 50), (Color32{255, 0, 0, 255}));  // centre of the viewport
  EXPECT_EQ(Pixel(120, 50), (Color32{0, 0, 255, 255}));  // camera background
  EXPECT_EQ(Pixel(50, 50), (Color32{0, 0, 0, 255}));    // outside the viewport
  // The canvas sits at the plane distance with world units matching the camera's view.
  const Vector3 p = img->transform()->position();
  EXPECT_NEAR(p.z, 100, 1e-3f);
  EXPECT_NEAR(canvas->WorldToScreenPoint(p).x, 150, 1e-2f);
  Vector3 world;
  ASSERT_TRUE(canvas->ScreenToWorldPoint({150, 50}, world));
  EXPECT_NEAR(world.x, p.x, 1e-3f);
  EXPECT_TRUE(img->Raycast({150, 50}, cam));
  // The element is 20 pixels wide around 150, so it ends at 160.
  EXPECT_FALSE(img->Raycast({170, 50}, cam));
}

TEST_F(CameraCanvasTest, ScalerOfACameraCanvasMeasuresTheViewport) {
  Camera* cam = MakeCamera();
  cam->setRect({0.5f, 0, 0.5f, 1});  // 100 x 100 of the 200 x 100 screen
  canvas->setRenderMode(RenderMode::ScreenSpaceCamera);
  canvas->setWorldCamera(cam);
  auto* scaler = canvas->sceneObject()->AddComponent<CanvasScaler>();
  scaler->setUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->setReferenceResolution({50, 100});
  Frames(1);
  // The width is matched by default: 100 / 50 = 2. Measuring the whole screen would give 200 / 50
  // = 4. The canvas rect is then the viewport divided by the factor.
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2.0f);
  EXPECT_EQ(static_cast<RectTransform*>(canvas->transform())->rect().size(), (Vector2{50, 50}));
}

TEST_F(CameraCanvasTest, WorldCanvasDrawsForCamerasSeeingItsLayerByDepth) {
  Camera* back = MakeCamera();
  Camera* front = MakeCamera();
  front->setDepth(1);
  front->setClearFlags(CameraClearFlags::Depth);
  // The front camera sees no layer and clears only depth, so the picture of the back camera must
  // survive it.
  front->setCullingMask(0);
  canvas->setRenderMode(RenderMode::WorldSpace);
  canvas->transform()->setPosition({0, 0, 5});
  canvas->transform()->setLocalScale({0.01f, 0.01f, 0.01f});
  Make(canvas->transform(), {0, 0}, {50, 50}, {0, 1, 0, 1});  // half a unit
  Frames(1);
  // 50 units at scale 0.01 are half a world unit. The view is 2 units high over 100 pixels, so the
  // square is about 25 pixels wide around the centre and pixel 10 shows background.
  EXPECT_EQ(Pixel(100, 50), (Color32{0, 255, 0, 255}));
  EXPECT_EQ(Pixel(10, 50), (Color32{0, 0, 255, 255}));
  back->setCullingMask(0);
  Frames(1);
  EXPECT_EQ(Pixel(100, 50), (Color32{0, 0, 255, 255}));
}

TEST_F(CameraCanvasTest, TargetTextureAndCommandListsAfterDrawing) {
  Camera* cam = MakeCamera();
  canvas->setRenderMode(RenderMode::ScreenSpaceCamera);
  canvas->setWorldCamera(cam);
  Make(canvas->transform(), {0, 0}, {200, 100}, {1, 1, 0, 1});
  // A command list copies the finished frame into a texture.
  RenderTexture* copy = RenderTexture::Create(50, 25);
  CommandBuffer* cb = CommandBuffer::Create("copy");
  cb->Blit(RenderTargetIdentifier::CurrentFrame(), copy);
  cam->AddCommandBuffer(CameraEvent::AfterEverything, cb);
  Frames(1);
  EXPECT_EQ(copy->GetPixel32(25, 12), (Color32{255, 255, 0, 255}));
  // Taken off again so that later frames do not run this copy.
  cam->RemoveCommandBuffer(CameraEvent::AfterEverything, cb);
  // With a target texture the camera draws there, not on the screen.
  RenderTexture* target = RenderTexture::Create(40, 20);
  cam->setTargetTexture(target);
  Frames(1);
  EXPECT_EQ(target->GetPixel32(20, 10), (Color32{255, 255, 0, 255}));
  // The camera now draws into its texture, so the screen's draw list holds nothing at this spot.
  EXPECT_EQ(Pixel(100, 50), (Color32{0, 0, 0, 255}));
  // A target camera's command lists run on its target.
  RenderTexture* fromTarget = RenderTexture::Create(4, 4);
  CommandBuffer* grab = CommandBuffer::Create("grab");
  grab->Blit(RenderTargetIdentifier::CurrentFrame(), fromTarget);
  cam->AddCommandBuffer(CameraEvent::AfterEverything, grab);
  Frames(1);
  EXPECT_EQ(fromTarget->GetPixel32(2, 2), (Color32{255, 255, 0, 255}));
  cam->RemoveCommandBuffer(CameraEvent::AfterEverything, grab);
  // Wiped first, so the yellow read below can only come from the explicit Render call.
  std::fill(target->mutablePixels().begin(), target->mutablePixels().end(), Color32{});
  cam->Render();
  EXPECT_EQ(target->GetPixel32(20, 10), (Color32{255, 255, 0, 255}));
}

TEST_F(GraphicTest, ScreenCaptureWritesTheLastFrame) {
  Make(canvas->transform(), {0, 0}, {200, 100}, {0, 0.5f, 1, 1});
  Frames(1);
  const auto path = root / "shots" / "screen.png";
  ScreenCapture::CaptureScreenshot(path);
  Texture2D* shot = Texture2D::Load(path);
  EXPECT_EQ(shot->width(), 200);
  // 0.5 of 255 is 127.5, stored as 128.
  EXPECT_EQ(shot->GetPixel32(10, 10), (Color32{0, 128, 255, 255}));
  ScreenCapture::CaptureScreenshot("");  // nothing
  // The path runs through an existing file as if it were a folder, so it cannot be written.
  EXPECT_THROW(ScreenCapture::CaptureScreenshot(root / "shots" / "screen.png" / "x.png"), System::IOException);
}

TEST_F(GraphicTest, TemplatesNameSpritesByResourcesPath) {
  Texture2D* art = Texture2D::Create(8, 4);
  for (int x = 0; x < 8; ++x)
    for (int y = 0; y < 4; ++y) art->SetPixel32(x, y, {0, 200, 0, 255});
  const auto png = art->EncodeToPNG();
  // The picture must be on disk before the template is parsed, as the sprite's path is looked up
  // there.
  std::filesystem::create_directories(Application::resourcesPath() / "UI");
  std::ofstream(Application::resourcesPath() / "UI" / "green.png", std::ios::binary)
      .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  SceneTemplate* t = SceneTemplate::Parse(
      R"({"name": "Icon", "rect": {"sizeDelta": [40, 20]}, "components": [{"type": "Image", "m_Sprite": "UI/green", "m_Type": 3}]})",
      "icon.json");
  SceneObject* icon = t->Instantiate(canvas->transform());
  Image* img = icon->GetComponent<Image>();
  ASSERT_NE(img->sprite(), nullptr);
  EXPECT_EQ(img->sprite()->rect(), (Rect{0, 0, 8, 4}));
  EXPECT_EQ(img->type(), Image::Type::Filled);
  Frames(1);
  EXPECT_EQ(Pixel(100, 50), (Color32{0, 200, 0, 255}));
  // An unknown sprite path already fails in Parse, before anything is instantiated.
  EXPECT_THROW(SceneTemplate::Parse(R"({"components": [{"type": "Image", "m_Sprite": "UI/none"}]})", "bad.json"),
               System::InvalidDataException);
}

}  // namespace
}  // namespace Engine
