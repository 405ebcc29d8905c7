/*
 * Copies a gift record and derives the title and local times from that copy, so a changed record
 * has to come in through the setters to keep them in step.
 */
#include "tarsk/data/model/PresentBoxData.h"

#include "tarsk/data/model/RewardUtils.h"

namespace Tarsk {

void PresentBoxData::SetGiftProtocolData(const ProtocolData::Gift& gift) {
  m_Gift = gift;
  m_Title = RewardUtils::GetRewardName(m_Gift);
  m_AcquiredDateTime = Fenlow::GameTime::CreateLocal(m_Gift.created_date_time);
  m_ExpireDateTime = Fenlow::GameTime::CreateLocal(m_Gift.expire_date_time);
  m_ReceivedDateTime = Fenlow::GameTime::CreateLocal(m_Gift.received_date_time);
}

void PresentBoxData::SetReceived(std::int64_t receivedUnixTime) {
  m_Gift.is_receive = 1;
  m_Gift.received_date_time = receivedUnixTime;
  m_ReceivedDateTime = Fenlow::GameTime::CreateLocal(receivedUnixTime);
}

bool PresentBoxData::IsExpired() const {
  // An expiry of 0 means none and has to be ruled out first, or it would count as long past.
  return m_Gift.expire_date_time != 0 && m_Gift.expire_date_time < Fenlow::GameTime::NowUnixTime();
}

}  // namespace Tarsk
