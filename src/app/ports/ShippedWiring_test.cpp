// What the shipped templates wire between their parts, as built from content/ui: a button
// inside a list hands a drag that starts on it to the list (the button takes drag events to
// end its press, and the event system gives a drag to the first object up from the finger
// that takes drags); the long-press buttons of a value regulator stop its repeat when the
// finger lifts, and so do the plus and minus of a volume slider row, whose slider reports its
// release to the row; a dialog filled from a dialog row has the touch area that lets a one-button
// dialog be tapped anywhere.

#include <gtest/gtest.h>

#include <string>

#include "app/ports/testing/ShippedTemplates.h"
#include "lumeva/options/OptionControls.h"
#include "engine/controls/ScrollRect.h"
#include "engine/events/EventHandlers.h"
#include "tarsk/ui/consume/ConsumeDialog.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/dialog/MstDialog.h"
#include "tarsk/ui/dialog/TextDialog.h"
#include "tarsk/ui/widgets/ButtonValueRegulator.h"

namespace {

class ShippedWiringTest : public Testing::ShippedTemplatesTest {};

// Whether something on the button's object besides the button takes the drag on.
bool PassesDragOn(Tarsk::ButtonEvent* button) {
  for (const Engine::Component* c : button->sceneObject()->components())
    if (c != button && dynamic_cast<const Engine::IDragHandler*>(c) != nullptr) return true;
  return false;
}

TEST_F(ShippedWiringTest, AButtonInsideAListHandsADragOnItToTheList) {
  int inLists = 0;
  const int templates = ForEachShippedTemplate([&](const std::string& name, Engine::SceneObject* root) {
    for (auto* button : root->GetComponentsInChildren<Tarsk::ButtonEvent>(true)) {
      const Engine::Transform* parent = button->transform()->parent();
      if (parent == nullptr || parent->sceneObject()->GetComponentInParent<Engine::ScrollRect>(true) == nullptr) continue;
      ++inLists;
      EXPECT_TRUE(PassesDragOn(button)) << name << ": a drag that starts on " << TemplatePath(button->transform())
                                        << " does not move its list (content/ui/place_scroll_drag_areas.py places the drag areas)";
    }
  });
  EXPECT_GT(templates, 150);
  EXPECT_GT(inLists, 200) << "the lists of the content hold some 220 buttons";
}

TEST_F(ShippedWiringTest, TheLongPressButtonsOfAValueRegulatorStopItWhenTheFingerLifts) {
  int held = 0;
  ForEachShippedTemplate([&](const std::string& name, Engine::SceneObject* root) {
    for (auto* regulator : root->GetComponentsInChildren<Tarsk::ButtonValueRegulator>(true)) {
      for (Tarsk::ButtonEvent* button : {regulator->MinusLongPressButton(), regulator->PlusLongPressButton()}) {
        if (button == nullptr) continue;
        ++held;
        const auto* release = button->GetComponent<Tarsk::ButtonValueRegulatorRelease>();
        EXPECT_TRUE(release != nullptr && release->Regulator() == regulator)
            << name << ": lifting the finger from " << TemplatePath(button->transform()) << " does not stop its repeat";
      }
    }
  });
  EXPECT_GE(held, 20) << "the options' value rows and the tap timing's result hold long-press buttons";
}

TEST_F(ShippedWiringTest, ThePartsOfAVolumeSliderRowReportTheLiftedFingerToIt) {
  int parts = 0;
  ForEachShippedTemplate([&](const std::string& name, Engine::SceneObject* root) {
    for (auto* row : root->GetComponentsInChildren<Lumeva::OptionSliderUI>(true)) {
      for (Engine::Component* part : {static_cast<Engine::Component*>(row->PlusButton()),
                                      static_cast<Engine::Component*>(row->MinusButton()),
                                      static_cast<Engine::Component*>(row->Slider())}) {
        if (part == nullptr) continue;
        ++parts;
        const auto* release = part->GetComponent<Lumeva::OptionSliderRelease>();
        EXPECT_TRUE(release != nullptr && release->Row() == row)
            << name << ": lifting the finger from " << TemplatePath(part->transform()) << " is not reported to its row";
      }
    }
  });
  EXPECT_GE(parts, 30) << "the Volume tab's six rows and the live-production tab's four";
}

TEST_F(ShippedWiringTest, ADialogFilledFromADialogRowHasItsTouchArea) {
  int dialogs = 0;
  ForEachShippedTemplate([&](const std::string& name, Engine::SceneObject* root) {
    const auto check = [&](Engine::Component* dialog, const Tarsk::ButtonEventArea* area) {
      ++dialogs;
      EXPECT_NE(area, nullptr) << name << ": " << TemplatePath(dialog->transform()) << " has no touch area for one button";
    };
    for (auto* d : root->GetComponentsInChildren<Tarsk::TextDialogObject>(true)) check(d, d->ButtonArea());
    for (auto* d : root->GetComponentsInChildren<Tarsk::MstDialog>(true)) check(d, d->ButtonArea());
    for (auto* d : root->GetComponentsInChildren<Tarsk::ConsumeDialogObject>(true)) check(d, d->m_buttonEventArea.Get());
  });
  EXPECT_GE(dialogs, 5) << "the main UI's text dialog, the text, system, Bluetooth and consume dialogs";
}

}  // namespace
