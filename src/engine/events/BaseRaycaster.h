#pragma once
// A raycaster finds the objects under a pointer. Enabled raycasters are registered; the event
// system asks all of them and sorts the hits into one list, topmost first.

#include <vector>

#include "engine/Behaviour.h"

namespace Engine {

class Camera;
class PointerEventData;
struct RaycastResult;

class BaseRaycaster : public Behaviour {
 public:
  // Appends the objects under the pointer's position.
  virtual void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& resultAppendList) = 0;
  // The camera that sees what this raycaster hits; null for screen overlays.
  virtual Camera* eventCamera() const { return nullptr; }
  // Order between raycasters (higher first) where their cameras do not decide.
  virtual int sortOrderPriority() const { return kNoPriority; }
  virtual int renderOrderPriority() const { return kNoPriority; }

  static constexpr int kNoPriority = -2147483647 - 1;

  // The enabled raycasters, in the order they were enabled.
  static const std::vector<Ref<BaseRaycaster>>& All();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Engine
