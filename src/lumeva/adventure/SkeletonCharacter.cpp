/*
 * Builds a character's skeleton under a base rectangle, plays its face, eye, mouth and body
 * animations, and scales and moves it over time. Initialize has to succeed first; until then the
 * track calls do nothing, while time scale and colour are stored for later. An expression on the
 * body or eyes plays once and a completion listener then starts the base loop, with at most one
 * such listener recorded per part. Update drives a morph, whose callback also runs when the morph
 * is cut short by Finalize or by another morph.
 */
#include "lumeva/adventure/SkeletonCharacter.h"

#include <algorithm>
#include <utility>

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/templates/SceneTemplate.h"

namespace Tarsk {

namespace {
// Sets the node itself and then goes down through its children; the node must not be null.
void SetLayerInTree(Engine::Transform* t, int layer) {
  t->sceneObject()->setLayer(layer);
  for (int i = 0; i < t->childCount(); ++i) SetLayerInTree(t->GetChild(i), layer);
}
// The tween library's default easing: out quad.
float Eased(float t) { return 1.0f - (1.0f - t) * (1.0f - t); }
}  // namespace

const std::array<FaceTypeExt::FaceAnime, 8>& FaceTypeExt::AnimeList() {
  // Built on the first call and kept for the whole run, so the name references handed out stay
  // valid. The names must stand in the order of the FaceType values, since the value is the index.
  // "02_smile" gives the motion "anime_02_smile" and the eyes "anime_02_smile_eye".
  static const std::array<FaceAnime, 8> list = [] {
    std::array<FaceAnime, 8> rows;
    const char* names[8] = {"01_normal", "02_smile", "03_surprise", "04_sad", "05_angry", "06_other", "07_other2", "08_other3"};
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const std::string n = names[i];
      rows[i] = {n, "anime_" + n, "anime_" + n + "_eye", "anime_" + n + "_mouth"};
    }
    return rows;
  }();
  return list;
}

int FaceTypeExt::GetIndex(FaceType face) {
  const int i = static_cast<int>(face);
  return i >= 0 && i < static_cast<int>(AnimeList().size()) ? i : 0;
}

// Null means that there is no base to scale; the morph methods then call back at once instead of
// waiting.
Engine::RectTransform* SkeletonCharacter::Base() const {
  return m_BaseObject ? dynamic_cast<Engine::RectTransform*>(m_BaseObject->transform()) : nullptr;
}

