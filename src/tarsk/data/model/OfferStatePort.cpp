/*
 * Keeps a single replaceable start-time delegate in a function-local static and invokes it anew on
 * each read. The static reset assigns an empty Sources, which uninstalls the delegate.
 */
#include "tarsk/data/model/OfferStatePort.h"

#include <utility>

#include "fenlow/time/GameTime.h"
#include "system/Statics.h"

namespace Tarsk {

namespace {

struct Sources {
  OfferStatePort::StartTimeSource startTime;
};

Sources& State() {
  static Sources sources;
  return sources;
}

const System::StaticReset s_offerStatePortReset([] { State() = Sources{}; });

}  // namespace

void OfferStatePort::SetStartTimeSource(StartTimeSource source) { State().startTime = std::move(source); }

bool OfferStatePort::IsStartTimeSourceInstalled() { return static_cast<bool>(State().startTime); }

std::int64_t OfferStatePort::StartTime() { return State().startTime ? State().startTime.Invoke() : 0; }

// Without an installed source StartTime gives 0, so this returns the clock's whole unix time.
std::int64_t OfferStatePort::ElapsedSinceStart() { return Fenlow::GameTime::NowUnixTime() - StartTime(); }

}  // namespace Tarsk
