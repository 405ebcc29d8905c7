/*
 * Turns a JSON document into a tree of scene objects that can be built again and again. Parse runs
 * Reader over the text, which fills a flat list of nodes, each component held as a detached
 * prototype with its decoded values and a list of references still to be set. Load puts a source,
 * a cache and a check for self-reference in front of Parse, and a field that holds a template
 * comes back into Load while its owner is still being read. Instantiate then makes the objects,
 * adds and fills their components, sets the references and only then activates the root.
 */
#include "engine/templates/SceneTemplate.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iterator>
#include <unordered_map>

#include "engine/Behaviour.h"
#include "engine/Layers.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/templates/TemplateAssets.h"
#include "engine/templates/TemplateData.h"
#include "system/Exceptions.h"
#include "system/Statics.h"

namespace Engine {

using TemplateJson::Json;
using Data = SceneTemplate::Data;

namespace {

// Shared by every load. A cache entry may hold a Ref that has become null; Load then reads the
// template again.
struct LoadState {
  SceneTemplate::Source source;
  std::unordered_map<std::string, Ref<SceneTemplate>> cache;
  std::vector<std::string> loading;  // paths being loaded, outermost first
};
LoadState& Loads() {
  static LoadState state;
  return state;
}
// Replaces the whole state, so the source, the cached templates and the loading stack go together.
System::StaticReset s_sceneTemplateReset([] { Loads() = LoadState{}; });

// Runs at start-up and lets a component field of type Ref<SceneTemplate> load its template by
// path. This is how Load comes to be called from within Load.
const bool s_registered = [] {
  TemplateAssets::Register<SceneTemplate>([](const std::string& path) { return SceneTemplate::Load(path); });
  return true;
}();

// Appends one key to a JSON Pointer. The separator and the escape sign are escaped, so "a/b~c"
// under "/children/0" gives "/children/0/a~1b~0c".
std::string Pointer(const std::string& base, std::string_view key) {
  std::string out = base + "/";
  for (char c : key) {
    if (c == '~') out += "~0";
    else if (c == '/') out += "~1";
    else out += c;
  }
  return out;
}
std::string Pointer(const std::string& base, std::size_t index) { return base + "/" + std::to_string(index); }

// Reads one template document into Data.
class Reader {
 public:
  Reader(Data& data) : m_Data(data) {}

  // Objects nested deeper than this are refused (the reader recurses per level).
  static constexpr int kMaxDepth = 256;

  // Two passes, because a reference may name an object that stands later in the document: FindNode
  // needs the whole tree, and the component search needs every prototype. `root` must stay alive
  // through both, as m_Pending points into it.
  void Read(const Json& root) {
    ReadNode(root, -1, "", "", 0);
    for (std::size_t i = 0; i < m_Data.nodes.size(); ++i) DecodeComponents(i);
  }

 private:
  // Where a value stands, carried along only so that Fail can name it.
  struct Place {
    std::string pointer;
    std::string object;  // object path for messages
    std::string field;   // "Type.m_Field" or empty
  };

  // Builds messages such as "menu: /children/0/components/1/m_Size (Panel, Image.m_Size): expected
  // [x, y]". An empty pointer, the document's root, is shown as "/".
  [[noreturn]] void Fail(const Place& place, const std::string& problem) const {
    std::string where = place.pointer.empty() ? std::string("/") : place.pointer;
    std::string context = place.object;
    if (!place.field.empty()) context += ", " + place.field;
    throw System::InvalidDataException(m_Data.file + ": " + where + " (" + context + "): " + problem);
  }

  Vector2 ReadVector2(const Json& v, const Place& place) const {
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) Fail(place, "expected [x, y]");
    return {v[0].get<float>(), v[1].get<float>()};
  }
  Vector3 ReadVector3(const Json& v, const Place& place) const {
    if (!v.is_array() || v.size() != 3 || !v[0].is_number() || !v[1].is_number() || !v[2].is_number())
      Fail(place, "expected [x, y, z]");
    return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
  }

