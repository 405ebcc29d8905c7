#pragma once
// The exchange item list: the offers of one exchange paid in its currency, ordered (not sold
// out first, then by priority and id), each row with its reward, cost, held amount, what is
// left in its reset period and its exchange button; the amount dialog that confirms how many
// times to exchange; the exchange request, its result message and, for a card, its reveal
// through the gacha play scene. The scene holds the frame (input, save record, header, the
// exchange counts); the controller the list and the requests.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "engine/ui/Image.h"
#include "lumeva/gacha/ExchangeSceneData.h"
#include "tarsk/data/model/ExchangeItemData.h"
#include "tarsk/scene/SceneBase.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/controls/ScrollRectUI.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/dialog/DialogBase.h"
#include "tarsk/ui/dialog/ShortMessageDialog.h"
#include "tarsk/ui/icons/RewardIcon.h"
#include "tarsk/ui/widgets/ButtonValueRegulator.h"

namespace Tarsk::Scenes::ExchangeItem {

using ItemPtr = std::shared_ptr<ExchangeItemData>;

// The reward, its amount and the currency left after the exchange.
class ExchangeItemAmountDialog final : public DialogBase {
 public:
  static constexpr int MinExchangeAmount = 1;
  static constexpr int ExchangeAmountDelta = 1;

  // The amount starts at `exchangeAmount` bounded by `exchangeLimit` (1 below 1); the picker
  // runs from 1 to the limit for a countable reward and is hidden otherwise.
  void Initialize(ItemPtr item, int exchangeAmount, int exchangeLimit);
  void SetExchangeAmount(int amount);
  int ExchangeAmount = 0;
  const ItemPtr& Item() const { return m_Item; }
  ButtonValueRegulator* Regulator() const { return m_ValueRegulator.Get(); }
  TextMeshUI* PointAmountToText() const { return m_PointAmountToText.Get(); }
  TextMeshUI* RewardNameText() const { return m_RewardNameText.Get(); }
  Engine::SceneObject* CharacterMessage() const { return m_CharacterExchangeMesseage.Get(); }
  ButtonEvent* ExchangeButton() const { return m_ExchangeButton.Get(); }

 protected:
  void Start() override;

 private:
  // The exchange button closes with its code; the picker sets the amount (again on every set-up).
  void Bind();
  Engine::Ref<RewardIcon> m_RewardIcons;
  Engine::Ref<TextMeshUI> m_RewardNameText, m_RewardCountText, m_RewardDetailText, m_ExchangeAmountText, m_PointAmountToText;
  Engine::Ref<Engine::SceneObject> m_ExchangeAmountObject, m_CharacterExchangeMesseage;
  Engine::Ref<Engine::Image> m_EchangeItemImg;
  Engine::Ref<ButtonValueRegulator> m_ValueRegulator;
  Engine::Ref<ButtonEvent> m_ExchangeButton;
  ItemPtr m_Item;
  std::int64_t m_OwnPointAmount = 0;
  unsigned m_Generation = 0;

 public:
  LUMEVA_COMPONENT_DECLARE(ExchangeItemAmountDialog);
};

// One offer of the list.
class ExchangeItemScrollItem final : public Fenlow::RectTransformBehaviour {
 public:
  void Setup(ItemPtr item, std::int64_t ownPointAmount);
  void Refresh(std::int64_t ownPointAmount);
  int ExchangeLimit() const { return m_ExchangeLimit; }
  const ItemPtr& Item() const { return m_ExchangeItemData; }
  System::Action<int> RequestExchange;
  System::Action<> SouldButtonOnClick;
  ButtonEvent* ExchangeButton() const { return m_ExchangeButton.Get(); }
  ButtonEvent* SoldOutButton() const { return m_SouldOutButton.Get(); }
  TextMeshUI* RemainingAmountText() const { return m_RemainingAmountText.Get(); }
  Engine::SceneObject* SoldOutMark() const { return m_SoldOutMark.Get(); }
  Engine::SceneObject* RemainingAmountRect() const { return m_RemainingAmountRect.Get(); }

 protected:
  void Start() override;
  void OnDestroy() override { RequestExchange = nullptr; }

 private:
  // The buttons call the row's actions (again on every set-up: rows are bound before they start).
  void Bind();
  Engine::Ref<TextMeshUI> m_PossessionCountText, m_RemainingAmountText, m_RewardNameText, m_PointAmountText;
  Engine::Ref<Engine::SceneObject> m_RemainingAmountRect, m_PointRect, m_SoldOutMark, m_RecommendedMark;
  Engine::Ref<RewardIcon> m_RewardIcon;
  Engine::Ref<TextMeshUI> m_RewardAmountText;
  Engine::Ref<ButtonEvent> m_SouldOutButton, m_ExchangeButton;
  Engine::Ref<Engine::Image> m_ExchangeItemImg;
  ItemPtr m_ExchangeItemData;
  int m_ExchangeLimit = 0;