void SkeletonCharacter::Initialize(Engine::SceneTemplate* prefab, Engine::Vector2 imageSize) {
  if (prefab != nullptr) m_SkeletonPrefab = prefab;
  m_OriginPivot = {0.5f, 0.0f};
  // The old skeleton goes before the new one is built, or two bases would stand under the holder.
  // This also ends a running morph and calls its callback. Without a template the character stays
  // uninitialized.
  if (IsInitialized()) Finalize();
  if (!m_SkeletonPrefab) return;
  auto* base = Engine::SceneObject::CreateUI("Base");
  base->transform()->SetParent(transform(), false);
  base->setLayer(sceneObject()->layer());
  m_BaseObject = base;
  auto* rect = Base();
  rect->setPivot(m_OriginPivot);
  rect->setAnchorMin({0.5f, 0.0f});
  rect->setAnchorMax({0.5f, 0.0f});
  rect->setAnchoredPosition({0, 0});
  rect->setSizeDelta(imageSize);
  Engine::SceneObject* model = nullptr;
  try {
    model = m_SkeletonPrefab->Instantiate(base->transform());
  } catch (const std::exception&) {
    // A template that fails to build is handled like one without a graphic: the new base is
    // removed below and IsInitialized stays false.
    model = nullptr;
  }
  auto* graphic = model != nullptr ? model->GetComponentInChildren<Skeletal::SkeletonGraphic>(true) : nullptr;
  if (graphic == nullptr || !graphic->Initialize()) {
    Engine::Object::Destroy(base);
    m_BaseObject = nullptr;
    return;
  }
  SetLayerInTree(model->transform(), sceneObject()->layer());
  // The skeleton's origin stands on the bottom centre of "Base".
  if (auto* skeletonRect = dynamic_cast<Engine::RectTransform*>(model->transform())) {
    skeletonRect->setAnchorMin({0.5f, 0.0f});
    skeletonRect->setAnchorMax({0.5f, 0.0f});
    skeletonRect->setPivot({0.5f, 0.0f});
    skeletonRect->setAnchoredPosition({0, 0});
    skeletonRect->setSizeDelta(imageSize);
  }
  // From here on IsInitialized is true. SetSkin and SetAnimation below return without effect if
  // they run before this line.
  m_Skeleton = graphic;
  // Time scale and colour may have been set before the build, or kept from an earlier skeleton, so
  // they are handed over here.
  graphic->setTimeScale(m_TimeScale);
  graphic->setColor(m_Color);
  CloseEyes = false;
  CloseMouth = false;
  SetSkin(FaceTypeExt::GetSkinName(FaceType::NORMAL));
  SetAnimation(PartsType::MOTION, FaceTypeExt::GetBasisMotionName(), true);
  SetAnimation(PartsType::EYES, FaceTypeExt::GetBasisEyeName(), true);
  SetAnimation(PartsType::MOUTH, FaceTypeExt::GetBasisTalkSilentName(), false);
  graphic->Advance(0);
}

void SkeletonCharacter::Finalize() {
  // Must run while m_Skeleton is still set, since ClearAnimation does nothing without it.
  for (PartsType parts : {PartsType::MOTION, PartsType::EYES, PartsType::MOUTH}) {
    RemoveCompleteAnimation(parts);
    ClearAnimation(parts);
  }
  if (m_Skeleton) Engine::Object::Destroy(m_Skeleton->sceneObject());
  if (m_BaseObject) Engine::Object::Destroy(m_BaseObject.Get());
  m_Skeleton = nullptr;
  m_BaseObject = nullptr;
  // A morph under way ends with the skeleton.
  m_Morph.running = false;
  // The callback is taken out of the member before it runs, so a nested Finalize cannot call it
  // again.
  std::exchange(m_Morph.onEnded, nullptr).Call();
}

void SkeletonCharacter::OnDestroy() {
  // Drops the callback without calling it, unlike Finalize.
  m_Morph.onEnded = nullptr;
  m_CompleteTrackEntry.clear();
}

Skeletal::TrackEntry* SkeletonCharacter::Current(PartsType parts) const {
  // Null stands for both no skeleton and an idle track. A caller that gets an entry therefore
  // knows that m_Skeleton is set.
  return IsInitialized() ? m_Skeleton->animationState()->GetCurrent(static_cast<int>(parts)) : nullptr;
}

void SkeletonCharacter::SetSkin(const std::string& skinName) {
  if (!IsInitialized()) return;
  // The slots are reset only when SetSkin reports success; otherwise they keep their state.
  if (m_Skeleton->skeleton()->SetSkin(skinName)) m_Skeleton->skeleton()->SetSlotsToSetupPose();
}

void SkeletonCharacter::SetAnimation(PartsType parts, const std::string& animation, bool is_loop) {
  // Tested before the track is cleared, so an unknown animation name leaves the current one
  // playing.
  if (!IsInitialized() || m_Skeleton->skeletonData()->FindAnimation(animation) == nullptr) return;
  // The eye and mouth tracks are emptied first, so the new animation finds no earlier entry there.
  // The body track keeps its entry until SetAnimation replaces it.
  if (parts != PartsType::MOTION) ClearAnimation(parts);
  m_Skeleton->animationState()->SetAnimation(static_cast<int>(parts), animation, is_loop);
}

