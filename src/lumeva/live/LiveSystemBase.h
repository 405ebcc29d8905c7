#pragma once
// The base of the live systems: the one record of live-wide values the live hands every
// system before it loads (Factors), the results it hands them at the end (Results), and
// the common hooks, which complete at once unless a system has work to do there.

#include <cstdint>

#include "system/Delegate.h"
#include "tarsk/enums/LIVE_LEVEL.h"
#include "tarsk/enums/LIVE_TYPE.h"

namespace Tarsk {
class EventData;
class FriendData;
class LiveData;
}  // namespace Tarsk

namespace Lumeva::Scenes::Live {

class ILiveTime;
class LiveCharacterData;

class LiveSystemBase {
 public:
  using Done = System::Action<>;

  struct Factors {
    const ILiveTime* LiveTime = nullptr;
    Tarsk::LIVE_TYPE LiveType = Tarsk::LIVE_TYPE::FREE;
    std::uint32_t LiveTypeValue = 0;
    const Tarsk::LiveData* LiveData = nullptr;
    Tarsk::LIVE_LEVEL LiveLevel = Tarsk::LIVE_LEVEL::NORMAL;
    std::int32_t Stamina = 0;
    std::uint32_t DeckSlot = 0;
    bool IsAutoMode = false;
    bool IsBluetoothAudio = false;
    bool IsTutorial = false;
    // The deck's cards by position: main, support and leader (the live owns the record).
    const LiveCharacterData* CharacterData = nullptr;
    const Tarsk::EventData* EventData = nullptr;
    bool SkipsResult = false;
    bool SkipsNetwork = false;
    bool IsLiveTest = false;
    const Tarsk::FriendData* Guest = nullptr;
    std::uint32_t RecommendId = 0;
    bool UseStarAssist = false;
  };
  struct Results {
    bool IsSuccess = true;
    bool IsFullCombo = false;
    std::int32_t ClimaxRate = 0;
  };

  virtual ~LiveSystemBase() = default;

  void SetFactors(const Factors& factors) { m_Factors = factors; }
  void SetResults(const Results& results) { m_Results = results; }

  virtual void DoOnDestroy() {}
  // One-time work before the live begins.
  virtual void WarmUp(Done onComplete) { onComplete.Call(); }
  // End-of-live work.
  virtual void ProcessLiveEnd(Done onComplete) { onComplete.Call(); }

  const ILiveTime* LiveTime() const { return m_Factors.LiveTime; }
  // The live time in seconds; 0 before the live's clock is given.
  float ElapsedTime() const;
  Tarsk::LIVE_TYPE LiveType() const { return m_Factors.LiveType; }
  std::uint32_t LiveTypeValue() const { return m_Factors.LiveTypeValue; }
  bool IsSingleLive() const;
  bool IsMultiLive() const;
  const Tarsk::LiveData* LiveData() const { return m_Factors.LiveData; }
  Tarsk::LIVE_LEVEL LiveLevel() const { return m_Factors.LiveLevel; }
  std::int32_t Stamina() const { return m_Factors.Stamina; }
  std::uint32_t DeckSlot() const { return m_Factors.DeckSlot; }
  bool IsAutoMode() const { return m_Factors.IsAutoMode; }
  bool IsBluetoothAudio() const { return m_Factors.IsBluetoothAudio; }
  bool IsTutorial() const { return m_Factors.IsTutorial; }
  const LiveCharacterData* CharacterData() const { return m_Factors.CharacterData; }
  const Tarsk::EventData* EventData() const { return m_Factors.EventData; }
  // The live counts for an event (false without a live).
  bool IsEventLive() const;
  bool SkipsResult() const { return m_Factors.SkipsResult; }
  bool SkipsNetwork() const { return m_Factors.SkipsNetwork; }
  bool IsLiveTest() const { return m_Factors.IsLiveTest; }
  const Tarsk::FriendData* Guest() const { return m_Factors.Guest; }
  std::uint32_t RecommendId() const { return m_Factors.RecommendId; }
  bool UseStarAssist() const { return m_Factors.UseStarAssist; }
  bool IsSuccess() const { return m_Results.IsSuccess; }
  bool IsFullCombo() const { return m_Results.IsFullCombo; }

 protected:
  Factors m_Factors;
  Results m_Results;
};

}  // namespace Lumeva::Scenes::Live
