/*
 * Fetches a script as text, has a fresh ScriptParseSystem turn it into commands and hands these to
 * the caller's callback; a failure at either stage is logged and becomes an empty list.
 */
#include "lumeva/adventure/AdvCommandLoader.h"

#include "engine/Log.h"
#include "engine/Resources.h"
#include "lumeva/adventure/ScriptParseSystem.h"
#include "tarsk/ui/nodes/AssetFileLoaders.h"

namespace Tarsk::Scenes::Adventure {

CommandList AdvCommandLoader::ReadOrReport(const std::string& path, std::string_view text) {
  try {
    ScriptParseSystem parser;
    parser.Init();
    return parser.Read(text);
  } catch (const AdventureScriptError& e) {
    // Just AdventureScriptError is caught; other exceptions go on to the caller. The path is added
    // here because the parser is given the text alone.
    Engine::Log::Error(std::string(e.what()) + " (" + path + ")");
    return {};
  }
}

LoadAssetHandle AdvCommandLoader::Load(Engine::Component* component, const std::string& path, System::Action<CommandList> onEnded) {
  return TextLoader::LoadFromCsv(component, path, TextLoader::TextCallback([path, onEnded](Engine::TextAsset* asset) {
                                   if (asset == nullptr) {
                                     Engine::Log::Error("adventure: the script " + path + " could not be loaded");
                                     return onEnded.Call(CommandList{});
                                   }
                                   onEnded.Call(ReadOrReport(path, asset->text()));
                                 }));
}

}  // namespace Tarsk::Scenes::Adventure
