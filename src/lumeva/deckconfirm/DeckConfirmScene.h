#pragma once
// DeckConfirmScene: the deck confirmation screen before a live (its controller is
// DeckConfirmController). Pushed with DeckConfirmScene::CreateInput. When the controller has
// passed its checks the scene sends the live start through the live manager (none for a
// rehearsal); once accepted, the leader's start line plays while the screen fades to black, then
// the live loading card opens and the live scene replaces the stack. Input lock and loading
// indicator are released once, whichever way the request ends; a refused start leaves the screen
// as it was, and an event live whose event has closed returns home through the event-ended message.
// Without an input or a saved state the screen shows the first free song at NORMAL. A played
// song is put on the list of songs no longer new once only: a song played again is already
// there, and the saved list does not grow with every live.

#include <cstdint>
#include <memory>

#include "engine/templates/ComponentFields.h"
#include "lumeva/deckconfirm/DeckConfirmController.h"
#include "lumeva/live/scene/LiveScene.h"
#include "tarsk/data/model/FriendData.h"
#include "tarsk/enums/LIVE_LEVEL.h"
#include "tarsk/enums/LIVE_TYPE.h"
#include "tarsk/scene/SceneBase.h"
#include "tarsk/sound/AudioRouteDetector.h"
#include "tarsk/ui/anim/MenuTween.h"

namespace Lumeva {

class DeckConfirmScene : public Tarsk::SceneBase, public Tarsk::ISceneType {
 public:
  // The input of the deck confirmation, fields in this order.
  struct MyInput {
    Tarsk::LIVE_TYPE LiveType = Tarsk::LIVE_TYPE::FREE;
    std::uint32_t LiveId = 0;
    Tarsk::LIVE_LEVEL LiveLevel = Tarsk::LIVE_LEVEL::NORMAL;
    std::uint32_t LiveTypeValue = 0;
    // The chosen guest; none without one.
    std::shared_ptr<const Tarsk::FriendData> Guest;
    std::uint32_t RecommendId = 0;
    bool IsAutoSort = false;
    bool UseStarAssist = false;
  };
  // The live shown without an input or a saved state.
  static constexpr std::uint32_t kDefaultLiveId = 13000001;
  static MyInput DefaultInput() {
    MyInput input;
    input.LiveId = kDefaultLiveId;
    return input;
  }
  // Left for a pushed scene: the live described, the page shown and the edits, which the
  // member select shares.
  struct MySave {
    MyInput Input;
    int FocusTab = 0;
    Scenes::DeckEdit::DeckEditDataController DeckEditDataController;
  };
  static MyInput CreateInput(Tarsk::LIVE_TYPE liveType, std::uint32_t liveId, Tarsk::LIVE_LEVEL liveLevel,
                             std::uint32_t liveTypeValue, std::shared_ptr<const Tarsk::FriendData> guest,
                             std::uint32_t recommendId, bool isAutoSort, bool useStarAssist) {
    return {liveType, liveId, liveLevel, liveTypeValue, std::move(guest), recommendId, isAutoSort, useStarAssist};
  }

  Tarsk::SceneType SceneType() const override { return Tarsk::SceneType::DeckConfirmScene; }
  static DeckConfirmScene* Instance() { return ms_Instance.Get(); }

  void LoadScene(bool isForward, Action onComplete) override;
  void ReloadScene(bool isForward, Action onComplete) override { LoadScene(isForward, std::move(onComplete)); }
  void EnterScene(bool isForward, Action onComplete) override;
  void PostEnterScene(bool isForward, Action onComplete) override;
  void PreExitScene(bool isForward, Action onComplete) override;
  void ExitScene(bool isForward, Action onComplete) override;
  std::any CreateSceneSaveData() override;
  bool IsCachable() const override { return false; }

  const MyInput& Input() const { return m_Input; }
  Tarsk::Scenes::DeckConfirm::DeckConfirmController* Controller() const { return m_Controller.Get(); }
  // The live scene's input that a live start hands over.
  LiveScene::MyInput CreateLiveInput() const;
  Tarsk::MenuTween* ScreenTween() const { return m_MenuTween.Get(); }
  Tarsk::AudioRouteDetector* AudioRoute() const { return m_AudioRouteDetector.Get(); }

 protected:
  void DoAwake() override { ms_Instance = this; }
  void DoOnDestroy() override;

 private:
  void StartLive();
  // The device's back key: back to the guest selection, as the controller's guest button.
  void OnBackKey();
  std::shared_ptr<Tarsk::EventData> SceneEvent() const;
  void OpenLive(LiveScene::MyInput input);
  // The card at the centre of the stored deck of `deckSlot`; 0 without one.
  static std::uint32_t LeaderCardId(std::uint32_t deckSlot);

  static inline Engine::Ref<DeckConfirmScene> ms_Instance;
  Engine::Ref<Tarsk::MenuTween> m_MenuTween;
  Engine::Ref<Tarsk::Scenes::DeckConfirm::DeckConfirmController> m_Controller;
  Engine::Ref<Tarsk::AudioRouteDetector> m_AudioRouteDetector;
  MyInput m_Input;
  bool m_HasInput = false;
  std::shared_ptr<Tarsk::LiveData> m_Live;

 public:
  LUMEVA_COMPONENT_DECLARE(DeckConfirmScene);
};

}  // namespace Lumeva
