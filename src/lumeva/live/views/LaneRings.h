#pragma once
// The judgement rings of the lanes, drawn apart from the stage picture so that they follow the
// lanes when the player's lane options move them. The rings' picture holds every lane's ring
// where the stage's lanes end by default; each lane shows the ring cut from around its own
// default end point, placed at its end point as it is now. With the lanes where they were laid
// out, the rings lie exactly where the picture has them.

#include <array>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/templates/ComponentFields.h"
#include "engine/ui/Image.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "lumeva/live/LiveTypes.h"

namespace Lumeva::Scenes::Live {

class MarkerUIBehaviourSettings;

class LaneRings : public Fenlow::FenlowBehaviour {
 public:
  // The rings' picture of a skin (covering the stage as the rings' object does); null gives
  // the template's own. The rings are placed again.
  void SetPicture(Engine::Sprite* picture);
  // Each lane's ring at the lane's end point; a lane without a ring image is left out.
  void Place();
  Engine::Image* Ring(int lane) const;
  Engine::Sprite* Picture() const;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void DropCuts();

  Engine::Ref<MarkerUIBehaviourSettings> m_BehaviourSettings;
  std::vector<Engine::Ref<Engine::Image>> m_Rings;
  Engine::Ref<Engine::Sprite> m_Picture;
  // The side of the square cut around each default end point (stage units).
  float m_RingSize = 144.0f;
  Engine::Ref<Engine::Sprite> m_SkinPicture;
  std::array<Engine::Ref<Engine::Sprite>, LiveConst::LaneCount> m_Cuts;

 public:
  LUMEVA_COMPONENT_DECLARE(LaneRings);
};

}  // namespace Lumeva::Scenes::Live
