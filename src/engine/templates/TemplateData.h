#pragma once
// Inside of the templates module: the checked form of a template and the JSON helpers its
// reader and writer share. Not for use outside the module.

#include "system/Json.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/templates/ComponentFields.h"
#include "engine/templates/SceneTemplate.h"

namespace Engine {

namespace TemplateJson {
using Json = nlohmann::ordered_json;

// A float as the shortest decimal that reads back as the same float.
double Shortest(float value);
Json Vector(std::initializer_list<float> values);
// "#RRGGBBAA" when every channel is a whole 1/255 step, else [r, g, b, a].
Json ColorValue(Color c);
std::optional<Color> ParseHexColor(std::string_view text);

// A path segment of a child: its name when that finds it, else "#index".
std::string Segment(const std::string& name, std::size_t index, bool uniqueName);
}  // namespace TemplateJson

struct SceneTemplate::Data {
  // One step from a component to a reference inside it: a field, or an element of a list.
  struct Step {
    const FieldList* owner = nullptr;  // null: a list element
    const Field* field = nullptr;
    std::size_t index = 0;
  };
  // A reference to set once the objects exist. Component 0 is the transform; -1 the object.
  struct RefOp {
    std::vector<Step> steps;
    const FieldKind* kind = nullptr;
    std::size_t targetNode = 0;
    int targetComponent = -1;
  };
  struct FieldCopy {
    const FieldList* owner;
    const Field* field;
  };
  struct ComponentProto {
    const ComponentInfo* info = nullptr;
    std::unique_ptr<Component> proto;  // holds the decoded values
    std::vector<FieldCopy> copies;
    std::vector<RefOp> refs;
    std::optional<bool> enabled;
  };
  struct Node {
    std::string name;
    bool active = true;
    int layer = 0;
    std::string tag = "Untagged";
    int parent = -1;
    std::vector<std::size_t> children;
    bool rect = false;
    Vector3 position;  // plain transform; z also for a rectangle
    std::optional<Vector3> euler;
    Vector3 scale = Vector3::one();
    Vector2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f}, pivot{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100.0f, 100.0f};
    std::vector<ComponentProto> components;
  };

  std::string file;
  std::vector<Node> nodes;  // pre-order; nodes[0] is the root
};

}  // namespace Engine
