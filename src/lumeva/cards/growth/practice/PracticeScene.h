#pragma once
// The level practice and skill practice screens: one owned card, the practice items the player
// holds with a count each, what the choice brings (level, experience, stats or skill) and
// costs, the reinforcement request and the gauge count after it. The two screens differ only
// in the kind of practice (see PracticeRules.h); paging, the tab bar and the back button are
// those of the other card screens. Not built: the earlier practice row and its list (the
// three-button row before the one below), the practice result status layout (no behaviour), and
// the photo choice row with its list: no practice or training screen places any of them.
// The experience, card and button-text panels and the gauge animation controller of these
// screens are not components of their own: their set-up is the screen's (ShowPanel, Refresh,
// UpdateCard, ShowGauge below) and their rules are Growth::LevelPanel, SkillPanel and
// GaugeCount (PracticeRules.h), which the two screens share; the result panel is
// PracticeResultExpLayout (PracticePanels.h).

#include <any>
#include <array>
#include <string>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "lumeva/cards/CardScreenInputs.h"
#include "lumeva/cards/MemberNavigation.h"
#include "lumeva/cards/carddetail/CardDetailPanels.h"
#include "lumeva/cards/carddetail/MemoriaController.h"
#include "lumeva/cards/growth/GrowthSessions.h"
#include "lumeva/cards/growth/LongPressRepeat.h"
#include "lumeva/cards/growth/practice/PracticePanels.h"
#include "tarsk/scene/SceneBase.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/anim/AnimatorPlayer.h"
#include "tarsk/ui/anim/MenuTween.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/controls/ScrollBase.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/icons/RewardIcon.h"
#include "tarsk/ui/dialog/ShortMessageDialog.h"
#include "tarsk/ui/input/InputGesture.h"

namespace Lumeva::Scenes::SkillPractice {

// Ends a long-press repeat when the finger leaves the button (lifted or slid away).
class PracticeRepeatRelease : public Fenlow::FenlowBehaviour, public Engine::IPointerUpHandler, public Engine::IPointerExitHandler {
 public:
  System::Action<> OnRelease;
  void OnPointerUp(Engine::PointerEventData&) override { OnRelease.Call(); }
  void OnPointerExit(Engine::PointerEventData&) override { OnRelease.Call(); }

 protected:
  void OnDisable() override { OnRelease.Call(); }
  void OnDestroy() override { OnRelease = nullptr; }

 public:
  LUMEVA_COMPONENT_DECLARE(PracticeRepeatRelease);
};

// One practice item row of the item list: the item's icon and name, the count chosen, what is
// left over, and the four count buttons. The row template has no animation of its own, so the
// row pauses and resumes none.
class SkillPracticeTicketItem : public Tarsk::ScrollItemBase {
 public:
  System::Action<> OnMinusClick, OnPlusClick, OnMinUseClick, OnMaxUseClick, OnMinusLongTap, OnPlusLongTap, OnRelease;

  // A row set up without an item keeps the item it showed.
  void Setup(const Growth::PracticeItem* item, std::int64_t count, bool isMinusButtonActive, bool isPlusButtonActive);
  std::uint32_t TicketItemId() const { return m_TicketItemId; }
  Tarsk::ButtonEvent* Plus() const { return m_plusButton.Get(); }
  Tarsk::ButtonEvent* Minus() const { return m_minusButton.Get(); }
  Tarsk::ButtonEvent* MaxUse() const { return m_maxUseButton.Get(); }
  Tarsk::ButtonEvent* MinUse() const { return m_minUseButton.Get(); }
  Tarsk::TextMeshUI* CountText() const { return m_countText.Get(); }
  Tarsk::TextMeshUI* LeftText() const { return m_leftText.Get(); }
  Tarsk::TextMeshUI* NameText() const { return m_nameText.Get(); }
  Tarsk::RewardIcon* Icon() const { return m_icon.Get(); }
  Engine::SceneObject* Frame() const { return m_selectFrame.Get(); }

 protected:
  void Awake() override;
  // The row takes the width of the list it stands in.
  void Start() override;
  void OnDestroy() override;

 private:
  Engine::Ref<Tarsk::RewardIcon> m_icon;
  Engine::Ref<Tarsk::TextMeshUI> m_nameText, m_countText, m_leftText, m_valueText;
  Engine::Ref<Tarsk::ButtonEvent> m_minusButton, m_plusButton, m_minUseButton, m_maxUseButton;
  Engine::Ref<Engine::SceneObject> m_selectFrame;
  std::uint32_t m_TicketItemId = 0;