  // node.rect must be decided before this call, since it selects the keys that are accepted:
  // "position" only without a rect, anchors, pivot, size and anchored position only with one. Keys
  // left out keep the node's defaults.
  void ReadTransform(const Json& t, Data::Node& node, const Place& at) {
    if (!t.is_object()) Fail(at, "expected an object");
    for (const auto& [key, value] : t.items()) {
      const Place place{Pointer(at.pointer, key), at.object, ""};
      if (key == "rotation") node.euler = ReadVector3(value, place);
      else if (key == "scale") node.scale = ReadVector3(value, place);
      else if (!node.rect && key == "position") node.position = ReadVector3(value, place);
      else if (node.rect && key == "anchorMin") node.anchorMin = ReadVector2(value, place);
      else if (node.rect && key == "anchorMax") node.anchorMax = ReadVector2(value, place);
      else if (node.rect && key == "pivot") node.pivot = ReadVector2(value, place);
      else if (node.rect && key == "sizeDelta") node.sizeDelta = ReadVector2(value, place);
      else if (node.rect && key == "anchoredPosition") {
        // A third number is the depth. It is kept in position.z, which a rect node has no key of
        // its own for, and ApplyTransform puts it back.
        if (value.is_array() && value.size() == 3) {
          const Vector3 v = ReadVector3(value, place);
          node.anchoredPosition = {v.x, v.y};
          node.position.z = v.z;
        } else {
          node.anchoredPosition = ReadVector2(value, place);
        }
      } else {
        Fail(place, "unknown transform key \"" + key + "\"");
      }
    }
  }

  // Adds the object and then its children, depth first. The root therefore gets index 0 and parent
  // -1, and a parent always has a lower index than its children; Instantiate relies on this when
  // it links them.
  void ReadNode(const Json& j, int parent, const std::string& pointer, const std::string& parentPath, int depth) {
    const Place at{pointer, parentPath, ""};
    if (!j.is_object()) Fail(at, "expected an object");
    if (depth >= kMaxDepth) Fail(at, "objects nested more than " + std::to_string(kMaxDepth) + " deep");
    // The node is addressed by index from here on, because adding further nodes can move the
    // vector's elements and would leave a reference dangling.
    const std::size_t index = m_Data.nodes.size();
    m_Data.nodes.emplace_back();
    m_Data.nodes[index].parent = parent;
    if (parent >= 0) m_Data.nodes[static_cast<std::size_t>(parent)].children.push_back(index);
    // Looked up ahead of the other keys, since the paths in their messages contain it.
    std::string name = "New Game Object";
    if (auto it = j.find("name"); it != j.end()) {
      if (!it->is_string()) Fail({Pointer(pointer, "name"), parentPath, ""}, "expected a text");
      name = it->get<std::string>();
    }
    // Paths start below the root: a child "Panel" has the path "Panel" and its child "Icon" has
    // "Panel/Icon". The root's own path is empty, so messages show its name instead.
    const std::string path = parent < 0 ? std::string() : (parentPath.empty() ? name : parentPath + "/" + name);
    const std::string shown = parent < 0 ? name : path;
    {
      Data::Node& node = m_Data.nodes[index];
      node.name = name;
      node.rect = j.contains("rect");
      if (j.contains("rect") && j.contains("transform")) Fail({pointer, shown, ""}, "both \"rect\" and \"transform\"");
    }
    // The loop only notes these two lists. They are read after it, so a wrong key of this object
    // is reported before anything wrong inside its children.
    const Json* children = nullptr;
    const Json* components = nullptr;
    for (const auto& [key, value] : j.items()) {
      const Place place{Pointer(pointer, key), shown, ""};
      Data::Node& node = m_Data.nodes[index];
      if (key == "name") continue;
      if (key == "active") {
        if (!value.is_boolean()) Fail(place, "expected true or false");
        node.active = value.get<bool>();
      } else if (key == "tag") {
        if (!value.is_string()) Fail(place, "expected a text");
        node.tag = value.get<std::string>();
      } else if (key == "layer") {
        if (value.is_string()) {
          // A negative number is the answer for a name that no layer has.
          node.layer = LayerMask::NameToLayer(value.get<std::string>());
          if (node.layer < 0) Fail(place, "no layer is named \"" + value.get<std::string>() + "\"");
        } else if (value.is_number_integer() && value.get<std::int64_t>() >= 0 && value.get<std::int64_t>() < LayerMask::kLayerCount) {
          node.layer = value.get<int>();
        } else {
          Fail(place, "expected a layer name or a number 0..31");
        }
      } else if (key == "rect" || key == "transform") {
        ReadTransform(value, node, place);
      } else if (key == "components") {
        if (!value.is_array()) Fail(place, "expected a list of components");
        components = &value;
      } else if (key == "children") {
        if (!value.is_array()) Fail(place, "expected a list of objects");
        children = &value;
      } else {
        Fail(place, "unknown key \"" + key + "\"");
      }
    }
    if (components != nullptr) {
      for (std::size_t i = 0; i < components->size(); ++i) {
        const Json& c = (*components)[i];
        const std::string cp = Pointer(Pointer(pointer, "components"), i);
        if (!c.is_object()) Fail({cp, shown, ""}, "expected an object");
        auto type = c.find("type");
        if (type == c.end() || !type->is_string()) Fail({cp, shown, ""}, "a component needs a \"type\" text");
        const std::string typeName = type->get<std::string>();
        const ComponentInfo* info = ComponentRegistry::Find(typeName);
        const Place tp{Pointer(cp, "type"), shown, ""};
        if (typeName == "Transform" || typeName == "RectTransform")
          Fail(tp, "the transform is given by \"rect\" or \"transform\", not as a component");
        if (info == nullptr) Fail(tp, "unknown component type \"" + typeName + "\"");
        Data::ComponentProto proto;
        proto.info = info;
        // A detached instance with the type's default values. The document's values are decoded
        // into it, and Instantiate copies from it.
        proto.proto = info->create();
        m_Data.nodes[index].components.push_back(std::move(proto));
        // Decoding waits until all nodes exist. Node and component are kept as indices because
        // both vectors may still grow.
        m_Pending.push_back({index, m_Data.nodes[index].components.size() - 1, &c, cp, shown});
      }
    }
    if (children != nullptr)
      for (std::size_t i = 0; i < children->size(); ++i)
        ReadNode((*children)[i], static_cast<int>(index), Pointer(Pointer(pointer, "children"), i), path, depth + 1);
  }

