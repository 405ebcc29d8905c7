/*
 * Both caches follow one path: Load queues its completion, Warm puts each sprite into the next
 * grid cell, and a one-frame coroutine then calls Finish on the grid. Loads made while that wait
 * is running join it instead of starting another. Finish leaves the used count as it is, so Init
 * has to run before a later load if that load is to start again at cell 0; otherwise it takes
 * further cells.
 */
#include "lumeva/live/views/LiveCaches.h"

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "tarsk/ui/controls/ImageUtilities.h"

namespace Lumeva::Scenes::Live {

namespace {
void ClearImage(Engine::Image* cell) { cell->setSprite(nullptr); }
void ClearRenderer(Engine::SpriteRenderer* cell) { Tarsk::SpriteRendererExtensions::SetSprite(cell, nullptr); }
}  // namespace

// --- LiveSpriteCache -------------------------------------------------------------------------

void LiveSpriteCache::Init() {
  if (m_CacheImageParent) {
    const int width = static_cast<int>(m_CacheImageParent->rect().width);
    // The test leaves at least one column, which matters because Warm divides by the count. A
    // width of 800 gives 800 / 8 = 100 columns, while 7 would give 0, so the constructor's 240
    // stays.
    if (width > CACHE_IMAGE_SIZE - 1) m_Grid.SetColumns(width / CACHE_IMAGE_SIZE);
  }
  m_Grid.Reset(ClearImage);
}

void LiveSpriteCache::Load(Action onComplete) {
  // A null completion is not queued, but the load still warms its sprites.
  m_Grid.AddCompletion(std::move(onComplete));
  for (auto& atlas : m_SpriteAtlasList) {
    if (!atlas) continue;
    atlas->CacheAllSprite();
    for (Engine::Sprite* sprite : atlas->SpriteList()) Warm(sprite);
  }
  StartWait();
}

void LiveSpriteCache::Load(const std::vector<Engine::Sprite*>& spriteList, Action onComplete) {
  m_Grid.AddCompletion(std::move(onComplete));
  for (Engine::Sprite* sprite : spriteList) Warm(sprite);
  StartWait();
}

void LiveSpriteCache::Load(Engine::Sprite* sprite, Action onComplete) {
  m_Grid.AddCompletion(std::move(onComplete));
  Warm(sprite);
  StartWait();
}

void LiveSpriteCache::Warm(Engine::Sprite* sprite) {
  // Without a template or parent nothing is warmed, yet the caller still starts the wait, so the
  // completion is called all the same.
  if (!m_CacheImage || !m_CacheImageParent) return;
  // The lambda runs only for an index that has no cell yet. A reused cell keeps the place it got
  // here, even if Init has changed the column count since.
  Engine::Image* cell = m_Grid.NextCell([this](int i) {
    Engine::Image* made = Engine::Instantiate(m_CacheImage.Get(), m_CacheImageParent.Get());
    made->sceneObject()->SetActive(true);
    auto* rt = static_cast<Engine::RectTransform*>(made->sceneObject()->transform());
    const int columns = m_Grid.Columns();
    // With 100 columns, cell 101 lands at x = 101 % 100 * 8 = 8 and y = 101 / 100 * 8 = 8.
    rt->setAnchoredPosition({static_cast<float>(i % columns * CACHE_IMAGE_SIZE), static_cast<float>(i / columns * CACHE_IMAGE_SIZE)});
    rt->setSizeDelta({static_cast<float>(CACHE_IMAGE_SIZE), static_cast<float>(CACHE_IMAGE_SIZE)});
    return made;
  });
  if (cell) cell->setSprite(sprite);
}

void LiveSpriteCache::StartWait() {
  // Every load ends: one that warmed nothing still completes after the frame.
  if (m_Grid.IsWaiting()) return;
  m_Grid.MarkWaiting();
  m_WaitRenderCoroutine = CallWaitForOneFrame(Action([this] { m_Grid.Finish(); }));
}

void LiveSpriteCache::OnDestroy() {
  // The coroutine's action holds a bare this, so it has to end before the cache goes.
  m_WaitRenderCoroutine.Dispose();
  m_Grid.Drop(ClearImage);
}

// --- LiveTextureCache ------------------------------------------------------------------------

void LiveTextureCache::Init() {
  // A parent that is a plain transform has no rectangle and keeps the constructor's 100 columns,
  // as does one narrower than a cell.
  if (auto* rt = dynamic_cast<Engine::RectTransform*>(m_CacheRendererParent.Get())) {
    const int columns = static_cast<int>(rt->rect().width / CACHE_IMAGE_SIZE);
    if (columns > 0) m_Grid.SetColumns(columns);
  }
  m_Grid.Reset(ClearRenderer);
}

void LiveTextureCache::Load(Action onComplete) {
  m_Grid.AddCompletion(std::move(onComplete));
  if (m_CacheRoot)
    for (auto* renderer : m_CacheRoot->sceneObject()->GetComponentsInChildren<Engine::SpriteRenderer>(true))
      if (renderer->sprite() != nullptr) Warm(renderer->sprite());
  if (m_CacheRoot)
    for (auto* renderer : m_CacheRoot->sceneObject()->GetComponentsInChildren<Engine::ParticleSystemRenderer>(true)) {
      Engine::Material* material = renderer->material();
      auto* texture = material ? dynamic_cast<Engine::Texture2D*>(material->mainTexture()) : nullptr;
      if (texture == nullptr || texture->width() <= 0 || texture->height() <= 0) continue;
      // A new texture gets an empty entry here, filled just below. Materials that share a texture
      // share its sprite, though each renderer still takes a cell of its own.
      Engine::Ref<Engine::Sprite>& sprite = m_TextureSprites[texture];
      if (!sprite)
        sprite = Engine::Sprite::Create(texture, {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())});
      Warm(sprite.Get());
    }
  if (m_Grid.IsWaiting()) return;
  m_Grid.MarkWaiting();
  m_WaitRenderCoroutine = CallWaitForOneFrame(Action([this] { m_Grid.Finish(); }));
}

