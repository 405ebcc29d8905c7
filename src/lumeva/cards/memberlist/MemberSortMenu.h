#pragma once
// The sort bar of a card list (filter button, direction button, sort-type dropdown, the mark
// that the filter is in effect) with its guest variant, the text-only sort button layout, and
// the member list's mode bar. None of them sorts: the screen wires them to its controller.

#include <string>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "system/EnumTraits.h"
#include "tarsk/data/save/OptionSaveData.h"
#include "tarsk/enums/SceneType.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/menus/Dropdown.h"

namespace Lumeva {

class MemberSortMenu : public Fenlow::FenlowBehaviour {
 public:
  FENLOW_NESTED_ENUM(ButtonType, int, Filter = 0, Category = 1, Order = 2);
  using SaveRecord = Tarsk::Data::SaveData::OptionSaveData::MemberSortSaveData;

  bool IsAscend = true;
  System::Action<ButtonType> OnButtunOnClick;
  System::Action<int> OnSortDropDown;

  virtual SaveRecord& SaveData();
  virtual void SaveData(SaveRecord* record) { m_SaveData = record; }

  // The dropdown on `sortTexts`, showing the entry named `selectSortTypeName` (none built when
  // no entry has that name); the direction from the save record.
  void SetUp(const std::vector<std::string>& sortTexts, const std::string& selectSortTypeName);
  void OnButtonClick(ButtonType type) { OnButtunOnClick.Call(type); }
  void SetSortButton(bool isDefaultFilter);
  void ApplyChange();

  Tarsk::ButtonEvent* FilterButton() const { return m_filterButton.Get(); }
  Tarsk::ButtonEvent* DirectionButton() const { return m_directionButton.Get(); }
  Tarsk::ButtonEvent* CategoryButton() const { return m_categoryButton.Get(); }
  Engine::SceneObject* FilterMark() const { return m_sortAdaptationImage.Get(); }
  Tarsk::TextMeshUI* DirectionText() const { return m_DirectionText.Get(); }
  UI::Dropdown* SortDropDown() const { return m_sortDropDown.Get(); }
  const std::vector<std::string>& SortTexts() const { return m_SortTexts; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void CreateSortDropdown(int index);

  Engine::Ref<Tarsk::ButtonEvent> m_filterButton;
  Engine::Ref<Tarsk::ButtonEvent> m_directionButton;
  Engine::Ref<Tarsk::ButtonEvent> m_categoryButton;
  Engine::Ref<Engine::SceneObject> m_sortAdaptationImage;
  Engine::Ref<Tarsk::TextMeshUI> m_DirectionText;
  Engine::Ref<Engine::Transform> m_DirectIconTransform;
  Engine::Ref<UI::Dropdown> m_sortDropDown;
  SaveRecord* m_SaveData = nullptr;
  std::vector<std::string> m_SortTexts;

 public:
  LUMEVA_COMPONENT_DECLARE(MemberSortMenu);
};

class GuestSortMenu final : public MemberSortMenu {
 public:
  SaveRecord& SaveData() override;
  void SaveData(SaveRecord* record) override { m_GuestSaveData = record; }

 private:
  SaveRecord* m_GuestSaveData = nullptr;

 public:
  LUMEVA_COMPONENT_DECLARE(GuestSortMenu);
};

// The member list's bar of the four modes.
class MemberListNavigation : public Fenlow::FenlowBehaviour {
 public:
  FENLOW_NESTED_ENUM(ButtonType, int, Lesson = 0, SkillLesson = 1, Evolve = 2, CardDetail = 3);
  struct MemberListNavigationToggle {
    ButtonType buttonType = ButtonType::CardDetail;
    Engine::Ref<Tarsk::ButtonEvent> toggle;
    Engine::Ref<Engine::SceneObject> selectObj;
    LUMEVA_STRUCT_FIELDS(MemberListNavigationToggle, buttonType, toggle, selectObj);
  };

  System::Action<Tarsk::SceneType> OnSceneTypeChaged;

  Tarsk::SceneType CurrentSceneType() const { return m_CurrentSceneType; }
  void CurrentSceneType(Tarsk::SceneType type) {
    m_CurrentSceneType = type;
    UpdateMarkers();
  }
  static Tarsk::SceneType GetSceneTypeByButtonType(ButtonType buttonType);
  void Handle(ButtonType buttonType);
  const std::vector<MemberListNavigationToggle>& Toggles() const { return m_Toggles; }

 protected:
  void Awake() override;
  void OnDestroy() override { OnSceneTypeChaged = nullptr; }

 private:
  void UpdateMarkers();

  std::vector<MemberListNavigationToggle> m_Toggles;
  Tarsk::SceneType m_CurrentSceneType = Tarsk::SceneType::CardDetailScene;

 public:
  LUMEVA_COMPONENT_DECLARE(MemberListNavigation);
};

}  // namespace Lumeva

namespace Lumeva::Scenes::MemberList {

// A text-only sort button (the exchange item list's).
class MemberListTextLayout : public Fenlow::FenlowBehaviour {
 public:
  void Setup(const std::vector<std::string>& sortTexts);
  void SetSortButton(bool isAscendingOrder, bool isDefaultFilter);

 private:
  Engine::Ref<Tarsk::TextMeshUI> m_photoBoxButtonText;
  Engine::Ref<Tarsk::TextMeshUI> m_ascendingOrderButtonText;
  Engine::Ref<Tarsk::TextMeshUI> m_OrderButtonText;
  Engine::Ref<Engine::SceneObject> m_sortAdaptationImage;
  Engine::Ref<Engine::Image> m_AscendingImage;
  Engine::Ref<Engine::Sprite> m_AscendingButtonSprite;
  Engine::Ref<Engine::Sprite> m_DescendingButtonSprite;
  std::vector<std::string> m_SortTexts;

 public:
  LUMEVA_COMPONENT_DECLARE(MemberListTextLayout);
};

}  // namespace Lumeva::Scenes::MemberList
