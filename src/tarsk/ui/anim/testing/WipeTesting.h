#pragma once
// Test support: the client's wipe between screens, with its comic cover, installed as at boot.

#include <filesystem>
#include <stdexcept>
#include <string>

#include "UiPictures.h"
#include "engine/Application.h"
#include "engine/Object.h"
#include "engine/templates/SceneTemplate.h"
#include "tarsk/masterdata/Loader.h"
#include "tarsk/ui/anim/WipeSystem.h"

namespace Testing {

// `uiContent` is the source folder of the UI templates, `uiBuilt` the built content folder.
// Run a frame afterwards for the wipe object to start.
inline void InstallWipe(const std::filesystem::path& uiContent, const std::filesystem::path& uiBuilt) {
  namespace fs = std::filesystem;
  const std::string resources = Engine::Application::resourcesPath();
  const fs::path content = fs::path(resources) / "wipe-content";
  const fs::path cover = content / Lumeva::WipeController::kWipeTemplatePath;
  fs::create_directories(cover.parent_path());
  fs::copy_file(uiContent / "anim" / "Wipe_Comic.json", cover, fs::copy_options::overwrite_existing);
  Tarsk::Loader::SetContentRoot(content);
  Engine::Application::SetResourcesPath(resources);  // the art stays where it is
  CopyArt(uiBuilt / "UI/Anim", "UI/Anim", ".png");
  // Read from the source folder, whatever folder the test's templates come from.
  const auto bytes = Engine::SceneTemplate::FolderSource(uiContent)("anim/WipeSystem");
  if (!bytes) throw std::runtime_error("anim/WipeSystem: no such template");
  const std::string text(bytes->begin(), bytes->end());
  Engine::Object::DontDestroyOnLoad(Engine::SceneTemplate::Parse(text, "anim/WipeSystem")->Instantiate());
}

}  // namespace Testing
