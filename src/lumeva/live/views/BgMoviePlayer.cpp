/*
 * Takes a movie from an asynchronous prepare to its end: Load prepares it, Play runs the opening
 * and raises OnMovieStart, PlayMovie starts the picture, and Stop raises OnMovieEnd. Init belongs
 * before Load, because the prepare's completion reads the visibility. The callbacks hold a Ref and
 * check it, since the component may be gone when they run, and m_LoadGeneration tells an outdated
 * prepare from the current one.
 */
#include "lumeva/live/views/BgMoviePlayer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/SceneObject.h"
#include "engine/Transform.h"

namespace Lumeva::Scenes::Live {

void BgMoviePlayer::Awake() {
  if (m_MovieImage) m_MovieImage->setEnabled(false);
}

void BgMoviePlayer::Update() {
  if (!m_MovieImage) return;
  Engine::Texture2D* texture = m_MoviePlayer && m_Ready ? m_MoviePlayer->Texture() : nullptr;
  if (m_MovieImage->texture() != texture) m_MovieImage->setTexture(texture);
  // A texture is only found through a live m_MoviePlayer, so the null test on it also guards the
  // call after it.
  m_MovieImage->setEnabled(texture != nullptr && m_MoviePlayer->IsVisible());
}

void BgMoviePlayer::Init(bool isVisible, float blightness) {
  m_IsVisible = isVisible;
  transform()->setLocalScale(isVisible ? Engine::Vector3::one() : Engine::Vector3::zero());
  if (m_MovieFilter) {
    m_MovieFilter->setColor(Engine::Color(0.0f, 0.0f, 0.0f, blightness));
    m_MovieFilter->sceneObject()->SetActive(blightness > 0.0f);
  }
}

int BgMoviePlayer::SeekFrame(float totalFrames, float totalSeconds, std::int64_t seekMilliseconds) {
  // A movie without a length has nothing to seek into: its first frame.
  if (!(totalSeconds > 0.0f) || !(totalFrames > 0.0f)) return 0;
  const double rate = std::clamp(static_cast<double>(seekMilliseconds) / (static_cast<double>(totalSeconds) * 1000.0), 0.0, 1.0);
  const int frame = static_cast<int>(static_cast<double>(totalFrames) * rate);
  // The seek position at the very end prepares the last frame, not one past it.
  return std::clamp(frame, 0, std::max(0, static_cast<int>(totalFrames) - 1));
}

void BgMoviePlayer::Load(std::uint32_t movieId, float startTime, float duration, std::int64_t seekTime, System::Action<> onEnded) {
  m_StartTime = startTime;
  m_Duration = 0.0f;
  m_Ready = false;
  m_IsMoviePlayed = false;
  sceneObject()->SetActive(true);
  if (!m_MoviePlayer) {
    onEnded.Call();
    return;
  }
  m_MoviePlayer->sceneObject()->SetActive(true);
  m_MoviePlayer->Initialize();
  m_MoviePlayer->SetRenderMode(Tarsk::MoviePlayer::RenderMode::OnVisibility);
  const std::uint32_t generation = ++m_LoadGeneration;
  Engine::Ref<BgMoviePlayer> self(this);
  auto ended = std::make_shared<System::Action<>>(std::move(onEnded));
  m_MoviePlayer->Prepare(movieId, true, System::Action<>([self, generation, duration, seekTime, ended] {
    BgMoviePlayer* me = self.Get();
    // Destroyed, or a newer load took over: this one only reports its end.
    if (!me || generation != me->m_LoadGeneration || !me->m_MoviePlayer) return ended->Call();
    Tarsk::MoviePlayer* movie = me->m_MoviePlayer.Get();
    // A movie without a length counts as failed too. With no duration given, m_Duration would stay
    // 0 and UpdateTime would end the movie as soon as its start time came.
    const bool failed = movie->IsError() || !(movie->TotalSeconds > 0.0f);
    if (!me->m_IsVisible || failed) {
      // Hidden by the option or not playable: let go of it and show nothing.
      me->ReleaseMovie();
      me->sceneObject()->SetActive(false);
      return ended->Call();
    }
    me->m_Duration = duration > 0.0f ? duration : movie->TotalSeconds;
    me->m_Ready = true;
    // Update would otherwise show the prepared frame before the movie plays; OnPlayStart turns it
    // visible.
    movie->SetVisible(false);
    movie->OnPlayStart = System::Action<>([self] {
      if (BgMoviePlayer* p = self.Get(); p && p->m_MoviePlayer) p->m_MoviePlayer->SetVisible(true);
    });
    movie->OnPlayEnd = System::Action<>([self] {
      BgMoviePlayer* p = self.Get();
      if (!p) return;
      if (p->m_MoviePlayer) p->m_MoviePlayer->SetVisible(false);
      p->Stop();
    });
    ended->Call();
    movie->PrepareForRendering(SeekFrame(movie->TotalFrames, movie->TotalSeconds, seekTime), true);
  }));
}

void BgMoviePlayer::Play() {
  // Set even when there is no movie to show, so that a later Stop still raises OnMovieEnd.
  m_IsPlaying = true;
  if (!m_IsVisible || !m_AnimatorPlayer || m_AnimatorPlayer->StateCount() < 1) return OnMovieStart.Call();
  Engine::Ref<BgMoviePlayer> self(this);
  m_AnimatorPlayer->NotifyEndOnce = System::Action<>([self] {
    if (BgMoviePlayer* p = self.Get()) p->OnMovieStart.Call();
  });
  m_AnimatorPlayer->Play(0);
}

void BgMoviePlayer::PlayMovie() {
  if (!m_IsVisible || !m_Ready || !m_MoviePlayer) return;
  m_IsMoviePlayed = true;
  m_MoviePlayer->Play(0, true);
  m_MoviePlayer->SetSpeed(1.0f);
}

void BgMoviePlayer::UpdateTime(float elapsedTime) {
  if (!m_IsPlaying || !m_IsMoviePlayed) return;
  // Measured on the live's time, not the movie's: a start at 1 s with a duration of 0.5 s stops at
  // 1.5 s.
  if (elapsedTime - m_StartTime >= m_Duration) Stop();
}

void BgMoviePlayer::Stop() {
  if (!m_IsPlaying) return;
  // Cleared before anything is called, so whichever of the live time and the movie's own end comes
  // second finds nothing to stop, and OnMovieEnd is raised once per Play.
  m_IsPlaying = false;
  if (m_IsVisible && m_AnimatorPlayer && m_AnimatorPlayer->StateCount() > 1) m_AnimatorPlayer->Play(1);
  if (m_IsMoviePlayed && m_MoviePlayer) m_MoviePlayer->Stop(nullptr);
  OnMovieEnd.Call();
}

void BgMoviePlayer::Pause() {
  if (!m_IsVisible || !m_IsMoviePlayed || !m_MoviePlayer) return;
  m_MoviePlayer->Pause();
  m_MoviePlayer->SetSpeed(0.0f);
}

void BgMoviePlayer::Resume() {
  if (!m_IsVisible || !m_IsMoviePlayed || !m_MoviePlayer) return;
  m_MoviePlayer->Resume();
  m_MoviePlayer->SetSpeed(1.0f);
}

float BgMoviePlayer::GetTime() const { return m_MoviePlayer && m_Ready ? m_MoviePlayer->GetTime() : 0.0f; }

void BgMoviePlayer::ReleaseMovie() {
  m_Ready = false;
  if (m_MovieImage) {
    // The image drops the texture before Dispose lets go of it, so it is not left pointing at a
    // released one.
    m_MovieImage->setTexture(nullptr);
    m_MovieImage->setEnabled(false);
  }
  if (!m_MoviePlayer) return;
  m_MoviePlayer->RemoveEvent();
  m_MoviePlayer->OnPlayStart = nullptr;
  m_MoviePlayer->OnPlayEnd = nullptr;
  // Lets go of the movie's texture and its reference.
  m_MoviePlayer->Dispose();
}

void BgMoviePlayer::Release() {
  // Stop needs the movie still in place. Raising the generation afterwards makes a prepare still
  // under way report its end without touching this player.
  Stop();
  ++m_LoadGeneration;
  ReleaseMovie();
  m_IsMoviePlayed = false;
}

// Unlike Release, this does not go through Stop, so destruction raises no OnMovieEnd.
void BgMoviePlayer::OnDestroy() {
  ++m_LoadGeneration;
  ReleaseMovie();
  OnMovieStart = nullptr;
  OnMovieEnd = nullptr;
}

LUMEVA_COMPONENT_DEFINE(BgMoviePlayer, "Lumeva.Scenes.Live.BgMoviePlayer", m_AnimatorPlayer, m_MoviePlayer, m_MovieFilter,
                        m_MovieImage);

}  // namespace Lumeva::Scenes::Live
