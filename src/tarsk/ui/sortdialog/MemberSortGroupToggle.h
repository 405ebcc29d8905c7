#pragma once
// The filter toggles of the member sort dialog: one toggle with a label and an icon, the
// check-box row over them, and the filter values they stand for with their display texts.

#include <string>

#include "engine/templates/ComponentFields.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "system/EnumTraits.h"
#include "tarsk/ui/controls/ToggleBase.h"

namespace Lumeva {

// The label reads pink while the toggle is on and in the normal colour while it is off.
class MemberSortGroupToggle : public Tarsk::ToggleButton {
 public:
  // Label only (hidden when empty), drawn for the selection it has.
  void SetUp(const std::string& label);
  // Label (hidden when empty), icon (hidden when none), then the selection.
  void SetUp(bool selected, const std::string& label, Engine::Sprite* icon);
  void SetSelect(bool value) override;
  Engine::Text* Label() const { return m_label.Get(); }
  // The label's plain text, without its colour.
  const std::string& LabelText() const { return m_textStr; }
  Engine::Image* Icon() const { return m_icon.Get(); }

 private:
  void ShowLabel(const std::string& label);

  Engine::Ref<Engine::Text> m_label;
  Engine::Ref<Engine::Image> m_icon;
  std::string m_textStr;
  LUMEVA_COMPONENT_DECLARE(MemberSortGroupToggle);
};

class MemberSortGroupToggleCheckBox : public Tarsk::ToggleCheckBoxBase<MemberSortGroupToggle> {
 public:
  LUMEVA_COMPONENT_DECLARE(MemberSortGroupToggleCheckBox);
};

// The filter values of the member sort.
struct MemberSortTypes {
  FENLOW_NESTED_ENUM(LiveSkillType, int, ScoreUp = 0, ConditionalScoreUp = 1, LifeHeal = 2, Enhance = 3, Other = 4);
  FENLOW_NESTED_ENUM(AwakeningType, int, Awakened = 0, Unawakened = 1);
  static constexpr int kLiveSkillTypeCount = 5;
  static constexpr int kAwakeningTypeCount = 2;
  static std::string GetTypeName(LiveSkillType type);
  static std::string GetTypeName(AwakeningType type);
};

}  // namespace Lumeva
