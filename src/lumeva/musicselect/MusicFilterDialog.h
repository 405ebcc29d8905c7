#pragma once
// The music filter dialog: refine conditions, card-type attributes, band categories and the
// groups inside each category, edited together on copies of the stored filters. The owner
// reads the copies when the apply button asks (`OnApplyData`) and stores them only when it
// accepts them (`ApplyFilterData`); the dialog never closes itself on apply. A category banner
// (the music select's current tab) confines the choice to one category.

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/controls/ScrollRect.h"
#include "engine/controls/Toggle.h"
#include "engine/templates/ComponentFields.h"
#include "engine/ui/Image.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "lumeva/musicselect/MusicSelectUtil.h"
#include "system/Delegate.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/controls/ToggleBase.h"
#include "tarsk/ui/dialog/DialogBase.h"

namespace Lumeva {

// One group of a category block: its logo and check box.
class MusicFilterGroupContentItem : public Fenlow::FenlowBehaviour {
 public:
  System::Action<std::uint32_t, bool> OnCheck;
  void Initialize(std::uint32_t groupId);
  std::uint32_t GroupId() const { return m_GroupId; }
  bool IsOn() const { return m_CheckBox && m_CheckBox->isOn(); }
  // Reports through `OnCheck` only when the state really changes.
  void SetIsOn(bool value) {
    if (m_CheckBox) m_CheckBox->setIsOn(value);
  }
  Engine::Toggle* CheckBox() const { return m_CheckBox.Get(); }

 private:
  std::string imagePath = "BundleObjects/UnitLogo/unit_{0}";
  Engine::Ref<Engine::Image> m_Logo;
  Engine::Ref<Engine::Toggle> m_CheckBox;
  std::uint32_t m_GroupId = 0;
  bool m_Bound = false;

 public:
  LUMEVA_COMPONENT_DECLARE(MusicFilterGroupContentItem);
};

// One band category: the series logo, the category check box and the groups' items.
class MusicFilterGroupContent : public Fenlow::RectTransformBehaviour {
 public:
  struct BgSet {
    Tarsk::BAND_CATEGORY category = Tarsk::BAND_CATEGORY::NONE;
    Engine::Color bgColor{1, 1, 1, 1};
    LUMEVA_STRUCT_FIELDS(BgSet, category, bgColor);
  };

  System::Action<Tarsk::BAND_CATEGORY, std::uint32_t, bool> OnCheckGroup;
  System::Action<Tarsk::BAND_CATEGORY, bool> OnCheckCategory;

  void Initialize(Tarsk::BAND_CATEGORY category);
  // The category box and every item box to `flag`.
  void AllCheck(bool flag);
  // The category box to `flag`, each item box to its group's entry in `flags` (off without one).
  void SetCheck(bool flag, const std::map<std::uint32_t, bool>& flags);
  // The boxes of the items whose group row has category `category` and is available.
  void SetGroupAllCheck(Tarsk::BAND_CATEGORY category, bool flag);
  void SetGrayoutGroup(bool flag);
  void SetGrayOutGroupCheckbox(bool flag);

  Tarsk::BAND_CATEGORY Category() const { return m_Category; }
  bool IsCategoryOn() const { return m_CheckBox && m_CheckBox->isOn(); }
  Engine::Toggle* CheckBox() const { return m_CheckBox.Get(); }
  MusicFilterGroupContentItem* Item(std::uint32_t groupId) const;
  const std::vector<Engine::Ref<MusicFilterGroupContentItem>>& Items() const { return m_ItemList; }
  bool IsGrayout() const { return m_BgDisable && m_BgDisable->activeSelf(); }
  bool IsCheckBoxGrayout() const { return m_CheckBoxDisable && m_CheckBoxDisable->activeSelf(); }
  float Height();

 private:
  std::string imagePath = "BundleObjects/UnitLogo/unit_{0}";
  Engine::Ref<MusicFilterGroupContentItem> m_ItemPrefab;
  Engine::Ref<Engine::Image> m_Logo;
  Engine::Ref<Engine::Toggle> m_CheckBox;
  Engine::Ref<Engine::SceneObject> m_CheckBoxDisable;
  Engine::Ref<Engine::RectTransform> m_Grid;
  Engine::Ref<Engine::Image> m_Bg_1;
  Engine::Ref<Engine::Image> m_Bg_2;
  Engine::Ref<Engine::SceneObject> m_BgDisable;
  std::vector<BgSet> m_BgSetList;
  Tarsk::BAND_CATEGORY m_Category = Tarsk::BAND_CATEGORY::NONE;
  std::vector<Engine::Ref<MusicFilterGroupContentItem>> m_ItemList;

 public:
  LUMEVA_COMPONENT_DECLARE(MusicFilterGroupContent);
};

class MusicFilterDialog : public Tarsk::DialogBase {
 public:
  enum class MusicFilterRefine { NotClear = 0, NotScoreS = 1, NotComboS = 2, NotClearS = 3, NotFullCombo = 4 };
  enum class MusicFilterAttribute { Smile = 0, Pure = 1, Cool = 2 };
  using GroupFilterTable = Tarsk::Data::SaveData::MusicGroupFilterTable;

