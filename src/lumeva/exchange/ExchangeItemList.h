#pragma once
// The exchange item list: the offers of one exchange paid in its currency, ordered (not sold
// out first, then by priority and id), each row with its reward, cost, held amount, what is
// left in its reset period and its exchange button; the amount dialog that confirms how many
// times to exchange, with the confirmation, result and category filter dialogs beside it; the
// member filter of a ticket exchange; the exchange request, its result message and, for a card,
// its reveal through the gacha play scene. The scene holds the frame (input, save record, header, the
// exchange counts); the controller the list and the requests.

#include <array>
#include <cstdint>
#include <memory>
#include <set>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "engine/templates/SceneTemplate.h"
#include "engine/ui/Image.h"
#include "lumeva/cards/MemberSortController.h"
#include "lumeva/cards/memberlist/MemberSortMenu.h"
#include "lumeva/gacha/ExchangeSceneData.h"
#include "system/EnumTraits.h"
#include "tarsk/enums/ITEM_CATEGORY.h"
#include "tarsk/data/model/ExchangeItemData.h"
#include "tarsk/scene/SceneBase.h"
#include "tarsk/ui/anim/AnimatorPlayer.h"
#include "tarsk/ui/anim/MenuTween.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/data/model/nodes/DataNodes.h"
#include "tarsk/ui/controls/ScrollBase.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/controls/ToggleBase.h"
#include "tarsk/ui/dialog/DialogBase.h"
#include "tarsk/ui/dialog/ShortMessageDialog.h"
#include "tarsk/ui/icons/ConsumeIcon.h"
#include "tarsk/ui/icons/RewardIcon.h"
#include "tarsk/ui/widgets/ButtonValueRegulator.h"

namespace Tarsk::Scenes::ExchangeItem {

using ItemPtr = std::shared_ptr<ExchangeItemData>;

// The shared part of the exchange dialogs: the reward with its icon, name, detail and amount,
// and the currency left after the exchange.
class ExchangeItemDialogBase : public DialogBase {
 public:
  void Initialize(ItemPtr item, int exchangeAmount);
  void SetExchangeAmount(int amount);
  const ItemPtr& Item() const { return m_Item; }
  TextMeshUI* PointAmountToText() const { return m_PointAmountToText.Get(); }
  TextMeshUI* RewardNameText() const { return m_RewardNameText.Get(); }
  TextMeshUI* RewardCountText() const { return m_RewardCountText.Get(); }
  TextMeshUI* ExchangeAmountText() const { return m_ExchangeAmountText.Get(); }
  Engine::SceneObject* ExchangeAmountObject() const { return m_ExchangeAmountObject.Get(); }
  ButtonEvent* ExchangeButton() const { return m_ExchangeButton.Get(); }
  ButtonEvent* RewardDetailButton() const { return m_RewardDetailButton.Get(); }
  RewardIcon* RewardIcons() const { return m_RewardIcons.Get(); }

 protected:
  void Start() override;
  // The first append button (the exchange or OK button) closes with its code.
  virtual void Bind();

  Engine::Ref<RewardIcon> m_RewardIcons;
  Engine::Ref<TextMeshUI> m_RewardNameText, m_RewardCountText, m_RewardDetailText, m_ExchangeAmountText, m_PointAmountToText;
  Engine::Ref<Engine::SceneObject> m_ExchangeAmountObject;
  Engine::Ref<Engine::Image> m_EchangeItemImg;
  Engine::Ref<ButtonEvent> m_ExchangeButton, m_RewardDetailButton;
  ItemPtr m_Item;
  std::int64_t m_OwnPointAmount = 0;
  unsigned m_Generation = 0;

 public:
  LUMEVA_COMPONENT_DECLARE(ExchangeItemDialogBase);
};

// How many times to exchange: the picker with the reward and what is left after it.
class ExchangeItemAmountDialog final : public ExchangeItemDialogBase {
 public:
  static constexpr int MinExchangeAmount = 1;
  static constexpr int ExchangeAmountDelta = 1;

  // The amount starts at `exchangeAmount` bounded by `exchangeLimit` (1 below 1); the picker
  // runs from 1 to the limit for a countable reward and is hidden otherwise.
  void Initialize(ItemPtr item, int exchangeAmount, int exchangeLimit);
  int ExchangeAmount = 0;
  ButtonValueRegulator* Regulator() const { return m_ValueRegulator.Get(); }
  Engine::SceneObject* CharacterMessage() const { return m_CharacterExchangeMesseage.Get(); }

