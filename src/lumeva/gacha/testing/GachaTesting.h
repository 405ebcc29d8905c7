#pragma once
// Test support of the gacha screens: every master table the test program links, loaded from
// the shipped sample table of the same name, and the managers' ports and offers built on them;
// a menu element that shows where a screen's menu tween stands.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/Renderers.h"
#include "engine/SceneObject.h"
#include "fenlow/tween/TweenColors.h"
#include "tarsk/data/managers/ManagerPorts.h"
#include "tarsk/data/managers/MngLoginData.h"
#include "tarsk/masterdata/MstTableRegistry.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/masterdata/SampleTablesTesting.h"
#include "tarsk/ui/anim/MenuTween.h"

namespace Testing::Gacha {

inline void LoadShippedTables() {
  Tarsk::SampleTesting::LoadEveryShippedTable();
  Tarsk::ManagerPorts::Install();
  Tarsk::MngLoginData::Init();
  Tarsk::MngLoginData::CreateWithMst();
}

// An element of `menu` that fades in with its entry and out with its exit over `seconds`; its
// alpha tells where the menu stands.
inline Engine::CanvasGroup* AddFadingMenuItem(Tarsk::MenuTween* menu, float seconds) {
  auto* item = Engine::SceneObject::CreateUI("MenuItem");
  auto* group = item->AddComponent<Engine::CanvasGroup>();
  auto* alpha = item->AddComponent<Fenlow::TweenCanvasGroupAlpha>();
  alpha->setDurationBase(seconds);
  menu->AddAlpha(alpha);
  return group;
}

}  // namespace Testing::Gacha
