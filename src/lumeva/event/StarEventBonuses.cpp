#include "lumeva/event/StarEventBonuses.h"

#include "lumeva/event/StarEventTopScene.h"
#include "lumeva/tutorial/Navigation.h"
#include "tarsk/masterdata/ConstId.h"
#include "tarsk/masterdata/ConstMstTable.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/sound/SoundKey.h"
#include "tarsk/sound/SoundManager.h"

namespace Lumeva {

namespace {

std::string StarBonusLabel(const Engine::Ref<Tarsk::TextMeshUI>& label) {
  const auto* text = label ? label->GetComponent<Engine::Text>() : nullptr;
  return text ? text->text() : std::string();
}

void StarBonusSet(const Engine::Ref<Tarsk::TextMeshUI>& label, const std::string& text) {
  if (label) label->SetText(text);
}

}  // namespace

// ---- the bonus strip ----

StarEventBonusContent::Figures StarEventBonusContent::FiguresOf(const Tarsk::EventData& eventData) {
  using Tarsk::ConstId;
  using Tarsk::ConstMstTable;
  Figures f;
  const std::int64_t star = static_cast<std::int64_t>(ConstMstTable::GetInt(ConstId::STAR_BONUS_COEFFICIENT, 0)) * eventData.StarEventPlayCount();
  const std::int64_t skill =
      static_cast<std::int64_t>(ConstMstTable::GetInt(ConstId::STAR_EVENT_BONUS_COEFFICIENT, 0)) * eventData.StarEventKeepBonusCount();
  f.starBonus = static_cast<float>(star) / 1000.0f;
  f.skillBonus = static_cast<float>(skill) / 100.0f;
  f.dailyCount = eventData.StarEventDailyMissionClearCount();
  f.dailyMax = ConstMstTable::GetInt(ConstId::STAR_EVENT_BONUS_MAX_DAILY_COUNT, 0);
  return f;
}

void StarEventBonusContent::Initialize(const Tarsk::EventData& eventData) {
  if (!eventData.IsInSession()) return sceneObject()->SetActive(false);
  sceneObject()->SetActive(true);
  if (starBounusHelpButtonEvent)
    starBounusHelpButtonEvent->SetOnClick(System::Action<>([] { Tarsk::Navigation::OpenNavigationDialog("SubTutorial_Star_PlayBonus", nullptr); }));
  if (skillBonusHelpButtonEvent)
    skillBonusHelpButtonEvent->SetOnClick(System::Action<>([] { Tarsk::Navigation::OpenNavigationDialog("SubTutorial_Star_ContinuBonus", nullptr); }));
  const Figures f = FiguresOf(eventData);
  StarBonusSet(starBounusTextMeshUI, Tarsk::TextMstTable::GetText("EventBonus_Point_Value", f.starBonus));
  StarBonusSet(skillBonusTextMeshUI, Tarsk::TextMstTable::GetText("StarEvent_SkillPercentUp", f.skillBonus));
  StarBonusSet(musicPlayCountTextMeshUI, Tarsk::TextMstTable::GetText("StarEvent_PlayCount", f.dailyCount, f.dailyMax));
  if (musicPlayCountTextMeshUI) musicPlayCountTextMeshUI->sceneObject()->SetActive(!f.IsMax());
  if (maxTextTextMeshUI) maxTextTextMeshUI->sceneObject()->SetActive(f.IsMax());
}

std::string StarEventBonusContent::StarBonusText() const { return StarBonusLabel(starBounusTextMeshUI); }
std::string StarEventBonusContent::SkillBonusText() const { return StarBonusLabel(skillBonusTextMeshUI); }
std::string StarEventBonusContent::PlayCountText() const { return StarBonusLabel(musicPlayCountTextMeshUI); }
bool StarEventBonusContent::ShowsMax() const { return maxTextTextMeshUI && maxTextTextMeshUI->sceneObject()->activeSelf(); }

// ---- the level-up dialog ----

void StarLvUpDialog::Initialize(int beforeLevel, int afterLevel) {
  StarBonusSet(lvBeforeTextMeshUI, std::to_string(beforeLevel));
  StarBonusSet(lvAfterTextMeshUI, std::to_string(afterLevel));
}

std::string StarLvUpDialog::BeforeText() const { return StarBonusLabel(lvBeforeTextMeshUI); }
std::string StarLvUpDialog::AfterText() const { return StarBonusLabel(lvAfterTextMeshUI); }

void StarLvUpDialog::DoOnOpen() { Tarsk::SoundManager::PlaySe(std::string(Tarsk::SoundKey::StarEvent::Se::StarLvup), Tarsk::SoundManager::DefaultSePlayOption); }

// ---- the star-assist confirmation ----

void StarAssistsConfirmDialog::Initialize(const Tarsk::EventData& data, Action onOk) {
  const std::int64_t tickets = StarEventTopView::AssistTickets();
  StarBonusSet(beforeTextMeshUI, std::to_string(tickets));
  StarBonusSet(afterTextMeshUI, std::to_string(tickets - 1));
  StarBonusSet(buffInfoTextMeshUI, Tarsk::TextMstTable::GetText("StarEvent_StarAssistBuffInfo", static_cast<float>(data.StarAssistBonus()) / 100.0f));
  if (okButtonButtonEvent) okButtonButtonEvent->SetOnClick(std::move(onOk));
  Engine::Ref<StarAssistsConfirmDialog> self(this);
  if (closeButtonButtonEvent) closeButtonButtonEvent->SetOnClick(Action([self] {
    if (self) self->Close();
  }));
}

std::string StarAssistsConfirmDialog::BeforeText() const { return StarBonusLabel(beforeTextMeshUI); }
std::string StarAssistsConfirmDialog::AfterText() const { return StarBonusLabel(afterTextMeshUI); }
std::string StarAssistsConfirmDialog::BuffText() const { return StarBonusLabel(buffInfoTextMeshUI); }

LUMEVA_COMPONENT_DEFINE(StarEventBonusContent, "Lumeva.StarEventBonusContent", starBounusTextMeshUI, skillBonusTextMeshUI,
                        musicPlayCountTextMeshUI, maxTextTextMeshUI, starBounusHelpButtonEvent, skillBonusHelpButtonEvent);
LUMEVA_DERIVED_COMPONENT_DEFINE(StarLvUpDialog, Tarsk::DialogBase, "Lumeva.StarLvUpDialog", lvBeforeTextMeshUI, lvAfterTextMeshUI);
LUMEVA_DERIVED_COMPONENT_DEFINE(StarAssistsConfirmDialog, Tarsk::DialogBase, "Lumeva.StarAssistsConfirmDialog", closeButtonButtonEvent,
                                okButtonButtonEvent, beforeTextMeshUI, afterTextMeshUI, buffInfoTextMeshUI);

}  // namespace Lumeva
