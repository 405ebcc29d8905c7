/*
 * Adds lookups and filters on top of the XML node types. Where only stores the list and the
 * predicate; the filtering happens in the iterator's Advance, one match at a time, while
 * FirstOrDefault runs its loop at once.
 */
#include "fenlow/text/XmlExtensions.h"

namespace Fenlow {

XmlNode XmlDocumentExtensions::FirstElementWithTagName(const XmlDocument& self, std::string_view tagName) {
  return self.GetElementsByTagName(tagName).Item(0);
}

void XmlNodeWhere::Iterator::Advance() {
  if (m_Owner == nullptr) return;
  // The index starts at -1, so the first step tests node 0. It counts positions in the list, not
  // matches, and that is what the predicate receives.
  while (++m_Index < m_Count) {
    XmlNode node = m_Owner->m_List.Item(m_Index);
    if (m_Owner->m_Predicate.Invoke(node, m_Index)) {
      m_Current = std::move(node);
      return;
    }
  }
  // Walk ended: equal to end().
  m_Owner = nullptr;
  // Equality compares owner and index, so both must return to their default values to match end().
  m_Index = -1;
  m_Current = XmlNode();
}

bool XmlNodeListExtensions::IsNullOrEmpty(const XmlNodeList* self) noexcept { return self == nullptr || self->Count() == 0; }

XmlNodeWhere XmlNodeListExtensions::Where(const XmlNodeList& self, System::Func<bool, const XmlNode&> predicate) {
  if (!predicate) throw System::ArgumentNullException("Value cannot be null. (Parameter 'predicate')");
  // Adapts the predicate to the indexed form by ignoring the position. It is captured by value
  // because the sequence is walked after this call has returned.
  return XmlNodeWhere(self, XmlNodeWhere::Predicate([predicate](const XmlNode& node, std::int32_t) { return predicate.Invoke(node); }));
}

XmlNodeWhere XmlNodeListExtensions::Where(const XmlNodeList& self, System::Func<bool, const XmlNode&, std::int32_t> predicate) {
  if (!predicate) throw System::ArgumentNullException("Value cannot be null. (Parameter 'predicate')");
  return XmlNodeWhere(self, std::move(predicate));
}

XmlNode XmlNodeListExtensions::FirstOrDefault(const XmlNodeList& self, const System::Func<bool, const XmlNode&>& predicate, XmlNode defaultValue) {
  for (const XmlNode& node : self)
    if (predicate.Invoke(node)) return node;
  return defaultValue;
}

std::string XmlNodeExtensions::GetAttributeValueOrDefault(const XmlNode& self, std::string_view attributeName) {
  return self.GetAttribute(attributeName).value_or(std::string());
}

}  // namespace Fenlow