void SkeletonCharacter::ClearAnimation(PartsType parts) {
  if (IsInitialized()) m_Skeleton->animationState()->ClearTrack(static_cast<int>(parts));
}

void SkeletonCharacter::Stop(PartsType parts) {
  // Puts an empty animation on the track, where ClearAnimation clears the track itself.
  if (IsInitialized()) m_Skeleton->animationState()->SetEmptyAnimation(static_cast<int>(parts), 0);
}

void SkeletonCharacter::RemoveCompleteAnimation(PartsType parts) {
  auto it = m_CompleteTrackEntry.find(parts);
  if (it == m_CompleteTrackEntry.end()) return;
  // The record holds the entry weakly. If the entry is already gone, only the record is left to
  // erase.
  if (auto entry = it->second.entry.lock()) entry->RemoveOnComplete(it->second.listener);
  m_CompleteTrackEntry.erase(it);
}

// When the part's entry now playing completes one play, `animation` follows on the part. A part
// that plays nothing has no entry to wait for: nothing is attached.
void SkeletonCharacter::SetOnCompleteAnimation(PartsType parts, const std::string& animation, bool is_loop) {
  RemoveCompleteAnimation(parts);
  Skeletal::TrackEntry* entry = Current(parts);
  if (entry == nullptr) return;
  // The listener belongs to the track entry and may outlive this component, so it holds a checked
  // reference instead of a bare pointer.
  Engine::Ref<SkeletonCharacter> self(this);
  const int id = entry->AddOnComplete([self, parts, animation, is_loop](Skeletal::TrackEntry& done) {
    if (!self) return;
    auto it = self->m_CompleteTrackEntry.find(parts);
    // Only the record of the entry that completed is removed; one made since for a newer entry
    // stays. Detaching keeps a looping entry from starting the follow-up again.
    if (it != self->m_CompleteTrackEntry.end() && it->second.entry.lock().get() == &done) {
      done.RemoveOnComplete(it->second.listener);
      self->m_CompleteTrackEntry.erase(it);
    }
    self->SetAnimation(parts, animation, is_loop);
  });
  m_CompleteTrackEntry[parts] = {entry->weak_from_this(), id};
}

void SkeletonCharacter::CurrentTrackCompleteAnimation(PartsType parts) {
  Skeletal::TrackEntry* entry = Current(parts);
  if (entry == nullptr) return;
  // Changing the time alone touches only the entry; the step of zero time then lets the skeleton
  // take it up.
  entry->setTrackTime(entry->animationEnd());
  m_Skeleton->Advance(0);
}

void SkeletonCharacter::SetTimeScale(float scale) {
  // Also sets the pace of morphs through Update: at 2, a one-second morph takes half a second, and
  // at 0 it stands still.
  m_TimeScale = scale;
  if (IsInitialized()) m_Skeleton->setTimeScale(scale);
}

void SkeletonCharacter::SetColor(Engine::Color color) {
  m_Color = color;
  if (IsInitialized()) m_Skeleton->setColor(color);
}

void SkeletonCharacter::SwitchSkin(FaceType face) { SetSkin(FaceTypeExt::GetSkinName(face)); }

void SkeletonCharacter::SwitchMotion(FaceType face) {
  RemoveCompleteAnimation(PartsType::MOTION);
  // For a smile, "anime_02_smile" plays once and then "anime_00_wait" loops.
  SetAnimation(PartsType::MOTION, FaceTypeExt::GetMotionName(face), false);
  SetOnCompleteAnimation(PartsType::MOTION, FaceTypeExt::GetBasisMotionName(), true);
}

void SkeletonCharacter::SwitchEye(FaceType face) {
  RemoveCompleteAnimation(PartsType::EYES);
  // Closed eyes get no follow-up, because the base eye loop would replace the closed pose.
  if (CloseEyes) {
    SetAnimation(PartsType::EYES, FaceTypeExt::GetBasisEyeCloseName(), false);
    return;
  }
  SetAnimation(PartsType::EYES, FaceTypeExt::GetEyeName(face), false);
  SetOnCompleteAnimation(PartsType::EYES, FaceTypeExt::GetBasisEyeName(), true);
}

