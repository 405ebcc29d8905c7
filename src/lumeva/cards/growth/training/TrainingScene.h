#pragma once
// The training screen: one owned card before and after its next evolve step, the materials and
// coins the step needs with the setting dialog for each group of interchangeable materials, the
// evolve request, the evolution effect and the result dialog, which leads on to level practice.
//
// The before/after panel, the material setting dialog and the result dialog are parts of this
// screen's template, not components or dialogs of their own: they exist only on this screen
// and share its state (the pair of the step, the chosen materials, the card), so the screen
// fills them itself. The setting and the result are overlays (`m_settingRoot`, `m_resultRoot`)
// that behave as dialogs: each takes the back key while it is open (the setting with the
// result of its last button, the result going on to level practice as its button does). The
// result shows the evolved card in the large card view, as the panel does, where a card icon
// with its level would say the same.

#include <any>
#include <optional>
#include <string>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "engine/ui/Image.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "lumeva/cards/CardScreenInputs.h"
#include "lumeva/cards/MemberNavigation.h"
#include "lumeva/cards/carddetail/CardDetailOverlays.h"
#include "lumeva/cards/carddetail/CardDetailPanels.h"
#include "fenlow/tasks/TaskSequence.h"
#include "lumeva/cards/carddetail/MemoriaController.h"
#include "lumeva/cards/growth/GrowthSessions.h"
#include "lumeva/cards/growth/LongPressRepeat.h"
#include "lumeva/cards/growth/training/TrainingPanels.h"
#include "tarsk/scene/SceneBase.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/anim/AnimatorPlayer.h"
#include "tarsk/ui/anim/MenuTween.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/controls/ScrollBase.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/dialog/ShortMessageDialog.h"
#include "tarsk/ui/input/InputGesture.h"

namespace Lumeva::Training {

// One row of the material setting dialog's list: an item with its icon, the amount chosen and
// what is left of the amount held, and the four count buttons.
class TrainingSettingItem : public Tarsk::ScrollItemBase {
 public:
  System::Action<> OnMinusClick, OnPlusClick, OnMinUseClick, OnMaxUseClick, OnMinusLongTap, OnPlusLongTap, OnRelease;
  // Without a copy only the chosen text is cleared.
  void Setup(const TrainingItemData* item, bool isMinusButtonActive, bool isPlusButtonActive);
  const TrainingItemData* ItemData() const { return m_ItemData ? &*m_ItemData : nullptr; }
  std::uint32_t ItemId() const { return m_ItemData ? m_ItemData->ItemId() : 0; }
  Tarsk::RewardIcon* Icon() const { return m_rewardIcon.Get(); }
  Tarsk::TextMeshUI* NameText() const { return m_itemNameText.Get(); }
  Tarsk::TextMeshUI* UseText() const { return m_useNumText.Get(); }
  Tarsk::TextMeshUI* HavingText() const { return m_havingItemNum.Get(); }
  Engine::SceneObject* Frame() const { return m_selectFrameObject.Get(); }
  Tarsk::ButtonEvent* Plus() const { return m_plusbutton.Get(); }
  Tarsk::ButtonEvent* Minus() const { return m_minusButton.Get(); }
  Tarsk::ButtonEvent* MaxUse() const { return m_maxUsebutton.Get(); }
  Tarsk::ButtonEvent* MinUse() const { return m_minUsebutton.Get(); }

 protected:
  void Awake() override;
  // The row takes the width of the list it stands in.
  void Start() override;
  void OnDestroy() override;

 private:
  Engine::Ref<Tarsk::RewardIcon> m_rewardIcon;
  Engine::Ref<Tarsk::TextMeshUI> m_itemNameText, m_useNumText, m_havingItemNum;
  Engine::Ref<Engine::SceneObject> m_selectFrameObject;
  Engine::Ref<Tarsk::ButtonEvent> m_minusButton, m_plusbutton, m_maxUsebutton, m_minUsebutton;
  std::optional<TrainingItemData> m_ItemData;  // a copy of the working copy shown

 public:
  LUMEVA_COMPONENT_DECLARE(TrainingSettingItem);
};

// The setting dialog's list: any number of candidate items in a few rows, each bound to its
// working copy by index as it comes into view.
class TrainingSettingItemScroll : public Tarsk::ScrollBase<TrainingSettingItem> {
 public:
  LUMEVA_COMPONENT_DECLARE(TrainingSettingItemScroll);
};

}  // namespace Lumeva::Training

