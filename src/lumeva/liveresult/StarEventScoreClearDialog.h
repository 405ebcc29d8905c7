#pragma once
// StarEventScoreClearDialog: the production the live result plays when a star live reached the
// target score of a target that was not cleared before. It opens with its sound and closes on
// the first tap: at once when it has finished opening, else (its animation sped up) as soon as
// it has. The back key does not close it.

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
  // The production's play speed: animeDefaultSpeed, animeSkipSpeed after a tap while opening.
  float Speed() const { return m_Speed; }

 protected:
  void DoOnOpen() override;
  void DoOnOpened() override;
  void DoOnClose() override;

 private:
  void OnTap();

  Engine::Ref<Tarsk::ButtonEvent> tapButton;
  float animeDefaultSpeed = 1.0f;
  float animeSkipSpeed = 3.0f;
  float m_Speed = 1.0f;
  bool m_CloseWhenOpened = false;

 public:
  LUMEVA_COMPONENT_DECLARE(StarEventScoreClearDialog);
};

}  // namespace Lumeva