 public:
  LUMEVA_COMPONENT_DECLARE(ExchangeItemScrollItem);
};

class ExchangeItemController final : public Fenlow::FenlowBehaviour {
 public:
  static constexpr std::uint32_t SUB_TUTORIAL_ITEM_ID = 13000001;
  using CardReveal = System::Action<std::uint32_t, System::Action<>>;

  // Requests the counts, lays the rows out at `scrollPosition` and calls `onComplete`.
  void Create(EXCHANGE_TYPE exchangeType, CONSUME_TYPE consumeType, std::uint32_t value, POINT_TYPE pointType, std::uint32_t eventId,
              float scrollPosition, System::Action<> onComplete, CardReveal onExchangeCardItem);
  // The rows from the counts held now, without a request.
  void Show(EXCHANGE_TYPE exchangeType, CONSUME_TYPE consumeType, std::uint32_t value, POINT_TYPE pointType, std::uint32_t eventId,
            float scrollPosition);
  float ScrollPosition() const;
  void UpdateOwnPoint();
  // The rows of the exchange in display order.
  std::vector<ItemPtr> CreateScrollDataQuery() const;
  // A row's exchange button: checks, then the amount dialog.
  void OnRequestExchange(const ItemPtr& item, int exchangeLimit);
  void OpenShortMessageDialog(const std::string& message);

  System::Action<> RequestBackToHome;
  const std::vector<ItemPtr>& ScrollDataList() const { return m_ScrollDataList; }
  const std::vector<Engine::Ref<ExchangeItemScrollItem>>& Rows() const { return m_Rows; }
  ExchangeItemAmountDialog* AmountDialog() const { return m_AmountDialog.Get(); }
  ShortMessageDialog* ShortMessage() const { return m_ShortMessageDialog.Get(); }
  std::int64_t OwnPointAmount() const { return m_OwnPointAmount; }
  TextMeshUI* EmptyText() const { return m_EmptyText.Get(); }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void SetupScroll(std::optional<float> moveScrollPosition, bool keepScrollPosition, System::Action<> onComplete);
  void RegulateExchangeAmount(const ItemPtr& item, int amount, int limit);
  void ProcessExchange(const ItemPtr& item, int amount);
  void ReportResult(const ItemPtr& item, int amount);
  void OpenTextDialogAndBackToHome(const std::string& dialogId);

  Engine::Ref<TextMeshUI> m_PointNameText, m_OwnPointText, m_EmptyText;
  Engine::Ref<Engine::Image> m_ExchageItemImg;
  Engine::Ref<ScrollRectUI> m_Scroll;
  Engine::Ref<ExchangeItemScrollItem> m_RowTemplate;
  Engine::Ref<ExchangeItemAmountDialog> m_AmountDialog;
  CONSUME_TYPE m_ConsumeType = CONSUME_TYPE::POINT;
  std::uint32_t m_Value = 0;
  std::uint32_t m_EventId = 0;
  std::int64_t m_OwnPointAmount = 0;
  std::vector<ItemPtr> m_ScrollDataList;
  std::vector<Engine::Ref<ExchangeItemScrollItem>> m_Rows;
  EXCHANGE_TYPE m_ExchangeType = EXCHANGE_TYPE::NONE;
  CardReveal m_onExachangeCardItem;
  Engine::Ref<ShortMessageDialog> m_ShortMessageDialog;
  std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);

 public:
  LUMEVA_COMPONENT_DECLARE(ExchangeItemController);
};

}  // namespace Tarsk::Scenes::ExchangeItem

namespace Lumeva {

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
  void LoadScene(bool isForward, Action onComplete) override { ReloadScene(isForward, std::move(onComplete)); }
  void ReloadScene(bool isForward, Action onComplete) override;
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
  static inline Engine::Ref<ExchangeItemListScene> ms_Instance;
  Engine::Ref<Tarsk::Scenes::ExchangeItem::ExchangeItemController> m_Controller;
  Engine::Ref<Tarsk::ButtonEvent> m_WaittingButton, m_FilterButton;
  Data m_Data;
  System::Action<> m_ResultDialogAction;

 public:
  LUMEVA_COMPONENT_DECLARE(ExchangeItemListScene);
};

}  // namespace Lumeva