 protected:
  void Bind() override;

 private:
  Engine::Ref<Engine::SceneObject> m_CharacterExchangeMesseage;
  Engine::Ref<ButtonValueRegulator> m_ValueRegulator;

 public:
  LUMEVA_COMPONENT_DECLARE(ExchangeItemAmountDialog);
};

// An exchange before it is made; its button is named after the kind of exchange.
class ExchangeItemConfirmDialog final : public ExchangeItemDialogBase {
 public:
  void Open(ItemPtr item, int exchangeAmount, int exchangeLimit);
  TextMeshUI* ExchangeButtonText() const { return m_ExchangeButtonText.Get(); }

 private:
  Engine::Ref<TextMeshUI> m_ExchangeButtonText;

 public:
  LUMEVA_COMPONENT_DECLARE(ExchangeItemConfirmDialog);
};

// An exchange after it was made.
class ExchangeItemResultDialog final : public ExchangeItemDialogBase {
 public:
  void Open(ItemPtr item, int exchangeAmount);

 public:
  LUMEVA_COMPONENT_DECLARE(ExchangeItemResultDialog);
};

// Narrows a list of exchange items by the reward's category and hides sold-out items of the
// kinds whose box is cleared. The choices last for the dialog's life.
class ExchangeItemFilterDialog final : public DialogBase {
 public:
  FENLOW_NESTED_ENUM(CategoryFilter, int, All = 0, Main = 1, Ticket = 2, Stamp = 3, Card = 4);
  struct CategoryFilterContainer {
    std::set<REWARD_TYPE> RewardTypeFilter;
    std::set<ITEM_CATEGORY> ItemCategoryFilter;
    bool Filter(const ExchangeItemData& item) const;
  };
  // Sold-out box i keeps the sold-out items of this reward kind.
  static constexpr std::array<REWARD_TYPE, 2> SoldOutFilterTable{REWARD_TYPE::STAMP, REWARD_TYPE::CARD};
  static const std::vector<CategoryFilterContainer>& Containers(CategoryFilter category);

  std::vector<ItemPtr> Filter(const std::vector<ItemPtr>& dataList) const;
  CategoryFilter SelectCategoryFilter() const { return m_SelectCategoryFilter; }
  const std::set<REWARD_TYPE>& SelectSoldOutFilter() const { return m_SelectSoldOutFilterHash; }
  ToggleRadio* CategoryToggleRadio() const { return m_CategoryToggleRadio.Get(); }
  ToggleCheckBox* SoldOutCheckBox() const { return m_SoldOutCheckBox.Get(); }
  ButtonEvent* ResetButton() const { return m_ResetButton.Get(); }
  ButtonEvent* CloseButton() const { return m_CloseButton.Get(); }

 protected:
  void DoOnOpen() override;

 private:
  Engine::Ref<ToggleRadio> m_CategoryToggleRadio;
  Engine::Ref<ToggleCheckBox> m_SoldOutCheckBox;
  Engine::Ref<ButtonEvent> m_ResetButton, m_CloseButton;
  CategoryFilter m_SelectCategoryFilter = CategoryFilter::All;
  std::set<REWARD_TYPE> m_SelectSoldOutFilterHash{REWARD_TYPE::STAMP, REWARD_TYPE::CARD};

 public:
  LUMEVA_COMPONENT_DECLARE(ExchangeItemFilterDialog);
};

// One offer of the list (Index: its place in the list's items). The currency of the offer goes
// to the row's data node, whose receivers draw it (the shipped row: the cost's mini icon); an
// image set as m_ExchangeItemImg gets the mini icon as well.
class ExchangeItemScrollItem final : public ScrollItemBase {
 public:
  // The stagger of the rows' entries, in seconds per row.
  static constexpr float AnimWaitTime = 0.04f;