  // --- field values -------------------------------------------------------------------

  struct PendingComponent {
    // Together with `component`, the position of the prototype in m_Data; `json` points into the
    // document given to Read.
    std::size_t node;
    std::size_t component;
    const Json* json;
    std::string pointer;
    std::string object;
  };

  // Fills the prototypes of one node. Only fields that the document names are recorded in
  // `copies`; the others keep what the component's constructor gave them.
  void DecodeComponents(std::size_t node) {
    for (const PendingComponent& p : m_Pending) {
      if (p.node != node) continue;
      Data::ComponentProto& proto = m_Data.nodes[node].components[p.component];
      const FieldList* fields = proto.info->fields;
      for (const auto& [key, value] : p.json->items()) {
        if (key == "type") continue;
        Place place{Pointer(p.pointer, key), p.object, std::string(proto.info->name) + "." + key};
        // Not part of the field table. It is kept beside the prototype and applied with setEnabled
        // after the fields are copied; when it is left out, the component's own state stays.
        if (key == "m_Enabled") {
          if (dynamic_cast<Behaviour*>(proto.proto.get()) == nullptr) Fail(place, "only behaviours have \"m_Enabled\"");
          if (!value.is_boolean()) Fail(place, "expected true or false");
          proto.enabled = value.get<bool>();
          continue;
        }
        const FieldList* owner = nullptr;
        const Field* field = fields->Find(key, &owner);
        if (field == nullptr) Fail(place, "unknown field \"" + key + "\" of " + std::string(proto.info->name));
        // `address` casts its argument to the class that declares the field, which may be a base.
        // The component must first be converted to that class, as the two addresses can differ.
        void* object = owner->fromComponent(proto.proto.get());
        // The way from the component to the value being decoded. For m_Items[2].m_Target it grows
        // to field m_Items, index 2, field m_Target; a reference found there stores a copy of it.
        std::vector<Data::Step> steps{{owner, field, 0}};
        Decode(value, *field->kind, field->address(object), place, steps, proto);
        // One entry for each named field, however deep its content: assigning the field copies a
        // whole list or struct at once.
        proto.copies.push_back({owner, field});
      }
    }
  }

