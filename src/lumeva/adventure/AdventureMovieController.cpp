/*
 * Plays one story movie at a time and runs the button bar over it. Play stores the caller's
 * completion and prepares the player, whose callback starts playback; the player's end, a
 * confirmed skip and a failed preparation all lead to MovieEnd, which hands the completion out.
 * m_IsPlay ties these paths together, since late callbacks and button presses check it before they
 * act. The bar has its own cycle of fade in, timed wait and fade out, and the wait is held while
 * the movie is paused. Callbacks keep a Ref to the controller and test it first, because they can
 * run after its destruction.
 */
#include "lumeva/adventure/AdventureMovieController.h"

#include <cmath>

#include "engine/Log.h"
#include "engine/Renderers.h"
#include "tarsk/sound/MovieManager.h"
#include "tarsk/ui/dialog/SystemDialog.h"

namespace Tarsk::Scenes::Adventure {

namespace {
void Show(const Engine::Ref<Engine::SceneObject>& o, bool shown) {
  if (o) o->SetActive(shown);
}
}  // namespace

void AdventureMovieController::SetupTween() {
  // Leaves an existing tween alone, so Init can run again. Alpha goes from 0 to 1: forward shows
  // the bar, reverse hides it.
  if (m_TweenButtons || !m_Buttons) return;
  if (!m_Buttons->GetComponent<Engine::CanvasGroup>()) m_Buttons->AddComponent<Engine::CanvasGroup>();
  auto* tween = m_Buttons->GetComponent<Fenlow::TweenCanvasGroupAlpha>();
  if (!tween) tween = m_Buttons->AddComponent<Fenlow::TweenCanvasGroupAlpha>();
  tween->setFrom(0.0f);
  tween->setTo(1.0f);
  tween->setDurationBase(m_ButtonFadeTime);
  m_TweenButtons = tween;
}

void AdventureMovieController::Init() {
  m_TimeScale = 1.0f;
  if (m_MovieImage && !m_MoviePlayer) {
    auto* player = m_MovieImage->sceneObject()->GetComponent<Tarsk::MoviePlayer>();
    m_MoviePlayer = player ? player : m_MovieImage->sceneObject()->AddComponent<Tarsk::MoviePlayer>();
  }
  if (m_Bg) m_Bg->sceneObject()->SetActive(false);
  Show(m_PauseView, false);
  if (m_AreaButton) m_AreaButton->sceneObject()->SetActive(false);
  if (m_MovieImage) m_MovieImage->sceneObject()->SetActive(false);
  ShowPauseIcon(true);
  // The tween has to exist before DisableMenu, which hides the bar through its alpha while the
  // bar's object stays active.
  SetupTween();
  Show(m_Buttons, true);
  DisableMenu();
  Engine::Ref<AdventureMovieController> self(this);
  auto wire = [self](const Engine::Ref<ButtonEvent>& button, void (AdventureMovieController::*act)(), bool restartsHide) {
    if (!button) return;
    button->SetOnClick(System::Action<>([self, act, restartsHide] {
      if (!self) return;
      // The timer restarts before the action, so an action that pauses the movie also pauses the
      // new timer. In the other order a fresh timer would run on and hide the bar during the
      // pause.
      if (restartsHide) self->WaitHideButtons();
      (self.Get()->*act)();
    }));
  };
  wire(m_AreaButton, &AdventureMovieController::ShowButtons, false);
  wire(m_SkipButton, &AdventureMovieController::OpenSkipDialog, true);
  wire(m_PrevStepButton, &AdventureMovieController::PrevSeekPosition, true);
  wire(m_NextStepButton, &AdventureMovieController::NextSeekPosition, true);
  wire(m_PlayAndPauseButton, &AdventureMovieController::OnPauseOrResume, true);
  wire(m_DeactiveButton, &AdventureMovieController::HideButtons, false);
  m_IsShowButton = false;
}

void AdventureMovieController::Play(std::uint32_t movieId, Done onComplete) {
  if (movieId == 0) return onComplete.Call();
  // Ends the earlier movie while OnCompleted still holds its caller; storing the new completion
  // first would report to the wrong one.
  if (m_IsPlay) MovieEnd();
  if (!m_MoviePlayer) Init();
  if (!m_MoviePlayer || !Tarsk::MovieManager::GetMstData(movieId)) {
    Engine::Log::Warning("adventure: movie " + std::to_string(movieId) + " cannot be played");
    return onComplete.Call();
  }
  Engine::Ref<AdventureMovieController> self(this);
  OnPlayStartAct = Done([self] {
    if (!self || !self->m_MoviePlayer) return;
    // The seek step is worked out in frames as playback starts: at 30 frames per second, 30 * 10 =
    // 300.
    self->m_SkipSeekFrame = static_cast<int>(self->m_MoviePlayer->FrameRate * SeekSec);
    self->m_MoviePlayer->SetVisible(true);
    if (self->m_Bg) self->m_Bg->sceneObject()->SetActive(true);
  });
  OnPlayEndAct = Done([self] {
    if (self) self->MovieEnd();
  });
  OnCompleted = std::move(onComplete);
  // Raised before Prepare, because the callback gives up when it finds the flag down.
  m_IsPlay = true;
  if (m_AreaButton) m_AreaButton->sceneObject()->SetActive(true);
  if (m_Bg) m_Bg->sceneObject()->SetActive(true);
  ShowPauseIcon(true);
  DisableMenu();
  m_MovieImage->sceneObject()->SetActive(true);
  m_MoviePlayer->Initialize();
  m_MoviePlayer->Prepare(movieId, false, Done([self, movieId] {
    if (!self || !self->m_IsPlay) return;
    auto* player = self->m_MoviePlayer.Get();
    if (!player || player->IsError()) {
      Engine::Log::Warning("adventure: movie " + std::to_string(movieId) + " cannot be played");
      return self->MovieEnd();
    }
    const auto* info = player->Controller() ? player->Controller()->Info() : nullptr;
    // Missing movie info counts as no audio. Only a movie without audio has its speed set, here
    // and in SetPlayerSpeed.
    self->m_IsMovieAudio = info != nullptr && info->hasAudio;
    // The picture stays hidden until OnPlayStartAct shows it.
    player->SetVisible(false);
    player->OnPlayStart = self->OnPlayStartAct;
    player->OnPlayEnd = self->OnPlayEndAct;
    if (!self->m_IsMovieAudio) player->SetSpeed(self->m_TimeScale);
    player->Play(0, false);
  }));
}

void AdventureMovieController::MovieEnd() {
  // Remembered before the flag drops, so a second call finds false and reports nothing.
  const bool wasPlaying = m_IsPlay;
  m_IsPlay = false;
  StopHideTimer();
  if (m_MoviePlayer) {
    // Both handlers are detached before Stop, so stopping cannot lead back into MovieEnd through
    // OnPlayEnd.
    m_MoviePlayer->OnPlayStart = nullptr;
    m_MoviePlayer->OnPlayEnd = nullptr;
    if (m_MoviePlayer->IsPlaying()) m_MoviePlayer->Stop(nullptr);  // also a paused one
    m_MoviePlayer->SetVisible(false);
  }
  if (m_Bg) m_Bg->sceneObject()->SetActive(false);
  if (m_AreaButton) m_AreaButton->sceneObject()->SetActive(false);
  Show(m_PauseView, false);
  if (m_MovieImage) m_MovieImage->sceneObject()->SetActive(false);
  DisableMenu();
  m_IsShowButton = false;
  // The completion is taken out and called last, when the layer is fully reset. The caller may
  // start the next movie from inside it, and nothing afterwards overwrites that movie's state.
  Done done = std::move(OnCompleted);
  OnCompleted = nullptr;
  if (wasPlaying) done.Call();
}

void AdventureMovieController::End() {
  OnPlayStartAct = nullptr;
  OnPlayEndAct = nullptr;
  // Dropped before MovieEnd, which then has no caller to tell.
  OnCompleted = nullptr;
  MovieEnd();
}

void AdventureMovieController::ShowPauseIcon(bool pauseShown) {
  Show(m_PauseObj, pauseShown);
  Show(m_PlayObj, !pauseShown);
}

void AdventureMovieController::SetPlayerSpeed(float speed) {
  if (!m_IsMovieAudio && m_MoviePlayer) m_MoviePlayer->SetSpeed(speed);
}

void AdventureMovieController::OnPauseOrResume() {
  // IsPlaying holds for a paused movie too, so this check does not block the resume branch.
  if (!m_IsPlay || !m_MoviePlayer || !m_MoviePlayer->IsPlaying()) return;
  if (m_MoviePlayer->IsPause()) {
    // The icon shows what the next press does: pause while the movie runs, play while it is held.
    ShowPauseIcon(true);
    Show(m_PauseView, false);
    Resume();
  } else {
    ShowPauseIcon(false);
    Show(m_PauseView, true);
    Pause();
  }
}

void AdventureMovieController::Pause() {
  if (!m_IsPlay || !m_MoviePlayer || !m_MoviePlayer->IsPlaying()) return;
  m_MoviePlayer->Pause();
  SetPlayerSpeed(0.0f);
  // Holds the hide timer, so the bar stays up during the pause; Resume lets it run on.
  m_TweenHidePauseButtonCorutine.Pause(true);
}

void AdventureMovieController::Resume() {
  if (!m_IsPlay || !m_MoviePlayer || !m_MoviePlayer->IsPlaying()) return;
  m_MoviePlayer->Resume();
  SetPlayerSpeed(m_TimeScale);
  m_TweenHidePauseButtonCorutine.Pause(false);
}

void AdventureMovieController::SetPlayingSeekPosition(int frame) {
  if (m_IsPlay && m_MoviePlayer) m_MoviePlayer->SetPlayingSeekPosition(frame);
}

void AdventureMovieController::NextSeekPosition() {
  // With a step of 300, a press at frame 450 asks for frame 750. The step is 0 until a first movie
  // has started.
  if (m_MoviePlayer) SetPlayingSeekPosition(static_cast<int>(m_MoviePlayer->PlayedFrameNo()) + m_SkipSeekFrame);
}

void AdventureMovieController::PrevSeekPosition() {
  if (m_MoviePlayer) SetPlayingSeekPosition(static_cast<int>(m_MoviePlayer->PlayedFrameNo()) - m_SkipSeekFrame);
}

bool AdventureMovieController::IsTweenRunning() const { return m_TweenButtons && m_TweenButtons->IsTweening(); }

void AdventureMovieController::StopHideTimer() {
  m_TweenHidePauseButtonCorutine.Dispose();
  m_TweenHidePauseButtonCorutine = Fenlow::CoroutineShell();
}

void AdventureMovieController::ShowButtons() {
  // Taps during a fade are ignored; on a bar already shown they only restart its timer.
  if (IsTweenRunning()) return;
  if (m_IsShowButton) return WaitHideButtons();
  m_IsShowButton = true;
  StopHideTimer();
  if (!m_TweenButtons) return;
  m_TweenButtons->setFactor(0.0f);
  m_TweenButtons->Sample();
  Engine::Ref<AdventureMovieController> self(this);
  m_TweenButtons->BeginForward(Done([self] {
    if (!self) return;
    // The buttons react only once the bar has fully faded in, and the hide delay counts from then.
    self->SetEnableButtons(true);
    self->WaitHideButtons();
  }));
}

void AdventureMovieController::WaitHideButtons() {
  // Drops the pending hide, so one timer runs at a time. With the default 2 seconds, a press after
  // 1.5 moves the hide to 3.5.
  StopHideTimer();
  Engine::Ref<AdventureMovieController> self(this);
  CallWaitForSeconds(&m_TweenHidePauseButtonCorutine, m_WaitHidePauseButtonTime, Done([self] {
    if (self) self->HideButtons();
  }));
}

void AdventureMovieController::HideButtons() {
  if (IsTweenRunning()) return;
  StopHideTimer();
  if (!m_TweenButtons) return;
  Engine::Ref<AdventureMovieController> self(this);
  m_TweenButtons->BeginReverse(Done([self] {
    if (!self) return;
    // Cleared at the end of the fade, whereas ShowButtons sets it at the start of its own.
    self->m_IsShowButton = false;
    self->SetEnableButtons(false);
  }));
}

void AdventureMovieController::SetEnableButtons(bool enable) {
  // The tap area is not in this list: it has to take taps while the bar is disabled.
  for (auto* button : {m_SkipButton.Get(), m_PrevStepButton.Get(), m_NextStepButton.Get(), m_PlayAndPauseButton.Get(), m_DeactiveButton.Get()})
    if (button) button->SetEnable(enable);
  // A hidden bar lets taps through to the tap area under it.
  if (m_Buttons)
    if (auto* group = m_Buttons->GetComponent<Engine::CanvasGroup>()) group->setBlocksRaycasts(enable);
}

void AdventureMovieController::DisableMenu() {
  if (m_TweenButtons) {
    // Jumps to the end of the reverse fade and writes that alpha at once. No callback is passed,
    // so the buttons are disabled directly below.
    m_TweenButtons->BeginReverse();
    m_TweenButtons->Skip();
    m_TweenButtons->Sample();
    m_TweenButtons->Stop();
  }
  SetEnableButtons(false);
}

// The question holds the movie still while it is asked: a movie already paused stays paused
// after a cancel, a playing one goes on; any button but the back key (cancel, 0) ends the movie.
void AdventureMovieController::OpenSkipDialog() {
  // A question already open blocks a second one, for instance when the app goes to the background
  // after a press on skip.
  if (!m_IsPlay || m_IsAskingSkip || Tarsk::SystemDialog::Object() == nullptr) return;
  // Read before Pause below, which would make every movie look paused.
  const bool wasPaused = m_MoviePlayer && m_MoviePlayer->IsPause();
  if (!wasPaused) Pause();
  if (m_TweenButtons) m_TweenButtons->Pause();
  m_IsAskingSkip = true;
  Tarsk::SystemDialog::Create(SKIP_DIALOG_ID, {});
  Engine::Ref<AdventureMovieController> self(this);
  Tarsk::SystemDialog::SetOnClosedOnce(Tarsk::DialogBase::ResultAction([self, wasPaused](Tarsk::DialogResultCode code) {
    if (!self) return;
    // Reset before the other checks, so a movie that ended under the dialog does not block later
    // questions.
    self->m_IsAskingSkip = false;
    if (!self->m_IsPlay) return;
    if (!wasPaused) self->Resume();
    if (self->m_TweenButtons && self->m_TweenButtons->IsTweening()) self->m_TweenButtons->Resume();
    if (code != Tarsk::DialogResultCode::Escape) self->MovieEnd();
  }));
  Tarsk::SystemDialog::Open();
}

void AdventureMovieController::Update() {
  if (!m_MovieImage) return;
  Engine::Texture2D* texture = m_MoviePlayer ? m_MoviePlayer->Texture() : nullptr;
  if (m_MovieImage->texture() != texture) m_MovieImage->setTexture(texture);
  // A texture exists only with a player, so the last test is reached only when m_MoviePlayer is
  // set.
  m_MovieImage->setEnabled(texture != nullptr && m_IsPlay && m_MoviePlayer->IsVisible());
}

// Sent to the background during a movie: the movie stops and the skip question waits.
void AdventureMovieController::OnApplicationPause(bool pauseStatus) {
  if (pauseStatus) OpenSkipDialog();
}

void AdventureMovieController::OnDestroy() {
  // End still uses the player, so it comes before Dispose.
  End();
  if (m_MoviePlayer) m_MoviePlayer->Dispose();
  FenlowBehaviour::OnDestroy();
}

// m_MoviePlayer and m_TweenButtons are not listed, since Init and SetupTween find or add them.
LUMEVA_COMPONENT_DEFINE(AdventureMovieController, "Tarsk.Scenes.Adventure.AdventureMovieController", m_MovieImage, m_Bg, m_PauseView,
                        m_Buttons, m_AreaButton, m_WaitHidePauseButtonTime, m_ButtonFadeTime, m_SkipButton, m_PrevStepButton,
                        m_NextStepButton, m_PlayAndPauseButton, m_DeactiveButton, m_PlayObj, m_PauseObj);

}  // namespace Tarsk::Scenes::Adventure
