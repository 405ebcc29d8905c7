/*
 * Turns skeleton JSON into checked data that is handed out as const. Parse reads bones, then
 * slots, then skins and animations, because each later part names things from the earlier ones and
 * stores their indexes. The small readers supply defaults for absent values and throw through Fail
 * on a wrong type, so a half-filled object never reaches the caller.
 */
#include "skeletal/SkeletonData.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "system/Json.h"

namespace Skeletal {

namespace {
using nlohmann::json;

// The limits are checked before the matching list is walked. kMostKeys applies to each timeline,
// not to a whole animation.
constexpr std::size_t kMostBones = 512;
constexpr std::size_t kMostSlots = 512;
constexpr std::size_t kMostKeys = 4096;

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error("skeleton: " + what); }

// Absent and null both give the fallback. The finite check comes after narrowing to float, so a
// number such as 1e39, which fits a double, is refused.
float Number(const json& o, const char* key, float fallback) {
  auto it = o.find(key);
  if (it == o.end() || it->is_null()) return fallback;
  if (!it->is_number()) Fail(std::string("\"") + key + "\" is not a number");
  const float v = it->get<float>();
  if (!std::isfinite(v)) Fail(std::string("\"") + key + "\" is not finite");
  return v;
}

// Null reads as empty text, which is how an attachment key with a null name comes to hide its
// slot.
std::string Text(const json& o, const char* key) {
  auto it = o.find(key);
  if (it == o.end() || it->is_null()) return {};
  if (!it->is_string()) Fail(std::string("\"") + key + "\" is not a text");
  return it->get<std::string>();
}

// The result is a reference, so the empty object is static and outlives the call. Unlike in Number
// and Text, an explicit null is refused here as a wrong type.
const json& Object(const json& o, const char* key) {
  static const json empty = json::object();
  auto it = o.find(key);
  if (it == o.end()) return empty;
  if (!it->is_object()) Fail(std::string("\"") + key + "\" is not an object");
  return *it;
}

const json& Array(const json& o, const char* key) {
  static const json empty = json::array();
  auto it = o.find(key);
  if (it == o.end()) return empty;
  if (!it->is_array()) Fail(std::string("\"") + key + "\" is not a list");
  return *it;
}

template <class V, class Read>
std::vector<Key<V>> Keys(const json& list, float& duration, Read read) {
  if (!list.is_array()) Fail("a timeline is not a list");
  if (list.size() > kMostKeys) Fail("a timeline has too many keys");
  std::vector<Key<V>> keys;
  for (const json& k : list) {
    if (!k.is_object()) Fail("a key is not an object");
    Key<V> key{Number(k, "time", 0), read(k)};
    if (key.time < 0) Fail("a key has a negative time");
    // Comparing with the last key alone keeps the whole list sorted. Equal times pass, so two keys
    // may share a moment.
    if (!keys.empty() && key.time < keys.back().time) Fail("keys are not in time order");
    duration = std::max(duration, key.time);
    keys.push_back(std::move(key));
  }
  return keys;
}
}  // namespace

// The pointer leads into the skin's own map, so it is good only while the skin lives and the entry
// stays.
const RegionAttachment* Skin::Find(int slot, const std::string& name) const {
  auto s = attachments.find(slot);
  if (s == attachments.end()) return nullptr;
  auto a = s->second.find(name);
  return a == s->second.end() ? nullptr : &a->second;
}

