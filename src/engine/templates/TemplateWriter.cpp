/*
 * Turns a live object tree into template JSON. SceneTemplate::Write builds a Writer, whose
 * constructor walks the whole tree to give each object a path; Node then recurses through the same
 * tree and writes transform, components and children. The paths must be complete before the first
 * component is written, since a reference may point to an object that comes later. Component
 * fields are compared with a default instance of their type and left out when equal. m_Place and
 * m_Field follow the current position so that an error can name it.
 */
#include <charconv>
#include <cmath>
#include <typeindex>
#include <unordered_map>

#include "engine/Behaviour.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/templates/TemplateAssets.h"
#include "engine/templates/TemplateData.h"
#include "system/Exceptions.h"

namespace Engine {

namespace TemplateJson {

// Goes through text because plain widening exposes the float's rounding: 0.1f would become
// 0.10000000149011612, while its shortest text is 0.1, which then parses as the double 0.1. If the
// conversion to text fails, the widened value is returned.
double Shortest(float value) {
  char buffer[32];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  double out = value;
  if (ec == std::errc()) std::from_chars(buffer, end, out);
  return out;
}

Json Vector(std::initializer_list<float> values) {
  Json out = Json::array();
  for (float v : values) out.push_back(Shortest(v));
  return out;
}

// Each channel has to survive the trip to a byte and back exactly. 0.2f scales to 51, and 51 / 255
// gives 0.2f again, so it becomes 33 in hex. 0.5f scales to 127.5 and rounds to 128, but 128 / 255
// is not 0.5f, so the whole colour falls back to four floats.
Json ColorValue(Color c) {
  const float channels[4] = {c.r, c.g, c.b, c.a};
  int bytes[4];
  for (int i = 0; i < 4; ++i) {
    const float scaled = channels[i] * 255.0f;
    const float whole = std::round(scaled);
    // The range test is negated so that NaN, which fails both comparisons, also takes the array
    // form before the cast to int.
    if (!(whole >= 0.0f && whole <= 255.0f) || static_cast<float>(whole / 255.0f) != channels[i])
      return Vector({c.r, c.g, c.b, c.a});
    bytes[i] = static_cast<int>(whole);
  }
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string text = "#";
  for (int b : bytes) {
    text += kHex[b >> 4];
    text += kHex[b & 15];
  }
  return text;
}

// Takes six or eight hex digits after the #, in upper or lower case; with six, alpha stays 1.
std::optional<Color> ParseHexColor(std::string_view text) {
  if (text.empty() || text[0] != '#' || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  float channels[4] = {0, 0, 0, 1};
  for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
    unsigned value = 0;
    auto [end, ec] = std::from_chars(text.data() + 1 + i, text.data() + 3 + i, value, 16);
    // from_chars stops quietly at the first character that is no hex digit, so the end is checked
    // too: in "#1G0000" the first pair parses as 1 but ends one character early.
    if (ec != std::errc() || end != text.data() + 3 + i) return std::nullopt;
    channels[i / 2] = static_cast<float>(value) / 255.0f;
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

// A name that is empty, shared with a sibling, equal to ".", starts with # or contains / would be
// ambiguous inside a path. Such a child is named by its position, so the third child becomes "#2".
std::string Segment(const std::string& name, std::size_t index, bool uniqueName) {
  const bool plain = uniqueName && !name.empty() && name != "." && name[0] != '#' && name.find('/') == std::string::npos;
  if (plain) return name;
  std::string out = std::to_string(index);
  out.insert(out.begin(), '#');
  return out;
}

}  // namespace TemplateJson

namespace {

using TemplateJson::Json;
using TemplateJson::Shortest;
using TemplateJson::Vector;

class Writer {
 public:
  explicit Writer(const SceneObject* root) { Index(root, ""); }

  // Children are written in tree order, which the "#index" segments rely on. Active state, layer
  // 0, the Untagged tag and empty component or child lists are left out.
  Json Node(const SceneObject* o) {
    const std::string& path = m_Paths.at(o);
    Json j = Json::object();
    j["name"] = o->name();
    if (!o->activeSelf()) j["active"] = false;
    if (o->layer() != 0) j["layer"] = o->layer();
    if (o->tag() != "Untagged") j["tag"] = o->tag();
    WriteTransform(o->transform(), j);
    Json components = Json::array();
    // Starts at 1 because slot 0 holds the transform, written just above.
    for (std::size_t i = 1; i < o->components().size(); ++i) {
      const Component* c = o->components()[i];
      const ComponentInfo* info = ComponentRegistry::Of(*c);
      // The root's path is empty, so error messages use its name instead.
      m_Place = (path.empty() ? o->name() : path);
      if (info == nullptr) Fail(std::string("component #") + std::to_string(i) + " has no registered type");
      components.push_back(WriteComponent(*c, *info));
    }
    if (!components.empty()) j["components"] = std::move(components);
    Json children = Json::array();
    for (const Transform* child : o->transform()->children()) children.push_back(Node(child->sceneObject()));
    if (!children.empty()) j["children"] = std::move(children);
    return j;
  }

 private:
  [[noreturn]] void Fail(const std::string& problem) const {
    throw System::InvalidOperationException("Cannot write " + m_Place + ": " + problem);
  }

  // The root gets the empty path, and deeper objects get their segments joined with "/". Two
  // siblings both called Slot, at positions 0 and 1 under the root's child Panel, become Panel/#0
  // and Panel/#1.
  void Index(const SceneObject* o, const std::string& path) {
    m_Paths[o] = path;
    const auto& kids = o->transform()->children();
    for (std::size_t i = 0; i < kids.size(); ++i) {
      const std::string& name = kids[i]->sceneObject()->name();
      bool unique = true;
      for (std::size_t k = 0; k < kids.size(); ++k)
        if (k != i && kids[k]->sceneObject()->name() == name) unique = false;
      const std::string segment = TemplateJson::Segment(name, i, unique);
      Index(kids[i]->sceneObject(), path.empty() ? segment : path + "/" + segment);
    }
  }

  static void WriteTransform(const Transform* t, Json& j) {
    Json out = Json::object();
    const auto* r = dynamic_cast<const RectTransform*>(t);
    if (r != nullptr) {
      const auto put2 = [&](const char* key, Vector2 v, Vector2 def) {
        if (!(v == def)) out[key] = Vector({v.x, v.y});
      };
      put2("anchorMin", r->anchorMin(), {0.5f, 0.5f});
      put2("anchorMax", r->anchorMax(), {0.5f, 0.5f});
      put2("pivot", r->pivot(), {0.5f, 0.5f});
      // The two-number form has no room for depth, so a z other than 0 forces the three-number
      // form even when x and y are both 0.
      const float z = r->localPosition().z;
      const Vector2 a = r->anchoredPosition();
      if (z != 0.0f) out["anchoredPosition"] = Vector({a.x, a.y, z});
      else put2("anchoredPosition", a, {0, 0});
      put2("sizeDelta", r->sizeDelta(), {100.0f, 100.0f});
    } else if (Vector3 p = t->localPosition(); !(p == Vector3::zero())) {
      out["position"] = Vector({p.x, p.y, p.z});
    }
    if (!(t->localRotation() == Quaternion::identity())) {
      const Vector3 e = t->localEulerAngles();
      out["rotation"] = Vector({e.x, e.y, e.z});
    }
    if (const Vector3 s = t->localScale(); !(s == Vector3::one())) out["scale"] = Vector({s.x, s.y, s.z});
    // The rect key is written even when its object is empty, because the key alone tells a
    // rectangle from a plain transform.
    if (r != nullptr) j["rect"] = std::move(out);
    else if (!out.empty()) j["transform"] = std::move(out);
  }

  // Creates one instance per component type on first need and keeps it as long as the writer
  // lives, so many components of a type share one comparison object.
  const Component* Default(const ComponentInfo& info) {
    auto& slot = m_Defaults[std::type_index(*info.typeInfo)];
    if (!slot) slot = info.create();
    return slot.get();
  }

  Json WriteComponent(const Component& c, const ComponentInfo& info) {
    Json j = Json::object();
    j["type"] = std::string(info.name);
    const Component* def = Default(info);
    if (const auto* b = dynamic_cast<const Behaviour*>(&c); b != nullptr && !b->enabled()) j["m_Enabled"] = false;
    std::vector<const FieldList*> chain;
    // Inserting at the front turns the walk from derived to base into base-first order, so
    // inherited fields come first in the output.
    for (const FieldList* l = info.fields; l != nullptr; l = l->base) chain.insert(chain.begin(), l);
    // The casts only satisfy fromComponent, which is handed a non-const pointer; the fields are
    // read and not changed.
    auto* self = const_cast<Component*>(&c);
    auto* base = const_cast<Component*>(def);
    for (const FieldList* l : chain) {
      for (const Field& f : l->fields) {
        const void* value = f.Address(l->fromComponent(self));
        if (f.kind->equals(value, f.Address(l->fromComponent(base)))) continue;
        // Set before Value runs, because a failure deep inside a list or struct reports this
        // field's name.
        m_Field = std::string(info.name) + "." + std::string(f.name);
        j[std::string(f.name)] = Value(*f.kind, value);
      }
    }
    return j;
  }

  // Recurses for lists and structs. The casts check nothing, so p must point to a value of exactly
  // the type that kind describes.
  Json Value(const FieldKind& kind, const void* p) {
    switch (kind.type) {
      case FieldType::Bool: return *static_cast<const bool*>(p);
      case FieldType::Int: return kind.getInt(p);
      case FieldType::Float: return Shortest(*static_cast<const float*>(p));
      case FieldType::Double: return *static_cast<const double*>(p);
      case FieldType::String: return *static_cast<const std::string*>(p);
      case FieldType::Vector2: {
        const auto& v = *static_cast<const Vector2*>(p);
        return Vector({v.x, v.y});
      }
      case FieldType::Vector3: {
        const auto& v = *static_cast<const Vector3*>(p);
        return Vector({v.x, v.y, v.z});
      }
      case FieldType::Vector2Int: {
        const auto& v = *static_cast<const Vector2Int*>(p);
        return Json::array({v.x, v.y});
      }
      case FieldType::Rect: {
        const auto& v = *static_cast<const Rect*>(p);
        return Vector({v.x, v.y, v.width, v.height});
      }
      case FieldType::Color: return TemplateJson::ColorValue(*static_cast<const Color*>(p));
      case FieldType::Vector4: {
        const auto& v = *static_cast<const Vector4*>(p);
        return Vector({v.x, v.y, v.z, v.w});
      }
      case FieldType::Quaternion: {
        const auto& q = *static_cast<const Quaternion*>(p);
        return Vector({q.x, q.y, q.z, q.w});
      }
      case FieldType::Enum: {
        // A value without a named member is written as its number. When two members share a value,
        // the first in the table gives the name.
        const std::int64_t v = kind.getInt(p);
        for (std::size_t i = 0; i < kind.memberCount; ++i)
          if (kind.members[i].value == v) return std::string(kind.members[i].name);
        return v;
      }
      case FieldType::List: {
        Json out = Json::array();
        const std::size_t n = kind.size(p);
        for (std::size_t i = 0; i < n; ++i) out.push_back(Value(*kind.element, kind.at(const_cast<void*>(p), i)));
        return out;
      }
      case FieldType::Struct: {
        Json out = Json::object();
        std::vector<const FieldList*> chain;
        for (const FieldList* l = &kind.structFields(); l != nullptr; l = l->base) chain.insert(chain.begin(), l);
        // Unlike the fields of a component, those of a struct are all written, even when they hold
        // defaults.
        for (const FieldList* l : chain)
          for (const Field& f : l->fields) out[std::string(f.name)] = Value(*f.kind, f.Address(p));
        return out;
      }
      case FieldType::ObjectRef: return Reference(kind, kind.getRef(p));
      case FieldType::AssetRef: {
        const EngineObject* asset = kind.getRef(p);
        if (asset == nullptr) return nullptr;
        const std::string* path = TemplateAssets::PathOf(asset);
        // An asset has a path only if TemplateAssets::Load produced it or Remember was told of it;
        // writing null here instead would lose the reference silently.
        if (path == nullptr) Fail(m_Field + " holds an asset without a path (\"" + asset->name() + "\")");
        return *path;
      }
    }
    return nullptr;
  }

  // Resolves a component to the object that carries it, then looks that object up among the
  // indexed paths. The root's empty path is written as ".", and a target outside the tree stops
  // the whole write.
  Json Reference(const FieldKind& kind, const EngineObject* target) {
    if (target == nullptr) return nullptr;
    const SceneObject* object = dynamic_cast<const SceneObject*>(target);
    const auto* component = dynamic_cast<const Component*>(target);
    if (component != nullptr) object = component->sceneObject();
    auto it = object != nullptr ? m_Paths.find(object) : m_Paths.end();
    if (it == m_Paths.end()) Fail(m_Field + " refers to an object outside the tree");
    const std::string path = it->second.empty() ? "." : it->second;
    std::size_t index = 0;
    // The index counts the components before the target that the field's kind accepts. On an
    // object with Transform, Lamp, Door, Lamp and a field that accepts only Lamp, the second Lamp
    // gets index 1. A transform skips the count and keeps index 0.
    if (component != nullptr && dynamic_cast<const Transform*>(component) == nullptr) {
      for (const Component* c : object->components()) {
        if (c == component) break;
        if (kind.accepts(c)) ++index;
      }
    }
    // A bare path therefore stands for the object, its transform or the first accepted component;
    // the field's kind has to tell them apart.
    if (index == 0) return path;
    return Json{{"path", path}, {"index", index}};
  }

  std::unordered_map<const SceneObject*, std::string> m_Paths;
  std::unordered_map<std::type_index, std::unique_ptr<Component>> m_Defaults;
  std::string m_Place;
  std::string m_Field;
};

}  // namespace

std::string SceneTemplate::Write(const SceneObject* root) {
  // Checked first because the Writer constructor already walks the tree.
  if (!IsAlive(root)) throw System::ArgumentNullException("root");
  Writer writer(root);
  return writer.Node(root).dump(2) + "\n";
}

}  // namespace Engine
