#pragma once
// MusicVideoPauseDialog: the pause dialog of a played music video, also the practice live's.
// Filled from a dialog row (Setup); its first slot goes on (closing with Escape) and its
// second quits (closing with Append_0). The back key goes on.

#include "tarsk/ui/dialog/MstDialog.h"

namespace Lumeva::MusicVideo {

class MusicVideoPauseDialog : public Tarsk::MstDialog {
 protected:
  void DoOnOpen() override;

 public:
  LUMEVA_COMPONENT_DECLARE(MusicVideoPauseDialog);
};

}  // namespace Lumeva::MusicVideo
