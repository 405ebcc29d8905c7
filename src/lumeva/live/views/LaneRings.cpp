/*
 * Cuts one sprite per lane out of a shared picture and sets it on that lane's ring image. Start
 * and SetPicture both lead to Place, which rebuilds all cuts from the current picture and lane
 * settings. The cut sprites are held in m_Cuts and destroyed before each rebuild and with the
 * component.
 */
#include "lumeva/live/views/LaneRings.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "lumeva/live/views/MarkerViews.h"

namespace Lumeva::Scenes::Live {

using Engine::Rect;
using Engine::Vector2;

void LaneRings::Start() { Place(); }

void LaneRings::OnDestroy() { DropCuts(); }

void LaneRings::DropCuts() {
  for (auto& cut : m_Cuts) {
    if (cut) Engine::Object::Destroy(cut.Get());
    cut = nullptr;
  }
}

void LaneRings::SetPicture(Engine::Sprite* picture) {
  m_SkinPicture = picture;
  Place();
}

Engine::Sprite* LaneRings::Picture() const { return m_SkinPicture ? m_SkinPicture.Get() : m_Picture.Get(); }

Engine::Image* LaneRings::Ring(int lane) const {
  return lane >= 0 && static_cast<std::size_t>(lane) < m_Rings.size() ? m_Rings[static_cast<std::size_t>(lane)].Get() : nullptr;
}

void LaneRings::Place() {
  // The old cuts go first, because their slots in m_Cuts are about to be overwritten and would no
  // longer lead to them.
  DropCuts();
  Engine::Sprite* picture = Picture();
  const MarkerUIBehaviourSettings* lanes = m_BehaviourSettings.Get();
  const auto* own = dynamic_cast<Engine::RectTransform*>(transform());
  const Vector2 area = own ? own->rect().size() : Vector2{};
  // The area must be positive on both axes, as the texel scale below divides by it.
  const bool usable = picture && lanes && lanes->IsInitialized() && area.x > 0.0f && area.y > 0.0f;
  for (std::size_t lane = 0; lane < m_Rings.size(); ++lane) {
    Engine::Image* ring = m_Rings[lane].Get();
    if (!ring) continue;
    if (!usable || lane >= m_Cuts.size()) {
      ring->sceneObject()->SetActive(false);
      continue;
    }
    const LaneSettings& settings = lanes->GetLaneSettings(static_cast<int>(lane));
    // The square about the lane's default end point, within the picture.
    const Vector2 home = static_cast<Vector2>(settings.DefaultEndPosition());
    const float half = m_RingSize * 0.5f;
    // Near an edge the square is cut short: with a side of 144 and home.x at 40, x0 is 0 and x1 is
    // 112. A home point far outside leaves no width, and the ring is hidden.
    const float x0 = std::clamp(home.x - half, 0.0f, area.x), x1 = std::clamp(home.x + half, 0.0f, area.x);
    const float y0 = std::clamp(home.y - half, 0.0f, area.y), y1 = std::clamp(home.y + half, 0.0f, area.y);
    if (x1 - x0 <= 0.0f || y1 - y0 <= 0.0f) {
      ring->sceneObject()->SetActive(false);
      continue;
    }
    const Rect source = picture->rect();
    const float kx = source.width / area.x, ky = source.height / area.y;
    const float u = source.x + x0 * kx, v = source.y + y0 * ky;
    // The size is capped at what remains of the source, so rounding cannot carry the cut past the
    // picture's edge.
    const Rect texels{u, v, std::min((x1 - x0) * kx, source.xMax() - u), std::min((y1 - y0) * ky, source.yMax() - v)};
    Engine::Sprite* cut = Engine::Sprite::Create(picture->texture(), texels);
    m_Cuts[lane] = cut;
    ring->setSprite(cut);
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(ring->transform())) {
      rect->setAnchorMin({0.0f, 0.0f});
      rect->setAnchorMax({0.0f, 0.0f});
      rect->setSizeDelta({x1 - x0, y1 - y0});
      // The pivot is the home point within the cut, not its middle: 40 / 112, about 0.36, in the
      // case above. A shortened ring therefore still has its centre on the lane's end point.
      rect->setPivot({(home.x - x0) / (x1 - x0), (home.y - y0) / (y1 - y0)});
      const Engine::Vector3 end = settings.EndPosition();
      rect->setAnchoredPosition({end.x, end.y});
    }
    ring->sceneObject()->SetActive(true);
  }
}

// Component registration: the fields templates may set.
LUMEVA_COMPONENT_DEFINE(LaneRings, "Lumeva.Scenes.Live.LaneRings", m_BehaviourSettings, m_Rings, m_Picture, m_RingSize);

}  // namespace Lumeva::Scenes::Live
