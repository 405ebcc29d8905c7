#pragma once
// LiveResultScene: the screen after a live. It shows the result handed over in
// LiveResults::ResultData (filled by the live, or by a skip, before the scene is pushed;
// cleared when the scene goes) through its step controller, and at the last step returns
// toward the music selection: back to it when it is in the scene stack, else to the screen
// below, else to a fresh music selection.

#include <any>
#include <memory>

#include "engine/Renderers.h"
#include "engine/templates/ComponentFields.h"
#include "lumeva/live/scene/LiveScene.h"
#include "lumeva/liveresult/LiveResultUIController.h"
#include "tarsk/scene/SceneBase.h"
#include "tarsk/system/InputManager.h"

namespace Lumeva {

class LiveResultScene : public Tarsk::SceneBase, public Tarsk::ISceneType {
 public:
  static constexpr const char* kBgm = "LiveResultScene_Bgm_Main";

  Tarsk::SceneType SceneType() const override { return Tarsk::SceneType::LiveResultScene; }
  static std::optional<LiveResults>& ResultData() { return LiveResults::ResultData(); }
  static LiveResultScene* Instance() { return ms_Instance.Get(); }

  void LoadScene(bool isForward, Action onComplete) override { ReloadScene(isForward, std::move(onComplete)); }
  void ReloadScene(bool isForward, Action onComplete) override;
  void PostEnterScene(bool isForward, Action onComplete) override;
  void PreExitScene(bool isForward, Action onComplete) override;
  bool IsCachable() const override { return false; }
  // Left for the restart selection: the result and the recommendation, restored on return.
  std::any CreateSceneSaveData() override;
  void OnSceneEnd();

  LiveResultUIController* Controller() const { return m_Controller.Get(); }

 protected:
  void DoAwake() override;
  void DoOnDestroy() override;

 private:
  struct SavedRecord {
    LiveResults result;
    std::shared_ptr<const Tarsk::MusicData> recommendData;
    Tarsk::LIVE_LEVEL recommendLevel = Tarsk::LIVE_LEVEL::NONE;
  };
  static inline Engine::Ref<LiveResultScene> ms_Instance;
  // Continues the forward entry once the room's friend list (a multiplayer live) has come.
  void EnterWithResult(Tarsk::InputManager::LockPtr lock, Action onComplete);

  Engine::Ref<LiveResultUIController> m_Controller;
  // The screen's canvas group, fully shown on every forward entry.
  Engine::Ref<Engine::CanvasGroup> m_Alpha;
  bool m_Ended = false;
  // The song offered on the restart selection, drawn once per screen.
  bool m_RecommendDrawn = false;
  std::shared_ptr<const Tarsk::MusicData> m_RecommendMusicData;
  Tarsk::LIVE_LEVEL m_RecommendLiveLevel = Tarsk::LIVE_LEVEL::NONE;

 public:
  LUMEVA_COMPONENT_DECLARE(LiveResultScene);
};

}  // namespace Lumeva
