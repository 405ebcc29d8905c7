#pragma once
// The story screen's content for tests that play a story: its art, the sample backgrounds,
// stills, characters (pictures and skeletal models) and scripts copied under the content folder
// the pictures load from, the loader over that folder, the scene templates, the story settings
// and the list of the shipped scripts. The caller constructs the routine and input managers and
// loads the tables the story reads (texts, constants, release labels).

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "UiPictures.h"
#include "engine/Application.h"
#include "lumeva/adventure/AdventureScene.h"
#include "lumeva/adventure/AdventureSettings.h"
#include "lumeva/adventure/AdventureStageView.h"
#include "tarsk/loader/Loader.h"
#include "tarsk/scene/SceneRegistry.h"
#include "tarsk/system/BackKeyManager.h"

namespace Testing {

// `built`: the build's content folder; `content`: the tree's content folder.
inline void UseAdventureContent(const std::filesystem::path& built, const std::filesystem::path& content) {
  namespace fs = std::filesystem;
  for (const char* folder : {"UI/Adventure", "UI/Adventure/Effects", "BundleObjects/Bg", "BundleObjects/Adventure/Still",
                             "BundleObjects/Adventure/Chara", "BundleObjects/Favorite/Character"})
    CopyArt(built / folder, folder, ".png");
  CopyArt(built / "BundleObjects/Adventure/Scenario", "BundleObjects/Adventure/Scenario");
  CopyArt(built / "BundleObjects/Adventure/Character", "BundleObjects/Adventure/Character");
  // Every path loads from the content folder the art was copied to.
  Tarsk::Loader::SetContentRoot(Engine::Application::resourcesPath());
  Tarsk::Loader::Construct();
  Tarsk::BackKeyManager::Construct();
  Tarsk::SceneRegistry::RegisterScenes(content / "ui/scenes");
  std::ifstream in(content / "settings/AdventureSettings.asset", std::ios::binary);
  std::stringstream settings;
  settings << in.rdbuf();
  Tarsk::AdventureSettings::Use(Tarsk::AdventureSettings::Parse(settings.str()));
  const fs::path root = content / "adventure/Scenario";
  Lumeva::AdventureScene::SetScriptSearch([root] {
    std::vector<std::string> paths;
    for (const auto& f : fs::recursive_directory_iterator(root))
      if (f.is_regular_file()) paths.push_back("BundleObjects/Adventure/Scenario/" + fs::relative(f.path(), root).generic_string());
    return paths;
  });
}

// The text of the story's message window now.
inline std::string StoryMessage(Lumeva::AdventureScene* scene) {
  auto* text = scene && scene->StageView() ? scene->StageView()->MessageText() : nullptr;
  return text && text->TextMesh() ? text->TextMesh()->text() : std::string();
}

// Whether the story playing now shows a talk holding `words`, typed out in full.
inline bool StoryTalkHolding(const std::string& words) {
  auto* scene = Lumeva::AdventureScene::Current();
  return scene && scene->StageView()->IsTalking() && !scene->StageView()->IsTyping() &&
         StoryMessage(scene).find(words) != std::string::npos;
}

}  // namespace Testing