  void Setup(ItemPtr item, std::int64_t ownPointAmount);
  void Refresh(std::int64_t ownPointAmount);
  // The first time, the entry waits at its start; later only a row moved below its place while
  // entering plays it again.
  void ItemAnimationPrepareEnter();
  // Once per row: 0.15 s + `index` x AnimWaitTime later the entry runs and `onComplete` follows
  // its end; at once when the row has entered or its animator is off.
  void ItemAnimationEnter(int index, System::Action<> onComplete);
  void SubTutorialAnimationEnable(bool isEnable);
  // What the tutorial's pointer lifts: the row's plate, its place in the list kept.
  Engine::RectTransform* FocusRect();
  int ExchangeLimit() const { return m_ExchangeLimit; }
  const ItemPtr& Item() const { return m_ExchangeItemData; }
  System::Action<int> RequestExchange;
  System::Action<> SouldButtonOnClick;
  ButtonEvent* ExchangeButton() const { return m_ExchangeButton.Get(); }
  ButtonEvent* DetailButton() const { return m_DetailButton.Get(); }
  AnimatorPlayerLite* AnimatorPlayer() const { return m_AnimatorPlayer.Get(); }
  bool IsEntered() const { return m_isEntered; }
  ButtonEvent* SoldOutButton() const { return m_SouldOutButton.Get(); }
  TextMeshUI* RemainingAmountText() const { return m_RemainingAmountText.Get(); }
  Engine::SceneObject* SoldOutMark() const { return m_SoldOutMark.Get(); }
  Engine::SceneObject* RemainingAmountRect() const { return m_RemainingAmountRect.Get(); }
  RewardIcon* RewardIconOfRow() const { return m_RewardIconsPrefab ? m_RewardIconsPrefab->Icon() : nullptr; }
  // Shows the currency (name, amount held) of the row's offer.
  ExchangeItemDataNode* ItemDataNode() const { return m_ExchangeItemDataNode.Get(); }

 protected:
  void Start() override;
  // A row put away while it enters no longer holds up who waits for its entry.
  void OnDisable() override { FinishEnter(); }
  void OnDestroy() override {
    RequestExchange = nullptr;
    FinishEnter();
  }

 private:
  // The buttons call the row's actions (again on every set-up: rows are bound before they start).
  void Bind();
  void FinishEnter() { std::exchange(m_OnEntered, nullptr).Call(); }
  // The reward icon's duplicate-card badge: cleared at once for a sold-out offer, else set for the
  // reward 0.25 s later.
  void UpdateCardExchangeBadge(bool soldOut);
  Engine::Ref<ExchangeItemDataNode> m_ExchangeItemDataNode;
  Engine::Ref<TextMeshUI> m_PossessionCountText, m_RemainingAmountText, m_RewardNameText, m_PointAmountText;
  Engine::Ref<Engine::SceneObject> m_RemainingAmountRect, m_PointRect, m_SoldOutMark, m_RecommendedMark;
  Engine::Ref<RewardIconsPrefab> m_RewardIconsPrefab;
  Engine::Ref<ButtonEvent> m_SouldOutButton, m_ExchangeButton, m_DetailButton;
  Engine::Ref<AnimatorPlayerLite> m_AnimatorPlayer;
  Engine::Ref<Engine::Image> m_ExchangeItemImg;
  bool m_isPrepared = false;
  ItemPtr m_ExchangeItemData;
  int m_ExchangeLimit = 0;
  bool m_isEntered = false;
  unsigned m_BadgeGeneration = 0;
  System::Action<> m_OnEntered;

 public:
  LUMEVA_COMPONENT_DECLARE(ExchangeItemScrollItem);
};

// The virtualised list of the offers: a few rows re-bound to the items as the list scrolls,
// each told the currency held and reporting its exchange and sold-out buttons.
class ExchangeItemScroll final : public ScrollBase<ExchangeItemScrollItem> {
 public:
  // Binds the rows to `items` with the currency held; when the rows stand, the list stands at
  // `scrollPosition` and `onComplete` follows.
  void Create(std::vector<ItemPtr> items, std::int64_t ownPointAmount, float scrollPosition, System::Action<> onComplete);
  // Every row the list holds is refreshed with the currency held.
  void Refresh(std::int64_t ownPointAmount);
  // The rows bound to an item, in list order.
  std::vector<Engine::Ref<ExchangeItemScrollItem>> Rows();
  // A row's exchange button: its item and its exchange limit.
  System::Action<ItemPtr, int> RequestExchange;
  System::Action<> SoldOutButtonOnClick;