namespace Lumeva {

// The evolution performance: the gacha's card reveal in its awakening mode for the card one
// evolve step up, over the effect's backdrop. A card with its evolved spoken line flashes white
// (the background movie pushed aside); a first evolution prepares and plays the evolution's
// movies, the white lifting when a movie starts; the earlier awakening marks stand and the
// newest plays, and the reveal ends by itself (taps hurry it). The reveal's movie player and
// its three card flips come from the reveal's own template through the gacha's installed
// replay (CardRevealReplay), placed over this object while it plays, so the reveal is the one
// the gacha draws. A performance whose white no movie lifted (a later evolution) lifts it at
// its end, and the pushed movie comes back once. The completion runs exactly once, at once for
// no card.
class TrainingEffectControll : public Fenlow::FenlowBehaviour {
 public:
  void Initialize();
  void Open(const CardPtr& card, System::Action<> onComplete);
  bool IsPlaying() const { return m_Playing; }
  bool ValidMovie() const { return m_ValidMovie; }
  bool FirstEvolve() const { return m_FirstEvolve; }
  std::int32_t EffectIndex() const { return m_EffectIndex; }

 protected:
  void OnDestroy() override;

 private:
  // `report`: the completion is called (not when the screen goes).
  void Finish(bool report);

  Engine::Ref<Engine::SceneObject> m_EffectBgObject;

  std::shared_ptr<ICardEvolveReveal> m_Reveal;
  std::shared_ptr<Fenlow::StepTask> m_Steps;
  bool m_Playing = false;
  bool m_ValidMovie = false;
  bool m_FirstEvolve = false;
  bool m_MoviePushed = false;
  bool m_White = false;
  std::int32_t m_EffectIndex = 0;
  System::Action<> m_OnComplete;

 public:
  LUMEVA_COMPONENT_DECLARE(TrainingEffectControll);
};

class TrainingScene : public Tarsk::SceneBase, public Tarsk::ISceneType {
 public:
  using MyInput = TrainingSceneInput;
  struct MySave {
    Tarsk::SceneType PrevSceneType = Tarsk::SceneType::SizeOf;
    MemberListData MemberList;
    Tarsk::SceneType PrevTargetSceneType = Tarsk::SceneType::SizeOf;
  };
  static std::any CreateInput(Tarsk::SceneType prevSceneType, const CardPtr& card, const std::optional<CardList>& list,
                              Tarsk::SceneType prevTargetSceneType = Tarsk::SceneType::SizeOf) {
    return MyInput::CreateInput(prevSceneType, card, list, prevTargetSceneType);
  }

  Tarsk::SceneType SceneType() const override { return Tarsk::SceneType::TrainingScene; }
  static TrainingScene* Instance() { return ms_Instance.Get(); }

  void SetMainHeader() override;
  std::any CreateSceneSaveData() override {
    return MySave{m_PrevSceneType, MemberListData(m_CardData, m_MemberList.CardList()), m_prevTargetSceneType};
  }
  void LoadScene(bool isForward, Action onComplete) override;
  void ReloadScene(bool isForward, Action onComplete) override;
  void EnterScene(bool isForward, Action onComplete) override;
  void PostEnterScene(bool isForward, Action onComplete) override;
  void PreExitScene(bool isForward, Action onComplete) override;
  void ExitScene(bool isForward, Action onComplete) override;

  void OnBack();
  // Pages the cards: the main animator carries the pair out and the next one in (states 1 and
  // 2), the screen taking the new card at the animation's void notice; paging waits for the
  // animation's end. Without a main animator the new card is set up at once.
  void OnMove(bool next);
  // A flick on a flick area: sideways (at least as far as up or down) it pages, to the left to
  // the next card.
  void OnFlick(Engine::Vector2 delta);
  // A tap (or long press) on the card before or after the step: its card detail over this screen.
  void OnClickCard(bool after);
  void OnClickEvolve();
  void SendCardEvolve();
  // The setting for the `box`-th selectable requirement; the list starts at its top.
  void OpenSettingDialog(std::size_t box);
  // The setting dialog's buttons: OK (keeps the edit), reset (all 0, stays open), escape.
  void CloseSetting(bool keep);
  void ResetSetting();
  void CloseResult();
  // The result dialog for an evolved card: its maximum level before and after the step.
  void OpenResult(const CardPtr& card);

