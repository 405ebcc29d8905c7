#pragma once
// DeckConfirmController: the deck confirmation before a live. It shows the player's decks one
// page per deck and edits them as the deck edit screen does (its controller is the base: the
// card icons with taps for the member select and holds for the card detail, position editing,
// the recommended deck, reset, main deck, name, unit detail), and adds what a live needs: the
// song and level, the guest with her centre skill and what it adds to the deck, the stamina,
// the boost of the live with its cost and the auto-play choice. The boost button opens the
// boost step dialog (LPBoostDialog, made on first use on the dialog layer) over the selection
// of the live (the event boost for an event live); its OK stores the step, saves the options
// and shows the new cost. The auto-play button and the boost display (what the live spends:
// the stamina step or the auto tickets, or the event stamina) open the boost grid, whose
// second row is the auto boosts: choosing one there turns auto play on, a live boost turns it
// off. The stamina step button opens the live boosts alone (the auto boosts while auto play
// is on). The navigation buttons of the auto-play button and the grid open the guide to
// boosts. The live button sends the changed decks, checks the live's deck conditions and the
// stamina, asks before spending a boost (when the player's options ask for it: the stamina
// boost's or the auto boost's question) or event stamina (unless the player chose not to be
// asked again during the event), and then calls the scene back (OnChangeSceneEnd), which
// starts the live; a "no" leaves the screen as it was. The input lock of the live button is
// released exactly once however that ends. The skip button plays no live: with the tickets
// chosen in the skip dialog it sends the changed decks and the skip, and the result screen
// follows alone; its lock, the loading indicator and the mission notices come back on every
// way out. The frame's enter and exit (and the button animators with them) hold input.
//
// The button beside the song's name opens the live's conditions and rules to read (the plain
// form of the condition dialog).
//
// An event-play live of an event that runs on event stamina (IsSpirit) shows and checks its
// cost in event stamina at the event boost; every other live costs LP, and a short stamina
// opens the stamina recovery.
//
// Each shown deck sets up the score gauge (the estimate of an all-PERFECT play with the deck's
// status without and with its bonuses, the guest's skill included, with the estimate as a
// number) and the event panel (the screen's event with the deck's cards, the characters of the
// event's bonus cards and the status the bonuses add; its detail button opens the total
// parameter detail with the deck's event bonuses). The event marker on the song is set up with
// the live.

#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "engine/templates/SceneTemplate.h"
#include "lumeva/deckconfirm/BoostButtons.h"
#include "lumeva/deckconfirm/DeckConfirmLiveTypeBonus.h"
#include "lumeva/deckconfirm/DeckConfirmPanels.h"
#include "lumeva/deckconfirm/DeckConfirmUseBoostDialog.h"
#include "lumeva/deckconfirm/LiveSkipDialog.h"
#include "lumeva/deckconfirm/StaminaConfirmDialogs.h"
#include "lumeva/deckconfirm/widgets/DeckConfirmLiveConditionDialog.h"
#include "lumeva/deckconfirm/widgets/DeckConfirmWidgets.h"
#include "lumeva/deckedit/DeckEditController.h"
#include "lumeva/shop/scene/StaminaBoostDialogs.h"
#include "system/Delegate.h"
#include "tarsk/data/model/CardData.h"
#include "tarsk/data/model/FriendData.h"
#include "tarsk/enums/CARD_TYPE.h"
#include "tarsk/enums/LIVE_LEVEL.h"
#include "tarsk/enums/LIVE_TYPE.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/dialog/ShortMessageDialog.h"
#include "tarsk/ui/dialog/SimpleCardDialog.h"
#include "tarsk/ui/icons/CardIcon.h"

namespace Tarsk {
class LiveData;
}

namespace Tarsk::Scenes::DeckConfirm {

class DeckConfirmController final : public Lumeva::Scenes::DeckEdit::DeckEditController {
 public:
  using DeckEditData = Lumeva::Scenes::DeckEdit::DeckEditData;
  using DeckEditDataController = Lumeva::Scenes::DeckEdit::DeckEditDataController;
  using CardPtr = Lumeva::Scenes::DeckEdit::CardPtr;
  static constexpr float kBoostRefreshSeconds = 1.0f;
  // The guide opened by the navigation buttons of auto play and of the boost grid.
  static constexpr const char* kBoostNavigationId = "Navigation_AutoBoost";

  System::Action<> OnChangeSceneEnd;
  System::Action<> OnBack;

