/*
 * Runs both caches in a small UI scene and steps frames by hand to see when cells are filled and
 * hidden and completions called. Each test builds its cache, usually calls Init, loads, checks the
 * grid before the wait ends, then lets frames pass and checks again. Completions are counted
 * rather than flagged, so a second call would show.
 */
#include "lumeva/live/views/LiveCaches.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/events/testing/UiTestScene.h"
#include "engine/Renderers.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "fenlow/runtime/CoroutineManager.h"
#include "fenlow/runtime/RoutineManager.h"

namespace Lumeva::Scenes::Live {
namespace {

// Gives each test the coroutine managers, one shared 4 x 4 texture and a record of the sprites
// made. The record is in creation order, so a test can compare cell i with sprites[i] when it
// loads them in that order.
class LiveCachesTest : public ::Testing::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // The managers are set up before any test loads, since a load starts a coroutine for its
    // one-frame wait.
    Fenlow::RoutineManager::Construct();
    Fenlow::CoroutineManager::Construct();
    texture = Engine::Texture2D::Create(4, 4);
  }
  Engine::Sprite* NewSprite() {
    auto* sprite = Engine::Sprite::Create(texture, {0, 0, 4, 4});
    // The name takes the count before the sprite is added, so the first is sprite_0 and matches
    // its index in the list.
    sprite->setName("sprite_" + std::to_string(sprites.size()));
    sprites.push_back(sprite);
    return sprite;
  }
  // A sprite cache on a canvas whose cell parent is `width` units wide.
  LiveSpriteCache* MakeSpriteCache(float width) {
    auto* canvas = Engine::SceneObject::CreateUI("Canvas");
    canvas->AddComponent<Engine::Canvas>();
    auto* parent = Engine::SceneObject::CreateUI("Cells");
    parent->transform()->SetParent(canvas->transform(), false);
    auto* rt = static_cast<Engine::RectTransform*>(parent->transform());
    rt->setSizeDelta({width, 16});
    auto* cell = Engine::SceneObject::CreateUI("Cell");
    cell->transform()->SetParent(parent->transform(), false);
    auto* image = cell->AddComponent<Engine::Image>();
    // The template itself stays hidden; Warm switches on each copy it makes.
    cell->SetActive(false);
    auto* cache = canvas->AddComponent<LiveSpriteCache>();
    // The cells have to be set before Init, which reads the parent's width. Init is left to the
    // test, so that the column count can be checked before it.
    cache->SetCells(image, rt);
    return cache;
  }
  std::vector<Engine::Sprite*> NewSprites(int n) {
    std::vector<Engine::Sprite*> list;
    for (int i = 0; i < n; ++i) list.push_back(NewSprite());
    return list;
  }
  Engine::Texture2D* texture = nullptr;
  std::vector<Engine::Sprite*> sprites;
};

// One sprite more than the 800 / 8 = 100 columns is loaded, so that both the end of the first row
// and the start of the second are seen.
TEST_F(LiveCachesTest, SpriteCacheLaysCellsOutInColumnsOfTheParentsWidth) {
  LiveSpriteCache* cache = MakeSpriteCache(800);
  // Before Init the count is still the one from the constructor.
  EXPECT_EQ(cache->Grid().Columns(), 240);
  cache->Init();
  EXPECT_EQ(cache->Grid().Columns(), 100);
  cache->Load(NewSprites(101), nullptr);
  const auto& cells = cache->Grid().Cells();
  ASSERT_EQ(cells.size(), 101u);
  auto position = [&](std::size_t i) { return static_cast<Engine::RectTransform*>(cells[i]->sceneObject()->transform())->anchoredPosition(); };
  EXPECT_EQ(position(99).x, 99 * 8.0f);
  EXPECT_EQ(position(99).y, 0.0f);
  EXPECT_EQ(position(100).x, 0.0f);  // the 101st sprite opens the second row
  EXPECT_EQ(position(100).y, 8.0f);
  EXPECT_EQ(cells[100]->sprite(), sprites[100]);
  EXPECT_TRUE(cells[100]->sceneObject()->activeSelf());
  // A parent narrower than one cell keeps the column count.
  LiveSpriteCache* narrow = MakeSpriteCache(7);
  narrow->Init();
  EXPECT_EQ(narrow->Grid().Columns(), 240);
}

