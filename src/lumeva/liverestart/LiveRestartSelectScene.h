#pragma once
// LiveRestartSelectScene: what to do after a live's result, pushed over the result screen.
// Over a blurred capture of the result it offers the replay, the skip, the song detail, the
// recommended song or the music selection, and for an event live the event standing and its
// screens. When the song just played has meanwhile become a live of a running event, it says
// so and leads to that event's music selection instead: on purpose with the event live type
// and the running event's id, since the result's own live type and value (a free live's, or
// an ended event's) would open the music selection of the live just played, not the event's.
// The still capture is taken as the screen is built, before its content, rather than a frame
// later beside it: nothing of the restart screen is drawn in that frame. A replay sends the live start itself
// (its input lock is released on every answer) and reaches the live through the relay screen
// LiveRestartScene; a skip shows the result screen again with the skip's result.
//
// LiveRestartScene: the relay that pushes the live scene with its own input.

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "lumeva/live/scene/LiveScene.h"
#include "lumeva/liverestart/LiveRestartAnimator.h"
#include "lumeva/liverestart/LiveRestartDialog.h"
#include "lumeva/multi/screens/MultiResultPanels.h"
#include "tarsk/ui/controls/StaticBluredScreen.h"
#include "tarsk/data/model/LiveData.h"
#include "tarsk/enums/LIVE_LEVEL.h"
#include "tarsk/scene/SceneBase.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/dialog/ShortMessageDialog.h"
#include "tarsk/ui/music/LumevaMusicUtil.h"

namespace Lumeva {

class LiveRestartSelectScene : public Tarsk::SceneBase, public Tarsk::ISceneType {
 public:
  struct MyInput {
    LiveResults Result;
    std::shared_ptr<const Tarsk::MusicData> RecommendData;
    Tarsk::LIVE_LEVEL RecommendLevel = Tarsk::LIVE_LEVEL::NONE;
  };
  using MySave = MyInput;
  enum class Mode { RestartDialog, EventLiveRedirect, Multi };

  static MyInput CreateInput(LiveResults result, std::shared_ptr<const Tarsk::MusicData> recommendData,
                             Tarsk::LIVE_LEVEL recommendLevel) {
    return {std::move(result), std::move(recommendData), recommendLevel};
  }
  // The song offered after a live of `level` from the recommend list `recommendId` (or from all
  // the player's lives), over the live and music managers.
  static std::pair<std::shared_ptr<const Tarsk::MusicData>, Tarsk::LIVE_LEVEL> DrawRecommendation(
      std::uint32_t recommendId, Tarsk::LIVE_LEVEL level, const LumevaMusicUtil::Draw& draw = nullptr);
  // Whether the screen leads to the running event's music selection for this result.
  static Mode ChooseMode(const LiveResults& result);

  Tarsk::SceneType SceneType() const override { return Tarsk::SceneType::LiveRestartSelectScene; }
  static LiveRestartSelectScene* Instance() { return ms_Instance.Get(); }
  // The blurred still of the screen below.
  StaticBluredScreen* Blur() const { return blur.Get(); }

  void SetMainHeader() override;
  std::any CreateSceneSaveData() override { return m_MySave; }
  void LoadScene(bool isForward, Action onComplete) override { ReloadScene(isForward, std::move(onComplete)); }
  void ReloadScene(bool isForward, Action onComplete) override;
  void PostEnterScene(bool isForward, Action onComplete) override;
  void PreExitScene(bool isForward, Action onComplete) override;
  bool IsCachable() const override { return false; }

  // The choices.
  void Replay();
  void PlayRecommend();
  void ToMusicSelect();
  void OnClickBackKey();
  void ToEventTop(const Tarsk::EventData& event);
  void ToEventRanking(std::uint32_t eventId);

  Mode CurrentMode() const { return m_Mode; }
  const MySave& Save() const { return m_MySave; }
  LiveRestartDialog* Dialog() const { return liveRestart.Get(); }
  LiveRestartAnimator* Animator() const { return animator.Get(); }
  Engine::CanvasGroup* Group() const { return canvasGroup.Get(); }
  Engine::SceneObject* MultiPanel() const { return m_MultiPanel.Get(); }
  MultiRestart* PlayAgain() const { return m_MultiPanel ? m_MultiPanel->GetComponent<MultiRestart>() : nullptr; }
  // The event standing the play-again panel shows for a multiplayer live's result.
  static MultiRestart::Progress MultiProgress(const LiveResults& result);
  const std::vector<std::string>& ShownMessages() const { return m_ShownMessages; }

 protected:
  void DoAwake() override { ms_Instance = this; }
  void DoOnDestroy() override;

 private:
  void BuildContent();
  void OpenShortMessage(const std::string& text);
  void ChangeToLive(const LiveScene::MyInput& input);
  void ReleaseLock();
  // Animator state 1: the choices leave for a live or the music selection.
  void PlayLeave();
  // The music selection input of the played live at its level (the event-live input).
  std::any EventLiveInput(std::uint32_t recommendId) const;

  static inline Engine::Ref<LiveRestartSelectScene> ms_Instance;
  Engine::Ref<LiveRestartAnimator> animator;
  Engine::Ref<StaticBluredScreen> blur;
  Engine::Ref<Engine::CanvasGroup> canvasGroup;
  Engine::Ref<LiveRestartDialog> liveRestart;
  Engine::Ref<Engine::SceneObject> multiRestart;
  Engine::Ref<Engine::SceneObject> m_MultiPanel;
  Engine::Ref<Tarsk::ShortMessageDialog> m_ShortMessageDialog;

  MySave m_MySave;
  Mode m_Mode = Mode::RestartDialog;
  bool m_BackKeyPushed = false;
  Tarsk::InputManager::LockPtr m_Lock;
  std::vector<std::string> m_ShownMessages;

 public:
  LUMEVA_COMPONENT_DECLARE(LiveRestartSelectScene);
};

class LiveRestartScene : public Tarsk::SceneBase, public Tarsk::ISceneType {
 public:
  Tarsk::SceneType SceneType() const override { return Tarsk::SceneType::LiveRestartScene; }
  void LoadScene(bool, Action onComplete) override { onComplete.Call(); }
  void ReloadScene(bool, Action onComplete) override { onComplete.Call(); }
  void PostEnterScene(bool isForward, Action onComplete) override;
  bool IsCachable() const override { return false; }

 public:
  LUMEVA_COMPONENT_DECLARE(LiveRestartScene);
};

}  // namespace Lumeva
