/*
 * Drives the footer of music selection: level toggles, start buttons, event stamina and the event
 * song button. A press on a toggle and SelectLevel both go through OnToggle, which keeps the
 * chosen level in m_Selected and reports a change through OnChangeSelect. ChangeLayout writes the
 * same field silently and switches the toggles' on-objects. SetData picks the start button for a
 * live, while SetEvent decides separately about the event song button. Widgets are tested for null
 * before use, so a layout may leave some unset.
 */
#include "lumeva/musicselect/MusicSelectFooterContent.h"

#include <algorithm>
#include <limits>

#include "engine/SceneObject.h"
#include "lumeva/tutorial/TutorialController.h"
#include "tarsk/data/managers/MngEventData.h"
#include "tarsk/data/managers/MngLiveData.h"
#include "tarsk/masterdata/IGameMstExtensions.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/mst/events/EventTables.h"
#include "tarsk/mst/music/LiveBoostMstTable.h"
#include "tarsk/mst/music/MusicLevelMstTable.h"
#include "tarsk/ui/nodes/AssetPathLoaders.h"

namespace Lumeva {

using Tarsk::LIVE_LEVEL;

namespace {
void Show(Tarsk::ButtonEvent* button, bool shown) {
  if (button) button->sceneObject()->SetActive(shown);
}
}  // namespace

void MusicSelectFooterContent::Bind(const Engine::Ref<Tarsk::ButtonEvent>& button, System::Action<> action) {
  if (button) button->SetOnClick(std::move(action));
}

void MusicSelectFooterContent::Awake() {
  Engine::Ref<MusicSelectFooterContent> self(this);
  // Each handler copies its level, because entry is gone once the loop ends, and tests self before
  // calling back.
  for (const auto& entry : m_LevelToggles)
    if (entry.toggle)
      entry.toggle->SetOnClick([self, level = entry.level] {
        if (self) self->OnToggle(level);
      });
}

// A toggle turned on reports its level; one already on stays on and reports nothing.
void MusicSelectFooterContent::OnToggle(LIVE_LEVEL level) {
  if (level == m_Selected) return;
  // Stored before the report, so a listener that selects the same level again returns at the check
  // above instead of recursing.
  m_Selected = level;
  OnChangeSelect.Call(level);
  if (!m_Background) return;
  // A level without a material entry leaves the current background in place.
  for (const auto& entry : m_BgMaterials)
    if (entry.level == level) {
      m_Background->setMaterial(entry.material.Get());
      break;
    }
}

Tarsk::ButtonEvent* MusicSelectFooterContent::LevelToggle(LIVE_LEVEL level) const {
  for (const auto& entry : m_LevelToggles)
    if (entry.level == level) return entry.toggle.Get();
  return nullptr;
}

void MusicSelectFooterContent::SetEventStamina(const std::string& text) {
  if (m_EventStamina) m_EventStamina->SetText(text);
}

std::string MusicSelectFooterContent::EventStaminaText() { return m_EventStamina ? m_EventStamina->GetText() : std::string(); }

std::string MusicSelectFooterContent::LevelNumberText(LIVE_LEVEL level) {
  for (auto& entry : m_LevelToggles)
    if (entry.level == level && entry.number) return entry.number->GetText();
  return {};
}

// The smallest Icon value in the boost table, so rows of 3, 1 and 2 give 1; an empty table gives
// 0.
std::int32_t MusicSelectFooterContent::NeededEventStamina() {
  std::optional<std::int32_t> least;
  for (const auto& row : Tarsk::LiveBoostMstTable::Items())
    if (row && (!least || row->Icon() < *least)) least = row->Icon();
  return least.value_or(0);
}

// The amount is put into the red format only when it falls short: with the format "[{0}]", 3 of 5
// gives "[3]/5", while 5 of 5 gives plain "5/5".
std::string MusicSelectFooterContent::EventStaminaText(std::int32_t amount, std::int32_t need, const std::string& redFormat) {
  std::string first = std::to_string(amount);
  if (amount < need) {
    std::string red = redFormat;
    if (const auto at = red.find("{0}"); at != std::string::npos) red.replace(at, 3, first);
    first = red;
  }
  return first + "/" + std::to_string(need);
}

void MusicSelectFooterContent::SetData(const Tarsk::LiveData& live) {
  for (auto& entry : m_LevelToggles)
    if (entry.number) entry.number->SetText(std::to_string(std::max(0, live.GetMusicLevel(entry.level))));
  // During the tutorial the ordinary start button is forced, and the stamina text stays as it was.
  if (Tarsk::TutorialController::IsTutorialDoing()) {
    SetLiveButton(false);
    return;
  }
  bool eventSong = false;
  // The live's own event row decides alone when there is one; the table is searched by live id
  // only without it.
  if (const auto& row = live.EventLiveMst()) {
    eventSong = Tarsk::IGameMstExtensions::IsAvailable(*row);
  } else {
    for (const auto& r : Tarsk::EventLiveMstTable::Items())
      if (r && r->MasterLiveId() == live.LiveId() && Tarsk::IGameMstExtensions::IsAvailable(*r)) eventSong = true;
  }
  SetLiveButton(eventSong);
  // Stays 0 when the live has no event or the event manager has no data for it, so a need of 1
  // shows a red 0.
  std::int32_t amount = 0;
  if (const auto& event = live.EventMst())
    if (const auto data = Tarsk::MngEventData::GetEventData(event->Id())) amount = data->EventStaminaAmount();
  SetEventStamina(EventStaminaText(amount, NeededEventStamina(), Tarsk::TextMstTable::GetText("Common_RedText")));
}

void MusicSelectFooterContent::SetLiveButton(bool isEvent) {
  Show(m_LiveStartButton.Get(), !isEvent);
  Show(m_EventLiveStartButton.Get(), isEvent);
}

// Takes the same path as a press, so listeners are told of a change; a level without a toggle
// entry is ignored.
void MusicSelectFooterContent::SelectLevel(LIVE_LEVEL level) {
  for (const auto& entry : m_LevelToggles)
    if (entry.level == level) {
      OnToggle(level);
      break;
    }
}

void MusicSelectFooterContent::SetEvent(const std::shared_ptr<Tarsk::EventData>& event, LIVE_LEVEL level) {
  if (!event) {
    SetEventSongButton(false);
    return;
  }
  bool shown = Tarsk::TutorialController::IsTutorialDone() && event->EventType() == Tarsk::EVENT_TYPE::ICON_COLLECTION &&
               event->IsInSession() && !event->EventLiveMstList().empty();
  // front() is reached only when shown is true, which already proves the list is not empty.
  const auto& first = shown ? event->EventLiveMstList().front() : nullptr;
  shown = shown && first != nullptr;
  if (shown) {
    const auto live = Tarsk::MngLiveData::GetLiveData(first->MasterLiveId());
    // The button also needs an available chart of the event's first song at this level, so the
    // result can differ between levels of one event.
    const auto chart = live ? Tarsk::MusicLevelMstTable::Get(live->MusicId(), level) : nullptr;
    shown = chart && Tarsk::IGameMstExtensions::IsAvailable(*chart);
  }
  SetEventSongButton(shown);
  Engine::Ref<MusicSelectFooterContent> self(this);
  const std::uint32_t eventId = event->EventId();
  // Requested even when the button was just hidden.
  m_LogoLoad = Tarsk::EventLoader::LoadLogo(this, eventId, Tarsk::SpriteCallback([self](Engine::Sprite* sprite) {
    if (self && self->m_EventIcon) self->m_EventIcon->setSprite(sprite);
  }));
}

void MusicSelectFooterContent::SetEventSongButton(bool shown) { Show(m_EventIconButton.Get(), shown); }

// Sets the level without calling OnChangeSelect, so a following press on that same toggle reports
// nothing.
void MusicSelectFooterContent::ChangeLayout(LIVE_LEVEL level) {
  m_Selected = level;
  for (const auto& entry : m_LevelToggles)
    if (entry.onObject) entry.onObject->SetActive(entry.level == level);
}

void MusicSelectFooterContent::SetOmakaseButton(bool shown) { Show(m_OmakaseButton.Get(), shown); }

// Grays out and disables the buttons without touching which of them is shown; that stays with
// SetLiveButton.
void MusicSelectFooterContent::SetGrayOutLiveButton(bool empty) {
  for (const auto& button : {m_EventLiveStartButton, m_LiveStartButton, m_RehearsalButton})
    if (button) {
      button->SetGrayout(empty);
      button->SetEnable(!empty);
    }
  if (m_EmptyText) m_EmptyText->sceneObject()->SetActive(empty);
  for (const auto& effect : m_EffectObject)
    if (effect) effect->SetActive(!empty);
}

LUMEVA_COMPONENT_DEFINE(MusicSelectFooterContent, "Lumeva.MusicSelectFooterContent", m_RehearsalButton, m_LiveStartButton,
                        m_EventStamina, m_EventLiveStartButton, m_OptionButton, m_OmakaseButton, m_EventIconButton,
                        m_UnListingButton, m_EventIcon, m_LevelToggles, m_Background, m_BgMaterials, m_EmptyText, m_EffectObject);

}  // namespace Lumeva
