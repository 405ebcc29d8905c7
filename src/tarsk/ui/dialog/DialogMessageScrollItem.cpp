/*
 * Fills and measures the label of a message row; the height is read after the new text is set, and
 * without a label both setters do nothing.
 */
#include "tarsk/ui/dialog/DialogMessageScrollItem.h"

#include <string>

namespace Tarsk {

float DialogMessageScrollItem::SetText(std::string_view message) {
  if (!m_MessageText) return 0;
  m_MessageText->SetText(std::string(message));
  return m_MessageText->GetTextHeight();
}

void DialogMessageScrollItem::SetAlignment(Engine::TextAlignmentOptions alignment) {
  if (m_MessageText) m_MessageText->SetAlignment(alignment);
}

LUMEVA_DERIVED_COMPONENT_DEFINE(DialogMessageScrollItem, ScrollItemBase, "Tarsk.DialogMessageScrollItem",
                                m_MessageText);

}  // namespace Tarsk
