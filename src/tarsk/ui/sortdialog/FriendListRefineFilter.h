#pragma once
// The friend list's group and member check boxes, the content of the refine dialog. Built
// once from the available group and character rows: one box per group, and one per member
// of a group of category 1, 2 or 3 under that category's root. The boxes' states are kept
// as (id, checked) pairs in box order.

#include <memory>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/controls/ToggleBase.h"
#include "tarsk/ui/controls/ToggleButton.h"
#include "tarsk/ui/sortdialog/FriendListRefineDialog.h"

namespace Tarsk::Scenes::FriendList {

// One box: a toggle button with the group's or character's name.
class FriendListRefineFilterButton : public ToggleButton {
 public:
  void Setup(const std::string& name);

 private:
  Engine::Ref<TextMeshUI> m_Text;

 public:
  LUMEVA_COMPONENT_DECLARE(FriendListRefineFilterButton);
};

class FriendListRefineFilter final : public Fenlow::FenlowBehaviour {
 public:
  // Builds the boxes once, all unchecked.
  void Initialize();
  // Each pair's box takes the state of the first pair with its id (unchecked without one).
  void SetToggles(const std::vector<RefineCheck>& bandCheckBox, const std::vector<RefineCheck>& memberCheckBox);
  void AllToggleCheck(bool isSelect);
  std::vector<std::uint32_t> GetRefineBandIds() const;
  std::vector<std::uint32_t> GetRefineMemberIds() const;
  const std::vector<RefineCheck>& BandCheckList() const { return m_BandCheckList; }
  const std::vector<RefineCheck>& MemberCheckList() const { return m_MemberCheckList; }

  // The refine dialog's view of this filter; it does nothing once the filter is gone.
  static std::shared_ptr<IFriendListRefineFilter> Port(FriendListRefineFilter* filter);

 private:
  void BuildBands();
  void BuildMembers();
  FriendListRefineFilterButton* AddBox(Engine::SceneObject* prefab, Engine::Transform* parent, const std::string& name);

  Engine::Ref<ToggleCheckBox> m_NarrowDownBandCheckBox;
  Engine::Ref<ToggleCheckBox> m_NarrowDownMemberCheckBox;
  Engine::Ref<Engine::SceneObject> m_BandCheckBoxRoot;
  Engine::Ref<Engine::SceneObject> m_BandTogglePrefab;
  Engine::Ref<Engine::SceneObject> m_MemberTogglePrefab;
  Engine::Ref<Engine::SceneObject> m_MemberCheckBoxRoot_Quovik;
  Engine::Ref<Engine::SceneObject> m_MemberCheckBoxRoot_Dorvant;
  Engine::Ref<Engine::SceneObject> m_MemberCheckBoxRoot_Drux;
  std::vector<RefineCheck> m_BandCheckList;
  std::vector<RefineCheck> m_MemberCheckList;
  bool m_IsInitialized = false;

 public:
  LUMEVA_COMPONENT_DECLARE(FriendListRefineFilter);
};

}  // namespace Tarsk::Scenes::FriendList
