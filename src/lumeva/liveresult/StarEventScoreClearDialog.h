#pragma once
// StarEventScoreClearDialog: the production the live result plays when a star live reached the
// target score of a target that was not cleared before. It opens with its sound and its
// animator's opening at animeDefaultSpeed, and closes on the first tap: at once when it has
// finished opening, else (its animator sped up to animeSkipSpeed) as soon as it has. The back
// key does not close it.

#include "engine/Animator.h"
#include "engine/templates/ComponentFields.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/dialog/DialogBase.h"

namespace Lumeva {

class StarEventScoreClearDialog : public Tarsk::DialogBase {
 public:
  static constexpr const char* kSeIn = "StarEvent_Se_ScoreClearIn";
  static constexpr const char* kSeOut = "StarEvent_Se_ScoreClearOut";

  bool IsEnableBackkey() const override { return false; }
  Tarsk::ButtonEvent* TapButton() const { return tapButton.Get(); }
  Engine::Animator* ProductionAnimator() const { return animator.Get(); }

 protected:
  void DoOnOpen() override;
  void DoOnOpened() override;
  void DoOnClose() override;

 private:
  void OnTap();
  void SetSpeed(float speed);

  Engine::Ref<Engine::Animator> animator;
  Engine::Ref<Tarsk::ButtonEvent> tapButton;
  float animeDefaultSpeed = 1.0f;
  float animeSkipSpeed = 3.0f;
  bool m_CloseWhenOpened = false;

 public:
  LUMEVA_COMPONENT_DECLARE(StarEventScoreClearDialog);
};

}  // namespace Lumeva
