#pragma once
// One clickable banner of an event: its category name, its period (open until a date, in
// aggregation, or closed) and its home banner picture. The event selection creates one per
// available event, sets its tap handler and fills it.

#include <cstdint>
#include <string>

#include "engine/templates/ComponentFields.h"
#include "engine/ui/Image.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "system/Delegate.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/nodes/SpriteLoadHandle.h"

namespace Tarsk {
class EventData;
}

namespace Tarsk::Scripts::UI::Banner {

class EventBanner : public Fenlow::FenlowBehaviour {
 public:
  void OnClick(System::Action<> action);
  // Fills the banner; onComplete once the picture is in place (at once without an event). A
  // newer SetUp, or the banner's end, drops the picture an older one still waits for and ends
  // that older one then, without its picture: every SetUp completes exactly once.
  void SetUp(const EventData* eventData, System::Action<> onComplete);

  // "Event_CategoryName_<type number>"; empty for a type without such a text.
  static std::string GetEventCategoryName(const EventData& eventData);

 protected:
  void OnDestroy() override { EndPendingSetUp(); }

 private:
  Engine::Ref<TextMeshUI> m_EventTermText;
  Engine::Ref<TextMeshUI> m_EventDetailText;
  Engine::Ref<Engine::Image> m_EventBannerImage;
  Engine::Ref<ButtonEvent> m_EventButton;
  SpriteLoadHandle m_Load;
  System::Action<> m_PendingComplete;  // the callback of the SetUp whose picture is on its way

  void EndPendingSetUp();

 public:
  LUMEVA_COMPONENT_DECLARE(EventBanner);
};

}  // namespace Tarsk::Scripts::UI::Banner
