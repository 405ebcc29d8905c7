#pragma once
// DeckCharaSelectScene: the deck member select. In single-select the player picks the card of
// one position (a card already elsewhere in the deck changes places with it); in multi-select
// nine cards in order, the first becoming the centre. The list is sorted and filtered by the
// member sort controller, the deck's own cards first. Deciding writes the deck's shared edit
// record and pops; the opener sends it when it is left.

#include <any>
#include <cstdint>
#include <memory>
#include <unordered_set>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "engine/templates/SceneTemplate.h"
#include "lumeva/cards/MemberSortController.h"
#include "lumeva/cards/memberlist/MemberSortMenu.h"
#include "lumeva/deckconfirm/widgets/DeckEditDataController.h"
#include "tarsk/enums/EVENT_TYPE.h"
#include "tarsk/scene/SceneBase.h"
#include "tarsk/ui/anim/AnimatorPlayer.h"
#include "tarsk/ui/anim/MenuTween.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/controls/ScrollBase.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/icons/CardIcon.h"

namespace Lumeva::Scenes::DeckCharaSelect {

using CardPtr = Lumeva::CardPtr;

class DeckCharaSelectCardIcon : public Tarsk::ScrollItemBase {
 public:
  System::Action<> OnClick;
  System::Action<> OnLongPress;

  void Setup(const CardPtr& cardData, const std::string& paramText, Tarsk::CardIcon::ParamType paramType, bool isNew,
             bool isDeck, bool isSelected, bool isCantSelect, const Tarsk::EventData* eventData, bool applyBonus);
  void SetSelectedObject(bool isSelected);
  // The choice-order badge: shown for pos > 0; the centre look for the first.
  void SetPosition(int pos, bool isCenter);
  void ClearPosition() { SetPosition(0, false); }
  bool IsSelected() const;
  const CardPtr& CardData() const { return m_CardData; }
  Tarsk::TextMeshUI* PositionText() const { return m_deckPositionText.Get(); }
  Engine::SceneObject* CenterMark() const { return m_centerImage.Get(); }
  Tarsk::ButtonEvent* Button() const { return m_buttonEvent.Get(); }
  // The event bonus mark of an event type (by its value), null where the item has none.
  Engine::SceneObject* BonusIcon(Tarsk::EVENT_TYPE type) const;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  Tarsk::CardIcon* CardIcon();
  Engine::Ref<Tarsk::CardIcon> m_cardIcon;
  Engine::Ref<Engine::SceneTemplate> m_cardIconTemplate;
  Engine::Ref<Engine::SceneObject> m_newIconImage;
  Engine::Ref<Engine::SceneObject> m_deckIconImage;
  Engine::Ref<Tarsk::ButtonEvent> m_buttonEvent;
  Engine::Ref<Engine::SceneObject> m_selectedObject;
  Engine::Ref<Engine::SceneObject> m_grayObject;
  // One event bonus mark per event type, indexed by the type's value.
  std::vector<Engine::Ref<Engine::SceneObject>> m_BonusIcons;
  Engine::Ref<Engine::SceneObject> m_deckPositionObject;
  Engine::Ref<Engine::SceneObject> m_deckPositionCenter;
  Engine::Ref<Tarsk::TextMeshUI> m_deckPositionText;
  Engine::Ref<Engine::SceneObject> m_centerImage;
  CardPtr m_CardData;
  bool m_CantSelect = false;

 public:
  LUMEVA_COMPONENT_DECLARE(DeckCharaSelectCardIcon);
};

class DeckCharaSelectScroll : public Tarsk::ScrollBase<DeckCharaSelectCardIcon> {
 public:
  using CardAction = System::Action<CardPtr>;
  static constexpr std::size_t kMaxChosen = 9;

  void Create(const std::vector<CardPtr>& cardDataList, MemberSortController* memberSortController, std::uint64_t currentCardUniqId,
              bool isMainDeck, bool isMainCard, std::unordered_set<std::uint64_t> mainCardIds,
              std::unordered_set<std::uint64_t> deckCardIds, const std::vector<std::uint64_t>* selectCardIds,
              const std::vector<std::shared_ptr<Tarsk::CardData>>& deckCardDataList, int currentCardPos,
              const Tarsk::EventData* eventData, bool applyBonus, std::uint32_t eventLiveId, bool isMultiSelect, CardAction onClick,
              CardAction onLongPress, Action onComplete);
  void Reset() { m_deckMemberList.clear(); }
  // The tap on the card at data index i (what an item's button does).
  void Tap(int index);
  const std::vector<std::uint64_t>& Chosen() const { return m_deckMemberList; }
  std::uint64_t CurrentCardUniqId() const { return m_CurrentCardUniqId; }
  DeckCharaSelectCardIcon* ShownItem(int index);

 private:
  void SetupItem(DeckCharaSelectCardIcon* item);
  void Renumber();

  float m_CellWidth = 0;
  std::vector<CardPtr> m_Cards;
  Engine::Ref<MemberSortController> m_Controller;
  std::uint64_t m_CurrentCardUniqId = 0;
  bool m_MultiMode = false, m_IsMainDeck = false, m_IsMainCard = false, m_ApplyBonus = false;
  std::unordered_set<std::uint64_t> m_MainIds, m_DeckIds;
  std::vector<std::uint64_t> m_deckMemberList;
  std::vector<std::shared_ptr<Tarsk::CardData>> m_DeckCards;
  int m_CurrentCardPos = 0;
  const Tarsk::EventData* m_EventData = nullptr;
  std::uint32_t m_EventLiveId = 0;
  CardAction m_OnClick, m_OnLongPress;

