/*
 * Makes the first tap close the dialog, whether it comes during the opening or after it. A tap
 * during the opening only speeds up the animator and sets m_CloseWhenOpened, which DoOnOpened
 * turns into the close.
 */
#include "lumeva/liveresult/StarEventScoreClearDialog.h"

#include "tarsk/sound/SoundManager.h"

namespace Lumeva {

void StarEventScoreClearDialog::DoOnOpen() {
  // Speed, flag and tap handler are all set on each opening, since a skipped one leaves the
  // animator fast and the handler removed.
  SetSpeed(animeDefaultSpeed);
  m_CloseWhenOpened = false;
  if (tapButton) tapButton->SetOnClick(Action::Bind(this, &StarEventScoreClearDialog::OnTap));
  Tarsk::SoundManager::PlaySe(std::string(kSeIn));
}

void StarEventScoreClearDialog::OnTap() {
  // Only the first tap counts.
  if (tapButton) tapButton->SetOnClick(Action());
  if (IsOpened()) return Close();
  SetSpeed(animeSkipSpeed);
  m_CloseWhenOpened = true;
}

void StarEventScoreClearDialog::SetSpeed(float speed) {
  if (animator) animator->setSpeed(speed);
}

void StarEventScoreClearDialog::DoOnOpened() {
  if (!m_CloseWhenOpened) return;
  m_CloseWhenOpened = false;
  Close();
}

void StarEventScoreClearDialog::DoOnClose() { Tarsk::SoundManager::PlaySe(std::string(kSeOut)); }

LUMEVA_DERIVED_COMPONENT_DEFINE(StarEventScoreClearDialog, Tarsk::DialogBase, "Lumeva.StarEventScoreClearDialog", animator, tapButton,
                                animeDefaultSpeed, animeSkipSpeed);

}  // namespace Lumeva
