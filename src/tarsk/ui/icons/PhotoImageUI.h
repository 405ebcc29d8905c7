#pragma once
// A card's photograph cut to the fixed frame of a ClipRawImageUI: the card's visual is loaded
// for this component and its texture shown through the frame once it arrives. A later SetUI
// replaces an earlier one whose picture has not arrived yet.

#include <cstdint>

#include "engine/templates/ComponentFields.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "tarsk/data/model/CardData.h"
#include "tarsk/ui/controls/ImageUtilities.h"

namespace Tarsk {

class PhotoImageUI : public Engine::Behaviour {
 public:
  // The card's own illustration choice.
  void SetUI(const CardData& cardData);
  void SetUI(const CardData& cardData, bool evolve);
  // Nothing is loaded without a row or a frame.
  void SetUI(const CardMst* cardMst, bool evolve);

  void SetPhotoForTesting(ClipRawImageUI* photo) { m_photoUI = photo; }

 private:
  Engine::Ref<ClipRawImageUI> m_photoUI;
  std::uint64_t m_LoadTicket = 0;

 public:
  LUMEVA_COMPONENT_DECLARE(PhotoImageUI);
};

}  // namespace Tarsk