  // The guest and her showcase card for the live's card type (none without a guest).
  void SetGuest(std::shared_ptr<const Tarsk::FriendData> guest, Tarsk::CARD_TYPE type);
  void Initialized(int focusDeckIndex, int mainDeckIndex, std::shared_ptr<const Tarsk::LiveData> liveData,
                   Tarsk::LIVE_TYPE liveType, std::uint32_t liveTypeValue, Tarsk::LIVE_LEVEL liveLevel,
                   std::shared_ptr<Tarsk::EventData> eventData, const DeckEditDataController* deckEditDataController,
                   std::uint32_t recommendId, bool useStarAssist);
  void Exit() { m_Refreshing = false; }

  // Paging by `d` pages (wrapping); selecting a page.
  void Page(int d) { AddFocusDeckIndex(d); }
  void SelectPage(int index) { SelectFocusDeckIndex(index); }
  // The boost cost on the boost button (nothing once the live is starting).
  void SetStaminaBoostUseNumText();
  // The live button: lock, then the live start, which releases it.
  void OnClickLive();
  // The live start: the changed decks, the conditions, the stamina; `onComplete` exactly once.
  void LiveStart(System::Action<> onComplete);
  // After a refused live start (the server's answer) the screen is usable again.
  void CancelLiveStart();
  // The options button: the options on their live tab.
  void OpenOptions();
  // The skip button and the skip dialog's OK with its ticket count.
  void OnClickSkip();
  void OnSkipOk(std::int32_t tickets);
  // The frame's entry (input held until it ends, the button animators let go at its notice)
  // and exit (held until it ends, then `onComplete`); all three animators start paused.
  void SetAnim();
  void EnterAnim();
  void ExitAnim(System::Action<> onComplete);
  bool IsExiting() const { return m_ExitLock != nullptr; }
  using DeckEditController::CurrentFocusDeckIndex;
  using DeckEditController::FrameAnimator;
  // The battery step after the entry: the live selection's step, which goes on at once.
  void BatteryCheck(System::Action<> onComplete) { onComplete.Call(); }
  // Opens the Bluetooth audio notice and calls back once when it closes, whatever its result
  // (at once when it cannot be opened). The scene's steps before the live (entry, battery,
  // tutorial) do not include it and a live starts with Bluetooth audio off, so no road of the
  // client opens it; it is kept for a screen that offers that audio mode.
  void OpenBluetoothNotificationDialog(System::Action<> onComplete);
  Tarsk::BluetoothNotificationDialog* BluetoothNotificationDialog() const { return m_BluetoothNotificationDialog.Get(); }

