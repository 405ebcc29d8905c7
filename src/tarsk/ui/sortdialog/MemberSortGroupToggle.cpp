#include "tarsk/ui/sortdialog/MemberSortGroupToggle.h"

#include "tarsk/masterdata/TextId.h"
#include "tarsk/masterdata/TextMstTable.h"

namespace Lumeva {

void MemberSortGroupToggle::SetUp(const std::string& label) {
  if (!m_label) return;
  m_label->setText(label);
  m_label->sceneObject()->SetActive(!label.empty());
}

void MemberSortGroupToggle::SetUp(bool selected, const std::string& label, Engine::Sprite* icon) {
  SetSelect(selected);
  SetUp(label);
  if (m_icon) {
    m_icon->setSprite(icon);
    m_icon->sceneObject()->SetActive(icon != nullptr);
  }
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
  return {};
}

std::string MemberSortTypes::GetTypeName(AwakeningType type) {
  return Tarsk::TextMstTable::GetText(type == AwakeningType::Awakened ? Tarsk::TextId::SortDialog_Awakened
                                                                       : Tarsk::TextId::SortDialog_Unawakened);
}

LUMEVA_DERIVED_COMPONENT_DEFINE(MemberSortGroupToggle, Tarsk::ToggleButton, "Lumeva.MemberSortGroupToggle", m_label,
                                m_icon);
LUMEVA_DERIVED_COMPONENT_DEFINE(MemberSortGroupToggleCheckBox, Tarsk::ToggleBase<MemberSortGroupToggle>,
                                "Lumeva.MemberSortGroupToggleCheckBox");

}  // namespace Lumeva
