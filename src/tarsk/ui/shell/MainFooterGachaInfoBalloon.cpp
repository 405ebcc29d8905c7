/*
 * Picks the first runnable gacha whose start-dash window is still open and shows a balloon with
 * its art and the time left. Open() chooses the lottery row, fills in the text and, once the art
 * has been answered, shows the object, starts the one-second refresh and plays the fade.
 * UpdateBalloon() works from the row that Open() stored, and Close() plays the same fade backwards
 * before hiding the object. Callbacks that may come late hold a Ref and do nothing once the
 * balloon is gone.
 */
#include "tarsk/ui/shell/MainFooterGachaInfoBalloon.h"

#include "engine/Renderers.h"
#include "engine/SceneObject.h"
#include "fenlow/text/Format.h"
#include "tarsk/data/model/OfferStatePort.h"
#include "tarsk/ui/shell/ShellPorts.h"

namespace Tarsk {

std::optional<std::int64_t> MainFooterGachaInfoBalloon::StartdashRemain(const LotteryMst& lottery, std::int64_t elapsed) {
  if (lottery.StartdashExpireTime() == 0) return std::nullopt;
  // Both times are widened before the subtraction, so an expiry before the start gives a negative
  // length instead of wrapping.
  const std::int64_t length =
      static_cast<std::int64_t>(lottery.StartdashExpireTime()) - static_cast<std::int64_t>(lottery.StartdashTime());
  if (length <= 0 || elapsed >= length) return std::nullopt;
  return length - elapsed;
}

std::string MainFooterGachaInfoBalloon::RemainText(std::int64_t seconds) {
  if (seconds < 0) seconds = 0;
  // Seconds are dropped, not rounded: 360300 gives 360300 / 3600 = 100 hours and 6005 % 60 = 5
  // minutes, so "100:05".
  return Fenlow::StringExtensions::AsFormat("{0:D2}:{1:D2}", seconds / 3600, seconds / 60 % 60);
}

void MainFooterGachaInfoBalloon::Open() {
  const IShellState& state = ShellPorts::State();
  const std::int64_t elapsed = OfferStatePort::ElapsedSinceStart();
  MstPtr<LotteryMst> found;
  // The order of the available ids decides, not the order of the table.
  for (const std::uint32_t lotteryId : state.AvailableGachaLotteryIds()) {
    if (!state.IsGachaRunnable(lotteryId)) continue;
    for (const auto& row : LotteryMstTable::Items()) {
      if (row->Id() == lotteryId && StartdashRemain(*row, elapsed)) {
        found = row;
        break;
      }
    }
    if (found) break;
  }
  if (!found) {
    SetShowState(false);
    return;
  }
  m_lotteryMst = found;
  UpdateBalloon();
  // Stops the refresh of an earlier opening, so that opening twice does not leave two timers
  // running.
  m_UpdateTimeCoroutine.Dispose();
  Engine::Ref<MainFooterGachaInfoBalloon> self(this);
  const Action show([self] {
    if (!self) return;
    self->SetShowState(true);
    // Owned by the balloon, which runs routines only while active.
    self->CallPerSeconds(&self->m_UpdateTimeCoroutine, 0.0f, 1.0f,
                         Action::Bind(self.Get(), &MainFooterGachaInfoBalloon::UpdateBalloon));
    if (self->m_tween) {
      // Rewinding first makes a balloon that is already visible fade in again from the start.
      self->m_tween->ResetToBeginning();
      self->m_tween->setEnabled(true);
      self->m_tween->BeginForward();
    }
  });
  if (found->BalloonSpriteName().empty()) {
    show.Call();
    return;
  }
  ShellPorts::LoadSprite(this, found->BalloonSpriteName(),
                         System::Action<Engine::Sprite*>([self, show](Engine::Sprite* sprite) {
                           if (!self) return;
                           if (self->m_BgIconImage) {
                             self->m_BgIconImage->setSprite(sprite);
                             if (sprite != nullptr) self->m_BgIconImage->SetNativeSize();
                           }
                           show.Call();
                         }));
}

// While the fade runs, m_IsShow stays true and the object active; both change when the reverse
// tween ends.
void MainFooterGachaInfoBalloon::Close(Action onComplete) {
  if (m_IsShow && m_tween) {
    Engine::Ref<MainFooterGachaInfoBalloon> self(this);
    m_tween->setEnabled(true);
    m_tween->BeginReverse(Action([self] {
      if (self) self->SetShowState(false);
    }));
  } else if (m_IsShow) {
    SetShowState(false);
  }
  onComplete.Call();
}

void MainFooterGachaInfoBalloon::SetShowState(bool active) {
  m_IsShow = active;
  sceneObject()->SetActive(active);
}

void MainFooterGachaInfoBalloon::UpdateBalloon() {
  if (!m_lotteryMst) return;
  const auto remain = StartdashRemain(*m_lotteryMst, OfferStatePort::ElapsedSinceStart());
  // Once the window is over the text stays at 00:00; the refresh does not close the balloon.
  if (m_RemineTimeText) m_RemineTimeText->SetText(RemainText(remain.value_or(0)));
}

void MainFooterGachaInfoBalloon::Awake() {
  // Templates do not carry tweens: a fade of the balloon's canvas group.
  if (!m_tween && sceneObject()->GetComponent<Engine::CanvasGroup>() != nullptr) {
    m_tween = sceneObject()->AddComponent<Fenlow::TweenCanvasGroupAlpha>();
    m_tween->setDurationBase(kFadeSeconds);
    // Kept off until Open() or Close() starts it.
    m_tween->setEnabled(false);
  }
}

void MainFooterGachaInfoBalloon::OnDestroy() { m_UpdateTimeCoroutine.Dispose(); }

LUMEVA_COMPONENT_DEFINE(MainFooterGachaInfoBalloon, "Tarsk.MainFooterGachaInfoBalloon", m_RemineTimeText, m_BgIconImage,
                        m_tween);

}  // namespace Tarsk
