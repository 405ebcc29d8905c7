#pragma once
// The bingo sheet view: nine mission cells with progress and reward, the line rewards of the
// sheet, the reward for completing it and a selector of every sheet. The player pages through
// the sheets and taps a cell of the sheet in progress for the mission's detail.
// The line rewards and the sheet selector are BingoItemLists (copies of one item template along
// a line) rather than virtualised scroll lists: a sheet has eight lines, a bingo a few sheets.
// A page change shows the page-change object for m_ChangeSheetTime and rebuilds the sheet at
// half that time, in place of an animator state whose event rebuilds it. A selector entry keeps
// its per-sheet frame sprites (selected, locked, open) and dot colours as four parallel lists.
// The reward icon of a line or sheet reward opens the reward's detail by its own detail switch
// (on in the template), on a tap and on a long press alike.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/templates/ComponentFields.h"
#include "engine/ui/Image.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "lumeva/mission/MissionDetailDialog.h"
#include "system/Delegate.h"
#include "tarsk/data/model/BingoData.h"
#include "tarsk/data/model/RewardData.h"
#include "tarsk/mst/home/IBingoRewardSettingMst.h"
#include "tarsk/ui/anim/AnimatorPlayer.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/dialog/DialogBase.h"
#include "tarsk/ui/icons/RewardIcon.h"

namespace Lumeva {

// The look of each bingo sheet, by zero-based sheet index (level - 1). A sheet beyond the
// entries is drawn in opaque white without a frame image.
class EventBingoSetting : public Fenlow::FenlowBehaviour {
 public:
  struct SheetInfo {
    Engine::Color m_FontColor = Engine::Color::white();  // the reward-cell text
    Engine::Ref<Engine::Sprite> m_FrameImage;            // the reward-cell frame
    Engine::Color m_BingoLineColor = Engine::Color::white();
    Engine::Color m_SheetColor = Engine::Color::white();
    LUMEVA_STRUCT_FIELDS(SheetInfo, m_FontColor, m_FrameImage, m_BingoLineColor, m_SheetColor);
  };

  SheetInfo GetSheetInfo(std::size_t idx) const;
  Engine::Color GetRewardCellFontColor(std::size_t idx) const { return GetSheetInfo(idx).m_FontColor; }
  Engine::Sprite* GetRewardCellFrameImage(std::size_t idx) const { return GetSheetInfo(idx).m_FrameImage.Get(); }
  Engine::Color GetBingoLineColor(std::size_t idx) const { return GetSheetInfo(idx).m_BingoLineColor; }
  Engine::Color GetSheetColor(std::size_t idx) const { return GetSheetInfo(idx).m_SheetColor; }

 private:
  std::vector<SheetInfo> m_SheetInfo;

 public:
  LUMEVA_COMPONENT_DECLARE(EventBingoSetting);
};

}  // namespace Lumeva

namespace Lumeva::Bingo {

// The animator states of a cell and of a reward item, by their index in the item's animator
// player (its template lists them in this order and gives them their key frames): ClearIn is
// the moment it is cleared, the others the looks it rests in.
enum class BingoAnimIndex : int { ClearIn = 0, ClearBingo = 1, ClearNone = 2, Empty = 3 };

// The reward of a reward setting: the first row of its set in the reward table of its kind
// (what the first entry of a reward-list entry built for the setting would be; the lists and
// items here take it directly).
std::optional<Tarsk::RewardData> BingoSettingReward(const Tarsk::IBingoRewardSettingMst* setting);

class BingoCellItem : public Fenlow::FenlowBehaviour {
 public:
  using AnimIndex = BingoAnimIndex;

  void Setup(std::uint32_t selectSheetLevel, std::uint32_t currentSheetLevel, const std::shared_ptr<Tarsk::BingoCellData>& cellData,
             System::Action<> onClick);
  // Shown for a position without a cell of the sheet.
  void SetupEmpty();
  void PlayClearCellAnimation();
  void PlayBingoCellAnimation() { SetAnim(AnimIndex::ClearBingo); }
  void PlayNoneCellAnimation() { SetAnim(AnimIndex::ClearNone); }
  void StopCellAnimation() { SetAnim(AnimIndex::Empty); }
  void DisplayClear(bool on);
  void DisableCardExchangeItem();

