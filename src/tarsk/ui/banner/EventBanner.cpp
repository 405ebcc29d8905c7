/*
 * Fills the banner in two stages: the texts are set inside SetUp, the picture when its load
 * answers. The waiting callback is kept in m_PendingComplete, and whichever comes first, the
 * picture, a newer SetUp or destruction, takes it out and calls it.
 */
#include "tarsk/ui/banner/EventBanner.h"

#include "fenlow/time/DateTimePattern.h"
#include "fenlow/time/GameTime.h"
#include "tarsk/data/model/EventData.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/system/TarskUtils.h"
#include "tarsk/ui/nodes/AssetPathLoaders.h"

namespace Tarsk::Scripts::UI::Banner {

void EventBanner::OnClick(System::Action<> action) {
  if (m_EventButton) m_EventButton->SetOnClick(std::move(action));
}

// The callback is moved out and the field emptied before the call, so a callback that starts
// another SetUp finds nothing left to end twice.
void EventBanner::EndPendingSetUp() {
  m_Load.Dispose();
  auto pending = std::move(m_PendingComplete);
  m_PendingComplete = System::Action<>();
  if (pending) pending.Call();
}

void EventBanner::SetUp(const EventData* eventData, System::Action<> onComplete) {
  EndPendingSetUp();
  if (eventData == nullptr) {
    TrySetText(m_EventDetailText.Get(), std::string_view());
    TrySetText(m_EventTermText.Get(), TextMstTable::GetText("EventTop_EventClose"));
    if (m_EventBannerImage) m_EventBannerImage->setSprite(nullptr);
    onComplete.Call();
    return;
  }
  TrySetText(m_EventDetailText.Get(), GetEventCategoryName(*eventData));
  std::string term;
  // With an event open from January 1 to 31 and aggregated until February 3, January 15 shows the
  // end date and February 1 the aggregation text. Dates before the opening also fall through to
  // the closed text.
  if (TarskUtils::IsInPeriod(eventData->OpenedAt(), eventData->ClosedAt()))
    term = TextMstTable::GetText("EventTop_TermTitle") + eventData->ClosedAt().ToPattern(Fenlow::DateTimePattern::YMD_HM);
  else if (TarskUtils::IsInPeriod(eventData->ClosedAt(), eventData->EventMst()->AggregationDate()))
    term = TextMstTable::GetText("EventTop_Aggregate");
  else
    term = TextMstTable::GetText("EventTop_EventClose");
  TrySetText(m_EventTermText.Get(), term);
  const Engine::Ref<EventBanner> self(this);
  // Must be stored before the load starts: without a banner to fetch, the loader answers inside
  // the call.
  m_PendingComplete = std::move(onComplete);
  m_Load = EventLoader::LoadHomeBanner(this, eventData->EventId(), [self](Engine::Sprite* sprite) {
    if (!self) return;
    if (self->m_EventBannerImage) self->m_EventBannerImage->setSprite(sprite);
    auto done = std::move(self->m_PendingComplete);
    self->m_PendingComplete = System::Action<>();
    if (done) done.Call();
  });
}

std::string EventBanner::GetEventCategoryName(const EventData& eventData) {
  return TextMstTable::GetText("Event_CategoryName_" + std::to_string(static_cast<int>(eventData.EventType())));
}

LUMEVA_COMPONENT_DEFINE(EventBanner, "Tarsk.Scripts.UI.Banner.EventBanner", m_EventTermText, m_EventDetailText,
                        m_EventBannerImage, m_EventButton);

}  // namespace Tarsk::Scripts::UI::Banner
