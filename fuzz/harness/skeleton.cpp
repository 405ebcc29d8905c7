// A skeleton of the skeletal runtime, read and posed by every animation.
#include "FuzzSupport.h"
#include "skeletal/AnimationState.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  LumevaFuzz::RunParser([&] {
    auto skeleton = Skeletal::SkeletonData::Parse(std::string(LumevaFuzz::Text(data, size)));
    Skeletal::Skeleton posed(skeleton);
    Skeletal::AnimationState state(skeleton);
    int track = 0;
    // Tracks cycle through 0, 1 and 2: with five animations the fourth and fifth go to tracks 0
    // and 1, which the first and second were already given.
    for (const auto& [name, animation] : skeleton->animations()) state.SetAnimation(track++ % 3, name, true);
    state.Update(0.7f);
    state.Apply(posed);
    posed.UpdateWorldTransform();
    // Slots are looked up last, once the animations have been applied to the pose.
    for (int slot = 0; slot < static_cast<int>(posed.slots().size()); ++slot) posed.AttachmentOf(slot);
  });
  return 0;
}