  std::uint32_t CellNumber = 0;
  AnimIndex Anim() const { return m_Anim; }
  bool IsClearShown() const { return m_ClearImage && m_ClearImage->activeSelf(); }
  bool IsCoverShown() const { return m_Cover && m_Cover->sceneObject()->activeSelf(); }
  bool IsUnStartedShown() const { return m_UnStartedObjects && m_UnStartedObjects->activeSelf(); }
  bool HasTapAction() const { return static_cast<bool>(m_OnClick); }
  Tarsk::ButtonEvent* CellButton() const { return m_CellButton.Get(); }
  Tarsk::RewardIcon* Icon() const { return m_RewardIcon.Get(); }
  Tarsk::AnimatorPlayerLite* ClearCellAnimator() const { return m_ClearCellAnimator.Get(); }

 private:
  void SetAnim(AnimIndex index);

  Engine::Ref<Tarsk::TextMeshUI> m_missionTitleText;
  Engine::Ref<Tarsk::RewardIcon> m_RewardIcon;
  Engine::Ref<Engine::SceneObject> m_ClearImage;
  Engine::Ref<Tarsk::TextMeshUI> m_missionProgressText;
  Engine::Ref<Engine::Image> m_MissionProgressBar;  // a filled image
  Engine::Ref<Tarsk::ButtonEvent> m_CellButton;
  Engine::Ref<Engine::Image> m_Frame;
  Engine::Ref<Engine::Image> m_Cover;
  Engine::Ref<Engine::SceneObject> m_UnStartedObjects;
  Engine::Ref<Engine::Image> m_UnStartedCover;
  // The look of a cell of a completed line.
  Engine::Ref<Engine::SceneObject> m_BingoLook;
  Engine::Ref<Tarsk::AnimatorPlayerLite> m_ClearCellAnimator;
  std::vector<Engine::Ref<Engine::Graphic>> m_ColorChangeObjects;
  Engine::Ref<EventBingoSetting> m_Settings;
  AnimIndex m_Anim = AnimIndex::Empty;
  System::Action<> m_OnClick;

 public:
  LUMEVA_COMPONENT_DECLARE(BingoCellItem);
};

class BingoClearRewardItem : public Fenlow::FenlowBehaviour {
 public:
  using AnimIndex = BingoAnimIndex;

  void Setup(const Tarsk::IBingoRewardSettingMst* setting);
  void PlayClearAnimation();
  void PlayNoneAnimation() { SetAnim(AnimIndex::ClearNone); }
  void DisplayClear();
  void SetGrayout();
  void DisableCardExchangeItem();
  AnimIndex Anim() const { return m_Anim; }
  bool IsObtainedShown() const { return m_ClearObj && m_ClearObj->activeSelf(); }
  bool IsGrayShown() const { return m_UnStartedBg && m_UnStartedBg->sceneObject()->activeSelf(); }
  Tarsk::AnimatorPlayerLite* ClearAnimator() const { return m_ClearAnimator.Get(); }
  Tarsk::RewardIcon* RewardIcon() const { return m_RewardIcon.Get(); }

 private:
  void SetAnim(AnimIndex index);

  Engine::Ref<Engine::SceneObject> m_ClearObj;
  Engine::Ref<Engine::Image> m_ClearBg;
  Engine::Ref<Tarsk::RewardIcon> m_RewardIcon;
  Engine::Ref<Engine::Image> m_UnStartedBg;
  Engine::Ref<Tarsk::AnimatorPlayerLite> m_ClearAnimator;
  Engine::Ref<EventBingoSetting> m_Settings;
  AnimIndex m_Anim = AnimIndex::Empty;

 public:
  LUMEVA_COMPONENT_DECLARE(BingoClearRewardItem);
};

class BingoScrollItem : public Fenlow::FenlowBehaviour {
 public:
  void Setup(std::uint32_t selectSheetLevel, std::uint32_t currentSheetLevel, std::uint32_t lineNumber,
             const Tarsk::IBingoRewardSettingMst* bingoRewardData, const Tarsk::BingoSheetData& sheetData);
  void PlayClearAnimation();
  void SetGrayout();
  void DisableCardExchangeItem();
  void SetActiveLivelyDot(bool on);
  BingoClearRewardItem* Reward() const { return m_BingoReward.Get(); }
  bool IsDotShown() const { return m_LivelyDot && m_LivelyDot->activeSelf(); }

