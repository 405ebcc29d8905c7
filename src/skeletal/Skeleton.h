#pragma once
// One posed instance of a skeleton's data: bones with their local pose and world transform,
// slots with their current attachment, the active skin.

#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "skeletal/SkeletonData.h"

namespace Skeletal {

struct Bone {
  const BoneData* data = nullptr;
  float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
  // World transform: (a b; c d) and translation, in skeleton space.
  float a = 1, b = 0, c = 0, d = 1, worldX = 0, worldY = 0;
  Engine::Vector2 ToWorld(Engine::Vector2 local) const { return {a * local.x + b * local.y + worldX, c * local.x + d * local.y + worldY}; }
};

struct Slot {
  const SlotData* data = nullptr;
  std::string attachment;  // empty: nothing drawn
};

class Skeleton {
 public:
  explicit Skeleton(std::shared_ptr<const SkeletonData> data);

  const SkeletonData& data() const { return *m_Data; }
  std::vector<Bone>& bones() { return m_Bones; }
  const std::vector<Bone>& bones() const { return m_Bones; }
  std::vector<Slot>& slots() { return m_Slots; }
  const std::vector<Slot>& slots() const { return m_Slots; }
  Bone* FindBone(const std::string& name);
  Slot* FindSlot(const std::string& name);

  // Makes the named skin active; false (nothing changed) when the data has none of that name.
  bool SetSkin(const std::string& name);
  const Skin* skin() const { return m_Skin; }
  // The region a slot shows: its attachment in the active skin, else in the default skin.
  const RegionAttachment* AttachmentOf(int slot) const;

  void SetBonesToSetupPose();
  void SetSlotsToSetupPose();
  void SetToSetupPose() {
    SetBonesToSetupPose();
    SetSlotsToSetupPose();
  }
  // Computes every bone's world transform from its local pose, parents first.
  void UpdateWorldTransform();

 private:
  std::shared_ptr<const SkeletonData> m_Data;
  std::vector<Bone> m_Bones;
  std::vector<Slot> m_Slots;
  const Skin* m_Skin = nullptr;
};

}  // namespace Skeletal
