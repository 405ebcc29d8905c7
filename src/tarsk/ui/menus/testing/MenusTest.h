/*
 * Runs the shared controls set-up first, then points template loading at the build, so that a
 * derived test can instantiate a menu by its path through Make.
 */
#pragma once
// Test support: the menus' built templates and art, the order texts, and the sounds played.

#include <string>
#include <vector>

#include "engine/templates/SceneTemplate.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/ui/controls/UiSound.h"
#include "tarsk/ui/controls/testing/ControlsTest.h"
#include "tarsk/ui/menus/testing/MenusTemplates.h"

namespace Testing {

class MenusTest : public ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    UseMenusTemplates();
    Tarsk::UiSound::SetPlayer([this](const std::string& key) { sounds.push_back(key); });
    // A fatal failure here makes googletest skip the test body, so no test runs without the two
    // order texts.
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