  // Accepts whole numbers within the field's own range, so 256 is refused for an std::uint8_t
  // field.
  std::int64_t ReadInt(const Json& v, const FieldKind& kind, const Place& place) const {
    if (!v.is_number_integer()) Fail(place, "expected a whole number");
    // Must come before the signed read: 18446744073709551615 would turn into -1 there and pass the
    // range check of a signed field.
    if (v.is_number_unsigned() && v.get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX)) Fail(place, "number out of range");
    const std::int64_t n = v.get<std::int64_t>();
    if (n < kind.minValue || n > kind.maxValue) Fail(place, "number out of range");
    return n;
  }

  float ReadFloat(const Json& v, const Place& place) const {
    if (!v.is_number()) Fail(place, "expected a number");
    return v.get<float>();
  }

  // Writes one JSON value to `p`, which must point to an object of the type `kind` describes.
  // Lists and structs call it again for their parts, pushing a step before and popping it after,
  // so `steps` is unchanged on return. References to scene objects are the exception: they are
  // recorded, not written.
  void Decode(const Json& v, const FieldKind& kind, void* p, const Place& place, std::vector<Data::Step>& steps,
              Data::ComponentProto& proto) {
    switch (kind.type) {
      case FieldType::Bool:
        if (!v.is_boolean()) Fail(place, "expected true or false");
        *static_cast<bool*>(p) = v.get<bool>();
        return;
      case FieldType::Int:
        kind.setInt(p, ReadInt(v, kind, place));
        return;
      case FieldType::Float:
        *static_cast<float*>(p) = ReadFloat(v, place);
        return;
      case FieldType::Double:
        if (!v.is_number()) Fail(place, "expected a number");
        *static_cast<double*>(p) = v.get<double>();
        return;
      case FieldType::String:
        if (!v.is_string()) Fail(place, "expected a text");
        *static_cast<std::string*>(p) = v.get<std::string>();
        return;
      case FieldType::Vector2:
        *static_cast<Vector2*>(p) = ReadVector2(v, place);
        return;
      case FieldType::Vector3:
        *static_cast<Vector3*>(p) = ReadVector3(v, place);
        return;
      case FieldType::Vector2Int:
        if (!v.is_array() || v.size() != 2 || !v[0].is_number_integer() || !v[1].is_number_integer())
          Fail(place, "expected [x, y] of whole numbers");
        *static_cast<Vector2Int*>(p) = {v[0].get<int>(), v[1].get<int>()};
        return;
      case FieldType::Rect:
        if (!v.is_array() || v.size() != 4 || !std::all_of(v.begin(), v.end(), [](const Json& e) { return e.is_number(); }))
          Fail(place, "expected [x, y, width, height]");
        *static_cast<Rect*>(p) = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v[3].get<float>()};
        return;
      case FieldType::Color:
        if (v.is_string()) {
          auto c = TemplateJson::ParseHexColor(v.get<std::string>());
          if (!c) Fail(place, "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
          *static_cast<Color*>(p) = *c;
        } else if (v.is_array() && (v.size() == 3 || v.size() == 4) &&
                   std::all_of(v.begin(), v.end(), [](const Json& e) { return e.is_number(); })) {
          *static_cast<Color*>(p) = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v.size() == 4 ? v[3].get<float>() : 1.0f};
        } else {
          Fail(place, "expected a colour \"#RRGGBBAA\" or [r, g, b, a]");
        }
        return;
      case FieldType::Quaternion:
      case FieldType::Vector4: {
        if (!v.is_array() || v.size() != 4 || !std::all_of(v.begin(), v.end(), [](const Json& e) { return e.is_number(); }))
          Fail(place, "expected [x, y, z, w]");
        const float x = v[0].get<float>(), y = v[1].get<float>(), z = v[2].get<float>(), w = v[3].get<float>();
        if (kind.type == FieldType::Vector4) *static_cast<Vector4*>(p) = {x, y, z, w};
        else *static_cast<Quaternion*>(p) = {x, y, z, w};
        return;
      }
      case FieldType::Enum:
        if (v.is_string()) {
          // Names are matched exactly, and an enumeration without described members has none to
          // match. A number, further down, only has to fit the underlying type; it is not compared
          // with the members.
          const std::string name = v.get<std::string>();
          for (std::size_t i = 0; i < kind.memberCount; ++i)
            if (kind.members[i].name == name) {
              kind.setInt(p, kind.members[i].value);
              return;
            }
          Fail(place, "unknown enumeration member \"" + name + "\"");
        }
        kind.setInt(p, ReadInt(v, kind, place));
        return;
      case FieldType::List: {
        if (!v.is_array()) Fail(place, "expected a list");
        // The list gets its final size before any element address is taken, since resizing may
        // move the elements. Elements the default list already had are kept and decoded over, so
        // struct members the document leaves out keep their values there.
        kind.resize(p, v.size());
        for (std::size_t i = 0; i < v.size(); ++i) {
          steps.push_back({nullptr, nullptr, i});
          Place element{Pointer(place.pointer, i), place.object, place.field + "[" + std::to_string(i) + "]"};
          Decode(v[i], *kind.element, kind.at(p, i), element, steps, proto);
          steps.pop_back();
        }
        return;
      }
      case FieldType::Struct: {
        if (!v.is_object()) Fail(place, "expected an object");
        const FieldList& fields = kind.structFields();
        for (const auto& [key, value] : v.items()) {
          const FieldList* owner = nullptr;
          const Field* field = fields.Find(key, &owner);
          Place inner{Pointer(place.pointer, key), place.object, place.field + "." + key};
          if (field == nullptr) Fail(inner, "unknown field \"" + key + "\" of " + std::string(fields.typeName));
          // Here `p` itself is the owner of the field; fromComponent serves components only and
          // gives null for a struct.
          steps.push_back({owner, field, 0});
          Decode(value, *field->kind, field->address(p), inner, steps, proto);
          steps.pop_back();
        }
        return;
      }
      case FieldType::ObjectRef:
        DecodeReference(v, kind, place, steps, proto);
        return;
      case FieldType::AssetRef: {
        if (v.is_null()) {
          kind.setRef(p, nullptr);
          return;
        }
        if (!v.is_string() || v.get<std::string>().empty()) Fail(place, "expected an asset path or null");
        // Asked first, so that a type without a loader gets its own message rather than the one
        // for a missing asset.
        if (!TemplateAssets::HasLoader(*kind.target)) Fail(place, "no asset loader for this field's type");
        EngineObject* asset = nullptr;
        // For a template field this may parse another document. An error in it is reported at this
        // field with the inner message attached, while a missing file ends in the "no asset"
        // message below.
        try {
          asset = TemplateAssets::Load(*kind.target, v.get<std::string>());
        } catch (const System::InvalidDataException& e) {
          Fail(place, std::string("asset \"") + v.get<std::string>() + "\": " + e.what());
        } catch (const System::FileNotFoundException& e) {
          asset = nullptr;
        }
        if (asset == nullptr || !kind.accepts(asset)) Fail(place, "no asset at \"" + v.get<std::string>() + "\"");
        kind.setRef(p, asset);
        return;
      }
    }
  }

  // Finds the node a path names, from the root: names, or "#k" for the k-th child.
  std::optional<std::size_t> FindNode(std::string_view path) const {
    // Node 0 is the root, which only "." names; an empty path names nothing.
    std::size_t node = 0;
    if (path == ".") return node;
    if (path.empty()) return std::nullopt;
    // Goes down one segment at a time. "Panel/#1/Icon" is the root's child Panel, then the second
    // child of that, then its child Icon. Among children of the same name the first is taken.
    while (true) {
      const auto slash = path.find('/');
      const std::string_view segment = path.substr(0, slash);
      const auto& kids = m_Data.nodes[node].children;
      std::optional<std::size_t> next;
      // A lone "#" is looked up as a name; with anything after it, the segment is read as a
      // position, counted from 0.
      if (segment.size() > 1 && segment[0] == '#') {
        std::size_t k = 0;
        // The digits must fill the segment, so "#1a" finds nothing instead of child 1.
        auto [end, ec] = std::from_chars(segment.data() + 1, segment.data() + segment.size(), k);
        if (ec == std::errc() && end == segment.data() + segment.size() && k < kids.size()) next = kids[k];
      } else {
        for (std::size_t c : kids)
          if (m_Data.nodes[c].name == segment) {
            next = c;
            break;
          }
      }
      if (!next) return std::nullopt;
      node = *next;
      if (slash == std::string_view::npos) return node;
      path = path.substr(slash + 1);
    }
  }

  void DecodeReference(const Json& v, const FieldKind& kind, const Place& place, const std::vector<Data::Step>& steps,
                       Data::ComponentProto& proto) {
    // Nothing is recorded, so the field keeps the prototype's default.
    if (v.is_null()) return;
    std::string path;
    std::size_t index = 0;
    if (v.is_string()) {
      path = v.get<std::string>();
    } else if (v.is_object()) {
      // The long form, such as {"path": "Panel", "index": 1}. Without "path" the path stays empty
      // and no object is found.
      for (const auto& [key, value] : v.items()) {
        if (key == "path" && value.is_string()) path = value.get<std::string>();
        else if (key == "index" && value.is_number_unsigned()) index = value.get<std::size_t>();
        else Fail({Pointer(place.pointer, key), place.object, place.field}, "expected \"path\" (text) and \"index\" (number)");
      }
    } else {
      Fail(place, "expected an object path or null");
    }
    const auto node = FindNode(path);
    if (!node) Fail(place, "no object at path \"" + path + "\"");
    // The last member says what on the target node is meant: -1 the object itself, 0 its
    // transform, and n the component at position n - 1 of the node's list.
    Data::RefOp op{steps, &kind, *node, -1};
    const Data::Node& target = m_Data.nodes[*node];
    if (kind.targetsSceneObject) {
      if (index != 0) Fail(place, "an object reference takes no index");
    } else if (*kind.target == typeid(Transform) || (*kind.target == typeid(RectTransform) && target.rect)) {
      if (index != 0) Fail(place, "an object has one transform");
      op.targetComponent = 0;
    } else {
      // Counts only components the field accepts, derived types included. With Image, Button,
      // Image on the object, index 1 of a Ref<Image> picks the third, stored as 3. Only components
      // listed in the document are searched.
      std::size_t seen = 0;
      for (std::size_t c = 0; c < target.components.size(); ++c) {
        if (!kind.accepts(target.components[c].proto.get())) continue;
        if (seen++ == index) {
          op.targetComponent = static_cast<int>(c) + 1;
          break;
        }
      }
      if (op.targetComponent < 0) Fail(place, "the object at \"" + path + "\" has no matching component" + (index ? " #" + std::to_string(index) : ""));
    }
    proto.refs.push_back(std::move(op));
  }

  Data& m_Data;
  std::vector<PendingComponent> m_Pending;
};