 protected:
  void OnDestroy() override {
    RequestExchange = nullptr;
    ScrollBase::OnDestroy();
  }

 private:
  void BindRow(ExchangeItemScrollItem* row);

  std::vector<ItemPtr> m_Items;
  std::int64_t m_ownPointAmount = 0;

 public:
  LUMEVA_COMPONENT_DECLARE(ExchangeItemScroll);
};

// The list of one exchange: its offers in order, the currency held, the exchange requests with
// their dialogs and messages, the member filter of a ticket exchange and the tutorial's pointer.
// The list is never hidden on its own (the screen shows or leaves it whole), so it has no switch
// of its own visibility.
class ExchangeItemController final : public Fenlow::FenlowBehaviour {
 public:
  static constexpr std::uint32_t SUB_TUTORIAL_ITEM_ID = 13000001;
  using CardReveal = System::Action<std::uint32_t, System::Action<>>;

  // The rows' entries under an input lock; `onComplete` when every row has entered.
  void PostEnter(System::Action<> onComplete);
  // During the first-run tutorial: the first row offering the tutorial's item is pointed at.
  void SubTutorialEnter();
  // Requests the counts, lays the rows out at `scrollPosition` and calls `onComplete`.
  void Create(EXCHANGE_TYPE exchangeType, CONSUME_TYPE consumeType, std::uint32_t value, POINT_TYPE pointType, std::uint32_t eventId,
              float scrollPosition, System::Action<> onComplete, CardReveal onExchangeCardItem);
  // The rows from the counts held now, without a request; `onComplete` once they stand.
  void Show(EXCHANGE_TYPE exchangeType, CONSUME_TYPE consumeType, std::uint32_t value, POINT_TYPE pointType, std::uint32_t eventId,
            float scrollPosition, System::Action<> onComplete = nullptr);
  float ScrollPosition() const;
  void UpdateOwnPoint();
  // The rows of the exchange in display order.
  std::vector<ItemPtr> CreateScrollDataQuery() const;
  // A row's exchange button: checks, then the amount dialog.
  void OnRequestExchange(const ItemPtr& item, int exchangeLimit);
  void OpenShortMessageDialog(const std::string& message);
  // The member filter of a ticket exchange.
  void OnFilterButton();

  System::Action<> RequestBackToHome;
  const std::vector<ItemPtr>& ScrollDataList() const { return m_ScrollDataList; }
  std::vector<Engine::Ref<ExchangeItemScrollItem>> Rows() const { return m_Scroll ? m_Scroll->Rows() : std::vector<Engine::Ref<ExchangeItemScrollItem>>{}; }
  ExchangeItemScroll* Scroll() const { return m_Scroll.Get(); }
  // Shows the exchange's currency (name, amount held) of the first row.
  ExchangeItemDataNode* ItemDataNode() const { return m_ExchangeItemDataNode.Get(); }
  ExchangeItemAmountDialog* AmountDialog() const { return m_AmountDialog.Get(); }
  ShortMessageDialog* ShortMessage() const { return m_ShortMessageDialog.Get(); }
  std::int64_t OwnPointAmount() const { return m_OwnPointAmount; }
  TextMeshUI* EmptyText() const { return m_EmptyText.Get(); }
  Lumeva::MemberSortController* MemberSortController() const { return m_MemberSortController.Get(); }
  ExchangeItemResultDialog* ResultDialog() const { return m_ResultDialog.Get(); }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void SetupScroll(std::optional<float> moveScrollPosition, bool keepScrollPosition, System::Action<> onComplete);
  void RegulateExchangeAmount(const ItemPtr& item, int amount, int limit);
  void ProcessExchange(const ItemPtr& item, int amount);
  void ReportResult(const ItemPtr& item, int amount);
  void OpenTextDialogAndBackToHome(const std::string& dialogId);
  // The member sort controller with its dialog, once.
  void SetupMemberFilter();
  void updateFilter();

