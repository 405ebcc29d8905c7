/*
 * Holds two callbacks in one shared static and forwards each query to the matching one, answering
 * false or null while that callback is empty. Each setter replaces one callback, and a static
 * reset empties both again.
 */
#include "tarsk/data/model/StoryDataPort.h"

#include "system/Statics.h"

namespace Tarsk {

namespace {

struct Sources {
  System::Func<bool, std::uint32_t> isReleased;
  System::Func<const IStoryPartData*, const StoryPartMst&> getStoryPartData;
};

// Built on first use, so the reset object below can be constructed during static initialisation
// whatever the order of other files.
Sources& State() {
  static Sources sources;
  return sources;
}

const System::StaticReset s_storyDataPortReset([] { State() = Sources{}; });

}  // namespace

void StoryDataPort::SetIsReleased(System::Func<bool, std::uint32_t> isReleased) { State().isReleased = std::move(isReleased); }
void StoryDataPort::SetGetStoryPartData(System::Func<const IStoryPartData*, const StoryPartMst&> lookup) {
  State().getStoryPartData = std::move(lookup);
}

bool StoryDataPort::IsInstalled() { return State().isReleased || State().getStoryPartData; }
bool StoryDataPort::IsReleased(std::uint32_t storyPartId) {
  return State().isReleased && State().isReleased.Invoke(storyPartId);
}
const IStoryPartData* StoryDataPort::GetStoryPartData(const StoryPartMst& part) {
  return State().getStoryPartData ? State().getStoryPartData.Invoke(part) : nullptr;
}

}  // namespace Tarsk