// The first three counters belong to loads of the same frame, the third with an empty list; the
// last stays 0 until the load after Init.
TEST_F(LiveCachesTest, LoadsOfOneFrameCompleteTogetherOnceAfterItAndCellsAreReused) {
  LiveSpriteCache* cache = MakeSpriteCache(800);
  cache->Init();
  std::vector<int> calls(4, 0);
  cache->Load(NewSprites(2), System::Action<>([&] { ++calls[0]; }));
  cache->Load(NewSprite(), System::Action<>([&] { ++calls[1]; }));
  // Nothing is warmed here, but the completion joins the wait already running.
  cache->Load(std::vector<Engine::Sprite*>{}, System::Action<>([&] { ++calls[2]; }));
  EXPECT_EQ(calls, (std::vector<int>{0, 0, 0, 0}));
  EXPECT_TRUE(cache->Grid().IsWaiting());
  // Two frames are enough for the one-frame wait to end, whatever point of the frame it started
  // at.
  Frames(2);
  EXPECT_EQ(calls, (std::vector<int>{1, 1, 1, 0}));
  EXPECT_FALSE(cache->Grid().IsWaiting());
  for (const auto& cell : cache->Grid().Cells()) EXPECT_FALSE(cell->sceneObject()->activeSelf());
  // More frames pass to show that finished completions are not called again.
  Frames(3);
  EXPECT_EQ(calls, (std::vector<int>{1, 1, 1, 0}));

  // A later load restarts at cell 0 after Init and makes no new cells.
  cache->Init();
  // Init clears the pictures but keeps the cells, so cell 0 is still there to look at.
  EXPECT_EQ(cache->Grid().Cells()[0]->sprite(), nullptr);
  cache->Load(NewSprites(3), System::Action<>([&] { ++calls[3]; }));
  // The first loads made 2 + 1 + 0 = 3 cells, just enough for these three sprites.
  EXPECT_EQ(cache->Grid().Cells().size(), 3u);
  // Finish had hidden this cell; taking it again switches it back on.
  EXPECT_TRUE(cache->Grid().Cells()[0]->sceneObject()->activeSelf());
  Frames(2);
  EXPECT_EQ(calls[3], 1);
}

// Init is not called, so this also covers a load on a grid still in its constructed state.
TEST_F(LiveCachesTest, AnEmptyLoadStillCompletesAfterTheFrame) {
  LiveSpriteCache* cache = MakeSpriteCache(800);
  int calls = 0;
  cache->Load(System::Action<>([&] { ++calls; }));  // no atlases in the list
  Frames(2);
  EXPECT_EQ(calls, 1);
}

TEST_F(LiveCachesTest, AtlasLoadWarmsEverySpriteOfTheAtlas) {
  LiveSpriteCache* cache = MakeSpriteCache(800);
  auto* atlas = Engine::SpriteAtlas::Create("skin");
  for (auto* s : NewSprites(3)) atlas->Add(s);
  auto* caching = cache->sceneObject()->AddComponent<Tarsk::CachingSpriteAtlas>();
  caching->Initialize(atlas);
  cache->AddAtlas(caching);
  cache->Init();
  int calls = 0;
  cache->Load(System::Action<>([&] { ++calls; }));
  // The used count is read before the frames pass, though Finish would not change it.
  EXPECT_EQ(cache->Grid().UsedCount(), 3);
  Frames(2);
  EXPECT_EQ(calls, 1);
}

TEST_F(LiveCachesTest, DestroyingACacheDropsItsWaitingCompletionsAndLetsGoOfTheSprites) {
  LiveSpriteCache* cache = MakeSpriteCache(800);
  cache->Init();
  int calls = 0;
  cache->Load(NewSprites(2), System::Action<>([&] { ++calls; }));
  // The cell is held by its own reference because the grid goes with the cache. Only the component
  // is destroyed, so the cell's object under the canvas remains and can be checked.
  Engine::Ref<Engine::Image> cell = cache->Grid().Cells()[0].Get();
  Engine::Object::DestroyImmediate(cache);
  EXPECT_EQ(cell->sprite(), nullptr);
  // These frames go past the point where the wait would have ended.
  Frames(3);
  EXPECT_EQ(calls, 0);
}

