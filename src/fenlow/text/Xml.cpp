/*
 * Parses XML with libxml2 and exposes the tree through light handles. LoadXml hands the parsed
 * tree to a shared XmlDocumentData, and each non-null node made here carries a share of it next to
 * its raw pointer. Both tag searches use CollectElements and then wrap the raw pointers it found.
 * Names are compared in their qualified form throughout, through QualifiedName.
 */
#include "fenlow/text/Xml.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <climits>

#include "system/Exceptions.h"

namespace Fenlow {

namespace detail {
// Sole owner of the libxml2 tree. It is held through shared_ptr, so the tree is freed when the
// last document or node that refers to it goes; a copy of this struct would free it twice.
struct XmlDocumentData {
  xmlDocPtr doc = nullptr;
  ~XmlDocumentData() {
    if (doc != nullptr) xmlFreeDoc(doc);
  }
};
}  // namespace detail

namespace {

xmlNodePtr Raw(void* node) { return static_cast<xmlNodePtr>(node); }

// Takes ownership of a string allocated by libxml2 and frees it after copying; null becomes empty
// text.
std::string TakeXmlString(xmlChar* text) {
  if (text == nullptr) return {};
  std::string out(reinterpret_cast<const char*>(text));
  xmlFree(text);
  return out;
}

// Uses the prefix as written, not the namespace URI: an element in a default namespace has no
// prefix and gives just its local name.
std::string QualifiedName(xmlNodePtr node) {
  std::string name;
  if (node->ns != nullptr && node->ns->prefix != nullptr) {
    name = reinterpret_cast<const char*>(node->ns->prefix);
    name += ':';
  }
  if (node->name != nullptr) name += reinterpret_cast<const char*>(node->name);
  return name;
}

// Visits `first`, its following siblings and all their descendants. The result holds bare
// pointers, so the caller must keep the document alive until they are wrapped.
void CollectElements(xmlNodePtr first, std::string_view tagName, std::vector<void*>& out) {
  // Iterative pre-order walk, so deep documents cannot exhaust the stack.
  xmlNodePtr node = first;
  while (node != nullptr) {
    if (node->type == XML_ELEMENT_NODE && (tagName == "*" || QualifiedName(node) == tagName)) out.push_back(node);
    // Only elements are entered. An entity reference node also has a child pointer, but it leads
    // to the entity's declaration, outside this subtree.
    if (node->children != nullptr && node->type == XML_ELEMENT_NODE) {
      node = node->children;
      continue;
    }
    // After the last sibling, climbs until an ancestor has a next one. Reaching the parent of
    // `first` ends the walk, so nothing beyond the starting level is collected.
    while (node != nullptr && node->next == nullptr) {
      node = node->parent;
      if (node == nullptr || node == first->parent) return;
    }
    if (node != nullptr) node = node->next;
  }
}

}  // namespace

XmlNode::Type XmlNode::NodeType() const noexcept {
  if (m_Node == nullptr) return Type::None;
  switch (Raw(m_Node)->type) {
    case XML_ELEMENT_NODE: return Type::Element;
    case XML_TEXT_NODE: return Type::Text;
    case XML_CDATA_SECTION_NODE: return Type::CData;
    case XML_COMMENT_NODE: return Type::Comment;
    case XML_DOCUMENT_NODE: return Type::Document;
    default: return Type::Other;
  }
}

std::string XmlNode::Name() const {
  if (m_Node == nullptr) return {};
  switch (Raw(m_Node)->type) {
    case XML_ELEMENT_NODE: return QualifiedName(Raw(m_Node));
    case XML_TEXT_NODE: return "#text";
    case XML_CDATA_SECTION_NODE: return "#cdata-section";
    case XML_COMMENT_NODE: return "#comment";
    case XML_DOCUMENT_NODE: return "#document";
    default: return QualifiedName(Raw(m_Node));
  }
}

std::string XmlNode::InnerText() const {
  if (m_Node == nullptr) return {};
  return TakeXmlString(xmlNodeGetContent(Raw(m_Node)));
}

bool XmlNode::HasAttributes() const noexcept {
  // The type is tested before `properties` is read, as that field has meaning for elements only.
  return m_Node != nullptr && Raw(m_Node)->type == XML_ELEMENT_NODE && Raw(m_Node)->properties != nullptr;
}

std::optional<std::string> XmlNode::GetAttribute(std::string_view name) const {
  if (!HasAttributes()) return std::nullopt;
  for (xmlAttrPtr attr = Raw(m_Node)->properties; attr != nullptr; attr = attr->next) {
    // xmlAttr and xmlNode have the same leading fields up to and including `ns`, which is all that
    // QualifiedName reads.
    if (QualifiedName(reinterpret_cast<xmlNodePtr>(attr)) != name) continue;
    // The value is a list of text and entity reference nodes; the last argument 1 asks for the
    // references to be replaced by their text. An attribute with an empty value gives empty text,
    // not nullopt.
    return TakeXmlString(xmlNodeListGetString(Raw(m_Node)->doc, attr->children, 1));
  }
  return std::nullopt;
}

XmlNodeList XmlNode::ChildNodes() const {
  std::vector<XmlNode> nodes;
  if (m_Node != nullptr)
    for (xmlNodePtr child = Raw(m_Node)->children; child != nullptr; child = child->next) nodes.push_back(XmlNode(m_Document, child));
  return XmlNodeList(std::move(nodes));
}

XmlNodeList XmlNode::GetElementsByTagName(std::string_view tagName) const {
  std::vector<XmlNode> nodes;
  // Starting at the children leaves this node itself out of the result, even if its name matches.
  if (m_Node == nullptr || Raw(m_Node)->children == nullptr) return XmlNodeList();
  std::vector<void*> found;
  CollectElements(Raw(m_Node)->children, tagName, found);
  nodes.reserve(found.size());
  for (void* n : found) nodes.push_back(XmlNode(m_Document, n));
  return XmlNodeList(std::move(nodes));
}

XmlNode XmlNodeList::Item(std::int32_t index) const {
  if (index < 0 || index >= Count()) return {};
  return m_Nodes[static_cast<std::size_t>(index)];
}

XmlDocument XmlDocument::LoadXml(std::string_view text) {
  // The parser takes the size as an int, so this check must come before the cast below.
  if (text.size() > static_cast<std::size_t>(INT_MAX)) throw System::InvalidDataException("XML text is too large.");
  xmlParserCtxtPtr context = xmlNewParserCtxt();
  if (context == nullptr) throw System::InvalidDataException("XML parser could not be created.");
  // The parser is told to print nothing; errors are read from the context instead. Entity
  // substitution is not requested, so references to declared entities stay in the tree as nodes.
  xmlDocPtr doc = xmlCtxtReadMemory(context, text.data(), static_cast<int>(text.size()), nullptr, nullptr,
                                    XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_NOBLANKS);
  std::string message;
  if (doc == nullptr || !context->wellFormed) {
    // The error belongs to the context, so its text must be copied before the context is freed
    // below.
    const xmlError* error = xmlCtxtGetLastError(context);
    message = error != nullptr && error->message != nullptr ? error->message : "malformed document";
    while (!message.empty() && (message.back() == '\n' || message.back() == ' ')) message.pop_back();
    if (error != nullptr) message += " (line " + std::to_string(error->line) + ")";
    if (doc != nullptr) xmlFreeDoc(doc);
    doc = nullptr;
  }
  xmlFreeParserCtxt(context);
  if (doc == nullptr) throw System::InvalidDataException("The XML text could not be read: " + message);
  auto data = std::make_shared<detail::XmlDocumentData>();
  // From here on `data` frees the tree.
  data->doc = doc;
  XmlDocument document;
  document.m_Data = std::move(data);
  return document;
}

XmlNode XmlDocument::DocumentElement() const {
  if (!m_Data) return {};
  xmlNodePtr root = xmlDocGetRootElement(m_Data->doc);
  return root == nullptr ? XmlNode() : XmlNode(m_Data, root);
}

XmlNodeList XmlDocument::GetElementsByTagName(std::string_view tagName) const {
  XmlNode root = DocumentElement();
  if (root.IsNull()) return XmlNodeList();
  std::vector<XmlNode> nodes;
  std::vector<void*> found;
  // Starts at the root element itself, so the root can match too, unlike in the search from a
  // node.
  CollectElements(static_cast<xmlNodePtr>(root.m_Node), tagName, found);
  nodes.reserve(found.size());
  for (void* n : found) nodes.push_back(XmlNode(m_Data, n));
  return XmlNodeList(std::move(nodes));
}

}  // namespace Fenlow
