#pragma once
// MultiUtil: the small rules several multiplayer screens share: whether the room being
// entered is private, the deck power a player brings into a multiplayer event, the client
// forms of the miss penalty and the halving of a multiplayer live, and the texts of the
// penalty time.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "lumeva/multi/core/MultiPlayProtocol.h"
#include "tarsk/enums/CARD_TYPE.h"
#include "system/Delegate.h"
#include "tarsk/enums/LIVE_LEVEL.h"

namespace Tarsk {
class EventData;
}

namespace Lumeva {

class MultiUtil {
 public:
  static bool IsPrivateRoom;

  // True when the MISS count reaches ratio / 100 x the full-combo count (MULTI_PENALTY_MISS_RATIO).
  // False without the music-level row or the constant, and for a row whose full-combo count is
  // not positive (a chart of no notes penalises nobody).
  static bool IsPenalty(const Scenes::Live::MultiLiveResultProtocolData* resultData, Tarsk::LIVE_LEVEL level,
                        std::uint32_t musicId);
  static bool IsPenalty(std::int32_t miss, std::int32_t fullCombo, std::int32_t ratioPercent);
  // True when ratio / 100 x the full-combo count exceeds PERFECT + GOOD; never at NORMAL.
  static bool IsHalved(const Scenes::Live::MultiLiveResultProtocolData* resultData, Tarsk::LIVE_LEVEL level,
                       std::uint32_t musicId);
  static bool IsHalved(std::int32_t perfectPlusGood, std::int32_t fullCombo, std::int32_t ratioPercent,
                       Tarsk::LIVE_LEVEL level);
  // The deck's smile, pure or cool value for the event's target type (0 for any other).
  static std::int32_t GetMultiDeckPower(Tarsk::CARD_TYPE targetType);
  // The penalty warning after a live (dialog "MultiPenaltyWarning"); closing it fades to black
  // and then calls `onCloseAction` when one is given.
  static void OpenMultiWarningDialog(System::Action<> onCloseAction);
  // The low-ratio caution of the result panel (dialog "Multi_Result_Playing_Caution").
  static void OpenMultiCautionDialog(System::Action<> onComplete);
  // The running count-down of the penalty dialog; Cancel() stops its updates.
  class PenaltyTimer {
   public:
    void Cancel();
    bool IsCancelled() const { return m_Cancelled; }
    ~PenaltyTimer();

   private:
    friend class MultiUtil;
    bool m_Cancelled = false;
    std::shared_ptr<void> m_Shell;
  };
  // The penalty time (dialog "MultiPenalty", its {0} the time left until the event's
  // MultiPenaltyTime, updated every frame); closes by itself when the time is over, and
  // closing it cancels the timer.
  static std::shared_ptr<PenaltyTimer> OpenPenaltyDialog(const Tarsk::EventData& eventData);
  // "1.02:03:04" (days only from one day on), "00:00:00" for a time already past.
  static std::string PenaltyRemainText(std::int64_t remainSeconds);
};

}  // namespace Lumeva
