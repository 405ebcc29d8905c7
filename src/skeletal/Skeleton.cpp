/*
 * Holds one instance's pose over data it shares with other instances. Bones and slots are built in
 * the data's order, so an index found in the data also indexes the instance's arrays. Changing a
 * local pose does not touch the world transforms, which stay as they were until
 * UpdateWorldTransform runs.
 */
#include "skeletal/Skeleton.h"

#include <cmath>

namespace Skeletal {

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : m_Data(std::move(data)) {
  // Each Bone and Slot keeps a plain pointer into m_Data's vectors; the shared_ptr member keeps
  // them alive.
  for (const BoneData& b : m_Data->bones()) m_Bones.push_back(Bone{&b});
  for (const SlotData& s : m_Data->slots()) m_Slots.push_back(Slot{&s, {}});
  SetToSetupPose();
  UpdateWorldTransform();
}

Bone* Skeleton::FindBone(const std::string& name) {
  const int i = m_Data->FindBone(name);
  return i < 0 ? nullptr : &m_Bones[static_cast<std::size_t>(i)];
}

Slot* Skeleton::FindSlot(const std::string& name) {
  const int i = m_Data->FindSlot(name);
  return i < 0 ? nullptr : &m_Slots[static_cast<std::size_t>(i)];
}

bool Skeleton::SetSkin(const std::string& name) {
  const Skin* skin = m_Data->FindSkin(name);
  if (skin == nullptr) return false;
  m_Skin = skin;
  return true;
}

const RegionAttachment* Skeleton::AttachmentOf(int slot) const {
  const std::string& name = m_Slots[static_cast<std::size_t>(slot)].attachment;
  if (name.empty()) return nullptr;
  if (m_Skin != nullptr)
    if (const RegionAttachment* a = m_Skin->Find(slot, name)) return a;
  const Skin* fallback = m_Data->DefaultSkin();
  return fallback != nullptr ? fallback->Find(slot, name) : nullptr;
}

void Skeleton::SetBonesToSetupPose() {
  for (Bone& b : m_Bones) {
    b.x = b.data->x;
    b.y = b.data->y;
    b.rotation = b.data->rotation;
    b.scaleX = b.data->scaleX;
    b.scaleY = b.data->scaleY;
  }
}

void Skeleton::SetSlotsToSetupPose() {
  for (Slot& s : m_Slots) s.attachment = s.data->attachment;
}

void Skeleton::UpdateWorldTransform() {
  // One forward pass is enough because Parse gives each parent a lower index than its children.
  for (Bone& bone : m_Bones) {
    const float r = bone.rotation * Engine::Mathf::Deg2Rad;
    const float cs = std::cos(r), sn = std::sin(r);
    // Rotation times scale: 90 degrees with scaleX 2 and scaleY 1 gives (0 -1; 2 0), so local (1,
    // 0) lands on (0, 2).
    const float la = cs * bone.scaleX, lb = -sn * bone.scaleY, lc = sn * bone.scaleX, ld = cs * bone.scaleY;
    if (bone.data->parent < 0) {
      bone.a = la, bone.b = lb, bone.c = lc, bone.d = ld;
      bone.worldX = bone.x, bone.worldY = bone.y;
      continue;
    }
    const Bone& p = m_Bones[static_cast<std::size_t>(bone.data->parent)];
    bone.a = p.a * la + p.b * lc;
    bone.b = p.a * lb + p.b * ld;
    bone.c = p.c * la + p.d * lc;
    bone.d = p.c * lb + p.d * ld;
    // The parent's matrix turns and scales the offset: under a parent at (10, 0) turned 90
    // degrees, x = 5 lands on (10, 5).
    bone.worldX = p.a * bone.x + p.b * bone.y + p.worldX;
    bone.worldY = p.c * bone.x + p.d * bone.y + p.worldY;
  }
}

}  // namespace Skeletal
