/*
 * Keeps one background scene alive across scene changes and shows a looping movie or a still
 * picture in it. Create loads the scene once and queues callers until it is ready; the static
 * calls then act on the registered instance, and those taking a completion callback still call it
 * when there is none. Every change of movie goes through StopCore, which releases the old movie
 * before the next is prepared. Since stopping and preparing can finish later, their callbacks hold
 * Refs and test them again. m_PrevMovieId is the movie last asked for, with 0 for none.
 */
#include "tarsk/ui/bgmovie/CommonBgMovieScene.h"

#include <memory>

#include "engine/Screen.h"
#include "engine/SceneObject.h"
#include "fenlow/tasks/TaskSequence.h"
#include "system/Statics.h"
#include "tarsk/mst/story/MovieTables.h"
#include "tarsk/scene/SceneController.h"
#include "tarsk/ui/anim/Fade.h"
#include "tarsk/ui/bgmovie/BgLayout.h"

namespace Lumeva {
namespace {

using ScreenMatchMode = Engine::CanvasScaler::ScreenMatchMode;

// Held outside the component because callers can queue and install sources before an instance
// exists.
struct Statics {
  Engine::Ref<CommonBgMovieScene> instance;
  bool isInit = false;
  bool isBooting = false;
  std::vector<System::Action<>> onCreateComplete;
  std::function<CommonBgMovieScene::HomeBackground()> homeSource;
  std::function<void(const std::string&, System::Action<Engine::Sprite*>)> homeBgLoader;
};
Statics& S() {
  static Statics s;
  return s;
}
// A reset also drops the installed home source and picture loader, so they must be installed again
// afterwards.
System::StaticReset s_commonBgMovieSceneReset([] { S() = Statics{}; });

using BgLayout::Aspect;
using BgLayout::SetActive;
using BgLayout::SetX;

}  // namespace

void CommonBgMovieScene::SetHomeBackgroundSource(std::function<HomeBackground()> source) { S().homeSource = std::move(source); }
bool CommonBgMovieScene::IsHomeBackgroundSourceInstalled() { return static_cast<bool>(S().homeSource); }
bool CommonBgMovieScene::IsHomeBgLoaderInstalled() { return static_cast<bool>(S().homeBgLoader); }
void CommonBgMovieScene::SetHomeBgLoader(std::function<void(const std::string&, System::Action<Engine::Sprite*>)> loader) {
  S().homeBgLoader = std::move(loader);
}

CommonBgMovieScene* CommonBgMovieScene::Instance() { return S().instance.Get(); }
bool CommonBgMovieScene::IsInit() { return S().isInit; }

void CommonBgMovieScene::Awake() {
  if (S().instance && S().instance.Get() != this) {
    // Only one background: a second one removes its own scene.
    Engine::Object::Destroy(sceneObject());
    return;
  }
  S().instance = this;
  Engine::Object::DontDestroyOnLoad(sceneObject());
  if (m_Canvas) m_Canvas->setSortingOrder(m_CanvasDefaultLayerNum);
  if (!m_BgMoviePlayer && m_BgMoviePlayerTransform)
    m_BgMoviePlayer = m_BgMoviePlayerTransform->sceneObject()->AddComponent<Tarsk::MoviePlayer>();
  SetActive(m_BgImage.Get(), false);
  SetActive(m_BlurTransform.Get(), false);
}

void CommonBgMovieScene::OnDestroy() {
  // A rejected duplicate ends here too. Without this test its destruction would clear the live
  // background's callbacks and registration.
  if (S().instance.Get() != this) return;
  // Waiting create callbacks are dropped with the scene (it is being reset).
  S().onCreateComplete.clear();
  if (m_BgMoviePlayer) {
    m_BgMoviePlayer->Stop(nullptr);
    m_BgMoviePlayer->Dispose();
  }
  S().instance = nullptr;
}

void CommonBgMovieScene::Update() { BgLayout::ShowMovieTexture(m_MovieImage.Get(), m_BgMoviePlayer.Get()); }

// The first caller starts the load, callers during the load only join the queue, and later ones
// are answered at once.
void CommonBgMovieScene::Create(Action onComplete) {
  if (S().isInit) {
    onComplete.Call();
    return;
  }
  S().onCreateComplete.push_back(std::move(onComplete));
  if (S().isBooting) return;
  S().isBooting = true;
  Tarsk::SceneController::LoadMicroScene<CommonBgMovieScene>(
      Tarsk::SceneType::CommonBgMovieScene, System::Action<CommonBgMovieScene*>([](CommonBgMovieScene*) {
        S().isInit = true;
        // The queue is moved out before the calls, so a callback that changes it cannot disturb
        // this loop. One that calls Create again is answered at once, because isInit is already
        // true.
        auto waiting = std::move(S().onCreateComplete);
        S().onCreateComplete.clear();
        for (auto& w : waiting) w.Call();
      }));
}

void CommonBgMovieScene::Destroy() {
  if (auto* self = Instance()) Engine::Object::Destroy(self->sceneObject());
  S().instance = nullptr;
  S().isInit = false;
  S().isBooting = false;
}

void CommonBgMovieScene::SetPlayerActive(bool active) { SetActive(m_BgMoviePlayerTransform.Get(), active); }

// Stops what is showing, prepares the movie and starts it looping. onComplete runs once playback
// has been requested, while onPlayStart waits for the player's own start event. If there is no
// player, or this movie is already playing, only onComplete is called.
void CommonBgMovieScene::Play(std::uint32_t movieId, Action onComplete, Action onAddAction, Action onPlayStart, Action onPlayEnd) {
  auto* self = Instance();
  if (!self || !self->m_BgMoviePlayer || (movieId == self->m_PrevMovieId && self->m_BgMoviePlayer->IsPlaying())) {
    onComplete.Call();
    return;
  }
  // StopCore skips the player's Stop when the movie object is inactive, so it is activated first.
  // The release step switches it off again, which is why it is activated a second time below.
  self->SetPlayerActive(true);
  Engine::Ref<CommonBgMovieScene> ref = self;
  self->StopCore(Action([ref, movieId, onComplete, onAddAction, onPlayStart, onPlayEnd] {
    if (!ref || !ref->m_BgMoviePlayer) {
      onComplete.Call();
      return;
    }
    Engine::Ref<Tarsk::MoviePlayer> player = ref->m_BgMoviePlayer.Get();
    auto start = [ref, player, onComplete, onAddAction] {
      if (!ref || !player) {
        onComplete.Call();
        return;
      }
      // The reset has to come before onAddAction, which may place the movie; the other way round,
      // it would move the movie back to x = 0 and hide the band.
      ref->ResetLayout();
      onAddAction.Call();
      if (ref->m_CanvasScaler) ref->m_CanvasScaler->setScreenMatchMode(ScreenMatchMode::Shrink);
      player->Play(0, true);
      onComplete.Call();
    };
    ref->SetPlayerActive(true);
    // StopCore has set m_PrevMovieId to 0, so an id of 0 goes straight to start with nothing
    // prepared.
    if (movieId == ref->m_PrevMovieId) {
      start();
      return;
    }
    // Recorded before preparation ends, so GetPrevMovieId already reports the new movie while it
    // loads.
    ref->m_PrevMovieId = movieId;
    player->Initialize();
    player->Prepare(movieId, false, Action([player, onPlayStart, onPlayEnd, start] {
      // The handlers must be in place before start calls Play, or the play-start event could pass
      // without revealing the picture.
      if (player) BgLayout::InstallVisibility(player.Get(), onPlayStart, onPlayEnd);
      start();
    }));
  }));
}

// Runs fade-out, movie change and fade-in as a sequence: each step goes on only when its next is
// called, and onFadeComplete follows the last.
void CommonBgMovieScene::PlayFade(std::uint32_t movieId, Action onLoaded, Action onFadeComplete) {
  auto* self = Instance();
  if (!self || !self->m_BgMoviePlayer || (movieId == self->m_PrevMovieId && self->m_BgMoviePlayer->IsPlaying())) {
    onLoaded.Call();
    onFadeComplete.Call();
    return;
  }
  Fenlow::StepTask task;
  task.Push(Fenlow::TaskSequence::Task([](Action next) { Tarsk::Fade::FadeOut(Tarsk::Fade::FadeColor::Black, next); }));
  task.Push(Fenlow::TaskSequence::Task([movieId, onLoaded](Action next) {
    // The fade-in starts with the movie's first picture; a movie that cannot start (no row,
    // no file) fades in at once rather than leaving the screen black.
    auto fadedIn = std::make_shared<bool>(false);
    // Both the play-start event and the check after loading can call this. The shared flag lets
    // only the first through, so next runs once.
    auto fadeIn = Action([fadedIn, next] {
      if (*fadedIn) return;
      *fadedIn = true;
      Tarsk::Fade::FadeIn(Tarsk::Fade::FadeColor::Black, next);
    });
    Play(movieId, Action([onLoaded, fadeIn] {
           onLoaded.Call();
           auto* s = Instance();
           if (!s || !s->m_BgMoviePlayer || !s->m_BgMoviePlayer->IsPlaying()) fadeIn.Call();
         }),
         nullptr, fadeIn, nullptr);
  }));
  task.Process(std::move(onFadeComplete));
}

void CommonBgMovieScene::PlayKey(const std::string& movieKey, Action onComplete, bool isFade) {
  auto row = Tarsk::MovieKeyMstTable::Get(movieKey);
  // An unknown key becomes id 0.
  const std::uint32_t id = row ? row->MasterMovieId() : 0;
  // With a fade, onComplete is called when the movie is loaded, not when the fade has ended.
  if (isFade) PlayFade(id, std::move(onComplete), nullptr);
  else Play(id, std::move(onComplete));
}

void CommonBgMovieScene::StopCore(Action onComplete) {
  SetActive(m_BgImage.Get(), false);
  // Cleared before the player stops, so the old id no longer counts as current while stopping is
  // under way.
  m_PrevMovieId = 0;
  Engine::Ref<CommonBgMovieScene> ref = this;
  auto release = [ref, onComplete] {
    if (ref) {
      if (ref->m_BgMoviePlayer) ref->m_BgMoviePlayer->Dispose();
      ref->SetPlayerActive(false);
      SetActive(ref->m_BlurTransform.Get(), false);
    }
    onComplete.Call();
  };
  // With no active movie there is nothing to wait for, and release runs before StopCore returns.
  const bool active = m_BgMoviePlayerTransform && m_BgMoviePlayerTransform->sceneObject()->activeSelf();
  if (!active || !m_BgMoviePlayer) {
    release();
    return;
  }
  m_BgMoviePlayer->Stop(Action(release));
}

void CommonBgMovieScene::Stop(Action onComplete) {
  if (auto* self = Instance()) self->StopCore(std::move(onComplete));
  else onComplete.Call();
}

bool CommonBgMovieScene::IsPlaying() {
  auto* self = Instance();
  return self && self->m_BgMoviePlayer && self->m_BgMoviePlayer->IsPlaying();
}

// Callers get the default id when no movie is recorded. PushCurrentMovie reads the field itself,
// so there 0 keeps its meaning of none.
std::uint32_t CommonBgMovieScene::GetPrevMovieId() {
  auto* self = Instance();
  return self && self->m_PrevMovieId != 0 ? self->m_PrevMovieId : DefaultMovieId;
}

void CommonBgMovieScene::ResetLayout() {
  SetX(m_BgMoviePlayerTransform.Get(), 0);
  SetActive(m_BlurTransform.Get(), false);
  SetActive(m_BgImage.Get(), false);
  // The scaler's reference becomes the size of the movie's rect, replacing the size a still
  // picture may have set.
  if (m_CanvasScaler && m_BgMoviePlayerTransform) {
    const auto r = m_BgMoviePlayerTransform->rect();
    m_CanvasScaler->setReferenceResolution({r.width, r.height});
  }
}

void CommonBgMovieScene::ShowStill(Engine::Sprite* sprite) {
  SetPlayerActive(false);
  SetActive(m_BgImage.Get(), true);
  SetActive(m_BlurTransform.Get(), false);
  if (m_CanvasScaler) m_CanvasScaler->setScreenMatchMode(ScreenMatchMode::Shrink);
  // Without a sprite the image is still shown with the picture it already has, and the reference
  // resolution stays as it was.
  if (!sprite || !m_BgImage) return;
  m_BgImage->setSprite(sprite);
  // The image must take the sprite's size first, because the reference resolution is read from its
  // rect just below.
  m_BgImage->SetNativeSize();
  if (m_CanvasScaler) {
    const auto r = m_BgImage->rectTransform()->rect();
    m_CanvasScaler->setReferenceResolution({r.width, r.height});
  }
}

void CommonBgMovieScene::LoadHomeBg(const std::string& imageName, System::Action<Engine::Sprite*> onLoaded) {
  // With no name or no loader the answer is a null sprite, so callers need only one path for a
  // missing picture.
  if (imageName.empty() || !S().homeBgLoader) {
    onLoaded.Call(nullptr);
    return;
  }
  S().homeBgLoader(imageName, std::move(onLoaded));
}

void CommonBgMovieScene::LoadStill(const std::string& imageName, Action onComplete) {
  // Switches from the movie to the image at once, before the new picture arrives; the second
  // ShowStill then puts in the sprite.
  ShowStill(nullptr);
  if (imageName.empty()) {
    onComplete.Call();
    return;
  }
  Engine::Ref<CommonBgMovieScene> ref = this;
  LoadHomeBg(imageName, System::Action<Engine::Sprite*>([ref, onComplete](Engine::Sprite* sprite) {
    if (ref) ref->ShowStill(sprite);
    onComplete.Call();
  }));
}

void CommonBgMovieScene::SetBg(Engine::Sprite* sprite, Action onComplete) {
  // Stopping can finish later, so the sprite is held by a Ref and not by a bare pointer.
  Engine::Ref<Engine::Sprite> keep = sprite;
  Stop(Action([keep, onComplete] {
    if (auto* self = Instance()) {
      // ResetLayout hides the image, so it has to run before ShowStill.
      self->ResetLayout();
      self->ShowStill(keep.Get());
    }
    onComplete.Call();
  }));
}

void CommonBgMovieScene::ResetBg(Action onComplete) {
  Stop(Action([onComplete] {
    if (auto* self = Instance()) self->ResetLayout();
    onComplete.Call();
  }));
}

// There is one slot, so a second push replaces the first. Push before stopping or changing the
// movie, because StopCore clears the id that is saved here.
void CommonBgMovieScene::PushCurrentMovie() {
  if (auto* self = Instance()) self->m_StackMovieId = self->m_PrevMovieId;
}

void CommonBgMovieScene::PopCurrentMovie(Action onPlayStart) {
  auto* self = Instance();
  if (!self || self->m_StackMovieId == 0) {
    onPlayStart.Call();
    return;
  }
  const std::uint32_t id = self->m_StackMovieId;
  // The slot is emptied before playing, so a second pop only calls its callback.
  self->m_StackMovieId = 0;
  Play(id, nullptr, nullptr, std::move(onPlayStart));
}

void CommonBgMovieScene::SetCanvasOrderInLayer(int layerNum) {
  if (auto* self = Instance(); self && self->m_Canvas) self->m_Canvas->setSortingOrder(layerNum);
}

void CommonBgMovieScene::ResetCanvasOrderInLayer() {
  if (auto* self = Instance()) SetCanvasOrderInLayer(self->m_CanvasDefaultLayerNum);
}

// Picks the home background: a movie if one is set and either forced or preferred, otherwise a
// still picture. onAddAction receives true for a movie and false otherwise, and it does not wait
// for the movie to load.
void CommonBgMovieScene::ChangeBgImageMovie(bool isForceMovie, System::Action<bool> onAddAction, Action onComplete) {
  auto* self = Instance();
  if (!self) {
    onComplete.Call();
    onAddAction.Call(false);
    return;
  }
  const HomeBackground home = S().homeSource ? S().homeSource() : HomeBackground{};
  std::uint32_t movieId = 0;
  // The first id that is not 0 wins, in the order system, home, normal. With system 0, home 7 and
  // normal 9 the result is 7.
  for (std::uint32_t id : {home.hasSystemRow ? home.systemMovieId : 0u, home.homeMovieId, home.hasNormalRow ? home.normalMovieId : 0u})
    if (movieId == 0) movieId = id;
  if ((isForceMovie || home.playHomeMovie) && movieId != 0) {
    // Placing is passed as Play's add action so that it runs after the layout reset.
    Play(movieId, std::move(onComplete), Action([movieId] {
      if (auto* s = Instance()) s->SetUpMoviePosition(movieId);
    }));
    onAddAction.Call(true);
    return;
  }
  self->m_PrevMovieId = 0;
  if (home.hasSystemRow && !home.systemImage.empty()) {
    self->LoadStill(home.systemImage, nullptr);
  } else if (home.hasFavoriteCharacter) {
    // For a favourite character only the movie's picture is hidden; no still picture is loaded
    // here.
    if (self->m_BgMoviePlayer) self->m_BgMoviePlayer->SetVisible(false);
  } else if (home.hasNormalRow && !home.normalImage.empty()) {
    self->LoadStill(home.normalImage, nullptr);
  }
  // The still pictures are loaded without a callback, so this can run before the picture has
  // arrived.
  onComplete.Call();
  onAddAction.Call(false);
}

void CommonBgMovieScene::SetUpMoviePosition(std::uint32_t movieId) {
  SetActive(m_BlurTransform.Get(), false);
  // Id 0 only hides the band and leaves the movie where it is.
  if (movieId == 0) return;
  SetPlayerActive(true);
  const float a = Aspect();
  const float bandHeight = m_BlurTransform ? m_BlurTransform->rect().height : 1080.0f;
  const float rootWidth = m_BgRootTransform ? m_BgRootTransform->rect().width : WideWidth;
  auto match = [this](ScreenMatchMode m) {
    if (m_CanvasScaler) m_CanvasScaler->setScreenMatchMode(m);
  };
  const bool standard = BgLayout::IsStandardMovie(movieId);
  float w = 0;
  if (standard) {
    const auto fit = BgLayout::StandardFit(a, bandHeight, rootWidth);
    w = fit.width;
    match(fit.match);
    // The overhang is split evenly. With aspect 1.5 and a band 1080 high, w is 1620, the movie's x
    // is -90 and the band's x is 1440 - 1620 - 410 = -590. At 4:3, w is 1440, so the movie stays
    // at 0 and no band is needed.
    SetX(m_BgMoviePlayerTransform.Get(), (StandardWidth - w) / 2);
    if (w > StandardWidth) {
      SetActive(m_BlurTransform.Get(), true);
      SetX(m_BlurTransform.Get(), StandardWidth - w - CoverWidth);
    }
    return;
  }
  if (a > WideRate) {
    match(ScreenMatchMode::Expand);
    // On a 2:1 screen w is 2160, which puts the band at 1920 - 2160 - 410 = -650 and the movie at
    // -120.
    w = bandHeight * a;
    SetActive(m_BlurTransform.Get(), true);
    SetX(m_BlurTransform.Get(), WideWidth - w - CoverWidth);
  } else if (a >= StandardRate) {
    // Between 4:3 and 16:9 the movie keeps x = 0, and the match mode is left alone.
    w = WideWidth;
  } else {
    match(ScreenMatchMode::Shrink);
    w = 0;
  }
  SetX(m_BgMoviePlayerTransform.Get(), (WideWidth - w) / 2);
}

LUMEVA_COMPONENT_DEFINE(CommonBgMovieScene, "Lumeva.CommonBgMovieScene", m_Canvas, m_CanvasDefaultLayerNum,
                        m_BgMoviePlayer, m_CanvasScaler, m_BgRootTransform, m_BgMoviePlayerTransform, m_MovieImage,
                        m_BgImage, m_BlurTransform);

}  // namespace Lumeva