  std::int32_t UseStamina() const { return m_UseStaminaValue; }
  bool IsAutoPlay() const;
  bool IsLiveStart() const { return m_IsLiveStart; }
  bool IsClearLive() const;
  // An event-play live, after the first-run tutorial, of an event that runs on event stamina:
  // its cost and its check are in event stamina, its boost is the event boost.
  bool IsSpirit() const;
  DeckEditDataController& EditDataController() { return EditData(); }
  const CardPtr& GuestCard() const { return m_GuestCard; }
  Tarsk::ButtonEvent* LiveButton() const { return m_LiveButton.Get(); }
  Tarsk::ButtonEvent* GuestButton() const { return m_GuestButton.Get(); }
  Tarsk::ButtonEvent* OptionButton() const { return m_OptionButton.Get(); }
  Tarsk::TextMeshUI* GuestSkillName() const { return m_GuestSkillName.Get(); }
  Tarsk::TextMeshUI* GuestSkillInfo() const { return m_GuestSkillInfo.Get(); }
  Tarsk::CardIcon* GuestIcon();
  Lumeva::DeckConfirm::LpBoostButton* BoostButton() const { return m_UseBoostButton.Get(); }
  // The boost step dialog, none before the first use.
  Lumeva::LPBoostDialog* BoostDialog() const { return m_UseBoostDialog.Get(); }
  // The boost grid of live and auto boosts, opened by the auto-play button.
  Lumeva::DeckConfirm::DeckConfirmUseBoostDialog* AutoBoostDialog() const { return m_AutoBoostDialog.Get(); }
  Lumeva::DeckConfirm::DeckConfirmAutoPlayButton* AutoPlayButton() const { return m_AutoPlayButton.Get(); }
  Lumeva::DeckConfirm::DeckConfirmUseBoostButton* BoostUseButton() const { return m_BoostUseButton.Get(); }
  Lumeva::DeckConfirm::DeckConfirmStaminaBoostButton* StaminaBoostButton() const { return m_StaminaBoostButton.Get(); }
  Lumeva::DeckConfirm::StaminaBoostDialog* StaminaBoostDialog() const { return m_StaminaBoostDialog.Get(); }
  DeckConfirmStaminaConfirmDialog* StaminaConfirmDialog() const { return m_StaminaConfirmDialog.Get(); }
  Tarsk::EventStaminaConfirmDialog* EventStaminaConfirmDialog() const { return m_EventStaminaConfirmDialog.Get(); }
  Tarsk::TextMeshUI* StaminaText() const { return m_StaminaText.Get(); }
  Lumeva::DeckConfirm::LiveSkipButton* SkipButton() const { return m_SkipButton.Get(); }
  Lumeva::LiveSkipDialog* SkipDialog() const { return m_SkipDialog.Get(); }
  Lumeva::DeckConfirm::DeckConfirmLiveTypeBonus* LiveTypeBonus() const { return m_LiveTypeBonus.Get(); }
  Lumeva::DeckConfirm::DeckConfirmMusicStatus* MusicStatus() const { return m_MusicStatus.Get(); }
  Tarsk::DeckConfirmLiveConditionDialog* LiveConditionDialog() const { return m_LiveConditionDialog.Get(); }
  // The button beside the song's name: the live's conditions and rules to read.
  Tarsk::ButtonEvent* LiveConditionButton() const { return m_LiveConditionButton.Get(); }
  Tarsk::AnimatorPlayerLite* FooterButtonAnimator() const { return m_FooterButtonAnimator.Get(); }
  Lumeva::DeckConfirm::DeckConfirmScoreEstimationGauge* ScoreEstimationGauge() const { return m_ScoreEstimationGauge.Get(); }
  Tarsk::TextMeshUI* ScoreEstimationText() const { return m_ScoreEstimationText.Get(); }
  Lumeva::DeckConfirm::DeckConfirmEventBonus* EventBonus() const { return m_EventBonus.Get(); }
  Lumeva::DeckConfirm::DeckConfirmEventConsum* EventConsum() const { return m_EventConsum.Get(); }
  // The short messages shown, in order.
  const std::vector<std::string>& ShownMessages() const { return m_ShownMessages; }

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnEnterNotice() override;
  void SetupDeckStatus() override;
  void OnDeckSet(int deckIndex) override;
  void AdjustMemberSelectInput(Lumeva::Scenes::DeckEdit::DeckCharaSelectSceneInput& input) const override;
  std::any CardDetailInput(const CardPtr& card) const override;
  void OpenRecommend() override;
  void OpenTotalParam() override;
  bool ShowsPageChanges() const override { return !IsExiting(); }
  const Tarsk::LiveData* LayoutLive() const override { return m_LiveData.get(); }

 private:
  void RefreshStamina();
  void OpenBoostDialog();
  void OnBoostChosen(std::int32_t value);
  void OpenAutoBoostDialog();
  void OpenStaminaBoostDialog();
  // What the live spends, on the boost display and the stamina step button.
  void ShowBoostUse(bool spirit);
  // Asks before a live that spends a boost or event stamina, where the player wants to be
  // asked: `go` at once without a question, else on a yes; `release` (the live button's hold)
  // when a question opens.
  void ConfirmBoostUse(System::Action<> go, System::Action<> release);
  void OnBoostDecided(std::int32_t value, bool isAuto);
  // Stores a boost value into the selection of this live and saves the options when it changed.
  void StoreSelectedBoost(std::int32_t value);
  void ShowNavigationAndOptionBeforeLive(System::Action<> onComplete, System::Action<> onShowComplete);
  // The selection field of the live's boost (a process-wide setting).
  std::int32_t& BoostSelection() const;
  // Boost and skip buttons: the held skip tickets are counted here and checked again on OK.
  void SetUseBoostButton();
  void Skip(std::int32_t tickets);
  void OpenShortMessage(const std::string& text);
  void OpenLiveCondition();
  // The score gauge and the event panel of the shown deck.
  void SetupPanels(const std::vector<const Tarsk::CardData*>& cards);

