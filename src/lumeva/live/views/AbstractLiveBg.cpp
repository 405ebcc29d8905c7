/*
 * Keeps the live's clock, type, data and level for the backgrounds built on it, and reads the
 * light mode option once, so a later change of it waits for the next Init.
 */
#include "lumeva/live/views/AbstractLiveBg.h"

#include <utility>

#include "tarsk/data/save/MngSaveData.h"

namespace Lumeva::Scenes::Live {

void AbstractLiveBg::Init(const ILiveTime* iLiveTime, Tarsk::LIVE_TYPE liveType, std::shared_ptr<const Tarsk::LiveData> liveData,
                          Tarsk::LIVE_LEVEL liveLevel) {
  m_LiveTime = iLiveTime;
  m_LiveType = liveType;
  m_LiveData = std::move(liveData);
  m_LiveLevel = liveLevel;
  m_OptionLightMode = Tarsk::MngSaveData::OptionSaveData().OptionData().IsLiveModeLight() == 2;
}

LUMEVA_COMPONENT_DEFINE(AbstractLiveBg, "");

}  // namespace Lumeva::Scenes::Live
