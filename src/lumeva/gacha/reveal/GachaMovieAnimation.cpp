/*
 * Plays movies on canvases and builds two stagings on them: one that ends with its movie, a tap or
 * a skip, and one that loops until a tap. Prepare loads a movie, Play shows the canvas and starts
 * it, and LateUpdate copies the player's current texture to the picture each frame. Missing parts
 * never block a caller, since the callback then runs at once. Lambdas hold a checked reference to
 * their sequence because taps, movies and animators can answer after it is gone.
 */
#include "lumeva/gacha/reveal/GachaMovieAnimation.h"

#include <algorithm>
#include <utility>

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "tarsk/sound/SoundKey.h"
#include "tarsk/sound/SoundManager.h"

namespace Lumeva::Scenes::Gacha {

namespace {

// A movie that cannot play (no row, no file) starts and ends at once, so no step waits on it.
void PlayOn(Tarsk::MoviePlayer* player, bool loop, System::Action<> onPlayStart, System::Action<> onPlayEnd) {
  // The start is reported before the end, so a caller that reveals something on start has done so
  // before it finishes.
  if (!player || !player->IsReady()) {
    onPlayStart.Call();
    return onPlayEnd.Call();
  }
  // Both events are replaced on each play, and set before Play so that an immediate start or end
  // still reaches them.
  player->OnPlayStart = std::move(onPlayStart);
  player->OnPlayEnd = std::move(onPlayEnd);
  player->Play(0, loop);
}

// The movie's frame goes to the canvas's picture.
void ShowFrame(Tarsk::MoviePlayer* player, Engine::RawImage* image) {
  if (!image) return;
  // Without a player or a texture the picture is disabled rather than left showing an earlier
  // frame.
  Engine::Texture2D* texture = player ? player->Texture() : nullptr;
  if (image->texture() != texture) image->setTexture(texture);
  image->setEnabled(texture != nullptr);
}

}  // namespace

void GachaMovieAnimation::Prepare(std::uint32_t movieID, Action onCompleted) {
  if (!m_player) return onCompleted.Call();
  // Only the player's object is activated here; the screen stays as it is until Play or Visible.
  m_player->sceneObject()->SetActive(true);
  m_player->Initialize();
  m_player->Prepare(movieID, false, std::move(onCompleted));
}

void GachaMovieAnimation::Play(Action onPlayStart, Action onPlayEnd) {
  Visible();
  PlayOn(m_player.Get(), m_isLoop, std::move(onPlayStart), std::move(onPlayEnd));
}

// Stops the player but leaves the screen active; hiding it is a separate call to Hide.
void GachaMovieAnimation::Stop(Action onStop) {
  if (!m_player) return onStop.Call();
  m_player->Stop(std::move(onStop));
}

void GachaMovieAnimation::Visible() {
  if (m_screen) m_screen->SetActive(true);
}

void GachaMovieAnimation::Hide() {
  if (m_screen) m_screen->SetActive(false);
}

void GachaMovieAnimation::LateUpdate() { ShowFrame(m_player.Get(), m_image.Get()); }

bool GachaMovieAnimation::IsShown() const { return m_screen && m_screen->activeSelf(); }

void GachaMovieAnimation::RemoveEvent() {
  if (m_player) m_player->RemoveEvent();
}

LUMEVA_COMPONENT_DEFINE(GachaMovieAnimation, "Lumeva.Scenes.Gacha.GachaMovieAnimation", m_player, m_screen, m_image);

// --- the movie step ----------------------------------------------------------------------------

void MoviePlayEffectSequence::Awake() {
  Engine::Ref<MoviePlayEffectSequence> self(this);
  OnDisposeAction = [self] {
    if (self) self->m_stepTask.reset();
  };
}

void MoviePlayEffectSequence::Prepare(std::uint32_t movieID, Action onComplete, GachaMovieAnimation* movieAnimation) {
  // The canvas belongs to the caller and is not among the component's template fields, so Prepare
  // must come before Play for a movie to run. Without one, Play goes straight on to its end.
  m_moviePlayer = movieAnimation;
  if (!m_moviePlayer) return onComplete.Call();
  m_moviePlayer->Prepare(movieID, std::move(onComplete));
}

void MoviePlayEffectSequence::Play(Action onComplete) {
  if (IsSkiped) return onComplete.Call();
  Engine::Ref<MoviePlayEffectSequence> self(this);
  // The completion is shared by the tap, the skip and the movie's end; the first takes it.
  auto done = std::make_shared<Action>(std::move(onComplete));
  // The one way out for all three endings. If the sequence is already gone, the completion still
  // runs, so the caller is not left waiting.
  const auto finish = [self, done] {
    if (!self) return std::exchange(*done, nullptr).Call();
    if (self->m_stepTask) self->m_stepTask->Clear();
    self->CompleteAction(std::exchange(*done, nullptr));
  };
  OnSkipAction = [self, finish] {
    // The click handler is removed first, so a tap cannot finish the sequence a second time.
    if (self && self->m_tapEvent) self->m_tapEvent->SetOnClickOnce(nullptr);
    finish();
  };
  if (m_tapEvent) {
    m_tapEvent->SetOnClickOnce(finish);
    m_tapEvent->sceneObject()->SetActive(true);
  }
  // The skip action and tap handler are in place before the steps start, since a movie that cannot
  // play may end as soon as it is asked to. A new step task also replaces one left from an earlier
  // Play.
  m_stepTask.emplace();
  m_stepTask->Push(Fenlow::TaskSequence::Task([self](System::Action<> next) {
    if (!self) return next.Call();
    if (auto* overlay = self->m_animatorPlayer.Get()) {
      // Every sound key the overlay asks for plays the same transition sound; the key itself is
      // ignored.
      overlay->RequestPlaySoundKey = [](const std::string&) { PlaySoundKey(std::string(Tarsk::SoundKey::Transition::Se::In)); };
      overlay->Play(0);
    }
    if (!self->m_moviePlayer) return next.Call();
    // The movie's end is what advances the steps, so the overlay's length has no effect on when
    // the sequence finishes.
    self->m_moviePlayer->Play(nullptr, std::move(next));
  }));
  m_stepTask->Push(Action([finish] { finish(); }));
  m_stepTask->Process();
}

// Undoes what Play set up, then calls the action last, so an action that starts the sequence again
// does not have its new handlers cleared by this clean-up. The movie is stopped but its canvas is
// not hidden.
void MoviePlayEffectSequence::CompleteAction(Action action) {
  if (m_tapEvent) m_tapEvent->sceneObject()->SetActive(false);
  if (m_moviePlayer) m_moviePlayer->Stop();
  if (m_stepTask) m_stepTask->Clear();
  if (m_tapEvent) m_tapEvent->SetOnClickOnce(nullptr);
  OnSkipAction = nullptr;
  if (m_animatorPlayer) {
    m_animatorPlayer->RequestPlaySoundKey = nullptr;
    Tarsk::SoundManager::StopAllSe();
  }
  action.Call();
}

// --- the card movie canvas ---

void CardMovieUI::SetupForNormal(const Tarsk::CardData&, Action onCompleted) {
  Hide();
  onCompleted.Call();
}

void CardMovieUI::SetupForEvolve(const Tarsk::CardData&, Action onCompleted) {
  Hide();
  onCompleted.Call();
}

void CardMovieUI::Prepare(const Tarsk::CardMst&, bool, Action onCompleted) {
  Hide();
  onCompleted.Call();
}

void CardMovieUI::Play(Action onPlayStart, Action onPlayEnd) {
  Visible();
  // Never loops, so the end event can be used to continue the staging.
  PlayOn(m_player.Get(), false, std::move(onPlayStart), std::move(onPlayEnd));
}

void CardMovieUI::Stop() {
  if (m_player) m_player->Stop(nullptr);
}

void CardMovieUI::Visible() {
  if (m_screen) m_screen->SetActive(true);
}

void CardMovieUI::Hide() {
  if (m_screen) m_screen->SetActive(false);
}

bool CardMovieUI::IsShown() const { return m_screen && m_screen->activeSelf(); }

void CardMovieUI::LateUpdate() { ShowFrame(m_player.Get(), m_image.Get()); }

LUMEVA_COMPONENT_DEFINE(CardMovieUI, "Lumeva.Scenes.Gacha.CardMovieUI", m_player, m_screen, m_image);

// --- the tap wait ---

void TapWaitEffectSequence::Prepare(std::uint32_t movieID, Action onReady) {
  if (!m_moviePlayer) return onReady.Call();
  m_moviePlayer->Prepare(movieID, std::move(onReady));
}

void TapWaitEffectSequence::Play(Action onCompleted) {
  if (m_moviePlayer) {
    // The loop setting stays on the canvas after this sequence, so a later Play of the same canvas
    // loops too unless it is reset.
    m_moviePlayer->SetLoop(true);
    m_moviePlayer->Play(nullptr, nullptr);
  }
  if (m_animatorPlayer) m_animatorPlayer->Play(0);
  Engine::Ref<TapWaitEffectSequence> self(this);
  // The click handler holds the caller's completion; removing it on destruction keeps a later tap
  // from running it.
  OnDisposeAction = [self] {
    if (self && self->m_tapEvent) self->m_tapEvent->SetOnClickOnce(nullptr);
  };
  // Without a tap area nothing could end the wait: it ends at once.
  if (!m_tapEvent) return onCompleted.Call();
  m_tapEvent->sceneObject()->SetActive(true);
  m_tapEvent->SetOnClickOnce([self, onCompleted = std::move(onCompleted)]() mutable {
    if (!self) return onCompleted.Call();
    // The tap area is hidden at the first tap, so the exit animation cannot be started twice.
    if (self->m_tapEvent) self->m_tapEvent->sceneObject()->SetActive(false);
    const auto finish = [self, onCompleted]() {
      if (self && self->m_tapEvent) self->m_tapEvent->SetOnClickOnce(nullptr);
      onCompleted.Call();
    };
    if (!self->m_animatorPlayer) return finish();
    // Set before the exit state starts, so its end cannot be missed. State 0 is the waiting loop,
    // state 1 the exit.
    self->m_animatorPlayer->NotifyEndOnce = finish;
    self->m_animatorPlayer->Play(1);
  });
}

LUMEVA_COMPONENT_DEFINE(TapWaitEffectSequence, "Lumeva.Scenes.Gacha.TapWaitEffectSequence", m_moviePlayer, m_animatorPlayer, m_tapEvent);

LUMEVA_COMPONENT_DEFINE(MoviePlayEffectSequence, "Lumeva.Scenes.Gacha.MoviePlayEffectSequence", m_animatorPlayer, m_tapEvent);

// --- the real-time wait ------------------------------------------------------------------------

void TapWaitTimer::Start() { StartAt(Engine::Time::realtimeSinceStartup()); }

bool TapWaitTimer::IsDoneWaitTime() const { return IsDoneWaitTimeAt(Engine::Time::realtimeSinceStartup()); }

bool TapWaitTimer::IsDoneWaitTimeAt(float now) const {
  // For a start at 10 and a wait of 3 seconds, 12.5 gives 2.5 and is not done, while 13 gives 3
  // and is. The comparison includes the exact moment.
  return std::min(now - m_startTime, MAX_WAIT_TIME) >= m_waitTime;
}

}  // namespace Lumeva::Scenes::Gacha
