/*
 * Turns button presses into bounded changes of two numbers, the layer count and the distance, and
 * shows them on the labels and the blur images. Each step that changes a number goes through
 * UpdateValue, which writes the labels and ends in Apply. The frame rate is measured separately in
 * Update.
 */
#include "tarsk/platform/devtools/BlurDebugMenu.h"

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "fenlow/text/Format.h"

// Buttons have to be set before this runs, since a handler is attached only here; missing ones are
// skipped.
void BlurDebugMenu::Start() {
  if (m_addLayerButton) m_addLayerButton->onClick += System::Action<>::Bind(this, &BlurDebugMenu::AddLayer);
  if (m_removeLayerButton) m_removeLayerButton->onClick += System::Action<>::Bind(this, &BlurDebugMenu::RemoveLayer);
  if (m_addDistanceButton) m_addDistanceButton->onClick += System::Action<>::Bind(this, &BlurDebugMenu::AddDistance);
  if (m_removeDistanceButton) m_removeDistanceButton->onClick += System::Action<>::Bind(this, &BlurDebugMenu::RemoveDistance);
  UpdateValue();
  frameCount = 0;
  prevTime = 0;
}

void BlurDebugMenu::Update() {
  ++frameCount;
  const float now = Engine::Time::realtimeSinceStartup();
  const float elapsed = now - prevTime;
  // Returning early keeps frameCount and prevTime, so the span grows until it reaches half a
  // second: 13 frames in 0.52 s read as 25.00 fps.
  if (elapsed < kReadoutSeconds) return;
  fps = static_cast<float>(frameCount) / elapsed;
  frameCount = 0;
  prevTime = now;
  if (m_fps) m_fps->SetText(Fenlow::StringExtensions::AsFormat("{0:F2} fps", fps));
}

void BlurDebugMenu::SetParts(std::vector<Engine::Image*> blurs, Engine::Text* layer, Engine::Text* distance,
                             Engine::Text* fpsText) {
  m_blurs.assign(blurs.begin(), blurs.end());
  m_layer = layer;
  m_distance = distance;
  m_fps = fpsText;
}

void BlurDebugMenu::SetButtons(Engine::Button* addLayer, Engine::Button* removeLayer, Engine::Button* addDistance,
                               Engine::Button* removeDistance) {
  m_addLayerButton = addLayer;
  m_removeLayerButton = removeLayer;
  m_addDistanceButton = addDistance;
  m_removeDistanceButton = removeDistance;
}

void BlurDebugMenu::UpdateValue() {
  if (m_distance) m_distance->SetText(Fenlow::StringExtensions::AsFormat("距離：{0}", _distance));
  if (m_layer) m_layer->SetText(Fenlow::StringExtensions::AsFormat("{0}枚", _layer));
  Apply();
}

// Layers with an index below _layer are shown: with _layer at 2, images 0 and 1 are active and 2
// is not. Hidden layers get the distance too, so they are up to date when shown.
void BlurDebugMenu::Apply() {
  for (std::size_t i = 0; i < m_blurs.size(); ++i) {
    Engine::Image* image = m_blurs[i].Get();
    if (!image) continue;
    if (Engine::Material* material = image->material(); material && material->HasProperty("_Distance")) {
      material->SetFloat("_Distance", static_cast<float>(_distance));
      image->SetMaterialDirty();
    }
    image->sceneObject()->SetActive(static_cast<int>(i) < _layer);
  }
}

void BlurDebugMenu::AddLayer() {
  if (_layer >= static_cast<int>(m_blurs.size())) return;
  ++_layer;
  UpdateValue();
}

void BlurDebugMenu::RemoveLayer() {
  if (_layer <= 0) return;
  --_layer;
  UpdateValue();
}

void BlurDebugMenu::AddDistance() {
  // At 19 the step still runs and gives 20; at 20 it stops.
  if (_distance > kMaxDistance - 1) return;
  ++_distance;
  UpdateValue();
}

void BlurDebugMenu::RemoveDistance() {
  if (_distance <= kMinDistance) return;
  --_distance;
  UpdateValue();
}
