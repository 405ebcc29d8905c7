/*
 * Holds the base accessors that need the full clock and live data types, which the header only
 * declares, or the live type helpers.
 */
#include "lumeva/live/LiveSystemBase.h"

#include "lumeva/live/LiveTimeController.h"
#include "tarsk/enums/LiveTypeExtensions.h"
#include "tarsk/data/model/LiveData.h"

namespace Lumeva::Scenes::Live {

float LiveSystemBase::ElapsedTime() const { return m_Factors.LiveTime ? m_Factors.LiveTime->ElapsedTime() : 0.0f; }
bool LiveSystemBase::IsSingleLive() const { return Tarsk::LiveTypeExtensions::IsSinglePlay(m_Factors.LiveType); }
bool LiveSystemBase::IsMultiLive() const { return Tarsk::LiveTypeExtensions::IsMultiPlay(m_Factors.LiveType); }
// The null test comes first because the factors start without live data.
bool LiveSystemBase::IsEventLive() const { return m_Factors.LiveData && m_Factors.LiveData->IsEventLive(); }

}  // namespace Lumeva::Scenes::Live
