#pragma once
// The animated menu items of the older live-select menu: each item frames in from a start
// position and rotation to its place; the controller fades its group in while every item frames
// in. Framing out ends at once.

#include <cstdint>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "fenlow/tween/TweenColors.h"
#include "fenlow/tween/TweenTransforms.h"
#include "system/Delegate.h"

namespace Tarsk::Scenes::LiveSelect {

class MenuItemUI : public Fenlow::RectTransformBehaviour {
 public:
  // Start rotation and position.
  void ResetValue();
  // Shows the item and moves and turns it into place after the delay, linearly; `onEnded` once
  // both tweens are done, or when the item is destroyed before.
  void FrameIn(System::Action<> onEnded);
  void FrameOut(System::Action<> onEnded) { onEnded.Call(); }
  // Settings from code (templates set them as fields).
  void Configure(Engine::Vector2 start, Engine::Vector2 end, float startRotationZ, float duration, float delay) {
    m_FrameInStartPos = start;
    m_FrameInEndPos = end;
    m_StartRotationZ = startRotationZ;
    m_Duration = duration;
    m_Delay = delay;
  }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void EndFrameIn();

  Engine::Vector2 m_FrameInStartPos{0, 0};
  Engine::Vector2 m_FrameInEndPos{0, 0};
  float m_StartRotationZ = -90.0f;
  float m_Duration = 0.5f;
  float m_Delay = 0.0f;
  Engine::Ref<Fenlow::TweenAnchoredPosition> m_MoveTween;
  Engine::Ref<Fenlow::TweenRotation> m_RotationTween;
  System::Action<> m_PendingFrameIn;
  std::uint64_t m_FrameInRun = 0;

 public:
  LUMEVA_COMPONENT_DECLARE(MenuItemUI);
};

class MenuItemConroller : public Fenlow::FenlowBehaviour {
 public:
  void Init();
  // The group's fade from its start and every item's frame-in together; `onEnded` when all end.
  void FrameIn(System::Action<> onEnded);
  void FrameOut(System::Action<> onEnded) { onEnded.Call(); }
  void Configure(Fenlow::TweenCanvasGroupAlpha* alphaTween, std::vector<MenuItemUI*> items) {
    m_AlphaTween = alphaTween;
    m_MenuItems.assign(items.begin(), items.end());
  }

 protected:
  void Awake() override { Init(); }

 private:
  Engine::Ref<Fenlow::TweenCanvasGroupAlpha> m_AlphaTween;
  std::vector<Engine::Ref<MenuItemUI>> m_MenuItems;

 public:
  LUMEVA_COMPONENT_DECLARE(MenuItemConroller);
};

}  // namespace Tarsk::Scenes::LiveSelect
