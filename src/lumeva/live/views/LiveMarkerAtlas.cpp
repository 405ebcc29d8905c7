/*
 * Picks marker sprites and judgement labels out of two sprite caches and holds them for the marker
 * views. Load fills the marker cache when the skin's atlas arrives, and Setup reads from that
 * cache, so Setup belongs after Load's callback. Setup copies the results into fields, so a later
 * Load changes nothing shown until Setup runs again. LoadMat works on its own and stores just the
 * connecting-line material.
 */
#include "lumeva/live/views/LiveMarkerAtlas.h"

#include <string>

#include "engine/SceneObject.h"
#include "lumeva/live/views/LiveSkinLoaders.h"
#include "tarsk/ui/nodes/SpriteLoader.h"

namespace Lumeva {

namespace {
std::string Named(const char* format, Tarsk::CARD_TYPE type) {
  return Tarsk::AssetNames::FormatPath(format, static_cast<std::uint64_t>(static_cast<std::int32_t>(type)));
}
}  // namespace

Tarsk::CachingSpriteAtlas* LiveMarkerAtlas::MarkerCache() {
  // Made on first use and kept, so loading another skin refills the same cache component.
  if (!m_MarkerSpriteAtlas) m_MarkerSpriteAtlas = sceneObject()->AddComponent<Tarsk::CachingSpriteAtlas>();
  return m_MarkerSpriteAtlas.Get();
}

void LiveMarkerAtlas::Load(std::uint32_t id, Action onComplete) {
  Engine::Ref<LiveMarkerAtlas> self = this;
  LiveMarkerAtlasLoader::LoadAtlas(this, id, System::Action<Engine::SpriteAtlas*>([self, onComplete](Engine::SpriteAtlas* atlas) {
                                     // The component may be destroyed while the atlas loads; the
                                     // result is then ignored, but onComplete still runs so that
                                     // the caller is not left waiting.
                                     if (self) self->MarkerCache()->Initialize(atlas);
                                     onComplete.Call();
                                   }));
}

void LiveMarkerAtlas::Setup(Tarsk::CARD_TYPE type) {
  // The skin's markers by the live's card type, and the judgement labels of the live's own
  // sprite cache, both by the marker atlas's names.
  m_Markers.SetAtlas(MarkerCache());
  m_Labels.SetAtlas(m_LiveSpriteAtlas.Get());
  m_DefaultMarker = m_Markers.GetSprite(Named(Tarsk::MarkerAtlas::_marker_tap, type));
  // Both long-tap sprites are the plain tap marker, so a long marker looks the same at either end.
  m_LongTapMarker = m_DefaultMarker;
  m_LongTapMarker2 = m_DefaultMarker;
  m_StarMarker = m_Markers.GetSprite(Named(Tarsk::MarkerAtlas::_marker_star_tap, type));
  m_SyncTapMarker = m_Markers.GetSprite(Named(Tarsk::MarkerAtlas::_marker_sync_tap, type));
  m_SliderMarker = m_Markers.GetSprite(Named(Tarsk::MarkerAtlas::_marker_slider_tap, type));
  // The markers above do not depend on the live's own cache; without it only the labels are
  // skipped.
  if (!m_LiveSpriteAtlas) return;
  using R = Tarsk::INPUT_RESULT_TYPE;
  const std::pair<R, const char*> labels[] = {{R::PERFECT, Tarsk::MarkerAtlas::_Perfect}, {R::GREAT, Tarsk::MarkerAtlas::_Great},
                                              {R::GOOD, Tarsk::MarkerAtlas::_Good},       {R::BAD, Tarsk::MarkerAtlas::_Bad},
                                              {R::MISS, Tarsk::MarkerAtlas::_Miss}};
  // Stored under the result's enum value, the same index GetInputResult reads. A result missing
  // from the table has an empty slot and yields null.
  for (const auto& [result, name] : labels) m_InputResultList[static_cast<std::size_t>(result)] = m_Labels.GetSprite(name);
}

void LiveMarkerAtlas::LoadMat(std::uint32_t id, Tarsk::CARD_TYPE type, Action onComplete) {
  Engine::Ref<LiveMarkerAtlas> self = this;
  LiveMarkerAtlasLoader::LoadConnectMaterial(this, id, type, System::Action<Engine::Material*>([self, onComplete](Engine::Material* m) {
                                               if (self) self->m_ConnectMaterial = m;
                                               onComplete.Call();
                                             }));
}

Engine::Sprite* LiveMarkerAtlas::GetInputResult(Tarsk::INPUT_RESULT_TYPE type) const {
  // A negative value turns into a huge unsigned one, so the single upper check rejects both ends.
  const auto i = static_cast<std::size_t>(type);
  return i < m_InputResultList.size() ? m_InputResultList[i].Get() : nullptr;
}

LUMEVA_COMPONENT_DEFINE(LiveMarkerAtlas, "Lumeva.LiveMarkerAtlas", m_MarkerSpriteAtlas, m_LiveSpriteAtlas);

}  // namespace Lumeva
