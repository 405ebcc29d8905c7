#pragma once
// The friend list's refine dialog: the group and member check boxes of the friend-list
// filter, loaded from the friend save data at every opening and saved by the apply button,
// with a mark shown while a saved refinement is active. The filter and the save data are
// reached through the two ports below, which the friend list screen and the local save fill.

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "tarsk/ui/controls/ScrollRectUI.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/dialog/DialogBase.h"

namespace Tarsk {

using RefineCheck = std::pair<std::uint32_t, bool>;

// The group and member check boxes, held as (id, on) pairs.
class IFriendListRefineFilter {
 public:
  virtual ~IFriendListRefineFilter() = default;
  // Builds the boxes; later calls do nothing.
  virtual void Initialize() = 0;
  virtual void SetToggles(const std::vector<RefineCheck>& groups, const std::vector<RefineCheck>& members) = 0;
  virtual void AllToggleCheck(bool isCheck) = 0;
  virtual std::vector<RefineCheck> BandCheckList() const = 0;
  virtual std::vector<RefineCheck> MemberCheckList() const = 0;
};

struct FriendRefineBandSetting {
  std::uint32_t GroupId = 0;
  bool IsCheck = false;
  bool operator==(const FriendRefineBandSetting&) const = default;
};
struct FriendRefineMemberSetting {
  std::uint32_t CharacterId = 0;
  bool IsCheck = false;
  bool operator==(const FriendRefineMemberSetting&) const = default;
};

// The refine settings of the friend save data and its save.
class IFriendRefineSaveData {
 public:
  virtual ~IFriendRefineSaveData() = default;
  virtual std::vector<FriendRefineBandSetting>& BandSettings() = 0;
  virtual std::vector<FriendRefineMemberSetting>& MemberSettings() = 0;
  virtual void Save() = 0;
};

class FriendListRefineDialog : public DialogBase {
 public:
  // Null puts back an empty, unsaved record.
  static void SetSaveData(std::shared_ptr<IFriendRefineSaveData> saveData);
  static IFriendRefineSaveData& SaveData();

  void SetFilter(std::shared_ptr<IFriendListRefineFilter> filter) { m_refineFilter = std::move(filter); }
  std::vector<std::uint32_t> GetRefineBandIds() const;
  std::vector<std::uint32_t> GetRefineMemberIds() const;
  void SetAllToggle(bool isSelect);
  void SetAllSelectSortToggle() { SetAllToggle(true); }
  void SetAllReleaseSortToggle() { SetAllToggle(false); }
  const System::Action<>& OnUpdateLayout() const { return m_OnUpdateLayout; }
  void SetOnUpdateLayout(System::Action<> action) { m_OnUpdateLayout = std::move(action); }

  Engine::SceneObject* SortAdaptionObj() const { return m_sordAdaptionObj.Get(); }
  ButtonEvent* AllSelectButton() const { return m_AllSelectButton.Get(); }
  ButtonEvent* AllReleaseButton() const { return m_AllReleaseButton.Get(); }
  TextMeshUI* TitleText() const { return m_titleText.Get(); }
  ScrollRectUI* Scroll() const { return m_Scroll.Get(); }

 protected:
  void DoStart() override;
  void DoOnOpen() override;
  void DoOnOpened() override;
  void DoOnClose() override;

 private:
  void CheckSortAdaption();
  void Apply();

  Engine::Ref<Engine::RectTransform> m_ScrollRoot;
  Engine::Ref<ScrollRectUI> m_Scroll;
  Engine::Ref<ButtonEvent> m_AllSelectButton;
  Engine::Ref<ButtonEvent> m_AllReleaseButton;
  Engine::Ref<TextMeshUI> m_titleText;
  std::shared_ptr<IFriendListRefineFilter> m_refineFilter;
  Engine::Ref<Engine::SceneObject> m_sordAdaptionObj;
  System::Action<> m_OnUpdateLayout;

 public:
  LUMEVA_COMPONENT_DECLARE(FriendListRefineDialog);
};

}  // namespace Tarsk
