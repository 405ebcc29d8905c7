/*
 * Runs a live's background from loading to release: the movie, the loop particles and the band
 * colours. Init must come before Load and Setup, because it stores the live type and data and
 * reads the movie option they depend on. LiveStart then starts the particles, while the movie
 * starts with the first UpdateTime and follows the live's time from there. The movie's area is
 * refitted to the screen on every LateUpdate.
 */
#include "lumeva/live/bg/MovieAndColorChangeLiveBg.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/Screen.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "tarsk/data/model/LiveData.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/mst/story/MovieTables.h"

namespace Lumeva::Scenes::Live {

void MovieAndColorChangeLiveBg::Awake() {
  // Hidden here so that no particles show before LiveStart turns them on.
  for (auto& p : loopParticles)
    if (p) p->sceneObject()->SetActive(false);
}

void MovieAndColorChangeLiveBg::Init(const ILiveTime* iLiveTime, Tarsk::LIVE_TYPE liveType,
                                     std::shared_ptr<const Tarsk::LiveData> liveData, Tarsk::LIVE_LEVEL liveLevel) {
  AbstractLiveBg::Init(iLiveTime, liveType, std::move(liveData), liveLevel);
  const bool rehearsal = m_LiveType == Tarsk::LIVE_TYPE::REHEARSAL;
  for (auto& object : m_LiveObjects)
    if (object) object->SetActive(!rehearsal);
  m_PlayLiveMovie = Tarsk::MngSaveData::OptionSaveData().OptionData().IsPlayLiveMovie();
  if (m_BgMoviePlayer) {
    m_BgMoviePlayer->Init(m_PlayLiveMovie, 1.0f);
    m_BgMoviePlayer->OnMovieStart = nullptr;
    m_BgMoviePlayer->OnMovieEnd = nullptr;
  }
}

void MovieAndColorChangeLiveBg::Load(std::int64_t seekTime, System::Action<> onComplete) {
  const std::uint32_t movieId = m_LiveData ? m_LiveData->LiveMst().LiveBgMovieMasterId() : 0;
  // The loads run side by side; the last to end completes, once.
  struct Pending {
    // The count starts at 1 for Load itself. A player that completes inside its own Load call only
    // takes it from 2 to 1, so onComplete cannot run before the steps below are finished.
    int left = 1;
    System::Action<> onComplete;
  };
  auto pending = std::make_shared<Pending>(Pending{1, std::move(onComplete)});
  auto done = [pending] {
    // The action is moved out before the call, so the shared state no longer holds it while it
    // runs.
    if (--pending->left == 0) std::exchange(pending->onComplete, nullptr).Call();
  };
  if (m_LiveType != Tarsk::LIVE_TYPE::REHEARSAL && m_BgMoviePlayer) {
    ++pending->left;
    m_BgMoviePlayer->Load(movieId, 0.0f, 0.0f, seekTime, System::Action<>(done));
  }
  if (m_PlayLiveMovie) {
    const auto movie = Tarsk::MovieMstTable::Get(movieId);
    if (movie && movie->ScreenType() == Tarsk::MOVIE_SCREEN_TYPE::STANDARD) {
      if (m_BgMovieRenderer) {
        Engine::Transform* t = m_BgMovieRenderer->transform();
        Engine::Vector3 scale = t->localScale();
        scale.x = kStandardMovieScaleX;
        t->setLocalScale(scale);
      }
      // The height is kept at 1 or more to avoid dividing by zero. 1440x1080 gives exactly
      // StandardRate as a float and counts as narrow; 1441x1080 gives about 1.3343 and does not.
      const float aspect = static_cast<float>(Engine::Screen::width()) / static_cast<float>(std::max(Engine::Screen::height(), 1));
      if (m_BgCanvasScaler && aspect <= StandardRate) m_BgCanvasScaler->setScreenMatchMode(Engine::CanvasScaler::ScreenMatchMode::Shrink);
    }
  }
  // Fitting comes after the mode may have changed to Shrink and before done(), so the area has its
  // size when onComplete runs.
  FitMovieCanvas();
  done();
}

void MovieAndColorChangeLiveBg::Setup() {
  if (m_ColorController && m_LiveData) m_ColorController->Setup(m_LiveData->BandCategory());
}

void MovieAndColorChangeLiveBg::LiveStart() {
  for (auto& p : loopParticles) {
    if (!p) continue;
    p->sceneObject()->SetActive(true);
    // Clearing before Play makes the effect begin empty, even if it was already running.
    p->Stop(true, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    p->Play(true);
  }
}

void MovieAndColorChangeLiveBg::UpdateTime(float elapsedTime) {
  BgMoviePlayer* player = m_BgMoviePlayer.Get();
  if (player == nullptr || !player->isActiveAndEnabled()) return;
  // Starting here keeps the movie still until the live's time first moves. If the movie never
  // counts as played, as after a failed load, each update tries again.
  if (!player->IsMoviePlayed()) {
    player->PlayMovie();
    player->Play();
  }
  player->UpdateTime(elapsedTime);
}

void MovieAndColorChangeLiveBg::Pause() {
  if (m_BgMoviePlayer) m_BgMoviePlayer->Pause();
}

void MovieAndColorChangeLiveBg::Resume() {
  if (m_BgMoviePlayer) m_BgMoviePlayer->Resume();
}

void MovieAndColorChangeLiveBg::Stop() {
  if (m_BgMoviePlayer) m_BgMoviePlayer->Stop();
}

float MovieAndColorChangeLiveBg::GetMovieTime() const { return m_BgMoviePlayer ? m_BgMoviePlayer->GetTime() : 0.0f; }

void MovieAndColorChangeLiveBg::Release() {
  if (!m_BgMoviePlayer) return;
  m_BgMoviePlayer->Release();
  Engine::Object::Destroy(m_BgMoviePlayer->sceneObject());
  // With the reference cleared, a second Release returns at once and later calls such as Pause or
  // UpdateTime do nothing.
  m_BgMoviePlayer = nullptr;
}

void MovieAndColorChangeLiveBg::LateUpdate() { FitMovieCanvas(); }

void MovieAndColorChangeLiveBg::FitMovieCanvas() {
  Engine::CanvasScaler* scaler = m_BgCanvasScaler.Get();
  if (scaler == nullptr) return;
  auto* rect = dynamic_cast<Engine::RectTransform*>(scaler->transform());
  if (rect == nullptr) return;
  const Engine::Vector2 screen{static_cast<float>(Engine::Screen::width()), static_cast<float>(Engine::Screen::height())};
  const float factor = scaler->ComputeScaleFactor(screen, Engine::Screen::dpi());
  // Written as negated comparisons so that a NaN factor is turned away too, before it is used as a
  // divisor.
  if (!(factor > 0.0f) || !(screen.x > 0.0f) || !(screen.y > 0.0f)) return;
  const Engine::Canvas* canvas = scaler->sceneObject()->GetComponentInParent<Engine::Canvas>();
  const Engine::Canvas* root = canvas != nullptr ? canvas->rootCanvas() : nullptr;
  // The live's root canvas already scales everything below it, so its factor is divided out: a
  // wanted 0.75 under a root at 1.5 needs a local scale of 0.5.
  const float outer = root != nullptr && root->scaleFactor() > 0.0f ? root->scaleFactor() : 1.0f;
  // At 1440x1080 with a factor of 0.75 the area becomes 1920x1440, which the scale brings back to
  // the screen's size.
  const Engine::Vector2 size{screen.x / factor, screen.y / factor};
  if (rect->sizeDelta() != size) rect->setSizeDelta(size);
  const Engine::Vector3 scale{factor / outer, factor / outer, 1.0f};
  if (rect->localScale() != scale) rect->setLocalScale(scale);
}

// m_PlayLiveMovie is not listed because Init reads it from the player's saved options.
LUMEVA_DERIVED_COMPONENT_DEFINE(MovieAndColorChangeLiveBg, AbstractLiveBg, "MovieAndColorChangeLiveBg", m_BgCanvasScaler,
                                m_BgMoviePlayer, m_BgMovieRenderer, m_ColorController, m_LiveObjects, loopParticles);

}  // namespace Lumeva::Scenes::Live
