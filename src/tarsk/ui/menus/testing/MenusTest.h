#pragma once
// Test support: the menus' built templates and art, the order texts, and the sounds played.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/templates/SceneTemplate.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/ui/controls/UiSound.h"
#include "tarsk/ui/controls/testing/ControlsTest.h"

namespace Testing {

class MenusTest : public ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    namespace fs = std::filesystem;
    const fs::path built = fs::path(LUMEVA_MENUS_BUILT) / "UI" / "Menus";
    const fs::path art = fs::path(Engine::Application::resourcesPath()) / "UI" / "Menus";
    fs::create_directories(art);
    for (const auto& f : fs::directory_iterator(built))
      if (f.path().extension() == ".png") fs::copy_file(f.path(), art / f.path().filename(), fs::copy_options::overwrite_existing);
    Engine::SceneTemplate::SetSource([](const std::string& path) -> std::optional<std::vector<std::uint8_t>> {
      std::ifstream in(fs::path(LUMEVA_MENUS_BUILT) / (path + ".json"), std::ios::binary);
      if (!in) return std::nullopt;
      return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
    });
    Tarsk::UiSound::SetPlayer([this](const std::string& key) { sounds.push_back(key); });
    ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::TextMstTable>(
        "id,text_ja,text_en,master_release_label_id\nCommon_OrderBy,昇順,Ascending,1\n"
        "Common_OrderByDescending,降順,Descending,1\n"));
  }

  Engine::SceneObject* Make(const char* path, Engine::Transform* parent) {
    return Engine::SceneTemplate::Load(path)->Instantiate(parent);
  }

  std::vector<std::string> sounds;
};

}  // namespace Testing