void SkeletonCharacter::SwitchMouth(FaceType face, bool isCompleteAnim) {
  RemoveCompleteAnimation(PartsType::MOUTH);
  if (CloseMouth) {
    SetAnimation(PartsType::MOUTH, FaceTypeExt::GetBasisTalkSilentName(), false);
    return;
  }
  SetAnimation(PartsType::MOUTH, FaceTypeExt::GetMouthName(face), false);
  // With the flag set, the mouth goes straight to the end of the expression. In both cases nothing
  // follows it, unlike the body and the eyes.
  if (isCompleteAnim) CurrentTrackCompleteAnimation(PartsType::MOUTH);
}

void SkeletonCharacter::SwitchFace(FaceType face) {
  SwitchSkin(face);
  SwitchMotion(face);
  SwitchEye(face);
  SwitchMouth(face, false);
}

// Leaves the body motion alone. The talk loop on the mouth runs until EndTalkMotion or another
// mouth change.
void SkeletonCharacter::BeginTalkMotion(FaceType face) {
  RemoveCompleteAnimation(PartsType::MOUTH);
  SwitchSkin(face);
  SwitchEye(face);
  if (CloseMouth) SetAnimation(PartsType::MOUTH, FaceTypeExt::GetBasisTalkSilentName(), false);
  else SetAnimation(PartsType::MOUTH, FaceTypeExt::GetBasisTalkName(), true);
}

void SkeletonCharacter::EndTalkMotion(FaceType) {
  Skeletal::TrackEntry* entry = Current(PartsType::MOUTH);
  if (entry == nullptr) return;
  // Looping goes off first, so that the end time is a place to rest and not the start of another
  // round.
  entry->setLoop(false);
  entry->setTrackTime(entry->animationEnd());
  m_Skeleton->Advance(0);
}

// These five play a base animation once, without a loop and without attaching a follow-up.
void SkeletonCharacter::SwitchBasisMotion() { SetAnimation(PartsType::MOTION, FaceTypeExt::GetBasisMotionName(), false); }
void SkeletonCharacter::SwitchBasisEye() { SetAnimation(PartsType::EYES, FaceTypeExt::GetBasisEyeName(), false); }
void SkeletonCharacter::SwitchBasisTalk() { SetAnimation(PartsType::MOUTH, FaceTypeExt::GetBasisTalkName(), false); }
void SkeletonCharacter::SwitchBasisEyeClose() { SetAnimation(PartsType::EYES, FaceTypeExt::GetBasisEyeCloseName(), false); }
void SkeletonCharacter::SwitchBasisTalkSilent() { SetAnimation(PartsType::MOUTH, FaceTypeExt::GetBasisTalkSilentName(), false); }

void SkeletonCharacter::SetPivot(Engine::RectTransform* rect, Engine::Vector2 pivot) {
  if (rect == nullptr) return;
  const Engine::Vector2 size = rect->rect().size();
  const Engine::Vector3 scale = rect->localScale();
  const Engine::Vector2 old = rect->pivot();
  // Moving the pivot alone would shift the picture, so the position moves by the same distance.
  // With width 200, scale 1 and a pivot going from 0.5 to 0.75, x moves by 50.
  const Engine::Vector2 moved{size.x * scale.x * (pivot.x - old.x), size.y * scale.y * (pivot.y - old.y)};
  rect->setPivot(pivot);
  rect->setAnchoredPosition(rect->anchoredPosition() + moved);
}

