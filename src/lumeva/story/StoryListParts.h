#pragma once
// Building blocks of the story lists: the refine dialog (which groups and which read states a
// list shows, both held as bit sets, kept by the dialog's first button and put back by its
// escape), a list entry's reward view, and the voice confirmation dialog (filled from the
// dialog master; both its buttons close it, its escape can be turned off).

#include <cstdint>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "tarsk/enums/BAND_CATEGORY.h"
#include "tarsk/mst/home/IRewardMst.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/controls/ScrollRectUI.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/controls/ToggleBase.h"
#include "tarsk/ui/dialog/DialogBase.h"
#include "tarsk/ui/dialog/MstDialog.h"
#include "tarsk/ui/icons/RewardIcon.h"

namespace Lumeva {

class StoryListRefineDialog : public Tarsk::DialogBase {
 public:
  // One bit per band toggle, in toggle order; All covers every toggle, the fourth's bit 8 too.
  enum class NarrowDownBandType : std::int32_t { None = 0, QUOVIK = 1, DORVANT = 2, DRUX = 4, All = 15 };
  enum class NarrowDownReadType : std::int32_t { None = 0, Readed = 1, Unread = 2, All = 3 };

  NarrowDownBandType NarrowDownBandTypes() const { return m_NarrowDownBandTypes; }
  void NarrowDownBandTypes(NarrowDownBandType value) { m_NarrowDownBandTypes = value; }
  NarrowDownReadType NarrowDownReadTypes() const { return m_NarrowDownReadTypes; }
  void NarrowDownReadTypes(NarrowDownReadType value) { m_NarrowDownReadTypes = value; }
  void ResetType();
  // One frame later: the area scrolls only when its content is taller than it; at the top.
  void SetScrollAdjust();

  Tarsk::ToggleCheckBox* BandBoxes() const { return m_NarrowDownBandCheckBox.Get(); }
  Tarsk::ToggleCheckBox* ReadBoxes() const { return m_NarrowDownReadCheckBox.Get(); }
  Tarsk::ButtonEvent* AllSelectButton() const { return m_AllSelectButton.Get(); }
  Tarsk::ButtonEvent* AllReleaseButton() const { return m_AllReleaseButton.Get(); }
  const std::vector<Engine::Ref<Tarsk::TextMeshUI>>& BandNameTexts() const { return m_BandNameTextList; }

 protected:
  void DoAwake() override;
  void DoOnOpen() override;
  void DoOnClickEscapeButton() override;

 private:
  std::vector<Tarsk::BAND_CATEGORY> BandCategoryList{Tarsk::BAND_CATEGORY::TRUV, Tarsk::BAND_CATEGORY::PLOMRE,
                                                     Tarsk::BAND_CATEGORY::KORVENDA, Tarsk::BAND_CATEGORY::ULVENA};
  Engine::Ref<Tarsk::ScrollRectUI> m_ScrollRect;
  Engine::Ref<Tarsk::ToggleCheckBox> m_NarrowDownBandCheckBox;
  Engine::Ref<Tarsk::ToggleCheckBox> m_NarrowDownReadCheckBox;
  Engine::Ref<Tarsk::ButtonEvent> m_AllSelectButton;
  Engine::Ref<Tarsk::ButtonEvent> m_AllReleaseButton;
  std::vector<Engine::Ref<Tarsk::TextMeshUI>> m_BandNameTextList;
  NarrowDownBandType m_PrevNarrowDownBandTypes = NarrowDownBandType::None;
  NarrowDownReadType m_PrevNarrowDownReadTypes = NarrowDownReadType::None;
  NarrowDownBandType m_NarrowDownBandTypes = NarrowDownBandType::None;
  NarrowDownReadType m_NarrowDownReadTypes = NarrowDownReadType::None;

 public:
  LUMEVA_COMPONENT_DECLARE(StoryListRefineDialog);
};

class StoryListReward : public Fenlow::FenlowBehaviour {
 public:
  void SetReward(const Tarsk::IRewardMst& row, bool isLock, bool isGet);
  void SetLockActive(bool active) { SetFilterActive(active); }
  void SetGetActive(bool active);
  void SetFilterActive(bool active);
  void SetRewardButtonEnable(bool enable);
  Tarsk::TextMeshUI* AmountText() const { return m_AmountText.Get(); }
  bool IsGetShown() const { return m_Get && m_Get->activeSelf(); }
  bool IsFilterShown() const { return m_Filter && m_Filter->activeSelf(); }

 private:
  Engine::Ref<Tarsk::RewardIcon> m_RewardIcon;
  Engine::Ref<Engine::SceneObject> m_Get;
  Engine::Ref<Engine::SceneObject> m_Filter;
  Engine::Ref<Tarsk::TextMeshUI> m_AmountText;

 public:
  LUMEVA_COMPONENT_DECLARE(StoryListReward);
};

}  // namespace Lumeva

namespace Tarsk::Scenes::StoryList {

class StoryVoiceConfirmDialog : public Tarsk::MstDialog {
 public:
  // With `disableCancelButton` the escape is greyed out: only the two buttons close it.
  void Open(bool disableCancelButton);

 protected:
  void DoOnOpen() override;

 public:
  LUMEVA_COMPONENT_DECLARE(StoryVoiceConfirmDialog);
};

}  // namespace Tarsk::Scenes::StoryList
