/*
 * Runs a picture book in the UI: it puts textures on page images, plays the open, close and
 * page-turn states, and builds the asset paths and loads of the pictures. A play call files its
 * callback under the state's name with a generation number and starts the animator; LateUpdate
 * then poses the book from the animator's time until Complete takes the entry out and calls back.
 * Entries leave the map before their callbacks run, so a callback may start another animation. The
 * loads build a path first and share one private method that hands it to the sprite loader.
 */
#include "lumeva/story/StoryAlbum.h"

#include <algorithm>
#include <cmath>
#include <memory>


#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/render/Sprite.h"
#include "extension/AnimatorExtension.h"
#include "tarsk/ui/controls/UiSound.h"
#include "tarsk/ui/nodes/SpriteLoader.h"

namespace Lumeva::Story {

namespace {

// The book at rest is flat and whole; opening grows it from a slightly smaller closed pose.
constexpr float kStoryAlbumClosedScale = 0.88f;

// Cubic ease-out, fast at first and slow at the end: t = 0.5 already gives 1 - 0.125 = 0.875. The
// clamp matters because an animator's normalized time can run past 1.
float StoryAlbumEase(float t) { return 1.0f - std::pow(1.0f - std::clamp(t, 0.0f, 1.0f), 3.0f); }

}  // namespace

// Passing null through lets a load's result go straight to a slot's setter, which then shows the
// default picture.
Engine::Texture* TextureOf(Engine::Sprite* sprite) { return sprite ? sprite->texture() : nullptr; }

void StoryAlbum::Awake() {
  if (!m_Animator) m_Animator = sceneObject()->GetComponent<Engine::Animator>();
  // A controller that is already set stays as it is. Otherwise the state lengths are read from the
  // two fields here, once, so changing those fields later does not alter the states.
  if (m_Animator && !m_Animator->controller()) {
    auto controller = std::make_shared<Engine::AnimatorController>();
    controller->AddLayer("Base");
    controller->AddState(0, "Idle", 0.0f);
    for (const char* state : {kOpen, kOpenMiddle, kClose, kCloseMiddle}) controller->AddState(0, state, m_OpenSeconds);
    for (const char* state : {kNextFromFirst, kNext, kPrevToFirst, kPrev}) controller->AddState(0, state, m_TurnSeconds);
    m_Animator->setController(controller);
  }
}

void StoryAlbum::SetImage(Engine::Texture* fallback, const std::vector<Engine::Ref<Engine::RawImage>>& renderers,
                          Engine::Texture* texture) {
  // When neither picture is there, the renderers are given null, which also clears what they
  // showed before.
  Engine::Texture* shown = Engine::IsAlive(texture) ? texture : fallback;
  for (const auto& renderer : renderers)
    if (renderer) renderer->setTexture(shown);
}

// SetImage gives every renderer of a slot the same texture, so the first speaks for all. The
// result may therefore be the slot's default picture.
Engine::Texture* StoryAlbum::GetImage(const std::vector<Engine::Ref<Engine::RawImage>>& renderers) {
  return renderers.empty() || !renderers.front() ? nullptr : renderers.front()->texture();
}

// The sound plays even when no animation can run; in that case onComplete has already been called
// before it starts.
void StoryAlbum::PlayOpen(bool isFromFirstPage, Action onComplete) {
  PlayAnimation(isFromFirstPage ? kOpen : kOpenMiddle, std::move(onComplete));
  PlayEpisodeChangeSe();
}

void StoryAlbum::PlayClose(bool isFromFirstPage, Action onComplete) {
  PlayAnimation(isFromFirstPage ? kClose : kCloseMiddle, std::move(onComplete));
  PlayEpisodeChangeSe();
}

void StoryAlbum::PlayNextPage(bool isFromFirstPage, Action onComplete) {
  PlayAnimation(isFromFirstPage ? kNextFromFirst : kNext, std::move(onComplete));
  PlayEpisodeChangeSe();
}

void StoryAlbum::PlayPrevPage(bool isToFirstPage, Action onComplete) {
  PlayAnimation(isToFirstPage ? kPrevToFirst : kPrev, std::move(onComplete));
  PlayEpisodeChangeSe();
}

void StoryAlbum::PlayAnimation(const std::string& stateName, Action onComplete) {
  // The same state is starting again, so its earlier callback is due now. It is moved out and
  // erased before the call, so that code it runs finds no stale entry.
  if (auto it = m_CompleteActionList.find(stateName); it != m_CompleteActionList.end()) {
    Action earlier = std::move(it->second.onComplete);
    m_CompleteActionList.erase(it);
    earlier.Call();
  }
  // Tells two plays of one state apart: if a turn started as 1 is restarted as 2, the late end of
  // play 1 finds 2 in the map and does nothing.
  const std::uint64_t generation = ++m_Generation;
  m_CompleteActionList[stateName] = Pending{generation, std::move(onComplete)};
  m_PosedState = stateName;
  // Sets the starting pose at once, so the book does not keep its old pose until the next
  // LateUpdate.
  Pose(stateName, 0.0f);
  // With nothing to play the state, no end would ever be reported; completing here gives the end
  // pose and keeps callers from waiting forever.
  if (!m_Animator || !m_Animator->HasState(0, stateName) || !isActiveAndEnabled()) {
    Complete(stateName, generation);
    return;
  }
  // The end may be reported after the book is destroyed, so the callback holds a reference that it
  // can test, and its own copy of the state's name.
  Engine::Ref<StoryAlbum> self(this);
  Extension::AnimatorExtension::PlayState(m_Animator.Get(), this, stateName, {}, [self, stateName, generation] {
    if (self) self->Complete(stateName, generation);
  });
}

void StoryAlbum::Complete(const std::string& stateName, std::uint64_t generation) {
  auto it = m_CompleteActionList.find(stateName);
  if (it == m_CompleteActionList.end() || it->second.generation != generation) return;
  Action done = std::move(it->second.onComplete);
  m_CompleteActionList.erase(it);
  // Another state may have started meanwhile, such as a close during an open; the pose then
  // belongs to that one and is left alone. Otherwise the exact end is set, since the last
  // LateUpdate may have stopped short of 1.
  if (m_PosedState == stateName) {
    Pose(stateName, 1.0f);
    m_PosedState.clear();
  }
  // Comes last because the callback may start a new animation or destroy the book; no member is
  // touched after it.
  done.Call();
}

void StoryAlbum::ResetAnimation() {
  Engine::SceneObject* object = m_Animator ? m_Animator->sceneObject() : sceneObject();
  // The root is off while its descendants are switched on, so they come live together when it is
  // switched on again. The walk reaches every level, including objects that were hidden before the
  // reset.
  object->SetActive(false);
  std::vector<Engine::Transform*> pending{object->transform()};
  while (!pending.empty()) {
    Engine::Transform* t = pending.back();
    pending.pop_back();
    for (int i = 0; i < t->childCount(); ++i) {
      t->GetChild(i)->sceneObject()->SetActive(true);
      pending.push_back(t->GetChild(i));
    }
  }
  object->SetActive(true);
  // Stops LateUpdate from posing over the resting scales set next. Callbacks still waiting in the
  // map are not run here.
  m_PosedState.clear();
  if (m_Book) m_Book->setLocalScale({1, 1, 1});
  if (m_TurnPage) m_TurnPage->setLocalScale({1, 1, 1});
}

void StoryAlbum::PlayEpisodeChangeSe() { Tarsk::UiSound::PlaySe(kEpisodeSe); }

void StoryAlbum::LateUpdate() {
  if (m_PosedState.empty() || !m_Animator) return;
  const Engine::AnimatorStateInfo info = m_Animator->GetCurrentAnimatorStateInfo(0);
  // Just after a start the animator may still report another state, whose time would give a wrong
  // pose.
  if (info.IsName(m_PosedState)) Pose(m_PosedState, info.normalizedTime);
}

// Opening grows the book to its full size, closing shrinks it; a page turn folds the turning
// page over the spine (its width through zero to the other side), forward or back.
void StoryAlbum::Pose(const std::string& state, float t) {
  const float e = StoryAlbumEase(t);
  if (m_Book && (state == kOpen || state == kOpenMiddle)) {
    // Halfway in time, e is 0.875 and the scale 0.88 + 0.12 * 0.875 = 0.985; closing at the same
    // moment stands at 0.895.
    const float s = kStoryAlbumClosedScale + (1.0f - kStoryAlbumClosedScale) * e;
    m_Book->setLocalScale({s, s, 1});
  } else if (m_Book && (state == kClose || state == kCloseMiddle)) {
    const float s = 1.0f - (1.0f - kStoryAlbumClosedScale) * e;
    m_Book->setLocalScale({s, s, 1});
  } else if (m_TurnPage && (state == kNextFromFirst || state == kNext)) {
    // The width goes from 1 through 0 at e = 0.5, about a fifth of the time, towards -1. At the
    // end it jumps to 1, so the page rests unmirrored for the next turn.
    m_TurnPage->setLocalScale({t >= 1.0f ? 1.0f : std::cos(e * 3.14159265f), 1, 1});
  } else if (m_TurnPage && (state == kPrevToFirst || state == kPrev)) {
    // The same fold backwards: the width starts at -1 and reaches 1 by itself.
    m_TurnPage->setLocalScale({t >= 1.0f ? 1.0f : -std::cos(e * 3.14159265f), 1, 1});
  }
}

void StoryAlbum::OnDestroy() {
  // The callbacks run from a local map, so one that calls back into the book cannot upset the
  // loop. The clear is needed because a moved-from map is not guaranteed to be empty.
  auto pending = std::move(m_CompleteActionList);
  m_CompleteActionList.clear();
  for (auto& [state, entry] : pending) entry.onComplete.Call();
}

std::string StoryAlbumLoader::GetChapterPrefix(Tarsk::ChapterType chapterType) {
  switch (chapterType) {
    case Tarsk::ChapterType::Story:
      return "s";
    case Tarsk::ChapterType::Everyday:
      return "n";
    default:
      return "";
  }
}

std::string StoryAlbumLoader::NotePath(Tarsk::ChapterType chapterType, Tarsk::BAND_CATEGORY bandCategory) {
  const int band = static_cast<int>(bandCategory);
  // Pads to two digits: band 2 of the Everyday type gives note_n_02, while band 12 would stay 12.
  // A type without a prefix leaves two underscores in a row.
  return "BundleObjects/Story/StoryNote/note_" + GetChapterPrefix(chapterType) + "_" + (band >= 0 && band < 10 ? "0" : "") +
         std::to_string(band);
}

std::string StoryAlbumLoader::ChapterTitlePath(const Tarsk::StoryMst* storyMst) {
  return "BundleObjects/Story/StoryChapterTitle/" + (storyMst ? storyMst->ImageName() : std::string());
}

std::string StoryAlbumLoader::StoryTitlePath(const Tarsk::StoryPartMst* storyPartMst) {
  return "BundleObjects/Story/StoryPartTitle/" + (storyPartMst ? storyPartMst->ImageName() : std::string());
}

std::string StoryAlbumLoader::StampPath(std::uint32_t characterId) {
  std::string digits = std::to_string(characterId);
  // Pads to five digits, 101 becoming 00101. The size test also keeps the unsigned subtraction
  // from wrapping for an id of six digits or more.
  if (digits.size() < 5) digits.insert(0, 5 - digits.size(), '0');
  return "BundleObjects/Story/StoryStamp/stamp_" + digits;
}

Tarsk::SpriteLoadHandle StoryAlbumLoader::Load(const Engine::Component* lifeCycle, const std::string& path, Loaded onComplete) {
  // The picture's name comes from master rows: only a plain file name becomes a path.
  const std::string name = path.substr(path.rfind('/') + 1);
  if (!Tarsk::AssetNames::IsPlainName(name)) {
    // Answers before returning, so the caller's callback runs while it does not yet have the
    // handle.
    onComplete.Call(nullptr);
    return {};
  }
  return Tarsk::SpriteLoader::TryLoadSprite(lifeCycle, path, std::move(onComplete));
}

Tarsk::SpriteLoadHandle StoryAlbumLoader::LoadNoteImage(const Engine::Component* lifeCycle, Tarsk::ChapterType chapterType,
                                                        Tarsk::BAND_CATEGORY bandCategory, Loaded onComplete) {
  return Load(lifeCycle, NotePath(chapterType, bandCategory), std::move(onComplete));
}

Tarsk::SpriteLoadHandle StoryAlbumLoader::LoadChapterTitleImage(const Engine::Component* lifeCycle, const Tarsk::StoryMst* storyMst,
                                                                Loaded onComplete) {
  return Load(lifeCycle, ChapterTitlePath(storyMst), std::move(onComplete));
}

Tarsk::SpriteLoadHandle StoryAlbumLoader::LoadStoryTitleImage(const Engine::Component* lifeCycle,
                                                              const Tarsk::StoryPartMst* storyPartMst, Loaded onComplete) {
  return Load(lifeCycle, StoryTitlePath(storyPartMst), std::move(onComplete));
}

Tarsk::SpriteLoadHandle StoryAlbumLoader::LoadStampImage(const Engine::Component* lifeCycle, std::uint32_t characterId,
                                                         Loaded onComplete) {
  return Load(lifeCycle, StampPath(characterId), std::move(onComplete));
}

// Scene templates set these fields by the names listed here, so renaming one breaks the templates
// that use it. The callback map, generation and posed state are left out, being runtime state
// only.
LUMEVA_COMPONENT_DEFINE(StoryAlbum, "Lumeva.Story.StoryAlbum", m_Animator, m_NoteDefault, m_NoteRenderers, m_ChapterDefault,
                        m_ChapterRenderers, m_StoryDefault, m_StoryRenderers, m_StoryFrontDefault, m_StoryFrontRenderers,
                        m_StampDefault, m_StampRenderers, m_StampFrontDefault, m_StampFrontRenderers, m_Book, m_TurnPage,
                        m_OpenSeconds, m_TurnSeconds);

}  // namespace Lumeva::Story
