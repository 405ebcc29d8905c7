/*
 * Two openers lead into one dialog and choose the layout that shows: OpenSortDialog takes the
 * chosen sort type, OpenFilteringDialog takes one list of states per check-box row. The selection
 * belongs to the caller, who hands it in at each opening and follows it through the events.
 * Opening reports states too, so the events have to be attached before the first opening. Row and
 * the other getters give access to the parts inside.
 */
#pragma once
// The view of the member sort: one dialog with a sort layout (a radio list of sort types)
// and a filter layout (rows of check boxes: suit, group, rarity, awakening, live skill, with
// select-all and release-all). It keeps no selection: every check and every sort choice is
// reported at once through its six events.

#include <vector>

#include "engine/controls/ScrollRect.h"
#include "engine/templates/ComponentFields.h"
#include "system/EnumTraits.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/dialog/DialogBase.h"
#include "tarsk/ui/nodes/SpriteLoadHandle.h"
#include "tarsk/ui/sortdialog/MemberSortGroupToggle.h"

namespace Tarsk {

class MemberSortDialog : public DialogBase {
 public:
  // These numbers name the rows and are not the argument order of OpenFilteringDialog, which takes
  // suit before group although GROUP is 0 and SUIT is 1.
  FENLOW_NESTED_ENUM(FilterType, int, GROUP = 0, SUIT = 1, RARITY = 2, AWAKENING = 3, LIVESKILL = 4);
  struct MemberSortGroup {
    FilterType filter = FilterType::GROUP;
    Engine::Ref<Engine::SceneObject> obj;
    LUMEVA_STRUCT_FIELDS(MemberSortGroup, filter, obj);
  };
  using CheckAction = System::Action<int, bool>;

  static constexpr int GroupToggleCheckBoxNum = 8;
  static constexpr int RarityToggleCheckBoxNum = 3;
  // Taken from MemberSortTypes, so the row sizes (5 and 2) change together with the values that
  // GetTypeName can label.
  static constexpr int LiveSkillToggleCheckBoxNum = Lumeva::MemberSortTypes::kLiveSkillTypeCount;
  static constexpr int AwakeningToggleCheckBoxNum = Lumeva::MemberSortTypes::kAwakeningTypeCount;
  int SuitToggleCheckBoxNum() const;

  // The int is the check box's position within its own row and the bool its new state. Select-all
  // on full rows makes 3 + 8 + 3 + 2 + 5 = 21 calls, one per check box.
  CheckAction OnSuitTypeToggle;
  CheckAction OnGroupTypeToggle;
  CheckAction OnRarityTypeToggle;
  CheckAction OnLiveSkillTypeToggle;
  CheckAction OnAwakeningTypeToggle;
  // Reports a change of sort type: opening with 2 reports 2, and opening with 2 again reports
  // nothing.
  System::Action<int> OnSortTypeToggle;

  void OpenSortDialog(int selectSortType);
  // Entry i of a list sets check box i of its row and is reported once. An empty awakening or live
  // skill list leaves that row without check boxes. The other three rows are still built from
  // empty lists, but then report nothing.
  void OpenFilteringDialog(const std::vector<bool>& selectSuitTypeList, const std::vector<bool>& selectGroupTypeList,
                           const std::vector<bool>& selectRarityTypeList, const std::vector<bool>& selectAwakeningTypeList,
                           const std::vector<bool>& selectLiveSkillTypeList);
  // Switches the parent object of each named row, so the whole block goes with it; blocks not
  // named keep their state.
  void SetActiveFilterItem(const std::vector<FilterType>& filter, bool active);
  void SetAllSelectSortToggle() { SetAllToggle(true); }
  void SetAllReleaseSortToggle() { SetAllToggle(false); }
  // Reports each existing check box, including those that already have the requested state.
  void SetAllToggle(bool isSelect);

  Lumeva::MemberSortGroupToggleCheckBox* Row(FilterType filter) const;
  ToggleRadio* SortToggleRadio() const { return m_sortToggleRadio.Get(); }
  ButtonEvent* AllSelectButton() const { return m_AllSelectButton.Get(); }
  ButtonEvent* AllReleaseButton() const { return m_AllReleaseButton.Get(); }
  TextMeshUI* TitleText() const { return m_titleText.Get(); }
  Engine::ScrollRect* SortScrollRect() const { return m_SortScrollRect.Get(); }
  Engine::SceneObject* SortLayout() const { return m_SortLayoutObj.Get(); }
  Engine::SceneObject* FilteringLayout() const { return m_FilteringLayoutObj.Get(); }

 protected:
  void DoStart() override;
  void DoOnOpened() override;
  void DoOnDestroy() override;

 private:
  void WireEvents();
  void ShowLayout(bool filtering);
  void BuildGroupRow(const std::vector<bool>& selectGroupTypeList);
  void BuildNamedRow(Lumeva::MemberSortGroupToggleCheckBox* row, const std::vector<std::string>& labels);
  Lumeva::MemberSortGroupToggle* MakeToggle(Lumeva::MemberSortGroupToggleCheckBox* row);
  void PlaceSortContent();

  Engine::Ref<Engine::SceneObject> m_SortScrollObj;
  Engine::Ref<Engine::ScrollRect> m_SortScrollRect;
  Engine::Ref<Engine::ScrollRect> m_FilteringScrollRect;
  Engine::Ref<Engine::SceneObject> m_FilteringLayoutObj;
  Engine::Ref<Engine::SceneObject> m_SortLayoutObj;
  std::vector<MemberSortGroup> m_MemberSortGroupList;
  Engine::Ref<Lumeva::MemberSortGroupToggleCheckBox> m_groupToggleCheckBox;
  Engine::Ref<Lumeva::MemberSortGroupToggleCheckBox> m_suitToggleCheckBox;
  Engine::Ref<Lumeva::MemberSortGroupToggleCheckBox> m_rarityToggleCheckBox;
  Engine::Ref<Lumeva::MemberSortGroupToggleCheckBox> m_awakeningToggleCheckBox;
  Engine::Ref<Lumeva::MemberSortGroupToggleCheckBox> m_liveSkillToggleCheckBox;
  Engine::Ref<Lumeva::MemberSortGroupToggle> m_togglePrefab;
  Engine::Ref<ToggleRadio> m_sortToggleRadio;
  Engine::Ref<ButtonEvent> m_AllSelectButton;
  Engine::Ref<ButtonEvent> m_AllReleaseButton;
  Engine::Ref<TextMeshUI> m_titleText;
  std::vector<SpriteLoadHandle> m_logoLoads;
  bool m_eventsWired = false;

 public:
  LUMEVA_COMPONENT_DECLARE(MemberSortDialog);
};

}  // namespace Tarsk