  Engine::Ref<Lumeva::DeckConfirm::LpBoostButton> m_UseBoostButton;
  Engine::Ref<Lumeva::LPBoostDialog> m_UseBoostDialog;
  Engine::Ref<Lumeva::DeckConfirm::DeckConfirmUseBoostDialog> m_AutoBoostDialog;
  Engine::Ref<Lumeva::DeckConfirm::DeckConfirmAutoPlayButton> m_AutoPlayButton;
  Engine::Ref<Lumeva::DeckConfirm::DeckConfirmUseBoostButton> m_BoostUseButton;
  Engine::Ref<Lumeva::DeckConfirm::DeckConfirmStaminaBoostButton> m_StaminaBoostButton;
  Engine::Ref<Lumeva::DeckConfirm::StaminaBoostDialog> m_StaminaBoostDialog;
  Engine::Ref<Tarsk::EventStaminaConfirmDialog> m_EventStaminaConfirmDialog;
  Engine::Ref<DeckConfirmStaminaConfirmDialog> m_StaminaConfirmDialog;
  Engine::Ref<Tarsk::ButtonEvent> m_LiveButton;
  Engine::Ref<Tarsk::ButtonEvent> m_OptionButton;
  Engine::Ref<Tarsk::ButtonEvent> m_GuestButton;
  Engine::Ref<Tarsk::CardIcon> m_GuestIcon;
  Engine::Ref<Engine::SceneTemplate> m_GuestIconTemplate;
  Engine::Ref<Engine::Transform> m_GuestIconRoot;
  Engine::Ref<Tarsk::TextMeshUI> m_GuestSkillName;
  Engine::Ref<Tarsk::TextMeshUI> m_GuestSkillInfo;
  Engine::Ref<Lumeva::DeckConfirm::DeckConfirmMusicStatus> m_MusicStatus;
  Engine::Ref<Tarsk::DeckConfirmLiveConditionDialog> m_LiveConditionDialog;
  Engine::Ref<Tarsk::ButtonEvent> m_LiveConditionButton;
  Engine::Ref<Engine::SceneObject> m_StarAssistObj;
  Engine::Ref<Tarsk::TextMeshUI> m_StaminaText;
  Engine::Ref<Lumeva::DeckConfirm::LiveSkipButton> m_SkipButton;
  // The skip dialog's template, made on the first skip.
  std::string m_SkipDialogTemplate;
  Engine::Ref<Lumeva::DeckConfirm::DeckConfirmLiveTypeBonus> m_LiveTypeBonus;
  Engine::Ref<Tarsk::AnimatorPlayerLite> m_FooterButtonAnimator;
  Engine::Ref<Lumeva::DeckConfirm::DeckConfirmScoreEstimationGauge> m_ScoreEstimationGauge;
  Engine::Ref<Tarsk::TextMeshUI> m_ScoreEstimationText;
  Engine::Ref<Lumeva::DeckConfirm::DeckConfirmEventBonus> m_EventBonus;
  Engine::Ref<Lumeva::DeckConfirm::DeckConfirmEventConsum> m_EventConsum;
  Engine::Ref<Lumeva::LiveSkipDialog> m_SkipDialog;
  Engine::Ref<Tarsk::ShortMessageDialog> m_MessageDialog;
  std::vector<std::string> m_ShownMessages;
  std::int32_t m_SkipTicketAmount = 0;
  Tarsk::MstPtr<Tarsk::ItemMst> m_ConsumedTicket;
  Tarsk::InputManager::LockPtr m_ExitLock;
  Engine::Ref<Tarsk::BluetoothNotificationDialog> m_BluetoothNotificationDialog;

  std::shared_ptr<const Tarsk::LiveData> m_LiveData;
  Tarsk::LIVE_TYPE m_LiveType = Tarsk::LIVE_TYPE::FREE;
  Tarsk::LIVE_LEVEL m_LiveLevel = Tarsk::LIVE_LEVEL::NORMAL;
  std::uint32_t m_LiveTypeValue = 0;
  std::uint32_t m_RecommendId = 0;
  std::shared_ptr<const Tarsk::FriendData> m_Guest;
  CardPtr m_GuestCard;
  std::int32_t m_UseStaminaValue = 1;
  bool m_isStaminaLack = false;
  bool m_IsLiveStart = false;
  bool m_IsInitialized = false;
  bool m_Refreshing = false;
  float m_RefreshElapsed = 0.0f;
  bool m_Subscribed = false;
  bool m_ConfirmWired = false;
  std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);

 public:
  LUMEVA_COMPONENT_DECLARE(DeckConfirmController);
};

}  // namespace Tarsk::Scenes::DeckConfirm