  Engine::Ref<ExchangeItemDataNode> m_ExchangeItemDataNode;
  Engine::Ref<TextMeshUI> m_EmptyText;
  Engine::Ref<Engine::Image> m_ExchageItemImg;
  Engine::Ref<ExchangeItemScroll> m_Scroll;
  Engine::Ref<ExchangeItemAmountDialog> m_AmountDialog;
  Engine::Ref<ExchangeItemResultDialog> m_ResultDialog;
  Engine::Ref<Lumeva::MemberSortController> m_MemberSortController;
  Engine::Ref<Lumeva::Scenes::MemberList::MemberListTextLayout> m_MemberListTextLayout;
  Engine::Ref<Engine::SceneTemplate> m_SortDialogTemplate;
  Engine::Ref<Engine::Transform> m_SortDialogRoot;
  bool m_MemberFilterReady = false;
  CONSUME_TYPE m_ConsumeType = CONSUME_TYPE::POINT;
  std::uint32_t m_Value = 0;
  std::uint32_t m_EventId = 0;
  std::int64_t m_OwnPointAmount = 0;
  std::vector<ItemPtr> m_ScrollDataList;
  EXCHANGE_TYPE m_ExchangeType = EXCHANGE_TYPE::NONE;
  CardReveal m_onExachangeCardItem;
  Engine::Ref<ShortMessageDialog> m_ShortMessageDialog;
  std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);

 public:
  LUMEVA_COMPONENT_DECLARE(ExchangeItemController);
};

}  // namespace Tarsk::Scenes::ExchangeItem

namespace Lumeva {

// The screen of one exchange. It has no sort or order buttons: on this screen they would always
// be hidden and do nothing, so the template holds only the seal and filter buttons.
class ExchangeItemListScene final : public Tarsk::SceneBase, public Tarsk::ISceneType {
 public:
  using Data = ExchangeSceneData::Data;
  using MyInput = ExchangeSceneData::MyInput;
  using MySave = ExchangeSceneData::MySave;

  Tarsk::SceneType SceneType() const override { return Tarsk::SceneType::ExchangeItemListScene; }
  static ExchangeItemListScene* Instance() { return ms_Instance.Get(); }

  // True unless an event exchange has ended; then Event_ErrorEnded, and `onCannotEnter` when
  // it closes.
  static bool AskCanEnter(Engine::Component* lifeCycle, const Tarsk::MstPtr<Tarsk::ExchangeMst>& exchangeMst,
                          System::Action<> onCannotEnter);
  static void OpenScene(const Tarsk::MstPtr<Tarsk::ExchangeMst>& exchangeMst);

  void SetMainHeader() override;
  std::any CreateSceneSaveData() override;
  // Binds the filter button to the member filter, then reloads.
  void LoadScene(bool isForward, Action onComplete) override;
  // The exchange from the input or the save record; the background movie shown before, then the
  // exchange counts and the list.
  void ReloadScene(bool isForward, Action onComplete) override;
  // The home BGM.
  void EnterScene(bool isForward, Action onComplete) override;
  // The fade in, then the menu's and the header's entries: the first to end starts the rows'
  // entry, the second ends the post-enter.
  void PostEnterScene(bool isForward, Action onComplete) override;
  void PreExitScene(bool isForward, Action onComplete) override;

  // The controller's card reveal: the play scene stages the card and returns here.
  void PushGachaPlayScene(std::uint32_t cardId, System::Action<> onReturnGachaPlayScene);
  const Data& ShownData() const { return m_Data; }
  Tarsk::Scenes::ExchangeItem::ExchangeItemController* Controller() const { return m_Controller.Get(); }
  Tarsk::ButtonEvent* WaittingButton() const { return m_WaittingButton.Get(); }
  Tarsk::ButtonEvent* FilterButton() const { return m_FilterButton.Get(); }

 protected:
  void DoAwake() override { ms_Instance = this; }
  void DoOnDestroy() override {
    if (ms_Instance.Get() == this) ms_Instance = nullptr;
  }

 private:
  // The header's right side: the exchange's currency with the stamina, without the mini rank.
  void SetCurrencyHeader() const;

  static inline Engine::Ref<ExchangeItemListScene> ms_Instance;
  Engine::Ref<Tarsk::MenuTween> m_MenuTween;
  Engine::Ref<Tarsk::Scenes::ExchangeItem::ExchangeItemController> m_Controller;
  Engine::Ref<Tarsk::ButtonEvent> m_WaittingButton, m_FilterButton;
  Data m_Data;
  System::Action<> m_ResultDialogAction;

 public:
  LUMEVA_COMPONENT_DECLARE(ExchangeItemListScene);
};

}  // namespace Lumeva
