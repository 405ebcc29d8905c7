#pragma once
// DeckConfirmController: the deck confirmation before a live. It shows the player's decks one
// page per deck (members, status, the main-deck mark), the song and level, the stamina, the
// boost of the live with its cost and the auto-play choice. The live button sends the changed
// decks, checks the live's deck conditions and the stamina and then calls the scene back
// (OnChangeSceneEnd), which starts the live. The input lock of the live button is released
// exactly once however that ends.

#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "lumeva/deckconfirm/DeckConfirmUseBoostDialog.h"
#include "lumeva/deckconfirm/DeckConfirmWidgets.h"
#include "lumeva/deckconfirm/DeckEditDataController.h"
#include "system/Delegate.h"
#include "tarsk/data/model/CardData.h"
#include "tarsk/enums/LIVE_LEVEL.h"
#include "tarsk/enums/LIVE_TYPE.h"
#include "tarsk/enums/SceneType.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/controls/TextMeshUI.h"

namespace Tarsk {
class LiveData;
}

namespace Tarsk::Scenes::DeckConfirm {

class DeckConfirmController : public Fenlow::FenlowBehaviour {
 public:
  using DeckEditData = Lumeva::Scenes::DeckEdit::DeckEditData;
  using DeckEditDataController = Lumeva::Scenes::DeckEdit::DeckEditDataController;
  static constexpr float kBoostRefreshSeconds = 1.0f;

  System::Action<> OnChangeSceneEnd;
  System::Action<> OnBack;
  // Pushes a scene over the screen (the member select).
  System::Action<Tarsk::SceneType, std::any> OnSceneTransition;

  void Initialized(int focusDeckIndex, int mainDeckIndex, std::shared_ptr<const Tarsk::LiveData> liveData,
                   Tarsk::LIVE_TYPE liveType, std::uint32_t liveTypeValue, Tarsk::LIVE_LEVEL liveLevel,
                   const DeckEditDataController* deckEditDataController, std::uint32_t recommendId);
  // Sends the changed decks; exactly one of the two is called.
  void SendUpdateDeck(System::Action<> onComplete, System::Action<Tarsk::RESULT_CODE> onError);
  void Exit() { m_Refreshing = false; }

  // Paging by `d` pages (wrapping); selecting a page.
  void Page(int d);
  void SelectPage(int index);
  // Swaps two main positions of the shown deck (a card dropped on another).
  void SwapPositions(int left, int right);
  // The edit button: the member select for all nine positions of the shown deck.
  void OpenMemberSelect();
  // The boost cost on the boost button (nothing once the live is starting).
  void SetStaminaBoostUseNumText();
  // The live button: lock, then the live start, which releases it.
  void OnClickLive();
  // The live start: the changed decks, the conditions, the stamina; `onComplete` exactly once.
  void LiveStart(System::Action<> onComplete);
  // After a refused live start (the server's answer) the screen is usable again.
  void CancelLiveStart();

