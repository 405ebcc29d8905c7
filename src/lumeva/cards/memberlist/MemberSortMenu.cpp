/*
 * Turns clicks on the sort bar and the mode bar into calls to handlers set by the screen, and
 * draws the state those handlers leave behind. The sort bar reads direction from a save record,
 * either one handed to it or the stored options, and never writes it: the handler must store the
 * new direction before ApplyChange draws it. The mode bar keeps its own current mode and announces
 * only real changes. The text-only layout at the end draws from the stored member record.
 */
#include "lumeva/cards/memberlist/MemberSortMenu.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/ui/controls/ButtonSeSettings.h"
#include "tarsk/ui/controls/UiSound.h"

namespace Lumeva {

// A record handed in earlier takes precedence over the stored options. The bar only borrows that
// pointer, so its owner must keep it alive as long as the bar may read it.
MemberSortMenu::SaveRecord& MemberSortMenu::SaveData() {
  return m_SaveData ? *m_SaveData : Tarsk::MngSaveData::OptionSaveData().MemberSort();
}

// Has its own pointer and its own stored record. As the call is virtual, SetUp and ApplyChange of
// the base class work on the guest's record without a change.
GuestSortMenu::SaveRecord& GuestSortMenu::SaveData() {
  return m_GuestSaveData ? *m_GuestSaveData : Tarsk::MngSaveData::OptionSaveData().GuestSort();
}

void MemberSortMenu::Start() {
  // The handlers hold a reference that they test before use, so a click arriving after the bar is
  // gone does nothing.
  const Engine::Ref<MemberSortMenu> self(this);
  if (m_filterButton)
    m_filterButton->SetOnClick([self] {
      if (self) self->OnButtunOnClick.Call(ButtonType::Filter);
    });
  if (m_categoryButton)
    m_categoryButton->SetOnClick([self] {
      if (self) self->OnButtunOnClick.Call(ButtonType::Category);
    });
  // The bar turns first, so the screen reads the new direction.
  if (m_directionButton)
    m_directionButton->SetOnClick([self] {
      if (!self) return;
      // Only the flag turns here. ApplyChange reads the record, so text and arrow keep the old
      // direction until the handler has stored the new one.
      self->IsAscend = !self->IsAscend;
      self->OnButtunOnClick.Call(ButtonType::Order);
    });
}

void MemberSortMenu::OnDestroy() {
  // Drops the screen's handlers together with whatever they captured.
  OnButtunOnClick = nullptr;
  OnSortDropDown = nullptr;
}

void MemberSortMenu::SetUp(const std::vector<std::string>& sortTexts, const std::string& selectSortTypeName) {
  m_SortTexts = sortTexts;
  // Looks the name up by exact match: "B" in A, B, C gives 1, an unknown name -1, for which no
  // dropdown is built. The direction is still read in that case.
  const auto it = std::find(m_SortTexts.begin(), m_SortTexts.end(), selectSortTypeName);
  CreateSortDropdown(it == m_SortTexts.end() ? -1 : static_cast<int>(it - m_SortTexts.begin()));
  IsAscend = SaveData().IsAscendingOrder();
}

void MemberSortMenu::CreateSortDropdown(int index) {
  UI::Dropdown* dropdown = m_sortDropDown.Get();
  if (dropdown == nullptr || index < 0) return;
  dropdown->SetupOptions(m_SortTexts);
  dropdown->SetCaption(index);
  const Engine::Ref<MemberSortMenu> self(this);
  // Runs after the options are in place, so the index it passes on is a place in m_SortTexts. The
  // screen is told first, then the sound plays.
  dropdown->SetOnValueChanged([self](int newIndex, const Engine::Dropdown::OptionData&) {
    if (!self) return;
    self->OnSortDropDown.Call(newIndex);
    Tarsk::UiSound::PlaySe(Tarsk::ButtonSeSettings::GetSoundKey(Tarsk::ButtonSeKey::Select00));
  });
}

void MemberSortMenu::SetSortButton(bool isDefaultFilter) {
  if (m_sortAdaptationImage) m_sortAdaptationImage->SetActive(!isDefaultFilter);
  ApplyChange();
}

void MemberSortMenu::ApplyChange() {
  const bool ascending = SaveData().IsAscendingOrder();
  if (m_DirectionText) m_DirectionText->SetText(Tarsk::TextMstTable::GetText(ascending ? "Common_OrderBy" : "Common_OrderByDescending"));
  if (Engine::Transform* icon = m_DirectIconTransform.Get()) {
    // Starts from the current scale so that x and z keep their values and only the sign of y
    // carries the direction.
    Engine::Vector3 scale = icon->localScale();
    scale.y = ascending ? 1.0f : -1.0f;  // the arrow turned about its x axis
    icon->setLocalScale(scale);
  }
}

Tarsk::SceneType MemberListNavigation::GetSceneTypeByButtonType(ButtonType buttonType) {
  switch (buttonType) {
    case ButtonType::Lesson: return Tarsk::SceneType::PracticeScene;
    case ButtonType::SkillLesson: return Tarsk::SceneType::SkillPracticeScene;
    case ButtonType::Evolve: return Tarsk::SceneType::TrainingScene;
    // Takes in CardDetail as well as any value outside the four buttons.
    default: return Tarsk::SceneType::CardDetailScene;
  }
}

void MemberListNavigation::Awake() {
  Engine::Ref<MemberListNavigation> self(this);
  for (const auto& entry : m_Toggles) {
    if (!entry.toggle) continue;
    // Copied out of the entry, so the handler keeps the value and not a reference to the loop's
    // variable.
    const ButtonType type = entry.buttonType;
    entry.toggle->SetOnClick([self, type] {
      if (self) self->Handle(type);
    });
  }
  UpdateMarkers();
}

void MemberListNavigation::Handle(ButtonType buttonType) {
  const Tarsk::SceneType type = GetSceneTypeByButtonType(buttonType);
  if (type == m_CurrentSceneType) return;
  // Mode and markers change before the call, so a handler that asks for the current mode already
  // gets the new one. The setter in the header moves the markers without calling the handler.
  m_CurrentSceneType = type;
  UpdateMarkers();
  OnSceneTypeChaged.Call(type);
}

void MemberListNavigation::UpdateMarkers() {
  // Compares by scene type, not by button, so the marker is right whether the mode came from a
  // click or from the setter.
  for (const auto& entry : m_Toggles)
    if (entry.selectObj) entry.selectObj->SetActive(GetSceneTypeByButtonType(entry.buttonType) == m_CurrentSceneType);
}

LUMEVA_COMPONENT_DEFINE(MemberSortMenu, "Lumeva.MemberSortMenu", m_filterButton, m_directionButton, m_categoryButton,
                        m_sortAdaptationImage, m_DirectionText, m_DirectIconTransform, m_sortDropDown);
// Adds no fields of its own to those of the base bar; the guest's record pointer is set at run
// time.
LUMEVA_DERIVED_COMPONENT_DEFINE(GuestSortMenu, MemberSortMenu, "Lumeva.GuestSortMenu");
LUMEVA_COMPONENT_DEFINE(MemberListNavigation, "Lumeva.MemberListNavigation", m_Toggles);

}  // namespace Lumeva

