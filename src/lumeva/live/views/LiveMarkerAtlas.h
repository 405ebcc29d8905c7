#pragma once
// LiveMarkerAtlas: the marker sprites of the chosen rhythm-icon skin and the judgement labels
// of the live's own sprite cache (m_LiveSpriteAtlas, which the live scene fills before the
// set-up). Load gives the skin's atlas to the marker cache, Setup picks the sprites of the
// live's card type and the labels, LoadMat takes the connecting-line material. A skin whose
// atlas or material is missing leaves those sprites (or the material) empty, and the marker
// views keep the pictures of their templates.

#include <array>
#include <cstdint>

#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/templates/ComponentFields.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "tarsk/enums/CARD_TYPE.h"
#include "tarsk/enums/INPUT_RESULT_TYPE.h"
#include "tarsk/ui/controls/CachingSpriteAtlas.h"

namespace Lumeva {

namespace Scenes::Live {
class MarkerData;
}

class LiveMarkerAtlas : public Fenlow::FenlowBehaviour {
 public:
  // Loads the atlas of rhythm-icon skin `id` into the marker cache; onComplete is called once.
  void Load(std::uint32_t id, Action onComplete);
  void Setup(Tarsk::CARD_TYPE type);
  void LoadMat(std::uint32_t id, Tarsk::CARD_TYPE type, Action onComplete);

  Engine::Sprite* GetLongMarkerTapSprite(const Scenes::Live::MarkerData*) const { return m_LongTapMarker2.Get(); }
  Engine::Sprite* GetInputResult(Tarsk::INPUT_RESULT_TYPE type) const;
  Engine::Sprite* DefaultMarker() const { return m_DefaultMarker.Get(); }
  Engine::Sprite* LongTapMarker() const { return m_LongTapMarker.Get(); }
  Engine::Sprite* FlickMarker() const { return m_FlickMarker.Get(); }
  Engine::Sprite* SyncTapMarker() const { return m_SyncTapMarker.Get(); }
  Engine::Sprite* StarMarker() const { return m_StarMarker.Get(); }
  Engine::Sprite* SliderMarker() const { return m_SliderMarker.Get(); }
  Engine::Material* ConnectMaterial() const { return m_ConnectMaterial.Get(); }
  void SetLiveSpriteAtlas(Tarsk::CachingSpriteAtlas* atlas) { m_LiveSpriteAtlas = atlas; }

 private:
  Tarsk::CachingSpriteAtlas* MarkerCache();

  Engine::Ref<Tarsk::CachingSpriteAtlas> m_MarkerSpriteAtlas;
  Engine::Ref<Tarsk::CachingSpriteAtlas> m_LiveSpriteAtlas;
  std::array<Engine::Ref<Engine::Sprite>, 6> m_InputResultList;
  Engine::Ref<Engine::Sprite> m_LongTapMarker2;
  Engine::Ref<Engine::Sprite> m_DefaultMarker, m_LongTapMarker, m_FlickMarker, m_SyncTapMarker, m_StarMarker, m_SliderMarker;
  Engine::Ref<Engine::Material> m_ConnectMaterial;
  // The names over the two caches: the skin's markers and the live's judgement labels.
  Tarsk::MarkerAtlas m_Markers;
  Tarsk::MarkerAtlas m_Labels;

 public:
  LUMEVA_COMPONENT_DECLARE(LiveMarkerAtlas);
};

}  // namespace Lumeva
