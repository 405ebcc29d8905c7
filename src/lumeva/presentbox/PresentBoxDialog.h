#pragma once
// The present box: an overlay (PresentBoxScene) holding one dialog with two tabs (presents
// that can be received, and the received ones), a filter by reward kind and expiry, and the
// receiving of one present or every shown one in one server call. What came of it is announced
// afterwards: the rewards, and the presents that failed, ran out of term or carried an expired
// reward. The list's rows are the presents themselves, and each cell is handed the receive
// callback with its present; there is no separate row-data type or list context to forward it.

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "engine/templates/SceneTemplate.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "system/Delegate.h"
#include "tarsk/data/model/PresentBoxData.h"
#include "tarsk/data/model/RewardData.h"
#include "tarsk/enums/SceneType.h"
#include "tarsk/records/ProtocolData.h"
#include "tarsk/scene/SceneBase.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/controls/ScrollBase.h"
#include "tarsk/ui/controls/TextLabels.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/controls/ToggleBase.h"
#include "tarsk/ui/dialog/DialogBase.h"
#include "tarsk/ui/icons/RewardIcon.h"
#include "tarsk/ui/menus/SortMenu.h"
#include "tarsk/ui/tabs/Tabs.h"

namespace Lumeva::Scenes::PresentBox {

using PresentPtr = std::shared_ptr<Tarsk::PresentBoxData>;

class PresentBoxNarrowDownDialog : public Tarsk::DialogBase {
 public:
  enum class NarrowDownType : std::int32_t { None = 0, Card = 1, Gem = 2, Gold = 4, LotteryTicket = 8, StaminaRecover = 16, Other = 32, All = 63 };
  enum class ExpireTimeType : std::int32_t { None = 0, Limit = 1, NoLimit = 2, All = 3 };

  NarrowDownType NarrowDownTypes() const { return m_NarrowDownTypes; }
  void NarrowDownTypes(NarrowDownType value) { m_NarrowDownTypes = value; }
  ExpireTimeType ExpireTimeTypes() const { return m_ExpireTimeTypes; }
  void ExpireTimeTypes(ExpireTimeType value) { m_ExpireTimeTypes = value; }

  static NarrowDownType ToNarrowDownType(const Tarsk::RewardData& rewardData);
  static ExpireTimeType ToExpireTimeType(const Fenlow::GameTime& time) {
    return time.UnixTime() > 0 ? ExpireTimeType::Limit : ExpireTimeType::NoLimit;
  }
  bool IsNarrowDownRewardType() const {
    return m_NarrowDownTypes != NarrowDownType::None && m_NarrowDownTypes != NarrowDownType::All;
  }
  bool IsNarrowDownExpireTime() const {
    return m_ExpireTimeTypes != ExpireTimeType::None && m_ExpireTimeTypes != ExpireTimeType::All;
  }
  bool IsNarrowDown() const { return IsNarrowDownRewardType() || IsNarrowDownExpireTime(); }
  void ResetType();
  Tarsk::ToggleCheckBox* KindBoxes() const { return m_NarrowDownCheckBox.Get(); }
  Tarsk::ToggleCheckBox* ExpireBoxes() const { return m_ExpireTimeCheckBox.Get(); }
  Tarsk::ScrollRectUI* CheckBoxScroll() const { return m_ScrollRect.Get(); }
  // One frame after it is asked (once the boxes are laid out): the boxes scroll only when they
  // are taller than their area, any movement stops and they show from the top.
  void SetScrollAdjust();

 protected:
  void DoAwake() override;
  void DoStart() override;
  void DoOnOpen() override;
  void DoOnClickEscapeButton() override;

 private:
  Engine::Ref<Tarsk::ScrollRectUI> m_ScrollRect;
  Engine::Ref<Tarsk::ToggleCheckBox> m_NarrowDownCheckBox;
  Engine::Ref<Tarsk::ToggleCheckBox> m_ExpireTimeCheckBox;
  Engine::Ref<Tarsk::ButtonEvent> m_AllSelectButton;
  Engine::Ref<Tarsk::ButtonEvent> m_AllReleaseButton;
  NarrowDownType m_PrevNarrowDownTypes = NarrowDownType::None;
  ExpireTimeType m_PrevExpireTimeTypes = ExpireTimeType::None;
  NarrowDownType m_NarrowDownTypes = NarrowDownType::None;
  ExpireTimeType m_ExpireTimeTypes = ExpireTimeType::None;

 public:
  LUMEVA_COMPONENT_DECLARE(PresentBoxNarrowDownDialog);
};

class PresentBoxListScrollCell : public Tarsk::ScrollItemBase {
 public:
  void UpdateContent(const PresentPtr& present, System::Action<PresentPtr> onReceive);
  Tarsk::ButtonEvent* ReceiveButton() const { return m_ReceiveButton.Get(); }

 private:
  Engine::Ref<Tarsk::TextMeshUI> m_TitleText;
  Engine::Ref<Tarsk::TextMeshUI> m_CharacterNameText;
  Engine::Ref<Tarsk::TextMeshUI> m_DetailText;
  Engine::Ref<Tarsk::RewardIcon> m_RewardIcon;
  Engine::Ref<Tarsk::TextMeshUI> m_DateTimeValueText;
  Engine::Ref<Tarsk::TextMeshUI> m_ExpireTimeText;
  Engine::Ref<Tarsk::TextMeshUI> m_ReceivedTimeText;
  Engine::Ref<Engine::SceneObject> m_DateTime;
  Engine::Ref<Engine::SceneObject> m_ExpireTime;
  Engine::Ref<Engine::SceneObject> m_ReceivedTime;
  Engine::Ref<Tarsk::ButtonEvent> m_ReceiveButton;