 public:
  LUMEVA_COMPONENT_DECLARE(SkillPracticeTicketItem);
};

// The item list: any number of held practice items in a fixed set of rows; the screen binds a
// row to its data index through the item-initialise callback.
class SkillPracticeTicketItemScroll : public Tarsk::ScrollBase<SkillPracticeTicketItem> {
 public:
  LUMEVA_COMPONENT_DECLARE(SkillPracticeTicketItemScroll);
};

}  // namespace Lumeva::Scenes::SkillPractice

namespace Lumeva {

class PracticeSceneBase : public Tarsk::SceneBase, public Tarsk::ISceneType {
 public:
  using MyInput = PracticeSceneInput;
  struct MySave {
    MemberListData MemberList;
    Tarsk::SceneType PrevTargetSceneType = Tarsk::SceneType::SizeOf;
  };

  Tarsk::SceneType SceneType() const override { return m_sceneType; }
  // The screen last entered (also one taken again from the scene cache).
  static PracticeSceneBase* Instance() { return ms_Instance.Get(); }

  void SetMainHeader() override;
  std::any CreateSceneSaveData() override { return MySave{MemberListData(m_CardData, m_MemberList.CardList()), m_prevTargetSceneType}; }
  void LoadScene(bool isForward, Action onComplete) override;
  void ReloadScene(bool isForward, Action onComplete) override;
  void EnterScene(bool isForward, Action onComplete) override;
  void PostEnterScene(bool isForward, Action onComplete) override;
  void PreExitScene(bool isForward, Action onComplete) override;
  void ExitScene(bool isForward, Action onComplete) override;

  void OnBack();
  // Pages the cards: the card animator carries the card out and the next one in (states 1 and
  // 2), the screen taking the new card at the animation's void notice; paging waits for the
  // animation's end. Without a card animator the new card is set up at once.
  void OnMove(bool next);
  void OnFlick(Engine::Vector2 delta);
  // The decide button: the confirmation, then the request.
  void OnDecide();
  void SendReinforce();
  void OnReset();
  void OnRecommend();
  void StopCoroutines() { m_repeat.Stop(); }

  // State for the screen's tests.
  Growth::PracticeSession& Session() { return m_session; }
  const CardPtr& CurrentCard() const { return m_CardData; }
  const MemberListData& CurrentMemberList() const { return m_CurrentMemberList; }
  // The row the list shows for data index `i`, none while it shows no row for it.
  Scenes::SkillPractice::SkillPracticeTicketItem* Row(std::size_t i) const;
  Scenes::SkillPractice::SkillPracticeTicketItemScroll* ItemList() const { return m_itemScroll.Get(); }
  Tarsk::ButtonEvent* DecideButton() const { return m_decideButton.Get(); }
  Tarsk::ButtonEvent* ResetButton() const { return m_resetButton.Get(); }
  Tarsk::ButtonEvent* RecommendButton() const { return m_recommendButton.Get(); }
  Tarsk::TextMeshUI* LevelText() const { return m_levelText.Get(); }
  Tarsk::TextMeshUI* CoinText() const { return m_coinText.Get(); }
  Tarsk::TextMeshUI* BalloonText() const { return m_balloonText.Get(); }
  Engine::SceneObject* Balloon() const { return m_balloon.Get(); }
  Engine::SceneObject* EmptyObject() const { return m_emptyObject.Get(); }
  Engine::SceneObject* GainRoot() const { return m_gainRoot.Get(); }
  Engine::SceneObject* MaxObject() const { return m_maxObject.Get(); }
  MemberCardPager* Pager() const { return m_pager.Get(); }
  MemberNavigation* Navigation() const { return m_navigation.Get(); }
  const std::vector<std::string>& ShownMessages() const { return m_ShownMessages; }
  Growth::LongPressRepeat& Repeat() { return m_repeat; }
  Scenes::CardDetail::CardDetailIconLayout* IconLayout() const { return m_iconLayout.Get(); }
  Scenes::Practice::PracticeResultExpLayout* ResultLayout() const { return m_resultLayout.Get(); }
  Tarsk::AnimatorPlayerLite* CardAnimator() const { return m_cardAnimator.Get(); }
  Tarsk::AnimatorPlayerLite* SideAnimator() const { return m_sideAnimator.Get(); }
  Tarsk::MenuTween* MenuTween() const { return m_MenuTween.Get(); }

 protected:
  PracticeSceneBase(Tarsk::SceneType type, Growth::PracticeKind kind) : m_sceneType(type), m_kind(kind), m_session(kind) {}
  void DoAwake() override { ms_Instance = this; }
  void DoOnDestroy() override;
  void Update() override;