void ApplyTransform(const Data::Node& node, Transform* t) {
  if (node.rect) {
    // Holds because Instantiate makes the object with CreateUI for exactly the nodes that have
    // `rect` set.
    auto* r = static_cast<RectTransform*>(t);
    r->setAnchorMin(node.anchorMin);
    r->setAnchorMax(node.anchorMax);
    r->setPivot(node.pivot);
    r->setSizeDelta(node.sizeDelta);
    r->setAnchoredPosition(node.anchoredPosition);
    // The anchored position carries x and y only. The local position is read back after it is set,
    // so that adding the depth leaves the resulting x and y as they are.
    if (node.position.z != 0.0f) {
      Vector3 p = r->localPosition();
      p.z = node.position.z;
      r->setLocalPosition(p);
    }
  } else {
    t->setLocalPosition(node.position);
  }
  // Without a "rotation" key the object keeps the rotation it was made with.
  if (node.euler) t->setLocalEulerAngles(*node.euler);
  t->setLocalScale(node.scale);
}

}  // namespace

namespace {
// Walks the steps from the component to the reference and sets it.
void PatchReference(const Data::RefOp& op, Component* component, EngineObject* target) {
  // Null until the first step, which starts from the component; later field steps start from the
  // struct reached so far. An index step uses the kind left by the step before it, which is the
  // list's. For m_Items[2].m_Target, `p` moves to the list, to its element 2 and then to the
  // member.
  void* p = nullptr;
  const FieldKind* kind = nullptr;
  for (const Data::Step& s : op.steps) {
    if (s.owner != nullptr) {
      void* owner = p == nullptr ? s.owner->fromComponent(component) : p;
      p = s.field->address(owner);
      kind = s.field->kind;
    } else {
      p = kind->at(p, s.index);
      kind = kind->element;
    }
  }
  op.kind->setRef(p, target);
}
}  // namespace

