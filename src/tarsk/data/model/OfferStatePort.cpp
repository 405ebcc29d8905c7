#include "tarsk/data/model/OfferStatePort.h"

#include <utility>

#include "fenlow/time/GameTime.h"
#include "system/Statics.h"

namespace Tarsk {

namespace {

struct Sources {
  OfferStatePort::StartTimeSource startTime;
  OfferStatePort::OwnAmountSource ownAmount;
};

Sources& State() {
  static Sources sources;
  return sources;
}

const System::StaticReset kReset([] { State() = Sources{}; });

}  // namespace

void OfferStatePort::SetStartTimeSource(StartTimeSource source) { State().startTime = std::move(source); }
void OfferStatePort::SetOwnAmountSource(OwnAmountSource source) { State().ownAmount = std::move(source); }

std::int64_t OfferStatePort::StartTime() { return State().startTime ? State().startTime.Invoke() : 0; }

std::int64_t OfferStatePort::ElapsedSinceStart() { return Fenlow::GameTime::NowUnixTime() - StartTime(); }

std::int64_t OfferStatePort::GetOwnAmount(CONSUME_TYPE type, std::uint32_t consumeValue) {
  return State().ownAmount ? State().ownAmount.Invoke(type, consumeValue) : 0;
}

}  // namespace Tarsk