// Three sprite renderers and three particle renderers sit under the root, with one of each left
// empty and one of each inactive. The four cells expected are 2 sprites plus 2 particle textures.
TEST_F(LiveCachesTest, TextureCacheWarmsTheSpritesAndParticleTexturesOfTheRenderersUnderItsRoot) {
  auto* object = Engine::SceneObject::Create("TextureCache");
  auto* root = Engine::SceneObject::Create("Root");
  // The cells' parent is put beside this root, not under it, so the search for renderers does not
  // pick up the template or the cells made from it.
  root->transform()->SetParent(object->transform(), false);
  for (int i = 0; i < 3; ++i) {
    auto* r = Engine::SceneObject::Create("R")->AddComponent<Engine::SpriteRenderer>();
    r->sceneObject()->transform()->SetParent(root->transform(), false);
    if (i != 1) r->setSprite(NewSprite());  // the one without a sprite is skipped
    if (i == 2) r->sceneObject()->SetActive(false);
  }
  // Particle renderers: their material's main texture is warmed whole, once per texture.
  auto* particleTexture = Engine::Texture2D::Create(8, 2);
  for (int i = 0; i < 3; ++i) {
    auto* r = Engine::SceneObject::Create("P")->AddComponent<Engine::ParticleSystemRenderer>();
    r->sceneObject()->transform()->SetParent(root->transform(), false);
    if (i == 1) continue;  // no material: skipped
    auto* material = Engine::Material::Create("Particles");
    material->setMainTexture(particleTexture);
    r->setMaterial(material);
    if (i == 2) r->sceneObject()->SetActive(false);
  }
  auto* parent = Engine::SceneObject::Create("Cells");
  parent->transform()->SetParent(object->transform(), false);
  auto* cellTemplate = Engine::SceneObject::Create("Cell")->AddComponent<Engine::SpriteRenderer>();
  cellTemplate->sceneObject()->transform()->SetParent(parent->transform(), false);
  cellTemplate->sceneObject()->SetActive(false);
  auto* cache = object->AddComponent<LiveTextureCache>();
  cache->SetCells(root->transform(), cellTemplate, parent->transform());
  cache->Init();
  EXPECT_EQ(cache->Grid().Columns(), 100);
  int calls = 0;
  cache->Load(System::Action<>([&] { ++calls; }));
  ASSERT_EQ(cache->Grid().Cells().size(), 4u);
  // Only two sprites were made, as the middle renderer has none, so sprites[1] belongs to the
  // inactive third renderer.
  EXPECT_EQ(cache->Grid().Cells()[1]->sprite(), sprites[1]);
  EXPECT_FLOAT_EQ(cache->Grid().Cells()[1]->sceneObject()->transform()->localPosition().x, 0.1f);
  // Sprite renderers are warmed before particle renderers, so the particle textures are in cells 2
  // and 3. The 8 x 2 size would show a swapped width and height.
  for (std::size_t i : {2u, 3u}) {
    const Engine::Sprite* warmed = cache->Grid().Cells()[i]->sprite();
    ASSERT_NE(warmed, nullptr);
    EXPECT_EQ(warmed->texture(), particleTexture);
    EXPECT_EQ(warmed->rect().width, 8.0f);
    EXPECT_EQ(warmed->rect().height, 2.0f);
  }
  // Two materials with the same texture get one sprite between them, in two cells.
  EXPECT_EQ(cache->Grid().Cells()[2]->sprite(), cache->Grid().Cells()[3]->sprite());
  Frames(2);
  EXPECT_EQ(calls, 1);
  for (const auto& cell : cache->Grid().Cells()) EXPECT_FALSE(cell->sceneObject()->activeSelf());
}

}  // namespace
}  // namespace Lumeva::Scenes::Live