  // State for the screen's tests.
  Growth::TrainingSession& Session() { return m_session; }
  Training::MaterialSetting& Setting() { return m_setting; }
  const CardPtr& CurrentCard() const { return m_CardData; }
  const MemberListData& CurrentMemberList() const { return m_CurrentMemberList; }
  Tarsk::ButtonEvent* EvolveButton() const { return m_evolveButton.Get(); }
  Tarsk::ButtonEvent* SettingOkButton() const { return m_settingOkButton.Get(); }
  Tarsk::ButtonEvent* FixIconButton(std::size_t i) const {
    auto* row = FixRow(i);
    return row && row->NeedItem() ? row->NeedItem()->IconButton() : nullptr;
  }
  Tarsk::ButtonEvent* SettingResetButton() const { return m_settingResetButton.Get(); }
  Tarsk::ButtonEvent* SettingCloseButton() const { return m_settingCloseButton.Get(); }
  Tarsk::ButtonEvent* SelectButton(std::size_t i) const { return SelectItem(i) ? SelectItem(i)->Button() : nullptr; }
  Tarsk::ButtonEvent* BeforeCardButton() const { return m_beforeCardButton.Get(); }
  Tarsk::ButtonEvent* AfterCardButton() const { return m_afterCardButton.Get(); }
  Tarsk::TextMeshUI* BalloonText() const { return m_balloonText.Get(); }
  Engine::SceneObject* Balloon() const { return m_balloon.Get(); }
  Engine::SceneObject* SettingRoot() const { return m_settingRoot.Get(); }
  Engine::SceneObject* ResultRoot() const { return m_resultRoot.Get(); }
  TrainingEffectControll* Effect() const { return m_effect.Get(); }
  Training::TrainingItemLayout* ItemLayout() const { return m_itemLayout.Get(); }
  // The fixed row or box made `i`-th (none when not made yet).
  Scenes::Training::TrainingCharaScrollItem* FixRow(std::size_t i) const {
    return m_itemLayout && i < m_itemLayout->Rows().size() ? m_itemLayout->Rows()[i].Get() : nullptr;
  }
  Training::TrainingSelectItem* SelectItem(std::size_t i) const {
    return m_itemLayout && i < m_itemLayout->Boxes().size() ? m_itemLayout->Boxes()[i].Get() : nullptr;
  }
  Engine::SceneObject* SelectBox(std::size_t i) const { return SelectItem(i) ? SelectItem(i)->sceneObject() : nullptr; }
  Tarsk::TextMeshUI* SelectBoxAmount(std::size_t i) const { return SelectItem(i) ? SelectItem(i)->SelectAmountText() : nullptr; }
  // The setting list's row shown for candidate `i` (none while it is out of view or not built).
  Training::TrainingSettingItem* SettingRow(std::size_t i) const;
  Training::TrainingSettingItemScroll* SettingScroll() const { return m_settingScroll.Get(); }
  Tarsk::TextMeshUI* ResultAfterText() const { return m_resultAfterText.Get(); }
  Tarsk::TextMeshUI* ResultBeforeText() const { return m_resultBeforeText.Get(); }
  MemberCardPager* Pager() const { return m_pager.Get(); }
  MemberNavigation* Navigation() const { return m_navigation.Get(); }
  Tarsk::AnimatorPlayerLite* MainAnimator() const { return m_mainAnimator.Get(); }
  Tarsk::AnimatorPlayerLite* SideAnimator() const { return m_sideAnimator.Get(); }
  Tarsk::MenuTween* MenuTween() const { return m_MenuTween.Get(); }
  const std::vector<Engine::Ref<Tarsk::InputGestureRect>>& FlickAreas() const { return m_FlickList; }
  Scenes::CardDetail::BigCardIconLayout* BeforeCard() const { return m_beforeCard.Get(); }
  Scenes::CardDetail::BigCardIconLayout* AfterCard() const { return m_afterCard.Get(); }
  Scenes::CardDetail::CardDetailCardInfoLayout* CardInfo() const { return m_cardInfoLayout.Get(); }
  const std::vector<std::string>& ShownMessages() const { return m_ShownMessages; }

 protected:
  void DoAwake() override { ms_Instance = this; }
  void DoOnDestroy() override;
  void Update() override;

