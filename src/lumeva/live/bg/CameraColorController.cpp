/*
 * Picks one colour setting from the authored list by band category and writes its colours to the
 * grading effect and the four light graphics.
 */
#include "lumeva/live/bg/CameraColorController.h"

#include "engine/Log.h"

namespace Lumeva::Scenes::Live {

const CameraColorController::ColorSetting* CameraColorController::Setup(Tarsk::BAND_CATEGORY category) {
  const ColorSetting* found = nullptr;
  for (const ColorSetting& s : colorSettings)
    if (s.category == category) {
      found = &s;
      break;
    }
  if (found == nullptr) {
    for (const ColorSetting& s : colorSettings)
      if (s.category == Tarsk::BAND_CATEGORY::NONE) {
        found = &s;
        break;
      }
    // The warning is logged even when the NONE setting steps in, so a missing band shows up in the
    // log although the stage still gets colours.
    Engine::Log::Warning("CameraColorController: no colour setting for band category " + std::to_string(static_cast<int>(category)) +
                         (found != nullptr ? "; the stage's own look is used" : "; the colours stay as they are"));
  }
  if (found == nullptr) return nullptr;
  // A target left unassigned is skipped, and the others still get their colours.
  if (effect) effect->SetColor(found->_Shadows, found->_Midtones, found->_Hilights);
  if (livepartImage) livepartImage->setColor(found->_Livepart);
  if (monitorlightImage) monitorlightImage->setColor(found->_Monitorligh);
  if (spotlightImage) spotlightImage->setColor(found->_Spotlight);
  if (footlightImage) footlightImage->setColor(found->_Footlight);
  // The pointer leads into colorSettings, so it holds only as long as that vector is unchanged.
  return found;
}

LUMEVA_COMPONENT_DEFINE(CameraColorController, "CameraColorController", effect, livepartImage, monitorlightImage, spotlightImage,
                        footlightImage, colorSettings);

}  // namespace Lumeva::Scenes::Live
