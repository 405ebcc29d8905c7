#pragma once
// One entry of the present box: a copy of the server's gift record with its title and times.

#include <cstdint>
#include <string>

#include "fenlow/time/GameTime.h"
#include "tarsk/data/model/RewardData.h"
#include "tarsk/records/ProtocolData.h"

namespace Tarsk {

class PresentBoxData {
 public:
  explicit PresentBoxData(const ProtocolData::Gift& gift) { SetGiftProtocolData(gift); }

  void SetGiftProtocolData(const ProtocolData::Gift& gift);
  void SetReceived(std::int64_t receivedUnixTime);
  RewardData ToRewardData() const { return RewardData(*this, GIVE_TYPE::DIRECT); }

  std::uint64_t UniqueId() const { return m_Gift.id; }
  const std::string& Title() const { return m_Title; }
  const std::string& Detail() const { return m_Gift.reason_text; }
  REWARD_TYPE RewardType() const { return m_Gift.RewardType(); }
  std::uint32_t RewardValue() const { return m_Gift.value; }
  std::int32_t Level() const { return m_Gift.level; }
  std::int32_t Amount() const { return m_Gift.amount; }
  const Fenlow::GameTime& AcquiredDateTime() const { return m_AcquiredDateTime; }
  const Fenlow::GameTime& ExpireDateTime() const { return m_ExpireDateTime; }
  const Fenlow::GameTime& ReceivedDateTime() const { return m_ReceivedDateTime; }
  const ProtocolData::Gift& Gift() const { return m_Gift; }

  // The expiry is set and the game clock is past it (the expiry second itself is not).
  bool IsExpired() const;
  bool IsReceived() const { return m_Gift.is_receive == 1; }
  bool IsReceivable() const { return !IsReceived() && !IsExpired(); }

 private:
  ProtocolData::Gift m_Gift;
  std::string m_Title;
  Fenlow::GameTime m_AcquiredDateTime, m_ExpireDateTime, m_ReceivedDateTime;
};

}  // namespace Tarsk
