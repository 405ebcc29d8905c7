#pragma once
// A message row of a dialog's message list: one label.

#include <string_view>

#include "engine/templates/ComponentFields.h"
#include "tarsk/ui/controls/ScrollParts.h"
#include "tarsk/ui/controls/TextMeshUI.h"

namespace Tarsk {

class DialogMessageScrollItem : public ScrollItemBase {
 public:
  // Sets the label; gives the height the text needs (0 without a label).
  float SetText(std::string_view message);
  void SetAlignment(Engine::TextAlignmentOptions alignment);
  TextMeshUI* MessageText() const { return m_MessageText.Get(); }
  void SetMessageText(TextMeshUI* label) { m_MessageText = label; }

 private:
  Engine::Ref<TextMeshUI> m_MessageText;

 public:
  LUMEVA_COMPONENT_DECLARE(DialogMessageScrollItem);
};

}  // namespace Tarsk