void SkeletonCharacter::Morphing(float scale, float duration, Engine::Vector2 pivotPos, Engine::Vector2 offset, Done onEnded) {
  auto* rect = Base();
  if (rect == nullptr) return onEnded.Call();
  const Engine::Vector2 size = rect->rect().size();
  // A rectangle without size keeps its rest pivot (no division by zero).
  const Engine::Vector2 shift{size.x != 0 ? pivotPos.x / size.x : 0.0f, size.y != 0 ? pivotPos.y / size.y : 0.0f};
  SetPivot(rect, m_OriginPivot + shift);
  // The target is taken after SetPivot, which has itself moved the anchored position.
  StartMorph(scale, duration, rect->anchoredPosition() + offset, false, std::move(onEnded));
}

void SkeletonCharacter::ResetMorph(float duration, Engine::Vector2 offset, Done onEnded) {
  auto* rect = Base();
  if (rect == nullptr) return onEnded.Call();
  SetPivot(rect, m_OriginPivot);
  // Here the offset is the final position itself, while Morphing adds it to the current one.
  StartMorph(1.0f, duration, offset, true, std::move(onEnded));
}

// A morph under way ends (and calls back) before the next one starts from where it stopped.
void SkeletonCharacter::StartMorph(float scale, float duration, Engine::Vector2 to, bool reset, Done onEnded) {
  if (m_Morph.running) {
    m_Morph.running = false;
    std::exchange(m_Morph.onEnded, nullptr).Call();
  }
  // Asked for only now, because the callback above may have finalized the character and removed
  // the base.
  auto* rect = Base();
  if (rect == nullptr) return onEnded.Call();
  m_Morph.running = true;
  m_Morph.reset = reset;
  // The x scale stands for both axes, as AdvanceMorph sets them alike.
  m_Morph.fromScale = rect->localScale().x;
  m_Morph.toScale = scale;
  m_Morph.from = rect->anchoredPosition();
  m_Morph.to = to;
  m_Morph.duration = std::max(0.0f, duration);
  m_Morph.elapsed = 0;
  m_Morph.onEnded = std::move(onEnded);
  // Without a duration the morph finishes inside this call, so the callback runs before the caller
  // gets control back.
  if (m_Morph.duration <= 0) AdvanceMorph(0);
}

void SkeletonCharacter::AdvanceMorph(float delta) {
  if (!m_Morph.running) return;
  auto* rect = Base();
  if (rect == nullptr) {
    m_Morph.running = false;
    return std::exchange(m_Morph.onEnded, nullptr).Call();
  }
  m_Morph.elapsed += delta;
  // With duration 2 and elapsed 0.5, t is 0.25 and the eased value 0.4375, so a scale going from 1
  // to 2 stands at 1.4375. A zero duration counts as finished and is never divided by.
  const float t = m_Morph.duration > 0 ? std::min(1.0f, m_Morph.elapsed / m_Morph.duration) : 1.0f;
  const float e = Eased(t);
  const float s = m_Morph.fromScale + (m_Morph.toScale - m_Morph.fromScale) * e;
  rect->setLocalScale({s, s, 1});
  rect->setAnchoredPosition(Engine::Vector2::Lerp(m_Morph.from, m_Morph.to, e));
  if (t < 1.0f) return;
  m_Morph.running = false;
  // The rest pivot returns once the scale is final; SetPivot moves the position to match, so the
  // picture stays where it is.
  SetPivot(rect, m_OriginPivot);
  // A reset lands exactly on its target, whatever the pivot change did to the position.
  if (m_Morph.reset) rect->setAnchoredPosition(m_Morph.to);
  // Comes last because the callback may start another morph or finalize the character; nothing
  // here touches the rectangle or the morph afterwards.
  std::exchange(m_Morph.onEnded, nullptr).Call();
}

void SkeletonCharacter::Update() { AdvanceMorph(Engine::Time::deltaTime() * m_TimeScale); }

LUMEVA_COMPONENT_DEFINE(SkeletonCharacter, "Tarsk.SkeletonCharacter", m_SkeletonPrefab);

}  // namespace Tarsk