// Throws InvalidDataException for text that is not JSON and for content Reader refuses. The
// template is handed to ObjectDB only once everything has been read, so a failed parse leaves no
// object behind.
SceneTemplate* SceneTemplate::Parse(std::string_view text, const std::string& file) {
  Json root;
  try {
    root = Json::parse(text.begin(), text.end());
  } catch (const Json::parse_error& e) {
    // nlohmann counts bytes from 1, up to the one it stopped at.
    const std::size_t at = std::min<std::size_t>(e.byte > 0 ? e.byte - 1 : 0, text.size());
    const std::size_t line = 1 + static_cast<std::size_t>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
    const std::size_t lineStart = text.rfind('\n', at == 0 ? 0 : at - 1);
    const std::size_t column = lineStart == std::string_view::npos || at == 0 ? at + 1 : at - lineStart;
    throw System::InvalidDataException(file + ": not JSON at line " + std::to_string(line) + ", column " + std::to_string(column));
  }
  auto data = std::make_shared<Data>();
  data->file = file;
  Reader(*data).Read(root);
  auto t = std::unique_ptr<SceneTemplate>(new SceneTemplate());
  t->setName(file);
  t->m_Data = std::move(data);
  return static_cast<SceneTemplate*>(ObjectDB::Adopt(std::move(t)));
}

