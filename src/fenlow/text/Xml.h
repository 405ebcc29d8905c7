#pragma once
// A small XML document object model (document, node, node list) over libxml2. Nodes and
// lists keep their document alive, so they stay valid after the XmlDocument is gone.
// Insignificant white space is dropped on load; no external entity or network access.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Fenlow {

namespace detail {
struct XmlDocumentData;
}

class XmlNodeList;

// A node handle; may be null.
class XmlNode {
 public:
  enum class Type { None, Element, Text, CData, Comment, Document, Other };

  XmlNode() = default;

  bool IsNull() const noexcept { return m_Node == nullptr; }
  explicit operator bool() const noexcept { return m_Node != nullptr; }
  Type NodeType() const noexcept;
  // The qualified name ("prefix:local" or "local"); "#text" and the like for other nodes.
  std::string Name() const;
  // The concatenated text of the node and its descendants.
  std::string InnerText() const;
  bool HasAttributes() const noexcept;
  // The attribute's value; none when the node is null or has no such attribute.
  std::optional<std::string> GetAttribute(std::string_view name) const;
  XmlNodeList ChildNodes() const;
  // Descendant elements with that qualified name ("*": all) in document order.
  XmlNodeList GetElementsByTagName(std::string_view tagName) const;

  friend bool operator==(const XmlNode& a, const XmlNode& b) noexcept { return a.m_Node == b.m_Node; }

 private:
  friend class XmlDocument;
  XmlNode(std::shared_ptr<const detail::XmlDocumentData> document, void* node) : m_Document(std::move(document)), m_Node(node) {}

  std::shared_ptr<const detail::XmlDocumentData> m_Document;
  void* m_Node = nullptr;
};

// An ordered list of nodes.
class XmlNodeList {
 public:
  XmlNodeList() = default;
  explicit XmlNodeList(std::vector<XmlNode> nodes) : m_Nodes(std::move(nodes)) {}

  std::int32_t Count() const noexcept { return static_cast<std::int32_t>(m_Nodes.size()); }
  // The node at `index`; a null node when the index is out of range.
  XmlNode Item(std::int32_t index) const;
  std::vector<XmlNode>::const_iterator begin() const noexcept { return m_Nodes.begin(); }
  std::vector<XmlNode>::const_iterator end() const noexcept { return m_Nodes.end(); }

 private:
  std::vector<XmlNode> m_Nodes;
};

class XmlDocument {
 public:
  // Parses the text; malformed XML throws InvalidDataException with the parser's message.
  static XmlDocument LoadXml(std::string_view text);

  XmlNode DocumentElement() const;
  // Elements with that qualified name ("*": all) in document order.
  XmlNodeList GetElementsByTagName(std::string_view tagName) const;

 private:
  std::shared_ptr<const detail::XmlDocumentData> m_Data;
};

}  // namespace Fenlow
