#pragma once
// MainFooterGachaInfoBalloon: the balloon above the footer's gacha button that advertises a
// start-dash gacha (one a new player may draw only for a while after starting), with its art
// and the time left, refreshed every second.
// The time left is the start-dash window (expire time minus start-dash time) less the seconds
// since the player's start, in whole hours and minutes: the same window that decides whether the
// balloon opens, so the text reaches 00:00 as the balloon's gacha closes. The lottery row's own
// period text (hours, minutes and seconds until the expire time alone) is the gacha screen's.

#include <cstdint>
#include <optional>

#include "engine/templates/ComponentFields.h"
#include "engine/ui/Image.h"
#include "fenlow/runtime/CoroutineShell.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "fenlow/tween/TweenColors.h"
#include "tarsk/masterdata/GameMstTable.h"
#include "tarsk/mst/gacha/LotteryTables.h"
#include "tarsk/ui/controls/TextMeshUI.h"

namespace Tarsk {

class MainFooterGachaInfoBalloon : public Fenlow::FenlowBehaviour {
 public:
  using Action = System::Action<>;
  // The fade when the balloon has no tween of its own.
  static constexpr float kFadeSeconds = 0.25f;

  void Open();
  // Fades out when shown; `onComplete` runs at once in every case.
  void Close(Action onComplete);
  void SetShowState(bool active);
  void UpdateBalloon();
  bool IsShow() const { return m_IsShow; }
  const LotteryMst* Lottery() const { return m_lotteryMst.get(); }

  // Seconds left of a lottery's start-dash window `elapsed` seconds after the player's start;
  // none when it has no window or the window is over. The window lasts from the start for
  // StartdashExpireTime - StartdashTime seconds; an expiry at or before its start time gives
  // no window (rather than a wrapped, far-future one).
  static std::optional<std::int64_t> StartdashRemain(const LotteryMst& lottery, std::int64_t elapsed);
  // Hours and minutes: "05:07"; hours are not capped.
  static std::string RemainText(std::int64_t seconds);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Engine::Ref<TextMeshUI> m_RemineTimeText;
  Engine::Ref<Engine::Image> m_BgIconImage;
  Engine::Ref<Fenlow::TweenCanvasGroupAlpha> m_tween;
  Fenlow::CoroutineShell m_UpdateTimeCoroutine;
  MstPtr<LotteryMst> m_lotteryMst;
  bool m_IsShow = false;

 public:
  LUMEVA_COMPONENT_DECLARE(MainFooterGachaInfoBalloon);
};

}  // namespace Tarsk