 private:
  Engine::Ref<Tarsk::TextMeshUI> m_MissionTitleText;
  Engine::Ref<Engine::SceneObject> m_LivelyDot;
  Engine::Ref<BingoClearRewardItem> m_BingoReward;

 public:
  LUMEVA_COMPONENT_DECLARE(BingoScrollItem);
};

class BingoCompleteItem : public Fenlow::FenlowBehaviour {
 public:
  void Setup(std::uint32_t selectSheetLevel, std::uint32_t currentSheetLevel, const Tarsk::IBingoRewardSettingMst* bingoRewardData,
             const Tarsk::BingoSheetData& sheetData);
  void PlayClearAnimation(System::Action<> onComplete = nullptr);
  BingoClearRewardItem* Reward() const { return m_BingoReward.Get(); }

 private:
  Engine::Ref<Engine::Image> m_BingoTitleImage;
  Engine::Ref<BingoClearRewardItem> m_BingoReward;
  std::vector<Engine::Ref<Engine::Sprite>> m_BingoTitleImageList;

 public:
  LUMEVA_COMPONENT_DECLARE(BingoCompleteItem);
};

class BingoSheetScrollItem : public Fenlow::FenlowBehaviour {
 public:
  // Sheet number 0, or one beyond the frame sprite lists (one entry per sheet in each),
  // sets nothing up.
  void Setup(std::uint32_t sheetNumber, bool isLock, bool isCurrentSheet, bool isClear, System::Action<> onClickSheetSelect);
  void StartAnimation();
  void DisplayClear();
  bool IsBalloonShown() const { return m_BaloonTipsObj && m_BaloonTipsObj->activeSelf(); }
  bool IsClearShown() const { return m_ClearImageObj && m_ClearImageObj->activeSelf(); }
  std::string BalloonText() const;
  Tarsk::ButtonEvent* SelectButton() const { return m_sheetSelectButton.Get(); }

 private:
  Engine::Ref<Engine::Image> m_FrameImage;
  // Per sheet: the frame when selected, locked and open.
  std::vector<Engine::Ref<Engine::Sprite>> m_FrameOnSprites;
  std::vector<Engine::Ref<Engine::Sprite>> m_FrameOffSprites;
  std::vector<Engine::Ref<Engine::Sprite>> m_FrameProgressSprites;
  std::vector<Engine::Color> m_DotColors;
  Engine::Ref<Engine::SceneObject> m_ClearImageObj;
  Engine::Ref<Engine::Image> m_ClearImage;
  Engine::Ref<Engine::SceneObject> m_BaloonTipsObj;
  Engine::Ref<Tarsk::TextMeshUI> m_BalloonText;
  Engine::Ref<Engine::Image> m_LivelyDotImage;
  Engine::Ref<Engine::SceneObject> m_ClearAnimObj;
  Engine::Ref<Tarsk::ButtonEvent> m_sheetSelectButton;
  Engine::Ref<Tarsk::TextMeshUI> m_NumberText;
  Engine::Ref<EventBingoSetting> m_Settings;

 public:
  LUMEVA_COMPONENT_DECLARE(BingoSheetScrollItem);
};

// A list of copies of one item template laid out along a line under a content object.
class BingoItemList : public Fenlow::FenlowBehaviour {
 public:
  template <class T>
  std::vector<T*> Rebuild(int count) {
    std::vector<T*> items;
    for (auto* object : RebuildObjects(count))
      if (auto* item = object->GetComponent<T>()) items.push_back(item);
    return items;
  }
  template <class T>
  T* Item(int index) const {
    auto* object = ItemObject(index);
    return object ? object->GetComponent<T>() : nullptr;
  }
  int Count() const { return static_cast<int>(m_Items.size()); }
  // Brings the item to the end of the view (the list moves by whole items).
  void ScrollItemToTail(int index);
  bool IsItemOnScreen(int index) const;

 private:
  std::vector<Engine::SceneObject*> RebuildObjects(int count);
  Engine::SceneObject* ItemObject(int index) const;
  void Place();