std::shared_ptr<const SkeletonData> SkeletonData::Parse(const std::string& text) {
  json root;
  // The library's exceptions do not derive from std::runtime_error, so they are rethrown through
  // Fail to give callers a single type.
  try {
    root = json::parse(text);
  } catch (const json::exception& e) {
    Fail(std::string("not JSON (") + e.what() + ")");
  }
  if (!root.is_object()) Fail("the root is not an object");
  auto data = std::make_shared<SkeletonData>();
  // A negative mix becomes 0.
  data->m_DefaultMix = std::max(0.0f, Number(root, "defaultMix", 0));

  const json& bones = Array(root, "bones");
  if (bones.empty()) Fail("there are no bones");
  if (bones.size() > kMostBones) Fail("too many bones");
  for (const json& b : bones) {
    if (!b.is_object()) Fail("a bone is not an object");
    BoneData bone{Text(b, "name"), -1, Number(b, "x", 0), Number(b, "y", 0), Number(b, "rotation", 0), Number(b, "scaleX", 1),
                  Number(b, "scaleY", 1)};
    if (bone.name.empty()) Fail("a bone has no name");
    // The new bone is not in the list yet, so it cannot clash with itself.
    if (data->FindBone(bone.name) >= 0) Fail("two bones are named " + bone.name);
    const std::string parent = Text(b, "parent");
    if (!data->m_Bones.empty()) {
      // A later bone without a parent hangs from the first one. Only bones already stored can be
      // found, so a bone naming itself or a later bone gets -1 and is refused. This keeps every
      // parent index below the child's, which Skeleton::UpdateWorldTransform relies on.
      bone.parent = data->FindBone(parent.empty() ? data->m_Bones.front().name : parent);
      if (bone.parent < 0) Fail("bone " + bone.name + " names a parent not given before it: " + parent);
    } else if (!parent.empty()) {
      Fail("the root bone has a parent");
    }
    data->m_Bones.push_back(std::move(bone));
  }

  const json& slots = Array(root, "slots");
  if (slots.size() > kMostSlots) Fail("too many slots");
  for (const json& s : slots) {
    if (!s.is_object()) Fail("a slot is not an object");
    // A missing "bone" gives an empty name, which no stored bone has, so the index is -1 and the
    // slot is refused below.
    SlotData slot{Text(s, "name"), data->FindBone(Text(s, "bone")), Text(s, "attachment")};
    if (slot.name.empty()) Fail("a slot has no name");
    if (data->FindSlot(slot.name) >= 0) Fail("two slots are named " + slot.name);
    if (slot.bone < 0) Fail("slot " + slot.name + " names no known bone");
    data->m_Slots.push_back(std::move(slot));
  }

  for (const auto& [skinName, slotsOfSkin] : Object(root, "skins").items()) {
    if (!slotsOfSkin.is_object()) Fail("skin " + skinName + " is not an object");
    Skin skin{skinName, {}};
    for (const auto& [slotName, attachments] : slotsOfSkin.items()) {
      // Skins are keyed by slot index from here on, so drawing needs no search by slot name.
      const int slot = data->FindSlot(slotName);
      if (slot < 0) Fail("skin " + skinName + " names an unknown slot " + slotName);
      if (!attachments.is_object()) Fail("skin " + skinName + " slot " + slotName + " is not an object");
      for (const auto& [name, a] : attachments.items()) {
        if (!a.is_object()) Fail("attachment " + name + " is not an object");
        RegionAttachment region{name, Text(a, "sprite"), Number(a, "x", 0), Number(a, "y", 0), Number(a, "rotation", 0),
                                Number(a, "scaleX", 1), Number(a, "scaleY", 1), std::nullopt, std::nullopt};
        if (region.sprite.empty()) region.sprite = name;
        if (a.contains("width")) region.width = Number(a, "width", 0);
        if (a.contains("height")) region.height = Number(a, "height", 0);
        skin.attachments[slot][name] = std::move(region);
      }
    }
    data->m_Skins.emplace(skinName, std::move(skin));
  }

  for (const auto& [animName, a] : Object(root, "animations").items()) {
    if (!a.is_object()) Fail("animation " + animName + " is not an object");
    Animation anim{animName, 0, {}, {}};
    for (const auto& [boneName, t] : Object(a, "bones").items()) {
      BoneTimeline timeline{data->FindBone(boneName), {}, {}, {}};
      if (timeline.bone < 0) Fail("animation " + animName + " names an unknown bone " + boneName);
      if (!t.is_object()) Fail("animation " + animName + " bone " + boneName + " is not an object");
      // Makes a reader whose missing axes take the neutral value of the timeline: 0 for translate,
      // 1 for scale. A scale key with only "x": 2 reads as (2, 1) and leaves the height alone.
      auto pair = [](float fallback) {
        return [fallback](const json& k) { return Pair{Number(k, "x", fallback), Number(k, "y", fallback)}; };
      };
      if (t.contains("rotate"))
        timeline.rotate = Keys<float>(t["rotate"], anim.duration, [](const json& k) { return Number(k, "value", 0); });
      if (t.contains("translate")) timeline.translate = Keys<Pair>(t["translate"], anim.duration, pair(0));
      if (t.contains("scale")) timeline.scale = Keys<Pair>(t["scale"], anim.duration, pair(1));
      anim.bones.push_back(std::move(timeline));
    }
    for (const auto& [slotName, t] : Object(a, "slots").items()) {
      AttachmentTimeline timeline{data->FindSlot(slotName), {}};
      if (timeline.slot < 0) Fail("animation " + animName + " names an unknown slot " + slotName);
      if (!t.is_object()) Fail("animation " + animName + " slot " + slotName + " is not an object");
      if (t.contains("attachment"))
        timeline.keys = Keys<std::string>(t["attachment"], anim.duration, [](const json& k) { return Text(k, "name"); });
      anim.slots.push_back(std::move(timeline));
    }
    data->m_Animations.emplace(animName, std::move(anim));
  }
  return data;
}

// Gives the index or -1. Parse calls this while the list is still growing, so there it sees only
// the bones read so far.
int SkeletonData::FindBone(const std::string& name) const {
  for (std::size_t i = 0; i < m_Bones.size(); ++i)
    if (m_Bones[i].name == name) return static_cast<int>(i);
  return -1;
}

int SkeletonData::FindSlot(const std::string& name) const {
  for (std::size_t i = 0; i < m_Slots.size(); ++i)
    if (m_Slots[i].name == name) return static_cast<int>(i);
  return -1;
}

// Map entries do not move, so the pointer holds for as long as the data lives; a holder such as
// Skeleton must keep the data alive as well.
const Skin* SkeletonData::FindSkin(const std::string& name) const {
  auto it = m_Skins.find(name);
  return it == m_Skins.end() ? nullptr : &it->second;
}

const Animation* SkeletonData::FindAnimation(const std::string& name) const {
  auto it = m_Animations.find(name);
  return it == m_Animations.end() ? nullptr : &it->second;
}

// The static lives until the program ends, so a pointer to it needs no owner.
const Animation& SkeletonData::Empty() {
  static const Animation empty{"<empty>", 0, {}, {}};
  return empty;
}

}  // namespace Skeletal
