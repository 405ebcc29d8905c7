// Every button and engine control (button, toggle, input field, slider, ...) of the shipped
// templates (screens, dialogs, cells, parts) can take a tap. The event system hands a touch
// only to what a raycast-target graphic there answers for, so a control needs such a graphic
// on itself or below it whose tap no other control takes on the way up. Pictures that are only
// art usually take no taps (their raycast target is off), and a button made of them alone
// reaches nothing: a clear image over it takes its taps. Each template is built with its real
// components under an inactive holder, so no component wakes and what is checked is the
// template as shipped.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/ports/testing/ShippedTemplates.h"
#include "engine/Object.h"
#include "engine/Renderers.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/controls/Selectable.h"
#include "engine/events/EventHandlers.h"
#include "engine/templates/SceneTemplate.h"
#include "engine/ui/Graphic.h"
#include "system/Json.h"
#include "tarsk/ui/controls/ButtonEvent.h"

namespace TapTargets {

// Buttons that take no tap as shipped, by "<file under content/ui>:<object path>", with why
// that is right. A button listed here that takes taps after all, or is gone, fails the test.
const std::map<std::string, std::string> kNoTapAsShipped = {
    {"scenes/DataTakeOverScene.json:DataTakeOverScene/Window/CommonOk",
     "the window's shared OK is only shown and hidden with the dialogs; no code gives it an action and it "
     "lies below the screen, so there is nothing for a finger to press (each dialog has its own OK)"},
    {"profile/PlayerProfile.json:PlayerProfile/UserInfo/Note/Comment/Field",
     "the comment's field lies inside its box, whose button takes the tap and opens the field for typing "
     "(a graphic of the field's own would take the box's taps while the field is closed)"},
};

bool IsTapHandler(const Engine::Component* c) {
  return dynamic_cast<const Engine::IPointerClickHandler*>(c) != nullptr || dynamic_cast<const Engine::IPointerDownHandler*>(c) != nullptr;
}

// Whether a tap on `graphic` goes to the control on `control`: from the graphic's object up to
// the control's, every object is shown, no group stops raycasts, and no other enabled control
// takes the tap first (an extra touch area hands it on to its button).
bool HandsTapTo(const Engine::Graphic* graphic, const Engine::SceneObject* control) {
  if (!graphic->raycastTarget() || !graphic->enabled()) return false;
  for (const Engine::Transform* t = graphic->transform(); t != nullptr; t = t->parent()) {
    const Engine::SceneObject* o = t->sceneObject();
    if (auto* group = o->GetComponent<Engine::CanvasGroup>(); group != nullptr && !group->blocksRaycasts()) return false;
    if (o == control) return true;
    if (!o->activeSelf()) return false;
    for (const Engine::Component* c : o->components()) {
      const auto* b = dynamic_cast<const Engine::Behaviour*>(c);
      if (b == nullptr || !b->enabled() || !IsTapHandler(c)) continue;
      const auto* area = dynamic_cast<const Tarsk::ButtonEventArea*>(c);
      if (area == nullptr) return false;
      const Tarsk::ButtonEvent* target = area->TargetButtonEvent();
      if (target == nullptr) target = o->GetComponentInParent<Tarsk::ButtonEvent>(true);
      return target != nullptr && target->sceneObject() == control;
    }
  }
  return false;
}

bool TakesTaps(const Engine::SceneObject* control) {
  const auto graphics = control->GetComponentsInChildren<Engine::Graphic>(true);
  return std::any_of(graphics.begin(), graphics.end(), [control](const Engine::Graphic* g) { return HandsTapTo(g, control); });
}

class TapTargetsTest : public Testing::ShippedTemplatesTest {};

TEST_F(TapTargetsTest, EveryButtonOfTheShippedTemplatesHasAGraphicThatTakesItsTaps) {
  int buttons = 0;
  std::set<std::string> noTap;
  const int templates = ForEachShippedTemplate([&](const std::string& name, Engine::SceneObject* root) {
    // The buttons and the engine's controls (buttons, toggles, input fields, sliders, ...).
    std::vector<const Engine::SceneObject*> controls;
    const auto add = [&controls](const Engine::Component* c) {
      if (std::find(controls.begin(), controls.end(), c->sceneObject()) == controls.end()) controls.push_back(c->sceneObject());
    };
    for (const auto* b : root->GetComponentsInChildren<Tarsk::ButtonEvent>(true)) add(b);
    for (const auto* s : root->GetComponentsInChildren<Engine::Selectable>(true)) add(s);
    // Extra touch areas that a button names take its taps as well.
    std::map<const Engine::SceneObject*, std::vector<const Engine::SceneObject*>> areas;
    for (const auto* area : root->GetComponentsInChildren<Tarsk::ButtonEventArea>(true))
      if (area->TargetButtonEvent() != nullptr) areas[area->TargetButtonEvent()->sceneObject()].push_back(area->sceneObject());
    for (const Engine::SceneObject* control : controls) {
      ++buttons;
      bool takes = TakesTaps(control);
      for (const Engine::SceneObject* area : areas[control]) takes = takes || TakesTaps(area);
      if (takes) continue;
      const std::string key = name + ":" + TemplatePath(control->transform());
      noTap.insert(key);
      EXPECT_TRUE(kNoTapAsShipped.contains(key))
          << name << ": no finger can press " << TemplatePath(control->transform())
          << " (no raycast-target graphic on it or under it hands it a tap)";
    }
  });
  // The content holds some 280 templates with 1600 buttons; an empty walk proves nothing.
  EXPECT_GT(templates, 150);
  EXPECT_GT(buttons, 1000);
  for (const auto& [key, why] : kNoTapAsShipped)
    EXPECT_TRUE(noTap.contains(key)) << key << " is listed as taking no tap (" << why << "), but it takes taps or is gone";
}

}  // namespace TapTargets