void LiveTextureCache::Warm(Engine::Sprite* sprite) {
  if (!m_CacheRenderer || !m_CacheRendererParent) return;
  Engine::SpriteRenderer* cell = m_Grid.NextCell([this](int i) {
    Engine::SpriteRenderer* made = Engine::Instantiate(m_CacheRenderer.Get(), m_CacheRendererParent.Get());
    made->sceneObject()->SetActive(true);
    const int columns = m_Grid.Columns();
    Engine::Transform* t = made->sceneObject()->transform();
    // With 100 columns, cell 205 sits at x = 5 * 0.1 and y = 2 * 0.1.
    t->setLocalPosition({static_cast<float>(i % columns) * CACHE_IMAGE_SIZE, static_cast<float>(i / columns) * CACHE_IMAGE_SIZE, 0.0f});
    t->setLocalScale({CACHE_IMAGE_SIZE, CACHE_IMAGE_SIZE, 1.0f});
    return made;
  });
  if (cell) cell->setSprite(sprite);
}

void LiveTextureCache::OnDestroy() {
  m_WaitRenderCoroutine.Dispose();
  m_Grid.Drop(ClearRenderer);
  // The cells were cleared by Drop first, so none still shows a sprite destroyed here. Only
  // sprites made in Load are in this map; those of the sprite renderers are left alone.
  for (auto& [texture, sprite] : m_TextureSprites)
    if (sprite) Engine::Object::Destroy(sprite.Get());
  m_TextureSprites.clear();
}

LUMEVA_COMPONENT_DEFINE(LiveSpriteCache, "Lumeva.Scenes.Live.LiveSpriteCache", m_SpriteAtlasList, m_CacheImage, m_CacheImageParent);
LUMEVA_COMPONENT_DEFINE(LiveTextureCache, "Lumeva.Scenes.Live.LiveTextureCache", m_CacheRoot, m_CacheRenderer, m_CacheRendererParent);

}  // namespace Lumeva::Scenes::Live