  int FocusTab() const { return m_CurrentFocusDeckIndex; }
  int MainDeckPage() const { return m_CurrentMainDeck; }
  std::uint32_t DeckSlotNo() const;
  std::int32_t UseStamina() const { return m_UseStaminaValue; }
  bool IsAutoPlay() const;
  bool IsEmptyDeck() const { return m_IsEmptyDeck; }
  bool IsLiveStart() const { return m_IsLiveStart; }
  bool IsClearLive() const;
  DeckEditDataController& EditDataController() { return m_DeckEditDataController; }
  Tarsk::ButtonEvent* LiveButton() const { return m_LiveButton.Get(); }
  Tarsk::ButtonEvent* LeftArrow() const { return m_LeftArrowButton.Get(); }
  Tarsk::ButtonEvent* RightArrow() const { return m_RightArrowButton.Get(); }
  Lumeva::DeckConfirm::LpBoostButton* BoostButton() const { return m_UseBoostButton.Get(); }
  Lumeva::DeckConfirm::DeckConfirmUseBoostDialog* BoostDialog() const { return m_UseBoostDialog.Get(); }
  Lumeva::DeckConfirm::DeckConfirmAutoPlayButton* AutoPlayButton() const { return m_AutoPlayButton.Get(); }
  Lumeva::DeckConfirm::DeckConfirmPageMarker* PageMarker() const { return m_PageMarker.Get(); }
  Lumeva::DeckConfirm::DeckConfirmDeckStatus* DeckStatus() const { return m_DeckStatus.Get(); }
  Engine::SceneObject* LiveStartWarning() const { return m_LiveStartWarningObj.Get(); }
  Tarsk::TextMeshUI* StaminaText() const { return m_StaminaText.Get(); }
  Tarsk::TextMeshUI* DeckNameText() const { return m_DeckNameText.Get(); }

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void UpdateDeck(int index);
  void SetDeck(int index);
  void SetMainDeck();
  void RefreshStamina();
  void OpenBoostDialog();
  void OnBoostDecided(std::int32_t value, bool isAuto);
  void ShowNavigationAndOptionBeforeLive(System::Action<> onComplete, System::Action<> onShowComplete);
  std::int32_t SelectedBoost() const;

  Engine::Ref<Lumeva::DeckConfirm::DeckConfirmPageMarker> m_PageMarker;
  Engine::Ref<Lumeva::DeckConfirm::LpBoostButton> m_UseBoostButton;
  Engine::Ref<Lumeva::DeckConfirm::DeckConfirmUseBoostDialog> m_UseBoostDialog;
  Engine::Ref<Lumeva::DeckConfirm::DeckConfirmAutoPlayButton> m_AutoPlayButton;
  Engine::Ref<Tarsk::ButtonEvent> m_LiveButton;
  Engine::Ref<Tarsk::ButtonEvent> m_LeftArrowButton;
  Engine::Ref<Tarsk::ButtonEvent> m_RightArrowButton;
  Engine::Ref<Tarsk::ButtonEvent> m_GuestButton;
  Engine::Ref<Tarsk::ButtonEvent> m_EditButton;
  Engine::Ref<Lumeva::DeckConfirm::DeckConfirmDeckStatus> m_DeckStatus;
  Engine::Ref<Lumeva::DeckConfirm::DeckConfirmMusicStatus> m_MusicStatus;
  Engine::Ref<Engine::SceneObject> m_LiveStartWarningObj;
  Engine::Ref<Engine::SceneObject> m_MaindeckObj;
  Engine::Ref<Tarsk::TextMeshUI> m_DeckNameText;
  Engine::Ref<Tarsk::TextMeshUI> m_StaminaText;

  std::shared_ptr<const Tarsk::LiveData> m_LiveData;
  Tarsk::LIVE_TYPE m_LiveType = Tarsk::LIVE_TYPE::FREE;
  Tarsk::LIVE_LEVEL m_LiveLevel = Tarsk::LIVE_LEVEL::NORMAL;
  std::uint32_t m_LiveTypeValue = 0;
  std::uint32_t m_RecommendId = 0;
  std::vector<std::shared_ptr<Tarsk::CardData>> m_DeckCardDataList;
  int m_CurrentMainDeck = 0;
  int m_CurrentFocusDeckIndex = 0;
  bool m_IsEmptyDeck = false;
  DeckEditDataController m_DeckEditDataController;
  DeckEditData* m_CurrentDeckEditData = nullptr;
  std::int32_t m_UseStaminaValue = 1;
  bool m_isStaminaLack = false;
  bool m_IsLiveStart = false;
  bool m_IsInitialized = false;
  bool m_Refreshing = false;
  float m_RefreshElapsed = 0.0f;
  bool m_Subscribed = false;
  std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);

 public:
  LUMEVA_COMPONENT_DECLARE(DeckConfirmController);
};

}  // namespace Tarsk::Scenes::DeckConfirm