// Returns the cached template while it still exists, otherwise reads and parses it. Throws when
// the path is missing, malformed or part of a circle.
SceneTemplate* SceneTemplate::Load(const std::string& path) {
  auto& s = Loads();
  if (auto it = s.cache.find(path); it != s.cache.end() && it->second) return it->second.Get();
  // A template enters the cache only after it is parsed, so without this check two templates that
  // hold each other would load without end. For A holding B holding A, the message shows "A -> B
  // -> A".
  if (std::find(s.loading.begin(), s.loading.end(), path) != s.loading.end()) {
    std::string chain;
    for (const auto& p : s.loading) chain += p + " -> ";
    throw System::InvalidDataException(path + ": the template refers to itself (" + chain + path + ")");
  }
  // A source that has been set replaces the resources entirely; there is no falling back from one
  // to the other.
  std::optional<std::vector<std::uint8_t>> bytes = s.source ? s.source(path) : Resources::LoadBytes(path);
  if (!bytes) throw System::FileNotFoundException(path + ": no such template");
  s.loading.push_back(path);
  SceneTemplate* t = nullptr;
  try {
    t = Parse(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), path);
  } catch (...) {
    // The path must leave the stack on failure too, or the next attempt to load it would be
    // reported as a template that refers to itself.
    Loads().loading.pop_back();
    throw;
  }
  Loads().loading.pop_back();
  Loads().cache[path] = t;
  TemplateAssets::Remember(t, path);
  return t;
}

// The cache is emptied as well, since the same path may mean another document in the new source.
// Templates already handed out are not reloaded.
void SceneTemplate::SetSource(Source source) {
  Loads().source = std::move(source);
  Loads().cache.clear();
}