namespace Lumeva::Scenes::MemberList {

void MemberListTextLayout::Setup(const std::vector<std::string>& sortTexts) {
  if (m_photoBoxButtonText) m_photoBoxButtonText->SetText(Tarsk::TextMstTable::GetText("MemberList_PhotoBoxButton"));
  m_SortTexts = sortTexts;
}

void MemberListTextLayout::SetSortButton(bool isAscendingOrder, bool isDefaultFilter) {
  auto& record = Tarsk::MngSaveData::OptionSaveData().MemberSort();
  if (m_ascendingOrderButtonText)
    m_ascendingOrderButtonText->SetText(Tarsk::TextMstTable::GetText(isAscendingOrder ? "Common_OrderBy" : "Common_OrderByDescending"));
  if (m_sortAdaptationImage) m_sortAdaptationImage->SetActive(!isDefaultFilter);
  const int index = record.SelectSortType();
  // A saved index outside the names, such as 3 with three of them, leaves the button's text as it
  // is instead of reading past the end.
  if (m_OrderButtonText && index >= 0 && index < static_cast<int>(m_SortTexts.size()))
    m_OrderButtonText->SetText(m_SortTexts[static_cast<std::size_t>(index)]);
  if (m_AscendingImage) m_AscendingImage->setSprite(record.IsAscendingOrder() ? m_AscendingButtonSprite.Get() : m_DescendingButtonSprite.Get());
}

LUMEVA_COMPONENT_DEFINE(MemberListTextLayout, "Lumeva.Scenes.MemberList.MemberListTextLayout", m_photoBoxButtonText,
                        m_ascendingOrderButtonText, m_OrderButtonText, m_sortAdaptationImage, m_AscendingImage,
                        m_AscendingButtonSprite, m_DescendingButtonSprite, m_SortTexts);

}  // namespace Lumeva::Scenes::MemberList
