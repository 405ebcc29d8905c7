#include "lumeva/options/MusicVideoPauseDialog.h"

namespace Lumeva::MusicVideo {

// The escape slot closes with Escape on its own; the quit slot sets Append_0 and closes. Wired
// at every opening, so a press right after it opens is taken.
void MusicVideoPauseDialog::DoOnOpen() {
  const Engine::Ref<MusicVideoPauseDialog> self(this);
  SetAppendButtonAction(0, Action([self] {
    if (self) self->Close();
  }));
}

LUMEVA_DERIVED_COMPONENT_DEFINE(MusicVideoPauseDialog, Tarsk::MstDialog, "Lumeva.MusicVideo.MusicVideoPauseDialog");

}  // namespace Lumeva::MusicVideo