 public:
  LUMEVA_COMPONENT_DECLARE(DeckCharaSelectScroll);
};

}  // namespace Lumeva::Scenes::DeckCharaSelect

namespace Lumeva {

class DeckCharaSelectScene : public Tarsk::SceneBase, public Tarsk::ISceneType {
 public:
  using MyInput = Scenes::DeckEdit::DeckCharaSelectSceneInput;
  using CardPtr = Scenes::DeckCharaSelect::CardPtr;
  // Position p takes the card chosen as number kRegistOrder[p] + 1.
  static constexpr int kRegistOrder[9] = {7, 5, 3, 1, 0, 2, 4, 6, 8};
  // An opener's receiver of the bonus switch (whether event bonuses are shown); this screen
  // keeps the switch hidden and clears the slot when it exits.
  static inline System::Action<bool> OnSwichEvent;

  struct MySave {
    MyInput Input;
    CardPtr AfterCardData;
    float VerticalNormalizedPosition = 1.0f;
    std::vector<std::uint64_t> DeckMemberIdList;
  };

  static MyInput CreateInputData(std::shared_ptr<Tarsk::CardData> cardData, Scenes::DeckEdit::DeckEditDataController::DataPtr currentDeckEditData,
                                 std::vector<std::shared_ptr<Tarsk::CardData>> deckCardDataList, int currentCardPos, int currentDeckIndex,
                                 bool adaptsEventBuff, std::shared_ptr<Tarsk::EventData> eventData, std::uint32_t eventLiveId,
                                 bool showEventBonus, bool multiMode);

  Tarsk::SceneType SceneType() const override { return Tarsk::SceneType::DeckCharaSelectScene; }
  static DeckCharaSelectScene* Instance() { return ms_Instance.Get(); }

  void LoadScene(bool isForward, Action onComplete) override;
  void ReloadScene(bool isForward, Action onComplete) override;
  void EnterScene(bool isForward, Action onComplete) override;
  void PostEnterScene(bool isForward, Action onComplete) override;
  void PreExitScene(bool isForward, Action onComplete) override;
  void ExitScene(bool isForward, Action onComplete) override;
  std::any CreateSceneSaveData() override;
  void SetMainHeader() override;
  bool IsCachable() const override { return false; }

  void OnChoose(const CardPtr& card);
  void OnCardDetail(const CardPtr& card);
  void ChangeDeck();
  void SetCharaList();

  const CardList& ShownCards() const { return m_sortCardDataList; }
  const std::vector<std::uint64_t>& DeckMemberIds() const { return m_deckMemberIdList; }
  bool IsDecideEnabled() const { return m_DecideEnabled; }
  Scenes::DeckCharaSelect::DeckCharaSelectScroll* Scroll() const { return m_deckCharaSelectScroll.Get(); }
  MemberSortController* SortController() const { return m_memberSortController.Get(); }
  MemberSortMenu* SortMenu() const { return m_memberSortMenu.Get(); }
  Tarsk::AnimatorPlayerLite* Animator() const { return m_AnimatorPlayer.Get(); }
  Tarsk::ButtonEvent* DecideButton() const { return m_decideButtonEvent.Get(); }

 protected:
  void DoAwake() override { ms_Instance = this; }
  void DoOnDestroy() override;

 private:
  void BindControls();
  void ResetDeck();
  void SetDecideButton();
  void ChangeDeckMulti();
  void ChangeDeckSingle();
  void ChangeDeckData();
  // The exit's keeping: the listed cards marked viewed (unless a card detail was opened since
  // the load), the bonus switch's receiver cleared.
  void FinishExit();

  static inline Engine::Ref<DeckCharaSelectScene> ms_Instance;
  Engine::Ref<Tarsk::MenuTween> m_MenuTween;
  Engine::Ref<Scenes::DeckCharaSelect::DeckCharaSelectScroll> m_deckCharaSelectScroll;
  Engine::Ref<MemberSortController> m_memberSortController;
  Engine::Ref<Tarsk::ButtonEvent> m_decideButtonEvent;
  Engine::Ref<Tarsk::ButtonEvent> m_cancelButtonEvent;
  Engine::Ref<MemberSortMenu> m_memberSortMenu;
  Engine::Ref<Engine::SceneObject> m_selectionInfoRoot;
  Engine::Ref<Tarsk::TextMeshUI> m_selectedNum;
  Engine::Ref<Engine::SceneObject> m_BonusSwitchObject;
  // The screen's animation: state 0 its entry, 1 its exit.
  Engine::Ref<Tarsk::AnimatorPlayerLite> m_AnimatorPlayer;
  Engine::Ref<Engine::SceneTemplate> m_SortDialogTemplate;
  Engine::Ref<Engine::Transform> m_DialogRoot;

  MyInput m_Input;
  CardPtr m_afterCardData;
  std::vector<std::uint64_t> m_deckMemberIdList;
  bool m_isAscendingOrder = true;
  MemberSortController::SortType m_SortType = MemberSortController::SortType::Unlock;
  bool m_isAllViewSave = true;
  CardList m_sortCardDataList;
  float m_verticalNormalizedPosition = 1.0f;
  bool m_DecideEnabled = false;
  bool m_ControlsBound = false;
  bool m_Leaving = false;  // the exit has begun and its keeping has not run yet

 public:
  LUMEVA_COMPONENT_DECLARE(DeckCharaSelectScene);
};

}  // namespace Lumeva
