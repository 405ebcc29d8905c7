// lumeva: compile alone (a heavy file: it gains little from a batch; cmake/Modules.cmake)
// Reading rules checked field by field, and write-read round trips, over the answer payloads
// of part 2 (PayloadChecks.h).

#include "tarsk/records/PayloadChecks.h"

namespace Tarsk::PayloadChecks {
namespace {

TEST(PayloadFields, EveryPayloadOfPart2FollowsTheReadingRules) { CheckReadingRules<2>(); }

TEST(PayloadFields, EveryPayloadOfPart2RoundTripsInItsEnvelope) { CheckRoundTrips<2>(); }

}  // namespace
}  // namespace Tarsk::PayloadChecks