 public:
  LUMEVA_COMPONENT_DECLARE(PresentBoxListScrollCell);
};

class PresentBoxListScroll : public Tarsk::ScrollBase<PresentBoxListScrollCell> {
 public:
  System::Action<PresentPtr> Receive;
  // Replaces the rows and shows the first one.
  void UpdateData(std::vector<PresentPtr> items, System::Action<> onComplete = nullptr);
  const std::vector<PresentPtr>& Items() const { return m_Items; }
  PresentBoxListScrollCell* CellOf(int index) const;

 protected:
  void Awake() override;

 private:
  std::vector<PresentPtr> m_Items;
  std::vector<Engine::Ref<PresentBoxListScrollCell>> m_Cells;

 public:
  LUMEVA_COMPONENT_DECLARE(PresentBoxListScroll);
};

class PresentBoxDialog : public Tarsk::DialogBase {
 public:
  enum class TabIndex : int { Receivable = 0, History = 1 };

  void Open();
  void UpdateListScroll(System::Action<> onComplete);
  std::vector<PresentPtr> CreatePresentBoxDataList(bool isReceivableList) const;
  std::vector<PresentPtr> CreateNarrowDownList(std::vector<PresentPtr> list) const;
  // The rows of a tab: the presents of that tab that pass the kind and expiry filters (None or
  // All: no filter), the newest first (acquired, or received for the history), ties in list order.
  static std::vector<PresentPtr> BuildPresentList(std::span<const PresentPtr> all, bool isReceivableList,
                                                  PresentBoxNarrowDownDialog::NarrowDownType kinds,
                                                  PresentBoxNarrowDownDialog::ExpireTimeType expires);
  void Receive(const std::vector<PresentPtr>& presents);
  void ReceiveAll();
  void OpenNarrowDownDialog();
  static Tarsk::RewardData RewardDataForFailure(const Tarsk::PresentBoxData& present);
  // The rewards of a receive as they are announced: the direct gems summed up front.
  static std::vector<Tarsk::RewardData> MergeGems(const std::vector<Tarsk::RewardData>& rewards);

  const std::vector<PresentPtr>& CurrentDataList() const { return m_CurrentDataList; }
  Tarsk::SimpleTab* ListTab() const { return m_PresentBoxListTab.Get(); }
  PresentBoxListScroll* ListScroll() const { return m_PresentBoxListScroll.Get(); }
  Tarsk::ButtonEvent* ReceiveAllButton() const { return m_ReceiveAllButton.Get(); }
  PresentBoxNarrowDownDialog* NarrowDownDialog() const { return m_NarrowDownDialog.Get(); }
  Engine::SceneObject* EmptyText() const { return m_EmptyDataText ? m_EmptyDataText->sceneObject() : nullptr; }
  Tarsk::TextMeshUI* CountText() const { return m_ReceivableItemCountText.Get(); }
  void SetAllReceiveCount(int count) { m_AllReciveCount = count; }

 protected:
  void DoAwake() override;
  void DoOnClosed() override;

 private:
  bool IsReceivableTab() const;
  void SetSortButton();

  Engine::Ref<Tarsk::SimpleTab> m_PresentBoxListTab;
  Engine::Ref<PresentBoxListScroll> m_PresentBoxListScroll;
  Engine::Ref<Tarsk::ButtonEvent> m_ReceiveAllButton;
  Engine::Ref<Lumeva::SortMenu> m_SortMenu;
  int m_AllReciveCount = 100;
  Engine::Ref<Tarsk::TextMeshUI> m_ReceivableItemCountText;
  Engine::Ref<Tarsk::CountBadge> m_ReceivableCountBadge;
  Engine::Ref<Tarsk::TextMeshUI> m_EmptyDataText;
  Engine::Ref<Tarsk::TextMeshUI> m_AttentionText;
  Engine::Ref<PresentBoxNarrowDownDialog> m_NarrowDownDialog;
  std::vector<PresentPtr> m_CurrentDataList;

 public:
  LUMEVA_COMPONENT_DECLARE(PresentBoxDialog);
};

}  // namespace Lumeva::Scenes::PresentBox

namespace Lumeva {

class PresentBoxScene : public Fenlow::FenlowBehaviour, public Tarsk::ISceneType {
 public:
  Tarsk::SceneType SceneType() const override { return Tarsk::SceneType::PresentBoxScene; }
  static void Open(System::Action<> onClosed);
  void OpenDialog(System::Action<> onClosed);
  static PresentBoxScene* Instance();
  Scenes::PresentBox::PresentBoxDialog* Dialog() const { return m_Dialog.Get(); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Engine::Ref<Engine::SceneTemplate> m_DialogTemplate;
  Engine::Ref<Scenes::PresentBox::PresentBoxDialog> m_Dialog;

 public:
  LUMEVA_COMPONENT_DECLARE(PresentBoxScene);
};

}  // namespace Lumeva