  // Raised by the apply button after the choice is normalised.
  System::Action<> OnApplyData;

  // Once per dialog object: the category blocks and the buttons.
  void Setup();
  // Every opening: the working copies from the stored filters, shown on the check boxes.
  void Initialize(Tarsk::BAND_CATEGORY categoryBanner);
  void OpenFilterDialog();
  void Apply() { ApplyFilterData(); }
  void Save() { SaveFilterData(); }

  virtual void OnAllSelect();
  virtual void OnAllRelease();
  virtual void SaveFilterData() {}
  virtual void LoadFilterData();
  virtual void ApplyFilterData();

  MusicSelect::MusicRefine Refine() const { return m_RefineMusicRefine; }
  const GroupFilterTable& GroupFilter() const { return m_MusicGroupFilter; }
  const std::map<Tarsk::BAND_CATEGORY, bool>& CategoryFilter() const { return m_MusicCategoryFilter; }
  const std::map<Tarsk::CARD_TYPE, bool>& TypeFilter() const { return m_MusicTypeFilter; }

  // A group (`groupId` not 0) or a category check box changed.
  void OnClickGroup(Tarsk::BAND_CATEGORY category, bool value, std::uint32_t groupId);
  void OnAttributeToggle(int index);
  void OnRefineToggle(int index);
  // The apply button's step.
  void ApplyStep();

  MusicFilterGroupContent* Content(Tarsk::BAND_CATEGORY category) const;
  Tarsk::ToggleCheckBox* AttributeToggles() const { return m_AttributeToggles.Get(); }
  Tarsk::ToggleCheckBox* RefineToggles() const { return m_RefineToggles.Get(); }
  Tarsk::ButtonEvent* BackButton() const { return m_Back.Get(); }
  Tarsk::ButtonEvent* InitButton() const { return m_Init.Get(); }
  Tarsk::ButtonEvent* ApplyButton() const { return m_Apply.Get(); }
  Tarsk::ButtonEvent* CancelButton() const { return m_Cancel.Get(); }
  Engine::ScrollRect* ScrollArea() const { return m_ScrollRect.Get(); }
  // The category tab the dialog is confined to (NONE: every category).
  Tarsk::BAND_CATEGORY Banner() const { return m_currentCategoryBanner; }

 protected:
  void DoAwake() override;
  const std::vector<std::pair<Tarsk::BAND_CATEGORY, Engine::Ref<MusicFilterGroupContent>>>& Contents() const {
    return m_Contents;
  }
  MusicSelect::MusicRefine m_RefineMusicRefine = MusicSelect::MusicRefine::None;
  GroupFilterTable m_MusicGroupFilter;
  std::map<Tarsk::BAND_CATEGORY, bool> m_MusicCategoryFilter;
  std::map<Tarsk::CARD_TYPE, bool> m_MusicTypeFilter;

 private:
  void SetAttributeAllOff();
  void SetCategoryAndGroupAllOff();
  void SetMusicFilterGroupContent();
  bool IsBannerOther(Tarsk::BAND_CATEGORY category) const {
    return m_currentCategoryBanner != Tarsk::BAND_CATEGORY::NONE && category != m_currentCategoryBanner;
  }

  Engine::Ref<Engine::ScrollRect> m_ScrollRect;
  Engine::Ref<MusicFilterGroupContent> m_ContentPrefab;
  Engine::Ref<Tarsk::ButtonEvent> m_Back;
  Engine::Ref<Tarsk::ButtonEvent> m_Init;
  Engine::Ref<Tarsk::ButtonEvent> m_Apply;
  Engine::Ref<Tarsk::ButtonEvent> m_Cancel;
  Engine::Ref<Engine::RectTransform> m_Grid;
  Engine::Ref<Engine::RectTransform> m_BgGrid;
  std::vector<Engine::Ref<Engine::Image>> m_AttributeNameList;
  std::vector<Engine::Ref<Engine::Image>> m_ConditionOnImageList;
  std::vector<Engine::Ref<Tarsk::TextMeshUI>> m_ConditionTextList;
  Engine::Ref<Tarsk::ToggleCheckBox> m_AttributeToggles;
  Engine::Ref<Tarsk::ToggleCheckBox> m_RefineToggles;
  Engine::Color m_RefineOnColor{0.98f, 0.22f, 0.51f, 1.0f};
  Engine::Color m_RefineOffColor{0.29f, 0.23f, 0.28f, 1.0f};

  // Creation order.
  std::vector<std::pair<Tarsk::BAND_CATEGORY, Engine::Ref<MusicFilterGroupContent>>> m_Contents;
  bool m_IsAutoSet = false;
  Tarsk::BAND_CATEGORY m_currentCategoryBanner = Tarsk::BAND_CATEGORY::NONE;
  bool m_isInit = false;
  float m_BgGridBaseHeight = -1;

 public:
  LUMEVA_COMPONENT_DECLARE(MusicFilterDialog);
};

}  // namespace Lumeva
