/*
 * Puts entries of the text table on labels. The adapter writes its text once at Start and again
 * whenever the table announces an update, while the badge formats its number through the table and
 * switches its own object on or off.
 */
#include "tarsk/ui/controls/TextLabels.h"

#include <algorithm>
#include <cctype>

#include "tarsk/masterdata/ConstId.h"
#include "tarsk/masterdata/ConstMstTable.h"
#include "tarsk/masterdata/TextMstTable.h"

namespace Tarsk {

TextMeshUI* TextIdAdapter::TextMesh() {
  if (!m_TextMesh) m_TextMesh = GetComponent<TextMeshUI>();
  return m_TextMesh.Get();
}

void TextIdAdapter::SetText() {
  const bool blank = std::all_of(m_TextId.begin(), m_TextId.end(), [](unsigned char c) { return std::isspace(c); });
  if (blank) return;
  if (TextMeshUI* label = TextMesh()) label->SetText(TextMstTable::GetText(m_TextId));
}

void TextIdAdapter::Start() {
  m_OnUpdate = System::Action<>::Bind(this, &TextIdAdapter::SetText);
  TextMstTable::NotifyUpdate() += m_OnUpdate;
  SetText();
}

void TextIdAdapter::OnDestroy() {
  // Removal needs the same action that Start added; it is still empty if Start never ran.
  if (m_OnUpdate) TextMstTable::NotifyUpdate() -= m_OnUpdate;
}

// The limit itself is shown plainly: with 99, a count of 99 gives "99" and 100 gives "99+". Zero
// or less hides the object.
void CountBadge::SetCount(int count) {
  const int limit = ConstMstTable::GetInt(ConstId::COUNT_BADGE_MAX, 0);
  if (m_countNumberText) {
    m_countNumberText->SetText(count > limit ? TextMstTable::GetText("Common_CountBadgeOverLimit", limit)
                                             : TextMstTable::GetText("Common_CountBadge", count));
  }
  sceneObject()->SetActive(count > 0);
}

void CountBadge::SetNotice(bool active) {
  if (m_countNumberText) m_countNumberText->SetText(active ? "!" : "");
  sceneObject()->SetActive(active);
}

LUMEVA_COMPONENT_DEFINE(TextIdAdapter, "Tarsk.TextIdAdapter", m_TextId, m_TextMesh);
LUMEVA_COMPONENT_DEFINE(CountBadge, "Tarsk.CountBadge", m_countNumberText);

}  // namespace Tarsk
