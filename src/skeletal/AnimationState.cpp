/*
 * Keeps one entry per track, moves the entries through time and writes their poses into a
 * skeleton. Update only advances times and reports completions, while Apply turns the current
 * times into bone values and attachments through ApplyAnimation. An entry that replaces another
 * can hold it for the length of the mix, and both then advance together.
 */
#include "skeletal/AnimationState.h"

#include <algorithm>
#include <cmath>

namespace Skeletal {

namespace {
float Lerp(float a, float b, float t) { return a + (b - a) * t; }

// The keyed value at `t`: linear between keys, held before the first and after the last.
template <class V, class Mix>
V Sample(const std::vector<Key<V>>& keys, float t, Mix mix) {
  // `keys` must not be empty; the callers check. These two returns also ensure that upper_bound
  // below finds neither the first key nor the end, so `prev` and `next` are both valid.
  if (t <= keys.front().time) return keys.front().value;
  if (t >= keys.back().time) return keys.back().value;
  auto next = std::upper_bound(keys.begin(), keys.end(), t, [](float v, const Key<V>& k) { return v < k.time; });
  auto prev = next - 1;
  const float span = next->time - prev->time;
  // With keys 0 at 0 s and 10 at 1 s, t = 0.25 gives 2.5.
  return mix(prev->value, next->value, span > 0 ? (t - prev->time) / span : 1.0f);
}

Pair MixPair(Pair a, Pair b, float t) { return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t)}; }
}  // namespace

int TrackEntry::AddOnComplete(Listener listener) {
  // Ids count up from 1 within this entry and are not reused; another entry hands out the same
  // numbers.
  const int id = m_NextListener++;
  m_OnComplete.emplace_back(id, std::move(listener));
  return id;
}

void TrackEntry::RemoveOnComplete(int id) {
  std::erase_if(m_OnComplete, [id](const auto& l) { return l.first == id; });
}

void ApplyAnimation(const Animation& animation, Skeleton& skeleton, float time, bool loop, float alpha) {
  if (alpha <= 0) return;
  const float duration = animation.duration;
  float t = time;
  // Also keeps fmod from dividing by zero. In a loop of 1 s, time 1.25 samples at 0.25, and time 1
  // is back at 0.
  if (duration <= 0) t = 0;
  else if (loop) t = std::fmod(time, duration);
  else t = std::min(time, duration);
  auto& bones = skeleton.bones();
  for (const BoneTimeline& line : animation.bones) {
    // The index is used unchecked, so the animation must fit this skeleton's bone order.
    Bone& bone = bones[static_cast<std::size_t>(line.bone)];
    const BoneData& setup = *bone.data;
    if (!line.rotate.empty())
      bone.rotation = Lerp(bone.rotation, setup.rotation + Sample(line.rotate, t, Lerp), alpha);
    if (!line.translate.empty()) {
      const Pair p = Sample(line.translate, t, MixPair);
      // Keys are offsets from the setup pose, while the mix starts from what the bone holds now,
      // which is how a track blends over the ones before it.
      bone.x = Lerp(bone.x, setup.x + p.x, alpha);
      bone.y = Lerp(bone.y, setup.y + p.y, alpha);
    }
    if (!line.scale.empty()) {
      const Pair s = Sample(line.scale, t, MixPair);
      bone.scaleX = Lerp(bone.scaleX, setup.scaleX * s.x, alpha);
      bone.scaleY = Lerp(bone.scaleY, setup.scaleY * s.y, alpha);
    }
  }
  // Attachments step: the last key at or before t; they switch once the mix is past half.
  if (alpha < 0.5f) return;
  auto& slots = skeleton.slots();
  for (const AttachmentTimeline& line : animation.slots) {
    if (line.keys.empty()) continue;
    // Starts with the first key, so a time before it still yields a name. The loop relies on keys
    // in time order.
    const std::string* name = &line.keys.front().value;
    for (const auto& key : line.keys)
      if (key.time <= t) name = &key.value;
    slots[static_cast<std::size_t>(line.slot)].attachment = *name;
  }
}

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : m_Data(std::move(data)) {
  if (m_Data) m_DefaultMix = m_Data->defaultMix();
}

TrackEntry* AnimationState::SetAnimation(int track, const std::string& name, bool loop) {
  const Animation* animation = m_Data ? m_Data->FindAnimation(name) : nullptr;
  return animation != nullptr ? SetAnimation(track, *animation, loop) : nullptr;
}

