#pragma once
// The state the growth screens drive, apart from their views: the chosen counts of level and
// skill practice with the request and the gauge count after it, and the chosen materials of
// training with the evolve request. Every request ends exactly once: on success the card and
// items are the managers' updated ones; on failure the input lock and the animation flag are
// released and the choice is rebuilt from the items held now.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "lumeva/cards/growth/PracticeRules.h"
#include "lumeva/cards/growth/TrainingRules.h"
#include "system/Delegate.h"
#include "tarsk/enums/RESULT_CODE.h"
#include "tarsk/system/InputManager.h"

namespace Lumeva::Growth {

// The input lock of one request, released once whichever way the request ends.
class RequestLock {
 public:
  void Take() {
    Release();
    m_Lock = Tarsk::InputManager::Lock();
  }
  void Release() {
    if (m_Lock) Tarsk::InputManager::Unlock(m_Lock);
    m_Lock = nullptr;
  }
  bool IsHeld() const { return m_Lock != nullptr; }
  ~RequestLock() { Release(); }

 private:
  Tarsk::InputManager::LockPtr m_Lock;
};

class PracticeSession {
 public:
  explicit PracticeSession(PracticeKind kind, float fullGaugeTime = -1.0f)
      : m_Kind(kind), m_FullTime(DefaultFullTime(kind)) {
    SetFullGaugeTime(fullGaugeTime);
  }
  // The seconds one gauge segment takes, as the screen object sets it; 0 or less keeps the
  // kind's default (0.5 s for levels, 1.0 s for skills).
  void SetFullGaugeTime(float seconds) { m_FullTime = seconds > 0 ? seconds : DefaultFullTime(m_Kind); }
  float FullGaugeTime() const { return m_FullTime; }

  // Shows a card: the list is built from the held items, every count 0.
  void SetCard(std::shared_ptr<const Tarsk::CardData> card);
  // Rebuilds the list from the held items; every count 0.
  void Rebuild();

  const std::shared_ptr<const Tarsk::CardData>& Card() const { return m_Card; }
  const std::vector<PracticeItem>& Items() const { return m_Items; }
  const std::vector<std::int64_t>& Counts() const { return m_Counts; }
  std::int64_t Exp() const { return ChosenExp(m_Items, m_Counts); }
  std::int64_t Coins() const { return ChosenCoins(m_Items, m_Counts); }
  ExpPanelState Panel() const;
  // The experience the card reaches at most (maximum level's exp, or the skill curve's last).
  std::int64_t Target() const;
  std::int64_t OwnExp() const;
  bool IsAtMax() const;

  bool CanMinus(std::size_t i) const { return !m_IsAnimation && i < m_Counts.size() && m_Counts[i] > 0; }
  bool CanPlus(std::size_t i) const;
  void Plus(std::size_t i);
  void Minus(std::size_t i);
  void MinUse(std::size_t i);
  void MaxUse(std::size_t i);
  void Reset();
  // False when nothing could be chosen (the screen shows `Practice_CantUseItem`).
  bool Recommend(std::int64_t coins);
  // The decide button: a choice with experience, coins enough, no request or animation running.
  bool CanDecide(std::int64_t coins) const;

  // Sends the choice. `onEnded(ok)` runs once: after the gauge count has ended (success), or at
  // once after a failed request. Nothing is sent for a choice without experience.
  bool Send(std::function<void(bool ok, Tarsk::RESULT_CODE code)> onEnded);
  // Frame step of the gauge count; returns the levels newly reached.
  std::int32_t Tick(float dt);
  void Skip() { m_Gauge.Skip(); }
  bool IsAnimation() const { return m_IsAnimation; }
  bool IsLocked() const { return m_Sending || m_Lock.IsHeld(); }
  const GaugeCount& Gauge() const { return m_Gauge; }

 private:
  static float DefaultFullTime(PracticeKind kind) { return kind == PracticeKind::Level ? 0.5f : 1.0f; }
  void Finish(bool ok, Tarsk::RESULT_CODE code);

  PracticeKind m_Kind;
  float m_FullTime;
  std::shared_ptr<const Tarsk::CardData> m_Card;
  std::vector<PracticeItem> m_Items;
  std::vector<std::int64_t> m_Counts;
  bool m_IsAnimation = false;
  bool m_Sending = false;  // the request is on its way
  RequestLock m_Lock;
  GaugeCount m_Gauge;
  std::function<void(bool, Tarsk::RESULT_CODE)> m_OnEnded;
  std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

class TrainingSession {
 public:
  void SetCard(std::shared_ptr<const Tarsk::CardData> card);
  const std::shared_ptr<const Tarsk::CardData>& Card() const { return m_Card; }
  const std::shared_ptr<Scenes::Training::TrainingCardData>& Pair() const { return m_Pair; }
  const std::vector<Training::Requirement>& Requirements() const { return m_Requirements; }
  const std::vector<Tarsk::ProtocolData::MaterialItem>& Selected() const { return m_Selected; }
  // The setting dialog closed with a result other than escape for requirement `index`.
  void ApplySetting(std::size_t index, const std::vector<Training::TrainingItemData>& items);
  Training::EvolveButtonState Button(std::int64_t coins) const;
  // Sends the evolve request; `onEnded(ok)` runs once, with the evolved card on success.
  bool Send(std::function<void(bool ok, std::shared_ptr<const Tarsk::CardData> card)> onEnded);
  bool IsLocked() const { return m_Sending || m_Lock.IsHeld(); }
  // The increase of the maximum level the step brings.
  std::int32_t MaxLevelIncrease() const { return m_Increase; }

 private:
  std::shared_ptr<const Tarsk::CardData> m_Card;
  std::shared_ptr<Scenes::Training::TrainingCardData> m_Pair;
  std::vector<Training::Requirement> m_Requirements;
  std::vector<Tarsk::ProtocolData::MaterialItem> m_Selected;
  RequestLock m_Lock;
  std::int32_t m_Increase = 0;
  bool m_Sending = false;
  std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

}  // namespace Lumeva::Growth
