#pragma once
// Queries on the XML object model of Xml.h.
//
// No client code reads XML, so nothing outside these classes' tests calls them.

#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>

#include "fenlow/text/Xml.h"
#include "system/Delegate.h"

namespace Fenlow {

namespace XmlDocumentExtensions {
// The first element with that tag name in document order; a null node when there is none.
XmlNode FirstElementWithTagName(const XmlDocument& self, std::string_view tagName);
}  // namespace XmlDocumentExtensions

// A lazy sequence of the nodes of a list for which a predicate holds. Nothing runs until it
// is walked; each walk starts its own pass from index 0, reads the node count once at its
// first step, and calls the predicate with the node and its position in the list.
class XmlNodeWhere {
 public:
  using Predicate = System::Func<bool, const XmlNode&, std::int32_t>;

  XmlNodeWhere(XmlNodeList list, Predicate predicate) : m_List(std::move(list)), m_Predicate(std::move(predicate)) {}

  class Iterator {
   public:
    using iterator_category = std::input_iterator_tag;
    using value_type = XmlNode;
    using difference_type = std::ptrdiff_t;
    using pointer = const XmlNode*;
    using reference = const XmlNode&;

    Iterator() = default;
    const XmlNode& operator*() const { return m_Current; }
    const XmlNode* operator->() const { return &m_Current; }
    Iterator& operator++() {
      Advance();
      return *this;
    }
    void operator++(int) { Advance(); }
    friend bool operator==(const Iterator& a, const Iterator& b) noexcept { return a.m_Owner == b.m_Owner && a.m_Index == b.m_Index; }

   private:
    friend class XmlNodeWhere;
    explicit Iterator(const XmlNodeWhere* owner) : m_Owner(owner), m_Count(owner->m_List.Count()) { Advance(); }
    void Advance();

    const XmlNodeWhere* m_Owner = nullptr;
    std::int32_t m_Count = 0;
    std::int32_t m_Index = -1;
    XmlNode m_Current;
  };

  Iterator begin() const { return Iterator(this); }
  Iterator end() const noexcept { return Iterator(); }

 private:
  XmlNodeList m_List;
  Predicate m_Predicate;
};

namespace XmlNodeListExtensions {
// True for null or a list without nodes.
bool IsNullOrEmpty(const XmlNodeList* self) noexcept;
XmlNodeWhere Where(const XmlNodeList& self, System::Func<bool, const XmlNode&> predicate);
XmlNodeWhere Where(const XmlNodeList& self, System::Func<bool, const XmlNode&, std::int32_t> predicate);
// The first node for which the predicate holds, or defaultValue.
XmlNode FirstOrDefault(const XmlNodeList& self, const System::Func<bool, const XmlNode&>& predicate, XmlNode defaultValue);
}  // namespace XmlNodeListExtensions

namespace XmlNodeExtensions {
// The value of the named attribute; empty text when the node is null or has no such attribute.
std::string GetAttributeValueOrDefault(const XmlNode& self, std::string_view attributeName);
}  // namespace XmlNodeExtensions

}  // namespace Fenlow
