// lumeva: compile alone (a heavy file: it gains little from a batch; cmake/Modules.cmake)
// Reading rules checked field by field, and write-read round trips, over the answer payloads
// of part 1 (PayloadChecks.h).

#include "tarsk/records/PayloadChecks.h"

namespace Tarsk::PayloadChecks {
namespace {

TEST(PayloadFields, EveryPayloadOfPart1FollowsTheReadingRules) { CheckReadingRules<1>(); }

TEST(PayloadFields, EveryPayloadOfPart1RoundTripsInItsEnvelope) { CheckRoundTrips<1>(); }

}  // namespace
}  // namespace Tarsk::PayloadChecks
