/*
 * Exercises the XML model and its query helpers together, mostly on one small document. The cases
 * cover lookup by tag and attribute, node lifetime, lazy filtering with repeated walks, and input
 * that the parser must refuse. Items are told apart by their `id` or their text, so the checks
 * show which nodes were found and in what order.
 */
#include "fenlow/text/XmlExtensions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "system/Exceptions.h"

namespace {

using namespace Fenlow;

// Three `item` elements, the second one level deeper, so a search that looked only at the root's
// children would find two. The parser drops the indentation between elements.
const char* kDoc = R"(<?xml version="1.0"?>
<root>
  <item id="1" name="a">first</item>
  <group><item id="2">second</item></group>
  <other/>
  <item id="3">third</item>
</root>)";

TEST(Xml, FirstElementAndAttributes) {
  XmlDocument doc = XmlDocument::LoadXml(kDoc);
  XmlNode first = XmlDocumentExtensions::FirstElementWithTagName(doc, "item");
  ASSERT_FALSE(first.IsNull());
  EXPECT_EQ(first.InnerText(), "first");
  EXPECT_EQ(XmlNodeExtensions::GetAttributeValueOrDefault(first, "name"), "a");
  EXPECT_EQ(XmlNodeExtensions::GetAttributeValueOrDefault(first, "missing"), "");
  XmlNode other = XmlDocumentExtensions::FirstElementWithTagName(doc, "other");
  // `other` has no attributes at all, while the lookup of "missing" above runs through an element
  // that has some.
  EXPECT_EQ(XmlNodeExtensions::GetAttributeValueOrDefault(other, "id"), "");
  EXPECT_EQ(XmlNodeExtensions::GetAttributeValueOrDefault(XmlNode(), "id"), "");
  EXPECT_TRUE(XmlDocumentExtensions::FirstElementWithTagName(doc, "nothing").IsNull());
  EXPECT_EQ(doc.GetElementsByTagName("item").Count(), 3);
  // root, three items, group and other: the root counts as well.
  EXPECT_EQ(doc.GetElementsByTagName("*").Count(), 6);
}

TEST(Xml, NodesOutliveTheirDocument) {
  XmlNode node;
  {
    // `doc` is destroyed at the end of this block; `node` alone then keeps the tree alive for the
    // search below.
    XmlDocument doc = XmlDocument::LoadXml(kDoc);
    node = XmlDocumentExtensions::FirstElementWithTagName(doc, "group");
  }
  EXPECT_EQ(node.GetElementsByTagName("item").Item(0).InnerText(), "second");
}

TEST(Xml, ListQueries) {
  XmlDocument doc = XmlDocument::LoadXml(kDoc);
  XmlNodeList items = doc.GetElementsByTagName("item");
  EXPECT_TRUE(XmlNodeListExtensions::IsNullOrEmpty(nullptr));
  XmlNodeList empty;
  EXPECT_TRUE(XmlNodeListExtensions::IsNullOrEmpty(&empty));
  EXPECT_FALSE(XmlNodeListExtensions::IsNullOrEmpty(&items));

  int calls = 0;
  // Despite its name, the filter keeps the even positions 0 and 2, which hold ids 1 and 3. `calls`
  // shows when the predicate runs.
  auto odd = XmlNodeListExtensions::Where(items, System::Func<bool, const XmlNode&, std::int32_t>([&](const XmlNode&, std::int32_t index) {
                                            ++calls;
                                            return index % 2 == 0;
                                          }));
  EXPECT_EQ(calls, 0);  // lazy
  std::vector<std::string> ids;
  for (const XmlNode& n : odd) ids.push_back(XmlNodeExtensions::GetAttributeValueOrDefault(n, "id"));
  EXPECT_EQ(ids, (std::vector<std::string>{"1", "3"}));
  ids.clear();
  for (const XmlNode& n : odd) ids.push_back(XmlNodeExtensions::GetAttributeValueOrDefault(n, "id"));
  EXPECT_EQ(ids.size(), 2u);  // each walk starts again

  // A lambda with one parameter selects the overload without an index. Of "first", "second" and
  // "third" only the second starts with "s".
  auto byText = XmlNodeListExtensions::Where(items, [](const XmlNode& n) { return n.InnerText().starts_with("s"); });
  auto it = byText.begin();
  ASSERT_NE(it, byText.end());
  EXPECT_EQ(it->InnerText(), "second");
  // The step tests "third", finds no match and turns the iterator into the end value.
  EXPECT_EQ(++it, byText.end());

  // `other` is not among the items, so getting it back can only mean that the default was used.
  XmlNode fallback = XmlDocumentExtensions::FirstElementWithTagName(doc, "other");
  XmlNode found = XmlNodeListExtensions::FirstOrDefault(items, [](const XmlNode& n) { return n.InnerText() == "third"; }, fallback);
  EXPECT_EQ(XmlNodeExtensions::GetAttributeValueOrDefault(found, "id"), "3");
  EXPECT_EQ(XmlNodeListExtensions::FirstOrDefault(items, [](const XmlNode&) { return false; }, fallback), fallback);
  // An exception from the predicate must reach the caller and not be taken for "no match".
  EXPECT_THROW(XmlNodeListExtensions::FirstOrDefault(items, [](const XmlNode&) -> bool { throw System::InvalidOperationException("x"); }, fallback),
               System::InvalidOperationException);
}

TEST(Xml, MalformedOrHostileInputFails) {
  EXPECT_THROW(XmlDocument::LoadXml("<a><b></a>"), System::InvalidDataException);
  // Empty text is an error too, not an empty document.
  EXPECT_THROW(XmlDocument::LoadXml(""), System::InvalidDataException);
  // External entities are not fetched or expanded.
  XmlDocument doc = XmlDocument::LoadXml(R"(<!DOCTYPE r [<!ENTITY x SYSTEM "file:///etc/passwd">]><r>&x;</r>)");
  EXPECT_EQ(doc.DocumentElement().InnerText().find("root:"), std::string::npos);
}

}  // namespace
