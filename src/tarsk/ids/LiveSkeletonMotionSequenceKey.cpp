/*
 * Converts motion sequence keys to names and back using the traits generated with the enum, so no
 * separate name table needs upkeep.
 */
#include "tarsk/ids/LiveSkeletonMotionSequenceKey.h"

namespace Tarsk::LiveSkeletonMotionSequenceKeyExtensions {

namespace {
using Traits = Fenlow::EnumTraits<LiveSkeletonMotionSequenceKey>;
// Stops the build when a key is added without updating Length.
static_assert(Traits::Count == LiveSkeletonMotionSequenceKeyInfo::Length);
}  // namespace

std::string GetString(LiveSkeletonMotionSequenceKey key) { return std::string(Traits::Name(key)); }

LiveSkeletonMotionSequenceKey FirstEnumOrDefault(std::string_view enumValueName) {
  for (std::size_t i = 0; i < Traits::Count; ++i)
    if (Traits::Names[i] == enumValueName) return Traits::Values[i];
  // LiveStandby also has a name of its own, so this result alone does not tell a match from a
  // miss.
  return LiveSkeletonMotionSequenceKey::LiveStandby;
}

}  // namespace Tarsk::LiveSkeletonMotionSequenceKeyExtensions
