#pragma once
// AdventureMovieController: the movie layer of the story stage. It plays a story movie full
// screen through the movie player over a backdrop, with its own controls: a tap on the movie
// fades in a button bar (skip, back 10 s, forward 10 s, play/pause, hide) that fades out again
// after a delay; play/pause holds the movie still under a pause overlay; the skip button, the
// back key and going to the background ask whether to skip, holding the movie still meanwhile.
// Every movie reports its completion exactly once: at its end, when skipped, or at once when it
// cannot be played (no movie row, no file, a player error); End, at the story's end, reports
// nothing.

#include <cstdint>

#include "engine/templates/ComponentFields.h"
#include "engine/ui/Image.h"
#include "fenlow/runtime/CoroutineShell.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "fenlow/tween/TweenColors.h"
#include "system/Delegate.h"
#include "tarsk/sound/MoviePlayer.h"
#include "tarsk/ui/controls/ButtonEvent.h"

namespace Tarsk::Scenes::Adventure {

class AdventureMovieController : public Fenlow::FenlowBehaviour {
 public:
  using Done = System::Action<>;
  // Seconds per seek step of the back and forward buttons.
  static constexpr float SeekSec = 10.0f;
  static constexpr const char* SKIP_DIALOG_ID = "Adventure_Movie_Skip";

  // Time scale 1; backdrop, overlay, tap area and player hidden; the bar hidden and disabled;
  // the buttons wired.
  void Init();
  // Plays the movie of `movieId` from its start; onComplete once when it ends or is skipped
  // (at once for id 0 or a movie that cannot be played). A movie still playing ends first.
  void Play(std::uint32_t movieId, Done onComplete);
  // Asks whether to skip the playing movie; an OK ends it as if it had played to its end.
  void OpenSkipDialog();
  // The play/pause button: pauses under the overlay, or resumes.
  void OnPauseOrResume();
  void Pause();
  void Resume();
  void SetPlayingSeekPosition(int frame);
  void NextSeekPosition();
  void PrevSeekPosition();
  void ShowButtons();
  void HideButtons();
  // Restarts the automatic hide of the bar.
  void WaitHideButtons();
  void SetEnableButtons(bool enable);
  // The bar hidden at once, its buttons disabled.
  void DisableMenu();
  // Stops the movie, hides the layer and reports the completion.
  void MovieEnd();
  // The story's end: the movie stops without reporting anything.
  void End();
  // Story movies keep their own speed.
  void SetTimeScale(float) {}

  bool IsPlaying() const { return m_IsPlay; }
  bool IsShowButton() const { return m_IsShowButton; }
  bool IsAskingSkip() const { return m_IsAskingSkip; }
  bool IsPausedByButton() const { return m_PauseView && m_PauseView->activeSelf(); }
  int SkipSeekFrame() const { return m_SkipSeekFrame; }
  Tarsk::MoviePlayer* MoviePlayer() const { return m_MoviePlayer.Get(); }
  Fenlow::TweenCanvasGroupAlpha* ButtonTween() const { return m_TweenButtons.Get(); }
  ButtonEvent* AreaButton() const { return m_AreaButton.Get(); }
  ButtonEvent* SkipButton() const { return m_SkipButton.Get(); }
  ButtonEvent* PrevStepButton() const { return m_PrevStepButton.Get(); }
  ButtonEvent* NextStepButton() const { return m_NextStepButton.Get(); }
  ButtonEvent* PlayAndPauseButton() const { return m_PlayAndPauseButton.Get(); }
  ButtonEvent* DeactiveButton() const { return m_DeactiveButton.Get(); }
  Engine::SceneObject* PlayIcon() const { return m_PlayObj.Get(); }
  Engine::SceneObject* PauseIcon() const { return m_PauseObj.Get(); }

 protected:
  void Update() override;
  void OnDestroy() override;
  void OnApplicationPause(bool pauseStatus) override;

 private:
  void SetupTween();
  void StopHideTimer();
  bool IsTweenRunning() const;
  void ShowPauseIcon(bool pauseShown);
  void SetPlayerSpeed(float speed);

  // The movie's picture; the player sits on its object.
  Engine::Ref<Engine::RawImage> m_MovieImage;
  Engine::Ref<Tarsk::MoviePlayer> m_MoviePlayer;
  Engine::Ref<Engine::Image> m_Bg;
  Engine::Ref<Engine::SceneObject> m_PauseView;
  // The bar: a canvas group that its tween fades.
  Engine::Ref<Engine::SceneObject> m_Buttons;
  Engine::Ref<Fenlow::TweenCanvasGroupAlpha> m_TweenButtons;
  Engine::Ref<ButtonEvent> m_AreaButton;
  float m_WaitHidePauseButtonTime = 2.0f;
  // How long the bar takes to fade in or out.
  float m_ButtonFadeTime = 0.2f;
  Engine::Ref<ButtonEvent> m_SkipButton;
  Engine::Ref<ButtonEvent> m_PrevStepButton;
  Engine::Ref<ButtonEvent> m_NextStepButton;
  Engine::Ref<ButtonEvent> m_PlayAndPauseButton;
  Engine::Ref<ButtonEvent> m_DeactiveButton;
  Engine::Ref<Engine::SceneObject> m_PlayObj;
  Engine::Ref<Engine::SceneObject> m_PauseObj;
  Done OnPlayStartAct;
  Done OnPlayEndAct;
  Done OnCompleted;
  float m_TimeScale = 1.0f;
  int m_SkipSeekFrame = 0;
  Fenlow::CoroutineShell m_TweenHidePauseButtonCorutine;
  bool m_IsShowButton = false;
  bool m_IsMovieAudio = false;
  // A movie was started and has not ended.
  bool m_IsPlay = false;
  bool m_IsAskingSkip = false;

 public:
  LUMEVA_COMPONENT_DECLARE(AdventureMovieController);
};

}  // namespace Tarsk::Scenes::Adventure
