#pragma once
// TutorialController: the first-run tutorial. It keeps the local progress (fine-grained, it
// drives the client) and the server progress (coarse checkpoints): advancing the local progress
// sends the checkpoints, and every user-data answer sets the local progress back from the
// server's value, so a tutorial left in the middle resumes at its last checkpoint. The steps
// that are a story or a first-run screen run through transition objects here; the steps on
// the game's ordinary screens are driven by those screens, which ask for the progress and
// call StepForward. The agent lives for the process and is reset at every login.

#include <memory>
#include <string>

#include "fenlow/runtime/FenlowBehaviour.h"
#include "lumeva/tutorial/LocalTutorialProgress.h"
#include "system/Delegate.h"
#include "tarsk/enums/RESULT_CODE.h"
#include "tarsk/enums/TUTORIAL_PROGRESS.h"

namespace Tarsk {

class TutorialController {
 public:
  using Action = System::Action<>;

  class ITransition {
   public:
    virtual ~ITransition() = default;
    virtual void Begin(Action onComplete) = 0;
    virtual void End(Action onComplete) = 0;
  };

  class DataAgent {
   public:
    DataAgent();
    TUTORIAL_PROGRESS m_TutorialProgress = TUTORIAL_PROGRESS::NONE;
    LOCAL_TUTORIAL_PROGRESS m_LocalTutorialProgress = LOCAL_TUTORIAL_PROGRESS::NONE;
    bool IsUpdateTutorialStep = true;

    // Adds `steps`; a checkpoint reached replaces the value and sends its server progress.
    LOCAL_TUTORIAL_PROGRESS StepForwardTutorialLocalProgress(int steps);
    // Sends 130; on success the tutorial is done. onError when the answer is a failure.
    void FinishTutorial(Action onComplete, System::Action<RESULT_CODE> onError = nullptr);
    void SendSubTutorialSkip(Action onComplete, System::Action<RESULT_CODE> onError = nullptr);
    // The server progress of a user-data answer.
    void UpdateTutorialStep(std::uint32_t tutorialStep);
    // Stores the device's tutorial-ended flag when it changed (achievement and attribution then).
    void SaveTutorialData();
    // Developer operations; no product screen calls them.
    void SendFinishTutorialDebug(Action onComplete);
    void SendTutorialSkipDebug(TUTORIAL_PROGRESS progress, Action onComplete);
    void DebugUpdateLocalProgress(LOCAL_TUTORIAL_PROGRESS progress) { m_LocalTutorialProgress = progress; }

   private:
    void ApplyFinished();
  };

  static TUTORIAL_PROGRESS TutorialProgress();
  static LOCAL_TUTORIAL_PROGRESS LocalTutorialProgress();
  static bool IsTutorialDoing();
  static bool IsMainTutorialDone();
  static bool IsTutorialDone();
  static bool IsDoing(LOCAL_TUTORIAL_PROGRESS progress);
  static void IsUpdateTutorialStep(bool value);

  static void Init();
  // Starts or resumes the tutorial; false (the settings only loaded) when the main tutorial is done.
  static bool Begin(Action onBeginningFadeComplete);
  // The end of `Begin`: at the end of the home information (a resume from the server's home
  // checkpoint) brings the home, whose step goes on from there; nothing at any other progress.
  static void ResumeAtTheHomeInformation();
  static void StepForward(Action onComplete, int step = 1);
  static void StepForwardNotTransition(Action onComplete, int step = 1);
  static void StepTransition(Action onComplete);
  static void SendTutorialProgress(TUTORIAL_PROGRESS progress, Action onComplete);
  static void SendSkipSubTutoria(Action onComplete);
  // Plays a tutorial scenario over the current screen under an input lock tied to `owner`.
  static void PlayAdv(Fenlow::FenlowBehaviour* owner, const std::string& scenarioId, bool isStepForward, Action onComplete);
  static std::unique_ptr<ITransition> CreateTransition(LOCAL_TUTORIAL_PROGRESS progress);

  static DataAgent& Agent();
  // The hooks the rest of the client reads: the reset at every login, whether the tutorial
  // runs (gacha offers), and the user re-creation check at login. Called by the boot.
  static void Install();
};

}  // namespace Tarsk
