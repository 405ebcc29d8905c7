#pragma once
// The story manager as the story parts reach it: its release test of a part (`IsReleased`) and
// the part object of a part row (`GetStoryPartData`). Until the manager installs its sources
// the manager releases nothing and finds no part object.

#include <cstdint>

#include "system/Delegate.h"
#include "tarsk/mst/story/StoryTables.h"

namespace Tarsk {

class IStoryPartData;

struct StoryDataPort {
  static void SetIsReleased(System::Func<bool, std::uint32_t> isReleased);
  static void SetGetStoryPartData(System::Func<const IStoryPartData*, const StoryPartMst&> lookup);

  // Whether either source is installed.
  static bool IsInstalled();
  static bool IsReleased(std::uint32_t storyPartId);
  static const IStoryPartData* GetStoryPartData(const StoryPartMst& part);
};

}  // namespace Tarsk