TrackEntry* AnimationState::SetAnimation(int track, const Animation& animation, bool loop) {
  if (track < 0 || track >= kMostTracks) return nullptr;
  if (static_cast<int>(m_Tracks.size()) <= track) m_Tracks.resize(static_cast<std::size_t>(track) + 1);
  auto entry = std::make_shared<TrackEntry>();
  // Only the address is kept, so the animation must outlive the entry.
  entry->m_Animation = &animation;
  entry->m_Track = track;
  entry->m_Loop = loop;
  auto& slot = m_Tracks[static_cast<std::size_t>(track)];
  // Without a mix the old entry is released by the assignment below, and a pointer to it held
  // outside may dangle.
  if (slot && m_DefaultMix > 0) {
    entry->m_MixingFrom = slot;
    // If C replaces B while B still mixes from A, A is dropped and C mixes from B alone. Otherwise
    // quick changes would build an ever longer chain.
    slot->m_MixingFrom.reset();  // one level of mixing is kept
    entry->m_MixDuration = m_DefaultMix;
  }
  slot = std::move(entry);
  return slot.get();
}

TrackEntry* AnimationState::SetEmptyAnimation(int track, float mixDuration) {
  const float before = m_DefaultMix;
  // SetAnimation takes its mix from the default, so the default is swapped for this one call and
  // then put back.
  m_DefaultMix = std::max(0.0f, mixDuration);
  TrackEntry* entry = SetAnimation(track, SkeletonData::Empty(), false);
  m_DefaultMix = before;
  return entry;
}

void AnimationState::ClearTrack(int track) {
  // The slot stays in the vector, so the other tracks keep their numbers and trackCount() does not
  // shrink.
  if (track >= 0 && track < static_cast<int>(m_Tracks.size())) m_Tracks[static_cast<std::size_t>(track)].reset();
}

void AnimationState::ClearTracks() { m_Tracks.clear(); }

TrackEntry* AnimationState::GetCurrent(int track) const {
  if (track < 0 || track >= static_cast<int>(m_Tracks.size())) return nullptr;
  return m_Tracks[static_cast<std::size_t>(track)].get();
}

void AnimationState::Update(float delta) {
  const float step = std::max(0.0f, delta) * m_TimeScale;
  // Shared ownership keeps a completed entry alive while its own listener replaces it on the
  // track, and calling listeners after the loop lets them resize m_Tracks.
  std::vector<std::shared_ptr<TrackEntry>> completed;
  for (auto& entry : m_Tracks) {
    if (!entry) continue;
    const float before = entry->m_TrackTime;
    entry->m_TrackTime += step;
    if (entry->m_MixingFrom) {
      entry->m_MixingFrom->m_TrackTime += step;
      entry->m_MixTime += step;
      // The replaced entry only gains time; it reports no completion.
      if (entry->m_MixTime >= entry->m_MixDuration) entry->m_MixingFrom.reset();
    }
    const float end = entry->animationEnd();
    bool complete = false;
    if (entry->m_Loop) {
      // Going from 0.9 to 1.1 in a loop of 1 s raises the floor from 0 to 1. A step across several
      // cycles still completes once.
      complete = end > 0 && std::floor(entry->m_TrackTime / end) > std::floor(before / end);
    } else if (!entry->m_Completed && entry->m_TrackTime >= end) {
      complete = true;
      entry->m_Completed = true;
    }
    if (complete) completed.push_back(entry);
  }
  for (auto& entry : completed) {
    // A snapshot: listeners may add or remove listeners.
    const auto listeners = entry->m_OnComplete;
    for (const auto& [id, listener] : listeners) {
      // A listener removed by an earlier one in this round is skipped; one added now waits for the
      // next completion.
      const bool stillThere = std::any_of(entry->m_OnComplete.begin(), entry->m_OnComplete.end(), [id = id](const auto& l) { return l.first == id; });
      if (stillThere) listener(*entry);
    }
  }
}

void AnimationState::Apply(Skeleton& skeleton) const {
  // Only the bones are reset, so an attachment set by a track stays until something else sets it.
  skeleton.SetBonesToSetupPose();
  for (const auto& entry : m_Tracks) {
    if (!entry) continue;
    float alpha = 1;
    if (const auto& from = entry->m_MixingFrom) {
      // The old animation is laid down in full first and the new one blended over it: -30 and 1 at
      // alpha 0.5 give -14.5.
      ApplyAnimation(*from->m_Animation, skeleton, from->m_TrackTime, from->m_Loop, 1);
      alpha = entry->m_MixDuration > 0 ? std::min(1.0f, entry->m_MixTime / entry->m_MixDuration) : 1.0f;
    }
    ApplyAnimation(*entry->m_Animation, skeleton, entry->m_TrackTime, entry->m_Loop, alpha);
  }
}

}  // namespace Skeletal
