/*
 * Compares the environment's two colours with the copies kept from the last change and acts on a
 * difference. Start registers the component for updates, OnUpdate compares, and OnDestroy drops
 * the listener.
 */
#include "lumeva/live/views/LiveStageColorControl.h"

#include "fenlow/runtime/RoutineManager.h"

namespace Lumeva::Scenes::Live {

bool LiveStageColorControl::SameColor(Engine::Color a, Engine::Color b) {
  const float r = a.r - b.r, g = a.g - b.g, bl = a.b - b.b, al = a.a - b.a;
  // A single channel counts as changed from a difference of about 0.00001.
  return r * r + g * g + bl * bl + al * al < 1e-10f;
}

void LiveStageColorControl::SetForTesting(StageEnviroment* environment, std::vector<Engine::Image*> background) {
  m_Enviroment = environment;
  m_BackgroundSpriteRendererList.assign(background.begin(), background.end());
}

void LiveStageColorControl::Start() { Fenlow::RoutineManager::Update(this); }

void LiveStageColorControl::OnUpdate(float) {
  if (!m_Enviroment) return;
  if (!SameColor(m_Enviroment->CharaColor, m_CharaColor)) {
    // Stored before the call, so a listener that reads CharaColor() already gets the new colour.
    m_CharaColor = m_Enviroment->CharaColor;
    OnStageColorChange.Call(m_CharaColor);
  }
  if (!SameColor(m_Enviroment->StageColor, m_StageColor)) {
    m_StageColor = m_Enviroment->StageColor;
    for (auto& image : m_BackgroundSpriteRendererList)
      if (image) image->setColor(m_StageColor);
  }
}

void LiveStageColorControl::OnDestroy() { OnStageColorChange = nullptr; }

LUMEVA_COMPONENT_DEFINE(LiveStageColorControl, "Lumeva.Scenes.Live.PerformanceSystem.LiveStageColorControl", m_Enviroment,
                        m_BackgroundSpriteRendererList);

}  // namespace Lumeva::Scenes::Live