 private:
  void UpdateCard(bool isForward);
  void ShowMaterials();
  void ShowSetting();
  void InitializeSettingRow(Training::TrainingSettingItem* row);
  void SetEvolveButton();
  void ShowMessage(const std::string& text);

  static inline Engine::Ref<TrainingScene> ms_Instance;

  Growth::TrainingSession m_session;
  // The material setting overlay: its working copies of the candidates of requirement
  // `m_settingIndex`, taken by the session on OK (and by the back key after a reset), dropped by
  // the close button. Its texts and list are the screen's `m_setting*` parts.
  Training::MaterialSetting m_setting;
  std::size_t m_settingIndex = 0;
  // Reset pressed since the setting opened: the back key then keeps the (all-zero) choice.
  bool m_settingResetPressed = false;
  // The back key's action while an overlay is open: pushed once when it opens, popped when it
  // closes or the screen goes.
  class OverlayBackKey {
   public:
    void Push(System::Action<> action);
    void Release();

   private:
    System::Action<> m_Action;
    bool m_Pushed = false;
  };
  OverlayBackKey m_settingBackKey;  // closes the setting only
  OverlayBackKey m_resultBackKey;   // closes the result on to level practice
  void HideResult();
  Growth::LongPressRepeat m_repeat;
  bool m_isEvolving = false;

  Engine::Ref<Tarsk::MenuTween> m_MenuTween;
  Engine::Ref<MemberNavigation> m_navigation;
  Engine::Ref<MemberCardPager> m_pager;
  // States: 0 idle, 1 to the next card, 2 to the previous card, 3 the arrival from a
  // neighbouring card screen (or back).
  Engine::Ref<Tarsk::AnimatorPlayerLite> m_mainAnimator;
  // The tab bar's entry: played from a screen outside the card screens, at its end at once
  // from one of them (where the bar stands in the same place).
  Engine::Ref<Tarsk::AnimatorPlayerLite> m_sideAnimator;
  // The flick areas under the main animator; each flick pages.
  std::vector<Engine::Ref<Tarsk::InputGestureRect>> m_FlickList;
  Tarsk::InputManager::LockPtr m_MoveLock;
  Engine::Ref<Scenes::CardDetail::BigCardIconLayout> m_beforeCard, m_afterCard;
  Engine::Ref<Tarsk::ButtonEvent> m_beforeCardButton, m_afterCardButton;
  Engine::Ref<Training::TrainingItemLayout> m_itemLayout;
  Engine::Ref<Training::TrainingSettingItemScroll> m_settingScroll;
  Engine::Ref<MemoriaController> m_memoriaController;
  Engine::Ref<Scenes::CardDetail::CardDetailCardInfoLayout> m_cardInfoLayout;
  Engine::Ref<Tarsk::TextMeshUI> m_beforeMaxLevelText, m_afterMaxLevelText, m_coinText, m_balloonText, m_settingTitleText,
      m_settingNeedText, m_settingSelectText, m_resultTitleText, m_resultMessageText, m_resultCardNameText, m_resultMemberNameText,
      m_resultBeforeText, m_resultAfterText;
  std::vector<Engine::Ref<Tarsk::TextMeshUI>> m_beforeParams, m_afterParams;
  Engine::Ref<Engine::SceneObject> m_balloon, m_evolveEffect, m_settingRoot, m_resultRoot, m_maxEvolved;
  Engine::Ref<Tarsk::ButtonEvent> m_evolveButton, m_settingOkButton, m_settingResetButton, m_settingCloseButton, m_resultCloseButton;
  Engine::Ref<TrainingEffectControll> m_effect;
  Engine::Ref<Scenes::CardDetail::BigCardIconLayout> m_resultCard;

  CardPtr m_CardData;
  MemberListData m_MemberList{nullptr, std::nullopt};
  MemberListData m_CurrentMemberList{nullptr, std::nullopt};
  Tarsk::SceneType m_PrevSceneType = Tarsk::SceneType::HomeScene;
  Tarsk::SceneType m_prevTargetSceneType = Tarsk::SceneType::SizeOf;
  Engine::Ref<Tarsk::ShortMessageDialog> m_ShortMessageDialog;
  std::vector<std::string> m_ShownMessages;

 public:
  LUMEVA_COMPONENT_DECLARE(TrainingScene);
};

}  // namespace Lumeva
