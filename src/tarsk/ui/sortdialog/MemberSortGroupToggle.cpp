/*
 * Draws a filter toggle's label in the colour of its state and supplies the display texts of the
 * filter values. Both SetUp overloads store the plain text first and then go through SetSelect,
 * which builds the coloured text from it; in the reverse order the label would show the previous
 * text. The registrations at the end give the components their names and the fields they expose.
 */
#include "tarsk/ui/sortdialog/MemberSortGroupToggle.h"

#include "tarsk/masterdata/TextId.h"
#include "tarsk/masterdata/TextMstTable.h"

namespace Lumeva {

void MemberSortGroupToggle::ShowLabel(const std::string& label) {
  // Stored even when there is no label object, so LabelText still answers. Nothing is drawn until
  // SetSelect runs.
  m_textStr = label;
  if (m_label) m_label->sceneObject()->SetActive(!label.empty());
}

void MemberSortGroupToggle::SetUp(const std::string& label) {
  ShowLabel(label);
  // Passes the current state back in, which redraws the new text and leaves the selection as it
  // was.
  SetSelect(IsSelected());
}

void MemberSortGroupToggle::SetUp(bool selected, const std::string& label, Engine::Sprite* icon) {
  ShowLabel(label);
  if (m_icon) {
    m_icon->setSprite(icon);
    m_icon->sceneObject()->SetActive(icon != nullptr);
  }
  SetSelect(selected);
}

void MemberSortGroupToggle::SetSelect(bool value) {
  // The base takes the state before the label is looked at, so a toggle without a label can still
  // be selected.
  Tarsk::ToggleButton::SetSelect(value);
  if (!m_label) return;
  // Labels are the system's own texts (no typed text), drawn with their colour tag.
  m_label->setRichText(true);
  // An empty text stays empty instead of becoming a colour tag around nothing. With the test
  // texts, SR becomes <color=#F0508E>SR</color> while on.
  m_label->setText(m_textStr.empty() ? std::string()
                                     : Tarsk::TextMstTable::GetText(value ? "Common_PinkText" : "Common_NormalColor",
                                                                    m_textStr));
}

std::string MemberSortTypes::GetTypeName(LiveSkillType type) {
  using Tarsk::TextId;
  switch (type) {
    case LiveSkillType::ScoreUp: return Tarsk::TextMstTable::GetText(TextId::SortDialog_LiveSkillScoreUp);
    case LiveSkillType::ConditionalScoreUp: return Tarsk::TextMstTable::GetText(TextId::SortDialog_LiveSkillConditionalScoreUp);
    case LiveSkillType::LifeHeal: return Tarsk::TextMstTable::GetText(TextId::SortDialog_LiveSkillPowerHeal);
    case LiveSkillType::Enhance: return Tarsk::TextMstTable::GetText(TextId::SortDialog_LiveSkillEnhance);
    case LiveSkillType::Other: return Tarsk::TextMstTable::GetText(TextId::SortDialog_LiveSkillOther);
  }
  // Reached for a number outside the five values, which gets an empty label.
  return {};
}

std::string MemberSortTypes::GetTypeName(AwakeningType type) {
  // Anything other than Awakened gets the unawakened text.
  return Tarsk::TextMstTable::GetText(type == AwakeningType::Awakened ? Tarsk::TextId::SortDialog_Awakened
                                                                       : Tarsk::TextId::SortDialog_Unawakened);
}

LUMEVA_DERIVED_COMPONENT_DEFINE(MemberSortGroupToggle, Tarsk::ToggleButton, "Lumeva.MemberSortGroupToggle", m_label,
                                m_icon);
LUMEVA_DERIVED_COMPONENT_DEFINE(MemberSortGroupToggleCheckBox, Tarsk::ToggleBase<MemberSortGroupToggle>,
                                "Lumeva.MemberSortGroupToggleCheckBox");

}  // namespace Lumeva
