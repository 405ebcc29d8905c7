#pragma once
// Warm-up caches of the live's graphics: every sprite (or texture) they are given is drawn
// once, each in a tiny cell of a grid, for one frame; then the cells are hidden again and the
// waiting completions are called, each exactly once. Cells are made once and reused by later
// loads. When a cache is destroyed its pending wait ends, the waiting completions are
// dropped and the cells let go of what they showed.
//
// LiveSpriteCache sits on a screen canvas (cells 8 x 8 canvas units); LiveTextureCache in the
// world (cells 0.1 x 0.1 units) and warms the sprites of the sprite renderers under its root.

#include <cstdint>
#include <map>
#include <vector>

#include "engine/Renderers.h"
#include "engine/render/Sprite.h"
#include "engine/templates/ComponentFields.h"
#include "engine/ui/Image.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "system/Delegate.h"
#include "tarsk/ui/controls/CachingSpriteAtlas.h"

namespace Lumeva::Scenes::Live {

// The grid and the waiting completions both caches share.
template <class Cell>
class LiveCacheGrid {
 public:
  using Action = System::Action<>;
  int Columns() const { return m_Columns; }
  void SetColumns(int columns) { m_Columns = columns; }
  int UsedCount() const { return m_Count; }
  const std::vector<Engine::Ref<Cell>>& Cells() const { return m_Cells; }
  bool IsWaiting() const { return m_Waiting; }
  std::size_t WaitingCount() const { return m_Completions.size(); }

  void AddCompletion(Action onComplete) {
    if (onComplete) m_Completions.push_back(std::move(onComplete));
  }
  // Cell `UsedCount()`, made by `make(index)` when the list has none yet, shown active.
  template <class Make>
  Cell* NextCell(Make make) {
    const std::size_t i = static_cast<std::size_t>(m_Count++);
    if (i >= m_Cells.size()) {
      Cell* cell = make(static_cast<int>(i));
      m_Cells.emplace_back(cell);
      return cell;
    }
    Cell* cell = m_Cells[i].Get();
    if (cell) cell->sceneObject()->SetActive(true);
    return cell;
  }
  // Every cell's picture cleared (by `clear`) and the count restarted.
  template <class Clear>
  void Reset(Clear clear) {
    for (auto& cell : m_Cells)
      if (cell) clear(cell.Get());
    m_Count = 0;
  }
  void MarkWaiting() { m_Waiting = true; }
  // After the frame: the used cells hidden, the completions taken and called once.
  void Finish() {
    m_Waiting = false;
    for (int i = 0; i < m_Count && i < static_cast<int>(m_Cells.size()); ++i)
      if (auto* cell = m_Cells[static_cast<std::size_t>(i)].Get()) cell->sceneObject()->SetActive(false);
    auto completions = std::move(m_Completions);
    m_Completions.clear();
    for (auto& c : completions) c.Call();
  }
  // Destruction: nothing more is called.
  template <class Clear>
  void Drop(Clear clear) {
    m_Waiting = false;
    m_Completions.clear();
    Reset(clear);
  }

 private:
  std::vector<Engine::Ref<Cell>> m_Cells;
  std::vector<Action> m_Completions;
  int m_Count = 0;
  int m_Columns = 0;
  bool m_Waiting = false;
};

class LiveSpriteCache : public Fenlow::FenlowBehaviour {
 public:
  static constexpr int CACHE_IMAGE_SIZE = 8;

  LiveSpriteCache() { m_Grid.SetColumns(240); }
  // The column count from the parent's width; every cell's sprite cleared.
  void Init();
  // Warms every sprite of every atlas of the list.
  void Load(Action onComplete);
  void Load(const std::vector<Engine::Sprite*>& spriteList, Action onComplete);
  void Load(Engine::Sprite* sprite, Action onComplete);

  void AddAtlas(Tarsk::CachingSpriteAtlas* atlas) { m_SpriteAtlasList.emplace_back(atlas); }
  void SetCells(Engine::Image* cacheImage, Engine::RectTransform* parent) {
    m_CacheImage = cacheImage;
    m_CacheImageParent = parent;
  }
  const LiveCacheGrid<Engine::Image>& Grid() const { return m_Grid; }

 protected:
  void OnDestroy() override;

 private:
  void Warm(Engine::Sprite* sprite);
  void StartWait();

  std::vector<Engine::Ref<Tarsk::CachingSpriteAtlas>> m_SpriteAtlasList;
  Engine::Ref<Engine::Image> m_CacheImage;
  Engine::Ref<Engine::RectTransform> m_CacheImageParent;
  LiveCacheGrid<Engine::Image> m_Grid;
  Fenlow::CoroutineShell m_WaitRenderCoroutine;

 public:
  LUMEVA_COMPONENT_DECLARE(LiveSpriteCache);
};

class LiveTextureCache : public Fenlow::FenlowBehaviour {
 public:
  static constexpr float CACHE_IMAGE_SIZE = 0.1f;

  LiveTextureCache() { m_Grid.SetColumns(100); }
  // The column count from the parent's width (a rectangle parent); every cell's sprite cleared.
  void Init();
  // Warms the sprite of every sprite renderer under the root and the main texture of every
  // particle renderer's material under it, inactive ones included.
  void Load(Action onComplete);

  void SetCells(Engine::Transform* cacheRoot, Engine::SpriteRenderer* cacheRenderer, Engine::Transform* parent) {
    m_CacheRoot = cacheRoot;
    m_CacheRenderer = cacheRenderer;
    m_CacheRendererParent = parent;
  }
  const LiveCacheGrid<Engine::SpriteRenderer>& Grid() const { return m_Grid; }

 protected:
  void OnDestroy() override;

 private:
  void Warm(Engine::Sprite* sprite);

  Engine::Ref<Engine::Transform> m_CacheRoot;
  Engine::Ref<Engine::SpriteRenderer> m_CacheRenderer;
  Engine::Ref<Engine::Transform> m_CacheRendererParent;
  LiveCacheGrid<Engine::SpriteRenderer> m_Grid;
  // A whole-texture sprite per particle texture warmed, made once and destroyed with the cache.
  std::map<const Engine::Texture2D*, Engine::Ref<Engine::Sprite>> m_TextureSprites;
  Fenlow::CoroutineShell m_WaitRenderCoroutine;

 public:
  LUMEVA_COMPONENT_DECLARE(LiveTextureCache);
};

}  // namespace Lumeva::Scenes::Live
