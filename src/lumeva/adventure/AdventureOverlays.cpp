/*
 * Shows the two captions by one path: cut off a running look, activate the object, set its text,
 * then play state 0 with a completion that puts the caption away. The controllers only forward to
 * their caption, or complete at once when they have none.
 */
#include "lumeva/adventure/AdventureOverlays.h"

#include "tarsk/ui/anim/AnimatorPlayer.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/controls/UiSound.h"

namespace Lumeva {

namespace {
void SetText(const Engine::Ref<Tarsk::TextMeshUI>& text, const std::string& value) {
  if (text) text->SetText(value);
}

// The end of a caption's look: the caption is put away, then its caller told.
template <class Overlay>
Done PutAwayThen(Overlay* overlay, Done onEnded) {
  Engine::Ref<Overlay> self(overlay);
  return Done([self, onEnded] {
    // Hidden before the caller is told, so a caption the caller starts again from its callback
    // stays visible. If the caption is gone, the caller is still told.
    if (self) self->sceneObject()->SetActive(false);
    onEnded.Call();
  });
}
}  // namespace

// A running look is told first (its end puts the caption away), then the caption shows.
void AdventureLocation::Play(const std::string& locationName, Done onEnded) {
  CutOff();
  sceneObject()->SetActive(true);
  SetText(m_LocationName, locationName);
  PlayState(0, PutAwayThen(this, std::move(onEnded)));
}

void AdventureTitle::Play(const std::string& titleName, const std::string& titleNumber, Done onEnded) {
  // Must come before SetActive(true): the earlier title's end deactivates this same object.
  CutOff();
  sceneObject()->SetActive(true);
  SetText(m_TitleName, titleName);
  SetText(m_TitleNumber, titleNumber);
  // Sounds at every start, also when this title replaces a running one.
  Tarsk::UiSound::PlaySe(TRANSITION_SE);
  PlayState(0, PutAwayThen(this, std::move(onEnded)));
}

void AdventureLocationController::Play(const std::string& locationName, Done onComplete) {
  if (!m_Overlay) return onComplete.Call();
  m_Overlay->Play(locationName, std::move(onComplete));
}

void AdventureTitleController::Play(const std::string& titleName, const std::string& titleNumber, Done onComplete) {
  if (!m_Overlay) return onComplete.Call();
  m_Overlay->Play(titleName, titleNumber, std::move(onComplete));
}

LUMEVA_COMPONENT_DEFINE(AdventureLocation, "Lumeva.AdventureLocation", m_AnimPlayer, m_LocationName);
LUMEVA_COMPONENT_DEFINE(AdventureTitle, "Lumeva.AdventureTitle", m_AnimPlayer, m_TitleName, m_TitleNumber);
LUMEVA_COMPONENT_DEFINE(AdventureLocationController, "Lumeva.AdventureLocationController", m_Overlay);
LUMEVA_COMPONENT_DEFINE(AdventureTitleController, "Lumeva.AdventureTitleController", m_Overlay);

}  // namespace Lumeva