 private:
  void UpdateCard(bool isForward);
  void ShowMemoria();
  void Refresh();
  void ShowPanel(const Growth::ExpPanelState& state, bool showGain);
  void ShowGauge();
  // The item list for the items now held: made anew when the previous list was empty or had
  // another length, else its rows are set up again.
  void SetPracticeItemList();
  void InitializeRow(Scenes::SkillPractice::SkillPracticeTicketItem* row);
  void BindRow(Scenes::SkillPractice::SkillPracticeTicketItem* row, std::size_t i);
  void ShowMessage(const std::string& text);
  void EndAnimation();
  // The main UI's background button over the screen while the gauge counts: a tap skips it.
  void SetBgButton(bool isActive);

  static inline Engine::Ref<PracticeSceneBase> ms_Instance;

  Tarsk::SceneType m_sceneType;
  Growth::PracticeKind m_kind;
  Growth::PracticeSession m_session;
  Growth::LongPressRepeat m_repeat;
  float m_expFullGaugeTime = 0.0f;  // 0: the kind's default

  Engine::Ref<Tarsk::MenuTween> m_MenuTween;
  Engine::Ref<MemberNavigation> m_navigation;
  Engine::Ref<MemberCardPager> m_pager;
  // The tab bar's entry: played from a screen outside the card screens, at its end at once
  // from one of them (where the bar stands in the same place).
  Engine::Ref<Tarsk::AnimatorPlayerLite> m_sideAnimator;
  // States: 1 to the next card, 2 to the previous card, 3 the arrival from a neighbouring
  // card screen.
  Engine::Ref<Tarsk::AnimatorPlayerLite> m_cardAnimator;
  Tarsk::InputManager::LockPtr m_MoveLock;
  Engine::Ref<Scenes::CardDetail::CardDetailIconLayout> m_iconLayout;
  Engine::Ref<MemoriaController> m_memoriaController;
  Engine::Ref<Scenes::Practice::PracticeResultExpLayout> m_resultLayout;
  Engine::Ref<Tarsk::TextMeshUI> m_titleText, m_levelText, m_maxLevelText, m_expText, m_remainText, m_skillNameText,
      m_skillDetailText, m_coinText, m_balloonText, m_emptyText, m_resetText, m_recommendText, m_decideText, m_expWordText;
  Engine::Ref<CardDetailExpProgress> m_gauge;
  Engine::Ref<Engine::SceneObject> m_maxObject, m_gainRoot, m_levelUpObject, m_balloon, m_emptyObject;
  std::vector<Engine::Ref<Tarsk::TextMeshUI>> m_paramNowTexts, m_paramNextTexts;
  Engine::Ref<Scenes::SkillPractice::SkillPracticeTicketItemScroll> m_itemScroll;
  // The rows the list has made so far.
  std::vector<Engine::Ref<Scenes::SkillPractice::SkillPracticeTicketItem>> m_TicketItemList;
  std::size_t m_ListCount = 0;
  Engine::Ref<Tarsk::ButtonEvent> m_resetButton, m_recommendButton, m_decideButton;
  bool m_BgButtonShown = false;
  // The flick areas of the screen (on the card); each flick pages.
  std::vector<Engine::Ref<Tarsk::InputGestureRect>> m_FlickList;

  CardPtr m_CardData;
  MemberListData m_MemberList{nullptr, std::nullopt};
  MemberListData m_CurrentMemberList{nullptr, std::nullopt};
  Tarsk::SceneType m_prevTargetSceneType = Tarsk::SceneType::SizeOf;
  Engine::Ref<Tarsk::ShortMessageDialog> m_ShortMessageDialog;
  std::vector<std::string> m_ShownMessages;

 public:
  LUMEVA_COMPONENT_DECLARE(PracticeSceneBase);
};

class PracticeScene : public PracticeSceneBase {
 public:
  PracticeScene() : PracticeSceneBase(Tarsk::SceneType::PracticeScene, Growth::PracticeKind::Level) {}
  static std::any CreateInput(const CardPtr& card, const std::optional<CardList>& list,
                              Tarsk::SceneType prevTargetSceneType = Tarsk::SceneType::SizeOf) {
    return MyInput::CreateInput(card, list, prevTargetSceneType);
  }
  LUMEVA_COMPONENT_DECLARE(PracticeScene);
};

class SkillPracticeScene : public PracticeSceneBase {
 public:
  SkillPracticeScene() : PracticeSceneBase(Tarsk::SceneType::SkillPracticeScene, Growth::PracticeKind::Skill) {}
  static std::any CreateInput(const CardPtr& card, const std::optional<CardList>& list,
                              Tarsk::SceneType prevTargetSceneType = Tarsk::SceneType::SizeOf) {
    return MyInput::CreateInput(card, list, prevTargetSceneType);
  }
  LUMEVA_COMPONENT_DECLARE(SkillPracticeScene);
};

}  // namespace Lumeva
