#pragma once
// Loads an adventure script through the asset facade and reads it into its commands. Calls
// back once while the component lives: with the commands, or, when the script cannot be
// loaded or read (an error entry names the fault), with no commands, so the story ends.

#include <string>

#include "engine/SceneObject.h"
#include "lumeva/adventure/CommandData.h"
#include "system/Delegate.h"
#include "tarsk/loader/Loader.h"

namespace Tarsk::Scenes::Adventure {

class AdvCommandLoader {
 public:
  static LoadAssetHandle Load(Engine::Component* component, const std::string& path, System::Action<CommandList> onEnded);
  // The commands of a script text; no commands and an error entry for a script error.
  static CommandList ReadOrReport(const std::string& path, std::string_view text);
};

}  // namespace Tarsk::Scenes::Adventure
