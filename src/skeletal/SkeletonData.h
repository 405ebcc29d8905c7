#pragma once
// Our skeletal animation runtime: the shared data of one skeleton, read from JSON.
//
//   {"defaultMix": 0.1,
//    "bones": [{"name": "root"},
//              {"name": "head", "parent": "root", "x": 0, "y": 420, "rotation": 0, "scaleX": 1, "scaleY": 1}],
//    "slots": [{"name": "face", "bone": "head", "attachment": "face"}],
//    "skins": {"default": {"face": {"face": {"sprite": "face_normal", "x": 0, "y": 0, "rotation": 0,
//                                            "scaleX": 1, "scaleY": 1, "width": 200, "height": 220}}},
//              "02_smile": {"face": {"face": {"sprite": "face_smile"}}}},
//    "animations": {"anime_00_wait": {
//        "bones": {"head": {"rotate": [{"time": 0, "value": 0}, {"time": 1, "value": 3}],
//                           "translate": [{"time": 0, "x": 0, "y": 0}],
//                           "scale": [{"time": 0, "x": 1, "y": 1}]}},
//        "slots": {"eyes": {"attachment": [{"time": 0, "name": "eyes"}, {"time": 0.1, "name": null}]}}}}}
//
// Bones come parents first (a parent is named before its children; the first bone is the root);
// positions are pixels with y up, rotations degrees counter-clockwise. Slots are listed in draw
// order, back first. A skin maps slot name -> attachment name -> region; a region draws the
// atlas sprite `sprite` (default: the attachment name) as a quad of `width` x `height` (default:
// the sprite's size) about its centre, placed by x, y, rotation and scale on its slot's bone.
// The skin "default" answers what the active skin lacks. Bone keys are relative to the setup
// pose (rotation and translation added, scale multiplied) and interpolate linearly; attachment
// keys step. An animation lasts until its last key. Parse throws std::runtime_error naming the
// fault for text that is no such skeleton.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Skeletal {

struct BoneData {
  std::string name;
  int parent = -1;  // index of the parent bone; -1 for the root
  float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
};

struct SlotData {
  std::string name;
  int bone = 0;
  std::string attachment;  // the setup pose's attachment; empty: none
};

struct RegionAttachment {
  std::string name;
  std::string sprite;
  float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
  // Unset: the sprite's own size.
  std::optional<float> width, height;
};

struct Skin {
  std::string name;
  // By slot index, then by attachment name.
  std::map<int, std::map<std::string, RegionAttachment>> attachments;
  const RegionAttachment* Find(int slot, const std::string& name) const;
};

template <class V>
struct Key {
  float time = 0;
  V value{};
};

struct Pair {
  float x = 0, y = 0;
};

struct BoneTimeline {
  int bone = 0;
  std::vector<Key<float>> rotate;
  std::vector<Key<Pair>> translate;
  std::vector<Key<Pair>> scale;
};

struct AttachmentTimeline {
  int slot = 0;
  std::vector<Key<std::string>> keys;  // an empty name hides the slot
};

struct Animation {
  std::string name;
  float duration = 0;
  std::vector<BoneTimeline> bones;
  std::vector<AttachmentTimeline> slots;
};

class SkeletonData {
 public:
  static std::shared_ptr<const SkeletonData> Parse(const std::string& json);

  const std::vector<BoneData>& bones() const { return m_Bones; }
  const std::vector<SlotData>& slots() const { return m_Slots; }
  int FindBone(const std::string& name) const;
  int FindSlot(const std::string& name) const;
  const Skin* FindSkin(const std::string& name) const;
  const Skin* DefaultSkin() const { return FindSkin("default"); }
  const Animation* FindAnimation(const std::string& name) const;
  const std::map<std::string, Skin>& skins() const { return m_Skins; }
  const std::map<std::string, Animation>& animations() const { return m_Animations; }
  float defaultMix() const { return m_DefaultMix; }
  // The animation that keys nothing and lasts no time.
  static const Animation& Empty();

 private:
  std::vector<BoneData> m_Bones;
  std::vector<SlotData> m_Slots;
  std::map<std::string, Skin> m_Skins;
  std::map<std::string, Animation> m_Animations;
  float m_DefaultMix = 0;
};

}  // namespace Skeletal
