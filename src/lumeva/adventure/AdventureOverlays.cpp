#include "lumeva/adventure/AdventureOverlays.h"

#include "tarsk/ui/anim/AnimatorPlayer.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/controls/UiSound.h"

namespace Lumeva {

namespace {
void SetText(const Engine::Ref<Tarsk::TextMeshUI>& text, const std::string& value) {
  if (text) text->SetText(value);
}

// Shows the caption, plays its look and puts it away at the end, then tells the caller.
template <class Overlay, class Play>
void PlayShown(Overlay* overlay, Done onEnded, Play play) {
  overlay->sceneObject()->SetActive(true);
  Engine::Ref<Overlay> self(overlay);
  play(Done([self, onEnded] {
    if (self) self->sceneObject()->SetActive(false);
    onEnded.Call();
  }));
}
}  // namespace

void AdventureLocation::Play(const std::string& locationName, Done onEnded) {
  SetText(m_LocationName, locationName);
  PlayShown(this, std::move(onEnded), [this](Done ended) { PlayState(0, std::move(ended)); });
}

void AdventureTitle::Play(const std::string& titleName, const std::string& titleNumber, Done onEnded) {
  SetText(m_TitleName, titleName);
  SetText(m_TitleNumber, titleNumber);
  PlayShown(this, std::move(onEnded), [this](Done ended) {
    Tarsk::UiSound::PlaySe(TRANSITION_SE);
    PlayState(0, std::move(ended));
  });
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
