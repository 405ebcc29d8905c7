// lumeva: compile alone (a heavy file: it gains little from a batch; cmake/Modules.cmake)
// Reading rules checked field by field, and write-read round trips, over the answer payloads
// of part 0 (PayloadChecks.h).

#include "tarsk/records/PayloadChecks.h"

namespace Tarsk::PayloadChecks {
namespace {

TEST(PayloadFields, EveryPayloadOfPart0FollowsTheReadingRules) { CheckReadingRules<0>(); }

TEST(PayloadFields, EveryPayloadOfPart0RoundTripsInItsEnvelope) { CheckRoundTrips<0>(); }

}  // namespace
}  // namespace Tarsk::PayloadChecks
