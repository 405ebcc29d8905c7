// Scene templates: JSON trees of objects, components, fields, references and asset paths.
#include "FuzzSupport.h"
#include "engine/Object.h"
#include "engine/templates/SceneTemplate.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  LumevaFuzz::RunParser([&] {
    Engine::SceneTemplate* parsed = Engine::SceneTemplate::Parse(LumevaFuzz::Text(data, size), "fuzz.json");
    if (parsed != nullptr) Engine::Object::DestroyImmediate(parsed);
  });
  return 0;
}