SceneTemplate::Source SceneTemplate::FolderSource(std::filesystem::path folder) {
  return [folder = std::move(folder)](const std::string& path) -> std::optional<std::vector<std::uint8_t>> {
    // Normalised first, so that inner ".." parts are resolved before the test: "ui/../menu"
    // becomes "menu" and opens menu.json in the folder, while "ui/../../menu" becomes "../menu"
    // and gives nothing.
    const std::filesystem::path relative = std::filesystem::path(path).lexically_normal();
    if (relative.empty() || relative.is_absolute() || *relative.begin() == "..") return std::nullopt;
    std::ifstream in(folder / (relative.string() + ".json"), std::ios::binary);
    if (!in) return std::nullopt;
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
  };
}

const std::string& SceneTemplate::file() const { return m_Data->file; }
std::size_t SceneTemplate::objectCount() const { return m_Data->nodes.size(); }

// Works in three passes over the nodes: objects, components with their values, references. Each
// needs the one before it to be complete. The template itself is not changed, so it can be
// instantiated any number of times.
SceneObject* SceneTemplate::Instantiate(Transform* parent) const {
  const Data& d = *m_Data;
  // Same indices as d.nodes, so that parent and targetNode can be used directly.
  std::vector<SceneObject*> made(d.nodes.size(), nullptr);
  try {
    for (std::size_t i = 0; i < d.nodes.size(); ++i) {
      const Data::Node& node = d.nodes[i];
      SceneObject* o = node.rect ? SceneObject::CreateUI(node.name) : SceneObject::Create(node.name);
      made[i] = o;
      if (i == 0) {
        o->SetActive(false);  // nothing wakes before the tree is complete
      } else {
        // The object has no components yet, so its being active wakes nothing. Its parent already
        // exists because it has a lower index.
        o->SetActive(node.active);
        o->transform()->SetParent(made[static_cast<std::size_t>(node.parent)]->transform(), false);
      }
      o->setTag(node.tag);
      o->setLayer(node.layer);
      ApplyTransform(node, o->transform());
    }
    // The components as added (not by position: adding one may add others).
    std::vector<std::vector<Component*>> added(d.nodes.size());
    for (std::size_t i = 0; i < d.nodes.size(); ++i) {
      for (const Data::ComponentProto& proto : d.nodes[i].components) {
        Component* c = proto.info->add(made[i]);
        added[i].push_back(c);
        // The position in added[i] must match the one in the node's component list, as
        // targetComponent counts by it; a component that cannot be added therefore ends the build
        // instead of being skipped.
        if (c == nullptr) throw System::InvalidOperationException(d.file + ": cannot add " + std::string(proto.info->name));
        for (const Data::FieldCopy& copy : proto.copies)
          copy.field->kind->assign(copy.field->address(copy.owner->fromComponent(c)),
                                   copy.field->Address(copy.owner->fromComponent(proto.proto.get())));
        // The cast holds because Reader accepts "m_Enabled" for behaviours only.
        if (proto.enabled) static_cast<Behaviour*>(c)->setEnabled(*proto.enabled);
      }
    }
    // A reference may point to a later node, so this waits for all components. It also has to
    // follow the copying, which gives lists the elements that the steps index and would overwrite
    // references set earlier.
    for (std::size_t i = 0; i < d.nodes.size(); ++i) {
      for (std::size_t c = 0; c < d.nodes[i].components.size(); ++c) {
        for (const Data::RefOp& op : d.nodes[i].components[c].refs) {
          SceneObject* target = made[op.targetNode];
          EngineObject* to = target;
          if (op.targetComponent == 0) to = target->transform();
          else if (op.targetComponent > 0) to = added[op.targetNode][static_cast<std::size_t>(op.targetComponent - 1)];
          PatchReference(op, added[i][c], to);
        }
      }
    }
  } catch (...) {
    // Null only when making the root itself failed, in which case there is nothing to destroy.
    if (made[0] != nullptr) Object::DestroyImmediate(made[0]);
    throw;
  }
  SceneObject* root = made[0];
  if (parent != nullptr) root->transform()->SetParent(parent, false);
  // The root was switched off for the build whatever the document says; its own state is applied
  // last, with parent, values and references in place. A template whose root is inactive stays
  // inactive.
  root->SetActive(d.nodes[0].active);
  return root;
}

}  // namespace Engine
