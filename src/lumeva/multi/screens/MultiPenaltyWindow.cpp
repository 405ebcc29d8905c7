/*
 * Fixed texts are set once on opening, while a repeating call reads the remaining seconds and
 * either rewrites the clock or closes the window.
 */
#include "lumeva/multi/screens/MultiPenaltyWindow.h"

#include <cstdio>

#include "tarsk/masterdata/TextMstTable.h"

namespace Tarsk {

std::string MultiPenaltyWindow::UnlockTimeText(std::int32_t seconds) {
  char buffer[16];
  // Whole days drop out: 90061 seconds is 25 hours, 1 minute and 1 second, shown as 01:01:01.
  std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
  return buffer;
}

void MultiPenaltyWindow::DoOnOpen() {
  TrySetText(m_TitleText.Get(), TextMstTable::GetText("LiveSelect_PenaltyTitle"));
  TrySetText(m_MessageText.Get(), TextMstTable::GetText("LiveSelect_PenaltyMessage"));
  TrySetText(m_UnlockTimeLabel.Get(), TextMstTable::GetText("LiveSelect_PenaltyUnlockTime"));
  TrySetText(m_EnterButtonText.Get(), TextMstTable::GetText("Button_Close"));
  // Ends the count of an earlier opening before another one starts.
  m_Refresh.Dispose();
  m_Refresh = CallPerSeconds(0.0f, kRefreshSeconds, Action::Bind(this, &MultiPenaltyWindow::Refresh));
}

void MultiPenaltyWindow::Refresh() {
  // An unset getter counts as 0 seconds, which leads to the close below.
  const std::int32_t seconds = RemainingSecondsGetter ? RemainingSecondsGetter.Invoke() : 0;
  if (seconds > 0) return TrySetText(m_UnlockTimeText.Get(), UnlockTimeText(seconds));
  if (IsOpened()) Close();
}

void MultiPenaltyWindow::DoOnClose() { m_Refresh.Dispose(); }
void MultiPenaltyWindow::DoOnDestroy() { m_Refresh.Dispose(); }

LUMEVA_DERIVED_COMPONENT_DEFINE(MultiPenaltyWindow, DialogBase, "Tarsk.MultiPenaltyWindow", m_TitleText, m_MessageText,
                                m_UnlockTimeLabel, m_UnlockTimeText, m_EnterButtonText);

}  // namespace Tarsk
