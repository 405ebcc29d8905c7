#pragma once
// ConsumeDialogObject: confirms spending gems, items or points. The execute variant shows the
// holdings before and after; the shortage variant the gem blocks (free gems are spent first)
// and leads to the shop; the pack variant lists a shop pack's rewards. Button 0 cancels,
// button 1 executes once; the chosen callback runs after the close animation. A button row's
// sprite that the atlas lacks keeps the template's look. The shop and stamina screens open the
// shortage variant; no shipped screen opens the execute or pack variant (the gacha's own
// shortage step, GachaController::Lack, has no caller). The shipped dialog binds its memo atlas:
// the caching atlas of the button pictures by the rows' sprite names.
// ConsumeDialog: the static facade over the one object of the main UI scene.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Image.h"
#include "tarsk/masterdata/TextId.h"
#include "tarsk/enums/CONSUME_TYPE.h"
#include "tarsk/enums/POINT_TYPE.h"
#include "tarsk/data/model/IConsumeData.h"
#include "tarsk/masterdata/DialogMstTable.h"
#include "tarsk/mst/home/IRewardMst.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/controls/CachingSpriteAtlas.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/dialog/DialogBase.h"
#include "tarsk/ui/dialog/TextDialog.h"
#include "tarsk/ui/icons/ConsumeIcon.h"
#include "tarsk/ui/icons/RewardIcon.h"
#include "tarsk/ui/webview/WebViewDialog.h"

namespace Tarsk {

class ShopItemData;

class ConsumeDialogPackItem : public Engine::Behaviour {
 public:
  void SetReward(const IRewardMst& reward);
  TextMeshUI* Label() const { return m_TextMeshUI.Get(); }

 private:
  Engine::Ref<RewardIcon> m_RewardIcon;
  Engine::Ref<TextMeshUI> m_TextMeshUI;

 public:
  LUMEVA_COMPONENT_DECLARE(ConsumeDialogPackItem);
};

class ConsumeDialogObject : public DialogBase, public IMainUI {
 public:
  static constexpr const char* kRedTextId = "Common_RedText";
  // The medal notice's id ends in a blank, as the text table holds it (TextId keeps it so).
  static constexpr std::string_view kMedalInfoTextId = TextId::Consume_InfoOnConsumeMedal;
  static constexpr const char* kLackMedalDialogId = "GachaLackMedal";
  static constexpr const char* kLackItemDialogId = "GachaLackItem";
  static constexpr const char* kPackDialogId = "GemBuyItemPack";

  ConsumeDialogObject() = default;
  ConsumeDialogObject(const ConsumeDialogObject& other);

  void Initialize() override;
  void SetupExecute(const std::string& title, const std::string& dialogId, CONSUME_TYPE type, POINT_TYPE pointType,
                    std::uint32_t detailId, std::int64_t useValue, std::int32_t runValue);
  void SetupLack(const std::string& dialogId, CONSUME_TYPE type, POINT_TYPE pointType, std::uint32_t detailId,
                 std::int64_t useValue);
  void SetupPackItemDialog(CONSUME_TYPE type, POINT_TYPE pointType, std::uint32_t detailId, std::int64_t useValue,
                           const ShopItemData& item);
  void SetExecuteButton(Action onExecute, Action onCancel);
  void SetLackButton(Action onYes, Action onCancel);
  int Result() const { return 0; }
  void ClearResult() {}

  // Red when the value fell below what was held.
  static std::string ColoredAmount(const std::string& text, bool isRed);

 protected:
  void DoStart() override;

 private:
  void ResetParam();
  void ResetPackItemDialog();
  void SetHoldings(CONSUME_TYPE type, POINT_TYPE pointType, std::uint32_t detailId, std::int64_t useValue,
                   const std::string& consumeName, System::Action<> onIconLoaded);
  void SetDialogButton();
  void SetGameLibInfo(CONSUME_TYPE type);
  void SetButtons(Action onYes, Action onCancel);
  static void SetActive(Engine::SceneObject* object, bool active);
  template <class T>
  static void SetActive(const Engine::Ref<T>& component, bool active) {
    if (component) component->sceneObject()->SetActive(active);
  }

 public:
  Engine::Ref<TextMeshUI> m_title;
  Engine::Ref<TextMeshUI> m_mainText;
  Engine::Ref<Engine::SceneObject> m_lossRoot;
  Engine::Ref<Engine::SceneObject> m_executeRoot;
  Engine::Ref<TextMeshUI> m_FreeHaveBeforeNumText;
  Engine::Ref<TextMeshUI> m_FreeHaveAfterNumText;
  Engine::Ref<Engine::SceneObject> m_HaveValueObj;
  Engine::Ref<TextMeshUI> m_UseValueText;
  Engine::Ref<TextMeshUI> m_UseValueLabelText;
  Engine::Ref<TextMeshUI> m_ChargeHaveBeforeNumText;
  Engine::Ref<TextMeshUI> m_ChargHaveAfterNumText;
  Engine::Ref<Engine::SceneObject> m_ChargeValueObj;
  Engine::Ref<ConsumeIcon> m_icon;
  Engine::Ref<TextMeshUI> m_name;
  Engine::Ref<TextMeshUI> m_beforeValueText;
  Engine::Ref<TextMeshUI> m_afterValueText;
  std::vector<Engine::Ref<ButtonEvent>> m_buttons;
  std::vector<Engine::Ref<Engine::Image>> m_buttonImages;
  std::vector<Engine::Ref<TextMeshUI>> m_buttonTexts;
  Engine::Ref<CachingSpriteAtlas> m_memoDialogAtlas;
  Engine::Ref<ButtonEventArea> m_buttonEventArea;
  Engine::Ref<TextMeshUI> m_medalText;
  std::vector<Engine::Ref<ButtonEvent>> m_cautionButtons;
  Engine::Ref<WebViewDialog> m_WebViewDialog;
  Engine::Ref<Engine::SceneObject> m_PackItemUI;
  Engine::Ref<TextMeshUI> m_PackItemText;
  Engine::Ref<Engine::RectTransform> m_ItemListParent;
  Engine::Ref<ConsumeDialogPackItem> m_PackItem;
  Engine::Ref<Engine::RectTransform> m_PackRunMedalParent;

 private:
  MstPtr<DialogMst> m_dialogMst;
  std::uint32_t m_Setup = 0;

 public:
  LUMEVA_COMPONENT_DECLARE(ConsumeDialogObject);
};

class ConsumeDialog {
 public:
  using Action = System::Action<>;
  using ResultAction = System::Action<DialogResultCode>;

  static void SetObject(ConsumeDialogObject* gemDialogObject);
  static ConsumeDialogObject* Object();
  static void OnOpen(Action a);
  static void OnOpened(Action a);
  static void OnClose(ResultAction a);
  static void OnClosed(ResultAction a);
  static void OnClosedOnce(ResultAction a);

  static void Open(const std::string& dialogId, const IConsumeData& consumeData, Action onExecute, Action onCancel);
  static void OpenFromLackDialog(const std::string& dialogId, const IConsumeData& consumeData, Action onExecute,
                                 Action onCancel);
  static void OpenFromLackDialog(const std::string& dialogId, CONSUME_TYPE consumeType, POINT_TYPE pointType,
                                 std::uint32_t detailId, std::int64_t price, Action onExecute, Action onCancel);
  static void OpenFromPackItemDialog(const IConsumeData& consumeData, const ShopItemData& shopItemData,
                                     Action onExecute, Action onCancel);
  static void Close();
};

}  // namespace Tarsk