  Engine::Ref<Engine::SceneObject> m_Template;
  Engine::Ref<Engine::SceneObject> m_Content;
  Engine::Vector2 m_Step{0, -120};
  int m_VisibleCount = 4;
  int m_First = 0;
  std::vector<Engine::Ref<Engine::SceneObject>> m_Items;

 public:
  LUMEVA_COMPONENT_DECLARE(BingoItemList);
};

class BingoRewardDialog;

class BingoDialog : public Tarsk::DialogBase {
 public:
  // The reward list over the bingo shown (the sheet's reward button).
  void OpenRewardList();
  BingoRewardDialog* RewardListDialog() const;
  Tarsk::ButtonEvent* RewardListButton() const { return m_RewardListButton.Get(); }
  bool Initialized(BINGO_TYPE bingoType, std::shared_ptr<Tarsk::BingoData> bingoData);
  void ChangeAfterData(std::shared_ptr<Tarsk::BingoData> afterEventBingoData);
  void PrevSheet() { ChangeSheet(m_SelectSheetLevelPage - 1); }
  void NextSheet() { ChangeSheet(m_SelectSheetLevelPage + 1); }
  void ChangeSheet(int level);

  const std::vector<Engine::Ref<BingoCellItem>>& BingoItemList() const { return m_BingoItemList; }
  Lumeva::Bingo::BingoItemList* BingoRewardScroll() const { return m_BingoRewardScroll.Get(); }
  Lumeva::Bingo::BingoItemList* BingoSheetScroll() const { return m_BingoSheetSelectScroll.Get(); }
  BingoCompleteItem* GetBingoCompleteItem() const { return m_SheetClearReward.Get(); }
  Scenes::Mission::MissionDetailDialog* DetailDialog() const { return m_MissionDetailDialog.Get(); }
  int SelectSheetLevelPage() const { return m_SelectSheetLevelPage; }
  const std::shared_ptr<Tarsk::BingoData>& Data() const { return m_BingoData; }
  BINGO_TYPE BingoType() const { return m_BingoType; }
  bool IsNotStartedShown() const { return m_NotStartedObj && m_NotStartedObj->activeSelf(); }
  // The shown sheet again (after the mission detail reports a change).
  void Rebuild();
  // Lines drawn over the sheet, by the index of the line table.
  const std::vector<Engine::Ref<Engine::Image>>& LineImages() const { return m_BingoLineList; }

 protected:
  void DoAwake() override;
  void DoOnOpen() override {}
  void DoOnClose() override {}

 private:
  void SetupCells(const Tarsk::BingoSheetData& sheet);
  void OnTapCell(std::uint32_t missionId);

  std::vector<Engine::Ref<BingoCellItem>> m_BingoItemList;
  Engine::Ref<Scenes::Mission::MissionDetailDialog> m_MissionDetailDialog;
  Engine::Ref<BingoCompleteItem> m_SheetClearReward;
  Engine::Ref<Lumeva::Bingo::BingoItemList> m_BingoRewardScroll;
  Engine::Ref<Lumeva::Bingo::BingoItemList> m_BingoSheetSelectScroll;
  Engine::Ref<Engine::SceneObject> m_NotStartedObj;
  Engine::Ref<Engine::Image> m_FrameCover;
  Engine::Ref<Engine::SceneObject> m_ChangeSheetAnimation;
  std::vector<Engine::Ref<Engine::Image>> m_BingoLineList;
  Engine::Ref<EventBingoSetting> m_Setting;
  Engine::Ref<Tarsk::TextMeshUI> m_SheetTitleText;
  Engine::Ref<Tarsk::ButtonEvent> m_PrevButton;
  Engine::Ref<Tarsk::ButtonEvent> m_NextButton;
  Engine::Ref<BingoRewardDialog> m_EventBingoRewardDialog;
  Engine::Ref<Tarsk::ButtonEvent> m_RewardListButton;
  float m_ChangeSheetTime = 0.2f;
  int m_SelectSheetLevelPage = 1;
  std::shared_ptr<Tarsk::BingoData> m_BingoData;
  std::shared_ptr<Tarsk::BingoSheetData> m_CurrentBingoSheetData;
  BINGO_TYPE m_BingoType = BINGO_TYPE::BEGINNER_MISSION;

 public:
  LUMEVA_COMPONENT_DECLARE(BingoDialog);
};

}  // namespace Lumeva::Bingo
