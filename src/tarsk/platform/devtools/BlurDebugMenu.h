#pragma once
// A developer menu for tuning a stack of blur layers by hand: the number of active layers,
// the blur distance given to each layer's material ("_Distance"), and a frames-per-second
// readout every half second of real time. Four buttons call the four steps. No screen of the
// shipped client opens it.

#include <vector>

#include "engine/controls/Button.h"
#include "engine/templates/ComponentFields.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "fenlow/runtime/FenlowBehaviour.h"

class BlurDebugMenu : public Fenlow::FenlowBehaviour {
 public:
  static constexpr int kMinDistance = 2;
  static constexpr int kMaxDistance = 20;
  static constexpr float kReadoutSeconds = 0.5f;

  void Start() override;
  void Update() override;

  void UpdateValue();
  void Apply();
  void AddLayer();
  void RemoveLayer();
  void AddDistance();
  void RemoveDistance();

  // The parts a template would set: the blur layers in stacking order and the three labels.
  void SetParts(std::vector<Engine::Image*> blurs, Engine::Text* layer, Engine::Text* distance, Engine::Text* fpsText);
  // The four buttons, bound to their steps at Start.
  void SetButtons(Engine::Button* addLayer, Engine::Button* removeLayer, Engine::Button* addDistance,
                  Engine::Button* removeDistance);

  int Distance() const { return _distance; }
  int Layer() const { return _layer; }
  float Fps() const { return fps; }

 private:
  std::vector<Engine::Ref<Engine::Image>> m_blurs;
  Engine::Ref<Engine::Text> m_layer;
  Engine::Ref<Engine::Text> m_distance;
  Engine::Ref<Engine::Text> m_fps;
  Engine::Ref<Engine::Button> m_addLayerButton;
  Engine::Ref<Engine::Button> m_removeLayerButton;
  Engine::Ref<Engine::Button> m_addDistanceButton;
  Engine::Ref<Engine::Button> m_removeDistanceButton;
  int _distance = 5;
  int _layer = 0;
  int frameCount = 0;
  float prevTime = 0;
  float fps = 0;

 public:
  LUMEVA_COMPONENT_FIELDS(BlurDebugMenu, "BlurDebugMenu", m_blurs, m_layer, m_distance, m_fps, m_addLayerButton,
                          m_removeLayerButton, m_addDistanceButton, m_removeDistanceButton, _distance, _layer);
};
